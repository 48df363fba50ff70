#include "files/fileread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <memory>
#include <utility>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString tooLargeText(qint64 size, qint64 maxSize)
{
    return QCoreApplication::translate(
               "Files", "The file is too large: it holds %1 bytes, and no more than %2 MiB are read.")
        .arg(size)
        .arg(maxSize / (1024 * 1024));
}

QString shortReadText(qint64 done, qint64 expectedSize)
{
    return QCoreApplication::translate("Files", "Only %1 of the file's %2 bytes could be read.")
        .arg(done)
        .arg(expectedSize);
}

FileRead unreadable(const QString &reason, FileStamp stamp = {})
{
    FileRead result;
    result.status = FileRead::Unreadable;
    result.reason = reason;
    result.stamp = stamp;
    return result;
}

#ifdef Q_OS_UNIX
FileStamp stampOf(const struct stat &st)
{
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

QString kindText(mode_t mode)
{
    return notPlainFileText(kindOf(mode));
}
#endif

// Memory a large file is read into for the first time: the system hands it out
// one 4 KiB page at a time, at the first write to each, and on a virtual
// machine each of those costs the time of copying several. Asked for in 2 MiB
// pages and made ready in one call, a 30 MB file's first read takes about ten
// milliseconds instead of more than a hundred. Both are wishes: a system that
// cannot grant them reads as before.
void prepareLargeBuffer(QByteArray &bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr qsizetype Worthwhile = qsizetype(4) << 20;
    if (bytes.size() < Worthwhile)
        return;
    const auto alignedWithin = [&bytes](quintptr unit) {
        const quintptr begin = (quintptr(bytes.data()) + unit - 1) & ~(unit - 1);
        const quintptr end = (quintptr(bytes.data()) + quintptr(bytes.size())) & ~(unit - 1);
        return std::pair{reinterpret_cast<void *>(begin), std::size_t(end > begin ? end - begin : 0)};
    };
    const auto [large, largeSize] = alignedWithin(quintptr(2) << 20);
    ::madvise(large, largeSize, MADV_HUGEPAGE);
    constexpr int PopulateWrite = 23; // MADV_POPULATE_WRITE, Linux 5.14 on
    const auto [pages, pagesSize] = alignedWithin(quintptr(::sysconf(_SC_PAGESIZE)));
    ::madvise(pages, pagesSize, PopulateWrite);
#else
    Q_UNUSED(bytes);
#endif
}

// Reads to the end with read(buffer, size) -> bytes read, 0 at the end, -1 on an
// error, for which failed() gives the reason. The file's size was taken before:
// the bytes are read into memory of that size, then on to the end in case it grew.
template<typename Read, typename Failed>
QString readAll(Read read, Failed failed, qint64 expectedSize, qint64 maxSize, QByteArray &bytes)
{
    if (expectedSize > maxSize) {
        bytes.clear();
        return tooLargeText(expectedSize, maxSize);
    }
    if (!bytes.isDetached())
        bytes = QByteArray(); // nothing to reuse, and nothing to copy
    // Storage that held a file before is the process's already.
    const bool fresh = bytes.capacity() < expectedSize;
    bytes.resize(qsizetype(expectedSize));
    if (fresh)
        prepareLargeBuffer(bytes);
    qint64 done = 0;
    while (done < expectedSize) {
        const qint64 n = read(bytes.data() + done, expectedSize - done);
        if (n < 0)
            return failed();
        if (n == 0) {
            // The end came early: the rest of the file was never seen.
            bytes.truncate(qsizetype(done));
            return shortReadText(done, expectedSize);
        }
        done += n;
    }
    // The file may have grown since its size was taken: read on to its end.
    char chunk[16384];
    for (;;) {
        const qint64 n = read(chunk, sizeof chunk);
        if (n < 0)
            return failed();
        if (n == 0)
            return {};
        if (bytes.size() + n > maxSize)
            return tooLargeText(bytes.size() + n, maxSize);
        bytes.append(chunk, qsizetype(n));
    }
}

QString readFailedText(const QString &reason)
{
    return reason.isEmpty() ? QCoreApplication::translate("Files", "The file could not be read.") : reason;
}

// Reads to the end a piece at a time through `buffer` (see readRegularFileInPieces),
// with read() and failed() as for readAll; expectedSize bytes are due.
QString readPieces(const std::function<qint64(char *, qint64)> &read, const std::function<QString()> &failed,
                   qint64 expectedSize, qint64 maxSize, QByteArray &buffer, const PieceTaker &take)
{
    if (buffer.isEmpty())
        buffer.resize(4096);
    qint64 total = 0;
    qsizetype held = 0;
    for (bool atEnd = false; !atEnd;) {
        while (held < buffer.size()) {
            const qint64 n = read(buffer.data() + held, buffer.size() - held);
            if (n < 0)
                return failed();
            if (n == 0) {
                atEnd = true;
                break;
            }
            held += qsizetype(n);
            total += n;
            if (total > maxSize)
                return tooLargeText(total, maxSize);
        }
        if (atEnd && total < expectedSize) {
            // The end came early: the rest of the file was never seen.
            return shortReadText(total, expectedSize);
        }
        const qsizetype taken = take(buffer.constData(), held, atEnd);
        if (atEnd)
            break;
        if (taken == 0 && held == buffer.size()) {
            buffer.resize(buffer.size() * 2); // a piece too short for what is wanted at once
            continue;
        }
        std::memmove(buffer.data(), buffer.constData() + taken, size_t(held - taken));
        held -= taken;
    }
    return {};
}

} // namespace

QString readToEnd(QIODevice &device, qint64 expectedSize, qint64 maxSize, QByteArray &bytes)
{
    return readAll([&device](char *data, qint64 size) { return device.read(data, size); },
                   [&device] { return readFailedText(device.errorString()); }, expectedSize, maxSize, bytes);
}

#ifdef Q_OS_UNIX

FileStamp fileStamp(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

namespace {

// Opens a plain file for reading as the readers below need it: links followed,
// at most maxSize bytes. Anything else at the path is never opened in a way
// that could wait or read for ever. Returns the open descriptor with `st` its
// status, or -1 with `failed` saying what was found instead.
int openRegular(const QString &path, qint64 maxSize, struct stat &st, FileRead &failed)
{
    const QByteArray name = QFile::encodeName(path);
    // Look before opening: opening a pipe for reading waits for a writer, and a
    // device can be read for ever.
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        failed = error == ENOENT || error == ENOTDIR ? FileRead{} : unreadable(qt_error_string(error));
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        failed = unreadable(kindText(st.st_mode), stampOf(st));
        return -1;
    }
    if (st.st_size > maxSize) {
        failed = unreadable(tooLargeText(st.st_size, maxSize), stampOf(st));
        return -1;
    }

    // Something else may take the file's place in between: never wait on it,
    // and look again at what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        failed = error == ENOENT || error == ENOTDIR ? FileRead{} : unreadable(qt_error_string(error));
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        failed = unreadable(kindText(st.st_mode));
        return -1;
    }
    return fd;
}

// read(2) of an open file, again when a signal interrupts it.
struct FdReader {
    int fd;
    int error = 0; // of the last read

    qint64 read(char *data, qint64 size)
    {
        for (;;) {
            const ssize_t n = ::read(fd, data, size_t(size));
            if (n >= 0 || errno != EINTR) {
                error = n < 0 ? errno : 0;
                return qint64(n);
            }
        }
    }
    QString failed() const { return readFailedText(qt_error_string(error)); }
};

} // namespace

FileRead readRegularFile(const QString &path, qint64 maxSize, QByteArray storage)
{
    struct stat st;
    FileRead failed;
    const int fd = openRegular(path, maxSize, st, failed);
    if (fd < 0)
        return failed;
    FileRead result;
    result.stamp = stampOf(st);
    result.bytes = std::move(storage);
    FdReader file{fd};
    result.reason = readAll([&file](char *data, qint64 size) { return file.read(data, size); },
                            [&file] { return file.failed(); }, st.st_size, maxSize, result.bytes);
    ::close(fd);
    result.status = result.reason.isEmpty() ? FileRead::Read : FileRead::Unreadable;
    if (result.status != FileRead::Read)
        result.bytes.clear();
    return result;
}

FileRead readRegularFileInPieces(const QString &path, qint64 maxSize, QByteArray &buffer,
                                 const PieceTaker &take)
{
    struct stat st;
    FileRead result;
    const int fd = openRegular(path, maxSize, st, result);
    if (fd < 0)
        return result;
    result.stamp = stampOf(st);
    FdReader file{fd};
    result.reason = readPieces([&file](char *data, qint64 size) { return file.read(data, size); },
                               [&file] { return file.failed(); }, st.st_size, maxSize, buffer, take);
    ::close(fd);
    result.status = result.reason.isEmpty() ? FileRead::Read : FileRead::Unreadable;
    return result;
}

bool fileHolds(const QString &path, const FileStamp &stamp, QByteArrayView bytes)
{
    if (stamp.size != bytes.size())
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || stampOf(st) != stamp)
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && stampOf(st) == stamp;
    constexpr qsizetype Piece = 64 * 1024;
    const std::unique_ptr<char[]> piece(same ? new char[Piece] : nullptr);
    qsizetype done = 0;
    while (same) {
        const ssize_t n = ::read(fd, piece.get(), size_t(Piece));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            same = n == 0 && done == bytes.size();
            break;
        }
        same = done + n <= bytes.size()
            && std::memcmp(piece.get(), bytes.data() + done, size_t(n)) == 0;
        done += n;
    }
    ::close(fd);
    return same;
}

#else

bool fileHolds(const QString &, const FileStamp &, QByteArrayView)
{
    return false; // read it again
}

FileStamp fileStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000};
}

namespace {

// Opens a plain file for reading as the readers below need it, of at most
// maxSize bytes: true, or false with `result` saying what was found instead.
bool openRegular(const QString &path, qint64 maxSize, QFile &file, FileRead &result)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        result = {};
        return false;
    }
    if (!info.isFile()) {
        result = unreadable(notPlainFileText(info.isDir() ? FileKind::Folder : FileKind::Other));
        return false;
    }
    const FileStamp stamp = fileStamp(path);
    if (info.size() > maxSize) {
        result = unreadable(tooLargeText(info.size(), maxSize), stamp);
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result = unreadable(file.errorString(), stamp);
        return false;
    }
    result = {};
    result.stamp = stamp;
    return true;
}

} // namespace

FileRead readRegularFile(const QString &path, qint64 maxSize, QByteArray storage)
{
    QFile file;
    FileRead result;
    if (!openRegular(path, maxSize, file, result))
        return result;
    result.bytes = std::move(storage);
    result.reason = readToEnd(file, file.size(), maxSize, result.bytes);
    result.status = result.reason.isEmpty() ? FileRead::Read : FileRead::Unreadable;
    if (result.status != FileRead::Read)
        result.bytes.clear();
    return result;
}

FileRead readRegularFileInPieces(const QString &path, qint64 maxSize, QByteArray &buffer,
                                 const PieceTaker &take)
{
    QFile file;
    FileRead result;
    if (!openRegular(path, maxSize, file, result))
        return result;
    result.reason = readPieces([&file](char *data, qint64 size) { return file.read(data, size); },
                               [&file] { return readFailedText(file.errorString()); }, file.size(),
                               maxSize, buffer, take);
    result.status = result.reason.isEmpty() ? FileRead::Read : FileRead::Unreadable;
    return result;
}

#endif

QString notPlainFileText(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder:
        return QCoreApplication::translate("Files", "It is a folder, not a file.");
    case FileKind::Pipe:
        return QCoreApplication::translate("Files", "It is a pipe, not a plain file.");
    case FileKind::Device:
        return QCoreApplication::translate("Files", "It is a device, not a plain file.");
    case FileKind::Socket:
        return QCoreApplication::translate("Files", "It is a socket, not a plain file.");
    case FileKind::Missing:
    case FileKind::Regular:
    case FileKind::Other:
        break;
    }
    return QCoreApplication::translate("Files", "It is not a plain file.");
}

#ifdef Q_OS_UNIX

FileKind fileKindOf(const QByteArray &nativePath, int *error)
{
    struct stat st;
    if (::stat(nativePath.constData(), &st) == 0)
        return kindOf(st.st_mode);
    if (errno == ENOENT || errno == ENOTDIR)
        return FileKind::Missing;
    if (error)
        *error = errno;
    return FileKind::Other;
}

ResolvedPath resolveLinks(const QString &path)
{
    ResolvedPath result;
    result.path = path;
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 40) {
            result.error = ELOOP;
            result.kind = FileKind::Other;
            return result;
        }
        info.setFile(info.symLinkTarget());
    }
    result.path = info.filePath();
    struct stat st;
    if (::lstat(QFile::encodeName(result.path).constData(), &st) == 0) {
        result.kind = kindOf(st.st_mode);
    } else if (errno != ENOENT && errno != ENOTDIR) {
        result.error = errno;
        result.kind = FileKind::Other;
    }
    return result;
}

#else

FileKind fileKindOf(const QByteArray &nativePath, int *)
{
    const QFileInfo info(QFile::decodeName(nativePath));
    if (!info.exists())
        return FileKind::Missing;
    if (info.isDir())
        return FileKind::Folder;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

ResolvedPath resolveLinks(const QString &path)
{
    ResolvedPath result;
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    result.path = info.filePath();
    if (info.isSymLink())
        result.kind = FileKind::Other;
    else if (info.isFile())
        result.kind = FileKind::Regular;
    else if (info.isDir())
        result.kind = FileKind::Folder;
    else if (info.exists())
        result.kind = FileKind::Other;
    return result;
}

#endif
