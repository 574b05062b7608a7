#include "cli/name_stream.h"

#include "cli/saying_columns.h"

#include "names/display_vocabulary.h"
#include "names/name_generator.h"

#include <algorithm>
#include <string>

namespace cli {
namespace {

template <class Entry>
bool streamList(std::FILE* out, const Options& options, const names::Vocabulary<Entry>& vocabulary,
                platform::RandomSource& rng)
{
    const auto lineEnd = options.crlf ? names::LineEnd::CrLf : names::LineEnd::Lf;
    const names::NameShape oneName{1, options.syllables - 1};
    const std::uint64_t namesPerBlock
        = std::max<std::uint64_t>(1, outputBlockBytes / names::writeBufferSize<Entry>(oneName));
    std::string block(names::writeBufferSize<Entry>({namesPerBlock, oneName.leadingSyllables}), '\0');
    std::string sayings;
    for (std::uint64_t left = options.count; left > 0;) {
        const names::NameShape shape{std::min(left, namesPerBlock), oneName.leadingSyllables};
        const char* end = names::writeNames(block.data(), shape, vocabulary, lineEnd, rng);
        std::string_view text(block.data(), static_cast<std::size_t>(end - block.data()));
        if (writesSaying(options)) {
            sayings.clear();
            appendSayingLines(sayings, text, options);
            text = sayings;
        }
        if (std::fwrite(text.data(), 1, text.size(), out) != text.size())
            return false;
        left -= shape.names;
    }
    return true;
}

} // namespace

bool streamNames(std::FILE* out, const Options& options, platform::RandomSource& rng)
{
    if (options.legacy)
        return streamList(out, options, names::vocabularyFor(options.kind), rng);
    const names::DisplayVocabulary display(options.kind);
    return streamList(out, options, display.vocabulary(), rng);
}

} // namespace cli
