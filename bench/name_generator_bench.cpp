#include "names/draw/make_names.h"
#include "names/saying/name_saying.h"
#include "names/tables/display_vocabulary.h"
#include "names/tables/name_parser.h"
#include "platform/core/random_source.h"

#include <benchmark/benchmark.h>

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
    const auto request = womensNames(state);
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
    const auto request = womensNames(state);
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

// Display form (UTF-8) straight from the converted tables.
void GeneratorDisplayForm(benchmark::State& state)
{
    const auto request = womensNames(state);
    const DisplayVocabulary display(NameKind::Woman);
    const TextForm form{display.vocabulary(), LineEnd::CrLf};
    RandomSource rng(1);
    std::string list;
    for (auto _ : state) {
        StringSink sink(list);
        makeNames(request, form, rng, sink);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GeneratorDisplayForm)->Arg(10'000)->Arg(1'000'000);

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
