#pragma once

#include "names/figures/wide_unsigned.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <optional>
#include <string>

namespace names {

// The most syllables a name may have, its ending included.
inline constexpr std::uint32_t maxSyllables = 20;

// What to make: `count` names of one kind, each of `syllables` syllables (the
// last one an ending), with or without repeats. The defaults are the ones the
// program starts with. How many names at most is each face's own policy.
struct NameRequest {
    NameKind kind = NameKind::Woman;
    std::uint32_t syllables = 3;
    std::uint64_t count = 20;
    bool unique = false; // no name twice, names told apart by spelling

    std::uint32_t leadingSyllables() const { return syllables - 1; }
};

// Why a request cannot be made.
struct RequestError {
    enum class Reason { SyllablesOutOfRange, MoreNamesThanExist };
    Reason reason;
    WideUnsigned differentNames; // for MoreNamesThanExist: how many there are
};

// Nothing when the request can be made: 1 to maxSyllables syllables and, for
// a list without repeats, no more names than there are different ones.
std::optional<RequestError> validate(const NameRequest& request);

// Throws std::invalid_argument when validate() refuses the request.
void requireValid(const NameRequest& request);

// What the request makes, in words: "man's names of 3 syllables".
std::string describeNames(const NameRequest& request);

} // namespace names
