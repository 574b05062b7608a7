#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace names {

// The parts of a filter (name_filter.h), each described once here: every face
// makes its fields, options, help, links and refusals from these
// descriptions, so that a new part is added here and in the filter's reading,
// and nowhere else.
enum class FilterPart { BeginsWith, EndsWith, Contains, Avoid, Only, MinLetters, MaxLetters };

// What a part holds, and so how it is typed.
enum class FilterValue {
    Text,        // letters in a row, compared letter by letter
    Letters,     // a set of letters; spaces and commas between them are ignored
    LetterCount, // a whole number of letters, from 0 to maxFilterLetterCount
};

struct FilterPartInfo {
    FilterPart part;
    FilterValue holds;
    // How the tool's option, the page's field and its link name the part.
    std::string_view key;
    // The field's caption, with '&' before the letter that reaches it from
    // the keyboard where a face offers that ("&Begins with").
    std::string_view caption;
    // What an empty field shows, where a face shows something.
    std::string_view placeholder;
    // What a number counts ("letters"); empty for the texts.
    std::string_view unit;
    // The tool's help: the name of the value, and what the option does.
    std::string_view valueName;
    std::string_view help;
};

// Every part, in the order the faces show them.
std::span<const FilterPartInfo> filterParts();
const FilterPartInfo& filterPart(FilterPart part);

// The caption without its '&': "Begins with".
std::string plainCaption(const FilterPartInfo& info);

// What a part takes, in words, for a message that refuses a value: "a text
// of letters", "letters", "a whole number of letters from 0 to 1000".
std::string filterPartTakes(const FilterPartInfo& info);

} // namespace names
