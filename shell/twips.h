#pragma once

#include <QRect>
#include <QSize>

#include <span>

class QWidget;

namespace shell {

// Window and control geometry is written in twips, 1/1440 inch, and turned
// into pixels with the screen's logical resolution.
constexpr int twipsToPixels(int twips, double dotsPerInch)
{
    const double pixels = twips * dotsPerInch / 1440.0;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

// Converted with the logical resolution of the screen `widget` is on.
QSize twipsSize(const QWidget& widget, int width, int height);
QRect twipsRect(const QWidget& widget, int left, int top, int width, int height);

// Where one control of a window goes, in twips from the top-left corner of
// the window's client area. The control is found by its objectName.
struct ControlPlace {
    const char* objectName;
    int left;
    int top;
    int width;
    int height;
};

// The place in pixels, converted like the window's other geometry.
QRect twipsRect(const QWidget& window, const ControlPlace& place);

// Moves and sizes the controls of `window` as its layout table says.
void applyLayout(QWidget& window, std::span<const ControlPlace> layout);

} // namespace shell
