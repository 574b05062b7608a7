#include "names/saying/saying_rows.h"

#include "names/draw/name_request.h"
#include "names/tables/name_parser.h"

namespace names {
namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const auto& part : parts)
        (text += text.empty() ? "" : separator) += part;
    return text;
}

} // namespace

std::optional<NameSaying> sayLine(std::string_view line, std::optional<NameKind> kind)
{
    const auto entries = parseName(line, kind);
    if (!entries || entries->size() > maxSyllables)
        return std::nullopt;
    return howToSay(*entries);
}

std::vector<SayingRow> sayingRows(const NameSaying& saying)
{
    std::vector<SayingRow> rows{{"Syllables", joined(saying.syllables, "\u00B7")}};
    if (!saying.stress.choices.empty()) {
        std::vector<std::string> accented;
        for (const std::size_t vowel : saying.stress.choices)
            accented.push_back(saying.accentedOn(vowel));
        rows.push_back({"Stress", joined(accented, " / ")});
    }
    rows.push_back({"IPA", "[" + saying.ipa + "]", true});
    return rows;
}

} // namespace names
