#include "cli/cli_options.h"

#include <charconv>
#include <string>

namespace cli {
namespace {

// A whole number in [low, high], digits only: no sign, blanks, or exponent.
std::optional<std::uint64_t> wholeNumber(std::string_view text, std::uint64_t low, std::uint64_t high)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::string quoted(std::string_view text)
{
    std::string out = "'";
    out += text;
    out += '\'';
    return out;
}

} // namespace

std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> args)
{
    Options options;
    bool kindGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> attached; // the value of --name=value
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string_view::npos) {
                attached = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        const auto value = [&]() -> std::optional<std::string_view> {
            if (attached)
                return attached;
            if (i + 1 < args.size())
                return args[++i];
            return std::nullopt;
        };
        std::optional<UsageError> error;
        // Reads the option's value as a whole number, or records why it cannot.
        const auto number
            = [&](std::uint64_t low, std::uint64_t high, const std::string& what) -> std::optional<std::uint64_t> {
            const auto text = value();
            if (!text) {
                error = UsageError{std::string(arg) + " needs " + what};
                return std::nullopt;
            }
            const auto n = wholeNumber(*text, low, high);
            if (!n)
                error = UsageError{std::string(arg) + " takes " + what + ", not " + quoted(*text)};
            return n;
        };
        const auto flag = [&](bool& target) -> std::optional<UsageError> {
            if (attached)
                return UsageError{std::string(arg) + " takes no value"};
            target = true;
            return std::nullopt;
        };
        const auto setKind = [&](names::NameKind kind) -> std::optional<UsageError> {
            if (attached)
                return UsageError{std::string(arg) + " takes no value"};
            if (kindGiven && options.names.kind != kind)
                return UsageError{"choose one of --man and --woman"};
            kindGiven = true;
            options.names.kind = kind;
            return std::nullopt;
        };

        if (arg == "-c" || arg == "--count") {
            if (const auto n = number(0, maxCount, "a whole number of names from 0 to " + std::to_string(maxCount)))
                options.names.count = *n;
        } else if (arg == "-s" || arg == "--syllables") {
            if (const auto n = number(1, names::maxSyllables,
                                      "a whole number of syllables from 1 to " + std::to_string(names::maxSyllables)))
                options.names.syllables = static_cast<std::uint32_t>(*n);
        } else if (arg == "--seed") {
            if (const auto n = number(0, UINT64_MAX, "a whole number from 0 to 18446744073709551615"))
                options.seed = *n;
        } else if (arg == "-m" || arg == "--man") {
            error = setKind(names::NameKind::Man);
        } else if (arg == "-w" || arg == "--woman") {
            error = setKind(names::NameKind::Woman);
        } else if (arg == "--legacy") {
            error = flag(options.legacy);
        } else if (arg == "--stats") {
            error = flag(options.stats);
        } else if (arg == "--unique") {
            error = flag(options.names.unique);
        } else if (arg == "-v" || arg == "--verbose") {
            error = flag(options.verbose);
        } else if (arg == "--crlf") {
            error = flag(options.crlf);
        } else if (arg == "-h" || arg == "--help") {
            error = flag(options.help);
        } else if (arg == "--version") {
            error = flag(options.version);
        } else {
            error = UsageError{"unknown option " + quoted(args[i]) + " (try --help)"};
        }
        if (error)
            return *error;
    }
    return options;
}

std::string usageText(std::string_view program)
{
    const names::NameRequest defaults;
    return "Usage: " + std::string(program)
        + " [OPTION]...\n"
          "Make up random names with the shape of traditional Ondrel personal names,\n"
          "one per line on standard output.\n"
          "\n"
          "  -c, --count N       how many names, 0 to "
        + std::to_string(maxCount) + " (default " + std::to_string(defaults.count)
        + ")\n"
          "  -s, --syllables S   syllables per name, 1 to "
        + std::to_string(names::maxSyllables) + " (default " + std::to_string(defaults.syllables)
        + ")\n"
          "  -m, --man           men's names\n"
          "  -w, --woman         women's names (the default)\n"
          "      --seed N        make the same names for the same seed and options\n"
          "      --legacy        write the 8-bit codes of the old phonetic font\n"
          "                      instead of Unicode (UTF-8)\n"
          "      --crlf          end lines with CR LF instead of LF\n"
          "      --unique        no name twice: exactly N different names (at most\n"
          "                      "
        + std::to_string(maxUniqueCount)
        + ", and no more than there are)\n"
          "      --stats         print no names but how many different names there\n"
          "                      are, how likely two are alike and how likely a list\n"
          "                      of N names repeats one\n"
          "  -v, --verbose       without --seed, print the seed chosen on stderr\n"
          "  -h, --help          show this help and exit\n"
          "      --version       show the version and exit\n"
          "\n"
          "Exit status: 0 on success, 1 when the output cannot be written,\n"
          "2 for a bad option or value.\n";
}

} // namespace cli
