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

Q_DECLARE_METATYPE(names::NameFilter)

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

    // The line beside the fields: how many names pass, or why none can,
    // named by the field it is about.
    void theLineSaysWhatPasses_data()
    {
        QTest::addColumn<bool>("man");
        QTest::addColumn<int>("syllables");
        QTest::addColumn<names::NameFilter>("filter");
        QTest::addColumn<QString>("line");
        QTest::newRow("no filter") << true << 3 << names::NameFilter{}
                                   << QStringLiteral("No filter: all 355825 different names.");
        QTest::newRow("one name") << true << 1 << names::NameFilter{.beginsWith = "cu"}
                                  << QStringLiteral("1 different name passes the filter.");
        QTest::newRow("at least above at most")
            << true << 3 << names::NameFilter{.minLetters = 8, .maxLetters = 7}
            << QStringLiteral("At least: at least 8 letters is more than at most 7 letters.");
        QTest::newRow("a letter the names lack")
            << true << 3 << names::NameFilter{.avoid = "a, k"}
            << QStringLiteral(
                   "Avoid the letters: 'k' is not a letter of the names (they have k\u02B7 and k\u0313\u02B7).");
        QTest::newRow("passes nothing") << false << 3 << names::NameFilter{.minLetters = 30}
                                        << QStringLiteral("No woman's name of 3 syllables has at least 30 letters.");
    }
    void theLineSaysWhatPasses()
    {
        QFETCH(bool, man);
        QFETCH(int, syllables);
        QFETCH(names::NameFilter, filter);
        QFETCH(QString, line);
        const shell::FilterDialog dialog(man ? names::NameKind::Man : names::NameKind::Woman,
                                         static_cast<std::uint32_t>(syllables), filter);
        QCOMPARE(namesLeft(dialog), line);
        QCOMPARE(dialog.filter(), filter);
    }

    // Whatever part is set, "No Filter" turns the whole filter off.
    void noFilterTurnsEveryPartOff_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("begins with") << QStringLiteral("txtBeginsWith") << QStringLiteral("t");
        QTest::newRow("ends with") << QStringLiteral("txtEndsWith") << QStringLiteral("n");
        QTest::newRow("contains") << QStringLiteral("txtContains") << QStringLiteral("a");
        QTest::newRow("avoid") << QStringLiteral("txtAvoid") << QStringLiteral("p");
        QTest::newRow("only") << QStringLiteral("txtOnly") << QStringLiteral("a e i l m n s t u y");
        QTest::newRow("at least") << QStringLiteral("txtMinLetters") << QStringLiteral("5");
        QTest::newRow("at most") << QStringLiteral("txtMaxLetters") << QStringLiteral("9");
    }
    void noFilterTurnsEveryPartOff()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        shell::MainWindow form(platform::PrintTarget::pdfFile(QStringLiteral("unused.pdf")));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        withFilterDialog(form, [&](shell::FilterDialog& dialog) {
            auto* part = dialog.findChild<QWidget*>(field);
            QVERIFY(part);
            if (auto* box = qobject_cast<QSpinBox*>(part))
                box->setValue(typed.toInt());
            else
                qobject_cast<QLineEdit*>(part)->setText(typed);
            control<QPushButton>(dialog, "cmdOK")->click();
        });
        QCOMPARE(form.windowTitle(), QStringLiteral("Ondrel Names \u2014 filtered"));
        withFilterDialog(form, [](shell::FilterDialog& dialog) {
            QVERIFY(dialog.filter().isOn());
            control<QPushButton>(dialog, "cmdNoFilter")->click();
        });
        QCOMPARE(form.windowTitle(), QStringLiteral("Ondrel Names"));
        withFilterDialog(form, [](shell::FilterDialog& dialog) {
            QCOMPARE(dialog.filter(), names::NameFilter{});
            dialog.reject();
        });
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

    // Tab passes through the fields on its way to the palette without
    // taking the letters there; the field they go to carries a mark, and
    // the palette names it for screen readers.
    void theKeyboardWritesIntoTheMarkedField()
    {
        shell::FilterDialog dialog(names::NameKind::Woman, 2, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* ends = control<QLineEdit>(dialog, "txtEndsWith");
        const auto marked = [&] {
            QStringList fields;
            for (const QLineEdit* text : dialog.findChildren<QLineEdit*>())
                if (text->palette().color(QPalette::Base) != dialog.palette().color(QPalette::Base))
                    fields << text->objectName();
            return fields;
        };
        auto* palette = control<QGroupBox>(dialog, "fraLetters");
        QCOMPARE(marked(), QStringList{QStringLiteral("txtBeginsWith")});
        QCOMPARE(palette->accessibleDescription(), QStringLiteral("Writes into Begins with"));

        QTest::keyClick(&dialog, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ends);
        QTest::keyClicks(ends, QStringLiteral("a"));
        QCOMPARE(marked(), QStringList{QStringLiteral("txtEndsWith")});
        QCOMPARE(palette->accessibleDescription(), QStringLiteral("Writes into Ends with"));
        auto* first = control<QToolButton>(dialog, "cmdLetter1");
        while (QApplication::focusWidget() != first) {
            QVERIFY(dialog.isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(marked(), QStringList{QStringLiteral("txtEndsWith")});
        QCOMPARE(first->accessibleDescription(), QStringLiteral("Writes into Ends with"));
        QTest::keyClick(first, Qt::Key_Space);
        QCOMPARE(ends->text(), QStringLiteral("a") + first->text());
        QCOMPARE(control<QLineEdit>(dialog, "txtOnly")->text(), QString());

        // A field's Alt key chooses it, empty as it is.
        QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(marked(), QStringList{QStringLiteral("txtContains")});
    }

    void aFilterThatPassesNothingIsRefusedAndEscLeavesIt()
    {
        shell::FilterDialog dialog(names::NameKind::Woman, 2, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* begins = control<QLineEdit>(dialog, "txtBeginsWith");
        QTest::keyClicks(begins, QStringLiteral("Xw"));
        {
            MessageBoxWatcher watcher;
            QTest::keyClick(begins, Qt::Key_Return); // the OK button's
            QCOMPARE(watcher.text(), QStringLiteral("No woman's name of 2 syllables begins with 'x\u030Cw'."));
        }
        QVERIFY(dialog.isVisible());
        QCOMPARE(namesLeft(dialog), QStringLiteral("No woman's name of 2 syllables begins with 'x\u030Cw'."));
        QTest::keyClick(begins, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void theWindowMakesFilteredNamesUntilTheFilterIsOff()
    {
        shell::MainWindow form(platform::PrintTarget::pdfFile(QStringLiteral("unused.pdf")));
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        control<QRadioButton>(form, "Option1(0)")->click(); // men's names
        const auto layout = form.findChildren<QWidget*>();
        QList<QRect> places;
        for (const QWidget* w : layout)
            places << w->geometry();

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
                QStringLiteral("No man's name of 1 syllable begins with '\u019B\u0313' and has at most 7 letters."));
        }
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
        QVERIFY(testing_support::allNamesOf(listLines(form), 1, names::NameKind::Man));
    }
};

QTEST_MAIN(FilterDialogTest)
#include "filter_dialog_test.moc"
