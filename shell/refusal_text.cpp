#include "shell/refusal_text.h"

#include "names/tables/filter_parts.h"
#include "shell/utf8_text.h"

namespace shell {

QString refusalText(const names::RequestError& error)
{
    QString line = fromUtf8(error.message);
    if (error.filterError)
        line = fromUtf8(names::plainCaption(names::filterPart(error.filterError->part))) + QStringLiteral(": ") + line;
    // The core's lines begin in lower case, to follow a name or an option.
    if (!line.isEmpty() && line.front().isLower())
        line.front() = line.front().toUpper();
    if (!line.endsWith(QLatin1Char('.')))
        line += QLatin1Char('.');
    return line;
}

} // namespace shell
