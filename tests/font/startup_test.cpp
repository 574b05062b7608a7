// The start-up font check seen from outside: the real program started in a
// folder of its own, with a fresh HOME and session folder.
#include "startup_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QThread>

#include <sys/stat.h>

namespace {

// The first start registers the font and ends without a window, and starts
// the program again, once: that start finds the font and shows the window.
TEST_F(Startup, FirstStartRegistersTheFontAndStartsAgainOnceToShowTheWindow)
{
    putFontBesideProgram();

    const ProgramRun first = start(environment(), 60000);
    ASSERT_TRUE(first.ended) << "the first start showed a window";
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.stderrText, QString());
    ASSERT_TRUE(QFileInfo(sessionFont).isFile());
    const QDateTime registered = QFileInfo(sessionFont).lastModified();

    const QList<pid_t> again = startedAgain();
    ASSERT_EQ(again.size(), 1) << "not one start of its own";
    EXPECT_TRUE(runsTheProgram(again.front()));
    // Still running a while later: its window is shown; it started no other,
    // nor registered the font again.
    QThread::msleep(3000);
    EXPECT_EQ(startedAgain(), again);
    EXPECT_EQ(QFileInfo(sessionFont).lastModified(), registered);
}

// A start made by the program that still does not find the font (the
// registration did not last) takes the font for its own run and shows the
// window; it starts no other, and keeps nothing for the session.
TEST_F(Startup, StartOfItsOwnWithoutTheFontShowsTheWindowAndStartsNoOther)
{
    putFontBesideProgram();
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("ONDREL_NAMES_STARTED_AGAIN"), QStringLiteral("1"));

    const ProgramRun run = start(env);
    EXPECT_FALSE(run.ended) << "ended with " << run.exitCode << ": " << run.stderrText.toStdString();
    EXPECT_EQ(startedAgain(), QList<pid_t>());
    EXPECT_FALSE(QFileInfo::exists(sessionFont));
}

TEST_F(Startup, WithoutASessionFolderRegistersForThisRunAndShowsTheWindow)
{
    putFontBesideProgram();
    EXPECT_FALSE(start(environment(false)).ended);

    // A private folder others may read is no place for it either.
    ASSERT_TRUE(QDir(runtime.path()).mkdir(QStringLiteral("ondrel-names")));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.filePath(QStringLiteral("ondrel-names"))).constData(), 0755), 0);
    EXPECT_FALSE(start(environment()).ended);
    EXPECT_FALSE(QFileInfo::exists(sessionFont));
}

TEST_F(Startup, MissingFontFileEndsWithAnErrorNamingIt)
{
    expectEndNamingTheFontFile(start(environment(), 60000), programFolder.filePath(fontFileName));
    EXPECT_FALSE(QFileInfo::exists(sessionFont));
    EXPECT_EQ(startedAgain(), QList<pid_t>());
}

// A folder's name can hold anything but a slash: the message names it on its
// one line, with what would break the line or act on the terminal as '?'.
TEST_F(Startup, AFolderNameThatWouldBreakTheLineIsShownOnIt)
{
    const QString odd = QStringLiteral("line\nbreak \x1b[2Jclear \u202Eright-to-left");
    ASSERT_TRUE(QDir(programFolder.path()).mkdir(odd));
    program = QDir(programFolder.filePath(odd)).filePath(QFileInfo(program).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_FILE), program));

    const ProgramRun run = start(environment(), 60000);
    ASSERT_TRUE(run.ended) << "a window was shown without the font";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.stderrText.toStdString(),
              "ondrel-names: the font file is missing: " + programFolder.path().toStdString()
                  + "/line?break ?[2Jclear ?right-to-left/Ressa Phonetic.ttf\n");
}

TEST_F(Startup, FontFileWithoutAFontEndsWithAnErrorNamingIt)
{
    QFile broken(programFolder.filePath(fontFileName));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();

    expectEndNamingTheFontFile(start(environment(), 60000), broken.fileName());
    EXPECT_FALSE(QFileInfo::exists(sessionFont));
    EXPECT_EQ(startedAgain(), QList<pid_t>());
}

// Without a display the program says so in one line and ends with status 1,
// where Qt would abort with a long message.
TEST_F(Startup, WithoutADisplaySaysSoInOneLine)
{
    putFontBesideProgram();
    QProcessEnvironment env = environment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    const ProgramRun none = start(env, 60000);
    ASSERT_TRUE(none.ended);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.stderrText,
              QStringLiteral("ondrel-names: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set\n"));

    // A display no X server serves.
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4099"));
    const ProgramRun unserved = start(env, 60000);
    ASSERT_TRUE(unserved.ended);
    EXPECT_EQ(unserved.exitCode, 1);
    EXPECT_EQ(unserved.stderrText,
              QStringLiteral("ondrel-names: cannot open a display: could not connect to display :4099\n"));
}

} // namespace
