// ondrel-names-cli: the desktop program's names for scripts and terminals.

#include "cli/cli_options.h"
#include "cli/name_stream.h"
#include "cli/stats_table.h"
#include "cli/unique_stream.h"

#include "names/name_statistics.h"
#include "platform/random_source.h"
#include "platform/standard_output.h"
#include "platform/version.h"

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

namespace {

int usageError(const std::string& message)
{
    std::fprintf(stderr, "ondrel-names-cli: %s\n", message.c_str());
    return 2;
}

int run(const std::vector<std::string_view>& args)
{
    const auto parsed = cli::parseArguments(args);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed))
        return usageError(error->message);
    const auto& options = std::get<cli::Options>(parsed);
    if (options.help) {
        std::fputs(cli::usageText("ondrel-names-cli").c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("ondrel-names-cli %s\n", platform::version::text);
        return 0;
    }

    const auto tables = names::vocabularyFor(options.kind);
    const std::uint32_t leading = options.syllables - 1;
    if (options.stats) {
        const auto table = cli::statsTable(options, names::nameStatistics(tables, leading));
        if (std::fputs(table.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
            std::perror("ondrel-names-cli: cannot write the figures");
            return 1;
        }
        return 0;
    }
    if (options.unique) {
        const auto different = names::countDistinctNames(tables, leading);
        if (names::WideUnsigned(options.count) > different)
            return usageError("only " + different.toString() + " different " + cli::describeNames(options)
                              + " exist, not " + std::to_string(options.count));
        if (options.count > cli::maxUniqueCount)
            return usageError("--unique makes at most " + std::to_string(cli::maxUniqueCount)
                              + " names at a time (it keeps each one in memory)");
    }

    const std::uint64_t seed = options.seed ? *options.seed : platform::RandomSource::clockSeed();
    if (options.verbose && !options.seed)
        std::fprintf(stderr, "ondrel-names-cli: seed %" PRIu64 " (--seed %" PRIu64 " makes this list again)\n", seed,
                     seed);
    platform::RandomSource rng(seed);
    const bool written
        = options.unique ? cli::streamUniqueNames(stdout, options, rng) : cli::streamNames(stdout, options, rng);
    if (!written || std::fflush(stdout) != 0) {
        std::perror("ondrel-names-cli: cannot write the names");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The names are UTF-8 and their line ends are chosen by the options.
    const platform::RawUtf8StandardOutput output;
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& e) {
        // Out of memory or a figure too large to hold: say so rather than abort.
        std::fprintf(stderr, "ondrel-names-cli: %s\n", e.what());
        return 1;
    }
}
