#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About window: the program's title and version, what the names are, how
// to stress them and how often a name repeats. Modeless and without an owner;
// it deletes itself when closed, so the next one loads afresh.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

private:
    void createControls();
    void load();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* Label1;
    QLabel* Label3;
    QFrame* Line1;
    QLabel* Label2;
    QPushButton* cmdOK;
};
