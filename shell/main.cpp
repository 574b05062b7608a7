#include "platform/app_info.h"
#include "shell/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::applicationTitle());
    QApplication::setApplicationVersion(platform::versionText());

    // The program ends when its last window closes: an open About window
    // keeps it running after the main window has gone.
    Form1 window;
    window.show();
    return QApplication::exec();
}
