#include "shell/startup_font_check.h"

#include "names/tables/display_form.h"
#include "names/tables/syllable_tables.h"
#include "platform/qt/font_file_check.h"
#include "platform/qt/font_lookup.h"
#include "platform/qt/start_again.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>

namespace shell {
namespace {

// One line on stderr, and, where the user can see windows, the same in a
// message box: a program started from the desktop has no stderr to read.
void reportFontFileProblem(const QString& problem, const QString& path)
{
    std::fprintf(stderr, "ondrel-names: the font file %s: %s\n", qPrintable(problem),
                 qPrintable(platform::printableOnOneLine(path)));
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        return;
    QMessageBox::critical(nullptr, QCoreApplication::translate("shell", "Ondrel Names"),
                          QCoreApplication::translate("shell",
                                                      "The font file \"%1\" %2.\n\nOndrel Names shows its names "
                                                      "in this font and cannot start without it. Installing the "
                                                      "program again puts the file back.")
                              .arg(QDir::toNativeSeparators(path), problem));
}

} // namespace

QString fontFilePath(const QString& folder, QChar separator)
{
    const QString fileName = QString::fromUtf8(phoneticFontFileName);
    return folder.endsWith(separator) ? folder + fileName : folder + separator + fileName;
}

bool FontExists(const QString& family) { return platform::fontFamilyAvailable(family); }

platform::FontRegistration AddFont(const QString& sFontFile, const QByteArray& fontData)
{
    return platform::registerFontForSession(sFontFile, fontData);
}

QList<char32_t> charactersOfNames()
{
    QList<char32_t> characters;
    for (const auto kind : {names::NameKind::Man, names::NameKind::Woman}) {
        const auto tables = names::vocabularyFor(kind);
        for (const auto table : {tables.syllables, tables.endings})
            for (const names::Syllable& syllable : table)
                for (const char32_t c : QString::fromStdString(names::toDisplay(syllable.text())).toUcs4())
                    characters.append(c);
    }
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    return characters;
}

std::optional<int> checkPhoneticFont(const QString& programFolder, bool startedAgain)
{
    const QString family = QString::fromUtf8(phoneticFontFamily);
    const QString path = fontFilePath(programFolder, QDir::separator());
    // The session's copy is registered only while it holds exactly the file
    // beside the program, which was checked before it was copied. The font
    // is checked only when it is not available otherwise: it is then about
    // to be registered.
    platform::CheckedFontFile font = platform::readFontFile(path);
    if (font.problem.isEmpty())
        platform::registerSessionFont(path, font.data);
    if (FontExists(family))
        return std::nullopt;
    if (font.problem.isEmpty())
        font.problem = platform::fontDataProblem(font.data, family, charactersOfNames());
    if (!font.problem.isEmpty()) {
        reportFontFileProblem(font.problem, path);
        return 1;
    }

    // The start before this one registered the font and started this one,
    // which still does not find it: it takes the font for itself and shows
    // the window, and never starts another.
    if (startedAgain) {
        if (platform::registerFontForThisRun(font.data))
            return std::nullopt;
        reportFontFileProblem(QStringLiteral("holds no font the system takes"), path);
        return 1;
    }

    switch (AddFont(path, font.data)) {
    case platform::FontRegistration::ForSession:
        // This start shows no window; the next one, started here at once,
        // finds the font and does. Where it cannot be started, the user's
        // own next start will.
        platform::startAgain();
        return 0;
    case platform::FontRegistration::ForThisRun:
        return std::nullopt;
    case platform::FontRegistration::Unusable:
        reportFontFileProblem(QStringLiteral("holds no font the system takes"), path);
        return 1;
    }
    return 1;
}

} // namespace shell
