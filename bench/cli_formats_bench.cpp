// ondrel-names-cli's output formats side by side: the whole tool in the
// process (cli::run), 100,000 three-syllable women's names to /dev/null, as
// text, as text with --stress and --ipa, as tsv and as json. Per name
// (items_per_second) and per byte written (bytes_per_second); see docs/performance.md.
#include "cli/run.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr long long names = 100'000;

std::vector<std::string_view> argumentsOf(std::string_view format)
{
    std::vector<std::string_view> args{"-c", "100000", "--seed", "1"};
    if (format == "saying") {
        args.insert(args.end(), {"--stress", "--ipa"});
    } else {
        args.insert(args.end(), {"--format", format});
    }
    return args;
}

// The bytes the tool writes for these arguments.
long long bytesWritten(const std::vector<std::string_view>& args)
{
    std::FILE* out = std::tmpfile();
    cli::run(args, out, stderr);
    const long long bytes = std::ftell(out);
    std::fclose(out);
    return bytes;
}

void Format(benchmark::State& state, std::string_view format)
{
    const auto args = argumentsOf(format);
    const long long bytes = bytesWritten(args);
    std::FILE* null = std::fopen("/dev/null", "wb");
    for (auto _ : state)
        if (cli::run(args, null, stderr) != 0)
            state.SkipWithError("the tool failed");
    std::fclose(null);
    state.SetItemsProcessed(state.iterations() * names);
    state.SetBytesProcessed(state.iterations() * bytes);
}

BENCHMARK_CAPTURE(Format, text, "text")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Format, text_stress_ipa, "saying")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Format, tsv, "tsv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Format, json, "json")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
