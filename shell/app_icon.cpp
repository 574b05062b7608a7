#include "shell/app_icon.h"

#include <QImage>
#include <QResource>

#include <array>
#include <cstring>

// The icon comes as bare pixels, drawn from its SVG at build time at the
// sizes below (see CMakeLists.txt): showing it decodes nothing, so no image
// or SVG library loads while the program starts.

namespace shell {
namespace {

constexpr std::array drawnSizes{16, 24, 32, 48, 64, 128};

QImage drawnIcon(int size)
{
    const QResource pixels(QStringLiteral(":/icons/%1.rgba").arg(size));
    QImage image(size, size, QImage::Format_RGBA8888_Premultiplied);
    // Copied: the resource's bytes need not lie on the four-byte bounds an image's rows do.
    if (pixels.size() == image.sizeInBytes())
        std::memcpy(image.bits(), pixels.data(), static_cast<size_t>(image.sizeInBytes()));
    else
        image.fill(Qt::transparent);
    return image;
}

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
    QImage image = drawnIcon(source);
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
        icon.addPixmap(QPixmap::fromImage(drawnIcon(size)));
    return icon;
}

} // namespace shell
