#pragma once

#include "names/draw/random_draw.h"
#include "names/tables/syllable_tables.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace names {

// One name as drawn: the position (from 0) of each of its syllables' entries,
// the leading syllables' in the syllable table of its kind and the last one's
// in the endings. The positions pick the same entries from the 8-bit tables
// and from their display form, so a name can be written in either, or its
// syllables looked at one by one.
struct DrawnName {
    std::span<const std::uint32_t> positions;

    std::size_t syllables() const { return positions.size(); }
    bool isEnding(std::size_t i) const { return i + 1 == positions.size(); }

    template <class Entry>
    const Entry& entry(const Vocabulary<Entry>& vocabulary, std::size_t i) const
    {
        return (isEnding(i) ? vocabulary.endings : vocabulary.syllables)[positions[i]];
    }
};

// Draws one name of positions.size() syllables, as the generator's loop draws
// each name: the leading syllables in order, then the ending.
template <class Entry, UniformFloatSource Rng>
void drawName(const Vocabulary<Entry>& vocabulary, std::span<std::uint32_t> positions, Rng& rng)
{
    Rng local = rng; // the state in registers for the draws, as in writeNames()
    for (std::size_t i = 0; i + 1 < positions.size(); ++i)
        positions[i] = static_cast<std::uint32_t>(drawPosition(local, vocabulary.syllables.size()));
    positions.back() = static_cast<std::uint32_t>(drawPosition(local, vocabulary.endings.size()));
    rng = local;
}

} // namespace names
