#include "names/tables/name_filter.h"

#include "names/tables/display_form.h"
#include "names/tables/letters.h"
#include "names/tables/whole_number.h"
#include "names/tables/word_list.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace names {
namespace {

using Part = FilterPart;

std::variant<std::vector<PhoneticText>, FilterError> read(std::string_view typed, Part part,
                                                          std::optional<std::size_t> longestName)
{
    const bool isSet = filterPart(part).holds == FilterValue::Letters;
    auto letters = readLetters(typed, isSet);
    if (auto* error = std::get_if<LetterError>(&letters))
        return FilterError{part, std::move(error->message)};
    auto& read = std::get<std::vector<PhoneticText>>(letters);
    if (!isSet && read.size() > maxFilterTextLetters) {
        if (longestName && read.size() > *longestName)
            return FilterError{part,
                               "the text is longer than any name asked for (at most "
                                   + counted(*longestName, "letter", "letters") + ")"};
        return FilterError{part, "the text is longer than " + std::to_string(maxFilterTextLetters) + " letters"};
    }
    return std::move(read);
}

// Letters a, b, c give 'abc' with the default, for a run, and 'a b c' with a space between, for a
// set.
std::string quoted(const std::vector<PhoneticText>& letters, std::string_view between = "")
{
    std::string text = "'";
    for (std::size_t i = 0; i < letters.size(); ++i)
        text += (i == 0 ? "" : std::string(between)) + toDisplay(letters[i]);
    return text + "'";
}

std::string letters(std::uint32_t n) { return counted(n, "letter", "letters"); }

// The text a part of the filter holds, for the parts that hold text.
const std::string* textOf(const NameFilter& filter, Part part)
{
    switch (part) {
    case Part::BeginsWith:
        return &filter.beginsWith;
    case Part::EndsWith:
        return &filter.endsWith;
    case Part::Contains:
        return &filter.contains;
    case Part::Avoid:
        return &filter.avoid;
    case Part::Only:
        return &filter.only;
    case Part::MinLetters:
    case Part::MaxLetters:
        break;
    }
    return nullptr;
}

std::string* textOf(NameFilter& filter, Part part)
{
    return const_cast<std::string*>(textOf(std::as_const(filter), part));
}

} // namespace

std::string typedPart(const NameFilter& filter, FilterPart part)
{
    if (const std::string* text = textOf(filter, part))
        return *text;
    if (part == Part::MinLetters)
        return filter.minLetters > 0 ? std::to_string(filter.minLetters) : "";
    return filter.maxLetters ? std::to_string(*filter.maxLetters) : "";
}

bool setTypedPart(NameFilter& filter, FilterPart part, std::string_view typed)
{
    if (std::string* text = textOf(filter, part)) {
        *text = typed;
        return true;
    }
    std::optional<std::uint32_t> count;
    if (!typed.empty()) {
        const auto number = readWholeNumber(typed);
        if (!number || *number > maxFilterLetterCount)
            return false;
        count = static_cast<std::uint32_t>(*number);
    }
    if (part == Part::MinLetters)
        filter.minLetters = count.value_or(0);
    else
        filter.maxLetters = count;
    return true;
}

bool asksNothing(FilterPart part, std::string_view typed)
{
    if (filterPart(part).holds == FilterValue::Letters)
        return typed.find_first_not_of(" ,") == std::string_view::npos;
    return typed.empty();
}

bool NameFilter::isOn() const
{
    return std::any_of(filterParts().begin(), filterParts().end(), [this](const FilterPartInfo& info) {
        return !asksNothing(info.part, typedPart(*this, info.part));
    });
}

std::variant<LetterFilter, FilterError> readFilter(const NameFilter& filter, std::optional<std::size_t> longestName)
{
    LetterFilter out;
    const std::pair<Part, std::vector<PhoneticText>*> texts[] = {
        {Part::BeginsWith, &out.beginsWith},
        {Part::EndsWith, &out.endsWith},
        {Part::Contains, &out.contains},
        {Part::Avoid, &out.avoid},
    };
    for (const auto& [part, target] : texts) {
        auto letters = read(*textOf(filter, part), part, longestName);
        if (auto* error = std::get_if<FilterError>(&letters))
            return std::move(*error);
        *target = std::move(std::get<std::vector<PhoneticText>>(letters));
    }
    if (!asksNothing(Part::Only, filter.only)) {
        auto letters = read(filter.only, Part::Only, longestName);
        if (auto* error = std::get_if<FilterError>(&letters))
            return std::move(*error);
        out.only = std::move(std::get<std::vector<PhoneticText>>(letters));
    }
    const auto tooMany = "asks for more than " + std::to_string(maxFilterLetterCount) + " letters";
    if (filter.minLetters > maxFilterLetterCount)
        return FilterError{Part::MinLetters, tooMany};
    if (filter.maxLetters && *filter.maxLetters > maxFilterLetterCount)
        return FilterError{Part::MaxLetters, tooMany};
    if (filter.maxLetters && filter.minLetters > *filter.maxLetters)
        return FilterError{Part::MinLetters,
                           "at least " + letters(filter.minLetters) + " is more than at most "
                               + letters(*filter.maxLetters)};
    out.minLetters = filter.minLetters;
    out.maxLetters = filter.maxLetters;
    return out;
}

std::string describeFilter(const LetterFilter& filter, bool plural)
{
    const std::string has = plural ? "have " : "has ";
    std::vector<std::string> parts;
    if (!filter.beginsWith.empty())
        parts.push_back((plural ? "begin with " : "begins with ") + quoted(filter.beginsWith));
    if (!filter.endsWith.empty())
        parts.push_back((plural ? "end with " : "ends with ") + quoted(filter.endsWith));
    if (!filter.contains.empty())
        parts.push_back((plural ? "contain " : "contains ") + quoted(filter.contains));
    if (!filter.avoid.empty())
        parts.push_back(has + "none of " + quoted(filter.avoid, " "));
    if (filter.only)
        parts.push_back(has + "only " + quoted(*filter.only, " "));
    // Equality is tested first, so 4 and 4 give "exactly 4 letters" rather than "4 to 4 letters";
    // 3 and 7 give "3 to 7 letters".
    if (filter.maxLetters && filter.minLetters == *filter.maxLetters)
        parts.push_back(has + "exactly " + letters(filter.minLetters));
    else if (filter.maxLetters && filter.minLetters > 0)
        parts.push_back(has + std::to_string(filter.minLetters) + " to " + letters(*filter.maxLetters));
    else if (filter.maxLetters)
        parts.push_back(has + "at most " + letters(*filter.maxLetters));
    else if (filter.minLetters > 0)
        parts.push_back(has + "at least " + letters(filter.minLetters));
    return joinedInWords(parts);
}

} // namespace names
