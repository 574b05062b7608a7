#pragma once

#include "names/figures/filter_paths.h"
#include "names/figures/wide_unsigned.h"
#include "names/tables/entry_tally.h"
#include "names/tables/name_filter.h"
#include "names/tables/phonetic_text.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace names {

// The different names one pair of tables makes, for a given number of leading
// syllables (a name is `leading` syllables and one ending), of those a filter
// passes (all of them for a filter that asks nothing): the names its paths
// (filter_paths.h), worked out once, lead to. Names are told apart by
// spelling: two different draws that spell the same string (a + ta and at +
// a) are one name. The tables' entries must be whole letters (letters.h).

// The number of different names the paths lead to: exact. Throws
// FilterTooIntricate when the filter leaves too many cases to count them.
WideUnsigned countDistinctNames(const FilterPaths& paths);

// Listing the different names is worth it up to about this many syllable
// sequences of three syllables (three-syllable names take 91 * 91 * 43 of
// them); longer names take room in proportion, so fewer of them are listed.
inline constexpr std::uint64_t maxListedSequences = 2'000'000;

// Every sequence of different entry texts a name the filter passes can be
// drawn as (an entry listed twice is one text, drawn with weight 2), sorted by
// the name it spells and then by the sequence, so that the sequences of one
// name lie side by side.
class SpelledSequences {
public:
    // Nothing when there are more than maxSequences sequences (fewer for
    // names of more than three syllables), or their draws exceed 64 bits.
    static std::optional<SpelledSequences> list(const FilterPaths& paths, std::uint64_t maxSequences);

    std::size_t size() const { return order_.size(); }
    std::string_view spelling(std::size_t i) const;
    // How many of the equally likely draws give sequence i.
    std::uint64_t weight(std::size_t i) const { return weights_[order_[i]]; }
    // The position (from 0) in its table of each of the sequence's entries:
    // the first occurrence of that text.
    void entries(std::size_t i, std::span<std::uint32_t> positions) const;

private:
    explicit SpelledSequences(std::uint32_t leading);

    std::uint32_t leading_;
    std::size_t stride_;
    std::vector<char> texts_; // stride_ bytes per sequence, in the order they were made
    std::vector<std::uint8_t> lengths_;
    std::vector<std::uint64_t> weights_;
    std::vector<std::uint32_t> positions_; // leading_ + 1 per sequence: each entry's first position
    std::vector<std::uint32_t> order_;     // sorted position -> sequence
};

// A different name and how many of the equally likely draws spell it.
struct WeightedName {
    PhoneticText text;
    std::uint64_t draws = 0;
};

// Every different name the filter passes with its weight, sorted by text;
// nothing when listing them would take more than maxSequences syllable
// sequences (see SpelledSequences::list()).
std::optional<std::vector<WeightedName>> listDistinctNames(const FilterPaths& paths, std::uint64_t maxSequences);

} // namespace names
