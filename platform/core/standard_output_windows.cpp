#include "platform/core/standard_output.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// In text mode the C runtime turns every "\n" into "\r\n", so "\r\n" would
// come out as "\r\r\n". A console shows bytes in its own code page unless told
// they are UTF-8; the code page belongs to the console, not to this program,
// so it is put back on the way out.

namespace platform {

RawUtf8StandardOutput::RawUtf8StandardOutput()
{
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) {
        previousConsoleCodePage_ = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
}

RawUtf8StandardOutput::~RawUtf8StandardOutput()
{
    std::fflush(stdout);
    if (previousConsoleCodePage_ != 0)
        SetConsoleOutputCP(previousConsoleCodePage_);
}

} // namespace platform
