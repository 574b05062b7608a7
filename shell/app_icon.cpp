#include "shell/app_icon.h"

#include <QImage>
#include <QResource>

#include <array>

// The icon comes as bare pixels, drawn from its SVG at build time at the
// sizes below (see CMakeLists.txt) in the format the X11 window property
// takes: showing it decodes and converts nothing, so no image or SVG library
// loads while the program starts.

namespace shell {
namespace {

constexpr std::array drawnSizes{16, 24, 32, 48, 64, 128};

QImage drawnIcon(int size)
{
    const QResource pixels(QStringLiteral(":/icons/%1.argb32").arg(size));
    const auto* bytes = reinterpret_cast<const uchar*>(pixels.data());
    const qsizetype rowBytes = qsizetype(size) * 4;
    if (pixels.size() != rowBytes * size) {
        QImage blank(size, size, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    // The resource's bytes stay where the program holds them; an image reads
    // them in place where they lie on the four-byte bounds its pixels need.
    const QImage inPlace(bytes, size, size, rowBytes, QImage::Format_ARGB32);
    return reinterpret_cast<quintptr>(bytes) % alignof(quint32) == 0 ? inPlace : inPlace.copy();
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
    // Kept as they are: a pixmap would otherwise take the premultiplied
    // format for painting, which the window system's property is not in.
    for (int size : drawnSizes)
        icon.addPixmap(QPixmap::fromImage(drawnIcon(size), Qt::NoFormatConversion));
    return icon;
}

} // namespace shell
