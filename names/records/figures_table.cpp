#include "names/records/figures_table.h"

#include "names/tables/word_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace names {
namespace {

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
    if (n < 100)
        return "1 in " + format("%.3g", n);
    if (n < 1e9)
        return "1 in " + format("%.0f", n);
    return "1 in " + format("%.4g", n);
}

// x rounded to `digits` significant digits, up or down, so that a bound rounded for display stays a bound.
double rounded(double x, int digits, bool up)
{
    if (!(x > 0) || !std::isfinite(x))
        return x;
    const double scale = std::pow(10.0, std::floor(std::log10(x)) - (digits - 1));
    const double steps = x / scale;
    // The slack keeps a value that already has `digits` digits from moving by one.
    return (up ? std::ceil(steps * (1 - 1e-12)) : std::floor(steps * (1 + 1e-12))) * scale;
}

// An estimate whose error exceeds this share of its value is shown as the
// range it lies in: "5e+08, error at most 5e+08" would say nothing.
constexpr double widestEstimate = 0.1;

// A row's value and its note: exact, an estimate with its error, or the range
// the figure is only known to lie in. Bounds are written in the figure's own
// notation and rounded outwards, so a bound too small to show is never 0.
std::array<std::string, 2> valueAndNote(const Figure& figure, bool asPercent)
{
    const auto text = [&](double x, int digits) {
        return asPercent ? percent(x) : format(("%." + std::to_string(digits) + "g").c_str(), x);
    };
    if (figure.exact) {
        const double below = std::nextafter(figure.most, 0.0);
        return {text(figure.belowMost ? std::min(figure.value, below) : figure.value, 3), "exact"};
    }
    const double error = figure.errorBound();
    if (error <= figure.value * widestEstimate) {
        const double shown = rounded(asPercent ? error * 100 : error, 2, true);
        return {text(figure.value, 3), "estimate, error at most " + format("%.2g", shown) + (asPercent ? "%" : "")};
    }
    const double low = rounded(figure.low(), 3, false);
    const double high = rounded(figure.high(), 3, true);
    return {text(low, 3) + " to " + text(high, 3), "only bounded: lies in this range"};
}

// The rows of the figures: what, its value, and its note.
using FigureRow = std::array<std::string, 3>;

std::vector<FigureRow> figureRows(const NameRequest& request, const NameStatistics& stats)
{
    const auto n = std::to_string(request.count);
    const auto names = counted(request.count, "name", "names");
    const auto [repeatValue, repeatNote] = valueAndNote(repeatChance(stats, request.count), true);
    const auto [repeatsValue, repeatsNote] = valueAndNote(expectedRepeats(stats, request.count), false);
    return {
        {"different names", stats.distinctNames.toString(), "exact"},
        {"two names alike", oneIn(stats.twoAlike()), "exact"},
        {"a repeat among " + names, repeatValue, repeatNote},
        {"expected repeats among " + n, repeatsValue, repeatsNote},
    };
}

} // namespace

std::string figuresTable(const PreparedRequest& prepared, const NameStatistics& stats)
{
    const auto rows = figureRows(prepared.request(), stats);
    std::array<std::size_t, 2> width{};
    for (const auto& row : rows)
        for (std::size_t c = 0; c < width.size(); ++c)
            width[c] = std::max(width[c], row[c].size());

    std::string table = prepared.describe() + ":\n";
    for (const auto& row : rows) {
        table += "  " + row[0] + std::string(width[0] - row[0].size() + 2, ' ');
        table += std::string(width[1] - row[1].size(), ' ') + row[1] + "  " + row[2] + "\n";
    }
    return table;
}

std::string figuresLine(const PreparedRequest& prepared, const NameStatistics& stats)
{
    const auto rows = figureRows(prepared.request(), stats);
    const auto& different = rows[0];
    const auto& [repeat, repeatValue, repeatNote] = rows[2];
    return counted(different[1], "different name", "different names") + " (" + different[2] + "); " + repeat + ": "
        + repeatValue + " (" + repeatNote + ")";
}

} // namespace names
