// The core's speed as the web page uses it, built both natively and as
// WebAssembly (run under node) so the two can be set side by side: 10^6
// three-syllable women's names through names::writeList, into one string in
// one call, and in blocks of about 64 KB with a call a block, as the page
// asks for them; seven runs of each, the median and the best in millions of
// names per second. (A WebAssembly engine runs a function in quickly made
// code until it has been called often enough to make better: one call that
// makes a whole list never gets the better code.)
// Usage: web_core_bench [COUNT]
#include "bench/prepared.h"
#include "names/records/list_writer.h"
#include "platform/core/random_source.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One block of the list, in a call of its own, as the page asks for it.
[[gnu::noinline]] void makeBlock(const names::PreparedRequest& block, platform::RandomSource& rng, std::string& text)
{
    names::StringSink sink(text);
    names::writeList(block, names::ListStyle{}, rng, sink);
}

template <class Fill>
void measure(const char* what, std::uint64_t count, Fill fill)
{
    std::vector<double> rates;
    for (int run = 0; run < 7; ++run) {
        const auto start = std::chrono::steady_clock::now();
        fill();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        rates.push_back(static_cast<double>(count) / took.count() / 1e6);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("%s %.1f median, %.1f best;", what, rates[rates.size() / 2], rates.back());
}

} // namespace

// A benchmark that runs out of memory may end with the runtime's own message.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
    const auto request = prepared({names::NameKind::Woman, 3, count, false});
    std::string list;
    measure("one string", count, [&] {
        platform::RandomSource rng(42);
        names::StringSink sink(list);
        names::writeList(request, names::ListStyle{}, rng, sink);
    });
    std::string block;
    std::size_t bytes = 0;
    measure(" blocks", count, [&] {
        platform::RandomSource rng(42);
        const std::uint64_t perBlock = 64 * 1024 / (2 * request.request().syllables + 1);
        bytes = 0;
        for (std::uint64_t left = count; left > 0;) {
            const std::uint64_t names = std::min(perBlock, left);
            makeBlock(request.withCount(names), rng, block);
            bytes += block.size();
            left -= names;
        }
    });
    std::printf(" M names/s (%zu and %zu bytes)\n", list.size(), bytes);
}
