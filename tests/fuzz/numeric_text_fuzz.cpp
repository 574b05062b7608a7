// Any text, under a point and a comma decimal separator: no crash, and what is
// accepted is a finite number that reads back the same, also once written out.
#include "platform/core/numeric_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : {".", ",", "\u066B"}) {
        const auto value = platform::parseNumber(text, separator);
        if (value && !std::isfinite(*value))
            std::abort();
        if (value && platform::parseNumber(text, separator) != value)
            std::abort();
        if (value && platform::parseNumber(platform::formatNumber(*value), ".") != value)
            std::abort();
    }
    return 0;
}
