// The yardstick for the program's start: the main window as a Qt programmer
// would write it plainly, without any of the program's checks. The same
// menus and actions, the same controls and captions in the same places (the
// program's twips at 96 dots per inch), the bold "Make Names", and an empty
// list set in the phonetic font, loaded from its file. Usage: plain_window FONT_FILE
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2 || QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1])) < 0)
        return 1;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ondrel Names"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* print = file->addAction(QStringLiteral("&Print..."));
    print->setShortcut(QKeySequence::Print);
    QObject::connect(print, &QAction::triggered, &window, [&window] {
        QPrinter printer;
        QPainter painter(&printer);
        window.centralWidget()->render(&painter);
    });
    file->addSeparator();
    QObject::connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, &window, &QWidget::close);
    QMenu* names = window.menuBar()->addMenu(QStringLiteral("&Names"));
    names->addAction(QStringLiteral("&Filter..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    (new QLabel(QStringLiteral("Number of syllables"), client))->setGeometry(80, 24, 137, 17);
    (new QLineEdit(QStringLiteral("3"), client))->setGeometry(48, 24, 25, 19);
    (new QLabel(QStringLiteral("Number of names"), client))->setGeometry(80, 56, 153, 17);
    (new QLineEdit(QStringLiteral("20"), client))->setGeometry(48, 56, 25, 19);
    auto* woman = new QRadioButton(QStringLiteral("Woman's name"), client);
    woman->setGeometry(48, 96, 105, 17);
    woman->setChecked(true);
    (new QRadioButton(QStringLiteral("Man's name"), client))->setGeometry(168, 96, 105, 17);
    auto* makeNames = new QPushButton(QStringLiteral("Make Names"), client);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    makeNames->setFont(bold);
    makeNames->setGeometry(288, 80, 105, 37);
    (new QPushButton(QStringLiteral("Information"), client))->setGeometry(296, 8, 89, 25);
    auto* list = new QPlainTextEdit(client);
    QFont phonetic(QStringLiteral("Ressa Phonetic"));
    phonetic.setPointSizeF(18);
    list->setFont(phonetic);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setGeometry(24, 120, 377, 625);

    window.resize(428, 814 + window.menuBar()->sizeHint().height());
    makeNames->setFocus();
    window.show();
    return QApplication::exec();
}
