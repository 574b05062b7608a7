#include "allocation_count.h"
#include "names/saying/ipa_transcription.h"
#include "names/saying/name_saying.h"
#include "names/saying/spoken_entry.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace names;
using testing_support::Drawn;

TEST(NameSaying, SyllablesJoinTheVowellessEntryToItsNeighbour)
{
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

namespace {

// The name accented on each of its choices, in order.
std::vector<std::string> accentedChoices(const NameSaying& saying)
{
    std::vector<std::string> forms;
    for (const std::size_t vowel : saying.stress.choices)
        forms.push_back(saying.accentedOn(vowel));
    return forms;
}

} // namespace

TEST(NameSaying, OneAccentedFormPerChoiceAndTheTranscription)
{
    const Drawn decided{"na", "cut"};
    const NameSaying one = howToSay(decided.entries);
    EXPECT_EQ(one.display, "nacut");
    EXPECT_EQ(accentedChoices(one), std::vector<std::string>{"nac\u00FAt"});
    EXPECT_EQ(one.ipa, "na\u02C8tsut");

    const Drawn open{"si", "hu", "n{C4}w"};
    const NameSaying choice = howToSay(open.entries);
    EXPECT_EQ(accentedChoices(choice), (std::vector<std::string>{"s\u00EDhun\u0259w", "sih\u00FAn\u0259w"}));
    EXPECT_EQ(choice.ipa, "si.hu.n\u0259w");
    // Any vowel can be accented, the schwa with a combining accent.
    EXPECT_EQ(choice.accentedOn(2), "sihun\u0259\u0301w");
    EXPECT_THROW(choice.accentedOn(3), std::out_of_range);
}

// A line pasted into the list can be thousands of syllables long, with a
// choice of stress at most of them: the saying holds the name once, not once
// per choice, so its memory grows with the name's length alone, and every
// accented form is still there to be made.
TEST(NameSaying, ALongNameIsHeldOnceWhateverItsChoices)
{
    const Drawn part{"k{A9}{9F}a", "{A1}{A9}{C4}", "si", "x{9F}i", "m{C4}", "p{A4}{AD}"};
    const auto repeated = [&](std::size_t repeats) {
        std::vector<std::string_view> entries;
        for (std::size_t i = 0; i < repeats; ++i)
            entries.insert(entries.end(), part.entries.begin(), part.entries.end());
        entries.push_back("nu");
        return entries;
    };
    const std::size_t repeats = 2000;
    const auto name = repeated(repeats);
    const auto half = repeated(repeats / 2);
    NameSaying saying;
    const auto whole = testing_support::allocationsDuring([&] { saying = howToSay(name); });
    const auto halfAllocations = testing_support::allocationsDuring([&] { howToSay(half); });
    if (testing_support::allocationsCounted) {
        EXPECT_LT(whole.total, 3 * halfAllocations.total)
            << "twice the length took " << static_cast<double>(whole.total) / halfAllocations.total
            << " times the memory";
    }

    const std::string once = howToSay(part.entries).display;
    ASSERT_EQ(saying.display.size(), once.size() * repeats + 2);
    ASSERT_EQ(saying.stress.choices.size(), 3 * repeats); // the a, i and i of each part
    // The choices lie at the full vowels, each accented in place.
    const std::size_t last = saying.stress.choices.size() - 1;
    for (const std::size_t c : {std::size_t{0}, std::size_t{1}, last}) {
        const std::size_t vowel = saying.stress.choices[c];
        const std::string form = saying.accentedOn(vowel);
        const std::size_t at = saying.vowelOffsets[vowel];
        const std::string_view letter = vowelLetter(saying.stress.vowels[vowel]);
        const std::string_view accent = accentedLetter(saying.stress.vowels[vowel]);
        EXPECT_EQ(saying.display.substr(at, letter.size()), letter);
        EXPECT_EQ(form.substr(0, at), saying.display.substr(0, at));
        EXPECT_EQ(form.substr(at, accent.size()), accent);
        EXPECT_EQ(form.substr(at + accent.size()), saying.display.substr(at + letter.size()));
    }
}

// The per-entry path of names as drawn (spoken_entry.h) and howToSay(), which
// reads a name from its entries' text, on every one- and two-syllable name of
// each kind, as drawn.
TEST(NameSaying, EntriesAsDrawnAreSaidAsTheirText)
{
    for (const auto kind : {NameKind::Man, NameKind::Woman}) {
        const auto tables = vocabularyFor(kind);
        std::vector<SpokenEntry> leading;
        std::vector<SpokenEntry> endings;
        for (const auto& entry : tables.syllables)
            leading.push_back(spokenEntry(entry.text()));
        for (const auto& entry : tables.endings)
            endings.push_back(spokenEntry(entry.text()));
        std::vector<std::vector<std::size_t>> drawn;
        for (std::size_t e = 0; e < endings.size(); ++e) {
            drawn.push_back({e});
            for (std::size_t s = 0; s < leading.size(); ++s)
                drawn.push_back({s, e});
        }
        for (const auto& positions : drawn) {
            std::vector<std::string_view> texts;
            std::vector<const SpokenEntry*> spoken;
            for (std::size_t i = 0; i < positions.size(); ++i) {
                const bool ending = i + 1 == positions.size();
                texts.push_back((ending ? tables.endings : tables.syllables)[positions[i]].text());
                spoken.push_back(&(ending ? endings : leading)[positions[i]]);
            }
            const NameSaying saying = howToSay(texts);
            SCOPED_TRACE(saying.ipa);

            NameStress stress;
            stressOfEntries(
                stress, spoken.size(), [&](std::size_t i) { return spoken[i]->vowel; },
                [&](std::size_t i) { return texts[i]; });
            EXPECT_EQ(std::vector<Vowel>(stress.vowels().begin(), stress.vowels().end()), saying.stress.vowels);
            EXPECT_EQ(stress.ruling.stressed, saying.stress.stressed);
            std::vector<std::size_t> choices;
            for (std::size_t v = 0; v < stress.vowelCount; ++v)
                if (stress.ruling.offers(stress.vowels(), v))
                    choices.push_back(v);
            EXPECT_EQ(choices, saying.stress.choices);

            std::string ipa;
            layOutTranscription(
                spoken.size(), [&](std::size_t i) { return spoken[i]->vowel ? std::size_t{1} : std::size_t{0}; },
                stress.ruling.stressed,
                [&](std::size_t i, SyllableBreak before) { ipa += std::string(breakText(before)) + spoken[i]->ipa; });
            EXPECT_EQ(ipa, saying.ipa);
            // Each accented form: the entry holding that vowel accented, the rest as they are.
            for (const std::size_t choice : choices) {
                std::string accented;
                std::size_t vowel = 0;
                for (const SpokenEntry* entry : spoken)
                    accented += entry->vowel && vowel++ == choice ? entry->accented : entry->display;
                EXPECT_EQ(accented, saying.accentedOn(choice));
            }
        }
    }
}
