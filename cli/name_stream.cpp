#include "cli/name_stream.h"

#include "cli/record_formats.h"
#include "cli/saying_columns.h"

#include "names/display_vocabulary.h"
#include "names/make_names.h"

#include <string>
#include <string_view>

namespace cli {
namespace {

template <class Entry>
bool streamList(std::FILE* out, const Options& options, const names::Vocabulary<Entry>& vocabulary,
                platform::RandomSource& rng)
{
    std::string sayings;
    names::BlockSink sink(outputBlockBytes, [&](std::string_view block) {
        if (writesSaying(options)) {
            sayings.clear();
            appendSayingLines(sayings, block, options);
            block = sayings;
        }
        return std::fwrite(block.data(), 1, block.size(), out) == block.size();
    });
    const names::TextForm<Entry> form{vocabulary, options.crlf ? names::LineEnd::CrLf : names::LineEnd::Lf};
    return names::makeNames(options.names, form, rng, sink) && sink.finish();
}

bool write(std::FILE* out, const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Each name as a record of its fields (TSV or JSON), gathered into blocks.
bool streamRecords(std::FILE* out, const Options& options, platform::RandomSource& rng)
{
    const names::DisplayVocabulary display(options.names.kind);
    NameRecord record{{}, names::vocabularyFor(options.names.kind), display.vocabulary()};
    const auto ending = options.crlf ? LineEnding::CrLf : LineEnding::Lf;
    std::string block;
    block.reserve(outputBlockBytes + 1024);
    if (options.format == Format::Tsv)
        appendTsvHeader(block, ending);
    const bool made = names::makeNames(options.names, rng, [&](const names::DrawnName& name) {
        record.name = name;
        if (options.format == Format::Tsv)
            appendTsvRecord(block, record, ending);
        else
            appendJsonRecord(block, record);
        if (block.size() < outputBlockBytes)
            return true;
        const bool written = write(out, block);
        block.clear();
        return written;
    });
    return made && write(out, block);
}

} // namespace

bool streamNames(std::FILE* out, const Options& options, platform::RandomSource& rng)
{
    if (options.format != Format::Text)
        return streamRecords(out, options, rng);
    if (options.legacy)
        return streamList(out, options, names::vocabularyFor(options.names.kind), rng);
    const names::DisplayVocabulary display(options.names.kind);
    return streamList(out, options, display.vocabulary(), rng);
}

} // namespace cli
