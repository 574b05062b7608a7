#include "shell/main_window.h"

#include "names/draw/make_names.h"
#include "names/draw/prepared_request.h"
#include "names/draw/typed_request.h"
#include "names/tables/display_vocabulary.h"
#include "platform/qt/locale_number.h"
#include "shell/about_window.h"
#include "shell/app_icon.h"
#include "shell/caption_fit.h"
#include "shell/filter_dialog.h"
#include "shell/name_list_edit.h"
#include "shell/object_name.h"
#include "shell/twips.h"
#include "shell/utf8_text.h"
#include "shell/window_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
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
#include <iterator>
#include <optional>
#include <string>

namespace shell {
namespace {

constexpr QLatin1String kDefaultNames("20");
constexpr QLatin1String kDefaultSyllables("3");

// The client area, and each control's place in it, in twips.
constexpr int kClientWidth = 6420;
constexpr int kClientHeight = 12210;
constexpr ControlPlace kLayout[] = {
    {"lblSyl", 1200, 360, 2055, 255},        {"txtSylN", 720, 360, 375, 285},
    {"Label1", 1200, 840, 2295, 255},        {"txtNum", 720, 840, 375, 285},
    {"Option1(1)", 720, 1440, 1575, 255},    {"Option1(0)", 2520, 1440, 1575, 255},
    {"cmdMakeNames", 4320, 1200, 1575, 555}, {"Command1", 4440, 120, 1335, 375},
    {"txtNameList", 360, 1800, 5655, 9375},
};
// On the reference desktop "Woman's name" runs on towards "Man's name"; the
// other captions fit their twips.
constexpr ReferenceWidth kReferenceWidths[] = {{"Option1(1)", 118}};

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

// The list box keeps at least this many lines when the window gives up height to fit the screen.
constexpr int kFewestListLines = 3;

// Return and Enter press a focused button, as Space does. A QPushButton takes
// them only in a dialog; the main window has no default button, so a key
// press in a number field still does nothing.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
                if (auto* button = qobject_cast<QPushButton*>(watched)) {
                    button->click();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

MainWindow::MainWindow(platform::PrintTarget printTarget, QWidget* parent)
    : QMainWindow(parent), printTarget_(std::move(printTarget)), random_(platform::RandomSource::fromClock())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Ondrel Names"));
    setWindowIcon(appIcon());
    createControls();
    createMenu();
    scale_ = layOutForCaptions(*this, kClientWidth, kLayout, kReferenceWidths);
    connectSignals();
    placeOnScreen(scale_);
    makeNamesButton_->setFocus();
}

MainWindow::~MainWindow() = default;

// Qt shows a focus frame only once the keyboard has moved the focus, and a
// window forgets that when it shows: the focused button shows its focus
// from the start all the same.
void MainWindow::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_KeyboardFocusChange);
    QMainWindow::showEvent(event);
}

// The window was placed with the style's guess at the window manager's
// frame, which is known by the time the window first paints. Where the real
// frame reaches off the work area (openbox's bottom edge is a pixel taller
// than the guess), the window is placed again with it, once.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && !placedWithFrame_) {
        placedWithFrame_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!usableArea(*this).contains(frameGeometry()))
                    placeOnScreen(scale_);
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void MainWindow::createControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);

    syllablesLabel_ = named(new QLabel(tr("Number of syllables"), client), "lblSyl");
    syllablesField_ = named(new QLineEdit(kDefaultSyllables, client), "txtSylN");
    countLabel_ = named(new QLabel(tr("Number of names"), client), "Label1");
    countField_ = named(new QLineEdit(kDefaultNames, client), "txtNum");
    // Each caption names its field for screen readers.
    syllablesLabel_->setBuddy(syllablesField_);
    countLabel_->setBuddy(countField_);

    // Option1(0) and Option1(1): one exclusive group, with their indices as ids.
    womansName_ = named(new QRadioButton(tr("Woman's name"), client), "Option1(1)");
    mansName_ = named(new QRadioButton(tr("Man's name"), client), "Option1(0)");
    auto* kindGroup = named(new QButtonGroup(this), "Option1");
    kindGroup->addButton(mansName_, 0);
    kindGroup->addButton(womansName_, 1);
    womansName_->setChecked(true);
    // The pair is one tab stop, at the selected option; Qt keeps it so once
    // either option has had the focus.
    mansName_->setFocusPolicy(Qt::ClickFocus);

    makeNamesButton_ = named(new QPushButton(tr("Make Names"), client), "cmdMakeNames");
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    makeNamesButton_->setFont(bold);

    informationButton_ = named(new QPushButton(tr("Information"), client), "Command1");
    auto* enterPresses = new EnterPressesButton(this);
    makeNamesButton_->installEventFilter(enterPresses);
    informationButton_->installEventFilter(enterPresses);

    nameList_ = named(new NameListEdit(client), "txtNameList");
    nameList_->setAccessibleName(tr("Names"));
    QFont phonetic(QStringLiteral("Ressa Phonetic"));
    phonetic.setPointSizeF(18);
    nameList_->setFont(phonetic);
    nameList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    nameList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nameList_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to "Information", as in the other fields.
    nameList_->setTabChangesFocus(true);

    setTabOrder(makeNamesButton_, syllablesField_);
    setTabOrder(syllablesField_, countField_);
    setTabOrder(countField_, mansName_);
    setTabOrder(mansName_, womansName_);
    setTabOrder(womansName_, nameList_);
    setTabOrder(nameList_, informationButton_);
}

void MainWindow::createMenu()
{
    QMenu* fileMenu = named(menuBar()->addMenu(tr("&File")), "mnuFile");
    printAction_ = named(fileMenu->addAction(tr("&Print...")), "mnuFilePrint");
    printAction_->setShortcut(QKeySequence::Print);
    named(fileMenu->addSeparator(), "mnuFileBar5");
    exitAction_ = named(fileMenu->addAction(tr("E&xit")), "mnuFileExit");
    QMenu* namesMenu = named(menuBar()->addMenu(tr("&Names")), "mnuNames");
    filterAction_ = named(namesMenu->addAction(tr("&Filter...")), "mnuNamesFilter");
    filterAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
}

void MainWindow::connectSignals()
{
    connect(makeNamesButton_, &QPushButton::clicked, this, &MainWindow::makeNames);
    connect(informationButton_, &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(printAction_, &QAction::triggered, this, &MainWindow::printWindow);
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    connect(filterAction_, &QAction::triggered, this, &MainWindow::showFilter);
}

// The client area takes its size in twips, and the window is centred on the
// screen. Where the screen's work area is lower than that, the list box gives
// up height (it scrolls anyway) until the window, frame included, fits; no
// other control moves, and the list then reaches down to the same margin it
// keeps at its sides. No part of the window lies off the work area.
void MainWindow::placeOnScreen(TwipsScale scale)
{
    const QSize fullClient = twipsSize(*this, kClientWidth, kClientHeight, scale);
    const int menuHeight = menuBar()->sizeHint().height();
    const QRect available = usableArea(*this);
    const QMargins frame = frameMargins(*this);

    const int heightForClient = available.height() - frame.top() - frame.bottom() - menuHeight;
    int clientHeight = fullClient.height();
    // Placed again once the real frame is known, the list may get back height it gave up.
    const auto listPlace = std::find_if(std::begin(kLayout), std::end(kLayout), [](const ControlPlace& place) {
        return qstrcmp(place.objectName, "txtNameList") == 0;
    });
    const int fullListHeight = twipsRect(*this, *listPlace, scale).height();
    nameList_->resize(nameList_->width(), fullListHeight);
    if (clientHeight > heightForClient) {
        const int margin = nameList_->x();
        const int fewestListPixels
            = kFewestListLines * nameList_->fontMetrics().lineSpacing() + 2 * nameList_->frameWidth();
        nameList_->resize(nameList_->width(),
                          std::clamp(heightForClient - margin - nameList_->y(), fewestListPixels, fullListHeight));
        clientHeight = std::max(heightForClient, nameList_->geometry().bottom() + 1 + margin);
    }
    const QSize window(fullClient.width(), clientHeight + menuHeight);

    const QRect centred
        = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window, available.marginsRemoved(frame));
    setGeometry(keptInside(centred, frame, available));
}

double MainWindow::numberOrDefault(QLineEdit* field, QLatin1String fallback)
{
    if (!platform::readNumber(field->text()))
        field->setText(fallback);
    return platform::readNumber(field->text()).value_or(0);
}

void MainWindow::makeNames()
{
    random_.reseedFromClock();
    const double typedCount = numberOrDefault(countField_, kDefaultNames);
    const double typedSyllables = numberOrDefault(syllablesField_, kDefaultSyllables);

    const names::LimitedRequest limited = names::applyLimits(typedCount, typedSyllables);
    if (limited.countLowered)
        countField_->setText(platform::numberText(limited.count));
    if (limited.syllablesLowered)
        syllablesField_->setText(platform::numberText(limited.syllables));

    const bool mansName = mansName_->isChecked();
    names::NameRequest request
        = names::requestFor(limited.count, limited.syllables, mansName ? names::NameKind::Man : names::NameKind::Woman);
    // Converted to display form at the first list, not while the window starts.
    const names::DisplayVocabulary& vocabulary = names::displayVocabulary(request.kind);
    // The filter was checked for the kind and syllables of its time; the
    // fields may have changed since.
    request.filter = filter_;
    const auto prepared = names::prepare(request);
    if (const auto* error = std::get_if<names::RequestError>(&prepared)) {
        QMessageBox::warning(this, tr("Filter"), fromUtf8(names::refusalLine(*error)));
        return;
    }

    std::optional<WaitCursor> waitCursor;
    if (request.count > kQuickListNames)
        waitCursor.emplace();
    std::string list;
    names::StringSink sink(list);
    names::makeNames(std::get<names::PreparedRequest>(prepared),
                     names::TextForm{vocabulary.vocabulary(), names::LineEnd::CrLf}, random_, sink);
    // One replacement of the whole text: filling the box name by name is many times slower.
    nameList_->setPlainText(fromUtf8(list));
}

void MainWindow::showFilter()
{
    // For the kind and syllables the fields hold now, without changing them.
    const double typedSyllables
        = platform::readNumber(syllablesField_->text()).value_or(names::NameRequest().syllables);
    const auto kind = mansName_->isChecked() ? names::NameKind::Man : names::NameKind::Woman;
    FilterDialog dialog(kind, names::requestFor(1, typedSyllables, kind).syllables, filter_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    filter_ = dialog.filter();
    showWhetherFiltered();
}

void MainWindow::showWhetherFiltered()
{
    setWindowTitle(filter_.isOn() ? tr("Ondrel Names \u2014 filtered") : tr("Ondrel Names"));
}

void MainWindow::printWindow()
{
    // Hiding a button that has the focus would move the focus on, and the
    // field it lands on would print selected: the button gives the focus up
    // for the print and takes it back afterwards.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused == makeNamesButton_ || focused == informationButton_)
        focused->clearFocus();
    makeNamesButton_->hide();
    informationButton_->hide();
    const platform::PrintResult result = platform::printWidget(*centralWidget(), printTarget_);
    makeNamesButton_->show();
    informationButton_->show();
    if (focused)
        focused->setFocus();
    if (!result)
        QMessageBox::warning(this, tr("Print"), printFailureMessage(result));
}

QString MainWindow::printFailureMessage(const platform::PrintResult& result) const
{
    using Status = platform::PrintResult::Status;
    switch (result.status) {
    case Status::NoPrintSystem:
        return tr("No printer is installed. Install a printer, make it the default printer, and print again.");
    case Status::NoDefaultPrinter:
        return tr("No default printer is set. Choose a default printer in the system's printer settings, and print "
                  "again.");
    case Status::NotStarted:
        return printTarget_.isPdfFile() ? tr("The file \"%1\" could not be written.").arg(printTarget_.pdfPath())
                                        : tr("The printer \"%1\" could not be started.").arg(result.printerName);
    case Status::Failed:
    case Status::Printed:
        break;
    }
    return tr("Printing failed.");
}

void MainWindow::showAbout()
{
    // Loaded afresh when none is open; brought to the front when one is.
    if (!about_)
        about_ = new AboutWindow(screen());
    about_->show();
    about_->raise();
    about_->activateWindow();
}

} // namespace shell
