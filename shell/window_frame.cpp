#include "shell/window_frame.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace shell {

QMargins frameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && window.isVisible())
        return handle->frameMargins();
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, titleBar + border, border, border};
}

QRect usableArea(const QWidget& window) { return window.screen()->availableGeometry(); }

QRect keptInside(const QRect& wanted, const QMargins& frame, const QRect& available)
{
    const QRect inside = available.marginsRemoved(frame);
    const int left = std::max(std::min(wanted.left(), inside.right() + 1 - wanted.width()), inside.left());
    const int top = std::max(std::min(wanted.top(), inside.bottom() + 1 - wanted.height()), inside.top());
    return {QPoint(left, top), wanted.size()};
}

} // namespace shell
