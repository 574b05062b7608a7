#include "platform/font_registration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

// Fonts a Qt program registers last only as long as the program runs. To keep
// one for the login session, the program keeps a copy in its own folder under
// $XDG_RUNTIME_DIR, which the system empties when the user logs off, and
// registers what it finds there at every start.

namespace platform {
namespace {

QByteArray sessionFolderPath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.startsWith('/'))
        return {};
    return runtime + "/ondrel-names";
}

// The folder, when it is a real folder of this user that no one else may
// read or write; empty otherwise.
QString usableSessionFolder()
{
    const QByteArray path = sessionFolderPath();
    struct stat status { };
    if (path.isEmpty() || ::lstat(path.constData(), &status) != 0)
        return {};
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 07777) != 0700)
        return {};
    return QFile::decodeName(path);
}

QString makeSessionFolder()
{
    const QByteArray path = sessionFolderPath();
    if (!path.isEmpty())
        ::mkdir(path.constData(), 0700); // fails harmlessly when it is there already
    return usableSessionFolder();
}

// Copies under a temporary name and renames, so a later start never finds half a file.
bool keepCopy(const QString& source, const QString& target)
{
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = in.readAll();
    return in.error() == QFileDevice::NoError && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace

FontRegistration registerFontForSession(const QString& fontFile)
{
    if (!QFileInfo(fontFile).isFile())
        return FontRegistration::FileMissing;
    if (QFontDatabase::addApplicationFont(fontFile) < 0)
        return FontRegistration::Unusable;
    const QString folder = makeSessionFolder();
    if (folder.isEmpty() || !keepCopy(fontFile, QDir(folder).filePath(QFileInfo(fontFile).fileName())))
        return FontRegistration::ForThisRun;
    return FontRegistration::ForSession;
}

void registerSessionFonts()
{
    const QString folder = usableSessionFolder();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(name));
}

} // namespace platform
