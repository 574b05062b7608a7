/*
 * Starts a program with posix_spawn, waits for it to end and returns its exit status with what it
 * wrote. The file actions collected before the spawn take effect in the child only, so the
 * caller's own streams stay as they are. The temporary files are read back by path after the child
 * has ended, then removed.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace testing_support {
namespace {

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// stdout (unless told otherwise) and stderr go to temporary files, so a large
// output never blocks a pipe.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, Stdout target)
{
    if (target == Stdout::Console)
        return {};
    char outPath[] = "/tmp/run-program-out-XXXXXX";
    char errPath[] = "/tmp/run-program-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (target == Stdout::File)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    else if (target == Stdout::Full)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    else
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The list must end with a null pointer; the others point into program and args, which outlive
    // the spawn.
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A program ended by a signal gives 128 plus the signal's number, so signal 11 gives 139.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    // With Full or Closed the child's stdout never reached this file, so out is empty.
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    unlink(outPath);
    unlink(errPath);
    return run;
}

} // namespace testing_support
