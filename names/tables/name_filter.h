#pragma once

#include "names/tables/filter_parts.h"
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
// numbers of letters. Every part that asks nothing (empty, 0, none, or a
// list of letters that holds only spaces and commas) keeps every name; the
// parts together keep the names that pass them all. The faces reach the
// parts through their descriptions (filter_parts.h), with typedPart() and
// setTypedPart().
struct NameFilter {
    std::string beginsWith = {};
    std::string endsWith = {};
    std::string contains = {};
    std::string avoid = {}; // letters no name holds; spaces and commas between them are ignored
    std::string only = {};  // the letters the names are made of; empty: any
    std::uint32_t minLetters = 0;
    std::optional<std::uint32_t> maxLetters = {};

    // Whether some part asks something of a name.
    bool isOn() const;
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

// A part's value as it is typed: its text, or its number in digits; empty
// when it asks nothing.
std::string typedPart(const NameFilter& filter, FilterPart part);

// Puts a typed value into a part; an empty one clears it. False, and the
// filter as it was, for a number of letters that is no whole number
// (whole_number.h) from 0 to maxFilterLetterCount. Texts are read when the
// filter is (readFilter()).
bool setTypedPart(NameFilter& filter, FilterPart part, std::string_view typed);

// Whether a typed value asks nothing of a name: it is empty, or it is a list
// of letters that holds only spaces and commas.
bool asksNothing(FilterPart part, std::string_view typed);

// The part of a filter that is wrong, and one line that says why, without
// naming the part (each face names it in its own words).
struct FilterError {
    FilterPart part;
    std::string message;
};

// The filter's letters, or what is wrong with it: a text that is not UTF-8,
// a letter the names do not have, a text of more than maxFilterTextLetters
// letters (saying so in other words when it is also longer than
// `longestName`, the letters of the longest name asked for), a number of
// letters above maxFilterLetterCount, or at least more letters than at most.
std::variant<LetterFilter, FilterError> readFilter(const NameFilter& filter,
                                                   std::optional<std::size_t> longestName = std::nullopt);

// What the filter asks of a name, in words, its texts in the display form:
// "begins with 'ƛ̓' and has at most 7 letters" (of names, `plural`: "begin
// with 'ƛ̓' and have at most 7 letters"); empty when it asks nothing.
std::string describeFilter(const LetterFilter& filter, bool plural = false);

} // namespace names
