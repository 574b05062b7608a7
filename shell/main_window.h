#pragma once

#include "names/display_vocabulary.h"
#include "platform/random_source.h"
#include "platform/widget_printer.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class frmAbout;

// The main window: how many names, how many syllables, man's or woman's
// names, the "Make Names" button and the list. Every control carries its name
// as objectName. File > Print goes to `printTarget`, the default printer
// unless a test points it at a PDF file.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(platform::PrintTarget printTarget = platform::PrintTarget::defaultPrinter(),
                   QWidget* parent = nullptr);
    ~Form1() override;

private:
    void makeNames();
    void printWindow();
    void showAbout();

    void createControls();
    void createMenu();
    void placeOnScreen();
    // The number in `field`, after putting `fallback` there when it holds none.
    double numberOrDefault(QLineEdit* field, QLatin1String fallback);

    QLabel* lblSyl;
    QLineEdit* txtSylN;
    QLabel* Label1;
    QLineEdit* txtNum;
    // Option1(0) "Man's name" and Option1(1) "Woman's name", the group's ids 0 and 1.
    QButtonGroup* Option1;
    QPushButton* cmdMakeNames;
    QPushButton* Command1;
    QPlainTextEdit* txtNameList;

    QMenu* mnuFile;
    QAction* mnuFilePrint;
    QAction* mnuFileBar5;
    QAction* mnuFileExit;

    platform::PrintTarget printTarget_;
    platform::RandomSource random_;
    // The four tables in display form, converted once.
    const names::DisplayVocabulary manVocabulary_{names::NameKind::Man};
    const names::DisplayVocabulary womanVocabulary_{names::NameKind::Woman};
    // Opened by "Information"; deletes itself when closed.
    QPointer<frmAbout> about_;
};
