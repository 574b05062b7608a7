/*
 * Checks the About window the way a user meets it: each test presses Information on a fresh main
 * window and examines the window that comes up. pressInformation clicks the button and looks the
 * window up among the application's top-level widgets; cleanup closes what is left before the next
 * test. Since a closed About window deletes itself later, tests that close it hold a QPointer and
 * deliver the deletion themselves before they look again. mainWindowClosedFirst runs a real event
 * loop to see which closed window ends the program.
 */
#include "names/tables/display_form.h"
#include "platform/core/version.h"
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "shell/twips.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using testing_support::control;

namespace {

// Hidden windows are passed over, because a closed About window stays among the top-level widgets
// until its deferred deletion has run.
QList<shell::AboutWindow*> aboutWindows()
{
    QList<shell::AboutWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<shell::AboutWindow*>(w); about && about->isVisible())
            found << about;
    return found;
}

QString labelText(const QWidget& window, const char* name) { return control<QLabel>(window, name)->text(); }

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the _data functions, so
// helpers belong in the plain private part.
class AboutWindowTest : public QObject {
    Q_OBJECT

    // Presses "Information" and returns the About window that is then open.
    shell::AboutWindow* pressInformation()
    {
        control<QPushButton>(*form_, "Command1")->click();
        const QList<shell::AboutWindow*> open = aboutWindows();
        // Null for no window and for two or more alike, so callers check the result before using
        // it.
        return open.size() == 1 ? open.first() : nullptr;
    }

    // Closed windows delete themselves once control is back in the event loop.
    static void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init()
    {
        form_ = std::make_unique<shell::MainWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup()
    {
        // The About window is no child of the main window, so destroying form_ would leave it open
        // for the next test. cleanup also runs after a failed test, which may have stopped with
        // the window still up.
        for (shell::AboutWindow* about : aboutWindows())
            about->close();
        // Delivered here rather than left to an event loop, so that the About windows are gone
        // before the main window is.
        deleteClosedWindows();
        form_.reset();
    }

    void captionsAndVersion()
    {
        shell::AboutWindow* about = pressInformation();
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about->windowTitle(), QStringLiteral("About OndrelNames"));
        QCOMPARE(labelText(*about, "lblTitle"), QStringLiteral("OndrelNames"));
        QCOMPARE(labelText(*about, "lblVersion"), QStringLiteral("Version ") + QLatin1String(platform::version::text));
        // The line before follows the version constant; this one spells the number out, so a new
        // version has to be entered here and in reopeningLoadsAfresh as well.
        QCOMPARE(labelText(*about, "lblVersion"), QStringLiteral("Version 1.0.3"));
        QCOMPARE(control<QPushButton>(*about, "cmdOK")->text(), QStringLiteral("OK"));
        QVERIFY(!about->windowIcon().isNull());
        QVERIFY(!control<QLabel>(*about, "picIcon")->pixmap().isNull());
    }

    void notesAsWritten()
    {
        shell::AboutWindow* about = pressInformation();
        QVERIFY(about);
        QCOMPARE(labelText(*about, "lblDescription"),
                 QStringLiteral("This generates random words that have the form of traditional Ondrel personal "
                                "names. The names produced are based on an analysis of the structure of real "
                                "Ondrel traditional names."));
        QCOMPARE(labelText(*about, "Label1"),
                 QStringLiteral("Stress is not marked on any of the names generated.  Generally, Ondrel personal "
                                "names are not usually stressed on the final vowel unless the name ends in \"cut\" "
                                "or \"ay\"  or the final vowel is \"e\".  Otherwise, if there is an\"i\",  \"e\", "
                                "\"u\", or \"a\"  that is not the last vowel in the word, it will be the stressed "
                                "vowel. If there is more than one or only schwa, you can choose which vowel to "
                                "stress."));
        QCOMPARE(labelText(*about, "Label3"),
                 QStringLiteral(" For 2-syllable names the odds of generating a duplicate are around one in 3,000."
                                "  For 3-syllable names they are about one in 300,000.  For 4-syllable names the "
                                "odds are about one in 30,000,000."));

        // The credit: phonetic letters, four spaces, the release date as eight digits.
        const QString credit = labelText(*about, "Label2");
        // indexOf gives -1 when there is no gap and 0 when nothing stands before it; both fail the
        // check. With the gap at 10, left(10) is the phonetic part and mid(14) the date.
        const qsizetype gap = credit.indexOf(QStringLiteral("    "));
        QVERIFY(gap > 0);
        QVERIFY(names::fromDisplay(credit.left(gap).toStdString()).has_value());
        QCOMPARE(credit.mid(gap + 4), QLatin1String(platform::version::releaseDate));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}$")).match(credit.mid(gap + 4)).hasMatch());
        QVERIFY(control<QLabel>(*about, "Label2")->alignment() & Qt::AlignHCenter);
    }

    // Every text fits its label with the font in use: nothing is cut off.
    void textsFitTheirLabels()
    {
        shell::AboutWindow* about = pressInformation();
        QVERIFY(about);
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            // A wrapped text gets taller as its label gets narrower, so its height is asked for at
            // the actual width; an unwrapped one has a single size hint.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height(), qPrintable(label->objectName()));
            // The width is held against the hint for unwrapped labels only, as a wrapped label's
            // hint is just a preferred width.
            QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(), qPrintable(label->objectName()));
        }
        // The notes stay readable: 8 pt at the least.
        for (const char* note : {"lblDescription", "Label1", "Label3"})
            QVERIFY2(control<QLabel>(*about, note)->font().pointSizeF() >= 8, note);
    }

    void fixedFrameAndControlsAtTheirPlaces()
    {
        shell::AboutWindow* about = pressInformation();
        QVERIFY(about);
        // A twip is 1/1440 inch. At 96 dpi 15 twips make a pixel, so the client area is 382 x 370
        // pixels at 156,129.
        const QRect client = shell::twipsRect(*about, 2340, 1935, 5730, 5550);
        QCOMPARE(about->size(), client.size());
        QCOMPARE(about->minimumSize(), client.size());
        QCOMPARE(about->maximumSize(), client.size());
        // geometry() leaves the window frame out, and the place counts from the corner of the
        // whole screen, not of its available area.
        QCOMPARE(about->geometry().topLeft(), about->screen()->geometry().topLeft() + client.topLeft());
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Without a parent and not modal, the window can stay open after the main window closes
        // and does not block it meanwhile.
        QVERIFY(!about->parent());
        QVERIFY(!about->isModal());

        // Every control where the window's description puts it.
        const shell::ControlPlace layout[] = {
            {"lblTitle", 1050, 240, 3885, 480},       {"lblVersion", 1050, 780, 3885, 225},
            {"lblDescription", 960, 1080, 3885, 810}, {"Label1", 960, 1920, 3855, 1575},
            {"Label3", 960, 3600, 3855, 855},         {"Line1(1)", 0, 4560, 5564, 15},
            {"Label2", 960, 4920, 3255, 375},         {"cmdOK", 4320, 4920, 1260, 345},
        };
        for (const auto& place : layout)
            QCOMPARE(control<QWidget>(*about, place.objectName)->geometry(), shell::twipsRect(*about, place));
        // The picture sizes itself to the icon.
        auto* icon = control<QLabel>(*about, "picIcon");
        QCOMPARE(icon->pos(), shell::twipsRect(*about, 240, 240, 0, 0).topLeft());
        // On a high-density screen the pixmap has more pixels than the label: 96 pixels at a ratio
        // of 2 fill 48.
        QCOMPARE(icon->size(), icon->pixmap().deviceIndependentSize().toSize());
    }

    void focusOnOkAndTabOrder()
    {
        shell::AboutWindow* about = pressInformation();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* ok = control<QPushButton>(*about, "cmdOK");
        auto* icon = control<QLabel>(*about, "picIcon");
        QVERIFY(ok->isDefault());
        QCOMPARE(QApplication::focusWidget(), ok);
        // A screen reader names the picture, which takes the focus too.
        QCOMPARE(icon->accessibleName(), QStringLiteral("Ondrel Names icon"));
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), icon);
        QTest::keyClick(icon, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
    }

    void oneWindowHoweverOftenPressed()
    {
        shell::AboutWindow* first = pressInformation();
        QVERIFY(first);
        // A second window would make pressInformation return null, and a replacement would give a
        // different pointer.
        QCOMPARE(pressInformation(), first);
        QCOMPARE(pressInformation(), first);
        // The main window stays usable meanwhile.
        control<QPushButton>(*form_, "cmdMakeNames")->click();
        QVERIFY(!form_->findChild<QPlainTextEdit*>(QStringLiteral("txtNameList"))->toPlainText().isEmpty());
    }

    void keysAndButtonClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        // Key 0 marks the row that clicks the button instead of pressing a key.
        QTest::newRow("OK clicked") << 0;
    }
    void keysAndButtonClose()
    {
        QFETCH(int, key);
        // The QPointer turns null when the window is destroyed, which a plain pointer could not
        // show.
        QPointer<shell::AboutWindow> about = pressInformation();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            control<QPushButton>(*about, "cmdOK")->click();
        deleteClosedWindows();
        QVERIFY(about.isNull());
    }

    void reopeningLoadsAfresh()
    {
        QPointer<shell::AboutWindow> first = pressInformation();
        QVERIFY(first);
        // The emptied label marks this window: if it were kept and shown again, the version would
        // be missing below. Comparing addresses would prove nothing, since a new window may get
        // the memory of the old one.
        control<QLabel>(*first, "lblVersion")->clear();
        first->close();
        deleteClosedWindows();
        QVERIFY(first.isNull());

        shell::AboutWindow* second = pressInformation();
        QVERIFY(second);
        QCOMPARE(labelText(*second, "lblVersion"), QStringLiteral("Version 1.0.3"));
        QCOMPARE(second->windowTitle(), QStringLiteral("About OndrelNames"));
    }

    // The program ends when its last window closes, whichever that is.
    void mainWindowClosedFirst()
    {
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QPointer<shell::AboutWindow> about = pressInformation();
        QVERIFY(about);
        bool runningWithAboutOnly = false;
        // Queued before exec(), so that Exit is chosen inside the running loop, where a quit would
        // take effect.
        QTimer::singleShot(0, this, [&] {
            control<QMenu>(*form_, "mnuFile")->actions().last()->trigger(); // File > Exit
            // If closing the main window ended the loop, this second step would not run and the
            // flag would stay false.
            QTimer::singleShot(50, this, [&] {
                runningWithAboutOnly = !form_->isVisible() && about && about->isVisible();
                about->close();
            });
        });
        // A stuck event loop fails the test instead of hanging it.
        QTimer::singleShot(10'000, qApp, [] { QCoreApplication::exit(1); });
        // 0 comes from the ordinary quit once the About window closes too, 1 from the timer above.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(runningWithAboutOnly);
    }

private:
    std::unique_ptr<shell::MainWindow> form_;
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
