#pragma once

// A reading of a filter for the tests that shares nothing with the core's:
// the letters of a name are taken from its display form, code point by code
// point, and the filter's parts are checked on them with the standard
// algorithms.

#include "names/tables/name_filter.h"

#include <algorithm>
#include <optional>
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

// A filter whose texts are in display form (the sets without separators),
// read into letters once.
class ReferenceFilter {
public:
    explicit ReferenceFilter(const names::NameFilter& filter)
        : begins_(displayLetters(filter.beginsWith)),
          ends_(displayLetters(filter.endsWith)),
          within_(displayLetters(filter.contains)),
          avoided_(setOf(filter.avoid)),
          allowed_(setOf(filter.only)),
          anyLetter_(filter.only.empty()),
          minLetters_(filter.minLetters),
          maxLetters_(filter.maxLetters)
    { }

    bool passes(const std::vector<std::string>& letters) const
    {
        if (letters.size() < begins_.size() || !std::equal(begins_.begin(), begins_.end(), letters.begin()))
            return false;
        if (letters.size() < ends_.size() || !std::equal(ends_.rbegin(), ends_.rend(), letters.rbegin()))
            return false;
        if (!within_.empty()
            && std::search(letters.begin(), letters.end(), within_.begin(), within_.end()) == letters.end())
            return false;
        for (const auto& letter : letters)
            if (avoided_.contains(letter) || (!anyLetter_ && !allowed_.contains(letter)))
                return false;
        return letters.size() >= minLetters_ && (!maxLetters_ || letters.size() <= *maxLetters_);
    }

private:
    static std::set<std::string> setOf(std::string_view letters)
    {
        const auto split = displayLetters(letters);
        return {split.begin(), split.end()};
    }

    std::vector<std::string> begins_;
    std::vector<std::string> ends_;
    std::vector<std::string> within_;
    std::set<std::string> avoided_;
    std::set<std::string> allowed_;
    bool anyLetter_;
    std::size_t minLetters_;
    std::optional<std::uint32_t> maxLetters_;
};

// Whether a name in display form passes the filter.
inline bool referencePasses(std::string_view name, const names::NameFilter& filter)
{
    return ReferenceFilter(filter).passes(displayLetters(name));
}

} // namespace testing_support
