#include "cli/cli_options.h"

#include "cli/gnu_arguments.h"
#include "cli/option_suggestion.h"
#include "cli/quoted_argument.h"
#include "names/records/list_formats.h"
#include "names/tables/filter_parts.h"
#include "names/tables/letters.h"
#include "names/tables/whole_number.h"
#include "names/tables/word_list.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cli {
namespace {

// A whole number in [low, high] (names::readWholeNumber()).
template <class Number>
bool readWholeNumber(std::string_view text, std::uint64_t low, std::uint64_t high, Number& target)
{
    const auto value = names::readWholeNumber(text);
    if (!value || *value < low || *value > high)
        return false;
    target = static_cast<Number>(*value);
    return true;
}

// The formats' keys, as a list in words: "text, tsv and json"; of those
// --stats writes when `figures`, "text or json".
std::string formatKeys(bool figures = false)
{
    std::vector<std::string> keys;
    for (const auto& format : names::listFormats())
        if (!figures || format.writesFigures)
            keys.emplace_back(format.key);
    return names::joinedInWords(keys, figures ? "or" : "and", false);
}

// An option that takes a value. The parser keeps the text as typed (the last
// one given counts); read() then takes it into the options, so that a bad value
// gets a message saying what the option takes.
struct ValueOption {
    std::string names; // "-c,--count"; the long name comes last
    // Completes both "--count needs ..." and "--count takes ..., not ...", so it has to read well
    // after either verb.
    std::string takes; // "a whole number of names from 0 to 1000000000"
    // Returns false for a value it does not accept; the caller then makes the message from takes.
    std::function<bool(std::string_view, Options&)> read;
    // The parser writes here through a reference, so the struct must stay where it is from
    // registration to the end of the parse.
    std::string text = {};
    // Null until the option is registered. Its count() tells an option given with an empty value
    // from one not given at all, which text alone cannot.
    CLI::Option* parsed = nullptr;
};

// An option without a value; short ones may share a dash (-mv).
struct FlagOption {
    std::string names;
    // Points into parseArguments' locals, the Options among them, and is written during the parse.
    bool* target;
};

// Without a comma rfind gives npos, and npos + 1 wraps to 0, so "--seed" comes back whole;
// "-c,--count" is cut after position 2.
std::string longName(const std::string& names) { return names.substr(names.rfind(',') + 1); }

// The names of an option, with their dashes: "-c,--count" -> "-c", "--count".
std::vector<std::string_view> namesIn(std::string_view names)
{
    // The pieces are views into the text passed in, which must outlive them.
    std::vector<std::string_view> out;
    for (std::string_view rest = names; !rest.empty();) {
        // The last name has no comma after it, so the search is capped at the end of the text. For
        // "-c,--count" the first round cuts at 2 and drops 3 characters; the second finds no comma
        // in "--count", takes all 7 and leaves nothing, which ends the loop.
        const auto comma = std::min(rest.find(','), rest.size());
        out.push_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return out;
}

// Whether an option of `names` ("-c,--count") is the one called `name`, with or without dashes.
bool isNamed(const std::string& names, std::string_view name)
{
    // A name that is empty or only dashes shrinks to nothing here, and the test below lets it
    // match no option.
    name.remove_prefix(std::min(name.find_first_not_of('-'), name.size()));
    for (auto one : namesIn(names)) {
        // Needs no cap, unlike the line above, as long as each name in the tables has a letter
        // after its dashes.
        one.remove_prefix(one.find_first_not_of('-'));
        if (!name.empty() && one == name)
            return true;
    }
    return false;
}

// The parser's own complaint about an option (a value missing, or a value
// given to a flag) names the option first; say it in this tool's words.
std::string complaint(std::string_view message, const std::vector<ValueOption>& values,
                      const std::vector<FlagOption>& flags)
{
    // Cuts at the first colon or blank, whichever comes first: "--count: ..." gives "--count". A
    // message with neither is taken whole.
    const auto name = message.substr(0, message.find_first_of(": "));
    for (const auto& value : values)
        if (isNamed(value.names, name))
            return longName(value.names) + " needs " + value.takes;
    for (const auto& flag : flags)
        if (isNamed(flag.names, name))
            return longName(flag.names) + " takes no value";
    // Reached when the first word of the message is no option in the tables; the parser's own
    // words are then passed on, quoted.
    return "cannot read the arguments: " + quotedArgument(message) + " (try --help)";
}

// The options' names as gnuArguments() needs them.
OptionShapes shapesOf(const std::vector<ValueOption>& values, const std::vector<FlagOption>& flags)
{
    // Options with values go in under all their names, dashes included; of the flags only the
    // single letters are needed, as those are what may share a dash.
    OptionShapes shapes;
    for (const auto& value : values)
        for (const auto name : namesIn(value.names))
            shapes.takingValues.emplace_back(name);
    for (const auto& flag : flags)
        for (const auto name : namesIn(flag.names))
            if (name.size() == 2 && name[1] != '-')
                shapes.flagLetters += name[1];
    return shapes;
}

std::string unknownOption(std::string_view argument, const std::vector<ValueOption>& values,
                          const std::vector<FlagOption>& flags)
{
    // Drops an attached value, so that "--cuont=5" is looked up and reported as "--cuont".
    const auto name = argument.substr(0, argument.find('='));
    // Only long names are compared for a suggestion; an unknown short option goes straight to the
    // hint about --help.
    if (name.starts_with("--")) {
        std::vector<std::string> longNames;
        longNames.reserve(values.size() + flags.size());
        for (const auto& value : values)
            longNames.push_back(longName(value.names));
        for (const auto& flag : flags)
            longNames.push_back(longName(flag.names));
        if (const auto meant = suggestedOption(name, longNames))
            return "unknown option " + quotedArgument(name) + " (did you mean " + *meant + "?)";
    }
    return "unknown option " + quotedArgument(name) + " (try --help)";
}

} // namespace

std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> args)
{
    Options options;
    bool man = false;
    bool woman = false;
    std::vector<ValueOption> values = {
        {"-c,--count", "a whole number of names from 0 to " + std::to_string(maxCount),
         [](std::string_view text, Options& o) { return readWholeNumber(text, 0, maxCount, o.names.count); }},
        {"-s,--syllables", "a whole number of syllables from 1 to " + std::to_string(names::maxSyllables),
         [](std::string_view text, Options& o) {
             return readWholeNumber(text, 1, names::maxSyllables, o.names.syllables);
         }},
        {"--seed", "a whole number from 0 to 18446744073709551615",
         [](std::string_view text, Options& o) {
             std::uint64_t seed = 0;
             if (!readWholeNumber(text, 0, UINT64_MAX, seed))
                 return false;
             o.seed = seed;
             return true;
         }},
    };
    // The filter's parts. An empty text asks nothing (a script may pass an
    // empty variable); letters that are only spaces and commas, or no number,
    // are an empty value, refused as an empty count is.
    for (const auto& part : names::filterParts())
        values.push_back(
            {"--" + std::string(part.key), names::filterPartTakes(part), [&part](std::string_view text, Options& o) {
                 if (part.holds != names::FilterValue::Text && names::asksNothing(part.part, text))
                     return false;
                 return names::setTypedPart(o.names.filter, part.part, text);
             }});
    values.push_back({"--format", "one of " + formatKeys(), [](std::string_view text, Options& o) {
                          for (const auto& format : names::listFormats())
                              if (text == format.key) {
                                  o.format = format.format;
                                  return true;
                              }
                          return false;
                      }});
    const std::vector<FlagOption> flags = {
        {"-m,--man", &man},
        {"-w,--woman", &woman},
        {"--legacy", &options.legacy},
        {"--crlf", &options.crlf},
        {"--unique", &options.names.unique},
        {"--stats", &options.stats},
        {"--stress", &options.stress},
        {"--ipa", &options.ipa},
        {"-v,--verbose", &options.verbose},
        {"-h,--help", &options.help},
        {"--version", &options.version},
    };

    CLI::App parser;
    parser.set_help_flag(); // --help is one of the flags above, with this tool's own text
    parser.allow_extras();  // unknown options are reported below, with a suggestion
    for (auto& value : values)
        value.parsed = parser.add_option(value.names, value.text)->take_last();
    for (const auto& flag : flags)
        parser.add_flag(flag.names, *flag.target)->disable_flag_override();
    // Whatever is not an option, so that "--" can end the options.
    std::vector<std::string> operands;
    parser.add_option("operands", operands);

    try {
        auto words = gnuArguments(args, shapesOf(values, flags));
        std::reverse(words.begin(), words.end()); // the parser takes them last first
        parser.parse(std::move(words));
    } catch (const CLI::ParseError& error) {
        return UsageError{complaint(error.what(), values, flags)};
    }
    for (const auto& unknown : parser.remaining())
        if (unknown != "--") // the parser lists the end of the options among the unknown
            return UsageError{unknownOption(unknown, values, flags)};
    // A bad value first: "--count= 7" is an empty count more than a stray 7.
    for (const auto& value : values)
        if (value.parsed->count() > 0 && !value.read(value.text, options))
            return UsageError{longName(value.names) + " takes " + value.takes + ", not " + quotedArgument(value.text)};
    if (!operands.empty())
        return UsageError{"unexpected argument " + quotedArgument(operands.front()) + " (try --help)"};
    if (man && woman)
        return UsageError{"choose one of --man and --woman"};
    // The accents and the IPA letters are not in the old font's 8-bit codes.
    if (options.legacy && (options.stress || options.ipa))
        return UsageError{std::string(options.stress ? "--stress" : "--ipa")
                          + " writes Unicode and cannot be used with --legacy"};
    if (options.legacy && options.format != names::ListFormat::Text)
        return UsageError{"--legacy writes text only (tsv and json give the 8-bit codes as legacy_hex)"};
    for (const auto& format : names::listFormats())
        if (options.stats && options.format == format.format && !format.writesFigures)
            return UsageError{"--stats writes " + formatKeys(true) + ", not " + std::string(format.key)};
    // The figures are no list of names: the options that shape one are refused, not ignored.
    if (options.stats)
        for (const auto& [given, name] : {std::pair{options.crlf, "--crlf"}, std::pair{options.legacy, "--legacy"},
                                          std::pair{options.stress, "--stress"}, std::pair{options.ipa, "--ipa"}})
            if (given)
                return UsageError{std::string(name) + " shapes a list of names and cannot be used with --stats"};
    options.names.kind = man ? names::NameKind::Man : names::NameKind::Woman;
    return options;
}

namespace {

// The help's columns: an option's description starts at helpColumn and runs
// to helpColumn + helpWidth at most.
constexpr std::size_t helpColumn = 22;
constexpr std::size_t helpWidth = 47;

// Words wrapped into lines of at most helpWidth characters, the first after
// `lead` (an option and its value, padded to helpColumn), the rest indented
// to helpColumn.
std::string helpLines(std::string lead, std::string_view words)
{
    lead.resize(std::max(lead.size(), helpColumn), ' ');
    std::string text = lead;
    std::size_t lineStart = text.size();
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t end = std::min(words.find(' ', at), words.size());
        const std::string_view word = words.substr(at, end - at);
        if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > helpWidth) {
            text += "\n" + std::string(helpColumn, ' ');
            lineStart = text.size();
        } else if (text.size() > lineStart) {
            text += ' ';
        }
        text += word;
        at = end + 1;
    }
    return text + "\n";
}

// --format, a format to a line or more: "text (the default): one name per line;".
std::string formatHelp()
{
    std::string text;
    const auto formats = names::listFormats();
    for (std::size_t i = 0; i < formats.size(); ++i)
        text += helpLines(i == 0 ? "      --format F" : "",
                          std::string(formats[i].key) + (i == 0 ? " (the default)" : "") + ": "
                              + std::string(formats[i].help) + (i + 1 < formats.size() ? ";" : ""));
    return text;
}

// The filter's options, a line each: "      --begins-with TEXT  only names that begin with TEXT".
std::string filterHelp()
{
    std::string text;
    for (const auto& part : names::filterParts()) {
        std::string lead = "      --" + std::string(part.key) + " " + std::string(part.valueName);
        lead.resize(std::max(lead.size() + 2, helpColumn + 4), ' ');
        text += lead + std::string(part.help) + "\n";
    }
    return text;
}

} // namespace

std::string usageText(std::string_view program)
{
    const names::NameRequest defaults;
    std::string standIns;
    for (const auto& standIn : names::asciiStandIns())
        standIns += (standIns.empty()            ? "  "
                         : standIn.ascii == '\'' ? ",\n  "
                                                 : ", ")
            + std::string(1, standIn.ascii) + " " + std::string(standIn.shown);
    const auto parts = names::filterParts();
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
        + formatHelp()
        + "      --crlf          end lines with CR LF instead of LF (text and tsv;\n"
          "                      JSON lines always end with LF)\n"
          "      --unique        no name twice: exactly N different names (at most\n"
          "                      "
        + std::to_string(maxUniqueCount)
        + ", and no more than there are)\n"
          "      --stats         print no names but how many different names there\n"
          "                      are, how likely two are alike and how likely a list\n"
          "                      of N names repeats one (as "
        + formatKeys(true)
        + "; not with\n"
          "                      --crlf, --legacy, --stress or --ipa)\n"
          "      --stress        write each name with an acute accent on its stressed\n"
          "                      vowel; where the reader may choose, the name\n"
          "                      unmarked, a tab, and the choices separated by \" / \"\n"
          "      --ipa           follow each name with a tab and its broad IPA\n"
          "                      transcription; with --stress it comes last, after\n"
          "                      the choices if there are any (tsv and json always\n"
          "                      hold the stress and the IPA, with or without these)\n"
        + filterHelp()
        + "  -v, --verbose       without --seed, print the seed chosen on stderr\n"
          "  -h, --help, /?      show this help and exit\n"
          "      --version       show the version and exit\n"
          "\n"
          "Short options take their value attached or as the next argument (-c5, -c 5),\n"
          "long ones after = or as the next argument (--count=5, --count 5); short\n"
          "options without a value may share one dash (-mv), and -- ends the options.\n"
          "\n"
          "The filters (--"
        + std::string(parts.front().key) + " to --" + std::string(parts.back().key)
        + ") draw only names they pass, each\n"
          "exactly as likely, relative to the others, as in a list without them; --stats\n"
          "and --unique count the names they pass. Texts are compared letter by letter,\n"
          "a letter being a base letter with its marks: k\u0313\u02B7 is one letter, and k\n"
          "does not begin k\u0313\u02B7a. A text has at most "
        + std::to_string(names::maxFilterTextLetters)
        + " letters (an empty one asks\n"
          "nothing); a list of letters must hold one. Letters are typed in Unicode\n"
          "(composed or not) or with these ASCII stand-ins, wherever they stand:\n"
        + standIns
        + " (k'W is k\u0313\u02B7, p' is p\u0315)\n"
          "\n"
          "Exit status: 0 on success, 1 when the output cannot be written,\n"
          "2 for a bad option or value.\n";
}

} // namespace cli
