#pragma once

// Runs a program to its end with no input, and keeps what it wrote.

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int status = -1; // the exit status; -1 when the program could not be started
    std::string out;
    std::string err;
};

// Where the program's standard output goes: a file that is read back, a
// device that is always full (Linux only), nowhere (stdout closed, Linux
// only), or the console of the calling program, with its standard error
// (Windows only). Standard error goes to a file that is read back otherwise.
enum class Stdout { File, Full, Closed, Console };

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, Stdout target = Stdout::File);

} // namespace testing_support
