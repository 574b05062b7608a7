#pragma once

#include "platform/core/text_output.h"

#include <memory>

namespace platform {

// The program's standard output. Wherever it goes its bytes keep their line
// ends exactly; a file or a pipe gets them unchanged. On Windows a console
// gets UTF-8 text as the characters it encodes, and the old font's codes as
// bytes, which the console shows in its own code page.
std::unique_ptr<TextOutput> standardOutput();

} // namespace platform
