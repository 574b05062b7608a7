#pragma once

#include <QIcon>
#include <QPixmap>

namespace shell {

// The program's icon for the title bar and task bar, from the pixels drawn
// from its SVG at build time.
QIcon appIcon();
// The icon at `size` device-independent pixels, sharp on the screen of `devicePixelRatio`.
QPixmap appIconPixmap(int size, qreal devicePixelRatio);

} // namespace shell
