/*
 * Drives the filter dialog first on its own and then through the main window's Names menu. The
 * tests on the dialog alone build it with a kind, a syllable count and an empty filter, type into
 * its fields and read lblNamesLeft, which tells how many names pass or why none can. The test on
 * the main window goes through withFilterDialog, which fills the dialog from a timer while the
 * menu action waits for it to close, and then checks the window's title, names and layout.
 */
#include "filter_reference.h"
#include "names/tables/letters.h"
#include "shell/filter_dialog.h"
#include "shell/main_window.h"
#include "window_helpers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using testing_support::control;
using testing_support::listLines;
using testing_support::MessageBoxWatcher;

namespace {

QString namesLeft(const shell::FilterDialog& dialog) { return control<QLabel>(dialog, "lblNamesLeft")->text(); }

// Opens Names > Filter... of the window, runs `fill` on the dialog while it
// is open, and returns when it has closed.
void withFilterDialog(shell::MainWindow& form, const std::function<void(shell::FilterDialog&)>& fill)
{
    bool filled = false;
    // The menu action does not return until the dialog has closed, so the work on it is queued
    // first and runs in the dialog's own event loop. fill has to close the dialog, or the action
    // keeps waiting.
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<shell::FilterDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        fill(*dialog);
        filled = true;
    });
    control<QMenu>(form, "mnuNames")->actions().first()->trigger();
    // Catches a run in which fill was not reached. A failed check leaves this helper only: the
    // test that called it goes on, but counts as failed.
    QVERIFY(filled);
}

} // namespace

class FilterDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Widgets take the default locale when nothing else is set, so it is fixed before each test to
    // keep numbers independent of the machine's settings.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void everyFieldHasACaptionThatNamesIt()
    {
        shell::FilterDialog dialog(names::NameKind::Man, 3, {});
        QCOMPARE(dialog.objectName(), QStringLiteral("frmFilter"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Filter"));
        // Each ampersand marks an Alt key, and the label's buddy is the field that key leads to.
        // The seven letters B, E, C, A, O, L and M differ; a shared one would make its key
        // ambiguous.
        const struct {
            const char* label;
            const char* field;
            const char* caption;
        } fields[] = {
            {"lblBeginsWith", "txtBeginsWith", "&Begins with:"}, {"lblEndsWith", "txtEndsWith", "&Ends with:"},
            {"lblContains", "txtContains", "&Contains:"},        {"lblAvoid", "txtAvoid", "&Avoid the letters:"},
            {"lblOnly", "txtOnly", "&Only the letters:"},        {"lblMinLetters", "txtMinLetters", "At &least:"},
            {"lblMaxLetters", "txtMaxLetters", "At &most:"},
        };
        for (const auto& f : fields) {
            const QLabel* label = control<QLabel>(dialog, f.label);
            QCOMPARE(label->text(), QString::fromUtf8(f.caption));
            QCOMPARE(label->buddy(), control<QWidget>(dialog, f.field));
        }
        // The palette holds the man's names' special letters, each named for screen readers.
        const auto buttons = control<QGroupBox>(dialog, "fraLetters")->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), static_cast<qsizetype>(names::specialLetters(names::NameKind::Man).size()));
        for (const QToolButton* button : buttons)
            QCOMPARE(button->accessibleName(), QStringLiteral("Letter ") + button->text());
        QCOMPARE(namesLeft(dialog), QStringLiteral("No filter: all 355825 different names."));
    }

    void theNamesLeftShowWhileTyping()
    {
        shell::FilterDialog dialog(names::NameKind::Man, 3, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Typed with the stand-ins, and the bound from the keyboard.
        QTest::keyClicks(control<QLineEdit>(dialog, "txtBeginsWith"), QStringLiteral("T'"));
        auto* most = control<QSpinBox>(dialog, "txtMaxLetters");
        most->setFocus();
        // With the old content selected, the typed 7 replaces it instead of being added to it.
        most->selectAll();
        QTest::keyClicks(most, QStringLiteral("7"));
        // The label need not be up to date the moment the key has been handled, so QTRY_COMPARE
        // keeps looking until it matches or the time runs out.
        QTRY_COMPARE(namesLeft(dialog), QStringLiteral("3432 different names pass the filter."));
        QCOMPARE(dialog.filter().maxLetters, std::optional<std::uint32_t>(7));

        // A letter the names lack says so, naming the field.
        control<QLineEdit>(dialog, "txtContains")->setText(QStringLiteral("k"));
        QTRY_VERIFY(namesLeft(dialog).startsWith(QStringLiteral("Contains: 'k' is not a letter of the names")));
    }

    void thePaletteWritesWhereTheCursorWas()
    {
        shell::FilterDialog dialog(names::NameKind::Woman, 2, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* ends = control<QLineEdit>(dialog, "txtEndsWith");
        ends->setFocus();
        QTest::keyClicks(ends, QStringLiteral("a"));
        QToolButton* glottal = nullptr;
        for (auto* button : dialog.findChildren<QToolButton*>())
            if (button->text() == QStringLiteral("\u0294"))
                glottal = button;
        QVERIFY(glottal);
        // By the keyboard: Space on the focused letter, which keeps the focus.
        glottal->setFocus();
        QTest::keyClick(glottal, Qt::Key_Space);
        // The button had the focus when Space was pressed, so the dialog must have kept in mind
        // which field had it before: the letter lands after the typed a, and the first field stays
        // empty.
        QCOMPARE(ends->text(), QStringLiteral("a\u0294"));
        QCOMPARE(QApplication::focusWidget(), glottal);
        QCOMPARE(control<QLineEdit>(dialog, "txtBeginsWith")->text(), QString());
        QTRY_VERIFY(namesLeft(dialog).endsWith(QStringLiteral("different names pass the filter.")));
    }

    void aFilterThatPassesNothingIsRefusedAndEscLeavesIt()
    {
        shell::FilterDialog dialog(names::NameKind::Woman, 2, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* begins = control<QLineEdit>(dialog, "txtBeginsWith");
        QTest::keyClicks(begins, QStringLiteral("Xw"));
        {
            // The watcher stands ready before the key press, since the message comes up while the
            // key is still being handled. Its scope ends before Esc is sent to the dialog.
            MessageBoxWatcher watcher;
            QTest::keyClick(begins, Qt::Key_Return); // the OK button's
            QCOMPARE(watcher.text(), QStringLiteral("no woman's name of 2 syllables begins with 'x\u030Cw'"));
        }
        QVERIFY(dialog.isVisible());
        QCOMPARE(namesLeft(dialog), QStringLiteral("no woman's name of 2 syllables begins with 'x\u030Cw'"));
        QTest::keyClick(begins, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void theWindowMakesFilteredNamesUntilTheFilterIsOff()
    {
        // With a PDF file as the target the test needs no printer; nothing is printed here.
        shell::MainWindow form(platform::PrintTarget::pdfFile(QStringLiteral("unused.pdf")));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        control<QRadioButton>(form, "Option1(0)")->click(); // men's names
        // The places are noted before a filter is set. The same list is walked again below, so
        // places[i] belongs to layout[i].
        const auto layout = form.findChildren<QWidget*>();
        QList<QRect> places;
        for (const QWidget* w : layout)
            places << w->geometry();

        // The click on OK closes the dialog, which lets withFilterDialog return.
        withFilterDialog(form, [](shell::FilterDialog& dialog) {
            control<QLineEdit>(dialog, "txtBeginsWith")->setText(QStringLiteral("\u019B\u0313"));
            control<QSpinBox>(dialog, "txtMaxLetters")->setValue(7);
            control<QPushButton>(dialog, "cmdOK")->click();
        });
        QCOMPARE(form.windowTitle(), QStringLiteral("Ondrel Names \u2014 filtered"));
        control<QPushButton>(form, "cmdMakeNames")->click();
        const QStringList names = listLines(form);
        QCOMPARE(names.size(), 20);
        for (const QString& name : names)
            QVERIFY2(
                testing_support::referencePasses(name.toStdString(), {.beginsWith = "\u019B\u0313", .maxLetters = 7}),
                qPrintable(name));
        // The controls keep their places.
        for (int i = 0; i < layout.size(); ++i)
            QCOMPARE(layout[i]->geometry(), places[i]);

        // Syllables for which nothing passes: a message, and the list stays.
        control<QLineEdit>(form, "txtSylN")->setText(QStringLiteral("1"));
        {
            MessageBoxWatcher watcher;
            control<QPushButton>(form, "cmdMakeNames")->click();
            QCOMPARE(
                watcher.text(),
                QStringLiteral("no man's name of 1 syllable begins with '\u019B\u0313' and has at most 7 letters"));
        }
        // The refused request must leave the list alone, so it still holds the names made before
        // the syllables were changed.
        QCOMPARE(listLines(form), names);

        // The dialog opens with the filter, for the syllables the field holds.
        control<QLineEdit>(form, "txtSylN")->setText(QStringLiteral("2"));
        withFilterDialog(form, [](shell::FilterDialog& dialog) {
            QCOMPARE(control<QLineEdit>(dialog, "txtBeginsWith")->text(), QStringLiteral("\u019B\u0313"));
            QVERIFY(namesLeft(dialog).endsWith(QStringLiteral("different names pass the filter.")));
            control<QPushButton>(dialog, "cmdNoFilter")->click();
        });
        QCOMPARE(form.windowTitle(), QStringLiteral("Ondrel Names"));
        control<QPushButton>(form, "cmdMakeNames")->click();
        QCOMPARE(listLines(form).size(), 20);
        // The number counts the syllables before the ending: a name of 2 syllables has 1.
        QVERIFY(testing_support::allNamesOf(listLines(form), 1, names::NameKind::Man));
    }
};

QTEST_MAIN(FilterDialogTest)
#include "filter_dialog_test.moc"
