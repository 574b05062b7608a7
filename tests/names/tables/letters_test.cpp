#include "filter_reference.h"
#include "names/tables/display_form.h"
#include "names/tables/filter_automaton.h"
#include "names/tables/letters.h"
#include "names/tables/name_filter.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace names;
using testing_support::phonetic;

namespace {

// The letters read from typed text, in display form, or the error's message.
std::vector<std::string> typed(std::string_view text, bool separators = false)
{
    // An error becomes a single string with a prefix, so that the cases can list letters and
    // refusals in the same column.
    const auto read = readLetters(text, separators);
    if (const auto* error = std::get_if<LetterError>(&read))
        return {"error: " + error->message};
    std::vector<std::string> letters;
    for (const auto& letter : std::get<std::vector<PhoneticText>>(read))
        letters.push_back(toDisplay(letter));
    return letters;
}

// Whether the filter passes the name (display form), by the core's automaton.
bool passes(std::string_view name, const NameFilter& filter)
{
    const auto read = readFilter(filter);
    if (const auto* error = std::get_if<FilterError>(&read)) {
        ADD_FAILURE() << "the filter is refused: " << error->message;
        return false;
    }
    const auto& letters = std::get<LetterFilter>(read);
    std::vector<Syllable> entries; // of both kinds
    for (const auto* table : {&ManSyllables, &ManEndings, &WomanSyllables, &WomanEndings})
        entries.insert(entries.end(), table->entries().begin(), table->entries().end());
    const LetterNumbers numbers({entries, entries}, letters);
    const FilterAutomaton automaton(letters, numbers);
    const auto codes = fromDisplay(name);
    return automaton.accepts(automaton.advance(automaton.start(), numbers.encode(*codes)));
}

// A list of letters of `bytes` bytes: "a a a ...", an a at each even byte.
std::string bytesOfAList(std::size_t bytes)
{
    std::string list;
    while (list.size() < bytes)
        list += list.size() % 2 == 0 ? 'a' : ' ';
    return list;
}

} // namespace

TEST(Letters, TheTablesEntriesAreWholeLettersEachABaseWithItsMarks)
{
    // Marks stay with the base before them: k{A9}{9F}a{9B} is five codes but three letters.
    const auto lettersOf = [](const char* notation) {
        std::vector<std::string> letters;
        forEachLetter(phonetic(notation), [&](std::string_view letter) { letters.push_back(toDisplay(letter)); });
        return letters;
    };
    using Letters = std::vector<std::string>;
    EXPECT_EQ(lettersOf("k{A9}{9F}a{9B}"), (Letters{"k\u0313\u02B7", "a", "\u0294"}));
    EXPECT_EQ(lettersOf("p{A4}{AD}"), (Letters{"p\u0315", "\u026C"}));
    EXPECT_EQ(lettersOf("{C3}{9F}i{9B}"), (Letters{"x\u030C\u02B7", "i", "\u0294"}));
    // An entry that began with a mark would add it to the last letter of the entry before. As none
    // does, a name's letters are just those of its entries, one after the other.
    for (const auto* table : {&ManSyllables, &ManEndings, &WomanSyllables, &WomanEndings})
        for (const auto& entry : table->entries())
            EXPECT_FALSE(isLetterMark(entry.bytes[0])) << toDisplay(entry.text());

    std::vector<std::string> all;
    for (const auto& letter : lettersOfTheNames())
        all.push_back(toDisplay(letter));
    for (const char* letter : {"a", "c\u0313", "\u010D", "\u0259", "k\u02B7", "k\u0313\u02B7", "\u019B\u0313",
                               "p\u0315", "x\u030C", "x\u030C\u02B7", "\u0294", "\u026C"})
        EXPECT_NE(std::find(all.begin(), all.end(), letter), all.end()) << letter;
    // k and ƛ occur in the tables only with marks, so alone they are not letters; b and o don't
    // occur.
    for (const char* notALetter : {"k", "\u019B", "b", "o"})
        EXPECT_EQ(std::find(all.begin(), all.end(), notALetter), all.end()) << notALetter;
    // In the order of the alphabet, each special letter after its Latin one.
    EXPECT_LT(std::find(all.begin(), all.end(), "c"), std::find(all.begin(), all.end(), "\u010D"));
    // Sorting by code would fail here: the code of č is A1, above every Latin letter, so it would
    // land after e.
    EXPECT_LT(std::find(all.begin(), all.end(), "\u010D"), std::find(all.begin(), all.end(), "e"));
    // The palette holds what a keyboard lacks, and only that.
    for (const auto kind : {NameKind::Man, NameKind::Woman})
        for (const auto& letter : specialLetters(kind))
            EXPECT_FALSE(letter.size() == 1 && static_cast<unsigned char>(letter[0]) < 0x80) << toDisplay(letter);
}

TEST(Letters, TypedLettersInAnyFormOrWithStandIns)
{
    using Letters = std::vector<std::string>;
    const struct {
        std::string text;
        bool separators;
        Letters letters;
    } cases[] = {
        {"k\u0313\u02B7a", false, {"k\u0313\u02B7", "a"}},
        {"\u010Di", false, {"\u010D", "i"}},             // č composed
        {"c\u030Ci", false, {"\u010D", "i"}},            // č decomposed
        {"x\u030C\u02B7", false, {"x\u030C\u02B7"}},     // x̌ʷ
        {"\u019B\u0343a", false, {"\u019B\u0313", "a"}}, // the koronis is the comma above, canonically
        {"k'Wa", false, {"k\u0313\u02B7", "a"}},
        {"T'@?", false, {"\u019B\u0313", "\u0259", "\u0294"}},
        {"p'L", false, {"p\u0315", "\u026C"}}, // p̕ has its comma to the right
        {"CSX", false, {"\u010D", "\u0161", "x\u030C"}},
        {"a, e i", true, {"a", "e", "i"}},
        {"", false, {}},
        // Refused, each in one line.
        {"k", false, {"error: 'k' is not a letter of the names (they have k\u02B7 and k\u0313\u02B7)"}},
        {"\u019B", false, {"error: '\u019B' is not a letter of the names (they have \u019B\u0313)"}},
        {"K", false, {"error: 'K' is not a letter of the names"}},
        {"ta b", false, {"error: ' ' is not a letter of the names"}},
        {"a\nb", true, {"error: U+000A is not a letter of the names"}},
        // Characters that would not show as themselves go by their code.
        {"a\u00A0b", true, {"error: U+00A0 is not a letter of the names"}},
        {"a\u3000", false, {"error: U+3000 is not a letter of the names"}},
        {"\u200Fa", false, {"error: U+200F is not a letter of the names"}},
        {"\u02B7a", false, {"error: a mark ('\u02B7') with no letter before it"}},
        {"a, 'b", true, {"error: a mark (''') with no letter before it"}},
        {"k\u030C", false, {"error: 'k\u030C' is not a letter of the names (they have k\u02B7 and k\u0313\u02B7)"}},
        {"q\u0313\u02B7",
         false,
         {"error: 'q\u0313\u02B7' is not a letter of the names (they have q, q\u02B7, and q\u0313)"}},
        {"t\u00ED", false, {"error: '\u00ED' is not a letter of the names"}},
        {"a\xC3", false, {"error: the text is not UTF-8"}},
        {"\xED\xA0\x80", false, {"error: the text is not UTF-8"}}, // a surrogate
        // Typed text is bounded in bytes, separators included.
        {bytesOfAList(maxTypedBytes), true, Letters(maxTypedBytes / 2, "a")},
        {bytesOfAList(maxTypedBytes + 1),
         true,
         {"error: the text is longer than " + std::to_string(maxTypedBytes) + " bytes"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(c.text, c.separators), c.letters) << c.text;
}

TEST(NameFilter, ReadsOrSaysWhichPartIsWrong)
{
    using Part = FilterPart;
    const struct {
        NameFilter filter;
        std::optional<Part> wrong;
    } cases[] = {
        {{}, {}},
        {{"\u019B\u0313", "a\u0294", "k\u02B7", "e", "aiu", 2, 9}, {}},
        {{.beginsWith = "k"}, Part::BeginsWith},
        {{.endsWith = "\xff"}, Part::EndsWith},
        {{.contains = std::string(maxFilterTextLetters, 'a')}, {}},
        {{.contains = std::string(maxFilterTextLetters + 1, 'a')}, Part::Contains},
        {{.avoid = "b"}, Part::Avoid},
        {{.only = "a,e,o"}, Part::Only},
        {{.minLetters = maxFilterLetterCount + 1}, Part::MinLetters},
        {{.maxLetters = maxFilterLetterCount + 1}, Part::MaxLetters},
        {{.minLetters = 8, .maxLetters = 7}, Part::MinLetters},
        {{.minLetters = 7, .maxLetters = 7}, {}},
    };
    for (const auto& c : cases) {
        const auto read = readFilter(c.filter);
        const auto* error = std::get_if<FilterError>(&read);
        ASSERT_EQ(error != nullptr, c.wrong.has_value()) << (error ? error->message : "read");
        if (error) {
            EXPECT_EQ(error->part, *c.wrong);
            EXPECT_EQ(error->message.find('\n'), std::string::npos);
        }
    }
    const auto letters = std::get<LetterFilter>(readFilter({"Xw", "", "", "", "a e", 0, 7}));
    EXPECT_EQ(describeFilter(letters), "begins with 'x\u030Cw', has only 'a e', and has at most 7 letters");
    EXPECT_EQ(describeFilter(letters, true), "begin with 'x\u030Cw', have only 'a e', and have at most 7 letters");
    EXPECT_EQ(describeFilter(std::get<LetterFilter>(readFilter({.minLetters = 3}))), "has at least 3 letters");
    EXPECT_EQ(describeFilter(std::get<LetterFilter>(readFilter({.minLetters = 3, .maxLetters = 5}))),
              "has 3 to 5 letters");
    EXPECT_EQ(describeFilter({}), "");
}

TEST(NameFilter, TypedPartsAreReadAsEveryFaceTypesThem)
{
    // What a field or an option holds, put into its part and read back; a
    // part that asks nothing leaves the filter off.
    using Part = FilterPart;
    const struct {
        Part part;
        const char* typed;
        bool taken;
        bool on;
    } cases[] = {
        {Part::BeginsWith, "ta", true, true},     {Part::BeginsWith, "", true, false},
        {Part::Avoid, "a, e", true, true},        {Part::Avoid, " , ", true, false},
        {Part::Only, ",", true, false},           {Part::MinLetters, "7", true, true},
        {Part::MinLetters, "0", true, false},     {Part::MaxLetters, "0", true, true},
        {Part::MaxLetters, "", true, false},      {Part::MaxLetters, "1000", true, true},
        {Part::MaxLetters, "1001", false, false}, {Part::MinLetters, " 7", false, false},
        {Part::MinLetters, "+7", false, false},   {Part::MinLetters, "7.0", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(filterPart(c.part).key) + " '" + c.typed + "'");
        NameFilter filter;
        EXPECT_EQ(setTypedPart(filter, c.part, c.typed), c.taken);
        EXPECT_EQ(filter.isOn(), c.on);
        if (c.taken && c.on) {
            EXPECT_EQ(typedPart(filter, c.part), c.typed);
        }
    }
    // A list of letters that asks nothing is no part, not a list of none.
    const auto letters = std::get<LetterFilter>(readFilter({.avoid = ", ", .only = " "}));
    EXPECT_TRUE(letters.avoid.empty());
    EXPECT_FALSE(letters.only.has_value());
}

TEST(NameFilter, ATextLongerThanAnyNameSaysSo)
{
    const std::string longest(maxFilterTextLetters, 'a');
    const auto errorOf = [](const NameFilter& filter, std::optional<std::size_t> longestName) {
        const auto read = readFilter(filter, longestName);
        const auto* error = std::get_if<FilterError>(&read);
        return error ? error->message : "read";
    };
    EXPECT_EQ(errorOf({.endsWith = longest}, 7), "read"); // passes nothing, which the paths find
    EXPECT_EQ(errorOf({.endsWith = longest + "a"}, std::nullopt), "the text is longer than 40 letters");
    EXPECT_EQ(errorOf({.endsWith = longest + "a"}, 80), "the text is longer than 40 letters");
    EXPECT_EQ(errorOf({.endsWith = longest + "a"}, 7),
              "the text is longer than any name asked for (at most 7 letters)");
}

TEST(NameFilter, ComparesLetterByLetter)
{
    // k̓ʷ, kʷ, t, t̓ and ƛ̓ are letters of their own: none is the start of another.
    const struct {
        const char* name;
        NameFilter filter;
        bool passes;
    } cases[] = {
        {"k\u0313\u02B7a\u0294", {.beginsWith = "k\u0313\u02B7"}, true},
        {"k\u0313\u02B7a\u0294", {.beginsWith = "k\u02B7"}, false},
        {"k\u02B7i", {.beginsWith = "k\u0313\u02B7"}, false},
        {"k\u02B7i", {.beginsWith = "k\u02B7i"}, true},
        {"sk\u02B7a", {.contains = "k\u02B7"}, true},
        {"sk\u02B7a", {.contains = "k\u0313\u02B7"}, false},
        {"sk\u02B7a", {.avoid = "k\u0313\u02B7"}, true},
        {"sk\u02B7a", {.avoid = "k\u02B7"}, false},
        {"t\u0313a", {.beginsWith = "t"}, false},
        {"t\u0313a", {.beginsWith = "t\u0313"}, true},
        {"tat\u0313a", {.contains = "at"}, false},
        {"tat\u0313a", {.contains = "at\u0313"}, true},
        {"\u019B\u0313ut", {.beginsWith = "\u019B\u0313"}, true},
        {"\u019B\u0313ut", {.endsWith = "t"}, true},
        {"\u019B\u0313ut\u0313", {.endsWith = "t"}, false},
        {"x\u030C\u02B7i", {.beginsWith = "x\u030C"}, false},
        {"x\u030C\u02B7i", {.beginsWith = "x\u030C\u02B7"}, true},
        {"x\u030C\u02B7i", {.beginsWith = "Xw"}, false},
        {"x\u030C\u02B7i", {.beginsWith = "XW"}, true},
        {"\u010Di\u010D", {.only = "c\u030Ci"}, true}, // decomposed č is č
        {"\u010Di\u010D", {.only = "ci"}, false},
        {"k\u0313\u02B7a\u0294", {.minLetters = 3, .maxLetters = 3}, true},
        {"k\u0313\u02B7a\u0294", {.maxLetters = 2}, false},
        {"k\u0313\u02B7a\u0294", {.minLetters = 4}, false},
        // The ending read on past a whole match, and a text whose end begins it again.
        {"lili", {.endsWith = "li"}, true},
        {"lilil", {.endsWith = "lil"}, true},
        {"lilis", {.endsWith = "lil"}, false},
        {"lili", {.endsWith = "li", .contains = "lil"}, true},
        {"\u0294a\u0294a\u0294", {.endsWith = "a\u0294a\u0294", .contains = "\u0294a\u0294a"}, true},
        {"nanas", {.endsWith = "nas"}, true},
        // A list of letters takes separators, and avoiding a letter outweighs allowing it.
        {"nitin", {.avoid = "a e"}, true},
        {"nitan", {.avoid = "a, e"}, false},
        {"nitin", {.avoid = "a", .only = "ainst"}, true},
        {"nitan", {.avoid = "a", .only = "ainst"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(passes(c.name, c.filter), c.passes);
        // The reference reads texts written as the names write them.
        const auto asWritten = [](const std::string& text) {
            return text.find_first_of("XW") == std::string::npos && toDisplay(*fromDisplay(text)) == text;
        };
        if (asWritten(c.filter.beginsWith) && asWritten(c.filter.only)) {
            EXPECT_EQ(testing_support::referencePasses(c.name, c.filter), c.passes);
        }
    }
}
