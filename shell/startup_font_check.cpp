#include "shell/startup_font_check.h"

#include "names/tables/display_form.h"
#include "names/tables/syllable_tables.h"
#include "platform/qt/font_file_check.h"
#include "platform/qt/font_lookup.h"

#include <QDir>

#include <algorithm>
#include <cstdio>

namespace shell {
namespace {

void reportFontFileProblem(const QString& problem, const QString& path)
{
    std::fprintf(stderr, "ondrel-names: the font file %s: %s\n", qPrintable(problem),
                 qPrintable(platform::printableOnOneLine(path)));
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

std::optional<int> checkPhoneticFont(const QString& programFolder)
{
    const QString family = QString::fromUtf8(phoneticFontFamily);
    const QString path = fontFilePath(programFolder, QDir::separator());
    // Only a font that passed the check is ever registered, the session's
    // copy included.
    const platform::CheckedFontFile font = platform::checkFontFile(path, family, charactersOfNames());
    if (font.problem.isEmpty())
        platform::registerSessionFont(path, font.data);
    if (FontExists(family))
        return std::nullopt;
    if (!font.problem.isEmpty()) {
        reportFontFileProblem(font.problem, path);
        return 1;
    }

    switch (AddFont(path, font.data)) {
    case platform::FontRegistration::ForSession:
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
