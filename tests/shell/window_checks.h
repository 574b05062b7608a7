#pragma once

// What a user sees of a window's controls, whatever the desktop's font: no
// control overlaps another and every caption shows whole.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>

namespace testing_support {

// The visible controls placed directly in `client`.
inline QList<QWidget*> placedControls(const QWidget& client)
{
    QList<QWidget*> controls;
    for (QWidget* child : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            controls.append(child);
    return controls;
}

// The first two controls that overlap, named; empty when none do.
inline QString overlappingControls(const QWidget& client)
{
    const QList<QWidget*> controls = placedControls(client);
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                return controls[i]->objectName() + QLatin1String(" and ") + controls[j]->objectName();
    return {};
}

// The room the style draws a button's caption in.
inline QRect captionRoom(const QAbstractButton& button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button);
}

// Why the caption of `control` does not show whole (its text, the room it
// needs and the room it has); empty when it does. A button's caption keeps
// clear of the button's edges by the style's margin.
inline QString cutCaption(const QWidget& control)
{
    const QFontMetrics metrics = control.fontMetrics();
    QString text;
    QSize needed;
    QRect room;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->text();
        if (text.isEmpty())
            return {};
        room = label->contentsRect();
        needed = label->wordWrap() ? QSize(room.width(), label->heightForWidth(label->width()))
                                   : QSize(metrics.horizontalAdvance(text), metrics.height());
    } else if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
        text = option->text();
        room = captionRoom(*option, QStyle::SE_RadioButtonContents);
        needed = QSize(metrics.horizontalAdvance(text), metrics.height());
    } else if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        text = button->text();
        room = captionRoom(*button, QStyle::SE_PushButtonContents);
        needed = QSize(metrics.horizontalAdvance(text) + button->style()->pixelMetric(QStyle::PM_ButtonMargin),
                       metrics.height());
    } else if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
        text = field->text();
        QStyleOptionFrame frame;
        frame.initFrom(field);
        frame.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field);
        room = field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
        needed = QSize(0, metrics.height());
    } else {
        return {};
    }
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(control.objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The first cut caption among the controls of `client`; empty when none is.
inline QString cutCaptions(const QWidget& client)
{
    for (const QWidget* control : placedControls(client))
        if (const QString cut = cutCaption(*control); !cut.isEmpty())
            return cut;
    return {};
}

} // namespace testing_support
