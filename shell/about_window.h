#pragma once

#include "shell/twips.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QScreen;

namespace shell {

// The About window ("frmAbout"): the program's title and version, what the
// names are, how to stress them and how often a name repeats. Modeless and
// without an owner; it deletes itself when closed, so the next one loads
// afresh. It opens on `screen` (the primary screen when none is given).
// Every control carries its toolkit name as objectName.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QScreen* screen = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void connectSignals();
    void placeOnScreen(TwipsScale scale);
    void showTitleInReadableColours();
    void load();

    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* stressNote_ = nullptr;
    QLabel* duplicatesNote_ = nullptr;
    QFrame* separatorLine_ = nullptr;
    QLabel* credit_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace shell
