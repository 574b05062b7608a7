#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace names {

// A short text in a fixed block of Capacity bytes. Writers copy the whole
// block and then advance by the text's real length: a run of such copies
// costs no branch and no length-dependent copy. Table entries and the
// ready-made pieces of output records are kept this way.
// The largest block of any FixedText: how far past the end of its text a
// writer of such blocks may touch.
inline constexpr std::size_t largestFixedText = 16;

template <std::size_t Capacity>
struct FixedText {
    static_assert(Capacity <= largestFixedText, "sinks keep largestFixedText spare bytes past every room");
    static constexpr std::size_t capacity = Capacity;
    std::array<char, Capacity> bytes{};
    std::uint8_t length = 0;

    constexpr std::string_view text() const { return {bytes.data(), length}; }
};

} // namespace names
