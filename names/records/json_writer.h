#pragma once

#include "names/records/escapes.h"
#include "names/records/record_pieces.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace names {

// Where a JSON object is written to: text appended to one string.
class JsonText {
public:
    explicit JsonText(std::string& text) : text_(text) { }
    void append(std::string_view text) { text_.append(text); }

private:
    std::string& text_;
};

// Writes one JSON object, member by member, to out, which appends text
// (append(std::string_view)); its members are written in the order they are
// given, and close() ends it. The keys are the program's own: written as they
// are, without escapes.
//
// Records (record_fields.h) write to a PieceCursor, which also appends pieces
// already escaped for JSON, through text(), list() and number(); other
// objects write plain values through string(), whole(), real(), boolean()
// and object().
template <class Out>
class JsonObject {
public:
    // What ends each item of a list: jsonPieces (record_formats.h) writes it.
    static constexpr std::string_view itemSeparator = ",";

    explicit JsonObject(Out& out) : out_(out) { }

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
            out_.drop(itemSeparator.size());
        out_.append("]");
    }
    void number(std::string_view key, const RecordPiece* n)
    {
        member(key);
        if (n)
            out_.append(*n);
        else
            out_.append("null");
    }

    void string(std::string_view key, std::string_view value)
    {
        member(key);
        std::string quoted = "\"";
        appendJsonString(quoted, value);
        quoted += '"';
        out_.append(quoted);
    }
    void whole(std::string_view key, std::uint64_t n)
    {
        member(key);
        out_.append(std::to_string(n));
    }
    // A number with 17 significant digits, which reads back as the same
    // double; null for one that is not finite.
    void real(std::string_view key, double x)
    {
        member(key);
        if (!std::isfinite(x)) {
            out_.append("null");
            return;
        }
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%.17g", x);
        out_.append(std::string_view(text, static_cast<std::size_t>(length)));
    }
    void boolean(std::string_view key, bool value)
    {
        member(key);
        out_.append(value ? "true" : "false");
    }
    void object(std::string_view key, const auto& fill)
    {
        member(key);
        JsonObject inner(out_);
        fill(inner);
        inner.close();
    }

    void close() { out_.append(first_ ? "{}" : "}"); }

private:
    void member(std::string_view key)
    {
        out_.append(first_ ? "{\"" : ",\"");
        first_ = false;
        out_.append(key);
        out_.append("\":");
    }
    Out& out_;
    bool first_ = true;
};

} // namespace names
