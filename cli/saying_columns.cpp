#include "cli/saying_columns.h"

#include "names/name_parser.h"
#include "names/name_saying.h"

#include <stdexcept>

namespace cli {

std::string sayingColumns(std::string_view displayName, const Options& options)
{
    const auto entries = names::parseName(displayName, options.names.kind);
    if (!entries)
        throw std::logic_error("a name the tables cannot make: " + std::string(displayName));
    const names::NameSaying saying = names::howToSay(*entries);
    std::string line;
    if (options.stress && saying.accented.size() == 1) {
        line = saying.accented.front();
    } else {
        line = displayName;
        if (options.stress) {
            line += '\t';
            for (std::size_t i = 0; i < saying.accented.size(); ++i)
                line += (i > 0 ? " / " : "") + saying.accented[i];
        }
    }
    if (options.ipa)
        line += '\t' + saying.ipa;
    return line;
}

void appendSayingLines(std::string& out, std::string_view names, const Options& options)
{
    const std::string_view lineEnd = options.crlf ? "\r\n" : "\n";
    while (!names.empty()) {
        const auto end = names.find(lineEnd);
        out += sayingColumns(names.substr(0, end), options);
        out += lineEnd;
        names.remove_prefix(end == std::string_view::npos ? names.size() : end + lineEnd.size());
    }
}

} // namespace cli
