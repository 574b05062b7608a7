#pragma once

#include "names/draw/line_end.h"
#include "names/draw/make_names.h"
#include "names/draw/name_sinks.h"
#include "names/draw/prepared_request.h"
#include "names/records/list_formats.h"
#include "names/records/record_fields.h"
#include "names/records/record_formats.h"
#include "names/records/record_pieces.h"
#include "names/records/saying_columns.h"
#include "names/tables/display_vocabulary.h"

#include <string>
#include <string_view>

namespace names {

struct ListStyle {
    ListFormat format = ListFormat::Text;
    LineEnd lineEnd = LineEnd::Lf; // JSON Lines end in LF whatever this says
    bool legacy = false;           // Text: the 8-bit codes of the old phonetic font
    SayingColumns saying;          // Text: how to say each name, beside it
};

namespace detail {

// Each name as drawn, written by write(at, record) into room of `lineBytes`
// bytes, after `header`.
template <ThirtyTwoBitSource Rng, TextSink Sink, class Write>
bool writeLines(const PreparedRequest& prepared, Rng& rng, Sink& sink, const RecordPieces& pieces,
                std::size_t lineBytes, std::string_view header, Write write)
{
    PieceCursor headerLine(sink.room(header.size()));
    headerLine.append(header);
    return sink.commit(headerLine.end()) && makeNames(prepared, rng, [&](const DrawnName& name) {
               return sink.commit(write(sink.room(lineBytes), NameRecord(name, pieces)));
           });
}

} // namespace detail

// Writes the names of the prepared request, in the style, to the sink
// (name_sinks.h); the same seed gives the same names in every style. False
// when the sink stopped. A plain list is written by the generator's own loop,
// the rest name by name from pieces made once.
template <ThirtyTwoBitSource Rng, TextSink Sink>
bool writeList(const PreparedRequest& prepared, const ListStyle& style, Rng& rng, Sink& sink)
{
    const NameRequest& request = prepared.request();
    switch (style.format) {
    case ListFormat::Json: {
        const RecordPieces pieces(request.kind, jsonPieces);
        return detail::writeLines(prepared, rng, sink, pieces, recordBytes(request.syllables), {}, writeJsonRecord);
    }
    case ListFormat::Tsv: {
        const RecordPieces pieces(request.kind, tsvPieces);
        return detail::writeLines(
            prepared, rng, sink, pieces, recordBytes(request.syllables), tsvHeader(style.lineEnd),
            [&](char* at, const NameRecord& record) { return writeTsvRecord(at, record, style.lineEnd); });
    }
    case ListFormat::Text:
        break;
    }
    if (style.saying.any()) {
        const RecordPieces pieces(request.kind, sayingPieces);
        return detail::writeLines(prepared, rng, sink, pieces, sayingBytes(request.syllables), {},
                                  [&](char* at, const NameRecord& record) {
                                      return writeSayingColumns(at, record, style.saying, style.lineEnd);
                                  });
    }
    if (style.legacy)
        return makeNames(prepared, TextForm{vocabularyFor(request.kind), style.lineEnd}, rng, sink);
    const DisplayVocabulary display(request.kind);
    return makeNames(prepared, TextForm{display.vocabulary(), style.lineEnd}, rng, sink);
}

} // namespace names
