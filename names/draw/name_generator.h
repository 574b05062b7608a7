#pragma once

#include "names/draw/filtered_draw.h"
#include "names/draw/line_end.h"
#include "names/draw/name_request.h"
#include "names/draw/random_draw.h"
#include "names/tables/syllable_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>

namespace names {

// The generator's inner loop, which writes names straight into a buffer. Most
// callers want makeNames() (make_names.h), which builds on it.

// What one stretch of a list is made of: how many names, each with how many
// syllables before its ending.
struct NameShape {
    std::uint64_t names = 0;
    std::uint32_t leadingSyllables = 0;
};

// Upper bound on the bytes a list of this shape takes, line breaks included,
// plus the spare bytes the writer may touch past its end. Throws
// std::length_error when that does not fit in memory's address range.
template <class Entry>
constexpr std::size_t writeBufferSize(const NameShape& shape)
{
    const std::uint64_t perName = (shape.leadingSyllables + 1ull) * Entry::capacity + 2;
    if (shape.names > (SIZE_MAX - Entry::capacity) / perName)
        throw std::length_error("name list too large");
    return static_cast<std::size_t>(shape.names * perName + Entry::capacity);
}

// Copies one entry to out as a whole block (the bytes past its length are
// overwritten by what follows) and returns the end of its text.
template <class Entry>
char* appendEntry(char* out, const Entry& entry)
{
    std::memcpy(out, entry.bytes.data(), Entry::capacity);
    return out + entry.length;
}

// Writes the names of `shape` to out, each followed by its line end, and
// returns the end of what was written. out must hold writeBufferSize<Entry>(shape) bytes.
template <class Entry, UniformFloatSource Rng>
char* writeNames(char* out, const NameShape& shape, const Vocabulary<Entry>& vocabulary, LineEnd lineEnd, Rng& rng)
{
    // The generator's state lives in a local copy for the loop: through the
    // reference it was several times slower.
    // So are the tables, which the writes through out could otherwise alias.
    Rng local = rng;
    const std::span<const Entry> syllables = vocabulary.syllables;
    const std::span<const Entry> endings = vocabulary.endings;
    const LineEndBlock lineEndBlock(lineEnd);
    for (std::uint64_t k = 0; k < shape.names; ++k) {
        for (std::uint32_t i = 0; i < shape.leadingSyllables; ++i)
            out = appendEntry(out, syllables[drawPosition(local, syllables.size())]);
        out = appendEntry(out, endings[drawPosition(local, endings.size())]);
        out = appendLineEnd(out, lineEndBlock);
    }
    rng = local;
    return out;
}

// The same for names drawn under a filter.
template <class Entry, ThirtyTwoBitSource Rng>
char* writeFilteredNames(char* out, const NameShape& shape, const Vocabulary<Entry>& vocabulary, LineEnd lineEnd,
                         const FilteredDraw& filtered, Rng& rng)
{
    Rng local = rng;
    const std::span<const Entry> syllables = vocabulary.syllables;
    const std::span<const Entry> endings = vocabulary.endings;
    const LineEndBlock lineEndBlock(lineEnd);
    const std::size_t length = shape.leadingSyllables + 1;
    // The names are drawn some at a time, which lets the draw work on several at once.
    constexpr std::uint64_t namesAtATime = 64;
    std::array<std::uint32_t, namesAtATime * maxSyllables> storage{};
    for (std::uint64_t left = shape.names; left > 0;) {
        const std::uint64_t names = std::min(left, namesAtATime);
        const std::span<std::uint32_t> positions(storage.data(), names * length);
        filtered.drawNames(positions, length, local);
        for (std::size_t first = 0; first < positions.size(); first += length) {
            const auto name = positions.subspan(first, length);
            for (std::uint32_t i = 0; i < shape.leadingSyllables; ++i)
                out = appendEntry(out, syllables[name[i]]);
            out = appendEntry(out, endings[name[shape.leadingSyllables]]);
            out = appendLineEnd(out, lineEndBlock);
        }
        left -= names;
    }
    rng = local;
    return out;
}

} // namespace names
