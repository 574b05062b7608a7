#pragma once

#include "names/tables/entry_tally.h"
#include "names/tables/phonetic_text.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace testing_support {

// Which entries may stand at a position of a name (0 the first, leading the ending).
using EntryKept = std::function<bool(std::uint32_t position, std::string_view entry)>;

// Every name of the built-in tables with how many draws spell it, found by
// walking every sequence of different entries; of the entries `keep` keeps,
// when it is given (to walk a part of longer names).
inline std::map<names::PhoneticText, std::uint64_t> everyName(names::NameKind kind, std::uint32_t leading,
                                                              const EntryKept& keep = {})
{
    const auto tables = names::vocabularyFor(kind);
    std::map<names::PhoneticText, std::uint64_t> names{{"", 1}};
    for (std::uint32_t placed = 0; placed <= leading; ++placed) {
        std::map<names::PhoneticText, std::uint64_t> longer;
        for (const auto& entry : names::tallyEntries(placed < leading ? tables.syllables : tables.endings)) {
            if (keep && !keep(placed, entry.text))
                continue;
            for (const auto& [prefix, draws] : names)
                longer[prefix + std::string(entry.text)] += draws * entry.times;
        }
        names.swap(longer);
    }
    return names;
}

} // namespace testing_support
