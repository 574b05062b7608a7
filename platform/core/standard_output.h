#pragma once

#include "platform/core/text_output.h"

#include <memory>

namespace platform {

// The program's standard output. Wherever it goes its bytes keep their line
// ends exactly; a file or a pipe gets them unchanged. On Windows a console
// gets UTF-8 text as the characters it encodes, and the old font's codes as
// bytes, which the console shows in its own code page.
std::unique_ptr<TextOutput> standardOutput();
// The program's standard error, for its messages: on a Windows console as
// the characters they encode, as standard output; anywhere else the bytes as
// the C runtime writes them.
std::unique_ptr<TextOutput> standardError();

} // namespace platform
