#include "cli/record_formats.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace cli {
namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";

// Appends text with each character that escaped(c) replaces (by a non-empty
// text) replaced; the rest is copied in runs, since nearly every value has
// nothing to escape.
template <class Escape>
void appendEscaped(std::string& out, std::string_view text, Escape escaped)
{
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::string_view replacement = escaped(text[i]); !replacement.empty()) {
            out.append(text.substr(run, i - run));
            out.append(replacement);
            run = i + 1;
        }
    }
    out.append(text.substr(run));
}

void appendTsvText(std::string& out, std::string_view text)
{
    appendEscaped(out, text, [](char c) -> std::string_view {
        switch (c) {
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\\':
            return "\\\\";
        default:
            return {};
        }
    });
}

void appendLineEnding(std::string& out, LineEnding ending) { out += ending == LineEnding::CrLf ? "\r\n" : "\n"; }

// A text value under construction, escaped for its format as it is appended.
template <void (*escape)(std::string&, std::string_view)>
struct TextValue {
    std::string& out;

    void append(std::string_view text) { escape(out, text); }
    void appendHex(std::string_view bytes)
    {
        std::array<char, 32> digits;
        std::size_t n = 0;
        for (const char c : bytes) {
            if (n == digits.size()) {
                out.append(digits.data(), n);
                n = 0;
            }
            const auto byte = static_cast<unsigned char>(c);
            digits[n++] = hexDigits[byte >> 4];
            digits[n++] = hexDigits[byte & 0xf];
        }
        out.append(digits.data(), n);
    }
};

class TsvHeader {
public:
    explicit TsvHeader(std::string& out) : out_(out) { }
    void text(std::string_view key, const auto&) { column(key); }
    void list(std::string_view key, std::size_t, const auto&) { column(key); }

private:
    void column(std::string_view key)
    {
        if (!first_)
            out_ += '\t';
        first_ = false;
        out_ += key;
    }
    std::string& out_;
    bool first_ = true;
};

class TsvLine {
public:
    explicit TsvLine(std::string& out) : out_(out) { }
    void text(std::string_view, const auto& fill)
    {
        separate();
        TextValue<appendTsvText> value{out_};
        fill(value);
    }
    void list(std::string_view, std::size_t n, const auto& item)
    {
        separate();
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0)
                out_ += "\u00b7";
            appendTsvText(out_, item(i));
        }
    }

private:
    void separate()
    {
        if (!first_)
            out_ += '\t';
        first_ = false;
    }
    std::string& out_;
    bool first_ = true;
};

class JsonObject {
public:
    explicit JsonObject(std::string& out) : out_(out) { }
    void text(std::string_view key, const auto& fill)
    {
        member(key);
        out_ += '"';
        TextValue<appendJsonString> value{out_};
        fill(value);
        out_ += '"';
    }
    void list(std::string_view key, std::size_t n, const auto& item)
    {
        member(key);
        out_ += '[';
        for (std::size_t i = 0; i < n; ++i) {
            if (i > 0)
                out_ += ',';
            out_ += '"';
            appendJsonString(out_, item(i));
            out_ += '"';
        }
        out_ += ']';
    }
    void close() { out_ += first_ ? "{}" : "}"; }

private:
    // The keys are the fixed names in writeFields(): nothing to escape.
    void member(std::string_view key)
    {
        out_ += first_ ? "{\"" : ",\"";
        first_ = false;
        out_ += key;
        out_ += "\":";
    }
    std::string& out_;
    bool first_ = true;
};

} // namespace

void appendTsvHeader(std::string& out, LineEnding ending)
{
    TsvHeader header(out);
    writeFields(NameRecord{}, header);
    appendLineEnding(out, ending);
}

void appendTsvRecord(std::string& out, const NameRecord& record, LineEnding ending)
{
    TsvLine line(out);
    writeFields(record, line);
    appendLineEnding(out, ending);
}

void appendJsonRecord(std::string& out, const NameRecord& record)
{
    JsonObject object(out);
    writeFields(record, object);
    object.close();
    out += '\n';
}

void appendJsonString(std::string& out, std::string_view text)
{
    std::array<char, 6> control{}; // \u00XX for a control character
    appendEscaped(out, text, [&control](char c) -> std::string_view {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"')
            return "\\\"";
        if (c == '\\')
            return "\\\\";
        if (byte >= 0x20 && byte != 0x7f)
            return {};
        control = {'\\', 'u', '0', '0', hexDigits[byte >> 4], hexDigits[byte & 0xf]};
        return {control.data(), control.size()};
    });
}

} // namespace cli
