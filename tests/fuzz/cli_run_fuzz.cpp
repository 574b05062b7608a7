// The whole tool in the process on any argument list (NUL-separated in the
// input), all output in memory: whatever it is asked, it ends with a status
// that fits what it wrote. Names are whole and in the count asked for (and
// different with --unique), figures are numbers with a non-zero bound, and a
// refusal is one line on stderr with nothing on stdout.
#include "cli/cli_options.h"
#include "cli/run.h"
#include "fuzz_arguments.h"
#include "names/tables/display_form.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Everything written to a stream in memory.
class MemoryFile {
public:
    MemoryFile() : file_(open_memstream(&data_, &size_)) { }
    ~MemoryFile()
    {
        if (file_)
            std::fclose(file_);
        std::free(data_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    std::FILE* file() const { return file_; }
    std::string text()
    {
        std::fflush(file_);
        return {data_, size_};
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

void require(bool holds)
{
    if (!holds)
        std::abort();
}

std::size_t countOf(const std::string& text, std::string_view what)
{
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The name a line of output holds: the line itself, the first column of a
// tsv row or of the text with --stress or --ipa, or the "name" member that a
// JSON line starts with.
std::string nameIn(const cli::Options& options, const std::string& line)
{
    const bool saying = options.format == names::ListFormat::Text && (options.stress || options.ipa);
    if (options.format == names::ListFormat::Tsv || saying)
        return line.substr(0, line.find('\t'));
    constexpr std::string_view start = "{\"name\":\"";
    if (options.format == names::ListFormat::Json) {
        require(line.starts_with(start) && line.ends_with('}'));
        return line.substr(start.size(), line.find('"', start.size()) - start.size());
    }
    return line;
}

void checkNames(const cli::Options& options, const std::string& out)
{
    const std::string_view lineEnd = options.crlf && options.format != names::ListFormat::Json ? "\r\n" : "\n";
    std::set<std::string> seen;
    std::uint64_t lines = 0;
    std::size_t start = 0;
    if (options.format == names::ListFormat::Tsv) {
        require(
            out.starts_with("name\tsyllables\tlegacy_hex\tvowels\tstress\tstress_choices\tipa" + std::string(lineEnd)));
        start = out.find(lineEnd) + lineEnd.size();
    }
    for (; start < out.size(); ++lines) {
        const auto end = out.find(lineEnd, start);
        require(end != std::string::npos && end > start);
        const auto line = out.substr(start, end - start);
        require(line.find_first_of("\r\n") == std::string::npos);
        const auto name = nameIn(options, line);
        // With --stress the name may carry an accent, which is no letter of the names.
        require(options.legacy || (options.stress && options.format == names::ListFormat::Text)
                || names::fromDisplay(name).has_value());
        if (options.names.unique)
            require(seen.insert(name).second);
        start = end + lineEnd.size();
    }
    require(lines == options.names.count);
}

void checkFigures(const cli::Options& options, const std::string& out)
{
    if (options.format == names::ListFormat::Json) {
        require(countOf(out, "\n") == 1 && out.starts_with("{\"kind\":") && out.ends_with("}\n"));
        require(out.find("null") == std::string::npos);
        return;
    }
    require(countOf(out, "\n") == 5);
    for (const char* wrong : {"at most 0%", "at most 0 ", "nan", "inf"})
        require(out.find(wrong) == std::string::npos);
    require(!out.ends_with("at most 0\n"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A fixed seed first, so that every input runs the same way again; a
    // --seed in the input comes later and counts instead.
    auto args = fuzz_support::argumentsOf(data, size);
    args.insert(args.begin(), {"--seed", "1"});
    const auto parsed = cli::parseArguments(args);
    const auto* options = std::get_if<cli::Options>(&parsed);
    // One input must not run for minutes. Long lists take long and say nothing
    // new; the figures of three-syllable names go through two million syllable
    // sequences (seconds under the sanitizers), while one- and two-syllable
    // names take the same paths in a fraction of that.
    if (options && !options->stats && !options->help && !options->version && options->names.count > 3000)
        return 0;
    if (options && options->stats && options->names.syllables == 3)
        return 0;

    MemoryFile out;
    MemoryFile err;
    const int status = cli::run(args, out.file(), err.file());
    const auto output = out.text();
    const auto message = err.text();
    if (status == 2) {
        require(output.empty() && message.ends_with('\n'));
        require(fuzz_support::isOneLineMessage(std::string_view(message).substr(0, message.size() - 1)));
        return 0;
    }
    require(status == 0 && options != nullptr && message.empty());
    if (options->help)
        require(output.starts_with("Usage: "));
    else if (options->version)
        require(output.starts_with("ondrel-names-cli ") && countOf(output, "\n") == 1);
    else if (options->stats)
        checkFigures(*options, output);
    else
        checkNames(*options, output);
    return 0;
}
