#include "cli/name_stream.h"

#include "cli/record_formats.h"
#include "cli/record_pieces.h"
#include "cli/saying_columns.h"

#include "names/display_vocabulary.h"
#include "names/make_names.h"

#include <string>
#include <string_view>

namespace cli {
namespace {

auto writerTo(platform::TextOutput& out, platform::Encoding encoding = platform::Encoding::Utf8)
{
    return [&out, encoding](std::string_view block) { return out.write(block, encoding); };
}

template <class Entry>
bool streamList(platform::TextOutput& out, const Options& options, const names::Vocabulary<Entry>& vocabulary,
                platform::RandomSource& rng)
{
    names::BlockSink sink(outputBlockBytes,
                          writerTo(out, options.legacy ? platform::Encoding::LegacyCodes : platform::Encoding::Utf8));
    const names::TextForm<Entry> form{vocabulary, options.crlf ? names::LineEnd::CrLf : names::LineEnd::Lf};
    return names::makeNames(options.names, form, rng, sink) && sink.finish();
}

// Each name as drawn, written by write(out, record) into room of `lineBytes`
// bytes, after `header`, in blocks.
template <class Write>
bool streamLines(platform::TextOutput& out, const Options& options, platform::RandomSource& rng,
                 const RecordPieces& pieces, std::size_t lineBytes, std::string_view header, Write write)
{
    names::BlockSink sink(outputBlockBytes, writerTo(out));
    PieceCursor headerLine(sink.room(header.size()));
    headerLine.append(header);
    return sink.commit(headerLine.end())
        && names::makeNames(options.names, rng,
                            [&](const names::DrawnName& name) {
                                return sink.commit(write(sink.room(lineBytes), NameRecord(name, pieces)));
                            })
        && sink.finish();
}

bool streamSayings(platform::TextOutput& out, const Options& options, platform::RandomSource& rng)
{
    const RecordPieces pieces(options.names.kind, sayingPieces);
    const std::string_view lineEnd = options.crlf ? "\r\n" : "\n";
    return streamLines(
        out, options, rng, pieces, sayingBytes(options.names.syllables), {},
        [&](char* at, const NameRecord& record) { return writeSayingColumns(at, record, options, lineEnd); });
}

bool streamRecords(platform::TextOutput& out, const Options& options, platform::RandomSource& rng)
{
    const std::size_t bytes = recordBytes(options.names.syllables);
    if (options.format == Format::Json) {
        const RecordPieces pieces(options.names.kind, jsonPieces);
        return streamLines(out, options, rng, pieces, bytes, {}, writeJsonRecord);
    }
    const RecordPieces pieces(options.names.kind, tsvPieces);
    const auto ending = options.crlf ? LineEnding::CrLf : LineEnding::Lf;
    return streamLines(out, options, rng, pieces, bytes, tsvHeader(ending),
                       [ending](char* at, const NameRecord& record) { return writeTsvRecord(at, record, ending); });
}

} // namespace

bool streamNames(platform::TextOutput& out, const Options& options, platform::RandomSource& rng)
{
    if (options.format != Format::Text)
        return streamRecords(out, options, rng);
    if (writesSaying(options))
        return streamSayings(out, options, rng);
    if (options.legacy)
        return streamList(out, options, names::vocabularyFor(options.names.kind), rng);
    const names::DisplayVocabulary display(options.names.kind);
    return streamList(out, options, display.vocabulary(), rng);
}

} // namespace cli
