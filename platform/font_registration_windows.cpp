#include "platform/font_registration.h"

#include "platform/font_resource_windows.h"

#include <QFileInfo>

// On Windows the system itself keeps a registered font until the user logs off.

namespace platform {

FontRegistration registerFontForSession(const QString& fontFile, const QByteArray& /*fontData*/)
{
    if (!QFileInfo(fontFile).isFile())
        return FontRegistration::FileMissing;
    return addFontResourceForSession(fontFile.toStdWString()) > 0 ? FontRegistration::ForSession
                                                                  : FontRegistration::Unusable;
}

void registerSessionFont(const QString& /*fontFile*/, const QByteArray& /*fontData*/) { }

} // namespace platform
