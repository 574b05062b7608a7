#include "names/tables/filter_parts.h"

#include "names/tables/name_filter.h"

#include <algorithm>
#include <array>

namespace names {
namespace {

constexpr std::string_view lettersExample = "letters, as a e i";

constexpr std::array<FilterPartInfo, 7> parts = {{
    {FilterPart::BeginsWith, FilterValue::Text, "begins-with", "&Begins with", "", "", "TEXT",
     "only names that begin with TEXT"},
    {FilterPart::EndsWith, FilterValue::Text, "ends-with", "&Ends with", "", "", "TEXT",
     "only names that end with TEXT"},
    {FilterPart::Contains, FilterValue::Text, "contains", "&Contains", "", "", "TEXT", "only names that hold TEXT"},
    {FilterPart::Avoid, FilterValue::Letters, "avoid", "&Avoid the letters", lettersExample, "", "LETTERS",
     "only names without any of LETTERS"},
    {FilterPart::Only, FilterValue::Letters, "only", "&Only the letters", lettersExample, "", "LETTERS",
     "only names made of LETTERS alone"},
    {FilterPart::MinLetters, FilterValue::LetterCount, "min-letters", "At &least", "any", "letters", "N",
     "only names of at least N letters"},
    {FilterPart::MaxLetters, FilterValue::LetterCount, "max-letters", "At &most", "any", "letters", "N",
     "only names of at most N letters"},
}};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (static_cast<std::size_t>(parts[i].part) != i)
            return false;
    return true;
}
static_assert(inOrder(), "the parts are described in the order of FilterPart");

} // namespace

std::span<const FilterPartInfo> filterParts() { return parts; }

const FilterPartInfo& filterPart(FilterPart part) { return parts.at(static_cast<std::size_t>(part)); }

std::string plainCaption(const FilterPartInfo& info)
{
    std::string caption(info.caption);
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

std::string filterPartTakes(const FilterPartInfo& info)
{
    switch (info.holds) {
    case FilterValue::Text:
        return "a text of letters";
    case FilterValue::Letters:
        return "letters";
    case FilterValue::LetterCount:
        break;
    }
    return "a whole number of " + std::string(info.unit) + " from 0 to " + std::to_string(maxFilterLetterCount);
}

} // namespace names
