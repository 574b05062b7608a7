/*
 * Builds display strings from the version constants and Qt's application path.
 */
#include "platform/qt/app_info.h"

#include "platform/core/version.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString applicationTitle() { return QLatin1String(version::title); }

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision);
}

// Qt needs a QCoreApplication to exist before it can tell this path.
QString programFolder() { return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()); }

} // namespace platform
