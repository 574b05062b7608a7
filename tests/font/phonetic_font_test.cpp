// The phonetic font as the program sees it: its family, the characters the
// display form can produce, the code positions of the old 8-bit font, the
// height of its lines, and a picture of names set in it for a person to look at.
#include "names/tables/display_form.h"
#include "shell/startup_font_check.h"
#include "shell/twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const QString family = QString::fromUtf8(shell::phoneticFontFamily);

class PhoneticFont : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Registered once for the whole run: the font system keeps it anyway.
        static const int id = QFontDatabase::addApplicationFont(QStringLiteral(PHONETIC_FONT_FILE));
        ASSERT_GE(id, 0) << PHONETIC_FONT_FILE;
    }

    QRawFont font{QStringLiteral(PHONETIC_FONT_FILE), 18};

    quint32 glyphOf(const QString& character) const
    {
        const auto glyphs = font.glyphIndexesForString(character);
        return glyphs.size() == 1 ? glyphs.front() : 0;
    }
};

TEST_F(PhoneticFont, IsTheFamilyTheProgramAsksFor)
{
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName(), family);
}

TEST_F(PhoneticFont, DrawsEveryPrintableCharacterOfTheDisplayForm)
{
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (code == 0x7F)
            continue;
        const std::string shown = names::toDisplay(std::string(1, static_cast<char>(code)));
        for (const char32_t c : QString::fromStdString(shown).toUcs4())
            EXPECT_TRUE(font.supportsCharacter(c))
                << "code " << code << " shows U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST_F(PhoneticFont, GivesTheOldCodePositionsTheirPhoneticGlyphs)
{
    // The Windows-1252 character of each special code, and its display form.
    const struct {
        char16_t legacy;
        const char* display;
    } positions[] = {
        {u'\u203A', "\u0294"}, {u'\u0153', "\u019B"}, {u'\u0178', "\u02B7"},
        {u'\u00A1', "\u010D"}, {u'\u00A4', "\u0315"}, {u'\u00A8', "\u0161"},
        {u'\u00A9', "\u0313"}, {u'\u00AD', "\u026C"}, {u'\u00C4', "\u0259"},
    };
    for (const auto& p : positions) {
        const quint32 glyph = glyphOf(QString(QChar(p.legacy)));
        EXPECT_NE(glyph, 0u) << std::hex << int(p.legacy);
        EXPECT_EQ(glyph, glyphOf(QString::fromUtf8(p.display))) << std::hex << int(p.legacy);
    }
}

TEST_F(PhoneticFont, DrawsXWithCaronAtTheOldPositionOfThatLetter)
{
    const quint32 xCaron = glyphOf(QStringLiteral("\u00C3"));
    const quint32 x = glyphOf(QStringLiteral("x"));
    ASSERT_NE(xCaron, 0u);
    ASSERT_NE(xCaron, x);
    const QRectF xBox = font.pathForGlyph(x).boundingRect();
    const QRectF xCaronBox = font.pathForGlyph(xCaron).boundingRect();
    EXPECT_EQ(font.advancesForGlyphIndexes(QList<quint32>{xCaron}), font.advancesForGlyphIndexes(QList<quint32>{x}));
    // The caron sits above the x (y grows downwards) and within its width.
    EXPECT_LT(xCaronBox.top(), xBox.top() - 2);
    EXPECT_GE(xCaronBox.left(), xBox.left() - 1);
    EXPECT_LE(xCaronBox.right(), xBox.right() + 1);
}

TEST_F(PhoneticFont, ExistsInAnyLetterCase)
{
    EXPECT_TRUE(shell::FontExists(family));
    EXPECT_TRUE(shell::FontExists(family.toUpper()));
    EXPECT_TRUE(shell::FontExists(family.toLower()));
    EXPECT_FALSE(shell::FontExists(QStringLiteral("Ondrel No Such Family")));
}

// The letters names are made of, and the marks that follow them in names.
const QString nameLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz\u0294\u0259\u02B7\u019B\u010D\u0161\u026C");
const QString nameMarks = QStringLiteral("\u0313\u0315\u030C");

// How far the glyphs of `text`, shaped as the program's text boxes shape it,
// reach above and below the line they are set on, in fractions of the line's
// ascent and descent.
struct Reach {
    double above = 0;
    double below = 0;
};

Reach reachInItsLine(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    Reach reach;
    const double baseline = line.y() + line.ascent();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = run.rawFont().pathForGlyph(glyphs[i]).boundingRect().translated(positions[i]);
            if (box.isEmpty())
                continue;
            reach.above = std::max(reach.above, (baseline - box.top()) / line.ascent());
            reach.below = std::max(reach.below, (box.bottom() - baseline) / line.descent());
        }
    }
    return reach;
}

// Every character the font holds, and every mark of the names on every letter
// of the names, stays within the line's ascent and descent: no mark is cut at
// the edge of a text box, a label or a printout, nor drawn into the next line.
TEST_F(PhoneticFont, GlyphsAndStackedMarksStayWithinTheLine)
{
    QFont large(family);
    large.setPixelSize(2048); // one pixel per font unit, so no rounding hides a unit
    large.setHintingPreference(QFont::PreferNoHinting);
    ASSERT_EQ(QFontInfo(large).family(), family);

    QStringList texts;
    for (char32_t c = 0x21; c <= 0xFF; ++c)
        if (c < 0x7F || c >= 0xA1)
            texts << QString::fromUcs4(&c, 1);
    for (const QChar letter : nameLetters)
        for (const QChar mark : nameMarks)
            texts << QString(letter) + mark;
    // Marks on letters with a mark of their own, and a mark before the raised w.
    texts << QStringLiteral("\u010D\u0313") << QStringLiteral("\u0161\u0313") << QStringLiteral("k\u0313\u02B7")
          << QStringLiteral("x\u030C\u02B7");

    for (const QString& text : texts) {
        const Reach reach = reachInItsLine(text, large);
        EXPECT_LE(reach.above, 1.0) << text.toStdString();
        EXPECT_LE(reach.below, 1.0) << text.toStdString();
    }
}

// The main window's list box (9375 twips high, the font at 18 pt) shows a
// list of 20 names whole, without scrolling; only the empty line after the
// last name's line break may lie below the box. The names here have the
// highest marks and the deepest letters there are. CMake runs this test again
// at other scale factors.
TEST_F(PhoneticFont, TwentyNamesFillTheListBoxWithoutScrolling)
{
    QPlainTextEdit box;
    QFont phonetic(family);
    phonetic.setPointSizeF(18);
    box.setFont(phonetic);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.resize(shell::twipsSize(box, 5655, 9375));
    QString list;
    for (int i = 0; i < 20; ++i)
        list += QStringLiteral("l\u0313\u0259\u019B\u0313i\u010D\u0313yap\u0315\r\n");
    box.setPlainText(list);
    box.show();
    QApplication::processEvents();
    const double scale = box.devicePixelRatioF();

    const QTextBlock lastName = box.document()->findBlockByNumber(19);
    ASSERT_TRUE(lastName.isValid());
    // The cursor's rectangle is the height of its line, in the box's viewport.
    const QRect lastLine = box.cursorRect(QTextCursor(lastName));
    EXPECT_LE(lastLine.bottom(), box.viewport()->height() - 1) << "at scale " << scale;
    EXPECT_EQ(box.verticalScrollBar()->value(), 0) << "at scale " << scale;
    EXPECT_LE(box.verticalScrollBar()->maximum(), 1) << "at scale " << scale;
}

// Writes a picture of names with every special letter, set as the program sets
// them, into the build tree (PHONETIC_FONT_GRAB) for a person to look at.
TEST_F(PhoneticFont, GrabOfNamesWithEverySpecialLetter)
{
    QPlainTextEdit box;
    box.setFont(QFont(family, 18));
    box.setPlainText(QStringLiteral("c\u0313amax\n"
                                    "k\u0313\u02B7ina\u0294\n"
                                    "m\u0313\u0259\u019B\u0313\n"
                                    "x\u030C\u02B7\u0259\u010Dan\n"
                                    "p\u0315\u026Ca\u0161i\u0294\n"
                                    "\u0294\u0259\u0161\u010Dk\u0313\u02B7x\u030C\u02B7p\u0315\u026C\n"
                                    // The same letters typed for the old 8-bit font.
                                    "\u203A\u00C4\u00A8\u00A1k\u00A9\u0178\u00C3\u0178p\u00A4\u00AD"));
    box.resize(420, 300);
    ASSERT_EQ(QFontInfo(box.font()).family(), family);
    EXPECT_TRUE(box.grab().save(QStringLiteral(PHONETIC_FONT_GRAB)));
}

} // namespace
