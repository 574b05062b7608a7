#pragma once

namespace platform {

// While it exists, standard output carries the program's bytes unchanged: no
// line end is rewritten, and a console shows the text as UTF-8. What it
// changed is put back when it goes.
class RawUtf8StandardOutput {
public:
    RawUtf8StandardOutput();
    // NOLINTNEXTLINE(performance-trivially-destructible): not trivial on Windows
    ~RawUtf8StandardOutput();
    RawUtf8StandardOutput(const RawUtf8StandardOutput&) = delete;
    RawUtf8StandardOutput& operator=(const RawUtf8StandardOutput&) = delete;

private:
    [[maybe_unused]] unsigned previousConsoleCodePage_ = 0; // 0: nothing to put back
};

} // namespace platform
