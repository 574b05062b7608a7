#include "platform/core/standard_output.h"

#include "platform/core/console_output_windows.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// In text mode the C runtime turns every "\n" into "\r\n", so "\r\n" would
// come out as "\r\r\n": standard output is put in binary mode. A console gets
// its text through its own calls instead (see ConsoleOutput); its code page
// and modes stay as the user set them.

namespace platform {
namespace {

// Writes all of `units` with `call`, a console call that may take fewer than
// it is given.
template <class Unit, class Call>
bool writeAll(std::basic_string_view<Unit> units, Call call)
{
    while (!units.empty()) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min<std::size_t>(units.size(), MAXDWORD));
        if (!call(units.data(), count, &written) || written == 0) {
            errno = EIO;
            return false;
        }
        units.remove_prefix(written);
    }
    return true;
}

// A console where the stream's handle is one, through its own calls; the C
// stream otherwise.
std::unique_ptr<TextOutput> consoleOr(DWORD stdHandle, std::FILE* stream)
{
    const HANDLE handle = GetStdHandle(stdHandle);
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode))
        return std::make_unique<FileOutput>(stream);
    std::fflush(stream);
    return std::make_unique<ConsoleOutput>(ConsoleOutput::Calls{
        [handle](std::wstring_view text) {
            return writeAll(text, [handle](const wchar_t* units, DWORD count, DWORD* written) {
                return WriteConsoleW(handle, units, count, written, nullptr) != 0;
            });
        },
        [handle](std::string_view bytes) {
            return writeAll(bytes, [handle](const char* units, DWORD count, DWORD* written) {
                return WriteFile(handle, units, count, written, nullptr) != 0;
            });
        },
    });
}

} // namespace

std::unique_ptr<TextOutput> standardOutput()
{
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    return consoleOr(STD_OUTPUT_HANDLE, stdout);
}

// Standard error stays in text mode: redirected, its messages keep the
// Windows line ends they always had.
std::unique_ptr<TextOutput> standardError() { return consoleOr(STD_ERROR_HANDLE, stderr); }

} // namespace platform
