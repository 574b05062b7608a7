#pragma once

#include "names/draw/random_draw.h"
#include "names/figures/filter_paths.h"
#include "names/figures/wide_unsigned.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace names {

// Whether a uniform random fraction u lies below remainder / denominator
// (remainder < denominator), rng giving u's binary digits 32 at a time: the
// first word that differs from the digits of the fraction decides. A
// fraction whose digits run out (remainder 0) is never above u. The draw
// calls it with what is left of a fraction after the digits it compared.
template <ThirtyTwoBitSource Rng>
bool fractionBelow(WideUnsigned remainder, const WideUnsigned& denominator, Rng& rng)
{
    while (!remainder.isZero()) {
        const std::uint32_t digits = WideUnsigned::takeBinaryDigits(remainder, denominator);
        const std::uint32_t word = rng.next32();
        if (word != digits)
            return word < digits;
    }
    return false;
}

// Draws names under a filter without drawing any name the filter refuses:
// each entry in turn, in proportion to its occurrences times the draws of the
// rest of the name that lead from it to a name the filter passes
// (FilterPaths). So every name comes exactly as often as in an unfiltered
// list, divided by the chance that the filter passes a name, and the time a
// name takes does not depend on how rare that is.
//
// At each position and state of the filter, the entry is drawn with Walker's
// alias method, whose thresholds are exact fractions (of the draws from that
// state), over a power of two of columns (the entries, and columns that
// always give way to their alias): one random word gives the column in its
// top bits and the first digits of the fraction to compare in the rest. It
// decides all but about one draw in 2^25; further words decide those. An
// entry listed several times is drawn at its first place: its text is the
// same. Each column holds where its entries lead, so that a name's draws
// follow one another with one load each.
class FilteredDraw {
public:
    // Throws FilterTooIntricate as FilterPaths does.
    FilteredDraw(const Vocabulary<Syllable>& tables, std::uint32_t leading, const LetterFilter& filter);
    // The draw over paths already worked out (by the request's check, say).
    explicit FilteredDraw(FilterPaths paths);

    const FilterPaths& paths() const { return paths_; }
    // False when no name passes the filter; draw() must not be called then.
    bool passesAny() const { return !paths_.passingDraws().isZero(); }

    // Draws one name: the position (from 0) of each entry in its table, as
    // drawName() gives them.
    template <ThirtyTwoBitSource Rng>
    void draw(std::span<std::uint32_t> positions, Rng& rng) const
    {
        // One load a position: each column holds what the next position draws from.
        std::uint32_t choice = start_;
        for (std::uint32_t& position : positions) {
            const std::uint32_t first = choice >> columnBitsBits;
            const std::uint32_t columnBits = choice & columnBitsMask;
            const Taken* taken = &columns_[first].taken[0];
            if (columnBits > 0) {
                const std::uint32_t word = rng.next32();
                const std::uint32_t column = word >> (32 - columnBits);
                const std::uint32_t digits = word & (0xFFFFFFFFu >> columnBits);
                const Column& drawn = columns_[first + column];
                // Own or alias, by index: the choice is a coin toss, which a branch would guess wrong half the time.
                taken = &drawn.taken[digits > drawn.threshold];
                if (digits == drawn.threshold) [[unlikely]]
                    taken = &drawn.taken[!fractionBelow(remainderAfterThreshold(first, column), rng)];
            }
            position = taken->position;
            choice = taken->next;
        }
    }

private:
    // A position and state's columns, in one word: the first column's index
    // shifted up by columnBitsBits, and how many bits draw one of its 2^n
    // columns (0: one entry, nothing to draw).
    static constexpr std::uint32_t columnBitsBits = 5;
    static constexpr std::uint32_t columnBitsMask = (1u << columnBitsBits) - 1;

    // What a column gives: an entry's place in its table, and the columns of
    // the state it leads to at the next position.
    struct Taken {
        std::uint32_t position;
        std::uint32_t next;
    };
    struct Column {
        // The first 32 - n binary digits of the share of the column its own
        // entry keeps, or 2^(32 - n) when it keeps it all (2^n columns).
        std::uint32_t threshold;
        std::array<Taken, 2> taken; // its own entry, and its alias
    };
    // The position and live state whose columns begin at `firstColumn`.
    struct ColumnsOf {
        std::uint32_t firstColumn;
        std::uint32_t position;
        std::uint32_t state;
    };

    // The weights of the columns of one position and state: each entry's
    // occurrences times the draws from the state it leads to, padded with
    // zeros to a power of two.
    std::vector<WideUnsigned> columnWeights(std::uint32_t position, std::size_t state) const;
    // The share of a column its own entry keeps, a fraction of the draws from
    // its state, without the digits its threshold holds: worked out again,
    // exactly, in the rare case that needs it. With the fraction's denominator.
    struct Remainder {
        WideUnsigned numerator;
        const WideUnsigned& denominator;
    };
    Remainder remainderAfterThreshold(std::uint32_t firstColumn, std::uint32_t column) const;
    template <ThirtyTwoBitSource Rng>
    static bool fractionBelow(const Remainder& rest, Rng& rng)
    {
        return names::fractionBelow(rest.numerator, rest.denominator, rng);
    }

    FilterPaths paths_;
    std::uint32_t start_ = 0;
    std::vector<Column> columns_;
    std::vector<ColumnsOf> columnsOf_; // by firstColumn
};

} // namespace names
