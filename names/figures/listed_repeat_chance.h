#pragma once

#include "names/figures/double_double.h"
#include "names/figures/name_statistics.h"

#include <cstdint>
#include <optional>
#include <span>

namespace names {

// The chance that a list of n names (3 or more) holds some name more than
// once, from how many names are drawn how often (of `draws` in all): 1 - P(all
// differ), P(all differ) = n! e_n(p), the elementary symmetric sum of the
// names' probabilities. The names drawn often (n p at least 1/4), or all of
// them when `nameByName`, are taken name by name (n steps each); the others
// together, through the power sums of their probabilities (some 20 steps a
// list position). The range holds the truth; nothing when the names drawn
// often sink the sums so near the bottom of the double range that no useful
// range is known.
std::optional<Enclosure> listedRepeatChance(std::span<const NameStatistics::Weight> weights, std::uint64_t draws,
                                            std::uint64_t n, bool nameByName);

} // namespace names
