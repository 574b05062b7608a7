#pragma once

#include "platform/core/text_output.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Standard output on a Windows console. Bytes written to a console are
// decoded a write at a time, and the C runtime hands them over in pieces that
// cut a UTF-8 character apart (every letter outside ASCII then shows as
// boxes), so text goes as UTF-16 through the console's own wide-character
// call, whatever the console's code page. The old font's 8-bit codes go as
// bytes: the console shows them in its code page, as codes for that font are
// shown anywhere else.
class ConsoleOutput final : public TextOutput {
public:
    // The console's two calls: UTF-16 text (WriteConsoleW) and bytes
    // (WriteFile). Each writes all it is given, or fails and sets errno.
    struct Calls {
        std::function<bool(std::wstring_view)> writeText;
        std::function<bool(std::string_view)> writeBytes;
    };

    explicit ConsoleOutput(Calls calls) : calls_(std::move(calls)) { }

    bool write(std::string_view bytes, Encoding encoding) override;
    // Ends the text: a character left unfinished is written as U+FFFD.
    bool flush() override;

private:
    bool writeText(std::string_view utf8);

    Calls calls_;
    std::string unfinished_; // the first bytes of a character the next write finishes
};

} // namespace platform
