#pragma once

#include "cli/cli_options.h"
#include "names/name_statistics.h"

#include <string>

namespace cli {

// "man's names of 3 syllables"
std::string describeNames(const Options& options);

// The --stats table: different names, the chance two are alike, and the
// chance and expected number of repeats in a list of options.count names.
std::string statsTable(const Options& options, const names::NameStatistics& stats);

} // namespace cli
