// Thousands of "Make Names" presses with awkward field contents, under a point
// and a comma locale, mixed with option changes and the About window opening
// and closing. After every press the fields must hold numbers within the
// window's limits and the list exactly the names they ask for.

#include "platform/core/random_source.h"
#include "platform/qt/locale_number.h"
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "window_helpers.h"
// After a Qt header: moc, which reads this file for its test class, cannot
// parse <concepts> (which this header brings) unless Qt's headers came first.
#include "names/draw/typed_request.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>

using testing_support::allNamesOf;
using testing_support::control;
using testing_support::listLines;

namespace {

// What a user may type, paste or leave in a field.
const std::array<const char*, 38> awkwardTexts = {
    "",
    " ",
    "\t",
    "+",
    "-",
    "3",
    " 7 ",
    "+2",
    "-0",
    "0",
    "-5",
    "1",
    "2.5",
    "1,5",
    "1.5",
    "2,75",
    "1e1",
    "1E+1",
    "1e-400",
    "-1e308",
    "NaN",
    "nan",
    "inf",
    "-Infinity",
    "0x10",
    "1,000",
    "00000000000000000000000000000000000000000003",
    "\u0661\u0662", // Arabic-Indic digits
    "\uFF13",       // fullwidth three
    "\x01"
    "5", // a control character
    "5\n",
    "\u00A05", // a no-break space
    "3 3",
    "e3",
    "1e",
    "abc",
    "\u0294\u0259", // the program's own letters
    "25",
};

// Counts above the window's limit: each fills the list with 100,000 names,
// which takes a good part of a second, so they come up rarely.
const std::array<const char*, 3> hugeCounts = {"1e308", "99999999999999999999999999999999999999999999", "100001"};

bool isMansName(const shell::MainWindow& form) { return control<QRadioButton>(form, "Option1(0)")->isChecked(); }

} // namespace

class StressTest : public QObject {
    Q_OBJECT

private slots:
    void manyPressesKeepFieldsAndListConsistent()
    {
        shell::MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* txtNum = control<QLineEdit>(form, "txtNum");
        auto* txtSylN = control<QLineEdit>(form, "txtSylN");
        auto* makeNames = control<QPushButton>(form, "cmdMakeNames");
        auto* information = control<QPushButton>(form, "Command1");

        platform::RandomSource pick(20261216);
        const auto anyText = [&] { return QString::fromUtf8(awkwardTexts[pick.next32() % awkwardTexts.size()]); };
        const auto anyCount = [&] {
            if (pick.next32() % 300 == 0)
                return QString::fromUtf8(hugeCounts[pick.next32() % hugeCounts.size()]);
            return anyText();
        };

        for (int press = 0; press < 3000; ++press) {
            QLocale::setDefault(QLocale(press % 2 ? QLocale::German : QLocale::English, QLocale::Germany));
            txtNum->setText(anyCount());
            txtSylN->setText(pick.next32() % 100 == 0 ? QString::fromUtf8(hugeCounts[0]) : anyText());
            if (pick.next32() % 3 == 0)
                control<QRadioButton>(form, pick.next32() % 2 ? "Option1(0)" : "Option1(1)")->click();
            if (pick.next32() % 50 == 0)
                information->click();
            if (pick.next32() % 40 == 0) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* about = qobject_cast<shell::AboutWindow*>(w))
                        about->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            const QString typed = txtNum->text() + QStringLiteral(" / ") + txtSylN->text();

            makeNames->click();

            const auto count = platform::readNumber(txtNum->text());
            const auto syllables = platform::readNumber(txtSylN->text());
            QVERIFY2(count && *count <= names::maxTypedNames, qPrintable(typed));
            QVERIFY2(syllables && *syllables <= names::maxSyllables, qPrintable(typed));

            const auto kind = isMansName(form) ? names::NameKind::Man : names::NameKind::Woman;
            const auto request = names::requestFor(*count, *syllables, kind);
            // The list ends with a line break; listLines reports one that does not.
            const QStringList lines = listLines(form);
            QCOMPARE(static_cast<std::uint64_t>(lines.size()), request.count);
            QVERIFY2(allNamesOf(lines.mid(0, 3), request.leadingSyllables(), kind), qPrintable(typed));
        }
    }
};

QTEST_MAIN(StressTest)
#include "stress_test.moc"
