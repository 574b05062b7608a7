#pragma once

#include <QIcon>
#include <QPixmap>

namespace shell {

// The program's icon, drawn from its SVG for the title bar and task bar.
QIcon appIcon();
// The icon at `size` device-independent pixels, sharp on the screen of `devicePixelRatio`.
QPixmap appIconPixmap(int size, qreal devicePixelRatio);

} // namespace shell
