#pragma once

#include "names/tables/syllable_tables.h"

#include <optional>
#include <string_view>
#include <vector>

namespace names {

// The table entries a line in display form is made of, when it is a name the
// tables can make: any number of the kind's syllables followed by one of its
// endings (either kind's when kind is nullopt). The entries are phonetic text
// and point into the tables. nullopt when the line is no such name.
//
// Where the line splits into entries in more than one way (qistanu is
// qis·ta·nu or qi·sta·nu), the split that ends each entry as early as it can
// is taken, which gives the next syllable every consonant it can begin with:
// qi·sta·nu. With either kind, the same holds over both kinds' splits
// (tasminu is a woman's tas·mi·nu and a man's ta·smi·nu, and either kind's
// ta·smi·nu). How a name is stressed does not depend on its split; only where
// its syllables break does.
std::optional<std::vector<std::string_view>> parseName(std::string_view displayLine, std::optional<NameKind> kind);

} // namespace names
