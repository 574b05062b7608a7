#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace shell {

// The frame the window manager draws around `window`. Before the window is
// first shown it is not known yet, and the title bar and borders of the
// window's style stand in for it.
QMargins frameMargins(const QWidget& window);

// The part of the screen `window` is on that a window may take: the screen
// less the desktop's panels, or, under Wayland, which does not say where they
// are, less room for one.
QRect usableArea(const QWidget& window);

// `wanted` (a window's client area) moved the least distance that keeps it and
// its frame inside `available`; where it cannot fit, its top-left corner is kept in.
QRect keptInside(const QRect& wanted, const QMargins& frame, const QRect& available);

} // namespace shell
