#include "platform/font_registration.h"

#include <QFileInfo>

#include <windows.h>

// On Windows the system itself keeps a registered font until the user logs off.

namespace platform {

FontRegistration registerFontForSession(const QString& fontFile, const QByteArray& /*fontData*/)
{
    if (!QFileInfo(fontFile).isFile())
        return FontRegistration::FileMissing;
    const QByteArray ansiPath = fontFile.toLocal8Bit(); // the system's ANSI code page
    return AddFontResourceA(ansiPath.constData()) > 0 ? FontRegistration::ForSession : FontRegistration::Unusable;
}

void registerSessionFont(const QString& /*fontFile*/, const QByteArray& /*fontData*/) { }

} // namespace platform
