/*
 * Checks a filter as typed, turns it into letters, and puts a filter read that way back into
 * words. readFilter sends each text through read, which gives either letters or an error tagged
 * with the part it came from, and it returns at the first error, so a caller gets a complete
 * LetterFilter or none. describeFilter works from the parsed form and leaves the joining of its
 * clauses to joinedInWords.
 */
#include "names/tables/name_filter.h"

#include "names/tables/display_form.h"
#include "names/tables/letters.h"
#include "names/tables/word_list.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace names {
namespace {

using Part = FilterError::Part;

// isSet marks a text whose letters stand for themselves, in no order, as avoid and only do; such a
// text is exempt from the length limit.
std::variant<std::vector<PhoneticText>, FilterError> read(std::string_view typed, Part part, bool isSet)
{
    auto letters = readLetters(typed, isSet);
    if (auto* error = std::get_if<LetterError>(&letters))
        return FilterError{part, std::move(error->message)};
    // The limit counts letters, not bytes, so it has to wait until the text is read.
    auto& read = std::get<std::vector<PhoneticText>>(letters);
    if (!isSet && read.size() > maxFilterTextLetters)
        return FilterError{part, "the text is longer than " + std::to_string(maxFilterTextLetters) + " letters"};
    // The name is a reference into the variant, so without the move the vector would be copied.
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

std::string letters(std::uint32_t n) { return std::to_string(n) + (n == 1 ? " letter" : " letters"); }

} // namespace

std::string_view filterPartKey(FilterError::Part part)
{
    // Indexed by the enumerator's value, so the order must follow Part; the assertion below
    // catches a wrong count but not two keys swapped.
    static constexpr std::string_view keys[]
        = {"begins-with", "ends-with", "contains", "avoid", "only", "min-letters", "max-letters"};
    static_assert(std::size(keys) == static_cast<std::size_t>(Part::MaxLetters) + 1, "a key for each part");
    return keys[static_cast<std::size_t>(part)];
}

std::variant<LetterFilter, FilterError> readFilter(const NameFilter& filter)
{
    LetterFilter out;
    const std::pair<const std::string*, std::pair<std::vector<PhoneticText>*, Part>> texts[] = {
        {&filter.beginsWith, {&out.beginsWith, Part::BeginsWith}},
        {&filter.endsWith, {&out.endsWith, Part::EndsWith}},
        {&filter.contains, {&out.contains, Part::Contains}},
        {&filter.avoid, {&out.avoid, Part::Avoid}},
    };
    // The order of the table decides which error is reported when several texts are wrong.
    for (const auto& [typed, target] : texts) {
        auto letters = read(*typed, target.second, target.second == Part::Avoid);
        if (auto* error = std::get_if<FilterError>(&letters))
            return std::move(*error);
        *target.first = std::move(std::get<std::vector<PhoneticText>>(letters));
    }
    // Left unset when empty, since describeFilter goes by whether the option is present.
    if (!filter.only.empty()) {
        auto letters = read(filter.only, Part::Only, true);
        if (auto* error = std::get_if<FilterError>(&letters))
            return std::move(*error);
        out.only = std::move(std::get<std::vector<PhoneticText>>(letters));
    }
    const auto tooMany = "asks for more than " + std::to_string(maxFilterLetterCount) + " letters";
    if (filter.minLetters > maxFilterLetterCount)
        return FilterError{Part::MinLetters, tooMany};
    if (filter.maxLetters && *filter.maxLetters > maxFilterLetterCount)
        return FilterError{Part::MaxLetters, tooMany};
    // Equal bounds pass. At least 5 with at most 3 is blamed on the minimum: "at least 5 letters
    // is more than at most 3 letters".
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
