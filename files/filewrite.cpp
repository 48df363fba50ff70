#include "files/filewrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <ctime>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

#ifdef Q_OS_UNIX

namespace {

// Our temporaries are ".<name>.tavelin-part": hidden from the lists, and told
// apart from every other program's files by the suffix.
constexpr char TemporarySuffix[] = ".tavelin-part";
constexpr qsizetype SuffixSize = sizeof TemporarySuffix - 1;

bool hasTemporaryForm(QByteArrayView name)
{
    return name.size() > 1 + SuffixSize && name.startsWith('.')
        && name.endsWith(QByteArrayView(TemporarySuffix, SuffixSize));
}

QString reasonOf(int error)
{
    return qt_error_string(error);
}

// The temporary's name beside `name`. Names are at most 255 bytes nearly
// everywhere: a long one is cut at the start of a character.
QByteArray temporaryName(const QByteArray &name)
{
    QByteArray middle = name;
    const qsizetype room = 255 - 1 - SuffixSize;
    if (middle.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(middle.at(cut)) & 0xC0) == 0x80)
            --cut;
        middle.truncate(cut);
    }
    return '.' + middle + TemporarySuffix;
}

// The file a path names once links are followed. A link that points nowhere
// names the file it would point to, which a save then creates.
QString followLinks(const QString &path, int *error)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 40) {
            *error = ELOOP;
            return {};
        }
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

int syncFile(int fd)
{
#ifdef Q_OS_LINUX
    return ::fdatasync(fd);
#else
    return ::fsync(fd);
#endif
}

// A temporary is locked while it is written: the lock tells other programs'
// clean-ups to leave it, and goes when the file is closed, however the program
// ends. Some file systems have no locks (NFS mounted without them); there a
// temporary untouched for this long counts as left behind, since a running copy
// writes a chunk every few seconds.
constexpr time_t UntouchedForSeconds = 10 * 60;

enum class Lock { Taken, HeldElsewhere, Unsupported };

Lock lockAsOurs(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Lock::Taken;
    return errno == EWOULDBLOCK || errno == EINTR ? Lock::HeldElsewhere : Lock::Unsupported;
}

bool leftBehind(int fd, const struct stat &file)
{
    switch (lockAsOurs(fd)) {
    case Lock::Taken:
        return true;
    case Lock::HeldElsewhere:
        return false;
    case Lock::Unsupported:
        break;
    }
    return ::time(nullptr) - file.st_mtime > UntouchedForSeconds;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes temporaries of ours that a killed program left in `folder`: regular
// files of exactly our form that no running program is writing. Links, folders,
// pipes and every other program's files stay.
void removeStaleTemporaries(const QByteArray &folder)
{
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    DIR *dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (!hasTemporaryForm(QByteArrayView(name)))
            continue;
        struct stat named;
        if (entry->d_type != DT_REG
            && (entry->d_type != DT_UNKNOWN
                || ::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0
                || !S_ISREG(named.st_mode)))
            continue;
        const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // The name must still be that file when it is removed.
        struct stat opened;
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && leftBehind(fd, opened)
            && ::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(named, opened))
            ::unlinkat(folderFd, name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// After a rename the folder holds the new name; syncing it makes the rename
// itself survive a crash. It runs beside the program: the new file's bytes are
// on the disk already (checked), a crash before this sync ends leaves the old
// file, and on ext4 it waits for everything else being written at the time, which
// is no reason to keep the player waiting. Some file systems refuse to sync a
// folder; that is no failure either.
void syncFolder(const QByteArray &folder)
{
    std::thread([folder] {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        ::fsync(fd);
        ::close(fd);
    }).detach();
}

} // namespace

AtomicFile::AtomicFile(const QString &path, LinkHandling links)
    : m_path(path)
    , m_links(links)
{
}

AtomicFile::~AtomicFile()
{
    discard();
}

QString AtomicFile::fail(const QString &reason)
{
    discard();
    return reason;
}

QString AtomicFile::open()
{
    discard();
    int error = 0;
    m_target = m_links == FollowLink ? followLinks(m_path, &error) : m_path;
    if (error)
        return fail(reasonOf(error));
    const QFileInfo target(m_target);
    m_folder = QFile::encodeName(target.absolutePath());
    m_targetName = QFile::encodeName(target.fileName());
    if (m_targetName.isEmpty())
        return fail(reasonOf(ENOENT));

    const QByteArray targetPath = QFile::encodeName(m_target);
    struct stat old;
    const bool exists = ::lstat(targetPath.constData(), &old) == 0;
    const bool oldIsFile = exists && !S_ISLNK(old.st_mode);
    if (exists && S_ISDIR(old.st_mode))
        return fail(QCoreApplication::translate("Files", "It is a folder, not a file."));
    // Root replaces anything; others keep their read-only files as they are.
    if (oldIsFile && ::access(targetPath.constData(), W_OK) != 0 && errno == EACCES)
        return fail(reasonOf(EACCES));

    removeStaleTemporaries(m_folder);

#ifdef O_TMPFILE
    m_fd = ::open(m_folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd >= 0)
        m_unnamed = true;
    // Without support the system answers one of these; anything else is the
    // folder's own problem (missing, not a folder, read-only, full).
    else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOSYS)
        return fail(reasonOf(errno));
#endif
    for (int tries = 0; m_fd < 0; ++tries) {
        const QByteArray name = m_folder + '/' + temporaryName(m_targetName);
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // One that exists is another program's, being written now, or not a file.
        if (fd < 0)
            return fail(reasonOf(errno));
        m_fd = fd;
        m_temporary = name;
        // Another program's clean-up may have taken it between the two steps.
        struct stat opened, named;
        if (lockAsOurs(fd) != Lock::HeldElsewhere && ::fstat(fd, &opened) == 0
            && ::lstat(name.constData(), &named) == 0 && sameFile(opened, named))
            break;
        m_temporary.clear(); // not ours to remove any more
        ::close(fd);
        m_fd = -1;
        if (tries == 2)
            return fail(reasonOf(EBUSY));
    }
    if (m_unnamed)
        lockAsOurs(m_fd);

    // The new file keeps the old one's permissions and, where allowed, its owner.
    if (oldIsFile) {
        ::fchmod(m_fd, old.st_mode & 0777);
        [[maybe_unused]] const int owned = ::fchown(m_fd, old.st_uid, old.st_gid);
    }
    return {};
}

QString AtomicFile::write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return reasonOf(EBADF);
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, at, size_t(std::min<qsizetype>(left, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(reasonOf(errno));
        if (n == 0)
            return fail(QCoreApplication::translate("Files", "The file could not be written."));
        at += n;
        left -= n;
    }
    return {};
}

QString AtomicFile::writeBack(qint64 offset, qint64 length, bool wait)
{
#ifdef Q_OS_LINUX
    if (m_fd < 0)
        return reasonOf(EBADF);
    unsigned flags = SYNC_FILE_RANGE_WRITE;
    if (wait)
        flags |= SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WAIT_AFTER;
    for (;;) {
        const int result = ::sync_file_range(m_fd, offset, length, flags);
        if (result == 0 || errno == EINVAL || errno == ENOSYS || errno == ESPIPE)
            return {}; // done, or not possible here: the final sync does it all
        if (errno != EINTR)
            return fail(reasonOf(errno));
    }
#else
    Q_UNUSED(offset);
    Q_UNUSED(length);
    Q_UNUSED(wait);
    return {};
#endif
}

QString AtomicFile::commit()
{
    if (m_fd < 0)
        return reasonOf(EBADF);
    int synced;
    do
        synced = syncFile(m_fd);
    while (synced != 0 && errno == EINTR);
    if (synced != 0)
        return fail(reasonOf(errno));

#ifdef O_TMPFILE
    // An unnamed file gets a name of ours first: only a rename replaces a file in
    // one step.
    if (m_unnamed) {
        const QByteArray name = m_folder + '/' + temporaryName(m_targetName);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        const auto link = [&] {
            return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                            AT_SYMLINK_FOLLOW) == 0
                // without /proc, the call that needs privileges
                || (errno == ENOENT
                    && ::linkat(m_fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0);
        };
        bool linked = link();
        if (!linked && errno == EEXIST) {
            removeStaleTemporaries(m_folder);
            linked = link();
        }
        if (!linked)
            return fail(reasonOf(errno));
        m_temporary = name;
    }
#endif
    if (::rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0)
        return fail(reasonOf(errno));
    // The name is the target's now. Every byte was synced above, so closing has
    // nothing left to report.
    m_temporary.clear();
    ::close(m_fd);
    m_fd = -1;
    m_unnamed = false;
    syncFolder(m_folder);
    return {};
}

void AtomicFile::discard()
{
    // Removed while still locked, so that no clean-up can take a newer file of
    // the same name for it.
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_unnamed = false;
}

int AtomicFile::handle() const
{
    return m_fd;
}

void ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

#else // Windows: Qt's own save file, which replaces the target in one step too.

AtomicFile::AtomicFile(const QString &path, LinkHandling links)
    : m_path(path)
    , m_links(links)
{
}

AtomicFile::~AtomicFile() = default;

QString AtomicFile::fail(const QString &reason)
{
    discard();
    return reason;
}

QString AtomicFile::open()
{
    discard();
    m_target = m_path;
    // Qt's save file writes through a link; a link is left alone instead.
    if (m_links == ReplaceLink && QFileInfo(m_path).isSymbolicLink())
        return QCoreApplication::translate("Files", "It is a link to another file.");
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_file->errorString());
    return {};
}

QString AtomicFile::write(QByteArrayView bytes)
{
    if (!m_file)
        return QCoreApplication::translate("Files", "The file is not open.");
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file->write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = m_file->errorString();
            return fail(reason.isEmpty()
                            ? QCoreApplication::translate("Files", "The file could not be written.")
                            : reason);
        }
        done += qsizetype(n);
    }
    return {};
}

QString AtomicFile::writeBack(qint64, qint64, bool)
{
    return {};
}

QString AtomicFile::commit()
{
    if (!m_file)
        return QCoreApplication::translate("Files", "The file is not open.");
    // commit() does not check the last flush: a full disk would otherwise put a
    // truncated file in the old one's place.
    if (!m_file->flush() || !m_file->commit())
        return fail(m_file->errorString());
    m_file.reset();
    return {};
}

void AtomicFile::discard()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset(); // the temporary file goes with it
}

int AtomicFile::handle() const
{
    return -1;
}

void ignoreFileSizeSignal()
{
}

#endif

QString replaceFileContents(const QString &path, QByteArrayView bytes)
{
    AtomicFile file(path);
    QString reason = file.open();
    if (reason.isEmpty())
        reason = file.write(bytes);
    if (reason.isEmpty())
        reason = file.commit();
    return reason;
}
