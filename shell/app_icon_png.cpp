#include "shell/app_icon.h"

#include <QImage>

#include <array>

// Built where Qt has no SVG support (the Windows build): the icon comes from
// the PNGs drawn from the SVG at build time, at the sizes below.

namespace shell {
namespace {

constexpr std::array drawnSizes{16, 32, 48, 128, 256};

QString iconFile(int size) { return QStringLiteral(":/icons/%1.png").arg(size); }

} // namespace

QPixmap appIconPixmap(int size, qreal devicePixelRatio)
{
    // The smallest drawing at least as large as asked, scaled down smoothly.
    const int pixels = qRound(size * devicePixelRatio);
    int source = drawnSizes.back();
    for (int drawn : drawnSizes) {
        if (drawn >= pixels) {
            source = drawn;
            break;
        }
    }
    QImage image(iconFile(source));
    if (source != pixels)
        image = image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : drawnSizes)
        icon.addFile(iconFile(size));
    return icon;
}

} // namespace shell
