#include "shell/filter_dialog.h"

#include "names/draw/prepared_request.h"
#include "names/tables/display_form.h"
#include "names/tables/filter_parts.h"
#include "names/tables/letters.h"
#include "shell/object_name.h"
#include "shell/utf8_text.h"
#include "shell/window_frame.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {
namespace {

constexpr int kPaletteColumns = 8;
// The count waits for a pause in the typing, so that keys never lag.
constexpr int kCountDelayMs = 150;
// Letters typed into one field, at most: more than any name has (the core
// refuses longer texts with a message of its own).
constexpr int kMaxTypedCharacters = 200;

// A part's controls are named for its key: "min-letters" gives
// "lblMinLetters" and "txtMinLetters".
QString controlName(const char* prefix, std::string_view key)
{
    QString name = QLatin1String(prefix);
    bool wordStart = true;
    for (const char c : key) {
        if (c == '-') {
            wordStart = true;
            continue;
        }
        name += wordStart ? QChar(QLatin1Char(c)).toUpper() : QChar(QLatin1Char(c));
        wordStart = false;
    }
    return name;
}

// A base of 10 points gives 12.5. The base must be sized in points: a font sized in pixels reports
// -1 as its point size.
QFont phoneticFont(const QFont& base)
{
    QFont font(QStringLiteral("Ressa Phonetic"));
    font.setPointSizeF(base.pointSizeF() * 1.25);
    return font;
}

// The field the palette writes into is tinted with the highlight colour,
// in light and dark colours alike.
QPalette targetPalette(const QWidget& field)
{
    constexpr float kTint = 0.3F;
    const auto mixed = [](const QColor& base, const QColor& tint) {
        return QColor::fromRgbF(base.redF() * (1 - kTint) + tint.redF() * kTint,
                                base.greenF() * (1 - kTint) + tint.greenF() * kTint,
                                base.blueF() * (1 - kTint) + tint.blueF() * kTint);
    };
    QPalette palette = field.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base,
                         mixed(palette.color(group, QPalette::Base), palette.color(group, QPalette::Highlight)));
    return palette;
}

} // namespace

FilterDialog::FilterDialog(names::NameKind kind, std::uint32_t syllables, const names::NameFilter& filter,
                           QWidget* parent)
    : QDialog(parent), kind_(kind), syllables_(syllables)
{
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(tr("Filter"));
    // The controls must exist before the first count, which reads every field and stops the timer.
    createControls(filter);
    showNamesLeft();
}

void FilterDialog::createControls(const names::NameFilter& filter)
{
    countSoon_ = new QTimer(this);
    countSoon_->setSingleShot(true);
    countSoon_->setInterval(kCountDelayMs);
    connect(countSoon_, &QTimer::timeout, this, &FilterDialog::showNamesLeft);

    auto* fields = new QFormLayout;
    for (const names::FilterPartInfo& info : names::filterParts()) {
        QWidget* field = createField(info, filter);
        auto* label = new QLabel(fromUtf8(info.caption) + QLatin1Char(':'), this);
        label->setObjectName(controlName("lbl", info.key));
        label->setBuddy(field);
        fields->addRow(label, field);
        fields_.push_back({info.part, field});
    }

    palette_ = createPalette();
    namesLeft_ = named(new QLabel(this), "lblNamesLeft");
    namesLeft_->setWordWrap(true);
    namesLeft_->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    named(buttons->button(QDialogButtonBox::Ok), "cmdOK");
    named(buttons->button(QDialogButtonBox::Cancel), "cmdCancel");
    auto* noFilter = named(buttons->addButton(tr("&No Filter"), QDialogButtonBox::ResetRole), "cmdNoFilter");
    noFilter->setToolTip(tr("Make every name again"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FilterDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FilterDialog::reject);
    connect(noFilter, &QPushButton::clicked, this, &FilterDialog::clearAndAccept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(palette_);
    layout->addWidget(namesLeft_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The palette writes into the first text until the user chooses another.
    for (const PartField& part : fields_) {
        if (auto* text = qobject_cast<QLineEdit*>(part.field)) {
            setTarget(text);
            break;
        }
    }
}

QWidget* FilterDialog::createField(const names::FilterPartInfo& info, const names::NameFilter& filter)
{
    const QString name = controlName("txt", info.key);
    const QString typed = fromUtf8(names::typedPart(filter, info.part));
    if (info.holds == names::FilterValue::LetterCount) {
        auto* box = new QSpinBox(this);
        box->setObjectName(name);
        box->setRange(0, static_cast<int>(names::maxFilterLetterCount));
        // 0 asks nothing: at most 0 letters would pass no name.
        box->setSpecialValueText(tr("%1 number of %2").arg(fromUtf8(info.placeholder), fromUtf8(info.unit)));
        box->setSuffix(QLatin1Char(' ') + fromUtf8(info.unit));
        box->setValue(typed.toInt());
        connect(box, &QSpinBox::valueChanged, countSoon_, qOverload<>(&QTimer::start));
        return box;
    }
    auto* text = new QLineEdit(typed, this);
    text->setObjectName(name);
    text->setPlaceholderText(fromUtf8(info.placeholder));
    text->setFont(phoneticFont(font()));
    text->setMaxLength(kMaxTypedCharacters);
    text->installEventFilter(this);
    connect(text, &QLineEdit::textChanged, countSoon_, qOverload<>(&QTimer::start));
    // Typing in a field makes it the one the palette writes into.
    connect(text, &QLineEdit::textEdited, this, [this, text] { setTarget(text); });
    return text;
}

// The kind's letters a keyboard lacks, written into the marked field.
QGroupBox* FilterDialog::createPalette()
{
    auto* palette = named(new QGroupBox(tr("Letters to write"), this), "fraLetters");
    auto* grid = new QGridLayout(palette);
    const auto letters = names::specialLetters(kind_);
    QList<QToolButton*> letterButtons;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QString letter = fromUtf8(names::toDisplay(letters[i]));
        auto* button = new QToolButton(palette);
        button->setObjectName(QStringLiteral("cmdLetter%1").arg(i + 1));
        button->setText(letter);
        button->setFont(phoneticFont(font()));
        button->setAccessibleName(tr("Letter %1").arg(letter));
        button->setToolTip(tr("Write %1 into the marked field").arg(letter));
        connect(button, &QToolButton::clicked, this, [this, letter] { insertLetter(letter); });
        grid->addWidget(button, static_cast<int>(i) / kPaletteColumns, static_cast<int>(i) % kPaletteColumns);
        letterButtons << button;
    }
    // All keys of the palette alike, square, as wide as the widest letter's.
    int side = 0;
    for (const QToolButton* button : letterButtons)
        side = std::max({side, button->sizeHint().width(), button->sizeHint().height()});
    for (QToolButton* button : letterButtons)
        button->setFixedSize(side, side);
    return palette;
}

names::NameFilter FilterDialog::filter() const
{
    names::NameFilter filter;
    for (const PartField& part : fields_) {
        if (const auto* box = qobject_cast<const QSpinBox*>(part.field))
            names::setTypedPart(filter, part.part, box->value() > 0 ? std::to_string(box->value()) : "");
        else
            names::setTypedPart(filter, part.part, qobject_cast<const QLineEdit*>(part.field)->text().toStdString());
    }
    return filter;
}

std::optional<QString> FilterDialog::refusal(QString* passing) const
{
    names::NameRequest request;
    request.kind = kind_;
    request.syllables = syllables_;
    request.filter = filter();
    const auto result = names::namesPassing(request);
    if (const auto* count = std::get_if<names::WideUnsigned>(&result)) {
        if (passing)
            *passing = fromUtf8(names::passingLine(*count, request.filter.isOn()));
        return std::nullopt;
    }
    return fromUtf8(names::refusalLine(std::get<names::RequestError>(result)));
}

void FilterDialog::showNamesLeft()
{
    countSoon_->stop();
    QString passing;
    showLine(refusal(&passing).value_or(passing));
}

// The line stays one line: the dialog widens to hold it (and keeps that
// width, so that it does not jump as the user types), up to the width of
// the screen, beyond which the line wraps and the dialog grows down.
void FilterDialog::showLine(const QString& line)
{
    namesLeft_->setText(line);
    const QMargins margins = layout()->contentsMargins();
    const QMargins frame = frameMargins(*this);
    const int widest = usableArea(*this).width() - frame.left() - frame.right() - margins.left() - margins.right();
    const int wanted = std::min(namesLeft_->fontMetrics().horizontalAdvance(line) + 1, widest);
    if (wanted > namesLeft_->minimumWidth())
        namesLeft_->setMinimumWidth(wanted);
}

// A dialog that has widened stays on the screen.
void FilterDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!isVisible())
        return;
    if (const QRect inside = keptInside(geometry(), frameMargins(*this), usableArea(*this)); inside != geometry())
        setGeometry(inside);
}

void FilterDialog::accept()
{
    countSoon_->stop();
    QString passing;
    const auto why = refusal(&passing);
    showLine(why.value_or(passing));
    if (why) {
        QMessageBox::warning(this, windowTitle(), *why);
        return;
    }
    QDialog::accept();
}

void FilterDialog::insertLetter(const QString& letter)
{
    if (target_)
        target_->insert(letter);
}

// The field the palette writes into is marked, and the palette says which
// field that is, for those who do not see the mark.
void FilterDialog::setTarget(QLineEdit* text)
{
    if (!text || text == target_)
        return;
    if (target_)
        target_->setPalette(QPalette()); // the dialog's colours again
    target_ = text;
    text->setPalette(targetPalette(*text));
    const auto field
        = std::find_if(fields_.begin(), fields_.end(), [text](const PartField& f) { return f.field == text; });
    const QString into = tr("Writes into %1").arg(fromUtf8(names::plainCaption(names::filterPart(field->part))));
    palette_->setAccessibleDescription(into);
    for (QToolButton* button : palette_->findChildren<QToolButton*>())
        button->setAccessibleDescription(into);
}

void FilterDialog::clearAndAccept()
{
    for (const PartField& part : fields_) {
        if (auto* box = qobject_cast<QSpinBox*>(part.field))
            box->setValue(0);
        else
            qobject_cast<QLineEdit*>(part.field)->clear();
    }
    QDialog::accept();
}

// A field becomes the palette's when the user chooses it (a click, its Alt
// key), not when Tab only passes through it on the way to the palette.
bool FilterDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::PopupFocusReason)
            setTarget(qobject_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
