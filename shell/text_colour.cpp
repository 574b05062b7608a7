/*
 * Chooses black or the palette's own text colour for a label by weighing the luminance of black
 * against that of the window.
 */
#include "shell/text_colour.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

constexpr double kReadableContrast = 4.5;

// Relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve first, because the channel weights below hold for linear light.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& text, const QColor& background)
{
    const double a = luminance(text);
    const double b = luminance(background);
    // Lighter over darker, so swapping the arguments changes nothing; black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor labelTextColour(const QPalette& palette)
{
    const QColor black(Qt::black);
    return contrastRatio(black, palette.color(QPalette::Window)) >= kReadableContrast
        ? black
        : palette.color(QPalette::WindowText);
}

} // namespace shell
