/*
 * Turns four written lists into syllable tables while the program compiles, so nothing is parsed
 * at run time and a malformed entry stops the build. parseTable passes each string to
 * parseSyllable, which decodes braced codes with hexDigit. The resulting arrays live as long as
 * the program, and the SyllableTable objects and vocabularyFor hand out spans over them rather
 * than copies. Order and repeats pass through unchanged, which matters because a repeat raises an
 * entry's chance of being drawn.
 */
#include "names/tables/syllable_tables.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <stdexcept>

namespace names {
namespace {

// Entries are written with their ASCII letters as themselves and every other
// code as {XX}, XX being the code in hexadecimal: c{A9}a{9B} is 63 A9 61 9B.

consteval int hexDigit(char c)
{
    // Only upper-case hexadecimal is read: 'A' gives 10 and 'F' gives 15, while {a9} does not
    // compile.
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // A throw reached in a consteval function is a compile error, so this never becomes an
    // exception at run time. The throws in parseSyllable work the same way.
    throw std::invalid_argument("bad hex digit in a syllable");
}

// Reads one entry from left to right, adding one byte for each plain letter or braced code. The
// length is therefore counted in codes, not in characters written: c{A9}a{9B} takes ten characters
// but fills four bytes.
consteval Syllable parseSyllable(const char* notation)
{
    Syllable syllable;
    std::size_t length = 0;
    for (const char* p = notation; *p != '\0'; ++p) {
        char code = *p;
        if (code == '{') {
            // The tests run in order and stop at the terminator, so a code cut short is reported
            // without reading past the end of the string.
            if (p[1] == '\0' || p[2] == '\0' || p[3] != '}')
                throw std::invalid_argument("unterminated code in a syllable");
            // For {A9} this is 10 * 16 + 9 = 169, or 0xA9. Where char is signed the value turns
            // negative but the byte stays the same, which is why EntryIndex casts to unsigned char
            // before using it as an index.
            code = static_cast<char>(hexDigit(p[1]) * 16 + hexDigit(p[2]));
            // Leaves p on the closing brace; the loop's own step then moves past it.
            p += 3;
        } else if (code < 'a' || code > 'z') {
            throw std::invalid_argument("syllables hold lower-case letters and {XX} codes only");
        }
        // Checked before the write, so an entry of exactly the capacity is accepted and the next
        // code is refused.
        if (length == Syllable::capacity)
            throw std::invalid_argument("syllable too long");
        syllable.bytes[length++] = code;
    }
    // Name parsing relies on this: it looks at the first letter of every entry, and an entry of no
    // length would not move it forward in the text.
    if (length == 0)
        throw std::invalid_argument("empty syllable");
    syllable.length = static_cast<std::uint8_t>(length);
    return syllable;
}

// N is taken from the written list, so a table has exactly as many entries as its list, in the
// same order.
template <std::size_t N>
consteval std::array<Syllable, N> parseTable(const char* const (&notation)[N])
{
    std::array<Syllable, N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table[i] = parseSyllable(notation[i]);
    return table;
}

// clang-format off
constexpr const char* manSyllablesNotation[] = {
    /*   1- 10 */ "ti", "{A1}i", "{AD}ap", "c{A9}ac{A9}", "ma{9B}", "c{A9}i", "{9B}a", "{A1}i", "{9B}aq", "{A1}i{9B}",
    /*  11- 20 */ "mi", "{A1}i{A1}", "m{C4}", "{A1}i", "waq", "{A1}u", "{9B}a", "n{C4}", "{A1}u", "m{C4}",
    /*  21- 30 */ "{A1}{A9}{C4}", "wac", "t{C4}", "he{9B}", "k{A9}{9F}a{9B}", "k{9F}i", "na", "y{C4}", "k{A9}{9F}a", "na{A8}",
    /*  31- 40 */ "k{A9}{9F}a", "n{C4}{A8}", "k{A9}{9F}t{C4}", "la", "qis", "la{C3}", "qi", "l{C4}", "qi", "{A8}{C4}m",
    /*  41- 50 */ "ti", "ya", "{A8}i", "y{C4}q", "{9C}{A9}ay", "{9C}{A9}{C4}m{A9}", "{9C}{A9}u", "{9C}{A9}i", "na{9B}", "mu",
    /*  51- 60 */ "nay", "ni", "mi", "pa", "{A1}{C4}m{A9}", "p{C4}l", "x{9F}i", "q{C4}", "la", "q{C4}",
    /*  61- 70 */ "q{A9}{C4}", "{C3}ey", "q{9F}a", "y{C4}", "si", "{9B}am{A9}", "{9B}i", "{9B}a", "tsi", "ta",
    /*  71- 80 */ "si", "ya", "mi", "sk{9F}a", "{C3}i{A1}", "smi", "smi", "ya", "smi", "ya",
    /*  81- 90 */ "sq{9F}{C4}l{A9}", "q{9F}e{9B}", "sta", "y{C4}", "su", "ta", "y{C4}", "su", "ya", "sway",
    /*  91-100 */ "sway{A9}", "way{A9}", "sx{9F}al", "ti", "sx{9F}s{C4}m{A9}", "sx{9F}si", "ya", "s{C3}a", "s{C3}{9F}a", "l{C4}",
    /* 101-110 */ "{AD}ap", "{AD}{C4}", "li", "ta", "l{C4}s", "mi", "taw", "ta", "w{C4}", "ta",
    /* 111-120 */ "wi", "{9B}a", "t{C4}", "{A8}{C4}", "t{C3}{9F}ac", "w{C4}", "qi", "n{C4}", "w{C4}", "t{C4}",
    /* 121-130 */ "n{C4}", "w{C4}", "wa", "wi", "{C3}{C4}m", "{C3}i", "m{C4}", "{C3}{9F}i{9B}", "pa", "{9B}i{9B}",
    /* 131-140 */ "ya", "k{9F}i", "{9B}{C4}", "y{C4}{A8}", "t{C4}", "y{C4}", "win{A9}", "y{C4}", "x{9F}a", "y{C4}",
    /* 141-144 */ "y{C4}q", "yi", "{9B}u", "m{C4}",
};
// Catches an entry lost or added by accident. A deliberate change must also update this number,
// the position comments in the rows and the count in the header.
static_assert(std::size(manSyllablesNotation) == 144);

// Repeats are weights and must not be tidied away: cut stands here six times, so it is drawn six
// times in 67.
constexpr const char* manEndingsNotation[] = {
    /*   1- 10 */ "m{C4}t", "{C3}{C4}n", "cut", "m{C4}t", "t{C4}n", "n{C4}ct", "{C3}an", "t{C4}n", "s{C4}n", "{C3}an",
    /*  11- 20 */ "nu", "cut", "s{C4}n", "cut", "cut", "n{C4}x{9F}", "t{C4}m", "n{C4}m", "n{C4}m", "{A1}a{9B}",
    /*  21- 30 */ "t{C4}n", "{C3}{C4}m", "miq", "y{C4}{A8}", "{C3}{C4}m", "y{C4}{A8}", "l{C4}s", "m{C4}t", "li", "n{C4}s",
    /*  31- 40 */ "{9B}{C4}c{A9}", "{9B}at", "{C3}itx{9F}", "yat", "t{C4}n", "c{A9}{C4}n", "n{C4}{AD}", "l{C4}m", "{A1}{C4}n", "q{C4}m",
    /*  41- 50 */ "n{C4}{A1}", "{9B}a{9B}{A8}", "ma{A8}", "t{C4}n", "n{C4}{A1}", "w{C4}ct", "{C3}e{9B}tx{9F}", "{C3}{C4}n", "ma{9B}", "t{C4}m",
    /*  51- 60 */ "cut", "cut", "s{C4}m", "q{9F}a{9B}{A8}", "supst", "qi{9B}", "{C3}{C4}n", "{C3}{C4}n", "wi{9B}", "l{C4}q",
    /*  61- 67 */ "t{C4}n{A9}", "n{C4}k{9F}", "nu{9B}", "t{C4}n", "y{C4}m", "t{C4}n", "n{C4}ct",
};
static_assert(std::size(manEndingsNotation) == 67);

// Kept apart from the men's list even where the two share a text, such as li or mi, because each
// kind has its own weights and its own index in the parser.
constexpr const char* womanSyllablesNotation[] = {
    /*   1- 10 */ "s{C4}", "li", "{C3}{C4}", "mi", "{9B}a{9B}", "{A1}{AD}{C4}", "m{C4}", "{9B}{C4}{A8}", "{9B}i", "{9B}i",
    /*  11- 20 */ "{9B}a", "w{C4}", "{9B}i", "p{C4}", "{9B}u", "ni", "ci", "ya", "{A8}{C4}", "c{A9}a",
    /*  21- 30 */ "ca{9B}", "c{A9}a", "t{C4}", "m{C4}", "{A1}a", "ti{A8}", "{A1}ta", "{A1}u", "pa", "{AD}{C4}",
    /*  31- 40 */ "ha{9B}", "ya{9B}", "ha", "y{C4}", "ha", "y{C4}s", "h{C4}y", "h{C4}", "y{C4}", "hu",
    /*  41- 50 */ "h{C4}", "y{C4}m", "hi", "{9B}a", "n{C4}", "him", "{9B}u", "y{C4}", "hu", "p{C4}",
    /*  51- 60 */ "{A8}e", "{9B}{C4}", "k{9F}an", "{9B}{C4}", "k{9F}{C4}n", "{9B}a", "k{9F}i", "k{9F}it", "k{A9}{9F}ta", "si",
    /*  61- 70 */ "{A8}i", "{9B}as", "t{C4}", "{A8}i", "{9B}as", "t{C4}", "{A8}u{A8}", "{9C}{A9}i", "{9C}{A9}i{C3}", "pi",
    /*  71- 80 */ "pa", "pi", "pa", "y{C4}", "{C3}{C4}", "p{A4}{AD}", "pa", "y{C4}", "q{A9}i", "{A1}a",
    /*  81- 90 */ "li", "sa", "sap", "t{C4}", "sat", "sa", "y{C4}", "say", "s{C4}n", "sa",
    /*  91-100 */ "n{C4}", "si", "{9B}a", "li", "si", "{9B}a", "m{C4}", "si", "n{C4}", "sin",
    /* 101-110 */ "hi", "ni", "slap", "sma{C3}", "sma{C3}", "{AD}a{AD}", "{AD}i", "{9B}as", "t{C4}", "{AD}i",
    /* 111-120 */ "{A1}a{9B}", "pu", "ta{A8}", "ta{A8}", "t{C4}", "tas", "t{A9}a", "n{C4}", "w{C4}{A1}", "qin",
    /* 121-130 */ "wis", "was", "x{9F}it", "k{9F}i", "x{9F}i", "x{9F}i", "{9B}u", "li", "x{9F}u", "{9B}u",
    /* 131-140 */ "{C3}a", "lu", "li", "{C3}ay", "{C3}ay{A9}", "{C3}ut", "ya", "{9B}i", "ce", "{9B}{C4}m{A9}",
    /* 141-150 */ "ya", "ni", "yan{A9}", "ya", "y{C4}{C3}", "{A1}{C4}", "yuc", "yu", "k{9F}a", "si",
};
static_assert(std::size(womanSyllablesNotation) == 150);

// The weights are most uneven here: c{A9}a{9B} fills 25 of the 67 places.
constexpr const char* womanEndingsNotation[] = {
    /*   1- 10 */ "c{A9}a{9B}", "lu", "{9B}u{A8}", "{9B}a{A8}", "c{A9}a{9B}", "w{C4}t", "c{A9}a{9B}", "w{C4}t", "lu{9B}", "{C3}{C4}m",
    /*  11- 20 */ "w{C4}t", "nay", "{9C}{A9}u{9B}", "c{A9}a{9B}", "c{A9}a{9B}", "{9B}u", "{A8}i{9B}", "c{A9}a{9B}", "l{C4}q", "tu",
    /*  21- 30 */ "wa{9B}", "w{C4}", "ca{9B}", "y{C4}", "nu", "nu{9B}", "c{A9}a{9B}", "c{A9}a{9B}", "ya{9B}", "mu{9B}",
    /*  31- 40 */ "c{A9}a{9B}", "c{A9}a{9B}", "{9C}{A9}a{9B}", "nu{9B}", "{C3}i", "{C3}i", "w{C4}t", "c{A9}a{9B}", "w{C4}", "w{C4}t",
    /*  41- 50 */ "c{A9}a{9B}", "c{A9}a{9B}", "c{A9}a{9B}", "c{A9}{C4}", "k{A9}{9F}u{9B}", "n{C4}w", "{9B}{C4}{A8}", "t{C4}", "c{A9}a{9B}", "y{C4}",
    /*  51- 60 */ "c{A9}a{9B}", "t{C4}", "c{A9}a{9B}", "c{A9}a{9B}", "c{A9}a{9B}", "pay", "c{A9}a{9B}", "c{A9}a{9B}", "{9C}{A9}u", "{9C}{A9}u{9B}",
    /*  61- 67 */ "c{A9}a{9B}", "c{A9}a{9B}", "c{A9}a{9B}", "c{A9}{C4}", "nu{9B}", "{C3}{C4}n", "c{A9}a{9B}",
};
static_assert(std::size(womanEndingsNotation) == 67);
// clang-format on

constexpr auto manSyllables = parseTable(manSyllablesNotation);
// These arrays own the entries. They stand at namespace scope because the tables below keep only
// spans, which would dangle over a shorter-lived array.
constexpr auto manEndings = parseTable(manEndingsNotation);
constexpr auto womanSyllables = parseTable(womanSyllablesNotation);
constexpr auto womanEndings = parseTable(womanEndingsNotation);

} // namespace

// constinit has the compiler confirm that the tables are set up before any code runs, so
// initializers of static objects in other files can use them whatever the order. The extern
// declarations in the header are what make these const objects visible outside this file.
constinit const SyllableTable ManSyllables{manSyllables};
constinit const SyllableTable ManEndings{manEndings};
constinit const SyllableTable WomanSyllables{womanSyllables};
constinit const SyllableTable WomanEndings{womanEndings};

// Copies no entries: both spans point into the static arrays, so the result may be kept for as
// long as the program runs.
Vocabulary<Syllable> vocabularyFor(NameKind kind)
{
    if (kind == NameKind::Man)
        return {ManSyllables.entries(), ManEndings.entries()};
    return {WomanSyllables.entries(), WomanEndings.entries()};
}

} // namespace names
