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

} // namespace shell
