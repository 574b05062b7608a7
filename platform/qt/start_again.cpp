#include "platform/qt/start_again.h"

#include <QCoreApplication>
#include <QProcess>

namespace platform {
namespace {

constexpr auto kMark = "ONDREL_NAMES_STARTED_AGAIN";

} // namespace

bool startAgain()
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kMark), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // Nothing ties the new start to where this one was started from: a
    // script reading this start's output is not held up by it, and a pipe
    // closed behind it cannot end it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

bool startedAgain()
{
    static const bool started = [] {
        const bool marked = qEnvironmentVariableIsSet(kMark);
        qunsetenv(kMark);
        return marked;
    }();
    return started;
}

} // namespace platform
