#include "names/figures/name_statistics.h"

#include "names/figures/double_double.h"
#include "names/figures/listed_repeat_chance.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace names {
namespace {

// The exact chance of a repeat costs, at the most, one step per name and list
// position (when every name is taken name by name).
constexpr double maxExactRepeatSteps = 5e8;

double choose(double n, int k)
{
    double result = 1;
    for (int i = 0; i < k; ++i)
        result *= (n - i) / (i + 1);
    return result;
}

// value +- error covering [low, high].
Figure between(double low, double high)
{
    low = std::max(low, 0.0);
    high = std::max(high, low);
    return {(low + high) / 2, (high - low) / 2, false};
}

// A bound worked out in double precision from a few terms no larger than
// `size`, moved outwards by far more than their rounding (and the library's
// exp and log) can add up to.
double lowered(double bound, double size) { return bound - std::abs(size) * 0x1p-48; }
double raised(double bound, double size) { return bound + std::abs(size) * 0x1p-48; }

// With no more names in the list than there are, all may differ: a repeat is
// never certain, even where the chance rounds to 1.
double belowCertainty(double chance) { return std::min(chance, std::nextafter(1.0, 0.0)); }

// The figure an enclosure of the truth gives: exact when the whole range
// rounds to one double, else the range itself.
Figure fromEnclosure(const Enclosure& truth)
{
    if (const auto value = commonRounding(truth.low, truth.high))
        return {*value, 0, true};
    return between(truth.low.hi - std::abs(truth.low.hi) * 0x1p-52, truth.high.hi + std::abs(truth.high.hi) * 0x1p-52);
}

} // namespace

double NameStatistics::twoAlike() const { return WideUnsigned::nearestRatio(pairsAlike, draws * draws); }

double NameStatistics::threeAlike() const { return WideUnsigned::nearestRatio(triplesAlike, draws * draws * draws); }

NameStatistics nameStatistics(const FilterPaths& paths)
{
    NameStatistics stats;
    stats.distinctNames = countDistinctNames(paths);
    stats.draws = paths.passingDraws();
    if (stats.distinctNames.isZero())
        return stats;
    stats.pairsAlike = namesAlikeNumerator(paths, 2);
    stats.triplesAlike = namesAlikeNumerator(paths, 3);
    if (const auto list = listDistinctNames(paths, maxListedSequences)) {
        std::map<std::uint64_t, std::uint64_t> names; // draws -> names
        for (const auto& name : *list)
            ++names[name.draws];
        for (const auto& [draws, count] : names)
            stats.weights.push_back({draws, count});
    }
    return stats;
}

double Figure::errorBound() const { return exact ? 0 : std::max(error, std::abs(value) * 0x1p-50); }

double Figure::low() const { return std::max(0.0, value - errorBound()); }

double Figure::high() const { return std::min(most, value + errorBound()); }

namespace {

Figure chanceOfARepeat(const NameStatistics& stats, std::uint64_t n)
{
    const auto different = static_cast<double>(stats.distinctNames.toLongDouble());
    if (n < 2)
        return {0, 0, true};
    if (static_cast<long double>(n) > stats.distinctNames.toLongDouble())
        return {1, 0, true}; // more names than there are
    const double p2 = stats.twoAlike();
    if (n == 2)
        return {p2, 0, true};

    const auto count = static_cast<double>(n);
    if (!stats.weights.empty() && different * count <= maxExactRepeatSteps) {
        // Equally likely names repeat least: P(all different) <= exp(-C(n,2) / names),
        // below 2^-64 here, so the chance lies in (1 - 2^-64, 1) and rounds to 1.
        if (count * (count - 1) / 2 > 45 * different)
            return {1, 0, true};
        // The quick way first; name by name only where it leaves the double undecided.
        std::optional<Figure> bounded;
        for (const bool nameByName : {false, true})
            if (const auto chance = listedRepeatChance(stats.weights, stats.draws.saturated64(), n, nameByName)) {
                const Figure figure = fromEnclosure(*chance);
                if (figure.exact)
                    return figure;
                bounded = bounded ? bounded : figure;
            }
        if (bounded)
            return *bounded;
    }

    // Rigorous bounds on the chance, around its Poisson estimate.
    const double p3 = stats.threeAlike();
    const double pairs = choose(count, 2);
    const double lambda = pairs * p2; // the expected number of equal pairs
    double low = 0;
    double high = std::min(1.0, raised(lambda, lambda)); // union bound
    // Bonferroni: the pairs minus the overlaps of two pairs.
    const double overlaps = 3 * choose(count, 3) * p3 + 3 * choose(count, 4) * p2 * p2;
    low = std::max(low, lowered(lambda - overlaps, lambda + overlaps));
    // Equally likely names repeat least: P(all different) <= exp(-C(n,2) / names).
    const double uniform = -std::expm1(-pairs / different);
    low = std::max(low, lowered(uniform, uniform));
    // Chen-Stein for the number of equal pairs; pairs without a common name are independent.
    const double b1 = pairs * (2 * count - 3) * p2 * p2;
    const double b2 = pairs * 2 * (count - 2) * p3;
    const double poissonError = std::min(1.0, 1 / lambda) * (b1 + b2);
    const double poisson = -std::expm1(-lambda);
    low = std::max(low, lowered(poisson - poissonError, poisson + poissonError));
    high = std::min(high, raised(poisson + poissonError, poisson + poissonError));
    return between(low, std::min(high, 1.0));
}

// (1 - x)^n - 1 + n x for one name drawn with probability x = draws / total,
// n >= 3, with its relative and absolute error: what the name adds to the
// expected repeats.
struct Worked {
    DoubleDouble value;
    double relativeError = 0;
    double absoluteError = 0;
};

Worked repeatsOfAName(std::uint64_t draws, std::uint64_t total, std::uint64_t n)
{
    const DoubleDouble perDraw = DoubleDouble{1, 0} / DoubleDouble::of(total);
    const DoubleDouble x = DoubleDouble::of(draws) * perDraw;
    const auto count = static_cast<double>(n);
    if (x.hi * count <= 0.25) {
        // C(n,2) x^2 - C(n,3) x^3 + ...: each term at most a twelfth of the
        // one before, so the sum is near its first term, and what is left
        // after the last term taken is less than that term.
        const std::uint64_t pairs = n % 2 == 0 ? n / 2 * (n - 1) : (n - 1) / 2 * n;
        DoubleDouble term = DoubleDouble::of(pairs) * x * x;
        DoubleDouble sum = term;
        double terms = 1;
        std::uint64_t j = 2;
        for (; j < n && term.hi > sum.hi * 0x1p-110; ++j, ++terms) {
            term = term * x * static_cast<double>(n - j) / DoubleDouble::of(j + 1);
            sum = j % 2 == 0 ? sum - term : sum + term;
        }
        // Term j is the product of some 5j steps; with the sums, and the
        // first term's share (below 12/11), that stays within 8 steps a term.
        return {sum, errorOfSteps(8 * terms + 8), j < n ? std::abs(term.hi) : 0};
    }
    // (1 - x)^n by squaring: the base's error (two steps) and each squaring's
    // add up to three steps n times over, and each product one; then - 1 + n x,
    // whose errors are counted apart, as the sum may be some 60 times smaller
    // than its parts (it is at least (n x)^2 / 2 - (n x)^3 / 6).
    const DoubleDouble base = DoubleDouble::of(total - draws) * perDraw;
    DoubleDouble power{1, 0};
    DoubleDouble square = base;
    for (std::uint64_t e = n; e != 0; e >>= 1) {
        if ((e & 1) != 0)
            power = power * square;
        square = square * square;
    }
    const double powerError = errorOfSteps(3 * count + 130);
    const DoubleDouble linear = x * count - DoubleDouble{1, 0};
    const double absolute = std::abs(power.hi) * powerError + std::abs(linear.hi + 1) * errorOfSteps(4)
        + std::abs(linear.hi) * DoubleDouble::stepError + 0x1p-1000;
    return {power + linear, DoubleDouble::stepError, absolute};
}

// n - E[different names] = sum over names of (1 - p)^n - 1 + n p, each
// weight's share worked out once: every term positive.
Figure exactExpectedRepeats(const NameStatistics& stats, std::uint64_t n)
{
    const std::uint64_t total = stats.draws.saturated64();
    DoubleDouble sum;
    double absolute = 0;
    for (const auto& weight : stats.weights) {
        const Worked share = repeatsOfAName(weight.draws, total, n);
        const auto names = static_cast<double>(weight.names);
        sum = sum + share.value * names;
        absolute += names * (std::abs(share.value.hi) * share.relativeError + share.absoluteError);
    }
    const auto additions = static_cast<double>(2 * stats.weights.size() + 1);
    return fromEnclosure(Enclosure::around(sum, errorOfSteps(additions), absolute * (1 + 0x1p-40)));
}

} // namespace

Figure repeatChance(const NameStatistics& stats, std::uint64_t n)
{
    Figure chance = chanceOfARepeat(stats, n);
    chance.most = 1;
    chance.belowMost = WideUnsigned(n) <= stats.distinctNames;
    if (!chance.exact && chance.belowMost)
        chance.value = belowCertainty(chance.value);
    return chance;
}

Figure expectedRepeats(const NameStatistics& stats, std::uint64_t n)
{
    if (n < 2)
        return {0, 0, true};
    const double p2 = stats.twoAlike();
    if (n == 2)
        return {p2, 0, true};
    const auto count = static_cast<double>(n);
    if (!stats.weights.empty())
        return exactExpectedRepeats(stats, n);
    // Bonferroni for each name: C(n,2)p^2 - C(n,3)p^3 <= (1-p)^n - 1 + np <= C(n,2)p^2.
    const double lambda = choose(count, 2) * p2;
    const auto different = static_cast<double>(stats.distinctNames.toLongDouble());
    const double triples = choose(count, 3) * stats.threeAlike();
    // n - names is exact while the names are fewer than 2^53, and below 0 beyond.
    double low = std::max({0.0, lowered(lambda - triples, lambda + triples), count - different});
    // Equally likely names repeat least ((1-p)^n is convex in p). Worth it, and
    // free of cancellation, only once the list is not tiny against the names.
    if (count >= different * 1e-3) {
        const double missing = different * std::expm1(count * std::log1p(-1 / different));
        low = std::max(low, lowered(count + missing, 2 * count));
    }
    // The different names in a list number at least n^2 / (sum of each name's
    // count squared) (Cauchy-Schwarz), whose expectation is n + n(n-1)p2.
    const double spread = count * (count - 1) * p2 / (1 + (count - 1) * p2);
    const double high = std::min({raised(lambda, lambda), count - 1, raised(spread, spread)});
    return between(low, high);
}

} // namespace names
