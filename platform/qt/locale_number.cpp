#include "platform/qt/locale_number.h"

#include "platform/core/numeric_text.h"

#include <QLocale>

namespace platform {
namespace {

// Every decimal digit, of whatever script, as its ASCII digit.
QString withAsciiDigits(const QString& text)
{
    QString ascii;
    ascii.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            ascii += QChar(u'0' + QChar::digitValue(c));
        else
            ascii += QString::fromUcs4(&c, 1);
    }
    return ascii;
}

} // namespace

std::optional<double> readNumber(const QString& text)
{
    return parseNumber(withAsciiDigits(text).toStdString(), QLocale().decimalPoint().toStdString());
}

QString numberText(double value)
{
    const QLocale locale;
    // Every script's digits follow its zero in one run of code points.
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    QString text;
    for (const char c : formatNumber(value)) {
        if (c >= '0' && c <= '9') {
            const char32_t digit = zero + static_cast<char32_t>(c - '0');
            text += QString::fromUcs4(&digit, 1);
        } else if (c == '.') {
            text += locale.decimalPoint();
        } else {
            text += QLatin1Char(c);
        }
    }
    return text;
}

} // namespace platform
