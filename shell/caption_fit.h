#pragma once

#include "shell/twips.h"

#include <QSize>

#include <span>

class QWidget;

namespace shell {

// The size `control` needs for its caption to show whole in its own font and
// style: a label's or a button's text, an option button's circle and text,
// the line of a one-line text box. An empty size for controls whose content
// fits otherwise (a picture, a line, a wrapping label, a list that scrolls).
QSize captionSize(const QWidget& control);

// The width a widening caption's control takes on the reference desktop
// (see atReferenceDesktop()), in pixels: there it is not measured.
struct ReferenceWidth {
    const char* objectName;
    int pixels;
};

// The desktop the twips were written for: DejaVu Sans at 9 points (a Linux
// desktop's font where nothing else is set), Qt's Fusion style, 96 dots per
// inch, in every control of `layout` but a list that scrolls, which has no
// caption and a font of its own. There the geometry needs no growing,
// and the captions that widen take the widths their window's table gives (a
// test measures them there).
bool atReferenceDesktop(const QWidget& window, std::span<const ControlPlace> layout);

// Lays out the controls of `window` as its table says, at the twips exactly
// where every caption fits its place. A label or an option button, whose
// caption starts at its left edge, may first widen into the free space to its
// right, up to the next control or the client area's edge (`clientWidth`
// twips from its left). Where a caption still does not fit (a
// desktop font larger than the one the twips were made for), the whole
// geometry grows as a dialog's units do with its font: across and down apart,
// each by as much as the caption that fits worst needs and no more. Returns
// that scale, for the window's own size. On the reference desktop nothing is
// measured: the controls in `referenceWidths` take those widths.
TwipsScale layOutForCaptions(QWidget& window, int clientWidth, std::span<const ControlPlace> layout,
                             std::span<const ReferenceWidth> referenceWidths);

} // namespace shell
