// Both windows under desktop fonts of 9 to 12 pt, on the screen the test runs
// on (a 1366 x 768 laptop, or 1080p at scale 1.5): no control overlaps
// another, every caption shows whole, both windows lie on the screen, and a
// list that gave up height reaches down to its margin. At 9 pt, the font the
// windows were laid out for, the twips hold exactly.
#include "shell/about_window.h"
#include "shell/caption_fit.h"
#include "shell/main_window.h"
#include "shell/twips.h"
#include "window_checks.h"
#include "window_helpers.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <iterator>

using testing_support::control;

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class DesktopFontTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setFont(QFont()); }

    void mainWindow_data() { sizes(); }
    void mainWindow()
    {
        QFETCH(double, points);
        useDesktopFont(points);
        shell::MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QWidget& client = *form.centralWidget();

        QVERIFY2(testing_support::overlappingControls(client).isEmpty(),
                 qPrintable(testing_support::overlappingControls(client)));
        QVERIFY2(testing_support::cutCaptions(client).isEmpty(), qPrintable(testing_support::cutCaptions(client)));
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(describe(form.frameGeometry()) + QLatin1String(" on ") + describe(available)));

        // The list takes all the height the window has: where it is shorter
        // than the window was drawn for, it keeps the margin of its sides below.
        auto* list = control<QPlainTextEdit>(form, "txtNameList");
        const int listBottom = list->geometry().bottom() + 1;
        if (client.height() < list->y() + list->height() + 2 * list->x())
            QCOMPARE(client.height() - listBottom, list->x());
        QVERIFY(list->height() > 5 * list->fontMetrics().lineSpacing());

        if (points == 9) {
            QCOMPARE(client.width(), shell::twipsToPixels(6420, form.logicalDpiX()));
            for (const char* name : {"lblSyl", "txtSylN", "Label1", "txtNum", "cmdMakeNames", "Command1"})
                QCOMPARE(control<QWidget>(form, name)->geometry(),
                         shell::twipsRect(form,
                                          *std::find_if(std::begin(mainLayout), std::end(mainLayout),
                                                        [&](const shell::ControlPlace& place) {
                                                            return qstrcmp(place.objectName, name) == 0;
                                                        })));
        }
    }

    void aboutWindow_data() { sizes(); }
    void aboutWindow()
    {
        QFETCH(double, points);
        useDesktopFont(points);
        shell::AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY2(testing_support::overlappingControls(about).isEmpty(),
                 qPrintable(testing_support::overlappingControls(about)));
        QVERIFY2(testing_support::cutCaptions(about).isEmpty(), qPrintable(testing_support::cutCaptions(about)));
        QVERIFY2(about.screen()->availableGeometry().contains(about.frameGeometry()),
                 qPrintable(describe(about.frameGeometry())));
        if (points == 9)
            QCOMPARE(about.size(), shell::twipsSize(about, 5730, 5550));
    }

    // On the desktop the twips were written for, the start measures nothing
    // and takes the widened captions' widths from the windows' tables;
    // measured, the windows would lie just the same. (The same font asked
    // for by its pixels is measured.)
    void theReferenceDesktopNeedsNoMeasuring()
    {
        if (!qFuzzyCompare(QApplication::primaryScreen()->logicalDotsPerInch(), 96.0))
            QSKIP("the twips were written for 96 dots per inch");
        const auto placesOf = [](const QWidget& window) {
            QStringList places;
            for (const QWidget* control : window.findChildren<QWidget*>())
                places << control->objectName() + QLatin1Char(' ') + describe(control->geometry());
            return places;
        };
        const auto bothWindows = [&](const QFont& font) {
            QApplication::setFont(font);
            shell::MainWindow form;
            shell::AboutWindow about;
            return placesOf(form) + placesOf(about)
                + QStringList{describe(form.geometry()), describe(about.geometry())};
        };
        QFont byPoints(QStringLiteral("DejaVu Sans"));
        byPoints.setPointSizeF(9);
        QFont byPixels(QStringLiteral("DejaVu Sans"));
        byPixels.setPixelSize(12);
        QApplication::setFont(byPoints);
        if (!shell::atReferenceDesktop(shell::MainWindow(), mainLayout))
            QSKIP("DejaVu Sans is not every control's font here");
        QCOMPARE(bothWindows(byPoints), bothWindows(byPixels));
    }

private:
    static void useDesktopFont(double points)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }

    static void sizes()
    {
        QTest::addColumn<double>("points");
        for (const double points : {9.0, 10.0, 11.0, 12.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(points))) << points;
    }

    static constexpr shell::ControlPlace mainLayout[] = {
        {"lblSyl", 1200, 360, 2055, 255}, {"txtSylN", 720, 360, 375, 285},         {"Label1", 1200, 840, 2295, 255},
        {"txtNum", 720, 840, 375, 285},   {"cmdMakeNames", 4320, 1200, 1575, 555}, {"Command1", 4440, 120, 1335, 375},
    };
};

QTEST_MAIN(DesktopFontTest)
#include "desktop_font_test.moc"
