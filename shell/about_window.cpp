#include "shell/about_window.h"

#include "names/records/about_notes.h"
#include "names/tables/display_form.h"
#include "platform/core/version.h"
#include "platform/qt/app_info.h"
#include "shell/app_icon.h"
#include "shell/caption_fit.h"
#include "shell/text_colour.h"
#include "shell/twips.h"
#include "shell/utf8_text.h"
#include "shell/window_frame.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace shell {
namespace {

// The client area's top-left corner is this far from the screen's, and its
// size; then each control's place in it, all in twips.
constexpr QRect kClientOnScreen(2340, 1935, 5730, 5550);
constexpr ControlPlace kLayout[] = {
    {"picIcon", 240, 240, 540, 540},
    {"lblTitle", 1050, 240, 3885, 480},
    {"lblVersion", 1050, 780, 3885, 225},
    {"lblDescription", 960, 1080, 3885, 810},
    {"Label1", 960, 1920, 3855, 1575},
    {"Label3", 960, 3600, 3855, 855},
    // The line from (0, 4560) to (5564, 4560), one pixel thick at 96 dots per inch.
    {"Line1(1)", 0, 4560, 5564, 15},
    {"Label2", 960, 4920, 3255, 375},
    {"cmdOK", 4320, 4920, 1260, 345},
};

QString creditLine()
{
    return QString::fromStdString(names::toDisplay(names::about::creditPhonetic)) + fromUtf8(names::about::creditGap)
        + QLatin1String(platform::version::releaseDate);
}

QLabel* namedLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The notes were laid out for a narrow dialog font. They keep the default
// font where it fits them at a readable size; where it is too wide, they take
// a sans-serif made to the widths of the classic Windows one, its widths
// rounded to whole pixels as that system draws them. They share the largest
// size, no smaller than 8 pt, at which each fits its label.
void fitNotes(std::initializer_list<QLabel*> notes)
{
    constexpr double kSmallestSize = 8;
    constexpr int kTightestSpacing = 92;
    const auto fitsAt = [&](const QFont& font) {
        bool fit = true;
        for (QLabel* note : notes) {
            note->setFont(font);
            fit = fit && note->heightForWidth(note->width()) <= note->height();
        }
        return fit;
    };
    const QFont dialogFont = (*notes.begin())->font();
    QFont font = dialogFont;
    font.setPointSizeF(kSmallestSize);
    if (!fitsAt(font)) {
        font = QFont(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    font.setPointSizeF(std::max(dialogFont.pointSizeF(), kSmallestSize));
    while (!fitsAt(font) && font.pointSizeF() - 0.5 >= kSmallestSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // Unhinted, as on a scaled screen, the letters are a little wider than
    // the layout's: at the smallest size they close up a little instead.
    for (int spacing = 99; !fitsAt(font) && spacing >= kTightestSpacing; --spacing)
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The client area of the window, in twips.
constexpr int kClientWidth = kClientOnScreen.width();

} // namespace

AboutWindow::AboutWindow(QScreen* screen)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(appIcon());
    if (screen)
        setScreen(screen);
    createControls();
    load();
    showTitleInReadableColours();
    const TwipsScale scale = layOutForCaptions(*this, kClientWidth, kLayout, {});
    // The picture sizes itself to the icon; the notes fit their labels.
    icon_->adjustSize();
    fitNotes({description_, stressNote_, duplicatesNote_});
    connectSignals();
    placeOnScreen(scale);
    okButton_->setFocus();
}

void AboutWindow::createControls()
{
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("picIcon"));
    icon_->setPixmap(appIconPixmap(32, devicePixelRatioF()));
    icon_->setFocusPolicy(Qt::StrongFocus);
    icon_->setAccessibleName(tr("Ondrel Names icon"));

    title_ = namedLabel(QString(), "lblTitle", this);
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setWordWrap(false);

    version_ = namedLabel(QString(), "lblVersion", this);
    version_->setWordWrap(false);

    // The notes are the same as on the web page, word for word.
    description_ = namedLabel(fromUtf8(names::about::description), "lblDescription", this);
    stressNote_ = namedLabel(fromUtf8(names::about::stressNote), "Label1", this);
    duplicatesNote_ = namedLabel(fromUtf8(names::about::duplicatesNote), "Label3", this);

    // A solid grey line.
    separatorLine_ = new QFrame(this);
    separatorLine_->setObjectName(QStringLiteral("Line1(1)"));
    separatorLine_->setFrameShape(QFrame::NoFrame);
    separatorLine_->setAutoFillBackground(true);
    QPalette grey = separatorLine_->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    separatorLine_->setPalette(grey);

    credit_ = namedLabel(creditLine(), "Label2", this);
    credit_->setWordWrap(false);
    credit_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont phonetic(QStringLiteral("Ressa Phonetic"));
    phonetic.setPointSizeF(11.25);
    credit_->setFont(phonetic);

    setTabOrder(okButton_, icon_);
}

void AboutWindow::connectSignals() { connect(okButton_, &QPushButton::clicked, this, &QWidget::close); }

// Not centred: the client area's top-left corner sits at a fixed place on the
// screen the main window is on, moved in only as far as it takes to keep the
// whole window on that screen's work area.
void AboutWindow::placeOnScreen(TwipsScale scale)
{
    const QPoint offset = twipsRect(*this, kClientOnScreen.left(), kClientOnScreen.top(), 0, 0).topLeft();
    const QSize client = twipsSize(*this, kClientOnScreen.width(), kClientOnScreen.height(), scale);
    setFixedSize(client);
    const QRect wanted(screen()->geometry().topLeft() + offset, client);
    setGeometry(keptInside(wanted, frameMargins(*this), usableArea(*this)));
}

// The title and the description are black, as on a light window; on a dark
// one they take the palette's text colour, like the other labels.
void AboutWindow::showTitleInReadableColours()
{
    const QColor colour = labelTextColour(palette());
    setTextColour(title_, colour);
    setTextColour(description_, colour);
}

void AboutWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        showTitleInReadableColours();
    QDialog::changeEvent(event);
}

// What the window fills in each time it opens.
void AboutWindow::load()
{
    setWindowTitle(tr("About %1").arg(platform::applicationTitle()));
    title_->setText(platform::applicationTitle());
    version_->setText(tr("Version %1").arg(platform::versionText()));
}

} // namespace shell
