#pragma once

#include "cli/cli_options.h"
#include "platform/random_source.h"

#include <cstdio>

namespace cli {

// Writes the names the options ask for to out, block by block, so memory stays
// the same for any count. False when writing failed.
bool streamNames(std::FILE* out, const Options& options, platform::RandomSource& rng);

} // namespace cli
