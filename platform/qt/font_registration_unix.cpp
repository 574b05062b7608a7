#include "platform/qt/font_registration.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

// Fonts a Qt program registers last only as long as the program runs. To keep
// one for the login session, the program keeps a copy of the font file in its
// own folder under $XDG_RUNTIME_DIR, which the system empties when the user
// logs off, and registers it again at every start while it is still exactly
// the file beside the program.
//
// Nobody else may steer what is read or written there. Each folder is opened
// once, without following a link, and checked through its handle; every later
// step works relative to that handle, never follows a link and opens only
// regular files, without waiting on a pipe. A planted link or pipe can thus
// neither redirect a write nor hold up a start, and a folder swapped after the
// check is not the one used.

namespace platform {
namespace {

constexpr auto sessionFolderName = "ondrel-names";

// A file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) { }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) { }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Opens `path` (relative to the folder `parent`) when it is a folder of this
// user's own that no one else may enter: the rule Qt states for
// $XDG_RUNTIME_DIR, owned by the user with mode 0700. Not through a link.
Descriptor openPrivateFolder(int parent, const char* path)
{
    Descriptor folder(::openat(parent, path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status { };
    if (!folder || ::fstat(folder.get(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()
        || (status.st_mode & 0777) != 0700)
        return Descriptor();
    return folder;
}

// The program's folder in $XDG_RUNTIME_DIR, made first when `create` is set;
// no handle where either folder is missing or not private.
Descriptor openSessionFolder(bool create)
{
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // A trailing separator would make the open follow a link.
    while (runtime.size() > 1 && runtime.endsWith('/'))
        runtime.chop(1);
    if (!runtime.startsWith('/'))
        return Descriptor();
    const Descriptor runtimeFolder = openPrivateFolder(AT_FDCWD, runtime.constData());
    if (!runtimeFolder)
        return Descriptor();
    if (create)
        ::mkdirat(runtimeFolder.get(), sessionFolderName, 0700); // fails harmlessly when it is there already
    return openPrivateFolder(runtimeFolder.get(), sessionFolderName);
}

// True when `name` in the folder is a regular file that holds exactly `data`.
bool holdsExactly(int folder, const QByteArray& name, const QByteArray& data)
{
    const Descriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status { };
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != data.size())
        return false;
    QFile file;
    return file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) && file.read(data.size()) == data;
}

// The name of a temporary file replaceFile() writes for `name` ends in base 36 digits.
bool isTemporaryFor(const QByteArray& entry, const QByteArray& name)
{
    const QByteArray prefix = '.' + name + '.';
    if (!entry.startsWith(prefix) || entry.size() == prefix.size())
        return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i)
        if (!((entry[i] >= '0' && entry[i] <= '9') || (entry[i] >= 'a' && entry[i] <= 'z')))
            return false;
    return true;
}

// Removes the temporary files a start that was ended while it wrote left
// behind: regular files only, under the names replaceFile() gives them.
void removeLeftTemporaries(int folder, const QByteArray& name)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* listing = ::fdopendir(fd); // owns fd from here on
    if (listing == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        struct stat status { };
        if (isTemporaryFor(entry->d_name, name) && ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(listing);
}

// Puts `data` in the folder under `name`: written to a new file first, then
// renamed over whatever had the name (a link is replaced, not followed), so
// that no start ever finds half a font there. One start at a time writes
// there, holding the folder's lock until the folder is closed: it first
// removes what others, ended while they wrote, left. A start that finds the
// lock taken writes nothing.
bool replaceFile(int folder, const QByteArray& name, const QByteArray& data)
{
    if (::flock(folder, LOCK_EX | LOCK_NB) != 0)
        return false;
    removeLeftTemporaries(folder, name);
    const QByteArray temporary = '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    bool written = false;
    {
        const Descriptor fd(
            ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd)
            return false;
        QFile file;
        written = file.open(fd.get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
            && file.write(data) == data.size() && file.flush();
    }
    if (written && ::renameat(folder, temporary.constData(), folder, name.constData()) == 0)
        return true;
    ::unlinkat(folder, temporary.constData(), 0);
    return false;
}

QByteArray fileName(const QString& path) { return QFile::encodeName(QFileInfo(path).fileName()); }

} // namespace

FontRegistration registerFontForSession(const QString& fontFile, const QByteArray& fontData)
{
    if (!registerFontForThisRun(fontData))
        return FontRegistration::Unusable;
    const Descriptor folder = openSessionFolder(true);
    if (!folder || !replaceFile(folder.get(), fileName(fontFile), fontData))
        return FontRegistration::ForThisRun;
    return FontRegistration::ForSession;
}

void registerSessionFont(const QString& fontFile, const QByteArray& fontData)
{
    const Descriptor folder = openSessionFolder(false);
    if (folder && holdsExactly(folder.get(), fileName(fontFile), fontData))
        registerFontForThisRun(fontData);
}

} // namespace platform
