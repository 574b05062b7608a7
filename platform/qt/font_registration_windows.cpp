#include "platform/qt/font_registration.h"

#include "platform/core/font_resource_windows.h"

// On Windows the system itself keeps a registered font until the user logs off.

namespace platform {

FontRegistration registerFontForSession(const QString& fontFile, const QByteArray& /*fontData*/)
{
    // The file was read and checked just before: a file gone since is one
    // the system takes no font from.
    return addFontResourceForSession(fontFile.toStdWString()) > 0 ? FontRegistration::ForSession
                                                                  : FontRegistration::Unusable;
}

bool registerSessionFont(const QString& /*fontFile*/, const QByteArray& /*fontData*/) { return false; }

} // namespace platform
