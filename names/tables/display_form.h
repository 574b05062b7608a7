#pragma once

#include "names/tables/phonetic_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace names {

// The display form shows phonetic text as ordinary Unicode (UTF-8, NFC), so it
// can be drawn by any font and copied into any program. ASCII stays as it is;
// the ten special codes map one to one:
//   0x9B ʔ   0xC4 ə   0x9F ʷ   0x9C ƛ   0xA1 č   0xA8 š   0xAD ɬ
//   0xC3 x̌ (x + U+030C)   0xA9 U+0313 (c̓)   0xA4 U+0315
// Any other byte has no phonetic meaning and shows as U+FFFD.
std::string toDisplay(std::string_view phonetic);

// The inverse: accepts ASCII, the characters above (č and š also decomposed),
// and returns nullopt for anything else, including malformed UTF-8.
std::optional<PhoneticText> fromDisplay(std::string_view utf8);

// Decodes the UTF-8 sequence at text[pos] (pos < text.size()) and moves pos
// past it; nullopt, with pos unchanged, when it is malformed.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos);

} // namespace names
