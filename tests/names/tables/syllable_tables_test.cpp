/*
 * Pins four tables of name parts from several sides: lengths and repeats, each entry in order, the
 * codes in use, and the tables each kind is given. Entries are numbered from 1 through entryAt and
 * held in the tables' own codes. Expected values are written either in {XX} notation, which
 * phonetic turns into codes, or as display text, which is compared after toDisplay. Repeated
 * entries belong to the data, so a table's length and its number of different entries are checked
 * apart.
 */
#include "names/tables/display_form.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

using namespace names;
using testing_support::distinctEntries;
using testing_support::entryAt;
using testing_support::phonetic;

namespace {

// One row per table, shared by the tests that walk all four. The texts first and last are in {XX}
// notation.
struct TableFacts {
    const char* name;
    // A reference, not a copy: a later test tells the tables apart by address.
    const SyllableTable& table;
    std::size_t size;
    // Entries left once repeats are merged. ManSyllables has 144 entries but only 91 different
    // ones.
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

// Counts how often one entry stands in a table by adding each comparison as 0 or 1. For "cut" in
// ManEndings, entries 3, 12, 14, 15, 51 and 52 match, which gives 6.
std::size_t occurrences(const SyllableTable& table, std::string_view notation)
{
    std::size_t n = 0;
    for (std::size_t i = 1; i <= table.size(); ++i)
        n += entryAt(table, i) == phonetic(notation);
    return n;
}

} // namespace

TEST(SyllableTables, LengthsDistinctEntriesAndEnds)
{
    for (const auto& t : tables) {
        // Adds the table's name to each failure message, since the checks below are the same for
        // all four.
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.table.size(), t.size);
        EXPECT_EQ(distinctEntries(t.table).size(), t.distinct);
        EXPECT_EQ(entryAt(t.table, 1), phonetic(t.first));
        EXPECT_EQ(entryAt(t.table, t.size), phonetic(t.last));
    }
}

TEST(SyllableTables, EveryEntryInOrder)
{
    // The four tables as they read in display form, ten entries a line: one
    // letter changed anywhere fails here.
    // clang-format off
    const struct {
        const char* name;
        // Bound by reference as well, so the loop below reads the real table and not a copy of it.
        const SyllableTable& table;
        std::vector<std::string_view> entries;
    } golden[] = {
        {"ManSyllables", ManSyllables,
         {
            /*   1 */ "ti", "či", "ɬap", "c̓ac̓", "maʔ", "c̓i", "ʔa", "či", "ʔaq", "čiʔ",
            /*  11 */ "mi", "čič", "mə", "či", "waq", "ču", "ʔa", "nə", "ču", "mə",
            /*  21 */ "č̓ə", "wac", "tə", "heʔ", "k̓ʷaʔ", "kʷi", "na", "yə", "k̓ʷa", "naš",
            /*  31 */ "k̓ʷa", "nəš", "k̓ʷtə", "la", "qis", "lax̌", "qi", "lə", "qi", "šəm",
            /*  41 */ "ti", "ya", "ši", "yəq", "ƛ̓ay", "ƛ̓əm̓", "ƛ̓u", "ƛ̓i", "naʔ", "mu",
            /*  51 */ "nay", "ni", "mi", "pa", "čəm̓", "pəl", "xʷi", "qə", "la", "qə",
            /*  61 */ "q̓ə", "x̌ey", "qʷa", "yə", "si", "ʔam̓", "ʔi", "ʔa", "tsi", "ta",
            /*  71 */ "si", "ya", "mi", "skʷa", "x̌ič", "smi", "smi", "ya", "smi", "ya",
            /*  81 */ "sqʷəl̓", "qʷeʔ", "sta", "yə", "su", "ta", "yə", "su", "ya", "sway",
            /*  91 */ "sway̓", "way̓", "sxʷal", "ti", "sxʷsəm̓", "sxʷsi", "ya", "sx̌a", "sx̌ʷa", "lə",
            /* 101 */ "ɬap", "ɬə", "li", "ta", "ləs", "mi", "taw", "ta", "wə", "ta",
            /* 111 */ "wi", "ʔa", "tə", "šə", "tx̌ʷac", "wə", "qi", "nə", "wə", "tə",
            /* 121 */ "nə", "wə", "wa", "wi", "x̌əm", "x̌i", "mə", "x̌ʷiʔ", "pa", "ʔiʔ",
            /* 131 */ "ya", "kʷi", "ʔə", "yəš", "tə", "yə", "win̓", "yə", "xʷa", "yə",
            /* 141 */ "yəq", "yi", "ʔu", "mə",
         }},
        {"ManEndings", ManEndings,
         {
            /*   1 */ "mət", "x̌ən", "cut", "mət", "tən", "nəct", "x̌an", "tən", "sən", "x̌an",
            /*  11 */ "nu", "cut", "sən", "cut", "cut", "nəxʷ", "təm", "nəm", "nəm", "čaʔ",
            /*  21 */ "tən", "x̌əm", "miq", "yəš", "x̌əm", "yəš", "ləs", "mət", "li", "nəs",
            /*  31 */ "ʔəc̓", "ʔat", "x̌itxʷ", "yat", "tən", "c̓ən", "nəɬ", "ləm", "čən", "qəm",
            /*  41 */ "nəč", "ʔaʔš", "maš", "tən", "nəč", "wəct", "x̌eʔtxʷ", "x̌ən", "maʔ", "təm",
            /*  51 */ "cut", "cut", "səm", "qʷaʔš", "supst", "qiʔ", "x̌ən", "x̌ən", "wiʔ", "ləq",
            /*  61 */ "tən̓", "nəkʷ", "nuʔ", "tən", "yəm", "tən", "nəct",
         }},
        {"WomanSyllables", WomanSyllables,
         {
            /*   1 */ "sə", "li", "x̌ə", "mi", "ʔaʔ", "čɬə", "mə", "ʔəš", "ʔi", "ʔi",
            /*  11 */ "ʔa", "wə", "ʔi", "pə", "ʔu", "ni", "ci", "ya", "šə", "c̓a",
            /*  21 */ "caʔ", "c̓a", "tə", "mə", "ča", "tiš", "čta", "ču", "pa", "ɬə",
            /*  31 */ "haʔ", "yaʔ", "ha", "yə", "ha", "yəs", "həy", "hə", "yə", "hu",
            /*  41 */ "hə", "yəm", "hi", "ʔa", "nə", "him", "ʔu", "yə", "hu", "pə",
            /*  51 */ "še", "ʔə", "kʷan", "ʔə", "kʷən", "ʔa", "kʷi", "kʷit", "k̓ʷta", "si",
            /*  61 */ "ši", "ʔas", "tə", "ši", "ʔas", "tə", "šuš", "ƛ̓i", "ƛ̓ix̌", "pi",
            /*  71 */ "pa", "pi", "pa", "yə", "x̌ə", "p̕ɬ", "pa", "yə", "q̓i", "ča",
            /*  81 */ "li", "sa", "sap", "tə", "sat", "sa", "yə", "say", "sən", "sa",
            /*  91 */ "nə", "si", "ʔa", "li", "si", "ʔa", "mə", "si", "nə", "sin",
            /* 101 */ "hi", "ni", "slap", "smax̌", "smax̌", "ɬaɬ", "ɬi", "ʔas", "tə", "ɬi",
            /* 111 */ "čaʔ", "pu", "taš", "taš", "tə", "tas", "t̓a", "nə", "wəč", "qin",
            /* 121 */ "wis", "was", "xʷit", "kʷi", "xʷi", "xʷi", "ʔu", "li", "xʷu", "ʔu",
            /* 131 */ "x̌a", "lu", "li", "x̌ay", "x̌ay̓", "x̌ut", "ya", "ʔi", "ce", "ʔəm̓",
            /* 141 */ "ya", "ni", "yan̓", "ya", "yəx̌", "čə", "yuc", "yu", "kʷa", "si",
         }},
        {"WomanEndings", WomanEndings,
         {
            /*   1 */ "c̓aʔ", "lu", "ʔuš", "ʔaš", "c̓aʔ", "wət", "c̓aʔ", "wət", "luʔ", "x̌əm",
            /*  11 */ "wət", "nay", "ƛ̓uʔ", "c̓aʔ", "c̓aʔ", "ʔu", "šiʔ", "c̓aʔ", "ləq", "tu",
            /*  21 */ "waʔ", "wə", "caʔ", "yə", "nu", "nuʔ", "c̓aʔ", "c̓aʔ", "yaʔ", "muʔ",
            /*  31 */ "c̓aʔ", "c̓aʔ", "ƛ̓aʔ", "nuʔ", "x̌i", "x̌i", "wət", "c̓aʔ", "wə", "wət",
            /*  41 */ "c̓aʔ", "c̓aʔ", "c̓aʔ", "c̓ə", "k̓ʷuʔ", "nəw", "ʔəš", "tə", "c̓aʔ", "yə",
            /*  51 */ "c̓aʔ", "tə", "c̓aʔ", "c̓aʔ", "c̓aʔ", "pay", "c̓aʔ", "c̓aʔ", "ƛ̓u", "ƛ̓uʔ",
            /*  61 */ "c̓aʔ", "c̓aʔ", "c̓aʔ", "c̓ə", "nuʔ", "x̌ən", "c̓aʔ",
         }},
    };
    // clang-format on
    for (const auto& g : golden) {
        // Must be an ASSERT: the loop runs to the table's length and indexes the golden list with
        // it, so a shorter list would be read past its end.
        ASSERT_EQ(g.table.size(), g.entries.size()) << g.name;
        // Table entries count from 1 and the golden vector from 0, hence i - 1: entry 11 of
        // ManSyllables is compared with entries[10], "mi". Both the stored codes and their
        // conversion by toDisplay must be right for this to pass.
        for (std::size_t i = 1; i <= g.table.size(); ++i)
            EXPECT_EQ(toDisplay(entryAt(g.table, i)), g.entries[i - 1]) << g.name << " entry " << i;
    }
}

TEST(SyllableTables, FrequentEntriesOccurAsOften)
{
    // Repeat counts for the commonest entries. Merging duplicates in a table would break these
    // even though each different entry were still there.
    struct Count {
        const SyllableTable& table;
        const char* entry;
        // Exact number of occurrences, not a minimum: 25 of the 67 WomanEndings are the same
        // entry.
        std::size_t times;
    };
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
    EXPECT_EQ(entryAt(ManSyllables, 3), phonetic("{AD}ap"));
    // The code stands at both ends of this entry, so losing it at the start or at the end would
    // show.
    EXPECT_EQ(entryAt(WomanSyllables, 106), phonetic("{AD}a{AD}"));
    // p{A4}{AD} is the one entry that uses 0xA4.
    EXPECT_EQ(entryAt(WomanSyllables, 76), phonetic("p{A4}{AD}"));
    // The check above shows that entry 76 has the code; this walk over all four tables shows that
    // no other entry does.
    for (const auto& t : tables) {
        for (std::size_t i = 1; i <= t.table.size(); ++i) {
            // Entries without the code give npos and are passed over.
            if (entryAt(t.table, i).find('\xA4') != std::string_view::npos) {
                // Compares addresses, not contents, so the table must be WomanSyllables itself.
                // This works because TableFacts keeps references.
                EXPECT_TRUE(&t.table == &WomanSyllables && i == 76) << t.name << " " << i;
            }
        }
    }
}

// Checks the character set in both directions: nothing outside it occurs in a table, and nothing
// in it goes unused.
TEST(SyllableTables, EntriesUseOnlyTheFontsLettersAndCodes)
{
    // Holds 17 plain letters and 10 codes, 27 in all. The letters come first because a hex escape
    // takes in any hex digit after it: an "a" or "c" right behind a code would become part of that
    // code. Keep each character here once, or the size check at the end fails.
    const std::string_view allowed = "acehiklmnpqstuwxy\x9B\x9C\x9F\xA1\xA4\xA8\xA9\xAD\xC3\xC4";
    // Gathered over all four tables together, as a single table need not use every character.
    std::set<char> used;
    for (const auto& t : tables) {
        for (std::size_t i = 1; i <= t.table.size(); ++i) {
            for (const char c : entryAt(t.table, i)) {
                EXPECT_NE(allowed.find(c), std::string_view::npos) << t.name << " " << i;
                used.insert(c);
            }
        }
    }
    // Each character was checked against the allowed set above, so equal sizes mean that all 27
    // occur somewhere. A new letter in a table needs adding to the set, and a letter that drops
    // out of the tables needs removing.
    EXPECT_EQ(used.size(), allowed.size());
}

// Compares pointers, so the vocabulary must view the tables themselves. A copy with equal entries
// would fail, and so would a swap of syllables and endings or of the two kinds.
TEST(SyllableTables, VocabularyPairsEachKindWithItsTables)
{
    const auto man = vocabularyFor(NameKind::Man);
    const auto woman = vocabularyFor(NameKind::Woman);
    EXPECT_EQ(man.syllables.data(), ManSyllables.entries().data());
    EXPECT_EQ(man.endings.data(), ManEndings.entries().data());
    EXPECT_EQ(woman.syllables.data(), WomanSyllables.entries().data());
    EXPECT_EQ(woman.endings.data(), WomanEndings.entries().data());
}
