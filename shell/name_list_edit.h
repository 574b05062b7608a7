#pragma once

#include <QPlainTextEdit>

namespace shell {

// The list of names: an ordinary editable text box whose lines, while they
// are names the tables can make, explain themselves in a tooltip: the
// syllables, the suggested stress and the broad IPA.
class NameListEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NameListEdit(QWidget* parent = nullptr);

    // The tooltip for one line of the list; empty when the line is no name
    // either kind's tables can make.
    static QString toolTipFor(const QString& line);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    // The line under `pos` in the viewport, when the point is on its text.
    QString lineAt(const QPoint& pos, QRect& textRect) const;
    QString inListFont(const QString& text) const;
};

} // namespace shell
