// render_icon: draws an SVG icon into a square picture of the given size, so
// the fixed-size icons always follow the one drawn source. A TARGET ending in
// .argb32 gets the bare pixels, row by row, as a QImage of Qt's ARGB32 format
// holds them in this machine's memory (not premultiplied, the form the X11
// window property takes), which the program shows without decoding or
// converting anything; any other TARGET gets a PNG.
//
// usage: render_icon SOURCE.svg SIZE TARGET.png|TARGET.argb32

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: render_icon SOURCE.svg SIZE TARGET.png|TARGET.argb32\n", stderr);
        return 2;
    }
    bool sizeOk = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeOk);
    if (!sizeOk || size < 1 || size > 4096) {
        std::fprintf(stderr, "render_icon: not a size from 1 to 4096: %s\n", argv[2]);
        return 2;
    }

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read the SVG file %s\n", argv[1]);
        return 1;
    }

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter);
    painter.end();

    const QString target = QString::fromLocal8Bit(argv[3]);
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    bool written = false;
    if (target.endsWith(QLatin1String(".argb32"))) {
        QFile file(target);
        written = file.open(QIODevice::WriteOnly)
            && file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes())
                == pixels.sizeInBytes()
            && file.flush();
    } else {
        written = pixels.save(target, "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
