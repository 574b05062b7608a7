/*
 * Formats a request's name statistics as an aligned text table under a heading. Each row is first
 * built as three strings, a label, a value and a note on accuracy, so that column widths are known
 * before any line is joined. Helpers shorten the doubles, and a figure that is not exact carries
 * its error bound in the note.
 */
#include "cli/stats_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace cli {
namespace {

// The pattern must take exactly one double; a result longer than 63 characters is cut, not written
// past the block.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Three significant digits, but never "100%" for a chance below certainty.
std::string percent(double chance)
{
    if (chance >= 1)
        return "100%";
    if (chance <= 0)
        return "0%";
    std::string text = format("%.3g", chance * 100);
    for (int decimals = 2; text == "100" && decimals <= 8; ++decimals)
        text = format(("%." + std::to_string(decimals) + "f").c_str(), chance * 100);
    if (text.starts_with("100"))
        return "> 99.999999%";
    return text + "%";
}

// "1 in N", N rounded: to a whole number up to a billion, beyond that in powers of ten.
std::string oneIn(double chance)
{
    if (chance <= 0)
        return "never";
    const double n = 1 / chance;
    // A whole number would be too coarse for small odds: a chance of 0.08 gives n = 12.5 and "1 in
    // 12.5".
    if (n < 100)
        return "1 in " + format("%.3g", n);
    if (n < 1e9)
        return "1 in " + format("%.0f", n);
    return "1 in " + format("%.4g", n);
}

std::string note(const names::Figure& figure, bool asPercent)
{
    if (figure.exact)
        return "exact";
    // The bound takes the unit of its value: a percentage for a chance, a plain number for a
    // count.
    return "estimate, error at most " + (asPercent ? percent(figure.error) : format("%.2g", figure.error));
}

} // namespace

std::string describeNames(const names::NameRequest& request)
{
    return std::string(request.kind == names::NameKind::Man ? "man's" : "woman's") + " names of "
        + std::to_string(request.syllables) + (request.syllables == 1 ? " syllable" : " syllables");
}

std::string statsTable(const names::NameRequest& request, const names::NameStatistics& stats)
{
    const auto n = std::to_string(request.count);
    const auto repeat = names::repeatChance(stats, request.count);
    const auto repeats = names::expectedRepeats(stats, request.count);
    const std::vector<std::array<std::string, 3>> rows = {
        {"different names", stats.distinctNames.toString(), "exact"},
        {"two names alike", oneIn(stats.twoAlike()), "exact"},
        {"a repeat among " + n + " names", percent(repeat.value), note(repeat, true)},
        {"expected repeats among " + n, format("%.3g", repeats.value), note(repeats, false)},
    };
    // Labels are padded on the right and values on the left; the note ends the line, so its width
    // is not needed.
    std::array<std::size_t, 2> width{};
    for (const auto& row : rows)
        for (std::size_t c = 0; c < width.size(); ++c)
            width[c] = std::max(width[c], row[c].size());

    std::string table = describeNames(request) + ":\n";
    for (const auto& row : rows) {
        table += "  " + row[0] + std::string(width[0] - row[0].size() + 2, ' ');
        table += std::string(width[1] - row[1].size(), ' ') + row[1] + "  " + row[2] + "\n";
    }
    return table;
}

} // namespace cli
