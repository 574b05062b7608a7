#pragma once

#include "names/saying/name_saying.h"
#include "names/tables/syllable_tables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace names {

// How to say a line taken for a name (from a list, or pasted into one), read
// by the kind's tables, or by either kind's when kind is none. Nothing when
// it is no name the tables make, or one of more syllables than a name has: a
// pasted line of thousands would offer as many choices of stress, each a
// copy of the whole line.
std::optional<NameSaying> sayLine(std::string_view line, std::optional<NameKind> kind);

// One row of how to say a name, as the window's tooltip and the page show it.
struct SayingRow {
    std::string_view label; // "Syllables", "Stress", "IPA"
    std::string text;       // "ta·la", "tála / talá", "[ta.la]"
    bool ipa = false;       // in the IPA's letters rather than the names' own
};

// The rows of a name's saying: its syllables, its choices of stress (no
// row for a name without vowels), and its IPA in brackets.
std::vector<SayingRow> sayingRows(const NameSaying& saying);

} // namespace names
