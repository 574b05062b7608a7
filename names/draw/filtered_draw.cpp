#include "names/draw/filtered_draw.h"

#include <map>
#include <string_view>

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

} // namespace

FilteredDraw::FilteredDraw(const Vocabulary<Syllable>& tables, std::uint32_t leading, const LetterFilter& filter)
    : paths_(tables, leading, filter), choices_(leading + 1)
{
    if (!passesAny())
        return;
    // Where each different entry occurs in its table.
    const auto placesIn = [](std::span<const Syllable> table, std::span<const FilterEntry> entries) {
        std::map<std::string_view, std::uint32_t> number;
        for (std::uint32_t k = 0; k < entries.size(); ++k)
            number.emplace(entries[k].tally.text, k);
        std::vector<std::vector<std::uint32_t>> places(entries.size());
        for (std::uint32_t p = 0; p < table.size(); ++p)
            places[number.at(table[p].text())].push_back(p);
        return places;
    };
    std::vector<std::vector<std::uint32_t>> syllablePlaces;
    if (leading > 0)
        syllablePlaces = placesIn(tables.syllables, paths_.entries(0));
    const auto endingPlaces = placesIn(tables.endings, paths_.entries(leading));
    for (std::uint32_t position = 0; position <= leading; ++position)
        for (std::size_t state = 0; state < paths_.liveStates(position); ++state)
            addChoice(position, state, position < leading ? syllablePlaces : endingPlaces);
}

void FilteredDraw::addChoice(std::uint32_t position, std::size_t state,
                             std::span<const std::vector<std::uint32_t>> places)
{
    // The entries that lead to one next state form a group: its weight is its
    // occurrences times the draws from that state.
    std::map<std::uint32_t, std::vector<std::uint32_t>> byNext;
    for (const auto& step : paths_.steps(position, state)) {
        auto& group = byNext[step.next];
        group.insert(group.end(), places[step.entry].begin(), places[step.entry].end());
    }
    const auto firstGroup = static_cast<std::uint32_t>(groups_.size());
    std::vector<WideUnsigned> weights;
    for (const auto& [next, occurrences] : byNext) {
        groups_.push_back(
            {next, static_cast<std::uint32_t>(occurrences_.size()), static_cast<std::uint32_t>(occurrences.size())});
        occurrences_.insert(occurrences_.end(), occurrences.begin(), occurrences.end());
        weights.push_back(paths_.draws(position + 1, next) * static_cast<std::uint32_t>(occurrences.size()));
    }
    const WideUnsigned& total = paths_.draws(position, state);
    choices_[position].push_back(
        {static_cast<std::uint32_t>(columns_.size()), static_cast<std::uint32_t>(weights.size())});
    const auto table = exactAliasTable(weights, total);
    for (std::uint32_t j = 0; j < table.size(); ++j) {
        std::uint64_t threshold = wholeColumn;
        if (table[j].keeps < total) {
            WideUnsigned numerator = table[j].keeps;
            threshold = WideUnsigned::takeBinaryDigits(numerator, total);
        }
        columns_.push_back({threshold, firstGroup + j, firstGroup + table[j].alias});
    }
}

WideUnsigned FilteredDraw::remainderAfterThreshold(std::uint32_t position, std::uint32_t state,
                                                   std::uint32_t column) const
{
    const Choice& choice = choices_[position][state];
    std::vector<WideUnsigned> weights;
    for (std::uint32_t g = 0; g < choice.columns; ++g) {
        const Group& group = groups_[columns_[choice.firstColumn + g].group];
        weights.push_back(paths_.draws(position + 1, group.next) * group.occurrences);
    }
    WideUnsigned remainder = exactAliasTable(weights, paths_.draws(position, state))[column].keeps;
    WideUnsigned::takeBinaryDigits(remainder, paths_.draws(position, state));
    return remainder;
}

} // namespace names
