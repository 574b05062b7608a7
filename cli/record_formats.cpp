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

std::string_view lineEndOf(LineEnding ending) { return ending == LineEnding::CrLf ? "\r\n" : "\n"; }

class TsvHeader {
public:
    explicit TsvHeader(std::string& out) : out_(out) { }
    void text(std::string_view key, const auto&) { column(key); }
    void list(std::string_view key, const auto&) { column(key); }
    void number(std::string_view key, const Piece*) { column(key); }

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
    explicit TsvLine(PieceCursor& out) : out_(out) { }
    void text(std::string_view, const auto& fill)
    {
        separate();
        fill(out_);
    }
    void list(std::string_view, const auto& fill)
    {
        separate();
        const char* start = out_.end();
        fill(out_);
        if (out_.end() != start)
            out_.drop(tsvPieces.separator.size());
    }
    void number(std::string_view, const Piece* n)
    {
        separate();
        if (n)
            out_.append(*n);
    }

private:
    void separate()
    {
        if (!first_)
            out_.append("\t");
        first_ = false;
    }
    PieceCursor& out_;
    bool first_ = true;
};

class JsonObject {
public:
    explicit JsonObject(PieceCursor& out) : out_(out) { }
    void text(std::string_view key, const auto& fill)
    {
        member(key);
        out_.append("\"");
        fill(out_);
        out_.append("\"");
    }
    void list(std::string_view key, const auto& fill)
    {
        member(key);
        out_.append("[");
        const char* start = out_.end();
        fill(out_);
        if (out_.end() != start)
            out_.drop(jsonPieces.separator.size());
        out_.append("]");
    }
    void number(std::string_view key, const Piece* n)
    {
        member(key);
        if (n)
            out_.append(*n);
        else
            out_.append("null");
    }
    void close() { out_.append(first_ ? "{}" : "}"); }

private:
    // The keys are the fixed names in writeFields(): nothing to escape.
    void member(std::string_view key)
    {
        out_.append(first_ ? "{\"" : ",\"");
        first_ = false;
        out_.append(key);
        out_.append("\":");
    }
    PieceCursor& out_;
    bool first_ = true;
};

} // namespace

const PieceFormat tsvPieces{appendTsvText, "", "\u00b7"};
const PieceFormat jsonPieces{appendJsonString, "\"", ","};

std::string tsvHeader(LineEnding ending)
{
    std::string out;
    TsvHeader header(out);
    writeFields(NameRecord{}, header);
    out += lineEndOf(ending);
    return out;
}

std::size_t recordBytes(std::size_t syllables)
{
    // Per entry at most: its display form twice (the name, a syllable), its
    // hex, its vowel and its IPA with the break before it, each with the
    // quotes and separators around it and its number among the vowels; the
    // keys, brackets and line end are well within the rest.
    return syllables * 10 * Piece::capacity + 256;
}

char* writeTsvRecord(char* out, const NameRecord& record, LineEnding ending)
{
    PieceCursor cursor(out);
    TsvLine line(cursor);
    writeFields(record, line);
    cursor.append(lineEndOf(ending));
    return cursor.end();
}

char* writeJsonRecord(char* out, const NameRecord& record)
{
    PieceCursor cursor(out);
    JsonObject object(cursor);
    writeFields(record, object);
    object.close();
    cursor.append("\n");
    return cursor.end();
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
