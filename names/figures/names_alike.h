#pragma once

#include "names/figures/wide_unsigned.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>

namespace names {

// The number of equally likely draws a name is made from: |syllables|^leading * |endings|.
WideUnsigned drawCount(const Vocabulary<Syllable>& tables, std::uint32_t leading);

// Exact numerator of the probability that `copies` names made independently
// are all the same name, one the filter passes; the denominator is
// drawCount()^copies. copies is 2 or 3. Throws FilterTooIntricate as
// FilterPaths does.
WideUnsigned namesAlikeNumerator(const Vocabulary<Syllable>& tables, std::uint32_t leading, unsigned copies,
                                 const LetterFilter& filter = {});

} // namespace names
