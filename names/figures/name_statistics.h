#pragma once

#include "names/figures/distinct_names.h"
#include "names/figures/filter_paths.h"
#include "names/figures/names_alike.h"
#include "names/figures/wide_unsigned.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace names {

// Figures about the names one pair of tables makes, for a given number of
// leading syllables (a name is `leading` syllables and one ending), of those a
// filter passes: the names of a filtered list are drawn as any list's, and
// kept only when the filter passes them. They work for any tables, not only
// the built-in ones; names are counted by spelling.

// A figure, either exact (error 0; value is the double nearest the exact
// figure, only rounded further for display) or an estimate whose true value
// lies within value +- error.
struct Figure {
    double value = 0;
    double error = 0;
    bool exact = true;
    // The most the figure can be: 1 for a chance.
    double most = std::numeric_limits<double>::infinity();
    // The truth is below most, even where value rounds to it: a repeat is
    // never certain while the list is no longer than the names there are.
    bool belowMost = false;

    // How far the value may be from the truth: the figures are worked out in
    // double precision, so no estimate's error is smaller than that.
    double errorBound() const;
    // The range the truth lies in: value -+ errorBound(), kept within 0 and most.
    double low() const;
    double high() const;
};

struct NameStatistics {
    WideUnsigned distinctNames;
    WideUnsigned draws;        // drawCount(), or of those the filter's passing draws
    WideUnsigned pairsAlike;   // namesAlikeNumerator(2), over draws^2
    WideUnsigned triplesAlike; // namesAlikeNumerator(3), over draws^3
    // How many different names are drawn how often, when there are few
    // enough to list: names of the same weight are alike in every figure.
    struct Weight {
        std::uint64_t draws = 0; // of `draws`, for each of these names
        std::uint64_t names = 0;
    };
    std::vector<Weight> weights; // by draws

    // The probability that two names made independently are the same.
    double twoAlike() const;
    double threeAlike() const;
};

// The figures of the names the paths lead to. Throws FilterTooIntricate when
// the filter leaves too many cases to count.
NameStatistics nameStatistics(const FilterPaths& paths);

// The probability that a list of n names holds some name more than once.
Figure repeatChance(const NameStatistics& stats, std::uint64_t n);

// The expected number of names in a list of n that repeat an earlier one
// (n minus the expected number of different names in it).
Figure expectedRepeats(const NameStatistics& stats, std::uint64_t n);

} // namespace names
