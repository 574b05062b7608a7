#include "shell/twips.h"

#include <QWidget>

namespace shell {

QSize twipsSize(const QWidget& widget, int width, int height)
{
    return {twipsToPixels(width, widget.logicalDpiX()), twipsToPixels(height, widget.logicalDpiY())};
}

QRect twipsRect(const QWidget& widget, int left, int top, int width, int height)
{
    return {QPoint(twipsToPixels(left, widget.logicalDpiX()), twipsToPixels(top, widget.logicalDpiY())),
            twipsSize(widget, width, height)};
}

QRect twipsRect(const QWidget& window, const ControlPlace& place)
{
    return twipsRect(window, place.left, place.top, place.width, place.height);
}

void applyLayout(QWidget& window, std::span<const ControlPlace> layout)
{
    for (const ControlPlace& place : layout) {
        auto* control = window.findChild<QWidget*>(QLatin1String(place.objectName));
        Q_ASSERT_X(control, "applyLayout", place.objectName);
        if (control)
            control->setGeometry(twipsRect(window, place));
    }
}

} // namespace shell
