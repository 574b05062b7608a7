#include "names/figures/name_statistics.h"

#include "names/figures/double_double.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace names {
namespace {

// The exact chance of a repeat costs one step per name and list position.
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

// The relative error of a value worked out through `steps` operations, each
// taking the errors of its operands and adding one of its own.
double errorOfSteps(double steps) { return steps * DoubleDouble::stepError * (1 + 0x1p-20); }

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

// How the sums below are scaled: r_j = a_j j! e_j(p) with a_j = C(n, j)
// capped at C(n, J) (the largest below 2^900) in the middle, so that a_0 =
// a_n = 1 and every a_j / a_{j-1} = g_j / j for a whole number g_j.
class SumScale {
public:
    explicit SumScale(std::uint64_t n) : n_(n)
    {
        double binomial = 1;
        for (; capped_ < n / 2
             && binomial * static_cast<double>(n - capped_) <= 0x1p900 * static_cast<double>(capped_ + 1);
             ++capped_)
            binomial *= static_cast<double>(n - capped_) / static_cast<double>(capped_ + 1);
        for (std::uint64_t j = capped_; j < n / 2; ++j)
            overCap_ += std::log2(static_cast<double>(n - j) / static_cast<double>(j + 1));
    }

    double factor(std::uint64_t j) const
    {
        return static_cast<double>(j > capped_ && j <= n_ - capped_ ? j : n_ - j + 1);
    }
    // A change of r_j reaches r_n at most C(n, j) / a_j <= 2^overCap() times over.
    double overCap() const { return overCap_ + 1; }

private:
    std::uint64_t n_;
    std::uint64_t capped_ = 0;
    double overCap_ = 0;
};

// The names of one weight, drawn with probability p each.
struct NamesOfAWeight {
    DoubleDouble p;
    double names = 0;
};

// q_j = j! e_j(p) for j = 0 to n, the elementary symmetric sums of the
// probabilities of the names given, each with how far it may be from the
// truth.
struct SymmetricSums {
    std::vector<DoubleDouble> q;
    std::vector<double> error;
};

// From the power sums s_m of the probabilities: the product of (1 + p x) over
// the names is exp(sum of (-1)^(m+1) s_m x^m / m), which gives
// q_j = sum over m of (-1)^(m+1) s_m (j-1)!/(j-m)! q_{j-m}. With n times the
// largest p below 1/4, the terms fall at least fourfold, so few are taken and
// the rest bounded: some n * 20 steps, rather than one per name and position.
// The signs alternate, so the error is bounded as it goes, from the terms' sizes.
SymmetricSums fromPowerSums(const std::vector<NamesOfAWeight>& light, std::uint64_t n)
{
    const double largest = light.empty() ? 0 : light.back().p.hi * (1 + 0x1p-40);
    // s_m, as far as the terms need them; each within (4m + weights) steps.
    std::vector<DoubleDouble> sums{{0, 0}};
    std::vector<DoubleDouble> powers(light.size());
    std::transform(light.begin(), light.end(), powers.begin(), [](const NamesOfAWeight& w) { return w.p; });
    const auto sumsUpTo = [&](std::size_t m) {
        while (sums.size() <= m) {
            DoubleDouble sum;
            for (std::size_t g = 0; g < powers.size(); ++g) {
                sum = sum + powers[g] * light[g].names;
                powers[g] = powers[g] * light[g].p;
            }
            sums.push_back(sum);
        }
    };
    const auto groups = static_cast<double>(light.size());

    SymmetricSums made{std::vector<DoubleDouble>(n + 1), std::vector<double>(n + 1)};
    auto& q = made.q;
    auto& error = made.error;
    q[0] = {1, 0};
    for (std::uint64_t j = 1; j <= n && !light.empty(); ++j) {
        DoubleDouble sum;
        DoubleDouble falling{1, 0}; // (j-1)!/(j-m)!
        double size = 0;            // of the terms, for the rounding of the sum
        double inexact = 0;         // of the terms, by the steps each took
        double carried = 0;         // the errors of the q_{j-m} the terms take
        double left = 0;            // what the terms not taken can add up to
        double belowRange = 0;      // of the terms, for powers too small for a double
        std::uint64_t m = 1;
        for (; m <= j; ++m) {
            sumsUpTo(m);
            const DoubleDouble coefficient = sums[m] * falling;
            const DoubleDouble term = coefficient * q[j - m];
            sum = m % 2 == 1 ? sum + term : sum - term;
            const double c = std::abs(coefficient.hi);
            size += c * std::abs(q[j - m].hi);
            inexact += c * std::abs(q[j - m].hi) * (4 * static_cast<double>(m) + groups + 4);
            carried += c * error[j - m];
            belowRange += std::abs(falling.hi) * std::abs(q[j - m].hi);
            // Each later coefficient is at most largest * j times the one
            // before, and each q at most 1.
            const double bound = c * largest * static_cast<double>(j) * 2 * (1 + 0x1p-40);
            if (m < j && bound < std::abs(sum.hi) * 0x1p-130) {
                left = bound;
                break;
            }
            falling = falling * static_cast<double>(j - m);
        }
        q[j] = sum;
        error[j] = (carried + (inexact + size * static_cast<double>(m + 1)) * DoubleDouble::stepError + left
                    + belowRange * groups * 0x1p-1070)
                * (1 + 0x1p-40)
            + 0x1p-1000;
    }
    return made;
}

// P(all of n names different) = n! e_n(p). The names drawn often (n p at
// least 1/4) are taken name by name, e'_j = e_j + p e_{j-1}, into the sums
// of the others, or of all when `everyName`. All terms are positive there,
// so nothing cancels and each step's error stays relative; scaled by
// SumScale, a value that sinks to the bottom of the double range (where only
// 2^-1074 is certain) counts for little in r_n. Two arrays in turn, so that
// the inner loop has no dependence between its steps. Nothing when the
// error bound leaves the double undecided.
std::optional<Figure> chanceOfAllDifferent(const NameStatistics& stats, std::uint64_t n, bool everyName)
{
    const auto count = static_cast<double>(n);
    const DoubleDouble perDraw = DoubleDouble{1, 0} / DoubleDouble::of(stats.draws.saturated64());
    std::vector<NamesOfAWeight> light;
    std::vector<NamesOfAWeight> heavy;
    double heavyNames = 0;
    for (const auto& weight : stats.weights) {
        const NamesOfAWeight names{DoubleDouble::of(weight.draws) * perDraw, static_cast<double>(weight.names)};
        if (everyName || names.p.hi * count >= 0.25) {
            heavy.push_back(names);
            heavyNames += names.names;
        } else {
            light.push_back(names);
        }
    }
    const SumScale scale(n);
    const double steps = heavyNames * count;

    // r_j = a_j q_j, with the bound on its error scaled alike.
    const SymmetricSums start = fromPowerSums(light, n);
    std::vector<DoubleDouble> r(n + 1);
    std::vector<double> error(n + 1);
    DoubleDouble scaling{1, 0}; // a_j, within 2j steps
    double smallest = 1;        // of the r_j
    for (std::uint64_t j = 0; j <= n; ++j) {
        if (j > 0)
            scaling = scaling * scale.factor(j) / DoubleDouble::of(j);
        r[j] = scaling * start.q[j];
        error[j]
            = (std::abs(scaling.hi) * start.error[j] + std::abs(r[j].hi) * errorOfSteps(2 * static_cast<double>(j) + 2))
            * (1 + 0x1p-40);
        smallest = std::min(smallest, r[j].hi);
    }
    // The sums only grow name by name, so none sinks to the bottom of the
    // double range when none starts near it; otherwise 2^-1074 or so is all
    // that is certain of such a value, and r_n may take it 2^overCap() times over.
    const double leastP = heavy.empty() ? 1 : heavy.front().p.hi;
    double absolute = 0;
    if (!(smallest * leastP > 0x1p-960)) {
        if (std::log2(steps + 1) + scale.overCap() - 1070 > -120)
            return std::nullopt;
        absolute = std::ldexp(steps + 1, static_cast<int>(std::ceil(scale.overCap())) - 1070);
    }
    std::vector<DoubleDouble> next = r;
    std::vector<double> nextError = error;
    std::vector<DoubleDouble> times(n + 1); // p g_j, for the names of one weight
    for (const auto& weight : heavy) {
        for (std::uint64_t j = 1; j <= n; ++j)
            times[j] = weight.p * scale.factor(j);
        for (double name = 0; name < weight.names; ++name) {
            for (std::uint64_t j = 1; j <= n; ++j) {
                next[j] = r[j] + times[j] * r[j - 1];
                nextError[j] = (error[j] + std::abs(times[j].hi) * error[j - 1]) * (1 + 0x1p-50);
            }
            std::swap(r, next);
            std::swap(error, nextError);
        }
    }
    // Each name adds five steps to the longest chain: p (two), its times g_j,
    // the product and the sum.
    const double relative = errorOfSteps(5 * heavyNames + 1);
    return fromEnclosure(Enclosure::around(DoubleDouble{1, 0} - r[n], 0,
                                           std::abs(r[n].hi) * relative + error[n] * (1 + 0x1p-40) + absolute));
}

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
        if (const auto exact = chanceOfAllDifferent(stats, n, false))
            return *exact;
        if (const auto exact = chanceOfAllDifferent(stats, n, true))
            return *exact;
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
    // add up to three steps n times over, and each product one; then
    // - 1 + n x, which cancels
    // at most 60-fold since the sum is at least (n x)^2 / 2 - (n x)^3 / 6.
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
