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

} // namespace

std::unique_ptr<TextOutput> standardOutput()
{
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode))
        return std::make_unique<FileOutput>(stdout);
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

} // namespace platform
