#include "names/figures/name_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace names {
namespace {

// The exact chance of a repeat costs one step per name and list position.
constexpr double maxExactRepeatSteps = 5e8;

double ratio(const WideUnsigned& numerator, const WideUnsigned& denominator)
{
    return static_cast<double>(numerator.toLongDouble() / denominator.toLongDouble());
}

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

// With no more names in the list than there are, all may differ: a repeat is
// never certain, even where the chance rounds to 1.
double belowCertainty(double chance) { return std::min(chance, std::nextafter(1.0, 0.0)); }

} // namespace

double NameStatistics::twoAlike() const { return ratio(pairsAlike, draws * draws); }

double NameStatistics::threeAlike() const { return ratio(triplesAlike, draws * draws * draws); }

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
        const auto draws = static_cast<double>(stats.draws.saturated64());
        stats.probabilities.reserve(list->size());
        for (const auto& name : *list)
            stats.probabilities.push_back(static_cast<double>(name.draws) / draws);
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
    if (!stats.probabilities.empty() && different * count <= maxExactRepeatSteps) {
        // P(all different) = n! e_n(p), with the elementary symmetric sums
        // scaled as q_j = j! e_j: all terms positive, so nothing cancels.
        // Two arrays in turn, so that the inner loop has no dependence
        // between its steps and the compiler can vectorise it.
        std::vector<double> q(n + 1, 0.0);
        std::vector<double> next(n + 1, 0.0);
        std::vector<double> index(n + 1);
        std::iota(index.begin(), index.end(), 0.0);
        q[0] = next[0] = 1;
        std::uint64_t top = 0; // q[j] is zero above top
        for (const double p : stats.probabilities) {
            top = std::min<std::uint64_t>(n, top + 1);
            for (std::uint64_t j = 1; j <= top; ++j)
                next[j] = q[j] + p * index[j] * q[j - 1];
            std::swap(q, next);
        }
        return {belowCertainty(1 - std::min(q[n], 1.0)), 0, true};
    }

    // Rigorous bounds on the chance, around its Poisson estimate.
    const double p3 = stats.threeAlike();
    const double pairs = choose(count, 2);
    const double lambda = pairs * p2; // the expected number of equal pairs
    double low = 0;
    double high = std::min(1.0, lambda); // union bound
    // Bonferroni: the pairs minus the overlaps of two pairs.
    low = std::max(low, lambda - 3 * choose(count, 3) * p3 - 3 * choose(count, 4) * p2 * p2);
    // Equally likely names repeat least: P(all different) <= exp(-C(n,2) / names).
    low = std::max(low, -std::expm1(-pairs / different));
    // Chen-Stein for the number of equal pairs; pairs without a common name are independent.
    const double b1 = pairs * (2 * count - 3) * p2 * p2;
    const double b2 = pairs * 2 * (count - 2) * p3;
    const double poissonError = std::min(1.0, 1 / lambda) * (b1 + b2);
    const double poisson = -std::expm1(-lambda);
    low = std::max(low, poisson - poissonError);
    high = std::min(high, poisson + poissonError);
    Figure chance = between(low, std::min(high, 1.0));
    chance.value = belowCertainty(chance.value);
    return chance;
}

} // namespace

Figure repeatChance(const NameStatistics& stats, std::uint64_t n)
{
    Figure chance = chanceOfARepeat(stats, n);
    chance.most = 1;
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
    if (!stats.probabilities.empty()) {
        // n - E[different names] = sum over names of (1 - p)^n - 1 + n p.
        double sum = 0;
        for (const double p : stats.probabilities)
            sum += std::expm1(count * std::log1p(-p)) + count * p;
        return {sum, 0, true};
    }
    // Bonferroni for each name: C(n,2)p^2 - C(n,3)p^3 <= (1-p)^n - 1 + np <= C(n,2)p^2.
    const double lambda = choose(count, 2) * p2;
    const auto different = static_cast<double>(stats.distinctNames.toLongDouble());
    double low = std::max({0.0, lambda - choose(count, 3) * stats.threeAlike(), count - different});
    // Equally likely names repeat least ((1-p)^n is convex in p). Worth it, and
    // free of cancellation, only once the list is not tiny against the names.
    if (count >= different * 1e-3)
        low = std::max(low, count + different * std::expm1(count * std::log1p(-1 / different)));
    // The different names in a list number at least n^2 / (sum of each name's
    // count squared) (Cauchy-Schwarz), whose expectation is n + n(n-1)p2.
    const double high = std::min({lambda, count - 1, count * (count - 1) * p2 / (1 + (count - 1) * p2)});
    return between(low, high);
}

} // namespace names
