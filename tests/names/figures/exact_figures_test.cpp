// The figures against their exact values, worked out here from every name
// the tables make and its draws, in whole numbers of any size.

#include "every_name.h"
#include "exact_ratio.h"
#include "filter_reference.h"
#include "names/figures/name_statistics.h"
#include "names/tables/display_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace names;
using testing_support::BigUnsigned;
using testing_support::ExactRatio;

namespace {

// The truth about a figure: the exact value, or a range known to hold it.
struct Truth {
    ExactRatio low;
    ExactRatio high;
};

Truth exactly(const ExactRatio& value) { return {value, value}; }

// The names a filter passes, by weight: draws -> how many names are drawn so often.
struct Weights {
    std::map<std::uint64_t, std::uint64_t> names;
    std::uint64_t draws = 0;
    std::uint64_t count = 0;
};

Weights weightsOf(NameKind kind, std::uint32_t leading, const NameFilter& filter)
{
    const testing_support::ReferenceFilter reference(filter);
    const auto first = testing_support::displayLetters(filter.beginsWith);
    const auto last = testing_support::displayLetters(filter.endsWith);
    // A name begins with its first entry's first letter, and ends with its
    // ending's last letters when the ending has as many: the names of four
    // syllables are walked from the entries that can begin and end them.
    const auto keep = [&](std::uint32_t position, std::string_view entry) {
        const auto letters = testing_support::displayLetters(toDisplay(entry));
        if (position == 0 && !first.empty() && letters.front() != first.front())
            return false;
        return position != leading || letters.size() < last.size()
            || std::equal(last.rbegin(), last.rend(), letters.rbegin());
    };
    Weights weights;
    for (const auto& [name, draws] : testing_support::everyName(kind, leading, keep))
        if (reference.passes(testing_support::displayLetters(toDisplay(name)))) {
            ++weights.names[draws];
            weights.draws += draws;
            ++weights.count;
        }
    return weights;
}

BigUnsigned factorial(std::uint64_t n)
{
    BigUnsigned result = 1;
    for (std::uint64_t i = 2; i <= n; ++i)
        result = result * BigUnsigned(i);
    return result;
}

// A range [whole, whole + tail] (the tail rounded up to a multiple of 2^-200).
Truth upTo(std::uint64_t whole, double tail)
{
    constexpr int scale = 200;
    int e = 0;
    const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(tail, &e), 53));
    const int shift = e + scale - 53; // tail * 2^scale = m * 2^shift
    const BigUnsigned extra = shift >= 0 ? BigUnsigned(m + 1).shifted(static_cast<unsigned>(shift))
                                         : BigUnsigned((shift > -64 ? m >> -shift : 0) + 1);
    const BigUnsigned denominator = BigUnsigned(1).shifted(scale);
    const BigUnsigned low = BigUnsigned(whole).shifted(scale);
    return {{low, denominator}, {low + extra, denominator}};
}

// The chance that a list of n names holds a repeat, when it can be worked out here.
std::optional<Truth> repeatTruth(const Weights& w, std::uint64_t n)
{
    if (n < 2)
        return exactly({0});
    if (n > w.count)
        return exactly({1});
    const auto names = static_cast<double>(w.count);
    const auto count = static_cast<double>(n);
    // Equally likely names repeat least: all differ at most exp(-C(n,2) / names) of the time.
    if (count * (count - 1) / 2 / names > 81 * std::log(2.0))
        return Truth{{BigUnsigned(1).shifted(80) - 1, BigUnsigned(1).shifted(80)}, {1}};
    if (n > 100)
        return std::nullopt;
    // n! e_n(draws) / draws^n of them all differ; e_j as the coefficients of
    // the product over weights of (1 + draws x)^names.
    std::vector<BigUnsigned> e(n + 1);
    e[0] = 1;
    for (const auto& [draws, names] : w.names) {
        std::vector<BigUnsigned> factor{1}; // C(names, i) draws^i
        for (std::uint64_t i = 0; i < std::min(n, names); ++i) {
            BigUnsigned next = factor.back() * BigUnsigned((names - i) * draws);
            next /= static_cast<std::uint32_t>(i + 1);
            factor.push_back(next);
        }
        std::vector<BigUnsigned> product(n + 1);
        for (std::uint64_t j = 0; j <= n; ++j)
            for (std::uint64_t i = 0; i < factor.size() && i <= j; ++i)
                if (!e[j - i].isZero())
                    product[j] += factor[i] * e[j - i];
        e.swap(product);
    }
    const BigUnsigned all = BigUnsigned::power(w.draws, n);
    return exactly({all - factorial(n) * e[n], all});
}

// n - E[different names in a list of n] = n - names + sum over names of (1 - p)^n.
std::optional<Truth> repeatsTruth(const Weights& w, std::uint64_t n)
{
    if (n < 2)
        return exactly({0});
    if (static_cast<double>(n) * std::log2(static_cast<double>(w.draws)) <= 30'000) {
        const BigUnsigned all = BigUnsigned::power(w.draws, n);
        BigUnsigned sum = all * BigUnsigned(n);
        for (const auto& [draws, names] : w.names)
            sum += BigUnsigned::power(w.draws - draws, n) * BigUnsigned(names);
        return exactly({sum - all * BigUnsigned(w.count), all});
    }
    // Long lists: each name is missing from one at most exp(-n p) of the time.
    if (n < w.count)
        return std::nullopt;
    const auto rarest = static_cast<double>(w.names.begin()->first) / static_cast<double>(w.draws);
    const double tail = static_cast<double>(w.count) * std::exp(-static_cast<double>(n) * rarest) * 1.001;
    if (tail > static_cast<double>(n - w.count) * 0x1p-70)
        return std::nullopt;
    return upTo(n - w.count, tail);
}

std::string show(const Figure& figure)
{
    return std::to_string(figure.value)
        + (figure.exact ? " exact"
                        : " in [" + std::to_string(figure.low()) + ", " + std::to_string(figure.high()) + "]");
}

void expectHolds(const Figure& figure, const Truth& truth)
{
    if (figure.exact) {
        EXPECT_TRUE(truth.low.roundsTo(figure.value) && truth.high.roundsTo(figure.value))
            << "marked exact, not the nearest double: " << std::hexfloat << figure.value;
        return;
    }
    EXPECT_TRUE(truth.low.compareWith(figure.low()) >= 0) << "low above the truth: " << show(figure);
    EXPECT_TRUE(truth.high.compareWith(figure.high()) <= 0) << "high below the truth: " << show(figure);
}

} // namespace

TEST(ExactFigures, AreTheNearestDoubleAndBoundsHoldTheTruth)
{
    const struct {
        NameKind kind;
        std::uint32_t leading;
        NameFilter filter;
    } cases[] = {
        {NameKind::Man, 0, {}},
        {NameKind::Woman, 0, {}},
        {NameKind::Man, 0, {.endsWith = "t"}},
        {NameKind::Man, 1, {}},
        {NameKind::Woman, 1, {}},
        {NameKind::Woman, 1, {.avoid = "a\u0259"}},
        {NameKind::Man, 2, {}},
        {NameKind::Man, 2, {.avoid = "m", .minLetters = 7}},
        {NameKind::Woman, 2, {.contains = "\u0259c"}},
        {NameKind::Man, 3, {.beginsWith = "\u019B\u0313", .endsWith = "t"}},
        {NameKind::Woman, 3, {.beginsWith = "\u0294", .endsWith = "a\u0294"}},
    };
    const std::uint64_t counts[] = {2, 3, 5, 20, 44, 100, 1000, 1'000'000, 1'000'000'000};
    for (const auto& c : cases) {
        const auto letters = std::get<LetterFilter>(readFilter(c.filter));
        SCOPED_TRACE(std::string(c.kind == NameKind::Man ? "man" : "woman") + ", " + std::to_string(c.leading + 1)
                     + " syllables, " + describeFilter(letters));
        const Weights weights = weightsOf(c.kind, c.leading, c.filter);
        const auto listed = nameStatistics(FilterPaths(vocabularyFor(c.kind), c.leading, letters));
        ASSERT_FALSE(listed.weights.empty());
        // The same numbers without the list of names: the figures then fall back to bounds.
        auto bounded = listed;
        bounded.weights.clear();

        BigUnsigned pairs;
        for (const auto& [draws, names] : weights.names)
            pairs += BigUnsigned(draws) * draws * names;
        const ExactRatio twoAlike{pairs, BigUnsigned(weights.draws) * weights.draws};
        EXPECT_TRUE(twoAlike.roundsTo(listed.twoAlike()));
        for (const auto n : counts) {
            SCOPED_TRACE(std::to_string(n) + " names");
            for (const NameStatistics* stats : {&listed, static_cast<const NameStatistics*>(&bounded)}) {
                if (const auto truth = repeatTruth(weights, n))
                    expectHolds(repeatChance(*stats, n), *truth);
                if (const auto truth = repeatsTruth(weights, n))
                    expectHolds(expectedRepeats(*stats, n), *truth);
            }
        }
    }
}
