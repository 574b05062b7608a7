#pragma once

#include "names/tables/phonetic_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace names {

// Which names a list keeps, as a user gives it: texts in the display form
// (or with the ASCII stand-ins, letters.h), compared letter by letter, and
// numbers of letters. Every part left empty (or 0, or none) keeps every
// name; the parts together keep the names that pass them all.
struct NameFilter {
    std::string beginsWith = {};
    std::string endsWith = {};
    std::string contains = {};
    std::string avoid = {}; // letters no name holds; spaces and commas between them are ignored
    std::string only = {};  // the letters the names are made of; empty: any
    std::uint32_t minLetters = 0;
    std::optional<std::uint32_t> maxLetters = {};

    bool isOn() const
    {
        return !beginsWith.empty() || !endsWith.empty() || !contains.empty() || !avoid.empty() || !only.empty()
            || minLetters > 0 || maxLetters.has_value();
    }
    friend bool operator==(const NameFilter&, const NameFilter&) = default;
};

// The most letters a filter's text may have, and the largest number of
// letters it may ask for: more than any name has.
inline constexpr std::size_t maxFilterTextLetters = 40;
inline constexpr std::uint32_t maxFilterLetterCount = 1000;

// A filter read into letters (each letter in phonetic text).
struct LetterFilter {
    std::vector<PhoneticText> beginsWith;
    std::vector<PhoneticText> endsWith;
    std::vector<PhoneticText> contains;
    std::vector<PhoneticText> avoid;
    std::optional<std::vector<PhoneticText>> only;
    std::uint32_t minLetters = 0;
    std::optional<std::uint32_t> maxLetters;
};

// The part of a filter that is wrong, and one line that says why, without
// naming the part (each face names it in its own words).
struct FilterError {
    enum class Part { BeginsWith, EndsWith, Contains, Avoid, Only, MinLetters, MaxLetters };
    Part part;
    std::string message;
};

// How the tool's options and the web page's fields and links name a part of
// the filter: "begins-with", "ends-with", "contains", "avoid", "only",
// "min-letters" and "max-letters".
std::string_view filterPartKey(FilterError::Part part);

// The filter's letters, or what is wrong with it: a text that is not UTF-8,
// a letter the names do not have, a text of more than maxFilterTextLetters
// letters, a number of letters above maxFilterLetterCount, or at least more
// letters than at most.
std::variant<LetterFilter, FilterError> readFilter(const NameFilter& filter);

// What the filter asks of a name, in words, its texts in the display form:
// "begins with 'ƛ̓' and has at most 7 letters" (of names, `plural`: "begin
// with 'ƛ̓' and have at most 7 letters"); empty when it asks nothing.
std::string describeFilter(const LetterFilter& filter, bool plural = false);

} // namespace names
