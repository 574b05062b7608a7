/*
 * Pins the contents of the four syllable tables: lengths, distinct entries, first and last
 * entries, how often some entries repeat and which bytes they use. Expected entries are written in
 * {XX} notation, which phonetic turns into bytes before the comparison. Indexes given to at run
 * from 1 to the table's size. The last test ties each kind of name to its pair of tables.
 */
#include "names/syllable_tables.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace names;
using testing_support::distinctEntries;
using testing_support::phonetic;

namespace {

// size counts repeated entries and distinct does not: ManSyllables has 144 entries but 91
// different ones. The reference keeps the table's own address, which a test below compares.
struct TableFacts {
    const char* name;
    const SyllableTable& table;
    std::size_t size;
    std::size_t distinct;
    const char* first;
    const char* last;
};

const TableFacts tables[] = {
    {"ManSyllables", ManSyllables, 144, 91, "ti", "m{C4}"},
    {"ManEndings", ManEndings, 67, 43, "m{C4}t", "n{C4}ct"},
    {"WomanSyllables", WomanSyllables, 150, 89, "s{C4}", "si"},
    {"WomanEndings", WomanEndings, 67, 31, "c{A9}a{9B}", "c{A9}a{9B}"},
};

std::size_t occurrences(const SyllableTable& table, std::string_view notation)
{
    std::size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (std::size_t i = 1; i <= table.size(); ++i)
        n += table.at(i) == phonetic(notation);
    return n;
}

} // namespace

TEST(SyllableTables, LengthsDistinctEntriesAndEnds)
{
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.table.size(), t.size);
        EXPECT_EQ(distinctEntries(t.table).size(), t.distinct);
        EXPECT_EQ(t.table.at(1), phonetic(t.first));
        EXPECT_EQ(t.table.at(t.size), phonetic(t.last));
    }
}

TEST(SyllableTables, FrequentEntriesOccurAsOften)
{
    struct Count {
        const SyllableTable& table;
        const char* entry;
        std::size_t times;
    };
    // Repeats are part of the tables: c{A9}a{9B} fills 25 of the 67 places in WomanEndings, so
    // removing duplicates would fail here.
    const Count counts[] = {
        {ManSyllables, "y{C4}", 7},       {ManSyllables, "ya", 7},      {ManEndings, "t{C4}n", 7},
        {ManEndings, "cut", 6},           {WomanSyllables, "t{C4}", 6}, {WomanSyllables, "y{C4}", 6},
        {WomanEndings, "c{A9}a{9B}", 25}, {WomanEndings, "w{C4}t", 5},
    };
    for (const auto& c : counts)
        EXPECT_EQ(occurrences(c.table, c.entry), c.times) << c.entry;
}

TEST(SyllableTables, SpecialCodesAreKeptAsTheyAre)
{
    // 0xAD is a letter here, never a soft hyphen to drop.
    EXPECT_EQ(ManSyllables.at(3), phonetic("{AD}ap"));
    EXPECT_EQ(WomanSyllables.at(106), phonetic("{AD}a{AD}"));
    // p{A4}{AD} is the one entry that uses 0xA4.
    EXPECT_EQ(WomanSyllables.at(76), phonetic("p{A4}{AD}"));
    for (const auto& t : tables) {
        for (std::size_t i = 1; i <= t.table.size(); ++i) {
            if (t.table.at(i).find('\xA4') != std::string_view::npos) {
                // The address tells which table this is, so 0xA4 at index 76 of another table
                // fails as well.
                EXPECT_TRUE(&t.table == &WomanSyllables && i == 76) << t.name << " " << i;
            }
        }
    }
}

TEST(SyllableTables, EntriesUseOnlyTheFontsLettersAndCodes)
{
    const std::string_view allowed = "acehiklmnpqstuwxy\x9B\x9C\x9F\xA1\xA4\xA8\xA9\xAD\xC3\xC4";
    std::set<char> used;
    for (const auto& t : tables) {
        for (std::size_t i = 1; i <= t.table.size(); ++i) {
            for (const char c : t.table.at(i)) {
                EXPECT_NE(allowed.find(c), std::string_view::npos) << t.name << " " << i;
                used.insert(c);
            }
        }
    }
    // With no character outside allowed, equal sizes mean that each of its 27 characters occurs in
    // some entry; one that no entry uses fails here.
    EXPECT_EQ(used.size(), allowed.size());
}

TEST(SyllableTables, VocabularyPairsEachKindWithItsTables)
{
    const auto man = vocabularyFor(NameKind::Man);
    const auto woman = vocabularyFor(NameKind::Woman);
    // Equal data pointers show that the vocabulary views the table's own storage; a copy with the
    // same entries would fail.
    EXPECT_EQ(man.syllables.data(), ManSyllables.entries().data());
    EXPECT_EQ(man.endings.data(), ManEndings.entries().data());
    EXPECT_EQ(woman.syllables.data(), WomanSyllables.entries().data());
    EXPECT_EQ(woman.endings.data(), WomanEndings.entries().data());
}
