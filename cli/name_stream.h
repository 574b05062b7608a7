#pragma once

#include "cli/cli_options.h"
#include "names/draw/prepared_request.h"
#include "platform/core/random_source.h"
#include "platform/core/text_output.h"

#include <cstddef>

namespace cli {

// Names are written in blocks of about this size, whatever the count.
inline constexpr std::size_t outputBlockBytes = std::size_t{64} * 1024;

// Writes the names of the prepared request to out, in the options' style, as
// 8-bit codes or UTF-8, block by block, so memory stays the same for any
// count (a list without repeats also remembers the names it made). False
// when writing failed.
bool streamNames(platform::TextOutput& out, const names::PreparedRequest& prepared, const Options& options,
                 platform::RandomSource& rng);

} // namespace cli
