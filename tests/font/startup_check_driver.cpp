// Stands in for the program until its main window exists: the start-up check,
// then an empty window.
#include "platform/app_info.h"
#include "shell/startup_font_check.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (const auto exitStatus = shell::checkPhoneticFont(platform::programFolder()))
        return *exitStatus;
    QWidget window;
    window.show();
    return app.exec();
}
