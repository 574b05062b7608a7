#pragma once

#include "cli/cli_options.h"
#include "platform/random_source.h"

#include <cstdio>

namespace cli {

// Writes options.count different names: the names streamNames() would write
// for the same seed, leaving out repeats. When repeats become frequent (close
// to the number of names there are) the rest are drawn straight from the names
// not yet written, each as likely as before relative to the others: the same
// distribution as drawing until a new name comes, without the waiting.
// options.count must not exceed the number of different names. False when
// writing failed.
bool streamUniqueNames(std::FILE* out, const Options& options, platform::RandomSource& rng);

} // namespace cli
