// ondrel-names-cli: the desktop program's names for scripts and terminals.

#include "cli/run.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return cli::run(args, stdout, stderr);
}
