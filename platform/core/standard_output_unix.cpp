#include "platform/core/standard_output.h"

// Standard output already passes bytes through unchanged, and terminals take
// their character set from the locale.

namespace platform {

RawUtf8StandardOutput::RawUtf8StandardOutput() = default;
RawUtf8StandardOutput::~RawUtf8StandardOutput() = default;

} // namespace platform
