#pragma once

#include <string>

namespace names {

// Text in the 8-bit codes of the phonetic font: lower-case ASCII letters plus
// ten special codes (0x9B, 0x9C, 0x9F, 0xA1, 0xA4, 0xA8, 0xA9, 0xAD, 0xC3, 0xC4).
// The bytes are kept exactly as they are: 0xAD is a letter here, not a soft hyphen.
using PhoneticText = std::string;

} // namespace names
