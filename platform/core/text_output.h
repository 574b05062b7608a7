#pragma once

#include <cstdio>
#include <string_view>

namespace platform {

// What the bytes a program writes are: text in UTF-8, or the 8-bit codes of
// the old phonetic font, which are text in no code page and go out unchanged.
enum class Encoding { Utf8, LegacyCodes };

// Where a program writes its output, block by block.
class TextOutput {
public:
    TextOutput() = default;
    virtual ~TextOutput() = default;
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    // False when the bytes could not be written; errno then says why.
    virtual bool write(std::string_view bytes, Encoding encoding) = 0;
    // Writes whatever is held back; false when it could not be written.
    virtual bool flush() = 0;
};

// A C stream, which takes the bytes as they are, whatever they encode.
class FileOutput final : public TextOutput {
public:
    explicit FileOutput(std::FILE* file) : file_(file) { }

    bool write(std::string_view bytes, Encoding) override
    {
        return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    }
    bool flush() override { return std::fflush(file_) == 0; }

private:
    std::FILE* file_;
};

} // namespace platform
