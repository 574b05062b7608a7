/*
 * Converts between field text and doubles using the default QLocale.
 */
#include "platform/locale_number.h"

#include "platform/numeric_text.h"

#include <QLocale>

namespace platform {

std::optional<double> readNumber(const QString& text)
{
    return parseNumber(text.toStdString(), QLocale().decimalPoint().toStdString());
}

QString numberText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    return locale.toString(value, 'g', 15);
}

} // namespace platform
