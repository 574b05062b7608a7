#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace names {

// A whole number as the tool, the page's links and the filter's counts take
// one: decimal digits only (no sign, blank, exponent or fraction), within
// 64 bits. Nothing for any other text.
inline std::optional<std::uint64_t> readWholeNumber(std::string_view text)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace names
