#pragma once

#include "platform/core/text_output.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace cli {

// The whole tool: reads the arguments (without the program's name), writes
// names, figures or help to out and messages to err, and returns the exit
// status: 0 done, 1 the output could not be written (or memory ran out),
// 2 a bad option or value, with exactly one line on err and nothing on out.
int run(std::span<const std::string_view> args, platform::TextOutput& out, platform::TextOutput& err);
// The same with C streams, which get the bytes unchanged.
int run(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

} // namespace cli
