// Numbers the window writes into its fields read back the same under every
// locale, whatever digits and decimal separator the locale writes.
#include "platform/qt/locale_number.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// Sets the default locale for one test and puts the previous one back.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale previous_;
};

// What the window writes (a lowered count or number of syllables) and numbers
// that take a separator, many digits, or an exponent.
constexpr double writtenValues[] = {100000, 20, 3, 0, 2.5, -5, 0.1 + 0.2, 1e20, 1.5e-7, 123456789.125};

std::string describe(const QLocale& locale, double value)
{
    return locale.name().toStdString() + ", " + std::to_string(value);
}

} // namespace

TEST(LocaleNumber, WritesInTheLocalesDigitsAndSeparator)
{
    const struct {
        const char* locale;
        double value;
        const char* text;
    } cases[] = {
        {"en_US", 100000, "100000"},
        {"en_US", 2.5, "2.5"},
        {"de_DE", 100000, "100000"},
        {"de_DE", 2.5, "2,5"},
        {"ar_EG", 100000, "\u0661\u0660\u0660\u0660\u0660\u0660"},
        {"ar_SA", 20, "\u0662\u0660"},
        {"ar_EG", 2.5, "\u0662\u066B\u0665"},
        {"fa_IR", 100000, "\u06F1\u06F0\u06F0\u06F0\u06F0\u06F0"},
        {"fa_IR", 2.5, "\u06F2\u066B\u06F5"},
    };
    for (const auto& c : cases) {
        const DefaultLocale locale{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(platform::numberText(c.value).toStdString(), c.text) << describe(QLocale(), c.value);
    }
}

TEST(LocaleNumber, WhatIsWrittenReadsBackUnderTheLocalesPeopleUse)
{
    for (const char* name : {"en_US", "de_DE", "ar_EG", "ar_SA", "fa_IR"}) {
        const DefaultLocale locale{QLocale(QString::fromLatin1(name))};
        for (const double value : writtenValues)
            EXPECT_EQ(platform::readNumber(platform::numberText(value)), value) << describe(QLocale(), value);
    }
}

TEST(LocaleNumber, WhatIsWrittenReadsBackUnderEveryLocale)
{
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& each : locales) {
        const DefaultLocale locale{each};
        for (const double value : writtenValues) {
            const QString text = platform::numberText(value);
            EXPECT_EQ(platform::readNumber(text), value) << describe(each, value) << " as " << text.toStdString();
        }
    }
}

TEST(LocaleNumber, ReadsTypedDigitsOfAnyScript)
{
    const struct {
        const char* locale;
        const char* typed;
        std::optional<double> value;
    } cases[] = {
        {"ar_EG", "\u0662\u0660\u0660\u0660\u0660\u0660", 200000},
        {"ar_EG", "200000", 200000},
        {"ar_EG", "\u0662\u066B\u0665", 2.5},
        {"ar_EG", "\u0662.\u0665", std::nullopt}, // a point is not the separator here
        {"fa_IR", "\u06F2\u06F5", 25},
        {"fa_IR", "\u0662\u0665", 25}, // Arabic-Indic digits, as many Persian keyboards type
        {"en_US", "\u06F1\u06F2", 12},
        {"en_US", "\u0967\u0968.5", 12.5}, // Devanagari
        {"en_US", "\uFF11\uFF12", 12},     // full width
        {"de_DE", " -\u0663,5 ", -3.5},
        {"en_US", "\u00B2", std::nullopt}, // a superscript is no digit of a number
        {"en_US", "\u2167", std::nullopt}, // nor a Roman numeral
        {"fa_IR", "", std::nullopt},
    };
    for (const auto& c : cases) {
        const DefaultLocale locale{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(platform::readNumber(QString::fromUtf8(c.typed)), c.value) << c.locale << " '" << c.typed << "'";
    }
}
