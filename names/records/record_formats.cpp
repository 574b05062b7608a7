/*
 * Lays out a name's record as a TSV or JSON line, and the TSV header. Each output runs the same
 * writeFields() with its own writer, which keeps header and columns in one order. The record
 * functions write through a PieceCursor into room the caller supplies and return the end of what
 * they wrote, ready for the sink's commit().
 */
#include "names/records/record_formats.h"

#include "names/records/escapes.h"
#include "names/records/json_writer.h"

#include <string_view>

namespace names {
namespace {

constexpr std::string_view tsvItemSeparator = "\u00b7";

// Never calls the fill functions, so a NameRecord without entries is enough to list the keys.
class TsvHeader {
public:
    explicit TsvHeader(std::string& out) : out_(out) { }
    void text(std::string_view key, const auto&) { column(key); }
    void list(std::string_view key, const auto&) { column(key); }
    void number(std::string_view key, const RecordPiece*) { column(key); }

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
        // Each item ends in the separator, so the last one is dropped. In an empty list the same
        // drop would eat into the tab before it.
        if (out_.end() != start)
            out_.drop(tsvItemSeparator.size());
    }
    void number(std::string_view, const RecordPiece* n)
    {
        separate();
        // A missing number leaves its column empty; the tab is already written, so later columns
        // stay aligned.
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

} // namespace

// The list() writers drop a trailing separator by its length, so the pieces must be built with the
// same constants.
const PieceFormat tsvPieces{appendTsvText, "", tsvItemSeparator};
const PieceFormat jsonPieces{appendJsonString, "\"", JsonObject<PieceCursor>::itemSeparator};

std::string tsvHeader(LineEnd lineEnd)
{
    std::string out;
    TsvHeader header(out);
    writeFields(NameRecord{}, header);
    out += lineEndText(lineEnd);
    return out;
}

char* writeTsvRecord(char* out, const NameRecord& record, LineEnd lineEnd)
{
    PieceCursor cursor(out);
    TsvLine line(cursor);
    writeFields(record, line);
    cursor.append(lineEndText(lineEnd));
    return cursor.end();
}

// Everything a record is written with is inlined here: the writer is a
// template of json_writer.h, which the compiler would otherwise keep out of
// line, at about a third more per record.
[[gnu::flatten]] char* writeJsonRecord(char* out, const NameRecord& record)
{
    PieceCursor cursor(out);
    JsonObject object(cursor);
    writeFields(record, object);
    object.close();
    cursor.append("\n");
    return cursor.end();
}

} // namespace names
