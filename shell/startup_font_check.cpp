#include "shell/startup_font_check.h"

#include "platform/font_lookup.h"

#include <QDir>

#include <cstdio>

namespace shell {
namespace {

void reportFontFileProblem(const char* problem, const QString& path)
{
    std::fprintf(stderr, "ondrel-names: %s: %s\n", problem, qPrintable(path));
}

} // namespace

QString fontFilePath(const QString& folder, QChar separator)
{
    const QString fileName = QString::fromUtf8(phoneticFontFileName);
    return folder.endsWith(separator) ? folder + fileName : folder + separator + fileName;
}

bool FontExists(const QString& family) { return platform::fontFamilyAvailable(family); }

platform::FontRegistration AddFont(const QString& sFontFile) { return platform::registerFontForSession(sFontFile); }

std::optional<int> checkPhoneticFont(const QString& programFolder)
{
    platform::registerSessionFonts();
    if (FontExists(QString::fromUtf8(phoneticFontFamily)))
        return std::nullopt;

    const QString path = fontFilePath(programFolder, QDir::separator());
    switch (AddFont(path)) {
    case platform::FontRegistration::ForSession:
        return 0;
    case platform::FontRegistration::ForThisRun:
        return std::nullopt;
    case platform::FontRegistration::FileMissing:
        reportFontFileProblem("the font file is missing", path);
        return 1;
    case platform::FontRegistration::Unusable:
        reportFontFileProblem("the font file holds no usable font", path);
        return 1;
    }
    return 1;
}

} // namespace shell
