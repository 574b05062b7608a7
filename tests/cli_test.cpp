/*
 * Tests the command-line tool from its arguments to its exit status, stdout and stderr. A run goes
 * through runCli(), which starts the program, or runInProcess(), which calls cli::run() directly;
 * both return the same kind of record, so the checks read alike. The statuses expected are 0 for
 * success, 1 for output that could not be written and 2 for a command line that is refused. Fixed
 * seeds make names repeatable, so expected names can be written out here and runs in different
 * formats compared line by line. The tests share no state and can run in any order.
 */
#include "cli/run.h"
#include "names/display_form.h"
#include "names/name_saying.h"
#include "names/syllable_tables.h"
#include "phonetic_helpers.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

using testing_support::lines;
using testing_support::splitsInto;

namespace {

using Run = testing_support::ProgramRun;

using testing_support::Stdout;

// Starts the tool as a separate program, which gives a real exit status and lets its stdout be
// something other than a file. Only the test of failed writes passes another target.
Run runCli(const std::vector<std::string>& args, Stdout target = Stdout::File)
{
    return testing_support::runProgram(CLI_EXECUTABLE, args, target);
}

// Takes over the open file: it reads the file from the start and closes it, so the caller must not
// use the pointer again. A file from std::tmpfile() is deleted by that close.
std::string contents(std::FILE* file)
{
    std::string text;
    // Writing has left the position at the end, where a read would find nothing. C also requires a
    // repositioning or a flush between writing to a stream and reading from it.
    std::rewind(file);
    char buffer[4096];
    // Each pass appends just the n bytes read, so null bytes and a short last block come through
    // intact. A text of 10,000 bytes arrives as 4096, 4096 and 1808, and the next read of 0 ends
    // the loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

// Runs the tool in this process, its output in temporary files.
Run runInProcess(const std::vector<std::string>& args)
{
    // These views point into args, which outlives the call to cli::run().
    const std::vector<std::string_view> views(args.begin(), args.end());
    // Temporary files are opened in binary mode, so the line ends arrive here as the tool wrote
    // them.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Run run;
    // The tool must leave both files open, because contents() still has to read and close them.
    run.status = cli::run(views, out, err);
    run.out = contents(out);
    run.err = contents(err);
    return run;
}

} // namespace

TEST(Cli, DefaultsAreTwentyThreeSyllableWomensNamesInUtf8)
{
    const auto run = runCli({});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto names = lines(run.out, "\n");
    ASSERT_EQ(names.size(), 20u);
    for (const auto& name : names) {
        const auto phonetic = names::fromDisplay(name);
        // An empty optional must stop the test here, before it is dereferenced.
        ASSERT_TRUE(phonetic.has_value()) << name;
        // A three-syllable name is two leading entries followed by one ending, and must split that
        // way using the woman's tables.
        EXPECT_TRUE(splitsInto(*phonetic, 2, names::WomanSyllables, names::WomanEndings)) << name;
    }
}

TEST(Cli, ASeedRepeatsTheListAndLegacyGivesTheSameNamesAsCodes)
{
    // The four runs differ in one respect each from this one: the spelling of the options, the
    // seed, or the form of the output.
    const auto first = runCli({"--seed", "99", "-m", "-c", "500", "-s", "4"});
    const auto again = runCli({"--seed=99", "--man", "--count=500", "--syllables=4"});
    const auto other = runCli({"--seed", "100", "-m", "-c", "500", "-s", "4"});
    const auto legacy = runCli({"--seed", "99", "-m", "-c", "500", "-s", "4", "--legacy", "--crlf"});
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    ASSERT_EQ(legacy.status, 0);
    // Splitting on CRLF would not by itself show that the last line is closed, so the end of the
    // output is checked first.
    ASSERT_TRUE(legacy.out.ends_with("\r\n"));
    const auto codes = lines(legacy.out, "\r\n");
    ASSERT_EQ(codes.size(), 500u);
    std::string display;
    for (const auto& name : codes) {
        EXPECT_TRUE(splitsInto(name, 3, names::ManSyllables, names::ManEndings));
        // Rebuilds the UTF-8 list from the codes. Comparing it whole with the first run checks the
        // names, their order and the conversion together.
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
    // The header makes the difference of one, and row i is compared with codes[i - 1].
    ASSERT_EQ(rows.size(), codes.size() + 1);
    EXPECT_EQ(rows[0], "name\tsyllables\tlegacy_hex\tvowels\tstress\tstress_choices\tipa");
    const auto leading = testing_support::distinctEntries(names::ManSyllables);
    const auto endings = testing_support::distinctEntries(names::ManEndings);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        // The added tab closes the last field, since the split works on pieces that end in the
        // separator. The syllables are split in the same way, with an added middle dot.
        const auto fields = lines(rows[i] + "\t", "\t");
        ASSERT_EQ(fields.size(), 7u);
        const auto syllables = lines(fields[1] + "\u00b7", "\u00b7");
        ASSERT_EQ(syllables.size(), 3u);
        std::string joined;
        for (std::size_t k = 0; k < syllables.size(); ++k) {
            const auto entry = names::fromDisplay(syllables[k]);
            ASSERT_TRUE(entry.has_value());
            // The last syllable must be an ending and those before it leading entries, so a row
            // with its syllables in another order can fail here even if they join to the right
            // name.
            EXPECT_TRUE((k + 1 < syllables.size() ? leading : endings).contains(*entry));
            joined += syllables[k];
        }
        // The breaks in the second column add nothing and lose nothing: without the dots it is the
        // name.
        EXPECT_EQ(fields[0], joined);
        std::string hex;
        // Unsigned, so that codes from 0x80 up are not widened to negative numbers, which would
        // print as ffffff.. and be cut to "ff".
        for (const unsigned char byte : codes[i - 1]) {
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
    // Tallies the draws. The table has 67 places, so 670,000 names give 10,000 expected for each
    // place an entry holds; the entry checked below holds 7. One standard deviation is about 250
    // names.
    std::map<std::string, int> seen;
    for (const auto& name : names)
        ++seen[name];
    // Done before the lookup below, which would itself add a name to the map if it had not been
    // drawn.
    for (const auto& [name, times] : seen)
        EXPECT_TRUE(endings.contains(name)) << names::toDisplay(name);
    // t{C4}n is 7 of 67 entries: 70,000 expected, well within 1,000 of it.
    EXPECT_NEAR(seen[testing_support::phonetic("t{C4}n")], 70'000, 1'000);
}

TEST(Cli, ZeroNamesWriteNothing)
{
    // The lowest count allowed. It is a success with an empty stdout, not a usage error.
    const auto run = runCli({"-c", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

// Writes arguments for a failure message, each in quotes and followed by a space: {"-c", "5"}
// becomes '-c' '5' with a space at the end, so more text can be added directly. Nothing inside an
// argument is escaped.
std::string shown(const std::vector<std::string>& args)
{
    std::string text;
    for (const auto& a : args)
        text += "'" + a + "' ";
    return text;
}

// The text before the first newline. Without a newline, find() gives npos and substr() returns the
// whole text, so an empty output gives an empty line.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(Cli, CommandLinesAsPeopleTypeThem)
{
    // The first line of stdout for status 0, of stderr for status 2. A usage
    // error is always exactly one line on stderr and nothing on stdout.
    const std::string seedOne = "lislapc\u0313a\u0294";
    // The first man's name for seed 1. The kind changes the name drawn, so the two kinds need
    // separate expectations.
    const std::string manSeedOne = "\u010Disx\u030C\u02B7acut";
    // The whole first record for seed 1. The stress is null because the reader may choose between
    // vowels 1 and 2, counted from 1. In legacy_hex the plain letters keep their ASCII codes, so
    // 6c69 is "li".
    const std::string seedOneJson = "{\"name\":\"" + seedOne
        + "\",\"syllables\":[\"li\",\"slap\",\"c\u0313a\u0294\"],\"legacy_hex\":\"6c69736c617063a9619b\","
          "\"vowels\":[\"i\",\"a\",\"a\"],\"stress\":null,\"stress_choices\":[1,2],"
          "\"ipa\":\"li.slap.ts\u02BCa\u0294\"}";
    // Here the stress is settled, so the number 3 appears both as the stress and as the only
    // choice, and the IPA has its stress mark before the third syllable.
    const std::string manSeedOneJson = "{\"name\":\"" + manSeedOne
        + "\",\"syllables\":[\"\u010Di\",\"sx\u030C\u02B7a\",\"cut\"],\"legacy_hex\":\"a16973c39f61637574\","
          "\"vowels\":[\"i\",\"a\",\"u\"],\"stress\":3,\"stress_choices\":[3],"
          "\"ipa\":\"t\u0283i.s\u03C7\u02B7a\u02C8tsut\"}";
    const std::string tsvHeader = "name\tsyllables\tlegacy_hex\tvowels\tstress\tstress_choices\tipa";
    // The three messages for values end before the quoted value, which each case adds as the tool
    // should show it. Thus "-c1e3" expects this text followed by '1e3'.
    const std::string count = "ondrel-names-cli: --count takes a whole number of names from 0 to 1000000000, not ";
    const std::string syllables = "ondrel-names-cli: --syllables takes a whole number of syllables from 1 to 20, not ";
    // The upper end is 2^64 - 1. A case below tries the next number, which no longer fits in 64
    // bits and must be refused rather than wrap to 0.
    const std::string seed = "ondrel-names-cli: --seed takes a whole number from 0 to 18446744073709551615, not ";
    // One command line per case: its status, the first line expected and, for lists, the number of
    // lines. To add an option or change a message, change the texts here too, since they are
    // compared in full.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string first;
        std::size_t lines = 1;
    } cases[] = {
        // Values attached, separate, or after =; the last one given counts.
        {{"-c5", "--seed", "1"}, 0, seedOne, 5},
        {{"-c", "5", "--seed=1"}, 0, seedOne, 5},
        {{"--count", "5", "--seed", "1"}, 0, seedOne, 5},
        {{"--count=5", "--seed", "1"}, 0, seedOne, 5},
        {{"-c", "9", "--seed", "1", "-c", "2"}, 0, seedOne, 2},
        // Flags share a dash, with a value at the end; -- ends the options.
        {{"-mvc2", "--seed", "1"}, 0, manSeedOne, 2},
        {{"-vm", "-c", "2", "--seed", "1"}, 0, manSeedOne, 2},
        {{"--seed", "1", "-c", "3", "--"}, 0, seedOne, 3},
        // Formats: the same names for the same seed; a usage error stays one line.
        {{"--format", "text", "-c5", "--seed", "1"}, 0, seedOne, 5},
        {{"--format=tsv", "-c5", "--seed", "1"}, 0, tsvHeader, 6},
        {{"--format", "json", "-c", "5", "--seed", "1", "--crlf"}, 0, seedOneJson, 5},
        {{"--format", "json", "-mvc2", "--seed", "1", "--unique"}, 0, manSeedOneJson, 2},
        {{"--format", "xml"}, 2, "ondrel-names-cli: --format takes one of text, tsv and json, not 'xml'"},
        {{"--format"}, 2, "ondrel-names-cli: --format needs one of text, tsv and json"},
        {{"--format", "JSON"}, 2, "ondrel-names-cli: --format takes one of text, tsv and json, not 'JSON'"},
        {{"--fromat", "json"}, 2, "ondrel-names-cli: unknown option '--fromat' (did you mean --format?)"},
        {{"--format", "tsv", "--legacy"},
         2,
         "ondrel-names-cli: --legacy writes text only (tsv and json give the 8-bit codes as legacy_hex)"},
        {{"--stats", "--format", "tsv"}, 2, "ondrel-names-cli: --stats writes text or json, not tsv"},
        // The records always hold the stress and the IPA: --stress and --ipa change nothing.
        {{"--ipa", "--format", "json", "-c5", "--seed", "1"}, 0, seedOneJson, 5},
        {{"--format", "tsv", "--stress", "-c5", "--seed", "1", "--ipa"}, 0, tsvHeader, 6},
        {{"--format", "json", "--stress", "--legacy"},
         2,
         "ondrel-names-cli: --stress writes Unicode and cannot be used with --legacy"},
        {{"-c", "1", "--", "-m"}, 2, "ondrel-names-cli: unexpected argument '-m' (try --help)"},
        {{"names"}, 2, "ondrel-names-cli: unexpected argument 'names' (try --help)"},
        {{"-h"}, 0, "Usage: ondrel-names-cli [OPTION]..."},
        // /? asks for the help, as it does of Windows tools, but not as an argument after --.
        {{"-m", "/?", "-c", "3"}, 0, "Usage: ondrel-names-cli [OPTION]..."},
        {{"--", "/?"}, 2, "ondrel-names-cli: unexpected argument '/?' (try --help)"},
        {{"--version"}, 0, "ondrel-names-cli 1.0.3"},
        // Unknown options, with a suggestion where one is close.
        {{"--cout", "3"}, 2, "ondrel-names-cli: unknown option '--cout' (did you mean --count?)"},
        {{"--sylables=3"}, 2, "ondrel-names-cli: unknown option '--sylables' (did you mean --syllables?)"},
        {{"--verbos"}, 2, "ondrel-names-cli: unknown option '--verbos' (did you mean --verbose?)"},
        {{"--syl", "3"}, 2, "ondrel-names-cli: unknown option '--syl' (did you mean --syllables?)"},
        {{"--s"}, 2, "ondrel-names-cli: unknown option '--s' (try --help)"},
        {{"--bogus"}, 2, "ondrel-names-cli: unknown option '--bogus' (try --help)"},
        {{"-mx"}, 2, "ondrel-names-cli: unknown option '-x' (try --help)"},
        // Values missing, or not strict whole numbers in range.
        {{"-c"}, 2, "ondrel-names-cli: --count needs a whole number of names from 0 to 1000000000"},
        {{"--count="}, 2, "ondrel-names-cli: --count needs a whole number of names from 0 to 1000000000"},
        {{"-c", "-1"}, 2, count + "'-1'"},
        {{"-c1e3"}, 2, count + "'1e3'"},
        {{"-c", "2.5"}, 2, count + "'2.5'"},
        {{"-c", "1000000001"}, 2, count + "'1000000001'"},
        {{"-c", ""}, 2, count + "''"},
        {{"-c", " 5"}, 2, count + "' 5'"},
        {{"-c", "\u0663"}, 2, count + "'\u0663'"}, // an Arabic digit is shown as typed
        {{"-s0"}, 2, syllables + "'0'"},
        {{"--syllables", "21"}, 2, syllables + "'21'"},
        {{"-s", "+3"}, 2, syllables + "'+3'"},
        {{"--seed", "x"}, 2, seed + "'x'"},
        {{"--seed", "18446744073709551616"}, 2, seed + "'18446744073709551616'"},
        {{"-m", "-w"}, 2, "ondrel-names-cli: choose one of --man and --woman"},
        {{"--legacy=yes"}, 2, "ondrel-names-cli: --legacy takes no value"},
        {{"--stats=yes"}, 2, "ondrel-names-cli: --stats takes no value"},
        {{"--unique=1"}, 2, "ondrel-names-cli: --unique takes no value"},
        {{"--verbose=on"}, 2, "ondrel-names-cli: --verbose takes no value"},
        {{"--stress=1"}, 2, "ondrel-names-cli: --stress takes no value"},
        // The accents and the IPA letters have no 8-bit codes.
        {{"--legacy", "--stress"}, 2, "ondrel-names-cli: --stress writes Unicode and cannot be used with --legacy"},
        {{"--ipa", "--legacy"}, 2, "ondrel-names-cli: --ipa writes Unicode and cannot be used with --legacy"},
        // Line breaks, terminal escapes, bytes that are not UTF-8 and marks that
        // turn the text around are shown escaped, on the one line.
        {{"-c", "1\n2"}, 2, count + "'1\\n2'"},
        {{"-c", "\r\t"}, 2, count + "'\\r\\t'"},
        {{"-c", "\x1b[2J\x7f"}, 2, count + "'\\x1b[2J\\x7f'"},
        {{"-c", "\xff\xc3("}, 2, count + "'\\xff\\xc3('"},
        {{"-c", "\u202e5\u2028"}, 2, count + "'\\u202e5\\u2028'"},
        {{"-c", "it's\\"}, 2, count + "'it\\'s\\\\'"},
        {{"--co\nunt"}, 2, "ondrel-names-cli: unknown option '--co\\nunt' (did you mean --count?)"},
        {{"na\x1b]0;title\x07mes"}, 2, "ondrel-names-cli: unexpected argument 'na\\x1b]0;title\\x07mes' (try --help)"},
    };
    for (const auto& c : cases) {
        // Run in this process, the arguments reach the tool exactly as written here, control
        // characters and broken UTF-8 included, with no shell between.
        const auto run = runInProcess(c.args);
        SCOPED_TRACE(shown(c.args));
        // An EXPECT, so that one failing command line does not keep the remaining cases from
        // running.
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == 0) {
            // Cut at the newline alone, a carriage return before it would remain and fail the
            // comparison. The JSON case with --crlf therefore also shows that records end in a
            // bare newline.
            EXPECT_EQ(firstLine(run.out), c.first);
            // A case that leaves the count at 1 has only its first line compared, which lets the
            // help text be longer. The tsv cases count 6 lines for 5 names because of the header.
            if (c.lines > 1) {
                EXPECT_EQ(lines(run.out, "\n").size(), c.lines);
            }
        } else {
            EXPECT_EQ(run.out, "");
            // Comparing all of stderr, with its one newline, rules out a second message or a usage
            // text after the error.
            EXPECT_EQ(run.err, c.first + "\n");
        }
    }
}

TEST(Cli, SlashQuestionMarkShowsTheHelpAsWindowsToolsDo)
{
    const auto help = runCli({"--help"});
    const auto asked = runCli({"/?"});
    EXPECT_EQ(asked.status, 0) << asked.err;
    EXPECT_TRUE(asked.out.starts_with("Usage: ondrel-names-cli [OPTION]...\n")) << asked.out;
    // The first line alone could match a shorter text, so the two outputs are compared in full.
    EXPECT_EQ(asked.out, help.out);
}

TEST(Cli, StressAndIpaWriteTheSameNamesWithHowToSayThem)
{
    const std::vector<std::string> six{"--seed", "7", "-c", "6"};
    // Runs the six names of seed 7 with further options after the shared ones. As the last value
    // given counts, a call can also override them. EXPECT is used since ASSERT cannot return from
    // a lambda that gives a string.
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
    // The first three names and the last have a settled stress and carry the accent themselves.
    // The other two keep the plain name, then a tab and one accented form for each schwa that may
    // be stressed.
    EXPECT_EQ(with({"--stress"}),
              "\u010D\u0259s\u00EDnc\u0313a\u0294\n"
              "w\u0259\u010Dk\u02B7\u00ED\u019B\u0313u\n"
              "y\u0259\u010Dun\u00E1y\n"
              "t\u0259y\u0259x\u030Cx\u030Ci\t"
              "t\u0259\u0301y\u0259x\u030Cx\u030Ci / t\u0259y\u0259\u0301x\u030Cx\u030Ci\n"
              "y\u0259sy\u0259x\u030Cc\u0313a\u0294\t"
              "y\u0259\u0301sy\u0259x\u030Cc\u0313a\u0294 / y\u0259sy\u0259\u0301x\u030Cc\u0313a\u0294\n"
              "s\u00E1tw\u0259\u010Dl\u0259q\n");
    // Syllables are parted by dots, except that the stress mark replaces the dot before a stressed
    // syllable. Where the reader chooses, no mark is written.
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
    // The IPA adds a column and no lines; each line up to its tab must then be the plain line.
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
    // Puts a middle dot between items, as in the tsv fields. The first item gets none because the
    // output is still empty then. The second argument turns an item into its text.
    const auto joined = [](const auto& items, const auto& text) {
        std::string out;
        for (const auto& item : items)
            out += (out.empty() ? "" : "\u00b7") + text(item);
        return out;
    };
    for (auto args : lists) {
        // Has to be worked out before the seed is added, while --crlf is still the last argument.
        // Both outputs are then split on this ending.
        const std::string lineEnd = args.back() == "--crlf" ? "\r\n" : "\n";
        args.insert(args.end(), {"--seed", "5"});
        SCOPED_TRACE(shown(args));
        auto tsvArgs = args;
        tsvArgs.insert(tsvArgs.end(), {"--format", "tsv"});
        auto textArgs = args;
        textArgs.insert(textArgs.end(), {"--stress", "--ipa"});
        // The two runs share kind, length, count and seed, so row i and saying i - 1 are the same
        // name; the header takes row 0.
        const auto rows = lines(runInProcess(tsvArgs).out, lineEnd);
        const auto sayings = lines(runInProcess(textArgs).out, lineEnd);
        ASSERT_EQ(rows.size(), sayings.size() + 1);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto fields = lines(rows[i] + "\t", "\t");
            ASSERT_EQ(fields.size(), 7u) << rows[i];
            std::vector<std::string> texts;
            for (const auto& syllable : lines(fields[1] + "\u00b7", "\u00b7"))
                texts.push_back(names::fromDisplay(syllable).value());
            // Made once texts is complete, because its strings may move while it grows and the
            // views would then point to freed memory.
            const std::vector<std::string_view> entries(texts.begin(), texts.end());
            const names::NameSaying saying = names::howToSay(entries);
            const auto& stress = saying.stress;
            SCOPED_TRACE(rows[i]);
            EXPECT_EQ(fields[3],
                      joined(stress.vowels, [](names::Vowel v) { return std::string(names::vowelLetter(v)); }));
            // Vowels are numbered from 0 in the code and from 1 in the column. An open stress
            // gives an empty field here, while the choices in the next field are still listed.
            EXPECT_EQ(fields[4], stress.stressed ? std::to_string(*stress.stressed + 1) : "");
            EXPECT_EQ(fields[5], joined(stress.choices, [](std::size_t v) { return std::to_string(v + 1); }));
            EXPECT_EQ(fields[6], saying.ipa);
            std::string accented;
            for (const auto& form : saying.accented)
                accented += (accented.empty() ? "" : " / ") + form;
            // The text line is rebuilt from the record: the accented form alone if the stress is
            // settled, otherwise the plain name, a tab and the choices joined by " / ". A tab and
            // the IPA close it.
            EXPECT_EQ(sayings[i - 1], (stress.stressed ? accented : fields[0] + "\t" + accented) + "\t" + saying.ipa);
        }
    }
}

TEST(Cli, EveryOutputReportsAFailedWrite)
{
#ifdef _WIN32
    // Ends the test at once on Windows, before the program is started.
    GTEST_SKIP() << "Windows has no device that is always full";
#endif
    // The kinds of output are tried both short and long. A short one may stay in a buffer until
    // the final flush, so success must not be reported before that flush has been checked.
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
    // A full device refuses the data, and a closed stdout refuses the write itself. The tool must
    // answer both with status 1.
    for (const auto target : {Stdout::Full, Stdout::Closed}) {
        for (const auto& args : outputs) {
            SCOPED_TRACE(shown(args) + (target == Stdout::Full ? "to /dev/full" : "with stdout closed"));
            const auto run = runCli(args, target);
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.err.starts_with("ondrel-names-cli: cannot write ")) << run.err;
            // However many writes fail, the user gets a single line.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
}

TEST(Cli, StatsPrintsAnAlignedTableAndNoNames)
{
    const auto run = runCli({"--stats", "-m", "-s", "1", "-c", "20"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto rows = lines(run.out, "\n");
    // A heading and four lines below it. Twenty names were asked for, so a list printed as well
    // would make this number larger.
    ASSERT_EQ(rows.size(), 5u) << run.out;
    EXPECT_EQ(rows[0], "man's names of 1 syllable:");
    EXPECT_NE(rows[1].find(" 43  exact"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("1 in 25.9  exact"), std::string::npos) << rows[2];
    EXPECT_NE(rows[3].find("a repeat among 20 names"), std::string::npos) << rows[3];
    // The values end in one column.
    for (std::size_t i = 2; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].find("  e", 24), rows[1].find("  e", 24)) << rows[i];

    // A list longer than there are names repeats for certain; larger names get estimates.
    const auto certain = runCli({"--stats", "-w", "-s", "1", "-c", "32"});
    // With 31 different names, a list of 32 must repeat one, so the chance is exact and not an
    // estimate.
    EXPECT_NE(certain.out.find("100%  exact"), std::string::npos) << certain.out;
    const auto estimated = runCli({"--stats", "-s", "4", "-c", "1000"});
    EXPECT_NE(estimated.out.find("estimate, error at most"), std::string::npos) << estimated.out;

    // A bound far below its figure keeps the figure's notation rather than
    // rounding to 0; a figure known only within wide bounds shows the range.
    const auto tiny = runCli({"--stats", "-m", "-s", "20", "-c", "1000000000"});
    // The error must start with a digit from 1 to 9 and have a negative exponent, such as 2e-18 or
    // 1.4e-17, so a bound rounded to 0 cannot match.
    EXPECT_TRUE(
        std::regex_search(tiny.out, std::regex("  7.82e-16%  estimate, error at most [1-9](\\.[0-9])?e-[0-9]+%\n")))
        << tiny.out;
    EXPECT_EQ(tiny.out.find("at most 0"), std::string::npos) << tiny.out;
    const auto wide = runCli({"--stats", "-m", "-s", "5", "-c", "1000000000"});
    // The ends differ by a factor of about five, so no single figure is given and the note after
    // the range says so.
    EXPECT_NE(wide.out.find("  1.52e+08 to 7.83e+08  only bounded: lies in this range\n"), std::string::npos)
        << wide.out;
}

TEST(Cli, UniqueListsHoldEveryNameOnce)
{
    // Up to the very last name there is: the endings themselves, and every
    // two-syllable woman's name.
    const auto all = runCli({"--unique", "-m", "-s", "1", "-c", "43", "--legacy"});
    ASSERT_EQ(all.status, 0) << all.err;
    const auto endings = lines(all.out, "\n");
    // Equal sets mean that no ending is left out and none is foreign. Sets drop repeats, so the
    // number of lines is checked as well.
    EXPECT_EQ(std::set<std::string>(endings.begin(), endings.end()),
              testing_support::distinctEntries(names::ManEndings));
    EXPECT_EQ(endings.size(), 43u);

    const auto pairs = runCli({"--unique", "-w", "-s", "2", "-c", "2759", "--crlf", "--seed", "5"});
    ASSERT_EQ(pairs.status, 0) << pairs.err;
    const auto names = lines(pairs.out, "\r\n");
    EXPECT_EQ(names.size(), 2759u);
    // As many different names as lines means no repeats, and 2759 is the number of names there
    // are, so the list is complete.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 2759u);
}

TEST(Cli, UniqueIsThePlainListWithoutItsRepeats)
{
    const auto plain = lines(runCli({"--seed", "7", "-m", "-s", "2", "-c", "600"}).out, "\n");
    // Asks for fewer names than the plain run, whose extra 100 replace the repeats. Skipping a
    // repeat must not disturb the draws after it, or the lists would part there.
    const auto unique = lines(runCli({"--seed", "7", "-m", "-s", "2", "-c", "500", "--unique"}).out, "\n");
    std::vector<std::string> expected;
    std::set<std::string> seen;
    // insert() reports whether the name is new, so only its first appearance is kept, in the order
    // drawn, up to 500 names.
    for (const auto& name : plain)
        if (seen.insert(name).second && expected.size() < 500)
            expected.push_back(name);
    // If this fails, the 600 plain names held fewer than 500 different ones, which says nothing
    // about --unique; a longer plain list would be needed.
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
    // The counts lie one above what is possible: 44 of 43 names, 245,521 of 245,520, and 1,000,001
    // where 1,000,000 is the limit. The refusal must come before output starts, so stdout is
    // empty.
    for (const auto& c : cases) {
        const auto run = runCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(Cli, VerboseTellsTheSeedThatRepeatsTheList)
{
    // No seed is given, so the tool picks one and tells it on stderr, leaving stdout to the names.
    const auto run = runCli({"--verbose", "-c", "50"});
    ASSERT_EQ(run.status, 0);
    const auto at = run.err.find("--seed ");
    ASSERT_NE(at, std::string::npos) << run.err;
    // "--seed " has 7 characters, and the number runs from there to the next space. If the text is
    // found at 10 and the next space is at 19, the number starts at 17 and is 19 - 10 - 7 = 2
    // characters long.
    const auto seed = run.err.substr(at + 7, run.err.find(' ', at + 7) - at - 7);
    const auto again = runCli({"--seed", seed, "-c", "50"});
    // The seed told must be enough to get the same list again, byte for byte.
    EXPECT_EQ(again.out, run.out);
    EXPECT_EQ(again.err, "");
    // With a seed given there is nothing to tell.
    EXPECT_EQ(runCli({"-v", "--seed", "3"}).err, "");
}
