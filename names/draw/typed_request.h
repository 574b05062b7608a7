#pragma once

#include "names/draw/name_request.h"

#include <algorithm>
#include <cstdint>

// What the window and the web page make for the numbers typed into their
// fields: the policy of the forms, in one place, so that both read a typed
// number alike (the tool has its own, in cli/cli_options.h).
namespace names {

// The most names a form makes at once; a larger count is lowered to it, as a
// larger number of syllables is to maxSyllables. Without a bound a typed 1e12
// would exhaust memory.
inline constexpr double maxTypedNames = 100'000;

// The typed numbers after the limits, and which of them were lowered (the
// window then shows the lowered number in its field).
struct LimitedRequest {
    double count;
    double syllables;
    bool countLowered;
    bool syllablesLowered;
};

inline LimitedRequest applyLimits(double count, double syllables)
{
    LimitedRequest r{count, syllables, false, false};
    if (count > maxTypedNames) {
        r.count = maxTypedNames;
        r.countLowered = true;
    }
    if (syllables > maxSyllables) {
        r.syllables = maxSyllables;
        r.syllablesLowered = true;
    }
    return r;
}

// The names the typed numbers ask for, within the limits: floor(count) names
// when count >= 1, none otherwise; floor(syllables - 1) syllables before the
// ending when that is at least 1, none otherwise. NaN fails every comparison
// and so asks for nothing.
inline NameRequest requestFor(double count, double syllables, NameKind kind)
{
    const LimitedRequest limited = applyLimits(count, syllables);
    NameRequest request{kind, 1, 0, false};
    if (limited.count >= 1)
        request.count = static_cast<std::uint64_t>(limited.count);
    const double leading = limited.syllables - 1;
    if (leading >= 1)
        request.syllables = static_cast<std::uint32_t>(leading) + 1;
    return request;
}

} // namespace names
