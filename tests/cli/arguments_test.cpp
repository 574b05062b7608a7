#include "allocation_count.h"
#include "cli_runs.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::firstLine;
using testing_support::lines;
using testing_support::runCli;
using testing_support::runInProcess;
using testing_support::shown;

TEST(Cli, CommandLinesAsPeopleTypeThem)
{
    // The first line of stdout for status 0, of stderr for status 2. A usage
    // error is always exactly one line on stderr and nothing on stdout.
    const std::string seedOne = "lislapc\u0313a\u0294";
    const std::string manSeedOne = "\u010Disx\u030C\u02B7acut";
    const std::string seedOneJson = "{\"name\":\"" + seedOne
        + "\",\"syllables\":[\"li\",\"slap\",\"c\u0313a\u0294\"],\"legacy_hex\":\"6c69736c617063a9619b\","
          "\"vowels\":[\"i\",\"a\",\"a\"],\"stress\":null,\"stress_choices\":[1,2],"
          "\"ipa\":\"li.slap.ts\u02BCa\u0294\"}";
    const std::string manSeedOneJson = "{\"name\":\"" + manSeedOne
        + "\",\"syllables\":[\"\u010Di\",\"sx\u030C\u02B7a\",\"cut\"],\"legacy_hex\":\"a16973c39f61637574\","
          "\"vowels\":[\"i\",\"a\",\"u\"],\"stress\":3,\"stress_choices\":[3],"
          "\"ipa\":\"t\u0283i.s\u03C7\u02B7a\u02C8tsut\"}";
    const std::string tsvHeader = "name\tsyllables\tlegacy_hex\tvowels\tstress\tstress_choices\tipa";
    const std::string count = "ondrel-names-cli: --count takes a whole number of names from 0 to 1000000000, not ";
    const std::string syllables = "ondrel-names-cli: --syllables takes a whole number of syllables from 1 to 20, not ";
    const std::string seed = "ondrel-names-cli: --seed takes a whole number from 0 to 18446744073709551615, not ";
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
        {{"-mvmmv", "-c", "2", "--seed", "1"}, 0, manSeedOne, 2},
        {{"-mmc", "2", "--seed", "1"}, 0, manSeedOne, 2},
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
        // The figures are no list of names: what shapes one is refused, not ignored.
        {{"--stats", "--crlf"}, 2, "ondrel-names-cli: --crlf shapes a list of names and cannot be used with --stats"},
        {{"--legacy", "--stats"},
         2,
         "ondrel-names-cli: --legacy shapes a list of names and cannot be used with --stats"},
        {{"--stats", "--format", "json", "--stress"},
         2,
         "ondrel-names-cli: --stress shapes a list of names and cannot be used with --stats"},
        {{"--stats", "--ipa"}, 2, "ondrel-names-cli: --ipa shapes a list of names and cannot be used with --stats"},
        // The records always hold the stress and the IPA: --stress and --ipa change nothing.
        {{"--ipa", "--format", "json", "-c5", "--seed", "1"}, 0, seedOneJson, 5},
        {{"--format", "tsv", "--stress", "-c5", "--seed", "1", "--ipa"}, 0, tsvHeader, 6},
        {{"--format", "json", "--stress", "--legacy"},
         2,
         "ondrel-names-cli: --stress writes Unicode and cannot be used with --legacy"},
        {{"-c", "1", "--", "-m"}, 2, "ondrel-names-cli: unexpected argument '-m' (try --help)"},
        {{"names"}, 2, "ondrel-names-cli: unexpected argument 'names' (try --help)"},
        {{"-h"}, 0, "Usage: ondrel-names-cli [OPTION]..."},
        // /? asks for the help, as it does of Windows tools, but not as a value or after --.
        {{"-m", "/?", "-c", "3"}, 0, "Usage: ondrel-names-cli [OPTION]..."},
        {{"--", "/?"}, 2, "ondrel-names-cli: unexpected argument '/?' (try --help)"},
        {{"--seed", "/?"}, 2, seed + "'/?'"},
        {{"--version"}, 0, "ondrel-names-cli 1.0.3"},
        // Unknown options, with a suggestion where one is close.
        {{"--cout", "3"}, 2, "ondrel-names-cli: unknown option '--cout' (did you mean --count?)"},
        {{"--sylables=3"}, 2, "ondrel-names-cli: unknown option '--sylables' (did you mean --syllables?)"},
        {{"--verbos"}, 2, "ondrel-names-cli: unknown option '--verbos' (did you mean --verbose?)"},
        {{"--syl", "3"}, 2, "ondrel-names-cli: unknown option '--syl' (did you mean --syllables?)"},
        {{"--s"}, 2, "ondrel-names-cli: unknown option '--s' (try --help)"},
        {{"--bogus"}, 2, "ondrel-names-cli: unknown option '--bogus' (try --help)"},
        {{"-mx"}, 2, "ondrel-names-cli: unknown option '-x' (try --help)"},
        {{"-mmxm"}, 2, "ondrel-names-cli: unknown option '-xm' (try --help)"},
        // Values missing, or not strict whole numbers in range.
        {{"-c"}, 2, "ondrel-names-cli: --count needs a whole number of names from 0 to 1000000000"},
        // An empty value after = is an empty value, never the next argument.
        {{"--count="}, 2, count + "''"},
        {{"--count=", "7", "--seed=1"}, 2, count + "''"},
        {{"--seed=1", "--count=", "5"}, 2, count + "''"},
        {{"-c5", "--count=", "--seed=1"}, 2, count + "''"},
        {{"--syllables=", "--count=5"}, 2, syllables + "''"},
        {{"--format=", "json"}, 2, "ondrel-names-cli: --format takes one of text, tsv and json, not ''"},
        {{"--count=", "--count=5", "--seed", "1"}, 0, seedOne, 5},
        {{"--seed", "--count="}, 2, seed + "'--count='"},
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
        // Filters: what they pass, and why they are refused, in one line.
        {{"-m", "-s", "3", "--begins-with", "\u019B\u0313", "--max-letters", "7", "--stats"},
         0,
         "man's names of 3 syllables that begin with '\u019B\u0313' and have at most 7 letters:",
         5},
        {{"--begins-with", "", "--ends-with=", "-c5", "--seed", "1"}, 0, seedOne, 5}, // an empty text: no filter
        // A list of letters without a letter is an empty value.
        {{"--only", ""}, 2, "ondrel-names-cli: --only takes letters, not ''"},
        {{"--avoid", ","}, 2, "ondrel-names-cli: --avoid takes letters, not ','"},
        {{"--stats", "--avoid= "}, 2, "ondrel-names-cli: --avoid takes letters, not ' '"},
        {{"-m", "--only", " ,"}, 2, "ondrel-names-cli: --only takes letters, not ' ,'"},
        {{"--min-letters="},
         2,
         "ondrel-names-cli: --min-letters takes a whole number of letters from 0 to 1000, not ''"},
        {{"-s", "2", "--begins-with", "x\u030Cw"},
         2,
         "ondrel-names-cli: no woman's name of 2 syllables begins with 'x\u030Cw'"},
        {{"--only", "a", "--contains", "i"},
         2,
         "ondrel-names-cli: no woman's name of 3 syllables contains 'i' and has only 'a'"},
        {{"--stats", "--max-letters", "5"},
         2,
         "ondrel-names-cli: no woman's name of 3 syllables has at most 5 letters"},
        {{"--begins-with", "k"},
         2,
         "ondrel-names-cli: --begins-with: 'k' is not a letter of the names (they have k\u02B7 and k\u0313\u02B7)"},
        {{"--avoid", "a\xff"}, 2, "ondrel-names-cli: --avoid: the text is not UTF-8"},
        {{"--ends-with", "a\n"}, 2, "ondrel-names-cli: --ends-with: U+000A is not a letter of the names"},
        {{"--contains"}, 2, "ondrel-names-cli: --contains needs a text of letters"},
        {{"--min-letters", "9", "--max-letters", "7"},
         2,
         "ondrel-names-cli: --min-letters: at least 9 letters is more than at most 7 letters"},
        {{"--max-letters", "1001"},
         2,
         "ondrel-names-cli: --max-letters takes a whole number of letters from 0 to 1000, not '1001'"},
        {{"--unique", "-m", "-s", "2", "-c", "200", "--begins-with", "T'"},
         2,
         "ondrel-names-cli: only 172 different man's names of 2 syllables that begin with '\u019B\u0313' exist, not "
         "200"},
        {{"na\x1b]0;title\x07mes"}, 2, "ondrel-names-cli: unexpected argument 'na\\x1b]0;title\\x07mes' (try --help)"},
    };
    for (const auto& c : cases) {
        const auto run = runInProcess(c.args);
        SCOPED_TRACE(shown(c.args));
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == 0) {
            EXPECT_EQ(firstLine(run.out), c.first);
            if (c.lines > 1) {
                EXPECT_EQ(lines(run.out, "\n").size(), c.lines);
            }
        } else {
            EXPECT_EQ(run.out, "");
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
    EXPECT_EQ(asked.out, help.out);
}

TEST(Cli, VerboseTellsTheSeedThatRepeatsTheList)
{
    const auto run = runCli({"--verbose", "-c", "50"});
    ASSERT_EQ(run.status, 0);
    const auto at = run.err.find("--seed ");
    ASSERT_NE(at, std::string::npos) << run.err;
    const auto seed = run.err.substr(at + 7, run.err.find(' ', at + 7) - at - 7);
    const auto again = runCli({"--seed", seed, "-c", "50"});
    EXPECT_EQ(again.out, run.out);
    EXPECT_EQ(again.err, "");
    // With a seed given there is nothing to tell.
    EXPECT_EQ(runCli({"-v", "--seed", "3"}).err, "");
}

// A cluster of short flags is read in time and memory that grow with its
// length: the parser copied the rest of a cluster at each of its letters, so
// one of 128 KiB, as long as an argument may be, took seconds.
TEST(Cli, AClusterOfFlagsIsReadInLinearMemory)
{
    if (!testing_support::allocationsCounted)
        GTEST_SKIP() << "allocations are not counted here";
    const auto read = [](std::size_t letters) {
        std::string cluster(letters + 1, 'm');
        cluster.front() = '-';
        const std::vector<std::string> args = {cluster, "-c", "2", "--seed", "1"};
        testing_support::ProgramRun run;
        const auto allocations = testing_support::allocationsDuring([&] { run = runInProcess(args); });
        EXPECT_EQ(run.out, runInProcess({"-m", "-c", "2", "--seed", "1"}).out) << letters << " letters";
        return allocations.total;
    };
    const std::size_t half = read(64 * 1024);
    const std::size_t whole = read(128 * 1024 - 2);
    EXPECT_LT(whole, 3 * half) << "twice the letters took " << static_cast<double>(whole) / half << " times the memory";
}
