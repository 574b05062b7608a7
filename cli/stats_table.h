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

} // namespace cli
