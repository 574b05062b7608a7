/*
 * Launches a detached copy of the program with a marker variable in its environment, which the
 * copy reads to learn how it was started.
 */
#include "platform/start_again.h"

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
    return process.startDetached();
}

bool startedAgain()
{
    // The first call clears the mark, so its answer is kept here for later calls, which would find
    // the variable unset.
    static const bool started = [] {
        const bool marked = qEnvironmentVariableIsSet(kMark);
        qunsetenv(kMark);
        return marked;
    }();
    return started;
}

} // namespace platform
