#include "bench/prepared.h"
#include "names/draw/make_names.h"
#include "names/figures/filter_paths.h"
#include "names/figures/names_alike.h"
#include "names/saying/name_saying.h"
#include "names/tables/display_vocabulary.h"
#include "names/tables/name_parser.h"
#include "platform/core/random_source.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <iterator>
#include <variant>

using namespace names;
using platform::RandomSource;

namespace {

NameRequest womensNames(const benchmark::State& state)
{
    return {NameKind::Woman, 3, static_cast<std::uint64_t>(state.range(0))};
}

// Three-syllable women's names into a fresh string each time, as the window makes them.
void Generator(benchmark::State& state)
{
    const auto request = prepared(womensNames(state));
    const TextForm form{vocabularyFor(NameKind::Woman), LineEnd::CrLf};
    RandomSource rng(1);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string list;
        StringSink sink(list);
        makeNames(request, form, rng, sink);
        bytes += list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Generator)->Arg(20)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Complexity(benchmark::oN);

// The same into one reused buffer.
void GeneratorReusedBuffer(benchmark::State& state)
{
    const auto request = prepared(womensNames(state));
    const TextForm form{vocabularyFor(NameKind::Woman), LineEnd::CrLf};
    RandomSource rng(1);
    std::string list;
    std::size_t bytes = 0;
    for (auto _ : state) {
        StringSink sink(list);
        makeNames(request, form, rng, sink);
        bytes += list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(GeneratorReusedBuffer)->Arg(20)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Complexity(benchmark::oN);

// The request's names in display form (UTF-8), into one reused buffer.
void makeDisplayNames(benchmark::State& state, const NameRequest& asked)
{
    const auto request = prepared(asked);
    const DisplayVocabulary display(asked.kind);
    const TextForm form{display.vocabulary(), LineEnd::CrLf};
    RandomSource rng(1);
    std::string list;
    for (auto _ : state) {
        StringSink sink(list);
        makeNames(request, form, rng, sink);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(asked.count));
}

// Display form straight from the converted tables.
void GeneratorDisplayForm(benchmark::State& state) { makeDisplayNames(state, womensNames(state)); }
BENCHMARK(GeneratorDisplayForm)->Arg(10'000)->Arg(1'000'000);

// The same under filters that pass from about a third of the draws to one in
// 400,000 (the passing share is the counter "passes"): a name takes about
// as long whatever the share, since none is drawn and thrown away. Compare
// with GeneratorDisplayForm/1000000, the plain draw.
const NameFilter benchFilters[] = {
    {.endsWith = "c\u0313a\u0294"},
    {.beginsWith = "\u019B\u0313"},
    {.beginsWith = "\u019B\u0313", .contains = "p\u0315\u026C"},
    {.beginsWith = "\u019B\u0313", .endsWith = "x\u030Ci", .contains = "p\u0315\u026C"},
};

void FilteredGenerator(benchmark::State& state)
{
    auto request = womensNames(state);
    request.count = 1'000'000;
    request.filter = benchFilters[state.range(0)];
    const auto letters = std::get<LetterFilter>(readFilter(request.filter));
    const auto tables = vocabularyFor(request.kind);
    const auto passing = FilterPaths(tables, request.leadingSyllables(), letters).passingDraws();
    state.counters["passes"]
        = static_cast<double>(passing.toLongDouble() / drawCount(tables, request.leadingSyllables()).toLongDouble());
    state.SetLabel(describeFilter(letters));
    makeDisplayNames(state, request);
}
BENCHMARK(FilteredGenerator)->DenseRange(0, std::size(benchFilters) - 1)->Unit(benchmark::kMillisecond);

// What each list under a filter takes before its first name: the draws from
// each state, and the alias tables.
void FilterSetup(benchmark::State& state)
{
    const auto letters = std::get<LetterFilter>(readFilter(benchFilters[state.range(0)]));
    state.SetLabel(describeFilter(letters));
    for (auto _ : state)
        benchmark::DoNotOptimize(FilteredDraw(vocabularyFor(NameKind::Woman), 2, letters).passesAny());
}
BENCHMARK(FilterSetup)->DenseRange(0, std::size(benchFilters) - 1)->Unit(benchmark::kMillisecond);

// What a filter costs beside the plain draw as names grow longer: each
// iteration makes the same number of man's names without the filter, then
// with it, in display form into one reused buffer, and the counters give the
// processor time a name of each and their ratio, which the draw under a
// filter keeps within 3 at every length. The filters pass nearly every name,
// about half of them, and a few (none of 3 syllables).
const NameFilter costFilters[] = {
    {.contains = "a"},
    {.avoid = "\u0259"},
    {.contains = "\u0294i\u0294", .only = "a i u \u0259 \u0294 y s t l n m w", .minLetters = 50, .maxLetters = 60},
};

NameRequest filterCostRequest(std::int64_t filter, std::int64_t syllables)
{
    return {NameKind::Man, static_cast<std::uint32_t>(syllables), 100'000, false, costFilters[filter]};
}

void FilterCost(benchmark::State& state)
{
    const NameRequest asked = filterCostRequest(state.range(0), state.range(1));
    NameRequest plain = asked;
    plain.filter = {};
    const PreparedRequest requests[] = {prepared(plain), prepared(asked)};
    state.SetLabel(requests[1].describe());
    const DisplayVocabulary display(asked.kind);
    const TextForm form{display.vocabulary(), LineEnd::Lf};
    RandomSource rng(1);
    std::string list;
    std::clock_t spent[2] = {};
    for (auto _ : state)
        for (int filter = 0; filter < 2; ++filter) {
            const std::clock_t start = std::clock();
            StringSink sink(list);
            makeNames(requests[filter], form, rng, sink);
            benchmark::DoNotOptimize(list.data());
            spent[filter] += std::clock() - start;
        }
    const double nanosecondsPerName = 1e9 / CLOCKS_PER_SEC / static_cast<double>(state.iterations() * asked.count);
    state.counters["plain_ns"] = static_cast<double>(spent[0]) * nanosecondsPerName;
    state.counters["filtered_ns"] = static_cast<double>(spent[1]) * nanosecondsPerName;
    state.counters["ratio"] = static_cast<double>(spent[1]) / static_cast<double>(spent[0]);
}
// Each length with each filter that passes some name of that length.
BENCHMARK(FilterCost)
    ->Apply([](benchmark::internal::Benchmark* cases) {
        for (const std::int64_t syllables : {1, 3, 5, 10, 15, 20})
            for (std::int64_t filter = 0; filter < std::ssize(costFilters); ++filter)
                if (std::holds_alternative<WideUnsigned>(namesPassing(filterCostRequest(filter, syllables))))
                    cases->Args({filter, syllables});
    })
    ->ArgNames({"filter", "syllables"})
    ->Unit(benchmark::kMillisecond);

// One random draw of a table index, as the generator makes it.
void Draw(benchmark::State& state)
{
    RandomSource rng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawIndex24(rng.next24(), 150));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Draw);

// A line pasted into the list, read and said as the tooltip would: the 19
// leading syllables of a man's name whose stress the reader chooses, repeated
// to about the number of bytes given, and its ending. Each repeat adds 16
// choices; the time grows with the length alone.
void SayPastedLine(benchmark::State& state)
{
    const std::string leading = "nawiq\u02B7a\u010Ditisx\u030C\u02B7a\u0294am\u0313win\u0313miwi\u0161\u0259msx"
                                "\u02B7aly\u0259patsiyasu\u0294ik\u0313\u02B7t\u0259";
    std::string line;
    while (line.size() + leading.size() <= static_cast<std::size_t>(state.range(0)))
        line += leading;
    line += "n\u0259\u026C";
    for (auto _ : state) {
        const auto entries = parseName(line, std::nullopt);
        benchmark::DoNotOptimize(howToSay(entries.value()));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(SayPastedLine)
    ->Arg(4'000)
    ->Arg(20'000)
    ->Arg(81'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
