// The windows on a screen lower than the main window's twips height; run on
// a 1024 x 600 screen of Qt's offscreen platform.
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "shell/twips.h"
#include "window_helpers.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using testing_support::control;

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().height(), 600); }

    // Only the list gives up height, and the whole window, frame included,
    // lies on the screen; the list still shows most of the default names.
    void mainWindowFitsByAShorterList()
    {
        shell::MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())));

        const shell::ControlPlace unmoved[] = {
            {"lblSyl", 1200, 360, 2055, 255},        {"txtSylN", 720, 360, 375, 285},
            {"Label1", 1200, 840, 2295, 255},        {"txtNum", 720, 840, 375, 285},
            {"Option1(1)", 720, 1440, 1575, 255},    {"Option1(0)", 2520, 1440, 1575, 255},
            {"cmdMakeNames", 4320, 1200, 1575, 555}, {"Command1", 4440, 120, 1335, 375},
        };
        for (const auto& place : unmoved) {
            const QRect actual = control<QWidget>(form, place.objectName)->geometry();
            QVERIFY2(actual.topLeft() == shell::twipsRect(form, place).topLeft(), place.objectName);
            QVERIFY2(actual.height() == shell::twipsRect(form, place).height(), place.objectName);
        }

        auto* list = control<QPlainTextEdit>(form, "txtNameList");
        const QRect full = shell::twipsRect(form, {"txtNameList", 360, 1800, 5655, 9375});
        QCOMPARE(list->pos(), full.topLeft());
        QCOMPARE(list->width(), full.width());
        QVERIFY(list->height() < full.height());
        QVERIFY(list->height() > full.height() / 2);
        QVERIFY(form.centralWidget()->rect().contains(list->geometry()));

        // The list scrolls to its last name.
        QTest::mouseClick(control<QPushButton>(form, "cmdMakeNames"), Qt::LeftButton);
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
    }

    void aboutWindowLiesOnTheScreen()
    {
        shell::AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(about.screen()->availableGeometry().contains(about.frameGeometry()));
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
