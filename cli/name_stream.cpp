#include "cli/name_stream.h"

#include "names/draw/name_sinks.h"
#include "names/records/list_writer.h"

#include <string_view>

namespace cli {

bool streamNames(platform::TextOutput& out, const names::PreparedRequest& prepared, const Options& options,
                 platform::RandomSource& rng)
{
    // Only a text list in the old font's codes is not UTF-8.
    const auto encoding = options.legacy ? platform::Encoding::LegacyCodes : platform::Encoding::Utf8;
    names::BlockSink sink(outputBlockBytes,
                          [&out, encoding](std::string_view block) { return out.write(block, encoding); });
    return names::writeList(prepared, options.listStyle(), rng, sink) && sink.finish();
}

} // namespace cli
