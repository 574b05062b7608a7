// ondrel-names-cli: the desktop program's names for scripts and terminals.

#include "cli/cli_options.h"
#include "cli/name_stream.h"

#include "platform/random_source.h"
#include "platform/version.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = cli::parseArguments(args);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        std::fprintf(stderr, "ondrel-names-cli: %s\n", error->message.c_str());
        return 2;
    }
    const auto& options = std::get<cli::Options>(parsed);
    if (options.help) {
        std::fputs(cli::usageText("ondrel-names-cli").c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("ondrel-names-cli %s\n", platform::version::text);
        return 0;
    }

    auto rng = options.seed ? platform::RandomSource(*options.seed) : platform::RandomSource::fromClock();
    if (!cli::streamNames(stdout, options, rng) || std::fflush(stdout) != 0) {
        std::perror("ondrel-names-cli: cannot write the names");
        return 1;
    }
    return 0;
}
