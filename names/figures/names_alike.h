#pragma once

#include "names/figures/filter_paths.h"
#include "names/figures/wide_unsigned.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>

namespace names {

// The number of equally likely draws a name is made from: |syllables|^leading * |endings|.
WideUnsigned drawCount(const Vocabulary<Syllable>& tables, std::uint32_t leading);

// Exact numerator of the probability that `copies` names made independently
// are all the same name, one the paths lead to (that their filter passes);
// the denominator is drawCount()^copies. copies is 2 or 3. Throws
// FilterTooIntricate when the cases are too many to count through.
WideUnsigned namesAlikeNumerator(const FilterPaths& paths, unsigned copies);

} // namespace names
