#include "names/figures/double_double.h"

#include <cmath>

namespace names {
std::optional<double> commonRounding(const DoubleDouble& low, const DoubleDouble& high)
{
    // One addition rounds the exact sum of a pair; rounding is monotonic, so
    // when both ends round to one double, everything between them does.
    const double fromLow = low.hi + low.lo;
    const double fromHigh = high.hi + high.lo;
    if (fromLow != fromHigh || !std::isfinite(fromLow))
        return std::nullopt;
    return fromLow;
}

Enclosure Enclosure::around(const DoubleDouble& value, double relativeError, double absoluteError)
{
    // Widened by one more step, for the rounding of the two ends, and a
    // little more, for the rounding of the error itself.
    const double error
        = (std::abs(value.hi) * (relativeError + DoubleDouble::stepError) + absoluteError) * (1 + 0x1p-40) + 0x1p-1074;
    return {value - DoubleDouble{error, 0}, value + DoubleDouble{error, 0}};
}

} // namespace names
