/*
 * Turns a count and a syllable number given as doubles into whole numbers, or caps them at the
 * limits and flags which were lowered.
 */
#include "names/name_generator.h"

namespace names {

NameShape shapeFor(double count, double syllables)
{
    // Written so that NaN fails every comparison and yields nothing.
    NameShape shape;
    // Converting a double too large for the integer type is undefined, so the cast runs only below
    // 1e19, which is under 2^64; larger counts saturate.
    if (count >= 1)
        shape.names = count < 1e19 ? static_cast<std::uint64_t>(count) : UINT64_MAX;
    const double leading = syllables - 1;
    if (leading >= 1)
        shape.leadingSyllables = leading < 4e9 ? static_cast<std::uint32_t>(leading) : UINT32_MAX;
    return shape;
}

LimitedRequest applyLimits(double count, double syllables)
{
    LimitedRequest r{count, syllables, false, false};
    if (count > Limits::maxNames) {
        r.count = Limits::maxNames;
        r.countLowered = true;
    }
    if (syllables > Limits::maxSyllables) {
        r.syllables = Limits::maxSyllables;
        r.syllablesLowered = true;
    }
    return r;
}

} // namespace names
