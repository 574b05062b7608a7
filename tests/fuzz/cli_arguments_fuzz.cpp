// Any argument list (NUL-separated in the input): the parser never crashes,
// and whatever it accepts stays within the tool's bounds.
#include "cli/cli_options.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= input.size();) {
        const auto end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    const auto parsed = cli::parseArguments(args);
    if (const auto* options = std::get_if<cli::Options>(&parsed)) {
        const auto& request = options->names;
        if (request.count > cli::maxCount || request.syllables < 1 || request.syllables > names::maxSyllables)
            std::abort();
    } else if (std::get<cli::UsageError>(parsed).message.empty()) {
        std::abort();
    }
    return 0;
}
