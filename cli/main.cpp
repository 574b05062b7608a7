// ondrel-names-cli: the desktop program's names for scripts and terminals.

#include "cli/run.h"
#include "platform/core/standard_output.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    // The names are UTF-8 (or the old font's codes) and their line ends are
    // chosen by the options.
    const auto output = platform::standardOutput();
    const auto errors = platform::standardError();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return cli::run(args, *output, *errors);
}
