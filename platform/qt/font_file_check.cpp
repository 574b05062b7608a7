#include "platform/qt/font_file_check.h"

#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>

namespace platform {
namespace {

// Far above any font the program ships; a larger file is not read into memory.
constexpr qint64 maxFontFileSize = qint64{64} << 20;

// What other container of fonts the data is, said as the check's problem;
// empty when it is none of them. The font engine reads these too, but the
// program ships, and registers everywhere, a single TrueType font.
QString otherContainer(const QByteArray& data)
{
    if (data.startsWith("ttcf"))
        return QStringLiteral("is a font collection (TTC), not a single font");
    if (data.startsWith("wOFF") || data.startsWith("wOF2"))
        return QStringLiteral("is a web font (WOFF), not a TrueType font");
    return {};
}

// True when the data is a single TrueType or OpenType font whose table
// directory lies within it and whose every table ends within it. The font
// engine reads tables only when it needs them, so a file cut short can load
// and then draw nothing.
bool isWholeFont(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const auto size = static_cast<quint64>(data.size());
    constexpr quint64 headerSize = 12;
    constexpr quint64 recordSize = 16;
    if (size < headerSize)
        return false;
    const auto version = qFromBigEndian<quint32>(bytes);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        return false;
    const quint64 tables = qFromBigEndian<quint16>(bytes + 4);
    if (headerSize + tables * recordSize > size)
        return false;
    for (quint64 i = 0; i < tables; ++i) {
        const uchar* record = bytes + headerSize + i * recordSize;
        const quint64 offset = qFromBigEndian<quint32>(record + 8);
        const quint64 length = qFromBigEndian<quint32>(record + 12);
        if (offset + length > size)
            return false;
    }
    return true;
}

QString missingGlyph(const QRawFont& font, const QList<char32_t>& characters)
{
    for (const char32_t c : characters) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
        if (!font.supportsCharacter(c) || glyphs.size() != 1 || font.pathForGlyph(glyphs.front()).isEmpty())
            return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return {};
}

} // namespace

CheckedFontFile readFontFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, QStringLiteral("is missing")};
    if (!info.isFile())
        return {{}, QStringLiteral("is not a regular file")};
    if (info.size() > maxFontFileSize)
        return {{}, QStringLiteral("is too large to be a font")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    CheckedFontFile read{file.read(maxFontFileSize + 1), {}};
    if (file.error() != QFileDevice::NoError)
        read.problem = QStringLiteral("cannot be read (%1)").arg(file.errorString());
    else if (read.data.size() > maxFontFileSize)
        read.problem = QStringLiteral("is too large to be a font");
    return read;
}

QString fontDataProblem(const QByteArray& data, const QString& family, const QList<char32_t>& characters)
{
    if (QString container = otherContainer(data); !container.isEmpty())
        return container;
    const QRawFont font(data, 12);
    if (!font.isValid())
        return QStringLiteral("holds no font");
    if (!isWholeFont(data))
        return QStringLiteral("is cut short");
    if (font.familyName().compare(family, Qt::CaseInsensitive) != 0)
        return QStringLiteral("holds the family \"%1\", not \"%2\"").arg(printableOnOneLine(font.familyName()), family);
    if (const QString character = missingGlyph(font, characters); !character.isEmpty())
        return QStringLiteral("has no glyph for %1").arg(character);
    return {};
}

QString printableOnOneLine(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const auto category = QChar::category(c);
        if (QChar::isPrint(c) && category != QChar::Separator_Line && category != QChar::Separator_Paragraph)
            shown.append(QString::fromUcs4(&c, 1));
        else
            shown.append(u'?');
    }
    return shown;
}

CheckedFontFile checkFontFile(const QString& path, const QString& family, const QList<char32_t>& characters)
{
    CheckedFontFile checked = readFontFile(path);
    if (checked.problem.isEmpty())
        checked.problem = fontDataProblem(checked.data, family, characters);
    return checked;
}

} // namespace platform
