#include "names/figures/name_statistics.h"

#include <benchmark/benchmark.h>

using namespace names;

namespace {

// Each figure for man's and woman's names of 1 to 4 syllables (the argument).
NameKind kindOf(const benchmark::State& state) { return state.range(0) == 0 ? NameKind::Man : NameKind::Woman; }
// The last syllable is the ending, so a name of 1 syllable has 0 leading ones. An argument of 0
// would wrap round to 4294967295.
std::uint32_t leadingOf(const benchmark::State& state) { return static_cast<std::uint32_t>(state.range(1) - 1); }

void DistinctNames(benchmark::State& state)
{
    const FilterPaths paths(vocabularyFor(kindOf(state)), leadingOf(state), {});
    for (auto _ : state)
        benchmark::DoNotOptimize(countDistinctNames(paths));
}

void TwoNamesAlike(benchmark::State& state)
{
    const FilterPaths paths(vocabularyFor(kindOf(state)), leadingOf(state), {});
    for (auto _ : state)
        benchmark::DoNotOptimize(namesAlikeNumerator(paths, 2));
}

void ThreeNamesAlike(benchmark::State& state)
{
    const FilterPaths paths(vocabularyFor(kindOf(state)), leadingOf(state), {});
    for (auto _ : state)
        benchmark::DoNotOptimize(namesAlikeNumerator(paths, 3));
}

// Everything --stats prints for a list of 20 and of 1000 names.
void AllFigures(benchmark::State& state)
{
    for (auto _ : state) {
        const auto stats = nameStatistics(FilterPaths(vocabularyFor(kindOf(state)), leadingOf(state), {}));
        for (const std::uint64_t n : {20, 1000}) {
            benchmark::DoNotOptimize(repeatChance(stats, n));
            benchmark::DoNotOptimize(expectedRepeats(stats, n));
        }
    }
}

// The order in Args must match what kindOf (first) and leadingOf (second) read. Two kinds by four
// lengths give eight runs per benchmark.
void KindsAndSyllables(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"woman", "syllables"})->Unit(benchmark::kMillisecond);
    for (int kind = 0; kind <= 1; ++kind)
        for (int syllables = 1; syllables <= 4; ++syllables)
            b->Args({kind, syllables});
}

BENCHMARK(DistinctNames)->Apply(KindsAndSyllables);
BENCHMARK(TwoNamesAlike)->Apply(KindsAndSyllables);
BENCHMARK(ThreeNamesAlike)->Apply(KindsAndSyllables);
BENCHMARK(AllFigures)->Apply(KindsAndSyllables);

} // namespace

BENCHMARK_MAIN();
