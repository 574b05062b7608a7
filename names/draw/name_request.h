#pragma once

#include "names/figures/filter_paths.h"
#include "names/figures/wide_unsigned.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace names {

// The most syllables a name may have, its ending included.
inline constexpr std::uint32_t maxSyllables = 20;

// What to make: `count` names of one kind, each of `syllables` syllables (the
// last one an ending), with or without repeats, and only those the filter
// passes. The defaults are the ones the program starts with. How many names
// at most is each face's own policy.
struct NameRequest {
    NameKind kind = NameKind::Woman;
    std::uint32_t syllables = 3;
    std::uint64_t count = 20;
    bool unique = false;    // no name twice, names told apart by spelling
    NameFilter filter = {}; // off by default: every name

    std::uint32_t leadingSyllables() const { return syllables - 1; }
};

// Why a request cannot be made.
struct RequestError {
    enum class Reason {
        SyllablesOutOfRange,
        MoreNamesThanExist,
        FilterUnreadable,    // a part of the filter is wrong: filterError says which and why
        FilterPassesNothing, // no name of the kind and syllables passes the filter
        FilterTooIntricate,  // the filter leaves too many cases to work through
    };
    Reason reason;
    WideUnsigned differentNames; // for MoreNamesThanExist: how many there are (that the filter passes)
    std::optional<FilterError> filterError = {};
    // For the reasons of the filter: one line that says what is wrong, the
    // same in every face ("no woman's name of 2 syllables begins with 'x̌w'").
    std::string message = {};
};

// Nothing when the request can be made: 1 to maxSyllables syllables, a filter
// that reads and passes some name, and, for a list without repeats, no more
// names than there are different ones (that pass). Quick for any request
// without a filter or repeats; a filter takes a few milliseconds, unless its
// texts are long and the names too.
std::optional<RequestError> validate(const NameRequest& request);

// How many different names of the request's kind and syllables its filter
// passes (all of them when it is off), or why the filter cannot be used:
// what a face shows beside a filter while it is being typed. The count and
// repeats asked for play no part.
std::variant<WideUnsigned, RequestError> namesPassing(const NameRequest& request);

// Throws std::invalid_argument when validate() refuses the request. Returns
// the paths of the draws of its filter, which the check works out, so that
// the draw need not work them out again; nothing when the filter is off.
std::optional<FilterPaths> requireValid(const NameRequest& request);

// What the request makes, in words: "man's names of 3 syllables", and with a
// filter "man's names of 3 syllables that begin with 'ƛ̓'".
std::string describeNames(const NameRequest& request);

// The request's filter in letters; nothing for a filter that is off or that
// does not read (validate() says why).
std::optional<LetterFilter> lettersOf(const NameFilter& filter);

} // namespace names
