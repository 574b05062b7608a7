#pragma once

// Running the command-line tool in the tests: as a program, or in this
// process with its output in temporary files.

#include "cli/run.h"
#include "run_program.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline ProgramRun runCli(const std::vector<std::string>& args, Stdout target = Stdout::File)
{
    return runProgram(CLI_EXECUTABLE, args, target);
}

inline std::string contents(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

inline ProgramRun runInProcess(const std::vector<std::string>& args)
{
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ProgramRun run;
    run.status = cli::run(views, out, err);
    run.out = contents(out);
    run.err = contents(err);
    return run;
}

// The arguments as a trace shows them: 'a' 'b' .
inline std::string shown(const std::vector<std::string>& args)
{
    std::string text;
    for (const auto& a : args)
        text += "'" + a + "' ";
    return text;
}

inline std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

} // namespace testing_support
