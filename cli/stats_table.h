#pragma once

#include "names/name_request.h"
#include "names/name_statistics.h"

#include <string>

namespace cli {

// "man's names of 3 syllables"
std::string describeNames(const names::NameRequest& request);

// The --stats table: different names, the chance two are alike, and the
// chance and expected number of repeats in a list of request.count names.
std::string statsTable(const names::NameRequest& request, const names::NameStatistics& stats);

// The same figures as one JSON object on one line. Exact whole numbers are
// strings (they may exceed what a JSON reader holds exactly); chances and
// estimates are numbers, each with the range it lies in:
//   {"kind":"man","syllables":3,"count":1000,"different_names":"…",
//    "two_alike":…,
//    "repeat_chance":{"value":…,"low":…,"high":…,"exact":false},
//    "expected_repeats":{"value":…,"low":…,"high":…,"exact":false}}
std::string statsJson(const names::NameRequest& request, const names::NameStatistics& stats);

} // namespace cli
