#include "shell/filter_dialog.h"

#include "names/draw/prepared_request.h"
#include "names/tables/display_form.h"
#include "names/tables/letters.h"
#include "shell/object_name.h"
#include "shell/utf8_text.h"

#include <QDialogButtonBox>
#include <QEvent>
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

struct TextField {
    const char* caption;
    const char* labelName;
    const char* fieldName;
};
constexpr TextField kTextFields[] = {
    {QT_TRANSLATE_NOOP("shell::FilterDialog", "&Begins with:"), "lblBeginsWith", "txtBeginsWith"},
    {QT_TRANSLATE_NOOP("shell::FilterDialog", "&Ends with:"), "lblEndsWith", "txtEndsWith"},
    {QT_TRANSLATE_NOOP("shell::FilterDialog", "&Contains:"), "lblContains", "txtContains"},
    {QT_TRANSLATE_NOOP("shell::FilterDialog", "&Avoid the letters:"), "lblAvoid", "txtAvoid"},
    {QT_TRANSLATE_NOOP("shell::FilterDialog", "&Only the letters:"), "lblOnly", "txtOnly"},
};

QFont phoneticFont(const QFont& base)
{
    QFont font(QStringLiteral("Ressa Phonetic"));
    font.setPointSizeF(base.pointSizeF() * 1.25);
    return font;
}

// A caption without its mnemonic and colon: "Begins with".
QString plainCaption(const QLabel* label) { return label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')); }

} // namespace

FilterDialog::FilterDialog(names::NameKind kind, std::uint32_t syllables, const names::NameFilter& filter,
                           QWidget* parent)
    : QDialog(parent), kind_(kind), syllables_(syllables)
{
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(tr("Filter"));
    createControls(filter);
    showNamesLeft();
}

void FilterDialog::createControls(const names::NameFilter& filter)
{
    auto* fields = new QFormLayout;
    const std::string* typed[] = {&filter.beginsWith, &filter.endsWith, &filter.contains, &filter.avoid, &filter.only};
    for (int i = 0; i < TextCount; ++i) {
        textLabels_[i] = named(new QLabel(tr(kTextFields[i].caption), this), kTextFields[i].labelName);
        texts_[i] = named(new QLineEdit(QString::fromStdString(*typed[i]), this), kTextFields[i].fieldName);
        texts_[i]->setFont(phoneticFont(font()));
        texts_[i]->setMaxLength(kMaxTypedCharacters);
        texts_[i]->installEventFilter(this);
        textLabels_[i]->setBuddy(texts_[i]);
        fields->addRow(textLabels_[i], texts_[i]);
        connect(texts_[i], &QLineEdit::textChanged, this, [this] { countSoon_->start(); });
    }
    texts_[Avoid]->setPlaceholderText(tr("letters, as a e i"));
    texts_[Only]->setPlaceholderText(tr("letters, as a e i"));

    const auto letterBound = [&](const char* caption, const char* labelName, const char* fieldName, int value) {
        auto* box = named(new QSpinBox(this), fieldName);
        box->setRange(0, static_cast<int>(names::maxFilterLetterCount));
        box->setSpecialValueText(tr("any number of letters"));
        box->setSuffix(tr(" letters"));
        box->setValue(value);
        auto* label = named(new QLabel(tr(caption), this), labelName);
        label->setBuddy(box);
        fields->addRow(label, box);
        connect(box, &QSpinBox::valueChanged, this, [this] { countSoon_->start(); });
        return box;
    };
    minLetters_
        = letterBound(QT_TR_NOOP("At &least:"), "lblMinLetters", "txtMinLetters", static_cast<int>(filter.minLetters));
    // At most 0 letters would pass nothing: 0 stands for no bound.
    maxLetters_ = letterBound(QT_TR_NOOP("At &most:"), "lblMaxLetters", "txtMaxLetters",
                              static_cast<int>(filter.maxLetters.value_or(0)));

    // The kind's letters a keyboard lacks, written where the cursor was.
    auto* palette = named(new QGroupBox(tr("Letters to write"), this), "fraLetters");
    auto* grid = new QGridLayout(palette);
    const auto letters = names::specialLetters(kind_);
    QList<QToolButton*> letterButtons;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QString letter = QString::fromStdString(names::toDisplay(letters[i]));
        auto* button = new QToolButton(palette);
        button->setObjectName(QStringLiteral("cmdLetter%1").arg(i + 1));
        button->setText(letter);
        button->setFont(phoneticFont(font()));
        button->setAccessibleName(tr("Letter %1").arg(letter));
        button->setToolTip(tr("Write %1 where the cursor is").arg(letter));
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
    layout->addWidget(palette);
    layout->addWidget(namesLeft_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    countSoon_ = new QTimer(this);
    countSoon_->setSingleShot(true);
    countSoon_->setInterval(kCountDelayMs);
    connect(countSoon_, &QTimer::timeout, this, &FilterDialog::showNamesLeft);
    lastText_ = texts_[BeginsWith];
}

names::NameFilter FilterDialog::filter() const
{
    names::NameFilter filter;
    filter.beginsWith = texts_[BeginsWith]->text().toStdString();
    filter.endsWith = texts_[EndsWith]->text().toStdString();
    filter.contains = texts_[Contains]->text().toStdString();
    filter.avoid = texts_[Avoid]->text().toStdString();
    filter.only = texts_[Only]->text().toStdString();
    filter.minLetters = static_cast<std::uint32_t>(minLetters_->value());
    if (maxLetters_->value() > 0)
        filter.maxLetters = static_cast<std::uint32_t>(maxLetters_->value());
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
    const auto& error = std::get<names::RequestError>(result);
    const QString message = QString::fromStdString(error.message);
    if (!error.filterError)
        return message;
    using Part = names::FilterPart;
    const Part part = error.filterError->part;
    const QLabel* label = part == Part::MinLetters ? findChild<QLabel*>(QStringLiteral("lblMinLetters"))
        : part == Part::MaxLetters                 ? findChild<QLabel*>(QStringLiteral("lblMaxLetters"))
                                                   : textLabels_[static_cast<int>(part)];
    return plainCaption(label) + QStringLiteral(": ") + message;
}

void FilterDialog::showNamesLeft()
{
    countSoon_->stop();
    QString passing;
    namesLeft_->setText(refusal(&passing).value_or(passing));
}

void FilterDialog::accept()
{
    countSoon_->stop();
    QString passing;
    const auto why = refusal(&passing);
    namesLeft_->setText(why.value_or(passing));
    if (why) {
        QMessageBox::warning(this, windowTitle(), *why);
        return;
    }
    QDialog::accept();
}

void FilterDialog::insertLetter(const QString& letter)
{
    QLineEdit* target = lastText_ ? lastText_.data() : texts_[BeginsWith];
    target->insert(letter);
}

void FilterDialog::clearAndAccept()
{
    for (QLineEdit* text : texts_)
        text->clear();
    minLetters_->setValue(0);
    maxLetters_->setValue(0);
    QDialog::accept();
}

bool FilterDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* text = qobject_cast<QLineEdit*>(watched))
            lastText_ = text;
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
