#include "platform/qt/font_lookup.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

namespace platform {

bool fontFamilyAvailable(const QString& family)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    QFont font;
    font.setFamily(family);
    // QFontInfo reports the family actually used; QFont::exactMatch() is not
    // reliable with fontconfig.
    return QFontInfo(font).family().toUpper() == family.toUpper();
}

} // namespace platform
