#include "shell/app_icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace shell {
namespace {

QString iconFile() { return QStringLiteral(":/icons/ondrel-names.svg"); }

QPixmap render(QSvgRenderer& renderer, int size, qreal devicePixelRatio)
{
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap appIconPixmap(int size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(iconFile());
    return render(renderer, size, devicePixelRatio);
}

QIcon appIcon()
{
    // One reading of the drawing for every size.
    QSvgRenderer renderer(iconFile());
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(render(renderer, size, 1.0));
    return icon;
}

} // namespace shell
