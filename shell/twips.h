#pragma once

#include <QRect>
#include <QSize>

#include <span>

class QWidget;

namespace shell {

// Window and control geometry is written in twips, 1/1440 inch, and turned
// into pixels with the screen's logical resolution.
constexpr int twipsToPixels(double twips, double dotsPerInch)
{
    const double pixels = twips * dotsPerInch / 1440.0;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

// How much larger than its twips a window is drawn, across and down; a larger
// desktop font than the one the twips were written for may need it (see
// caption_fit.h).
struct TwipsScale {
    double across = 1;
    double down = 1;

    bool operator==(const TwipsScale&) const = default;
};

// Converted with the logical resolution of the screen `widget` is on.
QSize twipsSize(const QWidget& widget, int width, int height, TwipsScale scale = {});
QRect twipsRect(const QWidget& widget, int left, int top, int width, int height, TwipsScale scale = {});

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
QRect twipsRect(const QWidget& window, const ControlPlace& place, TwipsScale scale = {});

// The control of `window` a place is for.
QWidget* controlAt(const QWidget& window, const ControlPlace& place);

// Moves and sizes the controls of `window` as its layout table says.
void applyLayout(QWidget& window, std::span<const ControlPlace> layout, TwipsScale scale = {});

} // namespace shell
