#pragma once

#include "names/figures/wide_unsigned.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <optional>
#include <string>

namespace names {

// The most syllables a name may have, its ending included.
inline constexpr std::uint32_t maxSyllables = 20;

// What to make: `count` names of one kind, each of `syllables` syllables (the
// last one an ending), with or without repeats, and only those the filter
// passes. The defaults are the ones the program starts with. How many names
// at most is each face's own policy. prepare() (prepared_request.h) checks a
// request and readies what making its names takes.
struct NameRequest {
    NameKind kind = NameKind::Woman;
    std::uint32_t syllables = 3;
    std::uint64_t count = 20;
    bool unique = false;    // no name twice, names told apart by spelling
    NameFilter filter = {}; // off by default: every name

    std::uint32_t leadingSyllables() const { return syllables - 1; }
};

// Why a request cannot be made, and one line that says so, the same in every
// face ("no woman's name of 2 syllables begins with 'x̌w'"); for a part of
// the filter that is wrong, the line says what is wrong with it, and each
// face names the part in its own words (filterError).
struct RequestError {
    enum class Reason {
        SyllablesOutOfRange,
        MoreNamesThanExist,  // differentNames says how many there are (that the filter passes)
        FilterUnreadable,    // a part of the filter is wrong: filterError says which and why
        FilterPassesNothing, // no name of the kind and syllables passes the filter
        FilterTooIntricate,  // the filter leaves too many cases to work through
    };
    Reason reason;
    std::string message;
    WideUnsigned differentNames = {};
    std::optional<FilterError> filterError = {};
};

} // namespace names
