#pragma once

// Helpers shared by the window tests.

#include "names/tables/display_form.h"
#include "names/tables/syllable_tables.h"
#include "phonetic_helpers.h"

#include <QApplication>
#include <QDebug>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace testing_support {

// The control of `window` with this objectName; a missing one ends the test run.
template <class T>
T* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// True when `button`, which has the focus, looks other than it does once the
// focus has gone elsewhere: it shows its focus.
inline bool showsItsFocus(QWidget& button, QWidget& elsewhere)
{
    const QImage focused = button.grab().toImage();
    elsewhere.setFocus();
    const bool differs = button.grab().toImage() != focused;
    button.setFocus();
    return differs;
}

// The list as the user copies it: one name per line.
inline QStringList listLines(const QWidget& form)
{
    const QString text = control<QPlainTextEdit>(form, "txtNameList")->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        return {QStringLiteral("<the list does not end with a line break>")};
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

// True when every line decodes to `leading` syllables and an ending of one
// kind; long lists are checked in their first 1,000 lines.
inline bool allNamesOf(const QStringList& lines, unsigned leading, names::NameKind kind)
{
    const bool man = kind == names::NameKind::Man;
    for (const QString& line : lines.mid(0, 1000)) {
        const auto name = names::fromDisplay(line.toStdString());
        if (!name
            || !splitsInto(*name, leading, man ? names::ManSyllables : names::WomanSyllables,
                           man ? names::ManEndings : names::WomanEndings)) {
            qWarning() << "not made of the expected tables:" << line;
            return false;
        }
    }
    return true;
}

// Accepts each message box a window opens and keeps the last one's text.
class MessageBoxWatcher {
public:
    MessageBoxWatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text_ = box->text();
                box->accept();
            }
        });
        timer_.start();
    }
    const QString& text() const { return text_; }

private:
    QTimer timer_;
    QString text_;
};

} // namespace testing_support
