#include "allocation_count.h"
#include "cli_runs.h"
#include "filter_reference.h"
#include "names/saying/name_saying.h"
#include "names/tables/display_form.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

using testing_support::lines;
using testing_support::runCli;
using testing_support::runInProcess;
using testing_support::shown;
using testing_support::splitsInto;
using testing_support::Stdout;

TEST(Cli, DefaultsAreTwentyThreeSyllableWomensNamesInUtf8)
{
    const auto run = runCli({});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto names = lines(run.out, "\n");
    ASSERT_EQ(names.size(), 20u);
    for (const auto& name : names) {
        const auto phonetic = names::fromDisplay(name);
        // The next line dereferences the optional, so a name that cannot be turned back into codes
        // has to stop the test here.
        ASSERT_TRUE(phonetic.has_value()) << name;
        // Three syllables are two leading entries and one ending, hence the 2.
        EXPECT_TRUE(splitsInto(*phonetic, 2, names::WomanSyllables, names::WomanEndings)) << name;
    }
}

TEST(Cli, ASeedRepeatsTheListAndLegacyGivesTheSameNamesAsCodes)
{
    const auto first = runCli({"--seed", "99", "-m", "-c", "500", "-s", "4"});
    // The same request in long options with attached values; the two spellings must give identical
    // bytes.
    const auto again = runCli({"--seed=99", "--man", "--count=500", "--syllables=4"});
    const auto other = runCli({"--seed", "100", "-m", "-c", "500", "-s", "4"});
    const auto legacy = runCli({"--seed", "99", "-m", "-c", "500", "-s", "4", "--legacy", "--crlf"});
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    ASSERT_EQ(legacy.status, 0);
    // Looking at the end first shows that the last line too is closed with CRLF, before the text
    // is split on it.
    ASSERT_TRUE(legacy.out.ends_with("\r\n"));
    const auto codes = lines(legacy.out, "\r\n");
    ASSERT_EQ(codes.size(), 500u);
    std::string display;
    // Each line of codes is turned into its display form and closed with a bare newline. The
    // result must equal the whole UTF-8 output, so a changed name, order or line end would show.
    for (const auto& name : codes) {
        EXPECT_TRUE(splitsInto(name, 3, names::ManSyllables, names::ManEndings));
        display += names::toDisplay(name) + "\n";
    }
    EXPECT_EQ(display, first.out);
}

TEST(Cli, TsvRowsHoldEachNameItsSyllablesAsDrawnAndItsCodes)
{
    const auto tsv = runCli({"--format", "tsv", "--seed", "7", "-m", "-c", "300", "-s", "3"});
    const auto legacy = runCli({"--legacy", "--seed", "7", "-m", "-c", "300", "-s", "3"});
    ASSERT_EQ(tsv.status, 0) << tsv.err;
    const auto rows = lines(tsv.out, "\n");
    const auto codes = lines(legacy.out, "\n");
    // The tsv has one line more than the list of codes, its header, so row i belongs to codes[i -
    // 1].
    ASSERT_EQ(rows.size(), codes.size() + 1);
    EXPECT_EQ(rows[0], "name\tsyllables\tlegacy_hex\tvowels\tstress\tstress_choices\tipa");
    const auto leading = testing_support::distinctEntries(names::ManSyllables);
    const auto endings = testing_support::distinctEntries(names::ManEndings);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        // The split takes pieces that end in the separator. A tab is added so that the last field,
        // the IPA, is closed like the six before it; the syllables below get a closing dot for the
        // same reason.
        const auto fields = lines(rows[i] + "\t", "\t");
        ASSERT_EQ(fields.size(), 7u);
        const auto syllables = lines(fields[1] + "\u00b7", "\u00b7");
        ASSERT_EQ(syllables.size(), 3u);
        std::string joined;
        for (std::size_t k = 0; k < syllables.size(); ++k) {
            const auto entry = names::fromDisplay(syllables[k]);
            ASSERT_TRUE(entry.has_value());
            // Only the last syllable comes from the endings. With three syllables, k = 0 and 1 are
            // looked up among the leading entries and k = 2 among the endings.
            EXPECT_TRUE((k + 1 < syllables.size() ? leading : endings).contains(*entry));
            joined += syllables[k];
        }
        EXPECT_EQ(fields[0], joined);
        std::string hex;
        // The byte must be unsigned. A code such as 0xa1 in a signed char would be widened to a
        // negative int, print as ffffffa1 and be cut to "ff" by the small buffer.
        for (const unsigned char byte : codes[i - 1]) {
            // Two hex digits and the terminating null.
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", byte);
            hex += digits;
        }
        EXPECT_EQ(fields[2], hex);
    }
}

TEST(Cli, LargeCountsStreamEveryLine)
{
    // More than one output block, single man's endings as raw codes.
    const auto run = runCli({"-c", "670000", "-s", "1", "-m", "--legacy", "--seed", "1"});
    ASSERT_EQ(run.status, 0);
    const auto names = lines(run.out, "\n");
    ASSERT_EQ(names.size(), 670'000u);
    const auto endings = testing_support::distinctEntries(names::ManEndings);
    // Counts how often each ending was drawn. For an entry with 7 of 67 places the standard
    // deviation over 670,000 draws is about 250, so the margin of 1,000 below is some four of
    // them; the fixed seed keeps the result the same from run to run.
    std::map<std::string, int> seen;
    for (const auto& name : names)
        ++seen[name];
    // This loop must come before the lookup below, since operator[] on the map adds an entry with
    // count 0 for a name that was not drawn.
    for (const auto& [name, times] : seen)
        EXPECT_TRUE(endings.contains(name)) << names::toDisplay(name);
    // t{C4}n is 7 of 67 entries: 70,000 expected, well within 1,000 of it.
    EXPECT_NEAR(seen[testing_support::phonetic("t{C4}n")], 70'000, 1'000);
}

TEST(Cli, ZeroNamesWriteNothing)
{
    // Zero is a valid count: the run succeeds and stdout stays empty, without even a line end.
    const auto run = runCli({"-c", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(Cli, StressAndIpaWriteTheSameNamesWithHowToSayThem)
{
    const std::vector<std::string> six{"--seed", "7", "-c", "6"};
    // Puts the shared seed and count before the options of one call. The status is checked with
    // EXPECT because the ASSERT macros return without a value, which a lambda returning a string
    // cannot do.
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), six.begin(), six.end());
        const auto run = runInProcess(more);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    };
    // Stressed on the one full vowel before the last (i, i, a), on the last
    // vowel of a name ending in "ay", or the reader's choice among schwas.
    EXPECT_EQ(with({}),
              "\u010D\u0259sinc\u0313a\u0294\n"
              "w\u0259\u010Dk\u02B7i\u019B\u0313u\n"
              "y\u0259\u010Dunay\n"
              "t\u0259y\u0259x\u030Cx\u030Ci\n"
              "y\u0259sy\u0259x\u030Cc\u0313a\u0294\n"
              "satw\u0259\u010Dl\u0259q\n");
    // A name with one settled stress is written with the accent in place, in a single column.
    // Where the reader chooses, the plain name stays in the first column and the accented forms
    // follow after a tab, parted by " / ".
    EXPECT_EQ(with({"--stress"}),
              "\u010D\u0259s\u00EDnc\u0313a\u0294\n"
              "w\u0259\u010Dk\u02B7\u00ED\u019B\u0313u\n"
              "y\u0259\u010Dun\u00E1y\n"
              "t\u0259y\u0259x\u030Cx\u030Ci\t"
              "t\u0259\u0301y\u0259x\u030Cx\u030Ci / t\u0259y\u0259\u0301x\u030Cx\u030Ci\n"
              "y\u0259sy\u0259x\u030Cc\u0313a\u0294\t"
              "y\u0259\u0301sy\u0259x\u030Cc\u0313a\u0294 / y\u0259sy\u0259\u0301x\u030Cc\u0313a\u0294\n"
              "s\u00E1tw\u0259\u010Dl\u0259q\n");
    EXPECT_EQ(with({"--ipa"}),
              "\u010D\u0259sinc\u0313a\u0294\tt\u0283\u0259\u02C8sin.ts\u02BCa\u0294\n"
              "w\u0259\u010Dk\u02B7i\u019B\u0313u\tw\u0259t\u0283\u02C8k\u02B7i.t\u026C\u02BCu\n"
              "y\u0259\u010Dunay\tj\u0259.t\u0283u\u02C8naj\n"
              "t\u0259y\u0259x\u030Cx\u030Ci\tt\u0259.j\u0259\u03C7.\u03C7i\n"
              "y\u0259sy\u0259x\u030Cc\u0313a\u0294\tj\u0259s.j\u0259\u03C7.ts\u02BCa\u0294\n"
              "satw\u0259\u010Dl\u0259q\t\u02C8sat.w\u0259t\u0283.l\u0259q\n");
    // Together: the IPA is always the last column, after the choices if any;
    // lines end as asked.
    const auto both = lines(with({"--ipa", "--stress", "--crlf"}), "\r\n");
    ASSERT_EQ(both.size(), 6u);
    EXPECT_EQ(both[0], "\u010D\u0259s\u00EDnc\u0313a\u0294\tt\u0283\u0259\u02C8sin.ts\u02BCa\u0294");
    EXPECT_EQ(both[3],
              "t\u0259y\u0259x\u030Cx\u030Ci\t"
              "t\u0259\u0301y\u0259x\u030Cx\u030Ci / t\u0259y\u0259\u0301x\u030Cx\u030Ci\t"
              "t\u0259.j\u0259\u03C7.\u03C7i");

    // The syllable breaks are where the name was drawn: this ləstasəm is
    // ləs·ta·səm, though the tables could also have made it lə·sta·səm.
    EXPECT_EQ(runInProcess({"-m", "-c", "1", "--seed", "108", "--ipa"}).out,
              "l\u0259stas\u0259m\tl\u0259s\u02C8ta.s\u0259m\n");

    // --unique writes the same names with --ipa as without.
    const auto unique = lines(with({"--unique", "-s", "1"}), "\n");
    const auto uniqueIpa = lines(with({"--unique", "-s", "1", "--ipa"}), "\n");
    ASSERT_EQ(uniqueIpa.size(), unique.size());
    for (std::size_t i = 0; i < unique.size(); ++i)
        EXPECT_EQ(uniqueIpa[i].substr(0, uniqueIpa[i].find('\t')), unique[i]);
}

// The tool says each name from its entries as drawn; howToSay() reads the
// same entries from their text. They must agree on every field.

TEST(Cli, RecordsAndSayingColumnsAgreeWithHowToSay)
{
    const std::vector<std::vector<std::string>> lists = {
        // Every one- and two-syllable name of each kind, and longer ones.
        {"-m", "-s", "1", "-c", "43", "--unique"},
        {"-w", "-s", "1", "-c", "31", "--unique"},
        {"-m", "-s", "2", "-c", "3913", "--unique"},
        {"-w", "-s", "2", "-c", "2759", "--unique"},
        {"-m", "-s", "5", "-c", "2000"},
        {"-w", "-s", "4", "-c", "2000"},
        {"-w", "-s", "20", "-c", "100", "--crlf"},
    };
    const auto joined = [](const auto& items, const auto& text) {
        std::string out;
        for (const auto& item : items)
            out += (out.empty() ? "" : "\u00b7") + text(item);
        return out;
    };
    for (auto args : lists) {
        // Read the last argument before the seed is appended, or --crlf would no longer be at the
        // back and the lines would be split on the wrong ending.
        const std::string lineEnd = args.back() == "--crlf" ? "\r\n" : "\n";
        args.insert(args.end(), {"--seed", "5"});
        SCOPED_TRACE(shown(args));
        auto tsvArgs = args;
        tsvArgs.insert(tsvArgs.end(), {"--format", "tsv"});
        auto textArgs = args;
        textArgs.insert(textArgs.end(), {"--stress", "--ipa"});
        const auto rows = lines(runInProcess(tsvArgs).out, lineEnd);
        const auto sayings = lines(runInProcess(textArgs).out, lineEnd);
        ASSERT_EQ(rows.size(), sayings.size() + 1);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto fields = lines(rows[i] + "\t", "\t");
            ASSERT_EQ(fields.size(), 7u) << rows[i];
            std::vector<std::string> texts;
            for (const auto& syllable : lines(fields[1] + "\u00b7", "\u00b7"))
                texts.push_back(names::fromDisplay(syllable).value());
            // These are views into texts, so they are made only after texts has its last element;
            // adding more could move the strings.
            const std::vector<std::string_view> entries(texts.begin(), texts.end());
            const names::NameSaying saying = names::howToSay(entries);
            const auto& stress = saying.stress;
            SCOPED_TRACE(rows[i]);
            EXPECT_EQ(fields[3],
                      joined(stress.vowels, [](names::Vowel v) { return std::string(names::vowelLetter(v)); }));
            // The index counts vowels from 0, the column from 1: index 2 is written as 3. The
            // column is empty when the stress is the reader's choice.
            EXPECT_EQ(fields[4], stress.stressed ? std::to_string(*stress.stressed + 1) : "");
            EXPECT_EQ(fields[5], joined(stress.choices, [](std::size_t v) { return std::to_string(v + 1); }));
            EXPECT_EQ(fields[6], saying.ipa);
            std::string accented;
            for (const std::size_t vowel : stress.choices)
                accented += (accented.empty() ? "" : " / ") + saying.accentedOn(vowel);
            // With a settled stress the accented form replaces the name. Otherwise the line is the
            // name, a tab and the choices. The IPA ends the line in both cases.
            EXPECT_EQ(sayings[i - 1], (stress.stressed ? accented : fields[0] + "\t" + accented) + "\t" + saying.ipa);
        }
    }
}

TEST(Cli, EveryOutputReportsAFailedWrite)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that is always full";
#endif
    // Lists, statistics, records, help and version. A short output can wait in a buffer until the
    // end, so its failure may show only at the last flush, while 100,000 names are likely to meet
    // it midway.
    const std::vector<std::vector<std::string>> outputs = {
        {"-c", "10"},
        {"-c", "100000", "--legacy"},
        {"--unique", "-s", "2", "-c", "10"},
        {"--stats", "-s", "2"},
        {"--stats", "-s", "2", "--format", "json"},
        {"-c", "100000", "--format", "json"},
        {"-c", "3", "--format", "tsv"},
        {"--help"},
        {"--version"},
    };
    for (const auto target : {Stdout::Full, Stdout::Closed}) {
        for (const auto& args : outputs) {
            SCOPED_TRACE(shown(args) + (target == Stdout::Full ? "to /dev/full" : "with stdout closed"));
            const auto run = runCli(args, target);
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.err.starts_with("ondrel-names-cli: cannot write ")) << run.err;
            // One message per run, even if several writes fail.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
}

TEST(Cli, UniqueListsHoldEveryNameOnce)
{
    // Up to the very last name there is: the endings themselves, and every
    // two-syllable woman's name.
    const auto all = runCli({"--unique", "-m", "-s", "1", "-c", "43", "--legacy"});
    ASSERT_EQ(all.status, 0) << all.err;
    const auto endings = lines(all.out, "\n");
    // A set hides repeats, so this shows that no ending is absent or foreign; the count of 43
    // after it shows that none came twice.
    EXPECT_EQ(std::set<std::string>(endings.begin(), endings.end()),
              testing_support::distinctEntries(names::ManEndings));
    EXPECT_EQ(endings.size(), 43u);

    const auto pairs = runCli({"--unique", "-w", "-s", "2", "-c", "2759", "--crlf", "--seed", "5"});
    ASSERT_EQ(pairs.status, 0) << pairs.err;
    const auto names = lines(pairs.out, "\r\n");
    EXPECT_EQ(names.size(), 2759u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 2759u);
}

TEST(Cli, UniqueIsThePlainListWithoutItsRepeats)
{
    const auto plain = lines(runCli({"--seed", "7", "-m", "-s", "2", "-c", "600"}).out, "\n");
    // Both runs draw from the same seed. The plain list is 100 names longer to make up for the
    // repeats that --unique leaves out.
    const auto unique = lines(runCli({"--seed", "7", "-m", "-s", "2", "-c", "500", "--unique"}).out, "\n");
    std::vector<std::string> expected;
    std::set<std::string> seen;
    // The first appearance of a name keeps its place, so the order is compared as well as the
    // names.
    for (const auto& name : plain)
        if (seen.insert(name).second && expected.size() < 500)
            expected.push_back(name);
    ASSERT_EQ(expected.size(), 500u) << "the plain list has too many repeats for this check";
    EXPECT_EQ(unique, expected);
}

TEST(Cli, UniqueRefusesWhatCannotBeMade)
{
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--unique", "-m", "-s", "1", "-c", "44"}, "only 43 different man's names of 1 syllable exist"},
        {{"--unique", "-w", "-s", "3", "-c", "245521"}, "only 245520 different woman's names of 3 syllables exist"},
        {{"--unique", "-s", "6", "-c", "1000001"}, "at most 1000000 names"},
    };
    for (const auto& c : cases) {
        const auto run = runCli(c.args);
        // The first two cases ask for one name more than exist, the third for one more than the
        // limit on a unique list. Each is refused as a usage error before a name is written.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(Cli, FiltersKeepTheSameNamesInEveryFormat)
{
    // The names that pass, the same for one seed in text, tsv and json, with
    // or without the stand-ins; every one of them passes.
    const std::vector<std::string> filter
        = {"-m", "-s", "3", "--begins-with", "\u019B\u0313", "--max-letters", "7", "--seed", "11", "-c", "300"};
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), filter.begin(), filter.end());
        const auto run = runCli(more);
        EXPECT_EQ(run.status, 0) << run.err;
        return lines(run.out, "\n");
    };
    const auto text = with({});
    ASSERT_EQ(text.size(), 300u);
    for (const auto& name : text)
        EXPECT_TRUE(testing_support::referencePasses(name, {.beginsWith = "\u019B\u0313", .maxLetters = 7})) << name;
    EXPECT_EQ(with({"--begins-with", "T'"}), text);
    const auto tsv = with({"--format", "tsv"});
    // 300 names and the header, which is why tsv[i + 1] is set against text[i].
    ASSERT_EQ(tsv.size(), 301u);
    const auto json = with({"--format", "json", "--unique", "-c", "50"});
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(tsv[i + 1].substr(0, tsv[i + 1].find('\t')), text[i]);
    ASSERT_EQ(json.size(), 50u);
    EXPECT_EQ(std::set<std::string>(json.begin(), json.end()).size(), 50u);
    // The first name drawn cannot be a repeat, so --unique must start with the same one as the
    // plain list. The -c 50 given last overrides the 300 of the filter.
    EXPECT_TRUE(json[0].starts_with("{\"name\":\"" + text[0] + "\"")) << json[0];
}

// --unique keeps every name it has written. At its limit, with the longest
// names, that takes no more memory than docs/cli.md says.
TEST(Cli, UniqueAtItsLimitTakesTheMemoryTheDocsGive)
{
    if (!testing_support::allocationsCounted)
        GTEST_SKIP() << "allocations are not counted here";
    constexpr std::size_t readmeMegabytes = 75;
    std::FILE* out = std::fopen("/dev/null", "wb");
    ASSERT_NE(out, nullptr);
    for (const char* kind : {"-m", "-w"}) {
        const std::vector<std::string_view> args = {"--unique", kind, "-s", "20", "-c", "1000000", "--seed", "1"};
        int status = -1;
        const auto allocations = testing_support::allocationsDuring([&] { status = cli::run(args, out, stderr); });
        EXPECT_EQ(status, 0);
        EXPECT_LT(allocations.peak, readmeMegabytes << 20) << kind << ": " << (allocations.peak >> 20) << " MB";
    }
    std::fclose(out);
}
