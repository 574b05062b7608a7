#pragma once

#include "names/phonetic_text.h"
#include "names/syllable_tables.h"
#include "names/wide_unsigned.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace names {

// Figures about the names one pair of tables makes, for a given number of
// leading syllables (a name is `leading` syllables and one ending). They work
// for any tables, not only the built-in ones.
//
// Names are counted by spelling: two different draws that spell the same
// string (a + ta and at + a) are one name.

// The number of different names: exact.
WideUnsigned countDistinctNames(const Vocabulary<Syllable>& tables, std::uint32_t leading);

// The number of equally likely draws a name is made from: |syllables|^leading * |endings|.
WideUnsigned drawCount(const Vocabulary<Syllable>& tables, std::uint32_t leading);

// Exact numerator of the probability that `copies` names made independently
// are all the same; the denominator is drawCount()^copies. copies is 2 or 3.
WideUnsigned namesAlikeNumerator(const Vocabulary<Syllable>& tables, std::uint32_t leading, unsigned copies);

// A different name and how many of the equally likely draws spell it.
struct WeightedName {
    PhoneticText text;
    std::uint64_t draws = 0;
};
// Listing the different names is worth it up to about this many syllable
// sequences (three-syllable names take 91 * 91 * 43 of them).
inline constexpr std::uint64_t maxListedSequences = 2'000'000;

// Every different name with its weight, sorted by text; nullopt when listing
// them would take more than maxSequences syllable sequences.
std::optional<std::vector<WeightedName>> listDistinctNames(const Vocabulary<Syllable>& tables, std::uint32_t leading,
                                                           std::uint64_t maxSequences);

// A figure, either exact (error 0; only rounded for display) or an estimate
// whose true value lies within value +- error.
struct Figure {
    double value = 0;
    double error = 0;
    bool exact = true;
};

struct NameStatistics {
    WideUnsigned distinctNames;
    WideUnsigned draws;        // drawCount()
    WideUnsigned pairsAlike;   // namesAlikeNumerator(2), over draws^2
    WideUnsigned triplesAlike; // namesAlikeNumerator(3), over draws^3
    // Each different name's probability, when there are few enough to list.
    std::vector<double> probabilities;

    // The probability that two names made independently are the same.
    double twoAlike() const;
    double threeAlike() const;
};

NameStatistics nameStatistics(const Vocabulary<Syllable>& tables, std::uint32_t leading);

// The probability that a list of n names holds some name more than once.
Figure repeatChance(const NameStatistics& stats, std::uint64_t n);

// The expected number of names in a list of n that repeat an earlier one
// (n minus the expected number of different names in it).
Figure expectedRepeats(const NameStatistics& stats, std::uint64_t n);

} // namespace names
