#include "platform/core/standard_output.h"

// Standard output already passes bytes through unchanged, and terminals take
// their character set from the locale.

namespace platform {

std::unique_ptr<TextOutput> standardOutput() { return std::make_unique<FileOutput>(stdout); }

std::unique_ptr<TextOutput> standardError() { return std::make_unique<FileOutput>(stderr); }

} // namespace platform
