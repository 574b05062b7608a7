#include "names/tables/display_form.h"
#include "names/tables/name_parser.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"
#include "shell/main_window.h"
#include "shell/name_list_edit.h"
#include "window_helpers.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <memory>

using testing_support::control;

namespace {

// A man's name the woman's tables cannot make: one of the man's endings.
QString mansOnlyName()
{
    for (std::size_t i = 1; i <= names::ManEndings.size(); ++i) {
        const std::string line = names::toDisplay(testing_support::entryAt(names::ManEndings, i));
        if (!names::parseName(line, names::NameKind::Woman))
            return QString::fromStdString(line);
    }
    qFatal("every man's ending is a woman's name too");
}

} // namespace

class NameListTooltipTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = std::make_unique<shell::MainWindow>(platform::PrintTarget::pdfFile(QStringLiteral("unused.pdf")));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        list_ = control<QPlainTextEdit>(*form_, "txtNameList");
    }
    void cleanup()
    {
        QToolTip::hideText();
        form_.reset();
    }

    void toolTipText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tip");
        QTest::newRow("stress decided") << QStringLiteral(
            "nacut") << QStringLiteral("Syllables: na\u00B7cut\nStress: nac\u00FAt\nIPA: [na\u02C8tsut]");
        QTest::newRow("reader's choice") << QStringLiteral("sihun\u0259w")
                                         << QStringLiteral("Syllables: si\u00B7hu\u00B7n\u0259w\n"
                                                           "Stress: s\u00EDhun\u0259w / sih\u00FAn\u0259w\n"
                                                           "IPA: [si.hu.n\u0259w]");
        QTest::newRow("spaces the user left around it")
            << QStringLiteral("  nacut ")
            << QStringLiteral("Syllables: na\u00B7cut\nStress: nac\u00FAt\nIPA: [na\u02C8tsut]");
        QTest::newRow("empty line") << QString() << QString();
        QTest::newRow("edited into no name") << QStringLiteral("nacutx") << QString();
        QTest::newRow("two names on a line") << QStringLiteral("nacut nacut") << QString();
        QTest::newRow("letters of no table") << QStringLiteral("hello") << QString();
    }
    void toolTipText()
    {
        QFETCH(QString, line);
        QTEST(shell::NameListEdit::toolTipFor(line), "tip");
    }

    // A line of more syllables than a name has gets no tooltip, however the
    // tables split it; a pasted line of thousands of them offered as many
    // choices of stress, and took the window minutes to explain.
    void linesLongerThanANameGetNone()
    {
        // The 19 leading syllables of a man's name whose stress the reader chooses.
        const QString leading = QStringLiteral("nawiq\u02B7a\u010Ditisx\u030C\u02B7a\u0294am\u0313win\u0313miwi"
                                               "\u0161\u0259msx\u02B7aly\u0259patsiyasu\u0294ik\u0313\u02B7t\u0259");
        const QString ending = QStringLiteral("n\u0259\u026C");
        const QString longest = shell::NameListEdit::toolTipFor(leading + ending);
        QCOMPARE(longest.count(QStringLiteral(" / ")), 15); // all 16 choices
        QCOMPARE(shell::NameListEdit::toolTipFor(QStringLiteral("na") + leading + ending), QString());

        QString pasted;
        while (pasted.size() < 20'000)
            pasted += leading;
        pasted += ending;
        QCOMPARE(shell::NameListEdit::toolTipFor(pasted), QString());
        list_->setPlainText(QStringLiteral("nacut\n") + pasted);
        QVERIFY(!toolTipAt(lineRect(0).center()).isEmpty());
        QCOMPARE(toolTipAt(lineRect(1).topLeft() + QPoint(5, 5)), QString()); // on its first line
    }

    // Hovering shows the tooltip of the line under the mouse, and none
    // beside a line's text or below the last line.
    void hoverShowsTheLineUnderTheMouse()
    {
        const QString man = mansOnlyName();
        list_->setPlainText(QStringLiteral("hello\nnacut\n") + man);
        QVERIFY(form_->findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->isChecked());

        QCOMPARE(toolTipAt(lineRect(1).center()), shell::NameListEdit::toolTipFor(QStringLiteral("nacut")));
        QCOMPARE(toolTipAt(lineRect(0).center()), QString());
        // The woman's name is selected, yet a man's name in the list is read.
        QVERIFY(!toolTipAt(lineRect(2).center()).isEmpty());
        QCOMPARE(toolTipAt(lineRect(1).topRight() + QPoint(20, 2)), QString());
        QCOMPARE(toolTipAt(QPoint(lineRect(2).left() + 2, lineRect(2).bottom() + 20)), QString());
    }

private:
    // Where line `n` of the list is drawn in its viewport.
    QRect lineRect(int n) const
    {
        const QTextBlock block = list_->document()->findBlockByNumber(n);
        QTextCursor cursor(block);
        const QRect start = list_->cursorRect(cursor);
        cursor.movePosition(QTextCursor::EndOfBlock);
        return start.united(list_->cursorRect(cursor));
    }

    QString toolTipAt(QPoint pos)
    {
        QToolTip::hideText(); // hides after a short delay
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("<the last tooltip stays>");
        QHelpEvent event(QEvent::ToolTip, pos, list_->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(list_->viewport(), &event);
        return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText() : QString();
    }

    std::unique_ptr<shell::MainWindow> form_;
    QPlainTextEdit* list_ = nullptr;
};

QTEST_MAIN(NameListTooltipTest)
#include "name_list_tooltip_test.moc"
