#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// A font file as read, and whether it holds the font the program needs.
struct CheckedFontFile {
    QByteArray data;
    // Why the file is not that font, in a few words ("is missing", "is cut
    // short", ...); empty when it is.
    QString problem;
};

// Reads a font file (a regular file only: nothing is read from a pipe or a
// device) and checks that it is whole, that its family is `family`, and that
// it draws each of `characters` with a glyph of its own. Needs a
// QGuiApplication.
CheckedFontFile checkFontFile(const QString& path, const QString& family, const QList<char32_t>& characters);

// The same in two steps: the file read, with a problem only where it cannot
// be read; then what is wrong with the font in `data`, empty when nothing is.
CheckedFontFile readFontFile(const QString& path);
QString fontDataProblem(const QByteArray& data, const QString& family, const QList<char32_t>& characters);

// The text with every character that is not printable (line breaks, escapes,
// the marks that turn the reading order) shown as '?', so that it can stand
// in a one-line message: a file's path, or a font's family.
QString printableOnOneLine(const QString& text);

} // namespace platform
