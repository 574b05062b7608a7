#include "cli/record_formats.h"

#include <cstddef>
#include <string_view>

namespace cli {
namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";

void appendTsvText(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
}

void appendLineEnding(std::string& out, LineEnding ending) { out += ending == LineEnding::CrLf ? "\r\n" : "\n"; }

// A text value under construction, escaped for its format as it is appended.
template <void (*escape)(std::string&, std::string_view)>
struct TextValue {
    std::string& out;

    void append(std::string_view text) { escape(out, text); }
    void appendHex(std::string_view bytes)
    {
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xf];
        }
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
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\u00";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xf];
        } else {
            out += c;
        }
    }
}

} // namespace cli
