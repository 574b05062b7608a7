#include "cli/name_stream.h"

#include "names/draw/name_sinks.h"
#include "names/records/list_writer.h"

#include <string_view>

namespace cli {

bool streamNames(std::FILE* out, const Options& options, platform::RandomSource& rng)
{
    names::BlockSink sink(outputBlockBytes, [out](std::string_view block) {
        return std::fwrite(block.data(), 1, block.size(), out) == block.size();
    });
    return names::writeList(options.names, options.listStyle(), rng, sink) && sink.finish();
}

} // namespace cli
