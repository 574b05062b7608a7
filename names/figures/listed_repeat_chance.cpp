// The chance of a repeat in a list, from how often each name is drawn.

#include "names/figures/listed_repeat_chance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace names {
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
    // Each coefficient s_m (j-1)!/(j-m)! as t_m f_m, with P the largest p:
    // t_m = s_m / P^(m-1) at most 1, and f_m = P^(m-1) (j-1)!/(j-m)! at most
    // (P j)^(m-1), so that neither leaves the double range. t_m within
    // (3m + weights) steps, f_m within 4m.
    const DoubleDouble top = light.empty() ? DoubleDouble{} : light.back().p;
    const double largest = top.hi * (1 + 0x1p-40);
    std::vector<DoubleDouble> sums{{0, 0}};
    std::vector<DoubleDouble> powers(light.size()); // p (p / P)^(m-1)
    std::vector<DoubleDouble> ratios(light.size()); // p / P
    for (std::size_t g = 0; g < light.size(); ++g) {
        powers[g] = light[g].p;
        ratios[g] = light[g].p / top;
    }
    const auto sumsUpTo = [&](std::size_t m) {
        while (sums.size() <= m) {
            DoubleDouble sum;
            for (std::size_t g = 0; g < powers.size(); ++g) {
                sum = sum + powers[g] * light[g].names;
                powers[g] = powers[g] * ratios[g];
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
        DoubleDouble falling{1, 0}; // f_m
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
            inexact += c * std::abs(q[j - m].hi) * (8 * static_cast<double>(m) + groups + 4);
            carried += c * error[j - m];
            belowRange += std::abs(falling.hi) * std::abs(q[j - m].hi);
            // Each later coefficient is at most P j (below 1/4) times the one
            // before, and each q at most 1.
            const double bound = c * largest * static_cast<double>(j) * 2 * (1 + 0x1p-40);
            if (m < j && (bound < std::abs(sum.hi) * 0x1p-130 || bound < 0x1p-1000)) {
                left = bound;
                break;
            }
            falling = falling * top * static_cast<double>(j - m);
        }
        q[j] = sum;
        error[j] = (carried + (inexact + size * static_cast<double>(m + 1)) * DoubleDouble::stepError + left
                    + belowRange * groups * 0x1p-1070)
                * (1 + 0x1p-40)
            + 0x1p-1000;
    }
    return made;
}

} // namespace

std::optional<Enclosure> listedRepeatChance(std::span<const NameStatistics::Weight> weights, std::uint64_t draws,
                                            std::uint64_t n, bool nameByName)
{
    const auto count = static_cast<double>(n);
    const DoubleDouble perDraw = DoubleDouble{1, 0} / DoubleDouble::of(draws);
    std::vector<NamesOfAWeight> light;
    std::vector<NamesOfAWeight> heavy;
    double heavyNames = 0;
    for (const auto& weight : weights) {
        const NamesOfAWeight names{DoubleDouble::of(weight.draws) * perDraw, static_cast<double>(weight.names)};
        if (nameByName || names.p.hi * count >= 0.25) {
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
    // Name by name, every term is positive, so nothing cancels and each
    // step's error stays relative; the errors the sums start with are carried
    // along as the sums are. Two arrays in turn, so that the inner loop has no
    // dependence between its steps.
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
    if (!std::isfinite(r[n].hi) || !std::isfinite(error[n]))
        return std::nullopt; // never a range of NaN: the bounds take over
    return Enclosure::around(DoubleDouble{1, 0} - r[n], 0,
                             std::abs(r[n].hi) * relative + error[n] * (1 + 0x1p-40) + absolute);
}

} // namespace names
