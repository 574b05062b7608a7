// "Information" on a desktop of three screens side by side (a laptop, an
// external 1080p screen and a low projector): the About window opens on the
// screen that holds the main window, at its place from that screen's
// top-left corner, moved only as far as it takes to lie on that screen.
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "shell/twips.h"
#include "window_helpers.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using testing_support::control;

namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
}

} // namespace

class ThreeScreensTest : public QObject {
    Q_OBJECT

private slots:
    void aboutOpensOnTheMainWindowsScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("laptop") << QStringLiteral("laptop");
        QTest::newRow("external") << QStringLiteral("external");
        QTest::newRow("projector") << QStringLiteral("projector");
    }
    void aboutOpensOnTheMainWindowsScreen()
    {
        QFETCH(QString, screen);
        QScreen* target = screenNamed(screen);
        shell::MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.move(target->geometry().topLeft() + QPoint(40, 30));
        QTRY_COMPARE(form.screen(), target);

        control<QPushButton>(form, "Command1")->click();
        shell::AboutWindow* about = nullptr;
        QTRY_VERIFY((about = qobject_cast<shell::AboutWindow*>(QApplication::activeWindow())));
        QCOMPARE(about->screen(), target);
        QVERIFY(target->availableGeometry().contains(about->frameGeometry()));

        const QPoint offset = shell::twipsRect(*about, 2340, 1935, 0, 0).topLeft();
        const QPoint wanted = target->geometry().topLeft() + offset;
        if (screen == QLatin1String("projector")) {
            // Too low for the window at its place: it moves up, and only up,
            // until its frame's bottom nears the screen's (the frame is
            // guessed before the window shows).
            QCOMPARE(about->geometry().x(), wanted.x());
            QVERIFY(about->geometry().y() < wanted.y());
            QVERIFY(target->availableGeometry().bottom() - about->frameGeometry().bottom() < 8);
        } else {
            QCOMPARE(about->geometry().topLeft(), wanted);
        }
        about->close();
    }
};

QTEST_MAIN(ThreeScreensTest)
#include "three_screens_test.moc"
