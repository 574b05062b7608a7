#include "shell/about_window.h"

#include "names/display_form.h"
#include "platform/app_info.h"
#include "platform/version.h"
#include "shell/app_icon.h"
#include "shell/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <initializer_list>
#include <string_view>

namespace {

// The notes are quoted as written, spacing and quotation marks included.
constexpr const char* kDescription
    = "This generates random words that have the form of traditional Ondrel personal names. The names produced are "
      "based on an analysis of the structure of real Ondrel traditional names.";
constexpr const char* kStressNote
    = "Stress is not marked on any of the names generated.  Generally, Ondrel personal names are not usually stressed "
      "on the final vowel unless the name ends in \"cut\" or \"ay\"  or the final vowel is \"e\".  Otherwise, if there "
      "is an\"i\",  \"e\", \"u\", or \"a\"  that is not the last vowel in the word, it will be the stressed vowel. If "
      "there is more than one or only schwa, you can choose which vowel to stress.";
constexpr const char* kDuplicatesNote
    = " For 2-syllable names the odds of generating a duplicate are around one in 3,000.  For 3-syllable names they "
      "are about one in 300,000.  For 4-syllable names the odds are about one in 30,000,000.";

// The credit, in the phonetic letters of the names: "ʔondrəl nəymz".
constexpr std::string_view kCreditPhonetic = "\x9B"
                                             "ondr\xC4"
                                             "l n\xC4"
                                             "ymz";

QString creditLine()
{
    return QString::fromStdString(names::toDisplay(kCreditPhonetic)) + QStringLiteral("    ")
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

// The notes were laid out for a narrow dialog font; where the default font is
// wider, they share the largest smaller size at which each fits its label.
void fitNotes(std::initializer_list<QLabel*> notes)
{
    constexpr double kSmallestSize = 6;
    QFont font = (*notes.begin())->font();
    const auto allFit = [&] {
        bool fit = true;
        for (QLabel* note : notes) {
            note->setFont(font);
            fit = fit && note->heightForWidth(note->width()) <= note->height();
        }
        return fit;
    };
    while (!allFit() && font.pointSizeF() - 0.5 >= kSmallestSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(shell::appIcon());
    createControls();

    // Not centred: the client area's top-left corner sits at a fixed place on the screen.
    const QRect client = shell::twipsRect(*this, 2340, 1935, 5730, 5550);
    setFixedSize(client.size());
    setGeometry(QRect(screen()->geometry().topLeft() + client.topLeft(), client.size()));
    load();
    cmdOK->setFocus();
}

void frmAbout::createControls()
{
    const auto place = [&](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(shell::twipsRect(*this, left, top, width, height));
    };

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    place(cmdOK, 4320, 4920, 1260, 345);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(shell::appIconPixmap(32, devicePixelRatioF()));
    // The picture sizes itself to the icon.
    picIcon->move(shell::twipsRect(*this, 240, 240, 0, 0).topLeft());
    picIcon->adjustSize();
    picIcon->setFocusPolicy(Qt::StrongFocus);

    lblTitle = namedLabel(QString(), "lblTitle", this);
    place(lblTitle, 1050, 240, 3885, 480);
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(18);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    setTextColour(lblTitle, Qt::black);

    lblVersion = namedLabel(QString(), "lblVersion", this);
    place(lblVersion, 1050, 780, 3885, 225);

    lblDescription = namedLabel(QString::fromUtf8(kDescription), "lblDescription", this);
    place(lblDescription, 960, 1080, 3885, 810);
    setTextColour(lblDescription, Qt::black);

    Label1 = namedLabel(QString::fromUtf8(kStressNote), "Label1", this);
    place(Label1, 960, 1920, 3855, 1575);

    Label3 = namedLabel(QString::fromUtf8(kDuplicatesNote), "Label3", this);
    place(Label3, 960, 3600, 3855, 855);
    fitNotes({lblDescription, Label1, Label3});

    // A solid grey line one pixel wide at 96 dots per inch (15 twips).
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1(1)"));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    QPalette grey = Line1->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    Line1->setPalette(grey);
    place(Line1, 0, 4560, 5564, 15);

    Label2 = namedLabel(creditLine(), "Label2", this);
    place(Label2, 960, 4920, 3255, 375);
    Label2->setWordWrap(false);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont phonetic(QStringLiteral("Ressa Phonetic"));
    phonetic.setPointSizeF(11.25);
    Label2->setFont(phonetic);

    setTabOrder(cmdOK, picIcon);
}

// What the window fills in each time it opens.
void frmAbout::load()
{
    setWindowTitle(tr("About %1").arg(platform::applicationTitle()));
    lblTitle->setText(platform::applicationTitle());
    lblVersion->setText(tr("Version %1").arg(platform::versionText()));
}
