#include "cli/name_stream.h"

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

} // namespace

bool streamNames(std::FILE* out, const Options& options, platform::RandomSource& rng)
{
    if (options.legacy)
        return streamList(out, options, names::vocabularyFor(options.names.kind), rng);
    const names::DisplayVocabulary display(options.names.kind);
    return streamList(out, options, display.vocabulary(), rng);
}

} // namespace cli
