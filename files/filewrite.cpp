#include "files/filewrite.h"

#include "files/fileread.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX

namespace {

// Our temporaries are ".<name>.tavelin-part", or ".<name>.<random>.tavelin-part"
// when that name is taken by something we may not remove: hidden from the lists,
// and told apart from every other program's files by the suffix.
constexpr char TemporarySuffix[] = ".tavelin-part";
constexpr qsizetype SuffixSize = sizeof TemporarySuffix - 1;
constexpr qsizetype RandomSize = 8; // letters and digits

bool isRandomPart(QByteArrayView part)
{
    return part.size() == RandomSize && std::all_of(part.begin(), part.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

QByteArray randomPart()
{
    static constexpr char Alphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray part(RandomSize, Qt::Uninitialized);
    for (char &c : part)
        c = Alphabet[QRandomGenerator::global()->bounded(int(sizeof Alphabet - 1))];
    return part;
}

QString reasonOf(int error)
{
    return qt_error_string(error);
}

// The target's name as its temporaries carry it. Names are at most 255 bytes
// nearly everywhere: a long one is cut at the start of a character, leaving room
// for the random part too.
QByteArray temporaryStem(const QByteArray &name)
{
    QByteArray middle = name;
    const qsizetype room = 255 - 1 - (1 + RandomSize) - SuffixSize;
    if (middle.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (uchar(middle.at(cut)) & 0xC0) == 0x80)
            --cut;
        middle.truncate(cut);
    }
    return '.' + middle;
}

// ".<name>.tavelin-part", or with a random part ".<name>.<random>.tavelin-part".
QByteArray temporaryName(const QByteArray &name, const QByteArray &random = {})
{
    const QByteArray stem = temporaryStem(name);
    return random.isEmpty() ? stem + TemporarySuffix : stem + '.' + random + TemporarySuffix;
}

// Whether an entry of the folder is one of the target's temporaries, compared
// byte for byte: no other name, no other letter case.
bool isTemporaryOf(QByteArrayView entry, const QByteArray &stem)
{
    if (!entry.startsWith(stem) || !entry.endsWith(QByteArrayView(TemporarySuffix, SuffixSize)))
        return false;
    const QByteArrayView middle =
        entry.sliced(stem.size(), entry.size() - stem.size() - SuffixSize);
    return middle.isEmpty() || (middle.startsWith('.') && isRandomPart(middle.sliced(1)));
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

// A descriptor closed when it goes out of scope.
struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    const int fd;
};

// The bytes past `size` of the open file: what was appended since it had that
// size. At most a few MiB, as one program appends in a moment.
QByteArray bytesAppendedSince(int fd, qint64 size)
{
    constexpr qint64 MostLateBytes = 4 * 1024 * 1024;
    struct stat st;
#ifdef Q_OS_LINUX
    // A program that opened the old file before the rename may not have
    // written yet: wait a moment until nobody has it open for writing, which
    // a read lease tells (it is refused while a writer has the file open).
    // Only a file without a name any more: nobody can open it anew, so no
    // lease is ever broken (which would send this process SIGIO).
    if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
        for (int tries = 0; tries < 50; ++tries) {
            if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
                ::fcntl(fd, F_SETLEASE, F_UNLCK);
                break;
            }
            if (errno != EAGAIN)
                break; // no leases here, or not ours to take
            ::usleep(1000);
        }
    }
#endif
    if (::fstat(fd, &st) != 0 || st.st_size <= size)
        return {};
    QByteArray bytes(qsizetype(std::min<qint64>(st.st_size - size, MostLateBytes)), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(size + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

FileIdentity identityOf(const struct stat &st)
{
    FileIdentity identity;
    identity.size = qint64(st.st_size);
    identity.device = quint64(st.st_dev);
    identity.inode = quint64(st.st_ino);
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identity.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return identity;
}

// Removes the temporaries of the target `name` that a killed program left in
// `folder`: regular files named exactly as ours for that name, that no running
// program is writing. Links, folders, pipes, the temporaries of other files and
// every other program's files stay.
void removeStaleTemporaries(const QByteArray &folder, const QByteArray &name)
{
    const QByteArray stem = temporaryStem(name);
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    DIR *dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const char *const entryName = entry->d_name;
        if (!isTemporaryOf(QByteArrayView(entryName), stem))
            continue;
        struct stat named;
        if (entry->d_type != DT_REG
            && (entry->d_type != DT_UNKNOWN
                || ::fstatat(folderFd, entryName, &named, AT_SYMLINK_NOFOLLOW) != 0
                || !S_ISREG(named.st_mode)))
            continue;
        const int fd = ::openat(folderFd, entryName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // The name must still be that file when it is removed.
        struct stat opened;
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && leftBehind(fd, opened)
            && ::fstatat(folderFd, entryName, &named, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(named, opened))
            ::unlinkat(folderFd, entryName, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// After a rename the folder holds the new name; syncing it makes the rename
// itself survive a crash. One worker does it beside the program: the new file's
// bytes are on the disk already (checked), a crash before this sync ends leaves
// the old file, and on ext4 it waits for everything else being written at the
// time, which is no reason to keep the player waiting. The program waits for the
// worker when it ends. Some file systems refuse to sync a folder; that is no
// failure either.
class FolderSyncer
{
public:
    ~FolderSyncer() { finish(); }

    void add(const QByteArray &folder)
    {
        if (::getpid() != m_process) {
            // A forked copy of the process has no worker, and the lock may have
            // been held at the fork for ever: it syncs the folder itself.
            syncNow(folder);
            return;
        }
        const std::lock_guard lock(m_mutex);
        if (std::find(m_queue.begin(), m_queue.end(), folder) == m_queue.end())
            m_queue.push_back(folder);
        if (!m_worker.joinable())
            m_worker = std::thread([this] { work(); });
        m_wake.notify_one();
    }

    void finish()
    {
        if (::getpid() != m_process)
            return; // a forked copy: the worker is the parent's
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            m_wake.notify_one();
        }
        if (m_worker.joinable())
            m_worker.join();
        const std::lock_guard lock(m_mutex);
        m_stop = false; // a later save starts the worker again
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, with nothing left to sync
            const QByteArray folder = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            syncNow(folder);
            lock.lock();
        }
    }

    static void syncNow(const QByteArray &folder)
    {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    const pid_t m_process = ::getpid();
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QByteArray> m_queue;
    bool m_stop = false;
    std::thread m_worker;
};

FolderSyncer &folderSyncer()
{
    static FolderSyncer syncer; // its end waits for the last sync
    return syncer;
}

void syncFolder(const QByteArray &folder)
{
    folderSyncer().add(folder);
}

// The old file's extended attributes (its access control list among them) go to
// the new one, as its mode and owner do. Only a file system without them is no
// failure.
bool notSupported(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

QString copyExtendedAttributes(const QByteArray &from, int to)
{
    QByteArray names(1024, Qt::Uninitialized);
    ssize_t size;
    for (;;) {
        size = ::listxattr(from.constData(), names.data(), size_t(names.size()));
        if (size >= 0)
            break;
        if (notSupported(errno))
            return {};
        if (errno != ERANGE)
            return reasonOf(errno);
        const ssize_t needed = ::listxattr(from.constData(), nullptr, 0);
        if (needed < 0)
            return notSupported(errno) ? QString() : reasonOf(errno);
        names.resize(qsizetype(needed) + 256);
    }
    QByteArray value;
    for (qsizetype at = 0; at < size;) {
        const char *name = names.constData() + at;
        at += qsizetype(std::strlen(name)) + 1;
        ssize_t length;
        value.resize(256);
        for (;;) {
            length = ::getxattr(from.constData(), name, value.data(), size_t(value.size()));
            if (length >= 0 || errno != ERANGE)
                break;
            const ssize_t needed = ::getxattr(from.constData(), name, nullptr, 0);
            if (needed < 0)
                break;
            value.resize(qsizetype(needed) + 256);
        }
        if (length < 0) {
            if (errno == ENODATA || notSupported(errno))
                continue; // gone meanwhile, or not ours to read
            return reasonOf(errno);
        }
        if (::fsetxattr(to, name, value.constData(), size_t(length), 0) != 0
            && !notSupported(errno))
            return reasonOf(errno);
    }
    return {};
}

} // namespace

FileIdentity fileIdentity(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return identityOf(st);
}

QString AtomicFile::open()
{
    discard();
    m_targetChanged = false;
    m_lateBytes.clear();
    if (m_links == FollowLink) {
        // Behind a link only a plain file is replaced, or a missing one made:
        // never a device, a pipe or anything else the link leads to.
        const ResolvedPath target = resolveLinks(m_path);
        if (target.error)
            return fail(reasonOf(target.error));
        if (target.kind != FileKind::Regular && target.kind != FileKind::Missing)
            return fail(notPlainFileText(target.kind));
        m_target = target.path;
    } else {
        m_target = m_path;
    }
    const QFileInfo target(m_target);
    m_folder = QFile::encodeName(target.absolutePath());
    m_targetName = QFile::encodeName(target.fileName());
    if (m_targetName.isEmpty())
        return fail(reasonOf(ENOENT));

    const QByteArray targetPath = QFile::encodeName(m_target);
    struct stat old;
    const bool exists = ::lstat(targetPath.constData(), &old) == 0;
    const bool oldIsFile = exists && S_ISREG(old.st_mode);
    if (exists && S_ISDIR(old.st_mode))
        return fail(notPlainFileText(FileKind::Folder));
    // Root replaces anything; others keep their read-only files as they are.
    if (oldIsFile && ::access(targetPath.constData(), W_OK) != 0 && errno == EACCES)
        return fail(reasonOf(EACCES));

    removeStaleTemporaries(m_folder, m_targetName);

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
        // The plain name first; one that is taken (another program's file being
        // written now, or something that is no file of ours) is left alone, and a
        // name with a random part is used instead.
        const QByteArray name =
            m_folder + '/' + temporaryName(m_targetName, tries == 0 ? QByteArray() : randomPart());
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == EEXIST || errno == ELOOP || errno == EISDIR) && tries < 8)
            continue;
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
        if (tries >= 8)
            return fail(reasonOf(EBUSY));
    }
    if (m_unnamed)
        lockAsOurs(m_fd);

    // The new file keeps the old one's permissions, where allowed its owner, and
    // its extended attributes.
    if (oldIsFile) {
        ::fchmod(m_fd, old.st_mode & 0777);
        [[maybe_unused]] const int owned = ::fchown(m_fd, old.st_uid, old.st_gid);
        const QString reason = copyExtendedAttributes(targetPath, m_fd);
        if (!reason.isEmpty())
            return fail(reason);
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
        QByteArray name = m_folder + '/' + temporaryName(m_targetName);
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
            removeStaleTemporaries(m_folder, m_targetName);
            linked = link();
        }
        // Still taken, by something that is not ours to remove: another name.
        for (int tries = 0; !linked && errno == EEXIST && tries < 8; ++tries) {
            name = m_folder + '/' + temporaryName(m_targetName, randomPart());
            linked = link();
        }
        if (!linked)
            return fail(reasonOf(errno));
        m_temporary = name;
    }
#endif
    // What took the target's place meanwhile is looked at again: only a plain
    // file (or nothing) is replaced, and only the one the writer read when it
    // said which. This is the last moment before the rename: a line another
    // program added since the read would otherwise be lost with the old file.
    const QByteArray targetPath = QFile::encodeName(m_target);
    // The old file stays open across the rename: what another program writes
    // to it in that moment can still be read from it afterwards.
    const OpenFile old(m_expected && m_expected->size >= 0
                           ? ::open(targetPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)
                           : -1);
    struct stat now;
    const bool targetThere = ::lstat(targetPath.constData(), &now) == 0;
    if (m_links == FollowLink && targetThere && !S_ISREG(now.st_mode))
        return fail(S_ISLNK(now.st_mode) ? reasonOf(EBUSY) : notPlainFileText(resolveLinks(m_target).kind));
    struct stat held;
    const bool holdsOld = old.fd >= 0 && ::fstat(old.fd, &held) == 0 && targetThere && sameFile(held, now);
    if (m_expected
        && ((targetThere ? identityOf(now) : FileIdentity()) != *m_expected
            || (m_expected->size >= 0 && !holdsOld))) {
        m_targetChanged = true;
        return fail(changedMeanwhileText());
    }
    if (::rename(m_temporary.constData(), targetPath.constData()) != 0)
        return fail(reasonOf(errno));
    if (holdsOld)
        m_lateBytes = bytesAppendedSince(old.fd, m_expected->size);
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

WriterLock::WriterLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(lockPathFor(path));
    // Never through a link, never a pipe or a device: such a name is no lock of
    // ours, and the writer then goes without one.
    constexpr int Flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(name.constData(), O_RDWR | Flags, 0666);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_RDONLY | (Flags & ~O_CREAT));
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    switch (lockAsOurs(fd)) {
    case Lock::Taken:
        m_fd = fd;
        m_state = Held;
        return;
    case Lock::HeldElsewhere:
        m_state = Busy;
        break;
    case Lock::Unsupported: // no locks here (ENOLCK, EOPNOTSUPP)
        break;
    }
    ::close(fd);
}

WriterLock::~WriterLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // and with it the lock
}

void finishFolderSyncs()
{
    folderSyncer().finish();
}

#endif

// The same on every platform.
QString changedMeanwhileText()
{
    return QCoreApplication::translate("Files", "Another program changed the file meanwhile.");
}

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

void AtomicFile::expectTarget(const FileIdentity &identity)
{
    m_expected = identity;
}

QString WriterLock::lockPathFor(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String(".tavelin-lock");
}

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
