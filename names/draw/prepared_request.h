#pragma once

#include "names/draw/filtered_draw.h"
#include "names/draw/name_request.h"
#include "names/figures/filter_paths.h"
#include "names/figures/name_statistics.h"
#include "names/figures/wide_unsigned.h"
#include "names/tables/filter_parts.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace names {

// What the request makes, in words, with the filter read into letters:
// "man's names of 3 syllables", and with a filter "man's names of 3
// syllables that begin with 'ƛ̓'"; of `one` name, "man's name of 3
// syllables that begins with 'ƛ̓'".
std::string describeNames(const NameRequest& request, const LetterFilter& letters, bool one = false);

// A request that has been checked, with what its check worked out: its filter
// read into letters, and the filter's paths and their draw. Everything that
// makes or counts the request's names takes it (makeNames(), writeList(),
// requestFigures()), so that a request is read and worked out once. Copies
// share what was worked out.
class PreparedRequest {
public:
    const NameRequest& request() const { return request_; }
    Vocabulary<Syllable> tables() const { return vocabularyFor(request_.kind); }
    std::uint32_t leading() const { return request_.leadingSyllables(); }

    // The filter in letters; it asks nothing when the filter is off.
    const LetterFilter& letters() const { return worked_->letters; }
    // The draw of the names the filter passes; none when the filter is off,
    // and the names are drawn as they always were.
    const FilteredDraw* filteredDraw() const { return worked_->filtered ? &*worked_->filtered : nullptr; }
    // The paths of the names the request makes: the filter's, or, for a
    // list without repeats and without a filter, those of every name.
    // Nothing for a plain list without a filter, which needs none.
    const FilterPaths* paths() const;

    // "man's names of 3 syllables that begin with 'ƛ̓'" (describeNames()).
    std::string describe(bool one = false) const { return describeNames(request_, letters(), one); }

    // The same request for `count` names, sharing what was worked out: a
    // long list made in parts, each going on with the random source where
    // the part before stopped. Not for a list without repeats, whose parts
    // would not know each other's names.
    PreparedRequest withCount(std::uint64_t count) const;

private:
    struct Worked {
        LetterFilter letters;
        std::optional<FilteredDraw> filtered;
        std::optional<FilterPaths> everyName; // a list without repeats and without a filter
    };
    PreparedRequest(NameRequest request, std::shared_ptr<const Worked> worked);
    friend std::variant<PreparedRequest, RequestError> prepare(const NameRequest& request,
                                                               std::uint32_t drawColumnLimit);

    NameRequest request_;
    std::shared_ptr<const Worked> worked_;
};

// The request ready to be made, or why it cannot be: 1 to maxSyllables
// syllables, a filter that reads and passes some name and is not too
// intricate to work through, and, for a list without repeats, no more names
// than there are different ones (that pass). Quick for any request without a
// filter or repeats; a filter takes a few milliseconds, unless its texts are
// long and the names too. The filter's draw is refused at drawColumnLimit
// (FilteredDraw), which only tests lower.
std::variant<PreparedRequest, RequestError> prepare(const NameRequest& request,
                                                    std::uint32_t drawColumnLimit = FilteredDraw::maxColumnLimit);

// How many different names of the request's kind and syllables its filter
// passes (all of them when it is off), or why the filter cannot be used:
// what a face shows beside a filter while it is being typed. The count and
// repeats asked for play no part; drawColumnLimit as for prepare().
std::variant<WideUnsigned, RequestError> namesPassing(const NameRequest& request,
                                                      std::uint32_t drawColumnLimit = FilteredDraw::maxColumnLimit);

// The figures about the names of the request's kind, syllables and filter
// (name_statistics.h), or why they cannot be worked out (a filter too
// intricate to count through).
std::variant<NameStatistics, RequestError> requestFigures(const PreparedRequest& prepared);

// The line that says how many different names a filter passes:
// "No filter: all 3913 different names.", "1 different name passes the
// filter.", "16 different names pass the filter.".
std::string passingLine(const WideUnsigned& passing, bool filterOn);

// Why a request cannot be made, as a face says it on its own: the line as a
// sentence (a capital first, a full stop at the end), led by the caption of
// the filter's part it is about, if any ("At least: at least 8 letters is
// more than at most 7 letters.").
std::string refusalLine(std::optional<FilterPart> part, std::string_view message);
std::string refusalLine(const RequestError& error);

} // namespace names
