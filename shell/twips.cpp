/*
 * Turns layouts written in twips into pixel geometry and applies them to a window's controls, so
 * position and size share one conversion.
 */
#include "shell/twips.h"

#include <QWidget>

namespace shell {

QSize twipsSize(const QWidget& widget, int width, int height, TwipsScale scale)
{
    // Scaling comes before the single rounding: 1000 twips at scale 1.5 and 96 dots per inch make
    // 100 pixels.
    return {twipsToPixels(width * scale.across, widget.logicalDpiX()),
            twipsToPixels(height * scale.down, widget.logicalDpiY())};
}

QRect twipsRect(const QWidget& widget, int left, int top, int width, int height, TwipsScale scale)
{
    return {QPoint(twipsToPixels(left * scale.across, widget.logicalDpiX()),
                   twipsToPixels(top * scale.down, widget.logicalDpiY())),
            twipsSize(widget, width, height, scale)};
}

QRect twipsRect(const QWidget& window, const ControlPlace& place, TwipsScale scale)
{
    return twipsRect(window, place.left, place.top, place.width, place.height, scale);
}

QWidget* controlAt(const QWidget& window, const ControlPlace& place)
{
    auto* control = window.findChild<QWidget*>(QLatin1String(place.objectName));
    // A name that matches no control stops a debug build here; with assertions off, null is
    // returned and applyLayout passes over that place.
    Q_ASSERT_X(control, "controlAt", place.objectName);
    return control;
}

void applyLayout(QWidget& window, std::span<const ControlPlace> layout, TwipsScale scale)
{
    for (const ControlPlace& place : layout)
        if (QWidget* control = controlAt(window, place))
            control->setGeometry(twipsRect(window, place, scale));
}

} // namespace shell
