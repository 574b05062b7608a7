#pragma once

#include "names/draw/prepared_request.h"
#include "names/figures/name_statistics.h"

#include <string>

namespace names {

// The figures of figuresTable() as one JSON object on one line. Exact whole
// numbers are strings (they may exceed what a JSON reader holds exactly);
// chances and estimates are numbers, each with the range it lies in:
//   {"kind":"man","syllables":3,"count":1000,"different_names":"…",
//    "two_alike":…,
//    "repeat_chance":{"value":…,"low":…,"high":…,"exact":false},
//    "expected_repeats":{"value":…,"low":…,"high":…,"exact":false}}
std::string figuresJson(const PreparedRequest& prepared, const NameStatistics& stats);

} // namespace names
