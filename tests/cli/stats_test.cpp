#include "cli_runs.h"
#include "phonetic_helpers.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using testing_support::lines;
using testing_support::runCli;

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

    // A bound far below its figure keeps the figure's notation rather than
    // rounding to 0; a figure known only within wide bounds shows the range.
    const auto tiny = runCli({"--stats", "-m", "-s", "20", "-c", "1000000000"});
    EXPECT_TRUE(
        std::regex_search(tiny.out, std::regex("  7.82e-16%  estimate, error at most [1-9](\\.[0-9])?e-[0-9]+%\n")))
        << tiny.out;
    EXPECT_EQ(tiny.out.find("at most 0"), std::string::npos) << tiny.out;
    const auto wide = runCli({"--stats", "-m", "-s", "5", "-c", "1000000000"});
    EXPECT_NE(wide.out.find("  1.52e+08 to 7.83e+08  only bounded: lies in this range\n"), std::string::npos)
        << wide.out;
}
