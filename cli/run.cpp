#include "cli/run.h"

#include "cli/cli_options.h"
#include "cli/name_stream.h"

#include "names/draw/prepared_request.h"
#include "names/records/figures_json.h"
#include "names/records/figures_table.h"
#include "platform/core/random_source.h"
#include "platform/core/version.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

namespace cli {
namespace {

constexpr const char* program = "ondrel-names-cli";

// Writes text and flushes it, so that a full disk or a closed output shows now.
bool writeAll(platform::TextOutput& out, const std::string& text)
{
    return out.write(text, platform::Encoding::Utf8) && out.flush();
}

// Writes a message as one line on err, in pieces, so that it needs no memory
// of its own: it also tells that memory ran out. When err cannot be written,
// there is nowhere left to tell.
void say(platform::TextOutput& err, std::string_view message)
{
    constexpr auto text = platform::Encoding::Utf8;
    (void)(err.write(program, text) && err.write(": ", text) && err.write(message, text) && err.write("\n", text)
           && err.flush());
}

int usageError(platform::TextOutput& err, const std::string& message)
{
    say(err, message);
    return 2;
}

int writeError(platform::TextOutput& err, const char* what)
{
    const int cause = errno;
    say(err, std::string("cannot write ") + what + ": " + std::strerror(cause));
    return 1;
}

// Why the request cannot be made, in one line; a part of the filter is named by its option.
std::string refusal(const names::RequestError& error)
{
    if (!error.filterError)
        return error.message;
    return "--" + std::string(names::filterPart(error.filterError->part).key) + ": " + error.message;
}

int runOptions(const Options& options, platform::TextOutput& out, platform::TextOutput& err)
{
    if (options.help)
        return writeAll(out, usageText(program)) ? 0 : writeError(err, "the help");
    if (options.version)
        return writeAll(out, std::string(program) + " " + platform::version::text + "\n")
            ? 0
            : writeError(err, "the version");

    names::NameRequest request = options.names;
    // The figures are of the kind, syllables and filter; --unique asks nothing of them.
    if (options.stats)
        request.unique = false;
    const auto prepared = names::prepare(request);
    if (const auto* error = std::get_if<names::RequestError>(&prepared))
        return usageError(err, refusal(*error));
    const auto& ready = std::get<names::PreparedRequest>(prepared);
    if (options.stats) {
        const auto stats = names::requestFigures(ready);
        if (const auto* error = std::get_if<names::RequestError>(&stats))
            return usageError(err, refusal(*error));
        const auto& figures = std::get<names::NameStatistics>(stats);
        return writeAll(out,
                        options.format == names::ListFormat::Json ? names::figuresJson(ready, figures)
                                                                  : names::figuresTable(ready, figures))
            ? 0
            : writeError(err, "the figures");
    }
    if (request.unique && request.count > maxUniqueCount)
        return usageError(err,
                          "--unique makes at most " + std::to_string(maxUniqueCount)
                              + " names at a time (it keeps each one in memory)");

    const std::uint64_t seed = options.seed ? *options.seed : platform::RandomSource::clockSeed();
    if (options.verbose && !options.seed)
        say(err, "seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) + " makes this list again)");
    platform::RandomSource rng(seed);
    return streamNames(out, ready, options, rng) && out.flush() ? 0 : writeError(err, "the names");
}

} // namespace

int run(std::span<const std::string_view> args, platform::TextOutput& out, platform::TextOutput& err)
{
    try {
        const auto parsed = parseArguments(args);
        if (const auto* error = std::get_if<UsageError>(&parsed))
            return usageError(err, error->message);
        return runOptions(std::get<Options>(parsed), out, err);
    } catch (const std::exception& e) {
        // Out of memory or a figure too large to hold: say so rather than abort.
        say(err, e.what());
        return 1;
    }
}

int run(std::span<const std::string_view> args, std::FILE* out, std::FILE* err)
{
    platform::FileOutput outFile(out);
    platform::FileOutput errFile(err);
    return run(args, outFile, errFile);
}

} // namespace cli
