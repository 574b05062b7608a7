/*
 * Checks howToSay on short names given entry by entry, comparing its syllables, accented forms and
 * transcription with literal text.
 */
#include "names/name_saying.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace names;
using testing_support::Drawn;

TEST(NameSaying, SyllablesJoinTheVowellessEntryToItsNeighbour)
{
    // The entry without a vowel joins the one after it when it comes first and the one before it
    // otherwise; alone, it remains a syllable of its own.
    const struct {
        const char* where;
        Drawn name;
        std::vector<std::string> syllables;
    } cases[] = {
        {"none", {"na", "cut"}, {"na", "cut"}},
        {"first", {"p{A4}{AD}", "na", "cut"}, {"p\u0315\u026Cna", "cut"}},
        {"middle", {"na", "p{A4}{AD}", "cut"}, {"nap\u0315\u026C", "cut"}},
        {"last", {"na", "cut", "p{A4}{AD}"}, {"na", "cutp\u0315\u026C"}},
        {"alone", {"p{A4}{AD}"}, {"p\u0315\u026C"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(howToSay(c.name.entries).syllables, c.syllables) << c.where;
}

TEST(NameSaying, OneAccentedFormPerChoiceAndTheTranscription)
{
    const Drawn decided{"na", "cut"};
    const NameSaying one = howToSay(decided.entries);
    EXPECT_EQ(one.accented, std::vector<std::string>{"nac\u00FAt"});
    EXPECT_EQ(one.ipa, "na\u02C8tsut");

    // Two accented forms mean the stress is undecided, so the transcription has dots between
    // syllables and no stress mark.
    const Drawn open{"si", "hu", "n{C4}w"};
    const NameSaying choice = howToSay(open.entries);
    EXPECT_EQ(choice.accented, (std::vector<std::string>{"s\u00EDhun\u0259w", "sih\u00FAn\u0259w"}));
    EXPECT_EQ(choice.ipa, "si.hu.n\u0259w");
}
