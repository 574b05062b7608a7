#pragma once

#include <QString>

class QStyle;

namespace platform {

// Puts the application's style behind one that loads the tool bar and menu
// bar's overflow icons ("more items") when they are first drawn. Every menu
// bar makes its overflow button at once, and the style's icon for it is read
// from image files, which starts Qt's image plugins: a twentieth of the
// program's start, for a button seen only when a window is too narrow for
// its menus.
// Everything else is the style's own. Call once the application is made,
// before its first window.
void deferStyleIcons();

// The name of the style that draws ("fusion", "windowsvista"), also when the
// proxy above stands in front of it.
QString drawingStyleName(const QStyle& style);

} // namespace platform
