/*
 * Sorts the table's positions instead of its entries, then counts each run of equal texts.
 */
#include "names/tables/entry_tally.h"

#include <algorithm>
#include <numeric>

namespace names {

std::vector<TalliedEntry> tallyEntries(std::span<const Syllable> table)
{
    std::vector<std::uint32_t> positions(table.size());
    std::iota(positions.begin(), positions.end(), 0u);
    // Stable, so a run starts at its lowest position, which becomes first: ka, a, ka gives a
    // (once, first 1) and ka (twice, first 0).
    std::stable_sort(positions.begin(), positions.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return table[a].text() < table[b].text(); });
    std::vector<TalliedEntry> tally;
    for (const auto position : positions) {
        const auto text = table[position].text();
        if (tally.empty() || tally.back().text != text)
            tally.push_back({text, 0, position});
        ++tally.back().times;
    }
    return tally;
}

} // namespace names
