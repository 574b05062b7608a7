#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace names {

// How every line of output ends: CR LF, as the window's list holds its
// names, or LF.
enum class LineEnd { CrLf, Lf };

constexpr std::string_view lineEndText(LineEnd lineEnd) { return lineEnd == LineEnd::CrLf ? "\r\n" : "\n"; }

// A line end as a fixed two-byte block, like the table entries: writing it
// costs no branch in the generator's loop.
struct LineEndBlock {
    explicit LineEndBlock(LineEnd lineEnd)
        : bytes(lineEnd == LineEnd::CrLf ? std::array<char, 2>{'\r', '\n'} : std::array<char, 2>{'\n', '\0'}),
          length(lineEndText(lineEnd).size())
    { }
    std::array<char, 2> bytes;
    std::size_t length;
};

inline char* appendLineEnd(char* out, const LineEndBlock& lineEnd)
{
    std::memcpy(out, lineEnd.bytes.data(), lineEnd.bytes.size());
    return out + lineEnd.length;
}

} // namespace names
