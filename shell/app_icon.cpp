#include "shell/app_icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace shell {

QPixmap appIconPixmap(int size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(QStringLiteral(":/icons/ondrel-names.svg"));
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(appIconPixmap(size, 1.0));
    return icon;
}

} // namespace shell
