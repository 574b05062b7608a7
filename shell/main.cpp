#include "platform/qt/app_info.h"
#include "platform/qt/deferred_style_icons.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/start_again.h"
#include "shell/main_window.h"
#include "shell/startup_font_check.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const bool startedAgain = platform::startedAgain();
    const auto app = platform::openApplication(argc, argv);
    platform::deferStyleIcons();
    QApplication::setApplicationName(platform::applicationTitle());
    QApplication::setApplicationVersion(platform::versionText());
    // Ties the windows to the desktop entry, for the desktop's icon and name.
    QApplication::setDesktopFileName(QStringLiteral(ONDREL_APP_ID));

    // First of all, before any window: the phonetic font. Without it the
    // program ends here, having registered the font and started again.
    if (const auto exitStatus = shell::checkPhoneticFont(platform::programFolder(), startedAgain))
        return *exitStatus;

    // The program ends when its last window closes: an open About window
    // keeps it running after the main window has gone.
    shell::MainWindow window;
    window.show();
    return QApplication::exec();
}
