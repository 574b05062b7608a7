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

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args);

} // namespace testing_support
