#pragma once

#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTimer;

namespace shell {

// "Filter": which names "Make Names" makes, for the kind and syllables the
// main window has. Each text may be typed (in Unicode or with the ASCII
// stand-ins) or put together from a palette of the kind's special letters;
// the number of different names the filter passes shows while the user
// types. OK keeps the filter, and is refused with a message while it passes
// no name; "No Filter" turns the filter off; Cancel and Esc leave it as it
// was. Every control carries an objectName ("txtBeginsWith", "cmdNoFilter"...).
class FilterDialog : public QDialog {
    Q_OBJECT

public:
    FilterDialog(names::NameKind kind, std::uint32_t syllables, const names::NameFilter& filter,
                 QWidget* parent = nullptr);

    // The filter the fields hold.
    names::NameFilter filter() const;

    void accept() override;

private:
    // The five text fields, in the order of names::FilterError::Part.
    enum Text { BeginsWith, EndsWith, Contains, Avoid, Only, TextCount };

    void createControls(const names::NameFilter& filter);
    void insertLetter(const QString& letter);
    void clearAndAccept();
    // Why the fields' filter cannot be used, in one line; nothing when it can,
    // and then how many names it passes in `passing`.
    std::optional<QString> refusal(QString* passing = nullptr) const;
    void showNamesLeft();
    bool eventFilter(QObject* watched, QEvent* event) override;

    names::NameKind kind_;
    std::uint32_t syllables_;
    std::array<QLineEdit*, TextCount> texts_{};
    std::array<QLabel*, TextCount> textLabels_{};
    QSpinBox* minLetters_ = nullptr;
    QSpinBox* maxLetters_ = nullptr;
    QLabel* namesLeft_ = nullptr;
    QTimer* countSoon_ = nullptr;
    // The text field the palette writes into: the last one that had the focus.
    QPointer<QLineEdit> lastText_;
};

} // namespace shell
