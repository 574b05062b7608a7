#pragma once

#include "names/draw/random_draw.h"
#include "names/figures/filter_paths.h"
#include "names/figures/wide_unsigned.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <span>
#include <vector>

namespace names {

// Whether a uniform random fraction u lies below remainder / denominator
// (remainder < denominator), rng giving u's binary digits 32 at a time: the
// first word that differs from the digits of the fraction decides. A
// fraction whose digits run out (remainder 0) is never above u.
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
// At each position and state of the filter, the next state is drawn with
// Walker's alias method, whose thresholds are exact fractions (of the draws
// from that state); a random word decides all but one in 2^32 of them at
// once, and further words the rest. The entry is then drawn among the table
// positions that lead to that state, all equally likely.
class FilteredDraw {
public:
    // Throws FilterTooIntricate as FilterPaths does.
    FilteredDraw(const Vocabulary<Syllable>& tables, std::uint32_t leading, const LetterFilter& filter);

    const FilterPaths& paths() const { return paths_; }
    // False when no name passes the filter; draw() must not be called then.
    bool passesAny() const { return !paths_.passingDraws().isZero(); }

    // Draws one name: the position (from 0) of each entry in its table, as
    // drawName() gives them.
    template <ThirtyTwoBitSource Rng>
    void draw(std::span<std::uint32_t> positions, Rng& rng) const
    {
        std::uint32_t state = 0; // the start, the only state at position 0
        for (std::uint32_t position = 0; position < positions.size(); ++position) {
            const Choice& choice = choices_[position][state];
            const std::uint32_t c = choice.columns == 1 ? 0 : uniformIndex(choice.columns, rng);
            const Column& column = columns_[choice.firstColumn + c];
            std::uint32_t group = column.group;
            if (column.threshold < wholeColumn) {
                const std::uint32_t word = rng.next32();
                if (word > column.threshold
                    || (word == column.threshold
                        && !fractionBelow(remainderAfterThreshold(position, state, c), paths_.draws(position, state),
                                          rng)))
                    group = column.alias;
            }
            const Group& to = groups_[group];
            positions[position]
                = occurrences_[to.firstOccurrence + (to.occurrences == 1 ? 0 : uniformIndex(to.occurrences, rng))];
            state = to.next;
        }
    }

private:
    static constexpr std::uint64_t wholeColumn = std::uint64_t{1} << 32;

    // The alias method's columns for one position and state.
    struct Choice {
        std::uint32_t firstColumn;
        std::uint32_t columns;
    };
    struct Column {
        // The first 32 binary digits of the share of the column its own group
        // keeps, or wholeColumn when it keeps it all.
        std::uint64_t threshold;
        std::uint32_t group;
        std::uint32_t alias;
    };
    // The table positions that lead to one state at the next position.
    struct Group {
        std::uint32_t next;
        std::uint32_t firstOccurrence;
        std::uint32_t occurrences;
    };

    // The share of a column its own group keeps, a fraction of the draws from
    // the state, without the first 32 binary digits its threshold holds:
    // worked out again, exactly, in the one case in 2^32 that needs it.
    WideUnsigned remainderAfterThreshold(std::uint32_t position, std::uint32_t state, std::uint32_t column) const;

    void addChoice(std::uint32_t position, std::size_t state, std::span<const std::vector<std::uint32_t>> places);

    FilterPaths paths_;
    std::vector<std::vector<Choice>> choices_; // by position and live state
    std::vector<Column> columns_;
    std::vector<Group> groups_;
    std::vector<std::uint32_t> occurrences_;
};

} // namespace names
