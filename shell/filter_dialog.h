#pragma once

#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace shell {

// "Filter": which names "Make Names" makes, for the kind and syllables the
// main window has. Its fields are made from the core's description of the
// filter's parts, one field a part. Each text may be typed (in Unicode or with
// the ASCII stand-ins) or put together from a palette of the kind's special
// letters; the number of different names the filter passes shows while the
// user types. OK keeps the filter, and is refused with a message while it
// passes no name; "No Filter" turns the filter off; Cancel and Esc leave it as
// it was. Every control carries an objectName made from its part's key
// ("txtBeginsWith", "lblMinLetters", "cmdNoFilter"...).
class FilterDialog : public QDialog {
    Q_OBJECT

public:
    FilterDialog(names::NameKind kind, std::uint32_t syllables, const names::NameFilter& filter,
                 QWidget* parent = nullptr);

    // The filter the fields hold.
    names::NameFilter filter() const;

    void accept() override;

private:
    // One part's field: a line edit for the texts, a spin box for the numbers.
    struct PartField {
        names::FilterPart part;
        QWidget* field;
    };

    void createControls(const names::NameFilter& filter);
    QWidget* createField(const names::FilterPartInfo& info, const names::NameFilter& filter);
    QGroupBox* createPalette();
    void insertLetter(const QString& letter);
    void setTarget(QLineEdit* text);
    void clearAndAccept();
    // Why the fields' filter cannot be used, in one line; nothing when it can,
    // and then how many names it passes in `passing`.
    std::optional<QString> refusal(QString* passing = nullptr) const;
    void showNamesLeft();
    void showLine(const QString& line);
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    names::NameKind kind_;
    std::uint32_t syllables_;
    std::vector<PartField> fields_;
    QGroupBox* palette_ = nullptr;
    QLabel* namesLeft_ = nullptr;
    QTimer* countSoon_ = nullptr;
    // The text field the palette writes into: the last one the user chose.
    QPointer<QLineEdit> target_;
};

} // namespace shell
