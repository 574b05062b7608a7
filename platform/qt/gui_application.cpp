#include "platform/qt/gui_application.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// A message Qt gave while the application connected, kept to be passed on.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>& heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

// Why no display could be opened: what the platform plugin said, in its own
// words ("could not connect to display :1"), or the variables that are not set.
QString missingDisplayReason(const QString& fatalText)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    for (const HeldMessage& message : heldMessages())
        if (message.category.startsWith("qt.qpa.") && message.type != QtDebugMsg
            && !message.text.startsWith(QLatin1String("Could not load the Qt platform plugin")))
            return message.text.trimmed();
    return fatalText.section(QLatin1Char('\n'), 0, 0);
}

// Qt reports a failed connection as a fatal message, after which it aborts.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "ondrel-names: cannot open a display: %s\n", qPrintable(missingDisplayReason(text)));
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages().append({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::exchange(heldMessages(), {})) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}

} // namespace platform
