#include "shell/window_frame.h"

#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace shell {
namespace {

// Half an inch: GNOME's and Weston's top bars are 32 pixels at 96 dots per
// inch, a KDE panel 44.
constexpr int kWaylandPanelTwips = 720;

} // namespace

QMargins frameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && window.isVisible())
        return handle->frameMargins();
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, titleBar + border, border, border};
}

QRect usableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    QRect area = screen->availableGeometry();
    // A Wayland compositor tells a window neither where its panels are nor
    // where it will put the window: below a top panel, say. Where the screen
    // is reported whole, room is left for a panel of the usual height.
    if (area == screen->geometry() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        area.setHeight(area.height() - twipsToPixels(kWaylandPanelTwips, window.logicalDpiY()));
    return area;
}

QRect keptInside(const QRect& wanted, const QMargins& frame, const QRect& available)
{
    const QRect inside = available.marginsRemoved(frame);
    const int left = std::max(std::min(wanted.left(), inside.right() + 1 - wanted.width()), inside.left());
    const int top = std::max(std::min(wanted.top(), inside.bottom() + 1 - wanted.height()), inside.top());
    return {QPoint(left, top), wanted.size()};
}

} // namespace shell
