// Any argument list (NUL-separated in the input): the parser never crashes,
// whatever it accepts stays within the tool's bounds, and whatever it refuses
// it says in one line.
#include "cli/cli_options.h"
#include "fuzz_arguments.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto args = fuzz_support::argumentsOf(data, size);
    const auto parsed = cli::parseArguments(args);
    if (const auto* options = std::get_if<cli::Options>(&parsed)) {
        if (options->count > cli::maxCount || options->syllables < 1 || options->syllables > cli::maxSyllables)
            std::abort();
    } else if (!fuzz_support::isOneLineMessage(std::get<cli::UsageError>(parsed).message)) {
        std::abort();
    }
    return 0;
}
