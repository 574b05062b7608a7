#include "cli/name_stream.h"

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
    for (std::uint64_t left = options.count; left > 0;) {
        const names::NameShape shape{std::min(left, namesPerBlock), oneName.leadingSyllables};
        const char* end = names::writeNames(block.data(), shape, vocabulary, lineEnd, rng);
        const auto bytes = static_cast<std::size_t>(end - block.data());
        if (std::fwrite(block.data(), 1, bytes, out) != bytes)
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
