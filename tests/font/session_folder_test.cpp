// The session folder under $XDG_RUNTIME_DIR as a hostile or careless world
// leaves it: planted links and pipes, folders others may enter, broken and
// stale fonts. Where the tests run as root, the program runs as the
// unprivileged account "nobody", so that it meets the permissions a user meets.
#include "font_test_files.h"
#include "startup_fixture.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray goodFont = readAll(QStringLiteral(PHONETIC_FONT_FILE));

class SessionFolder : public Startup {
public:
    using Startup::runtime;
    using Startup::sessionFont;
    // Another folder of the account's, outside the session folder.
    QTemporaryDir elsewhere;
    QString sessionFolder = runtime.filePath(QStringLiteral("ondrel-names"));

    // Files and folders made as the account's own.
    void giveToAccount(const QString& path) const
    {
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), uid, gid), 0) << path.toStdString();
    }

    void makeFolder(const QString& path, mode_t mode = 0700) const
    {
        ASSERT_TRUE(QDir().mkdir(path));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        giveToAccount(path);
    }

    void makeLink(const QString& target, const QString& link) const
    {
        ASSERT_TRUE(QFile::link(target, link));
        giveToAccount(link);
    }

    void makePipe(const QString& path) const
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        giveToAccount(path);
    }

    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        writeBytes(path, bytes);
        giveToAccount(path);
    }

protected:
    // The account the program runs as.
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();

    void SetUp() override
    {
        Startup::SetUp();
        ASSERT_TRUE(elsewhere.isValid());
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const group* nogroup = ::getgrnam("nogroup");
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (nobody == nullptr || nogroup == nullptr || setpriv.isEmpty())
                GTEST_SKIP() << "run as root, these tests need the account nobody, the group nogroup and "
                                "setpriv (util-linux) to start the program unprivileged";
            uid = nobody->pw_uid;
            gid = nogroup->gr_gid;
            runAs = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                                QStringLiteral("--clear-groups"), QStringLiteral("--")};
            for (const QTemporaryDir* folder : {&programFolder, &home, &runtime, &elsewhere})
                giveToAccount(folder->path());
        }
        putFontBesideProgram();
    }

    // The session's copy is a regular file, not a link, and holds the good font.
    void expectGoodSessionCopy() const
    {
        const QFileInfo copy(sessionFont);
        EXPECT_TRUE(copy.isFile() && !copy.isSymLink()) << "the session copy is not a regular file";
        EXPECT_TRUE(readAll(sessionFont) == goodFont) << "the session copy is not the font beside the program";
    }

    // A start that shows its window has found nowhere to keep the font.
    void expectWindowAndNoCopy(const QString& unusedFolder)
    {
        const ProgramRun run = start(environment());
        EXPECT_FALSE(run.ended) << "ended with " << run.exitCode << ": " << run.stderrText.toStdString();
        EXPECT_EQ(QDir(unusedFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList())
            << "something was written to " << unusedFolder.toStdString();
    }
};

// Entries planted in the session folder before the first start, which must
// neither be written through nor hold the start up.
struct Planted {
    const char* what;
    std::function<void(const SessionFolder&)> plant;
};

void PrintTo(const Planted& p, std::ostream* out) { *out << p.what; }

class PlantedEntry : public SessionFolder, public ::testing::WithParamInterface<Planted> { };

TEST_P(PlantedEntry, IsNeverFollowedAndNeverHoldsUpTheStart)
{
    const QString letter = elsewhere.filePath(QStringLiteral("letter.txt"));
    const QByteArray letterText = "the user's own words\n";
    writeFile(letter, letterText);
    makePipe(elsewhere.filePath(QStringLiteral("pipe")));
    makeFolder(sessionFolder);
    GetParam().plant(*this);

    // A start held up by a pipe never ends; one that works registers the font and ends.
    const ProgramRun run = start(environment(), 60000);
    ASSERT_TRUE(run.ended) << "the start was held up (or showed a window)";
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    expectGoodSessionCopy();
    EXPECT_EQ(readAll(letter), letterText) << "a file outside the session folder was written";
}

INSTANTIATE_TEST_SUITE_P(
    SessionFolder, PlantedEntry,
    ::testing::Values(Planted{"a link to a file of the user's, under the font's name",
                              [](const SessionFolder& t) {
                                  t.makeLink(t.elsewhere.filePath(QStringLiteral("letter.txt")), t.sessionFont);
                              }},
                      Planted{"a link to a pipe, under the font's name",
                              [](const SessionFolder& t) {
                                  t.makeLink(t.elsewhere.filePath(QStringLiteral("pipe")), t.sessionFont);
                              }},
                      Planted{"a pipe, under the font's name",
                              [](const SessionFolder& t) { t.makePipe(t.sessionFont); }},
                      Planted{"a link to a pipe, under another font's name", [](const SessionFolder& t) {
                                  t.makeLink(t.elsewhere.filePath(QStringLiteral("pipe")),
                                             QDir(t.sessionFolder).filePath(QStringLiteral("other.ttf")));
                              }}));

// Folders the program must not keep the font in: it registers the font for
// the run and shows its window, and writes nothing there.
struct UnfitFolder {
    const char* what;
    // Makes the folders; returns the folder that must stay empty.
    std::function<QString(const SessionFolder&)> make;
};

void PrintTo(const UnfitFolder& f, std::ostream* out) { *out << f.what; }

class UnfitSessionFolder : public SessionFolder, public ::testing::WithParamInterface<UnfitFolder> { };

TEST_P(UnfitSessionFolder, IsNotUsed)
{
    const QString unused = GetParam().make(*this);
    expectWindowAndNoCopy(unused);
}

QString setMode(const QString& folder, mode_t mode)
{
    EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), mode), 0);
    return folder;
}

// The runtime folder named by $XDG_RUNTIME_DIR is replaced by a link to a
// private folder of the account's.
QString runtimeAsLink(const SessionFolder& t)
{
    const QString target = t.elsewhere.filePath(QStringLiteral("runtime"));
    t.makeFolder(target);
    EXPECT_TRUE(QDir(t.runtime.path()).removeRecursively());
    t.makeLink(target, t.runtime.path());
    return target;
}

INSTANTIATE_TEST_SUITE_P(
    SessionFolder, UnfitSessionFolder,
    ::testing::Values(UnfitFolder{"runtime folder others may write",
                                  [](const SessionFolder& t) { return setMode(t.runtime.path(), 0777); }},
                      UnfitFolder{"runtime folder others may read",
                                  [](const SessionFolder& t) { return setMode(t.runtime.path(), 0750); }},
                      UnfitFolder{"runtime folder that is a link", runtimeAsLink},
                      UnfitFolder{"session folder that is a link", [](const SessionFolder& t) {
                                      const QString target = t.elsewhere.filePath(QStringLiteral("fonts"));
                                      t.makeFolder(target);
                                      t.makeLink(target, t.sessionFolder);
                                      return target;
                                  }}));

// Here the program runs as the tests' own account (root), and the runtime
// folder, private in every other respect, belongs to the unprivileged one.
TEST_F(SessionFolder, RuntimeFolderOfAnotherAccountIsNotUsed)
{
    if (runAs.isEmpty())
        GTEST_SKIP() << "only root can give a folder to another account";
    runAs.clear();
    expectWindowAndNoCopy(runtime.path());
}

// A font beside the program that is not whole, or not the family, is refused
// and never copied.
struct BrokenFont {
    const char* what;
    QByteArray bytes;
    const char* problem;
};

void PrintTo(const BrokenFont& f, std::ostream* out) { *out << f.what; }

class BrokenFontBesideProgram : public SessionFolder, public ::testing::WithParamInterface<BrokenFont> { };

TEST_P(BrokenFontBesideProgram, IsRefusedAndNotCopied)
{
    const QString fontFile = programFolder.filePath(fontFileName);
    ASSERT_TRUE(QFile::remove(fontFile));
    writeFile(fontFile, GetParam().bytes);

    const ProgramRun run = start(environment(), 60000);
    expectEndNamingTheFontFile(run, fontFile);
    EXPECT_TRUE(run.stderrText.contains(QString::fromUtf8(GetParam().problem))) << run.stderrText.toStdString();
    EXPECT_FALSE(QFileInfo::exists(sessionFont));
}

INSTANTIATE_TEST_SUITE_P(SessionFolder, BrokenFontBesideProgram,
                         ::testing::Values(BrokenFont{"cut to half", goodFont.left(goodFont.size() / 2), "cut short"},
                                           BrokenFont{"another family", readAll(QStringLiteral(CHARIS_FONT_FILE)),
                                                      "family \"Charis SIL\""}));

// A start ended while it wrote the copy leaves its temporary file; the next
// start that writes there removes it, and nothing that is not one of those.
TEST_F(SessionFolder, TemporaryCopiesLeftBehindAreRemoved)
{
    makeFolder(sessionFolder);
    const QDir folder(sessionFolder);
    writeFile(folder.filePath(QStringLiteral(".Ressa Phonetic.ttf.3k9x0q2m1a")), goodFont.left(goodFont.size() / 3));
    writeFile(folder.filePath(QStringLiteral(".Ressa Phonetic.ttf.z")), goodFont.left(100));
    const QStringList kept = {
        QStringLiteral(".Other Font.ttf.3k9x0q2m1a"),   // another file's
        QStringLiteral(".Ressa Phonetic.ttf.my-notes"), // not a name the program gives
        QStringLiteral(".Ressa Phonetic.ttf.link01"),   // a link, whose file is the user's
    };
    writeFile(folder.filePath(kept[0]), "another program's");
    writeFile(folder.filePath(kept[1]), "the user's");
    const QString letter = elsewhere.filePath(QStringLiteral("letter.txt"));
    writeFile(letter, "the user's own words\n");
    makeLink(letter, folder.filePath(kept[2]));

    const ProgramRun run = start(environment(), 60000);
    ASSERT_TRUE(run.ended) << "a window was shown without the font registered";
    EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
    expectGoodSessionCopy();
    QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList expected = QStringList(kept) << fontFileName;
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(readAll(letter), QByteArray("the user's own words\n"));
}

// The session copy of an earlier font (here the one cut short that a user
// then mended) is replaced by the font beside the program at the next start.
TEST_F(SessionFolder, StaleCopyIsReplaced)
{
    makeFolder(sessionFolder);
    writeFile(sessionFont, goodFont.left(goodFont.size() / 2));

    const ProgramRun first = start(environment(), 60000);
    ASSERT_TRUE(first.ended) << "a window was shown with the stale copy";
    EXPECT_EQ(first.exitCode, 0) << first.stderrText.toStdString();
    expectGoodSessionCopy();

    const ProgramRun second = start(environment());
    EXPECT_FALSE(second.ended) << "the second start ended with " << second.exitCode << ": "
                               << second.stderrText.toStdString();
}

} // namespace
