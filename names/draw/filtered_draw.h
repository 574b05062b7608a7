#pragma once

#include "names/draw/name_request.h"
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
// follow one another with one load each. A state of one entry takes a word
// too where another state at its position chooses (its second column keeps
// nothing and gives way to the first): so every name takes the same number of
// words, one a position where some state chooses, and more only at a tie.
class FilteredDraw {
public:
    // Throws FilterTooIntricate as FilterPaths does, and where a state's
    // columns would begin at maxColumnLimit or past it.
    FilteredDraw(const Vocabulary<Syllable>& tables, std::uint32_t leading, const LetterFilter& filter);
    // The draw over paths already worked out (by the request's check, say),
    // its states' columns beginning below columnLimit. A lower limit than
    // maxColumnLimit is for tests: it reaches the refusal, which no real
    // filter does quickly.
    explicit FilteredDraw(FilterPaths paths, std::uint32_t columnLimit = maxColumnLimit);

    const FilterPaths& paths() const { return paths_; }
    // False when no name passes the filter; draw() must not be called then.
    bool passesAny() const { return !paths_.passingDraws().isZero(); }

    // Draws one name: the position (from 0) of each entry in its table, as
    // drawName() gives them.
    template <ThirtyTwoBitSource Rng>
    void draw(std::span<std::uint32_t> positions, Rng& rng) const
    {
        std::uint32_t choice = start_;
        for (std::uint32_t& position : positions) {
            const Column* column = &columns_[choice >> shiftBits];
            bool alias = false;
            if (drawsAWord(choice)) {
                const std::uint32_t word = rng.next32();
                column = &drawnColumn(choice, word);
                alias = word > column->threshold;
                if (word == column->threshold) [[unlikely]]
                    alias = !fractionBelow(remainderAfterThreshold(*column), rng);
            }
            position = column->position[alias];
            choice = column->next(alias);
        }
    }

    // Draws positions.size() / syllables names of `syllables` entries into
    // positions, one after another, exactly as that many calls of draw()
    // would.
    //
    // Each position's draw waits for the load of the one before, which says
    // where it draws from; the longer the names, the more columns, the fewer
    // of them in the nearest cache, and the longer each wait. So names are
    // drawn four at a time, side by side, each from where its words begin:
    // every name takes as many, unless it meets a tie with a threshold. The
    // names before the first that met one are kept, and the next four begin
    // where they end; a name that meets a tie first is drawn alone.
    template <ThirtyTwoBitSource Rng>
    void drawNames(std::span<std::uint32_t> positions, std::size_t syllables, Rng& rng) const
    {
        Rng source = rng; // in registers, as in writeNames()
        const std::size_t names = positions.size() / syllables;
        std::size_t done = 0;
        // The words of the four names (unless one meets a tie), from the
        // source on, and the source past them; while the four draw,
        // the words after them, for the next four where these are all kept.
        const std::size_t wordsOfFour = lanes * wordsEach_;
        std::array<std::array<std::uint32_t, lanes * maxSyllables>, 2> buffers;
        std::size_t current = 0;
        bool wordsReady = false;
        Rng past = source;
        while (syllables >= minSideBySide && names - done >= lanes) {
            auto& words = buffers[current];
            auto& following = buffers[1 - current];
            if (!wordsReady) {
                past = source;
                for (std::size_t k = 0; k < wordsOfFour; ++k)
                    words[k] = past.next32();
            }
            Rng after = past;

            // The four drawn in step, each into its place.
            std::uint32_t* const out = positions.data() + done * syllables;
            std::array<std::uint32_t, lanes> choice{};
            choice.fill(start_);
            std::array<const std::uint32_t*, lanes> nextWord{};
            for (std::size_t lane = 0; lane < lanes; ++lane)
                nextWord[lane] = &words[lane * wordsEach_];
            std::array<bool, lanes> tied{};
            for (std::size_t i = 0; i < syllables; ++i) {
                if (i < wordsEach_)
                    for (std::size_t lane = 0; lane < lanes; ++lane)
                        following[i * lanes + lane] = after.next32();
                for (std::size_t lane = 0; lane < lanes; ++lane) {
                    const Column* column = &columns_[choice[lane] >> shiftBits];
                    bool alias = false;
                    if (drawsAWord(choice[lane])) {
                        const std::uint32_t word = *nextWord[lane]++;
                        column = &drawnColumn(choice[lane], word);
                        alias = word > column->threshold;
                        tied[lane] = tied[lane] || word == column->threshold;
                    }
                    out[lane * syllables + i] = column->position[alias];
                    choice[lane] = column->next(alias);
                }
            }

            // The names before the first that met a tie: their words began where the draw took them.
            std::size_t kept = 0;
            while (kept < lanes && !tied[kept])
                ++kept;
            wordsReady = kept == lanes;
            if (wordsReady) {
                source = past;
                past = after;
                current = 1 - current;
            } else if (kept == 0) {
                draw(std::span(out, syllables), source); // a tie in the first name, broken one word at a time
                kept = 1;
            } else
                for (std::size_t skip = kept * wordsEach_; skip > 0; --skip)
                    source.next32();
            done += kept;
        }
        for (; done < names; ++done)
            draw(positions.subspan(done * syllables, syllables), source);
        rng = source;
    }

private:
    // A position and state's columns, in one word: the first column's index
    // shifted up by shiftBits, and the digits of its columns' thresholds (32
    // less the bits that draw one of its 2^n columns), or 0 for a single
    // column (where no state at the position chooses), where nothing is drawn.
    static constexpr std::uint32_t shiftBits = 5;
    static constexpr std::uint32_t shiftMask = (1u << shiftBits) - 1;

public:
    // The states' columns begin below it: a state's word holds the index of
    // its first column above its shiftBits.
    static constexpr std::uint32_t maxColumnLimit = std::uint32_t{1} << (32 - shiftBits);

private:
    static bool drawsAWord(std::uint32_t choice) { return (choice & shiftMask) > 0; }

    // Sixteen bytes, so that a column is found with a shift, and more of
    // them stay in the nearest cache.
    struct Column {
        // The column's number in its top n bits (of 2^n columns), then the
        // first 32 - n binary digits of the share of the column its own entry
        // keeps, all ones where it keeps it all (and its alias is itself): a
        // word above it takes the alias, a word equal to it is a tie.
        std::uint32_t threshold;
        // The columns of the state that its own entry and its alias lead to at the next position.
        std::array<std::uint32_t, 2> leadsTo;
        // Their places in their table.
        std::array<std::uint16_t, 2> position;

        // Own or alias, by index: the choice is a coin toss, which a branch would guess wrong half the time.
        std::uint32_t next(bool alias) const { return leadsTo[alias]; }
    };
    // The column `word` draws among choice's (more than one).
    const Column& drawnColumn(std::uint32_t choice, std::uint32_t word) const
    {
        return columns_[(choice >> shiftBits) + (word >> (choice & shiftMask))];
    }

    // How many names drawNames() draws side by side, and from how many
    // syllables: shorter names take too little time to gain from it.
    static constexpr std::size_t lanes = 4;
    static constexpr std::size_t minSideBySide = 3;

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
    // exactly, in the rare case that needs it. With the fraction's
    // denominator; none left where the column keeps it all.
    struct Remainder {
        WideUnsigned numerator;
        const WideUnsigned& denominator;
    };
    Remainder remainderAfterThreshold(const Column& column) const;
    template <ThirtyTwoBitSource Rng>
    static bool fractionBelow(const Remainder& rest, Rng& rng)
    {
        return names::fractionBelow(rest.numerator, rest.denominator, rng);
    }

    FilterPaths paths_;
    std::uint32_t start_ = 0;
    // How many words a name takes, unless it meets a tie: one a position where some state chooses.
    std::size_t wordsEach_ = 0;
    // By position: whether some state there has more than one entry to choose from.
    std::vector<bool> choosesAt_;
    std::vector<Column> columns_;
    std::vector<ColumnsOf> columnsOf_; // by firstColumn
};

} // namespace names
