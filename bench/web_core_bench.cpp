// The core's speed as the web page uses it, built both natively and as
// WebAssembly (run under node) so the two can be set side by side: 10^6
// three-syllable women's names into one string through names::writeList,
// seven runs, and the median and best in names per second.
// Usage: web_core_bench [COUNT]
#include "names/records/list_writer.h"
#include "platform/core/random_source.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
    const names::NameRequest request{names::NameKind::Woman, 3, count, false};
    std::string list;
    std::vector<double> rates;
    for (int run = 0; run < 7; ++run) {
        platform::RandomSource rng(42);
        names::StringSink sink(list);
        const auto start = std::chrono::steady_clock::now();
        names::writeList(request, names::ListStyle{}, rng, sink);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        rates.push_back(static_cast<double>(count) / took.count());
    }
    std::sort(rates.begin(), rates.end());
    std::printf("%.1f M names/s median, %.1f best (%zu bytes)\n", rates[rates.size() / 2] / 1e6, rates.back() / 1e6,
                list.size());
}
