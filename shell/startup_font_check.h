#pragma once

#include "platform/qt/font_registration.h"

#include <QByteArray>
#include <QChar>
#include <QList>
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

// Registers the font file, whose checked content is `fontData`, for the rest
// of the login session.
platform::FontRegistration AddFont(const QString& sFontFile, const QByteArray& fontData);

// Every letter and mark the names can hold: the characters of the syllable
// tables' display form. The font must draw each of them.
QList<char32_t> charactersOfNames();

// The first thing the program does, before its window is made: makes sure the
// phonetic font is available. Returns nothing when the start goes on, or the
// exit status to end with at once: 0 when the font was just registered for
// the session and the program started again to show its window, 1 when the
// font file is missing or is not a whole font of the family that draws every
// character of the names (after one line on stderr and a message box naming
// the file and why). `startedAgain` is set in the run so started: it never
// starts another, and where it still does not find the font it registers the
// font for itself.
std::optional<int> checkPhoneticFont(const QString& programFolder, bool startedAgain);

} // namespace shell
