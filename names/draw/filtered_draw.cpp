#include "names/draw/filtered_draw.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace names {
namespace {

struct AliasColumn {
    WideUnsigned keeps; // over the total of the weights
    std::uint32_t alias;
};

// Walker's alias table for weights w, in exact whole numbers (Vose's way of
// building it): column j keeps its own item with probability keeps / total
// and gives the rest to its alias, so that item j comes with probability
// w[j] / total when a column is drawn uniformly.
std::vector<AliasColumn> exactAliasTable(const std::vector<WideUnsigned>& weights, const WideUnsigned& total)
{
    const auto k = static_cast<std::uint32_t>(weights.size());
    std::vector<WideUnsigned> scaled;
    std::vector<std::uint32_t> small;
    std::vector<std::uint32_t> large;
    for (std::uint32_t j = 0; j < k; ++j) {
        scaled.push_back(weights[j] * k);
        (scaled[j] < total ? small : large).push_back(j);
    }
    std::vector<AliasColumn> columns(k, {total, 0});
    for (std::uint32_t j = 0; j < k; ++j)
        columns[j].alias = j;
    while (!small.empty() && !large.empty()) {
        const std::uint32_t giver = small.back();
        small.pop_back();
        const std::uint32_t taker = large.back();
        columns[giver] = {scaled[giver], taker};
        // The taker fills the rest of the giver's column.
        WideUnsigned rest = total;
        rest -= scaled[giver];
        scaled[taker] -= rest;
        if (scaled[taker] < total) {
            large.pop_back();
            small.push_back(taker);
        }
    }
    return columns;
}

// The digits of a column's threshold: 32 less those that draw the column.
std::uint32_t thresholdBits(std::size_t columns) { return 32 - static_cast<std::uint32_t>(std::countr_zero(columns)); }

} // namespace

FilteredDraw::FilteredDraw(const Vocabulary<Syllable>& tables, std::uint32_t leading, const LetterFilter& filter)
    : FilteredDraw(FilterPaths(tables, leading, filter))
{ }

FilteredDraw::FilteredDraw(FilterPaths paths, std::uint32_t columnLimit) : paths_(std::move(paths))
{
    if (!passesAny())
        return;
    const std::uint32_t leading = paths_.leading();
    for (std::uint32_t position = 0; position <= leading; ++position) {
        bool chooses = false;
        for (std::size_t state = 0; state < paths_.liveStates(position) && !chooses; ++state)
            chooses = paths_.steps(position, state).size() > 1;
        choosesAt_.push_back(chooses);
    }
    // Where each position's states begin, then their columns, the last
    // position's first, so that each column can say where its entry leads.
    std::vector<std::vector<std::uint32_t>> choices(leading + 2);
    for (std::uint32_t position = leading + 1; position-- > 0;) {
        for (std::size_t state = 0; state < paths_.liveStates(position); ++state) {
            const auto steps = paths_.steps(position, state);
            const auto weights = columnWeights(position, state);
            const WideUnsigned& total = paths_.draws(position, state);
            const std::uint32_t digits = thresholdBits(weights.size());
            const auto firstColumn = static_cast<std::uint32_t>(columns_.size());
            if (firstColumn >= columnLimit)
                throw FilterTooIntricate();
            choices[position].push_back(firstColumn << shiftBits | (digits < 32 ? digits : 0));
            columnsOf_.push_back({firstColumn, position, static_cast<std::uint32_t>(state)});
            const auto leadsTo
                = [&](std::uint32_t item) { return position < leading ? choices[position + 1][steps[item].next] : 0; };
            const auto place = [&](std::uint32_t item) {
                const std::uint32_t first = paths_.entries(position)[steps[item].entry].tally.first;
                if (first > UINT16_MAX)
                    throw std::length_error("a table of more than 65536 entries");
                return static_cast<std::uint16_t>(first);
            };
            const auto table = exactAliasTable(weights, total);
            for (std::uint32_t j = 0; j < table.size(); ++j) {
                // A single column is taken without a word: no state at this position chooses.
                std::uint32_t threshold = 0;
                if (digits < 32) {
                    std::uint32_t share = (1u << digits) - 1;
                    if (table[j].keeps < total) {
                        WideUnsigned numerator = table[j].keeps;
                        share = WideUnsigned::takeBinaryDigits(numerator, total, digits);
                    }
                    threshold = j << digits | share;
                }
                // A padding column keeps nothing: its own entry is never drawn.
                const std::uint32_t own = j < steps.size() ? j : table[j].alias;
                const std::uint32_t alias = table[j].alias;
                columns_.push_back({threshold, {leadsTo(own), leadsTo(alias)}, {place(own), place(alias)}});
            }
        }
    }
    std::sort(columnsOf_.begin(), columnsOf_.end(),
              [](const ColumnsOf& a, const ColumnsOf& b) { return a.firstColumn < b.firstColumn; });
    start_ = choices[0][0];
    wordsEach_ = static_cast<std::size_t>(std::count(choosesAt_.begin(), choosesAt_.end(), true));
}

std::vector<WideUnsigned> FilteredDraw::columnWeights(std::uint32_t position, std::size_t state) const
{
    std::vector<WideUnsigned> weights;
    for (const auto& step : paths_.steps(position, state))
        weights.push_back(paths_.draws(position + 1, step.next) * paths_.entries(position)[step.entry].tally.times);
    weights.resize(std::max<std::size_t>(std::bit_ceil(weights.size()), choosesAt_[position] ? 2 : 1));
    return weights;
}

FilteredDraw::Remainder FilteredDraw::remainderAfterThreshold(const Column& drawn) const
{
    const auto index = static_cast<std::uint32_t>(&drawn - columns_.data());
    const auto of = std::prev(std::upper_bound(columnsOf_.begin(), columnsOf_.end(), index,
                                               [](std::uint32_t i, const ColumnsOf& c) { return i < c.firstColumn; }));
    const auto weights = columnWeights(of->position, of->state);
    const WideUnsigned& total = paths_.draws(of->position, of->state);
    Remainder rest{exactAliasTable(weights, total)[index - of->firstColumn].keeps, total};
    if (rest.numerator < total)
        WideUnsigned::takeBinaryDigits(rest.numerator, total, thresholdBits(weights.size()));
    else
        rest.numerator = WideUnsigned();
    return rest;
}

} // namespace names
