#pragma once

#include "names/draw/name_request.h"

#include <algorithm>
#include <cstdint>

// What the main window makes for the numbers typed into its fields: its own
// policy, kept apart from the window's code so that it reads in one place.
namespace shell {

// The most names the window makes at once; a larger count is lowered to it,
// as a larger number of syllables is to names::maxSyllables. Without a bound a
// typed 1e12 would exhaust memory.
inline constexpr double maxWindowNames = 100'000;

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
    if (count > maxWindowNames) {
        r.count = maxWindowNames;
        r.countLowered = true;
    }
    if (syllables > names::maxSyllables) {
        r.syllables = names::maxSyllables;
        r.syllablesLowered = true;
    }
    return r;
}

// The names the typed numbers ask for, within the limits: floor(count) names
// when count >= 1, none otherwise; floor(syllables - 1) syllables before the
// ending when that is at least 1, none otherwise. NaN fails every comparison
// and so asks for nothing.
inline names::NameRequest requestFor(double count, double syllables, names::NameKind kind)
{
    const LimitedRequest limited = applyLimits(count, syllables);
    names::NameRequest request{kind, 1, 0, false};
    if (limited.count >= 1)
        request.count = static_cast<std::uint64_t>(limited.count);
    const double leading = limited.syllables - 1;
    if (leading >= 1)
        request.syllables = static_cast<std::uint32_t>(leading) + 1;
    return request;
}

} // namespace shell
