#pragma once

// A reading of a filter for the tests that shares nothing with the core's:
// the letters of a name are taken from its display form, code point by code
// point, and the filter's parts are checked on them with the standard
// algorithms.

#include "names/tables/name_filter.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A letter is a code point other than a combining mark (U+0300 to U+036F)
// or the raised w (U+02B7), with the marks and raised ws after it.
inline std::vector<std::string> displayLetters(std::string_view display)
{
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < display.size();) {
        const auto lead = static_cast<unsigned char>(display[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(display[i + k]) & 0x3F);
        const bool mark = (c >= 0x0300 && c <= 0x036F) || c == 0x02B7;
        if (mark && !letters.empty())
            letters.back() += display.substr(i, length);
        else
            letters.emplace_back(display.substr(i, length));
        i += length;
    }
    return letters;
}

// Whether a name in display form passes a filter whose texts are in display
// form (the sets without separators).
inline bool referencePasses(std::string_view name, const names::NameFilter& filter)
{
    const auto letters = displayLetters(name);
    const auto begins = displayLetters(filter.beginsWith);
    const auto ends = displayLetters(filter.endsWith);
    const auto within = displayLetters(filter.contains);
    const auto avoid = displayLetters(filter.avoid);
    const auto only = displayLetters(filter.only);
    const std::set<std::string> avoided(avoid.begin(), avoid.end());
    const std::set<std::string> allowed(only.begin(), only.end());
    if (letters.size() < begins.size() || !std::equal(begins.begin(), begins.end(), letters.begin()))
        return false;
    if (letters.size() < ends.size() || !std::equal(ends.rbegin(), ends.rend(), letters.rbegin()))
        return false;
    if (!within.empty() && std::search(letters.begin(), letters.end(), within.begin(), within.end()) == letters.end())
        return false;
    for (const auto& letter : letters)
        if (avoided.contains(letter) || (!filter.only.empty() && !allowed.contains(letter)))
            return false;
    return letters.size() >= filter.minLetters && (!filter.maxLetters || letters.size() <= *filter.maxLetters);
}

} // namespace testing_support
