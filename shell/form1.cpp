#include "shell/form1.h"

#include "names/make_names.h"
#include "platform/locale_number.h"
#include "shell/app_icon.h"
#include "shell/frm_about.h"
#include "shell/twips.h"
#include "shell/typed_request.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr QLatin1String kDefaultNames("20");
constexpr QLatin1String kDefaultSyllables("3");

// Lists longer than this take long enough to fill that the wait cursor shows.
constexpr std::uint64_t kQuickListNames = 20'000;

// Shows the wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

Form1::Form1(platform::PrintTarget printTarget, QWidget* parent)
    : QMainWindow(parent), printTarget_(std::move(printTarget)), random_(platform::RandomSource::fromClock())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Ondrel Names"));
    setWindowIcon(shell::appIcon());
    createControls();
    createMenu();
    placeOnScreen();
    cmdMakeNames->setFocus();
}

Form1::~Form1() = default;

void Form1::createControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    const auto place = [&](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(shell::twipsRect(*this, left, top, width, height));
    };

    lblSyl = named(new QLabel(tr("Number of syllables"), client), "lblSyl");
    place(lblSyl, 1200, 360, 2055, 255);
    txtSylN = named(new QLineEdit(kDefaultSyllables, client), "txtSylN");
    place(txtSylN, 720, 360, 375, 285);
    Label1 = named(new QLabel(tr("Number of names"), client), "Label1");
    place(Label1, 1200, 840, 2295, 255);
    txtNum = named(new QLineEdit(kDefaultNames, client), "txtNum");
    place(txtNum, 720, 840, 375, 285);

    auto* womansName = named(new QRadioButton(tr("Woman's name"), client), "Option1(1)");
    place(womansName, 720, 1440, 1575, 255);
    auto* mansName = named(new QRadioButton(tr("Man's name"), client), "Option1(0)");
    place(mansName, 2520, 1440, 1575, 255);
    Option1 = named(new QButtonGroup(this), "Option1");
    Option1->addButton(mansName, 0);
    Option1->addButton(womansName, 1);
    womansName->setChecked(true);
    // The pair is one tab stop, at the selected option; Qt keeps it so once
    // either option has had the focus.
    mansName->setFocusPolicy(Qt::ClickFocus);
    // Captions are never cut: an option grows to its caption where the font is wider.
    for (auto* option : {womansName, mansName})
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());

    cmdMakeNames = named(new QPushButton(tr("Make Names"), client), "cmdMakeNames");
    place(cmdMakeNames, 4320, 1200, 1575, 555);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    cmdMakeNames->setFont(bold);
    connect(cmdMakeNames, &QPushButton::clicked, this, &Form1::makeNames);

    Command1 = named(new QPushButton(tr("Information"), client), "Command1");
    place(Command1, 4440, 120, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &Form1::showAbout);

    txtNameList = named(new QPlainTextEdit(client), "txtNameList");
    place(txtNameList, 360, 1800, 5655, 9375);
    QFont phonetic(QStringLiteral("Ressa Phonetic"));
    phonetic.setPointSizeF(18);
    txtNameList->setFont(phonetic);
    txtNameList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNameList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtNameList->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to "Information", as in the other fields.
    txtNameList->setTabChangesFocus(true);

    setTabOrder(cmdMakeNames, txtSylN);
    setTabOrder(txtSylN, txtNum);
    setTabOrder(txtNum, mansName);
    setTabOrder(mansName, womansName);
    setTabOrder(womansName, txtNameList);
    setTabOrder(txtNameList, Command1);
}

void Form1::createMenu()
{
    mnuFile = named(menuBar()->addMenu(tr("&File")), "mnuFile");
    mnuFilePrint = named(mnuFile->addAction(tr("&Print...")), "mnuFilePrint");
    mnuFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(mnuFilePrint, &QAction::triggered, this, &Form1::printWindow);
    mnuFileBar5 = named(mnuFile->addSeparator(), "mnuFileBar5");
    mnuFileExit = named(mnuFile->addAction(tr("E&xit")), "mnuFileExit");
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
}

// The client area takes its size in twips; the window is centred on the
// screen, but never with its top-left corner off the screen.
void Form1::placeOnScreen()
{
    const QSize client = shell::twipsSize(*this, 6420, 12210);
    const QSize window(client.width(), client.height() + menuBar()->sizeHint().height());
    const QRect available = screen()->availableGeometry();
    QRect frame = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window, available);
    frame.moveTopLeft(QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    setGeometry(frame);
}

double Form1::numberOrDefault(QLineEdit* field, QLatin1String fallback)
{
    if (!platform::readNumber(field->text()))
        field->setText(fallback);
    return platform::readNumber(field->text()).value_or(0);
}

void Form1::makeNames()
{
    random_.reseedFromClock();
    const double typedCount = numberOrDefault(txtNum, kDefaultNames);
    const double typedSyllables = numberOrDefault(txtSylN, kDefaultSyllables);

    const shell::LimitedRequest limited = shell::applyLimits(typedCount, typedSyllables);
    if (limited.countLowered)
        txtNum->setText(platform::numberText(limited.count));
    if (limited.syllablesLowered)
        txtSylN->setText(platform::numberText(limited.syllables));

    const bool mansNames = Option1->checkedId() == 0;
    const names::NameRequest request = shell::requestFor(limited.count, limited.syllables,
                                                         mansNames ? names::NameKind::Man : names::NameKind::Woman);
    const names::DisplayVocabulary& vocabulary = mansNames ? manVocabulary_ : womanVocabulary_;

    std::optional<WaitCursor> waitCursor;
    if (request.count > kQuickListNames)
        waitCursor.emplace();
    std::string list;
    names::StringSink sink(list);
    names::makeNames(request, names::TextForm{vocabulary.vocabulary(), names::LineEnd::CrLf}, random_, sink);
    // One replacement of the whole text: filling the box name by name is many times slower.
    txtNameList->setPlainText(QString::fromUtf8(list.data(), static_cast<qsizetype>(list.size())));
}

void Form1::printWindow()
{
    // Hiding a button that has the focus would move the focus on, and the
    // field it lands on would print selected: the button gives the focus up
    // for the print and takes it back afterwards.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused == cmdMakeNames || focused == Command1)
        focused->clearFocus();
    cmdMakeNames->hide();
    Command1->hide();
    const platform::PrintResult result = platform::printWidget(*centralWidget(), printTarget_);
    cmdMakeNames->show();
    Command1->show();
    if (focused)
        focused->setFocus();
    if (!result)
        QMessageBox::warning(this, tr("Print"), result.message);
}

void Form1::showAbout()
{
    // Loaded afresh when none is open; brought to the front when one is.
    if (!about_)
        about_ = new frmAbout;
    about_->show();
    about_->raise();
    about_->activateWindow();
}
