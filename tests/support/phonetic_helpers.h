#pragma once

// Helpers shared by the tests: writing phonetic text in the {XX} notation and
// checking that a name is made of the right tables' entries.

#include "names/tables/phonetic_text.h"
#include "names/tables/syllable_tables.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// "c{A9}a{9B}" -> the bytes 63 A9 61 9B.
inline names::PhoneticText phonetic(std::string_view notation)
{
    names::PhoneticText out;
    for (std::size_t i = 0; i < notation.size(); ++i) {
        if (notation[i] == '{') {
            out += static_cast<char>(std::stoi(std::string(notation.substr(i + 1, 2)), nullptr, 16));
            i += 3;
        } else {
            out += notation[i];
        }
    }
    return out;
}

// The entry of a table at an index from 1 to its length, as the tables are numbered.
inline std::string_view entryAt(const names::SyllableTable& table, std::size_t index)
{
    return table.entries()[index - 1].text();
}

inline std::set<std::string> distinctEntries(const names::SyllableTable& table)
{
    std::set<std::string> out;
    for (std::size_t i = 1; i <= table.size(); ++i)
        out.emplace(entryAt(table, i));
    return out;
}

// True when name is exactly `leading` entries of syllables followed by one of endings.
inline bool splitsInto(std::string_view name, unsigned leading, const names::SyllableTable& syllables,
                       const names::SyllableTable& endings)
{
    if (leading == 0)
        return distinctEntries(endings).contains(std::string(name));
    for (const auto& s : distinctEntries(syllables))
        if (name.starts_with(s) && splitsInto(name.substr(s.size()), leading - 1, syllables, endings))
            return true;
    return false;
}

// A name as drawn: its entries in phonetic text, from {XX} notation.
struct Drawn {
    Drawn(std::initializer_list<const char*> notations)
    {
        for (const char* n : notations)
            texts.push_back(phonetic(n));
        for (const auto& t : texts)
            entries.push_back(t);
    }
    Drawn(const Drawn&) = delete; // the views point into this object's texts
    std::vector<names::PhoneticText> texts;
    std::vector<std::string_view> entries;
};

// A table of the given entries, in phonetic text, for tests that make their own tables.
inline std::vector<names::Syllable> table(const std::vector<std::string>& entries)
{
    std::vector<names::Syllable> out;
    for (const auto& text : entries) {
        names::Syllable s;
        std::copy(text.begin(), text.end(), s.bytes.begin());
        s.length = static_cast<std::uint8_t>(text.size());
        out.push_back(s);
    }
    return out;
}

// The lines of a list, without their line ends; the list must end with one.
inline std::vector<std::string> lines(std::string_view list, std::string_view lineEnd)
{
    std::vector<std::string> out;
    while (!list.empty()) {
        const auto end = list.find(lineEnd);
        if (end == std::string_view::npos)
            break;
        out.emplace_back(list.substr(0, end));
        list.remove_prefix(end + lineEnd.size());
    }
    return out;
}

} // namespace testing_support
