// Starts the real program in a folder of its own, with a fresh HOME and
// session folder, to see the start-up font check from outside. Offscreen, a
// shown window keeps the program running; an end at start-up ends it at once.
// A start that registers the font starts the program again on its own; the
// tests collect such orphans as their own children (a child subreaper), to
// count them and to end them afterwards.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

const QString fontFileName = QStringLiteral("Ressa Phonetic.ttf");

struct ProgramRun {
    bool ended;
    int exitCode;
    QString stderrText;
};

class Startup : public ::testing::Test {
protected:
    QTemporaryDir programFolder;
    QTemporaryDir home;
    QTemporaryDir runtime; // made with mode 0700, as the system makes $XDG_RUNTIME_DIR
    QString program = programFolder.filePath(QFileInfo(QStringLiteral(PROGRAM_FILE)).fileName());
    QString sessionFont = runtime.filePath(QStringLiteral("ondrel-names/") + fontFileName);
    // The command that starts the program as another account; empty for the tests' own.
    QStringList runAs;

    void SetUp() override
    {
        ASSERT_TRUE(programFolder.isValid() && home.isValid() && runtime.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FILE), program));
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    }

    void TearDown() override
    {
        for (const pid_t pid : orphans()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // The programs a finished start left running: the starts it made itself.
    QList<pid_t> startedAgain() const
    {
        QList<pid_t> programs = orphans();
        programs.removeIf([this](pid_t pid) { return !runsTheProgram(pid); });
        return programs;
    }

    // Every process left to the tests by one that ended.
    static QList<pid_t> orphans()
    {
        QList<pid_t> children;
        const QString self = QString::number(::getpid());
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("PPid:") && line.mid(5).trimmed() == self.toLatin1())
                    children.append(pid.toInt());
        }
        return children;
    }

    // True when process `pid` runs the program file of this test.
    bool runsTheProgram(pid_t pid) const
    {
        return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget()
            == QFileInfo(program).canonicalFilePath();
    }

    void putFontBesideProgram()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(PHONETIC_FONT_FILE), programFolder.filePath(fontFileName)));
    }

    QProcessEnvironment environment(bool withRuntimeFolder = true) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                 "XDG_RUNTIME_DIR", "FONTCONFIG_FILE", "FONTCONFIG_PATH"})
            env.remove(QString::fromLatin1(name));
        if (withRuntimeFolder)
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        return env;
    }

    // Starts the program; a program still running after `patience` ms has shown
    // its window, and is ended.
    ProgramRun start(const QProcessEnvironment& env, int patience = 5000) const
    {
        QProcess process;
        process.setProcessEnvironment(env);
        if (runAs.isEmpty())
            process.start(program, {});
        else
            process.start(runAs.front(), runAs.mid(1) << program);
        EXPECT_TRUE(process.waitForStarted());
        const bool ended = process.waitForFinished(patience);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        return {ended, process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
    }
};

// Without its font the program shows no window, and says why in one line.
inline void expectEndNamingTheFontFile(const ProgramRun& run, const QString& fontFile)
{
    ASSERT_TRUE(run.ended) << "a window was shown without the font";
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.stderrText.count(QLatin1Char('\n')), 1) << run.stderrText.toStdString();
    EXPECT_TRUE(run.stderrText.contains(fontFile)) << run.stderrText.toStdString();
}
