/*
 * Counts how often each text occurs in a table by sorting the texts first, so equal ones are
 * adjacent and the tally comes out in text order.
 */
#include "names/entry_tally.h"

#include <algorithm>

namespace names {

std::vector<TalliedEntry> tallyEntries(std::span<const Syllable> table)
{
    std::vector<std::string_view> texts;
    texts.reserve(table.size());
    for (const Syllable& s : table)
        texts.push_back(s.text());
    std::sort(texts.begin(), texts.end());
    std::vector<TalliedEntry> tally;
    for (const auto text : texts) {
        if (tally.empty() || tally.back().text != text)
            tally.push_back({text, 0});
        ++tally.back().times;
    }
    return tally;
}

} // namespace names
