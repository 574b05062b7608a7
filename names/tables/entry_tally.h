#pragma once

#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace names {

// A table's different entries, each with the number of times it occurs:
// the weight it is drawn with.
struct TalliedEntry {
    std::string_view text;
    std::uint32_t times = 0;
    std::uint32_t first = 0; // the position (from 0) of its first occurrence
};

// Sorted by text; the views point into the table.
std::vector<TalliedEntry> tallyEntries(std::span<const Syllable> table);

} // namespace names
