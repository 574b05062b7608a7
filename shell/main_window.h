#pragma once

#include "names/tables/name_filter.h"
#include "platform/core/random_source.h"
#include "platform/qt/widget_printer.h"
#include "shell/twips.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace shell {

class AboutWindow;

// The main window: how many names, how many syllables, man's or woman's
// names, the "Make Names" button and the list. Every control carries its
// toolkit name as objectName ("Form1", "txtNum", "cmdMakeNames"...). File >
// Print goes to `printTarget`, the default printer unless a test points it at
// a PDF file. Names > Filter... sets which names "Make Names" makes; while a
// filter is on, the title says so.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(platform::PrintTarget printTarget = platform::PrintTarget::defaultPrinter(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void makeNames();
    void printWindow();
    void showAbout();
    void showFilter();
    void showWhetherFiltered();

    void createControls();
    void createMenu();
    void connectSignals();
    void placeOnScreen(TwipsScale scale);
    // The number in `field`, after putting `fallback` there when it holds none.
    double numberOrDefault(QLineEdit* field, QLatin1String fallback);
    QString printFailureMessage(const platform::PrintResult& result) const;

    QLabel* syllablesLabel_ = nullptr;
    QLineEdit* syllablesField_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLineEdit* countField_ = nullptr;
    QRadioButton* womansName_ = nullptr;
    QRadioButton* mansName_ = nullptr;
    QPushButton* makeNamesButton_ = nullptr;
    QPushButton* informationButton_ = nullptr;
    QPlainTextEdit* nameList_ = nullptr;

    QAction* printAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* filterAction_ = nullptr;

    // How much larger than its twips the window is drawn (caption_fit.h).
    TwipsScale scale_;
    bool placedWithFrame_ = false;
    names::NameFilter filter_; // off until the user sets one
    platform::PrintTarget printTarget_;
    platform::RandomSource random_;
    // Opened by "Information"; deletes itself when closed.
    QPointer<AboutWindow> about_;
};

} // namespace shell
