// Both windows in light and dark colours under the Fusion style: every text
// reads at least 4.5:1 on what it stands on, in the colours the palette gives
// and in the pixels drawn. Where the window is light, the About window's
// title and description stay black.
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "shell/text_colour.h"
#include "window_checks.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

using testing_support::control;

namespace {

constexpr double kReadable = 4.5;

// A dark desktop theme's colours, as qt6ct's "darker" scheme has them.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(0xffffff));
    palette.setColor(QPalette::Button, QColor(0x424245));
    palette.setColor(QPalette::Light, QColor(0x979797));
    palette.setColor(QPalette::Midlight, QColor(0x5e5c5b));
    palette.setColor(QPalette::Dark, QColor(0x302f2e));
    palette.setColor(QPalette::Mid, QColor(0x4a4947));
    palette.setColor(QPalette::Text, QColor(0xffffff));
    palette.setColor(QPalette::ButtonText, QColor(0xffffff));
    palette.setColor(QPalette::Base, QColor(0x3d3d3d));
    palette.setColor(QPalette::Window, QColor(0x222020));
    palette.setColor(QPalette::Highlight, QColor(0x12608a));
    palette.setColor(QPalette::HighlightedText, QColor(0xf9f9f9));
    return palette;
}

// The colours a control's text and what it stands on are drawn in.
std::pair<QColor, QColor> textAndBackground(const QWidget& control)
{
    const QPalette& p = control.palette();
    if (qobject_cast<const QPushButton*>(&control))
        return {p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    if (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QPlainTextEdit*>(&control))
        return {p.color(QPalette::Text), p.color(QPalette::Base)};
    return {p.color(QPalette::WindowText), control.window()->palette().color(QPalette::Window)};
}

// The best contrast any drawn pixel of `area` has with `background`: that of
// the text's solid strokes.
double drawnContrast(const QImage& image, const QRect& area, const QColor& background)
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, shell::contrastRatio(image.pixelColor(x, y), background));
    return best;
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void textsReadWell_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << QApplication::style()->standardPalette() << false;
        QTest::newRow("dark") << darkPalette() << true;
    }
    void textsReadWell()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        QApplication::setPalette(palette);
        shell::MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        shell::AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));

        for (const QWidget* client :
             {static_cast<const QWidget*>(form.centralWidget()), static_cast<const QWidget*>(&about)}) {
            for (const QWidget* placed : testing_support::placedControls(*client)) {
                const auto [text, background] = textAndBackground(*placed);
                QVERIFY2(shell::contrastRatio(text, background) >= kReadable, qPrintable(placed->objectName()));
            }
        }

        // As drawn: the labels' letters against the window.
        const QImage image = about.grab().toImage();
        const QColor window = about.palette().color(QPalette::Window);
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const QRect drawn(label->geometry().topLeft() * image.devicePixelRatio(),
                              label->size() * image.devicePixelRatio());
            QVERIFY2(drawnContrast(image, drawn, window) >= kReadable, qPrintable(label->objectName()));
        }

        for (const char* name : {"lblTitle", "lblDescription"}) {
            const QColor colour = control<QLabel>(about, name)->palette().color(QPalette::WindowText);
            QCOMPARE(colour, dark ? palette.color(QPalette::WindowText) : QColor(Qt::black));
        }
    }

    // A desktop switched to dark colours while the About window is open.
    void aboutFollowsAPaletteChange()
    {
        shell::AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QApplication::setPalette(darkPalette());
        QTRY_COMPARE(about.palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
        const QColor title = control<QLabel>(about, "lblTitle")->palette().color(QPalette::WindowText);
        QVERIFY(shell::contrastRatio(title, about.palette().color(QPalette::Window)) >= kReadable);
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
