// The figures in one line, as the web page shows them under its list: the
// same values and notes as the table's rows.
#include "names/records/figures_table.h"
#include "prepared.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string lineFor(names::NameKind kind, std::uint32_t syllables, std::uint64_t count)
{
    const auto prepared = testing_support::prepared({kind, syllables, count, false});
    return names::figuresLine(prepared, std::get<names::NameStatistics>(names::requestFigures(prepared)));
}

} // namespace

TEST(FiguresLine, SaysTheDifferentNamesAndTheChanceOfARepeat)
{
    EXPECT_EQ(lineFor(names::NameKind::Man, 3, 20),
              "355825 different names (exact); a repeat among 20 names: 0.223% (exact)");
    EXPECT_EQ(lineFor(names::NameKind::Man, 2, 5),
              "3913 different names (exact); a repeat among 5 names: 0.67% (exact)");
    // Estimates carry their error, as in the table.
    EXPECT_EQ(lineFor(names::NameKind::Woman, 4, 20),
              "21848521 different names (exact); a repeat among 20 names: 0.0151% (estimate, error at most 1.2e-06%)");
}

TEST(FiguresLine, HoldsTheValuesOfTheTable)
{
    const auto prepared = testing_support::prepared({names::NameKind::Woman, 20, 100'000, false});
    const auto stats = std::get<names::NameStatistics>(names::requestFigures(prepared));
    const std::string table = names::figuresTable(prepared, stats);
    const std::string line = names::figuresLine(prepared, stats);
    const std::string different = line.substr(0, line.find(' '));
    const std::string repeat
        = line.substr(line.find("names: ") + 7, line.find(" (", line.find("names: ")) - line.find("names: ") - 7);
    EXPECT_NE(table.find(different), std::string::npos) << line;
    EXPECT_NE(table.find(repeat), std::string::npos) << line;
}
