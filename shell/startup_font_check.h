#pragma once

#include "platform/font_registration.h"

#include <QChar>
#include <QString>

#include <optional>

namespace shell {

// The phonetic font the names are shown in, and its file beside the program.
inline constexpr auto phoneticFontFamily = "Ressa Phonetic";
inline constexpr auto phoneticFontFileName = "Ressa Phonetic.ttf";

// The font file's path in the program's folder. Exactly one separator stands
// between folder and file name: none is added when the folder already ends
// in one (a root such as "C:\" or "/"). The folder's own text is left alone,
// so a network path keeps its two leading separators.
QString fontFilePath(const QString& folder, QChar separator);

// True when the system has the font family, in any letter case.
bool FontExists(const QString& family);

// Registers the fonts of the file for the rest of the login session.
platform::FontRegistration AddFont(const QString& sFontFile);

// The first thing the program does, before its window is made: makes sure the
// phonetic font is available. Returns nothing when the start goes on, or the
// exit status to end with at once: 0 when the font was just registered for
// the session (the next start finds it), 1 when the font file is missing or
// unusable (after one line on stderr naming it).
std::optional<int> checkPhoneticFont(const QString& programFolder);

} // namespace shell
