#pragma once

// A fuzz input read as an argument list: arguments separated by NUL bytes.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz_support {

inline std::vector<std::string_view> argumentsOf(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= input.size();) {
        const auto end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// A usage error is one line of text: no control character can end it early
// or reach the terminal.
inline bool isOneLineMessage(std::string_view message)
{
    for (const char c : message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return !message.empty();
}

} // namespace fuzz_support
