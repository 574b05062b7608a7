// The check a font file passes before the program registers it: read only
// when it is a regular file, whole, of the right family, and drawing every
// character asked for.
#include "font_test_files.h"
#include "platform/qt/font_file_check.h"
#include "shell/startup_font_check.h"

#include <QDir>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string_view>

#include <sys/stat.h>

namespace {

const QByteArray goodFont = readAll(QStringLiteral(PHONETIC_FONT_FILE));

struct FileCase {
    const char* what;
    std::function<void(const QString& path)> make;
    const char* problem; // empty for a font that passes
    QList<char32_t> moreCharacters = {};
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.what; }

class FontFileCheck : public ::testing::TestWithParam<FileCase> { };

TEST_P(FontFileCheck, NamesTheProblem)
{
    const FileCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Ressa Phonetic.ttf"));
    c.make(path);

    const QList<char32_t> characters = shell::charactersOfNames() + c.moreCharacters;
    const platform::CheckedFontFile checked
        = platform::checkFontFile(path, QString::fromUtf8(shell::phoneticFontFamily), characters);
    EXPECT_EQ(checked.problem.toStdString(), c.problem);
    if (checked.problem.isEmpty()) {
        EXPECT_TRUE(checked.data == goodFont) << "what passed is not what the file holds";
    }
}

quint32 big32(const QByteArray& bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.constData() + at); }
quint16 big16(const QByteArray& bytes, qsizetype at) { return qFromBigEndian<quint16>(bytes.constData() + at); }
void putBig32(QByteArray& bytes, qsizetype at, quint32 value) { qToBigEndian(value, bytes.data() + at); }
void putBig16(QByteArray& bytes, qsizetype at, quint16 value) { qToBigEndian(value, bytes.data() + at); }
void appendBig32(QByteArray& bytes, quint32 value)
{
    bytes.append(4, '\0');
    putBig32(bytes, bytes.size() - 4, value);
}

// A font file's table records (12 bytes of header, then 16 a table: tag,
// checksum, offset, length): where record i starts.
qsizetype tableRecord(int i) { return 12 + 16 * i; }
int tableCount(const QByteArray& font) { return big16(font, 4); }

qsizetype tableOffset(const QByteArray& font, const char* tag)
{
    for (int i = 0; i < tableCount(font); ++i)
        if (font.mid(tableRecord(i), 4) == tag)
            return big32(font, tableRecord(i) + 8);
    return -1;
}

// The font, whole, as the only font of a TrueType collection.
QByteArray asCollection(QByteArray font)
{
    constexpr quint32 header = 16; // ttcf, version 1.0, one font, its offset
    for (int i = 0; i < tableCount(font); ++i)
        putBig32(font, tableRecord(i) + 8, big32(font, tableRecord(i) + 8) + header);
    QByteArray collection("ttcf");
    for (const quint32 field : {0x00010000u, 1u, header})
        appendBig32(collection, field);
    return collection + font;
}

// The font, whole, as a web font (WOFF 1.0) with its tables stored as they are.
QByteArray asWoff(const QByteArray& font)
{
    const int tables = tableCount(font);
    QByteArray directory;
    QByteArray data;
    quint32 sfntSize = tableRecord(tables);
    const qsizetype dataStart = 44 + 20 * tables;
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = tableRecord(i);
        const quint32 length = big32(font, record + 12);
        directory += font.mid(record, 4); // the tag
        for (const quint32 field : {quint32(dataStart + data.size()), length, length, big32(font, record + 4)})
            appendBig32(directory, field);
        data += font.mid(big32(font, record + 8), length);
        data.append((4 - data.size() % 4) % 4, '\0');
        sfntSize += (length + 3) / 4 * 4;
    }
    QByteArray woff("wOFF");
    appendBig32(woff, big32(font, 0)); // the flavour: TrueType's
    appendBig32(woff, quint32(dataStart + data.size()));
    appendBig32(woff, quint32(tables) << 16); // the table count, and a reserved 0
    appendBig32(woff, sfntSize);
    appendBig32(woff, 0x00010000); // version 1.0 of the font
    for (int i = 0; i < 5; ++i)
        appendBig32(woff, 0); // no metadata, no private data
    return woff + directory + data;
}

// The font with the glyph of `c` emptied: still mapped, with no outline.
QByteArray withEmptyGlyph(QByteArray font, char32_t c)
{
    const quint32 glyph = QRawFont(font, 12).glyphIndexesForString(QString::fromUcs4(&c, 1)).value(0);
    const qsizetype loca = tableOffset(font, "loca");
    const bool longOffsets = big16(font, tableOffset(font, "head") + 50) != 0;
    // Glyph g lies between the offsets g and g + 1: made equal, it is empty.
    if (longOffsets)
        putBig32(font, loca + 4 * glyph, big32(font, loca + 4 * (glyph + 1)));
    else
        putBig16(font, loca + 2 * glyph, big16(font, loca + 2 * (glyph + 1)));
    return font;
}

// A font the font engine reads as it is.
void writeReadableFont(const QString& path, const QByteArray& bytes)
{
    EXPECT_TRUE(QRawFont(bytes, 12).isValid()) << "the font engine cannot read what the test made";
    writeBytes(path, bytes);
}

// A font cut anywhere: the font engine loads some of these and then draws nothing.
FileCase cutFont(const char* what, qsizetype size, const char* problem)
{
    return {what, [size](const QString& path) { writeBytes(path, goodFont.left(size)); }, problem};
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontFileCheck,
    ::testing::Values(
        FileCase{"the phonetic font", [](const QString& path) { writeBytes(path, goodFont); }, ""},
        FileCase{"the phonetic font asked for a character it lacks",
                 [](const QString& path) { writeBytes(path, goodFont); },
                 "has no glyph for U+4E00",
                 {U'\u4E00'}},
        // A character mapped to a glyph that draws nothing has no glyph of its own.
        FileCase{"the phonetic font with an empty glyph for \u0259",
                 [](const QString& path) { writeBytes(path, withEmptyGlyph(goodFont, U'\u0259')); },
                 "has no glyph for U+0259"},
        // Whole, but not the single font the program registers.
        FileCase{"the phonetic font in a collection",
                 [](const QString& path) { writeReadableFont(path, asCollection(goodFont)); },
                 "is a font collection (TTC), not a single font"},
        FileCase{"the phonetic font as a web font",
                 [](const QString& path) { writeReadableFont(path, asWoff(goodFont)); },
                 "is a web font (WOFF), not a TrueType font"},
        cutFont("cut to half", goodFont.size() / 2, "is cut short"),
        cutFont("cut short by its last bytes", goodFont.size() - 100, "is cut short"),
        cutFont("only its first bytes", 100, "holds no font"),
        FileCase{"text", [](const QString& path) { writeBytes(path, "not a font"); }, "holds no font"},
        FileCase{"another family",
                 [](const QString& path) { writeBytes(path, readAll(QStringLiteral(CHARIS_FONT_FILE))); },
                 "holds the family \"Charis SIL\", not \"Ressa Phonetic\""},
        FileCase{"no file", [](const QString&) {}, "is missing"},
        FileCase{"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, "is not a regular file"},
        // Opening a pipe to read waits for a writer: it must not be opened.
        FileCase{"a pipe",
                 [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
                 "is not a regular file"}));

// The font must draw what the names show: the letters and marks of the display form.
TEST(CharactersOfNames, HoldEveryPhoneticLetterAndMark)
{
    const QList<char32_t> characters = shell::charactersOfNames();
    for (const char32_t c : std::u32string_view(U"a\u0294\u0259\u02B7\u019B\u010D\u0161\u026C\u030C\u0313\u0315"))
        EXPECT_TRUE(characters.contains(c)) << "U+" << std::hex << static_cast<unsigned>(c);
}

} // namespace
