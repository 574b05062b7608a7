/*
 * Tests the main window from its start state through making, replacing and printing lists of
 * names. Each test and each data row gets a new window from init, which also resets the default
 * locale that some tests change and points printing at page.pdf in the working folder. The tests
 * of list making set the fields and option buttons, press Make Names and read the list back
 * through listLines. The printing test turns the PDF page into an image and uses spread to tell
 * plain background from drawn controls.
 */
#include "names/tables/display_form.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"
#include "platform/qt/locale_number.h"
#include "shell/main_window.h"
#include "shell/twips.h"
#include "window_helpers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using testing_support::allNamesOf;
using testing_support::control;
using testing_support::listLines;
using testing_support::MessageBoxWatcher;

namespace {

// How far the pixels of `area` stray from its top-left pixel, at most.
int spread(const QImage& image, const QRect& area)
{
    // The corner is the yardstick, so an area of one colour gives 0, and black text on a corner of
    // 240,240,240 gives 240. Transparency is not compared.
    const QColor corner = image.pixelColor(area.topLeft());
    int most = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The largest difference in any one channel counts, not the sum of the three, so the
            // result stays between 0 and 255.
            most = std::max(
                {most, qAbs(c.red() - corner.red()), qAbs(c.green() - corner.green()), qAbs(c.blue() - corner.blue())});
        }
    return most;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The printed page goes to the test's working folder, in the build tree.
    void init()
    {
        // Set before the window is built and again for each test, because makeNames and
        // loweredValuesHoldOnTheNextPress leave another default locale behind.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        form_ = std::make_unique<shell::MainWindow>(
            platform::PrintTarget::pdfFile(QDir::current().filePath(QStringLiteral("page.pdf"))));
        form_->show();
        // Active and not just exposed, because the focus and key tests need a window that has the
        // keyboard.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void startState()
    {
        shell::MainWindow& form = *form_;
        QCOMPARE(form.windowTitle(), QStringLiteral("Ondrel Names"));
        QVERIFY(!form.windowIcon().isNull());
        QCOMPARE(control<QLineEdit>(form, "txtSylN")->text(), QStringLiteral("3"));
        QCOMPARE(control<QLineEdit>(form, "txtNum")->text(), QStringLiteral("20"));
        QCOMPARE(control<QLabel>(form, "lblSyl")->text(), QStringLiteral("Number of syllables"));
        QCOMPARE(control<QLabel>(form, "Label1")->text(), QStringLiteral("Number of names"));
        QCOMPARE(control<QPushButton>(form, "cmdMakeNames")->text(), QStringLiteral("Make Names"));
        QVERIFY(control<QPushButton>(form, "cmdMakeNames")->font().bold());
        QCOMPARE(control<QPushButton>(form, "Command1")->text(), QStringLiteral("Information"));
        QVERIFY(control<QPlainTextEdit>(form, "txtNameList")->toPlainText().isEmpty());

        auto* group = form.findChild<QButtonGroup*>(QStringLiteral("Option1"));
        QVERIFY(group);
        QVERIFY(group->exclusive());
        // The ids in the group match the numbers in the object names: 0 is the man's button and 1
        // the woman's, which is the one checked at the start.
        QCOMPARE(group->button(0), control<QRadioButton>(form, "Option1(0)"));
        QCOMPARE(group->button(0)->text(), QStringLiteral("Man's name"));
        QCOMPARE(group->button(1)->text(), QStringLiteral("Woman's name"));
        QCOMPARE(group->checkedId(), 1);

        // The tab order test counts on this starting point: its first Tab leaves from Make Names.
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(form, "cmdMakeNames"));
        // Its focus shows from the start, before any key has been pressed.
        QVERIFY(testing_support::showsItsFocus(*control<QPushButton>(form, "cmdMakeNames"),
                                               *control<QLineEdit>(form, "txtNum")));
        for (auto* button : form.findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }

    // The icon comes as pixels drawn at build time: every size is there and
    // drawn, its colours in their places (a corner left clear, the green
    // ground at the top).
    void iconAtEverySize()
    {
        const QIcon icon = form_->windowIcon();
        for (int size : {16, 24, 32, 48, 64, 128}) {
            // A ratio of 1.0 makes the pixels equal the size asked for. QIcon does not enlarge a
            // pixmap, so with nothing as large as 128 the image would come out smaller and fail
            // the size check.
            const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            // The sample lies in the middle column, a sixteenth of the way down: 8,1 in the 16
            // pixel icon and 64,8 in the 128 pixel one.
            const QColor ground = image.pixelColor(size / 2, size / 16);
            QCOMPARE(ground.alpha(), 255);
            // Only the order of the channels is fixed, green over blue over red, so the exact
            // shade may vary from size to size.
            QVERIFY2(ground.green() > ground.blue() && ground.blue() > ground.red(),
                     qPrintable(QStringLiteral("%1 px: %2").arg(size).arg(ground.name())));
        }
    }

    void tabOrder()
    {
        // The option pair is one stop, at its selected button.
        const QStringList expected = {"txtSylN", "txtNum", "Option1(1)", "txtNameList", "Command1", "cmdMakeNames"};
        // The focus starts on Make Names, the last stop, so the first Tab wraps round to the
        // syllables field and the sixth is back where it began. The list has to let Tab through
        // for this.
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // Return and Enter press a focused button, as Space does; in a field they
    // do nothing, since the window has no default button.
    void enterPressesTheFocusedButton_data()
    {
        // Each row names the control that gets the key and the effect expected of it; a row with
        // both effects false expects the key to do nothing.
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("namesMade");
        QTest::addColumn<bool>("aboutOpened");
        QTest::newRow("Return on Make Names") << "cmdMakeNames" << int(Qt::Key_Return) << true << false;
        QTest::newRow("Enter on Make Names") << "cmdMakeNames" << int(Qt::Key_Enter) << true << false;
        QTest::newRow("Space on Make Names") << "cmdMakeNames" << int(Qt::Key_Space) << true << false;
        QTest::newRow("Return on Information") << "Command1" << int(Qt::Key_Return) << false << true;
        QTest::newRow("Return in the number field") << "txtNum" << int(Qt::Key_Return) << false << false;
        QTest::newRow("Enter in the syllables field") << "txtSylN" << int(Qt::Key_Enter) << false << false;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(bool, namesMade);
        QFETCH(bool, aboutOpened);
        auto* target = control<QWidget>(*form_, focused.toLatin1().constData());
        target->setFocus();
        // Key_Enter is the key on the number pad, which arrives with the keypad modifier on a real
        // keyboard, so the test sends it that way.
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A new window has an empty list and asks for 20 names, so the count tells whether the
        // button was pressed.
        QCOMPARE(listLines(*form_).size(), namesMade ? 20 : 0);
        QWidget* about = nullptr;
        // The About window is a top-level window of its own, so it is looked for in the
        // application and not among the children of form_. Closed ones from earlier rows may still
        // be listed, hence the check for visibility.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("frmAbout") && window->isVisible())
                about = window;
        QCOMPARE(about != nullptr, aboutOpened);
        // It would otherwise stay open when form_ is destroyed and be taken for the result of the
        // next row.
        if (about)
            about->close();
    }

    void fileMenu()
    {
        auto* menu = control<QMenu>(*form_, "mnuFile");
        QCOMPARE(menu->title(), QStringLiteral("&File"));
        const QList<QAction*> actions = menu->actions();
        // The number and order matter beyond this test: others reach Print as the first action and
        // Exit as the last.
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->objectName(), QStringLiteral("mnuFilePrint"));
        QCOMPARE(actions[0]->text(), QStringLiteral("&Print..."));
        QCOMPARE(actions[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(actions[1]->objectName(), QStringLiteral("mnuFileBar5"));
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(actions[2]->objectName(), QStringLiteral("mnuFileExit"));
        QCOMPARE(actions[2]->text(), QStringLiteral("E&xit"));
    }

    void geometryInTwips()
    {
        // Pixels are twips times dpi over 1440: 6420 x 96 / 1440 = 428, and 6420 x 120 / 1440 =
        // 535.
        QCOMPARE(shell::twipsToPixels(6420, 96), 428);
        QCOMPARE(shell::twipsToPixels(12210, 96), 814);
        QCOMPARE(shell::twipsToPixels(6420, 120), 535);
        QCOMPARE(shell::twipsToPixels(12210, 144), 1221);

        const int dpiX = form_->logicalDpiX();
        const int dpiY = form_->logicalDpiY();
        // The size in twips is that of the area below the menu bar, so the central widget is
        // measured and not the window.
        QCOMPARE(form_->centralWidget()->size(),
                 QSize(shell::twipsToPixels(6420, dpiX), shell::twipsToPixels(12210, dpiY)));

        // Every control where the window's description puts it; an option
        // button may be wider, to show its whole caption.
        const shell::ControlPlace layout[] = {
            {"lblSyl", 1200, 360, 2055, 255},        {"txtSylN", 720, 360, 375, 285},
            {"Label1", 1200, 840, 2295, 255},        {"txtNum", 720, 840, 375, 285},
            {"Option1(1)", 720, 1440, 1575, 255},    {"Option1(0)", 2520, 1440, 1575, 255},
            {"cmdMakeNames", 4320, 1200, 1575, 555}, {"Command1", 4440, 120, 1335, 375},
            {"txtNameList", 360, 1800, 5655, 9375},
        };
        for (const auto& place : layout) {
            const QRect expected = shell::twipsRect(*form_, place);
            const QRect actual = control<QWidget>(*form_, place.objectName)->geometry();
            const bool option = QByteArray(place.objectName).startsWith("Option1");
            // An option button has to keep its corner and its height and may only grow in width;
            // the other controls must match exactly.
            QVERIFY2(actual == expected
                         || (option && actual.topLeft() == expected.topLeft() && actual.height() == expected.height()
                             && actual.width() > expected.width()),
                     place.objectName);
        }

        auto* list = control<QPlainTextEdit>(*form_, "txtNameList");
        const QRect listArea = list->geometry();

        // Resizing the window moves and resizes no control.
        form_->resize(form_->size() + QSize(200, -300));
        // The new size may arrive after resize() has returned, so the check waits for it. At 96
        // dpi the height falls from 814 to 514 pixels, while the list still ends at 745, below the
        // visible part.
        QTRY_COMPARE(form_->centralWidget()->height(), shell::twipsToPixels(12210, dpiY) - 300);
        QCOMPARE(list->geometry(), listArea);
    }

    // The cases are shared with the web page's test (tests/support/field_cases.json).
    void makeNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("syllables");
        QTest::addColumn<QString>("countShown");
        QTest::addColumn<QString>("syllablesShown");
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("leading");

        // FIELD_CASES is a macro that has to expand to a string literal, the path of the case
        // file.
        QFile file(QStringLiteral(FIELD_CASES));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray cases = QJsonDocument::fromJson(file.readAll())[QStringLiteral("cases")].toArray();
        // A file that is not valid JSON, or has no "cases", gives an empty array here. Without
        // this check the test would be left without its cases.
        QVERIFY(!cases.isEmpty());
        for (const QJsonValue& c : cases) {
            // A missing key reads as an empty string, and a missing number below as 0, so a
            // misspelt key shows up as a wrong expectation and not as an error of its own.
            const auto text = [&](const char* key) { return c[QLatin1String(key)].toString(); };
            QTest::newRow(qPrintable(text("case")))
                << text("locale") << text("count") << text("syllables") << text("countShown") << text("syllablesShown")
                << c[QLatin1String("names")].toInt() << c[QLatin1String("leadingSyllables")].toInt();
        }
    }
    void makeNames()
    {
        QFETCH(QString, locale);
        QFETCH(QString, count);
        QFETCH(QString, syllables);
        // Changed after the window was built, so the fields have to be read by the locale in force
        // when the button is pressed.
        QLocale::setDefault(QLocale(locale));
        control<QLineEdit>(*form_, "txtNum")->setText(count);
        control<QLineEdit>(*form_, "txtSylN")->setText(syllables);

        QTest::mouseClick(control<QPushButton>(*form_, "cmdMakeNames"), Qt::LeftButton);

        // QTEST compares with the column of that name in the current row. The fields are read
        // after the press because the window may have rewritten them.
        QTEST(control<QLineEdit>(*form_, "txtNum")->text(), "countShown");
        QTEST(control<QLineEdit>(*form_, "txtSylN")->text(), "syllablesShown");
        const QStringList lines = listLines(*form_);
        QTEST(int(lines.size()), "names");
        QFETCH(int, leading);
        // leading is the number of syllables before the ending, one less than the name has. The
        // woman's button is checked in a new window, hence the kind.
        QVERIFY(allNamesOf(lines, unsigned(leading), names::NameKind::Woman));
        // An override cursor holds for the whole application, so one left set after the press
        // would stay on every window.
        QVERIFY(!QApplication::overrideCursor());
    }

    // A value the window lowers and writes back is read as that value on the
    // next press, in every locale, and not replaced by the field's default.
    void loweredValuesHoldOnTheNextPress_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Arabic") << "ar_EG";
        QTest::newRow("Persian") << "fa_IR";
        QTest::newRow("German") << "de_DE";
    }
    void loweredValuesHoldOnTheNextPress()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        auto* count = control<QLineEdit>(*form_, "txtNum");
        auto* syllables = control<QLineEdit>(*form_, "txtSylN");
        auto* makeNames = control<QPushButton>(*form_, "cmdMakeNames");

        count->setText(QStringLiteral("200000"));
        syllables->setText(QStringLiteral("1"));
        // The first press lowers the value and writes it back; the second has to read what the
        // window itself wrote, in the digits and separators of the locale.
        for (int press = 1; press <= 2; ++press) {
            makeNames->click();
            // Read back as a number, since the text for 100000 differs from locale to locale.
            QCOMPARE(platform::readNumber(count->text()), 100000.0);
            QCOMPARE(listLines(*form_).size(), 100000);
        }
        // The same for the syllables, where 25 is lowered to 20, that is 19 before the ending. A
        // count of 2 keeps the long names few.
        count->setText(QStringLiteral("2"));
        syllables->setText(QStringLiteral("25"));
        for (int press = 1; press <= 2; ++press) {
            makeNames->click();
            QCOMPARE(platform::readNumber(syllables->text()), 20.0);
            QVERIFY(allNamesOf(listLines(*form_), 19, names::NameKind::Woman));
        }
    }

    void mansAndWomansNames()
    {
        auto* makeNames = control<QPushButton>(*form_, "cmdMakeNames");
        control<QLineEdit>(*form_, "txtNum")->setText(QStringLiteral("200"));
        control<QRadioButton>(*form_, "Option1(0)")->click();
        QVERIFY(!control<QRadioButton>(*form_, "Option1(1)")->isChecked());
        makeNames->click();
        const QStringList mens = listLines(*form_);
        QCOMPARE(mens.size(), 200);
        QVERIFY(allNamesOf(mens, 2, names::NameKind::Man));
        // Fails only if every one of the 200 names would also pass as a woman's name. This shows
        // that the option really chooses the tables, which the check before cannot show alone.
        QVERIFY(!allNamesOf(mens, 2, names::NameKind::Woman));

        control<QRadioButton>(*form_, "Option1(1)")->click();
        makeNames->click();
        const QStringList womens = listLines(*form_);
        QVERIFY(allNamesOf(womens, 2, names::NameKind::Woman));
        QVERIFY(!allNamesOf(womens, 2, names::NameKind::Man));
    }

    void pressingAgainReplacesTheList()
    {
        auto* makeNames = control<QPushButton>(*form_, "cmdMakeNames");
        makeNames->click();
        const QStringList first = listLines(*form_);
        control<QLineEdit>(*form_, "txtNum")->setText(QStringLiteral("3"));
        makeNames->click();
        const QStringList second = listLines(*form_);
        // Three names and not 23: the new list takes the place of the old one.
        QCOMPARE(second.size(), 3);
        // Fresh seeding: the same request does not give the same list.
        control<QLineEdit>(*form_, "txtNum")->setText(QStringLiteral("20"));
        // The count goes back to 20 so that both lists answer the same request; with 3 names
        // against 20 they would differ in any case.
        makeNames->click();
        QVERIFY(listLines(*form_) != first);
    }

    void printsWithoutTheButtons()
    {
        control<QPushButton>(*form_, "cmdMakeNames")->click();
        const QString pdf = QDir::current().filePath(QStringLiteral("page.pdf"));
        // A page left from an earlier run could otherwise pass for the one printed now.
        QFile::remove(pdf);
        // Taken before printing, with the buttons showing, as the measure for the size and for the
        // areas compared below.
        const QImage onScreen = form_->centralWidget()->grab().toImage();

        MessageBoxWatcher watcher;
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(watcher.text().isEmpty(), qPrintable(watcher.text()));
        // The buttons are absent from the page but must be showing again afterwards. The focus is
        // checked too, because Qt moves it away from a widget that gets hidden.
        QVERIFY(control<QPushButton>(*form_, "cmdMakeNames")->isVisible());
        QVERIFY(control<QPushButton>(*form_, "Command1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(*form_, "cmdMakeNames"));

        // The page as an image at the screen's resolution, kept beside the PDF file to look at.
        const QString image = QDir::current().filePath(QStringLiteral("printed-page"));
        const int dpi = form_->logicalDpiX();
        // Needs the pdftoppm program on the path; execute() gives a negative number when it cannot
        // be started. With -singlefile the output is exactly the given name plus .png, without a
        // page number.
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                   {"-png", "-r", QString::number(dpi), "-singlefile", pdf, image}),
                 0);
        const QImage page(image + QStringLiteral(".png"));
        QVERIFY(!page.isNull());

        // The window's image is the one thing on the white page: find it.
        QRect printed;
        // Each pixel that is not white widens the rectangle, which ends as the bounding box of all
        // that was printed. On an empty page it stays null and fails the size check.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != Qt::white)
                    printed |= QRect(x, y, 1, 1);
        // Two pixels either way allow for rounding between the screen, the page and the image.
        QVERIFY2(qAbs(printed.width() - onScreen.width()) <= 2 && qAbs(printed.height() - onScreen.height()) <= 2,
                 qPrintable(QStringLiteral("printed %1 x %2, on screen %3 x %4")
                                .arg(printed.width())
                                .arg(printed.height())
                                .arg(onScreen.width())
                                .arg(onScreen.height())));
        // Cut out from the printed corner at the on-screen size, so that the controls' geometry
        // serves as coordinates in both images.
        const QImage window = page.copy(QRect(printed.topLeft(), onScreen.size()));

        // Where the buttons were, the page shows the window's background only;
        // the fields, their labels and the list are there.
        for (const char* button : {"cmdMakeNames", "Command1"}) {
            const QRect area = control<QPushButton>(*form_, button)->geometry();
            // A spread under 16 allows for small colour differences from the conversion. The same
            // area on screen must exceed 64, which proves that a button would have been noticed
            // there.
            QVERIFY2(spread(window, area) < 16, button);
            QVERIFY(spread(onScreen, area) > 64);
        }
        for (const char* shown : {"txtSylN", "lblSyl", "txtNum", "Option1(1)", "txtNameList"}) {
            const QRect area = control<QWidget>(*form_, shown)->geometry();
            QVERIFY2(spread(window, area) > 64, shown);
        }
    }

    void printFailureIsReported()
    {
        // A window of its own, whose target lies in a folder that does not exist, so writing the
        // page fails.
        shell::MainWindow form(
            platform::PrintTarget::pdfFile(QDir::current().filePath(QStringLiteral("missing/folder/page.pdf"))));
        form.show();
        MessageBoxWatcher watcher;
        control<QMenu>(form, "mnuFile")->actions().first()->trigger();
        QVERIFY2(watcher.text().contains(QStringLiteral("could not be written")), qPrintable(watcher.text()));
        // The buttons have to come back after a failed print as well as after a good one.
        QVERIFY(control<QPushButton>(form, "cmdMakeNames")->isVisible());
        QVERIFY(control<QPushButton>(form, "Command1")->isVisible());
    }

    void noPrinterIsReported()
    {
        // With a default printer this test would send a real page to it.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        // Built without a target, unlike the other windows here, so that printing looks for a real
        // printer.
        shell::MainWindow form;
        form.show();
        MessageBoxWatcher watcher;
        control<QMenu>(form, "mnuFile")->actions().first()->trigger();
        // Two messages are accepted, since a machine may have no printer at all or have some with
        // none set as default.
        QVERIFY2(watcher.text().startsWith(QStringLiteral("No printer is installed"))
                     || watcher.text().startsWith(QStringLiteral("No default printer")),
                 qPrintable(watcher.text()));
        QVERIFY(control<QPushButton>(form, "cmdMakeNames")->isVisible());
        QVERIFY(control<QPushButton>(form, "Command1")->isVisible());
    }

    void exitClosesTheWindow()
    {
        control<QMenu>(*form_, "mnuFile")->actions().last()->trigger();
        // Exit hides the window, but the object lives on in form_ until cleanup, so it can still
        // be asked.
        QVERIFY(!form_->isVisible());
    }

private:
    std::unique_ptr<shell::MainWindow> form_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
