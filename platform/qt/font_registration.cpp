/*
 * Registers font bytes with Qt for this process.
 */
#include "platform/qt/font_registration.h"

#include <QFontDatabase>

namespace platform {

bool registerFontForThisRun(const QByteArray& fontData)
{
    // Qt returns -1 on failure; 0 is a valid id.
    return QFontDatabase::addApplicationFontFromData(fontData) >= 0;
}

} // namespace platform
