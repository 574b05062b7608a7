/*
 * Works out how a name is said from the text of its table entries. howToSay() finds vowels in the
 * same order as suggestStress(), so vowelOffsets and stress.vowels share their indexes.
 * accentedOn() relies on this to splice an accent into the finished display form.
 */
#include "names/saying/name_saying.h"

#include "names/saying/ipa_transcription.h"
#include "names/tables/display_form.h"

#include <stdexcept>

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
    // Reached with text only when no entry has a vowel: the whole name is then one syllable.
    if (!pending.empty())
        syllables.push_back(pending);
    return syllables;
}

} // namespace

NameSaying howToSay(NameEntries name)
{
    NameSaying saying{syllablesOf(name), suggestStress(name), {}, {}, ipaTranscription(name)};
    saying.vowelOffsets.reserve(saying.stress.vowels.size());
    for (const auto entry : name)
        for (std::size_t i = 0; i < entry.size(); ++i) {
            // Taken before the letter is appended, so the offset is where the vowel begins.
            if (vowelOf(entry[i]))
                saying.vowelOffsets.push_back(saying.display.size());
            saying.display += toDisplay(entry.substr(i, 1));
        }
    return saying;
}

std::string NameSaying::accentedOn(std::size_t vowel) const
{
    if (vowel >= vowelOffsets.size())
        throw std::out_of_range("the name has no such vowel");
    const std::string_view whole = display;
    const std::size_t at = vowelOffsets[vowel];
    const Vowel v = stress.vowels[vowel];
    std::string text;
    text.reserve(whole.size() + accentedLetter(v).size());
    // For "nacut" and vowel 1, at offset 3, this joins "nac", "ú" and "t".
    text.append(whole.substr(0, at)).append(accentedLetter(v)).append(whole.substr(at + vowelLetter(v).size()));
    return text;
}

} // namespace names
