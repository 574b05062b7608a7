#include "names/display_form.h"
#include "names/syllable_tables.h"
#include "phonetic_helpers.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using testing_support::lines;
using testing_support::splitsInto;

namespace {

using Run = testing_support::ProgramRun;

Run runCli(const std::vector<std::string>& args) { return testing_support::runProgram(CLI_EXECUTABLE, args); }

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
        ASSERT_TRUE(phonetic.has_value()) << name;
        EXPECT_TRUE(splitsInto(*phonetic, 2, names::WomanSyllables, names::WomanEndings)) << name;
    }
}

TEST(Cli, ASeedRepeatsTheListAndLegacyGivesTheSameNamesAsCodes)
{
    const auto first = runCli({"--seed", "99", "-m", "-c", "500", "-s", "4"});
    const auto again = runCli({"--seed=99", "--man", "--count=500", "--syllables=4"});
    const auto other = runCli({"--seed", "100", "-m", "-c", "500", "-s", "4"});
    const auto legacy = runCli({"--seed", "99", "-m", "-c", "500", "-s", "4", "--legacy", "--crlf"});
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    ASSERT_EQ(legacy.status, 0);
    ASSERT_TRUE(legacy.out.ends_with("\r\n"));
    const auto codes = lines(legacy.out, "\r\n");
    ASSERT_EQ(codes.size(), 500u);
    std::string display;
    for (const auto& name : codes) {
        EXPECT_TRUE(splitsInto(name, 3, names::ManSyllables, names::ManEndings));
        display += names::toDisplay(name) + "\n";
    }
    EXPECT_EQ(display, first.out);
}

TEST(Cli, LargeCountsStreamEveryLine)
{
    // More than one output block, single man's endings as raw codes.
    const auto run = runCli({"-c", "670000", "-s", "1", "-m", "--legacy", "--seed", "1"});
    ASSERT_EQ(run.status, 0);
    const auto names = lines(run.out, "\n");
    ASSERT_EQ(names.size(), 670'000u);
    const auto endings = testing_support::distinctEntries(names::ManEndings);
    std::map<std::string, int> seen;
    for (const auto& name : names)
        ++seen[name];
    for (const auto& [name, times] : seen)
        EXPECT_TRUE(endings.contains(name)) << names::toDisplay(name);
    // t{C4}n is 7 of 67 entries: 70,000 expected, well within 1,000 of it.
    EXPECT_NEAR(seen[testing_support::phonetic("t{C4}n")], 70'000, 1'000);
}

TEST(Cli, ZeroNamesWriteNothing)
{
    const auto run = runCli({"-c", "0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(Cli, BadArgumentsGetOneLineOnStderrAndStatusTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {"-c", "-1"},    {"-c", "1e3"},    {"-c", "2.5"},   {"-c", "1000000001"},
        {"-c", ""},      {"-c", " 5"},     {"-c"},          {"-s", "0"},
        {"-s", "21"},    {"-s", "+3"},     {"--seed", "x"}, {"--seed", "18446744073709551616"},
        {"-m", "-w"},    {"--legacy=yes"}, {"--bogus"},     {"names"},
        {"--count=abc"}, {"--stats=yes"},  {"--unique=1"},  {"--verbose=on"},
    };
    for (const auto& args : cases) {
        const auto run = runCli(args);
        std::string shown;
        for (const auto& a : args)
            shown += "'" + a + "' ";
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_TRUE(run.err.starts_with("ondrel-names-cli: ")) << shown << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << run.err;
    }
}

TEST(Cli, HelpAndVersion)
{
    const auto help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--syllables"), std::string::npos);
    const auto version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "ondrel-names-cli 1.0.3\n");
}

TEST(Cli, StatsPrintsAnAlignedTableAndNoNames)
{
    const auto run = runCli({"--stats", "-m", "-s", "1", "-c", "20"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto rows = lines(run.out, "\n");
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
    EXPECT_NE(certain.out.find("100%  exact"), std::string::npos) << certain.out;
    const auto estimated = runCli({"--stats", "-s", "4", "-c", "1000"});
    EXPECT_NE(estimated.out.find("estimate, error at most"), std::string::npos) << estimated.out;
}

TEST(Cli, UniqueListsHoldEveryNameOnce)
{
    // Up to the very last name there is: the endings themselves, and every
    // two-syllable woman's name.
    const auto all = runCli({"--unique", "-m", "-s", "1", "-c", "43", "--legacy"});
    ASSERT_EQ(all.status, 0) << all.err;
    const auto endings = lines(all.out, "\n");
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
    const auto unique = lines(runCli({"--seed", "7", "-m", "-s", "2", "-c", "500", "--unique"}).out, "\n");
    std::vector<std::string> expected;
    std::set<std::string> seen;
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
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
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
