/*
 * Derives an entry's display, accented and IPA forms from its phonetic codes, refusing a second
 * vowel before any form is made.
 */
#include "names/saying/spoken_entry.h"

#include "names/saying/ipa_transcription.h"
#include "names/tables/display_form.h"

namespace names {

SpokenEntry spokenEntry(std::string_view phonetic)
{
    SpokenEntry entry;
    for (const char c : phonetic)
        if (const auto vowel = vowelOf(c)) {
            if (entry.vowel)
                throw std::invalid_argument("an entry of more than one syllable: " + toDisplay(phonetic));
            entry.vowel = vowel;
        }
    entry.display = toDisplay(phonetic);
    // withAccent() takes a list of entries, so this one is passed as a list of one.
    entry.accented = entry.vowel ? withAccent({&phonetic, 1}, 0) : entry.display;
    appendIpaLetters(entry.ipa, phonetic);
    return entry;
}

} // namespace names
