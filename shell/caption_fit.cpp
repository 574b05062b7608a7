#include "shell/caption_fit.h"

#include "platform/qt/deferred_style_icons.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace shell {
namespace {

// A left-aligned caption may run on into free space to its right.
bool widens(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    return (label && !label->wordWrap() && (label->alignment() & Qt::AlignLeft))
        || qobject_cast<const QRadioButton*>(&control);
}

// The x-coordinate `control` may widen to: the left edge of the first control
// to its right on the same height, or the client area's right edge.
int roomRight(const QWidget& control, const std::vector<QWidget*>& controls, int clientRight)
{
    const QRect place = control.geometry();
    int right = clientRight;
    for (const QWidget* other : controls) {
        const QRect next = other->geometry();
        if (other != &control && next.left() > place.left() && next.top() <= place.bottom()
            && next.bottom() >= place.top())
            right = std::min(right, next.left());
    }
    return right;
}

int roomWidth(const QWidget& control, const std::vector<QWidget*>& controls, int clientRight)
{
    return widens(control) ? roomRight(control, controls, clientRight) - control.x() : control.width();
}

// How much larger the geometry must be for the caption that fits worst: 1
// each way where every caption fits.
TwipsScale shortfall(const std::vector<QWidget*>& controls, int clientRight)
{
    TwipsScale more;
    for (const QWidget* control : controls) {
        const QSize needed = captionSize(*control);
        if (!needed.isValid())
            continue;
        more.across
            = std::max(more.across, double(needed.width()) / std::max(1, roomWidth(*control, controls, clientRight)));
        more.down = std::max(more.down, double(needed.height()) / std::max(1, control->height()));
    }
    return more;
}

} // namespace

// Each caption's own font counts: the bold "MS Sans Serif" is whatever the
// system puts in its place.
bool atReferenceDesktop(const QWidget& window, std::span<const ControlPlace> layout)
{
    const QLatin1String referenceFamily("DejaVu Sans");
    if (window.font().pointSizeF() != 9 || window.logicalDpiX() != 96 || window.logicalDpiY() != 96
        || platform::drawingStyleName(*window.style()).compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return false;
    return std::all_of(layout.begin(), layout.end(), [&](const ControlPlace& place) {
        const QWidget* control = controlAt(window, place);
        return !control || qobject_cast<const QAbstractScrollArea*>(control)
            || QFontInfo(control->font()).family() == referenceFamily;
    });
}

QSize captionSize(const QWidget& control)
{
    const QStyle* style = control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().isEmpty() || label->wordWrap() ? QSize() : label->sizeHint();
    if (qobject_cast<const QPushButton*>(&control))
        return control.sizeHint();
    // The style's size hint also counts the focus frame around the caption;
    // the height is that of the circle or the text.
    if (qobject_cast<const QRadioButton*>(&control))
        return {control.sizeHint().width(),
                std::max(control.fontMetrics().height(),
                         style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, &control))};
    // The text scrolls sideways; its line must fit the frame's height.
    if (qobject_cast<const QLineEdit*>(&control))
        return {0,
                control.fontMetrics().height()
                    + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control)};
    return {};
}

TwipsScale layOutForCaptions(QWidget& window, int clientWidth, std::span<const ControlPlace> layout,
                             std::span<const ReferenceWidth> referenceWidths)
{
    TwipsScale scale;
    applyLayout(window, layout, scale);
    if (atReferenceDesktop(window, layout)) {
        for (const ReferenceWidth& reference : referenceWidths) {
            auto* control = window.findChild<QWidget*>(QLatin1String(reference.objectName));
            Q_ASSERT_X(control, "layOutForCaptions", reference.objectName);
            if (control)
                control->resize(reference.pixels, control->height());
        }
        return scale;
    }

    std::vector<QWidget*> controls;
    for (const ControlPlace& place : layout)
        if (QWidget* control = controlAt(window, place))
            controls.push_back(control);
    // Pixels are whole: a scale may leave a caption a pixel short, and the
    // next round makes it up.
    for (int round = 0; round < 4; ++round) {
        const TwipsScale more = shortfall(controls, twipsSize(window, clientWidth, 0, scale).width());
        if (more == TwipsScale{})
            break;
        scale.across *= more.across;
        scale.down *= more.down;
        applyLayout(window, layout, scale);
    }

    const int clientRight = twipsSize(window, clientWidth, 0, scale).width();
    for (QWidget* control : controls) {
        if (!widens(*control))
            continue;
        if (const int needed = captionSize(*control).width(); needed > control->width())
            control->resize(std::min(needed, roomWidth(*control, controls, clientRight)), control->height());
    }
    return scale;
}

} // namespace shell
