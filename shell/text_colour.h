#pragma once

#include <QColor>
#include <QPalette>

namespace shell {

// How well one colour reads on another, as the Web Content Accessibility
// Guidelines measure it: from 1 (the same lightness) to 21 (black on white).
// Body text needs at least 4.5.
double contrastRatio(const QColor& text, const QColor& background);

// The colour for a label the windows set in black: black where it reads well
// on the palette's window colour, the palette's own text colour where the
// window is too dark for black (a dark desktop theme).
QColor labelTextColour(const QPalette& palette);

} // namespace shell
