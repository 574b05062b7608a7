/*
 * Starts a program with CreateProcess, waits for it to end and returns its exit code with what it
 * wrote. The arguments are joined into one command line, each quoted so that it splits back
 * unchanged, and the standard handles are opened inheritable and passed in the startup
 * information. For Stdout::File the output is read back through the same handles once the program
 * has ended; for Stdout::Console out and err stay empty.
 */
#include "run_program.h"

#include <windows.h>

namespace testing_support {
namespace {

// One argument as the C runtime of the started program splits it back:
// quoted when empty or holding blanks or quotes, backslashes doubled only
// where a quote follows them.
std::string quoted(const std::string& arg)
{
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos)
        return arg;
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, the backslashes are doubled and one more escapes the quote: a\"b becomes
        // "a\\\"b". Before other characters they stay as they are.
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, '\\');
    return out + '"';
}

// An inheritable temporary file that goes away when its last handle closes.
HANDLE temporaryFile()
{
    char folder[MAX_PATH + 1];
    char path[MAX_PATH + 1];
    // Given 0, GetTempFileName picks an unused name and creates the file, which is why the opening
    // below must accept one that exists.
    if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "run", 0, path) == 0)
        return INVALID_HANDLE_VALUE;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string readAll(HANDLE file)
{
    std::string text;
    // The child's inherited handle shares its file position with this one, so after its writes the
    // position must go back to the start.
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return text;
}

} // namespace

// stdout and stderr go to temporary files, so a large output never blocks a
// pipe, or both to the console.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, Stdout target)
{
    if (target != Stdout::File && target != Stdout::Console)
        return {};

    std::string commandLine = quoted(program);
    for (const auto& a : args)
        commandLine += ' ' + quoted(a);

    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE in
        = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
    const auto console = [&inheritable] {
        return CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                           OPEN_EXISTING, 0, nullptr);
    };
    const HANDLE out = target == Stdout::Console ? console() : temporaryFile();
    const HANDLE err = target == Stdout::Console ? console() : temporaryFile();

    ProgramRun run;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // When a handle or the start fails, status keeps its -1.
    if (out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE
        && CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        run.status = static_cast<int>(status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        if (target == Stdout::File) {
            run.out = readAll(out);
            run.err = readAll(err);
        }
    }
    // Closing the last handle deletes a temporary file, so this comes after the reading.
    for (const HANDLE h : {in, out, err})
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    return run;
}

} // namespace testing_support
