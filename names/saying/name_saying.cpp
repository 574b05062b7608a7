#include "names/saying/name_saying.h"

#include "names/saying/ipa_transcription.h"
#include "names/tables/display_form.h"

namespace names {
namespace {

std::vector<std::string> syllablesOf(NameEntries name)
{
    std::vector<std::string> syllables;
    std::string pending; // vowelless entries waiting for a syllable to join
    for (const auto entry : name) {
        if (vowelCount(entry) > 0) {
            syllables.push_back(pending + toDisplay(entry));
            pending.clear();
        } else if (!syllables.empty()) {
            syllables.back() += toDisplay(entry);
        } else {
            pending += toDisplay(entry);
        }
    }
    if (!pending.empty())
        syllables.push_back(pending);
    return syllables;
}

} // namespace

NameSaying howToSay(NameEntries name)
{
    NameSaying saying{syllablesOf(name), suggestStress(name), {}, ipaTranscription(name)};
    for (const std::size_t vowel : saying.stress.choices)
        saying.accented.push_back(withAccent(name, vowel));
    return saying;
}

} // namespace names
