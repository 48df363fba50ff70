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
#else
#include "files/windowsnames.h"
#include <algorithm>
#include <limits>
#include <windows.h>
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

namespace {

FileStamp stampOf(const BY_HANDLE_FILE_INFORMATION &file)
{
    return {(qint64(file.nFileSizeHigh) << 32) | file.nFileSizeLow,
            unixNanoseconds(file.ftLastWriteTime.dwHighDateTime, file.ftLastWriteTime.dwLowDateTime)};
}

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
        || error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

// What is at the path itself, no link followed: a reparse point (a symbolic
// link, a junction) is Other here, and resolveLinks follows it.
FileKind kindAt(const QString &path, DWORD *error = nullptr)
{
    // Such a name opens a device wherever it is, for the game and every other
    // program: it is never read or written as a file.
    if (isWindowsDeviceName(QFileInfo(path).fileName()))
        return FileKind::Device;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(windowsLongPath(path).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD failure = ::GetLastError();
        if (isMissing(failure))
            return FileKind::Missing;
        if (error)
            *error = failure;
        return FileKind::Other;
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileKind::Folder;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)
        return FileKind::Device;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return FileKind::Other;
    return FileKind::Regular;
}

// Opens a plain file for reading as the readers below need it: links followed,
// at most maxSize bytes, never anything but a file on a disk. Returns the
// handle with `file` its information, or nullptr with `failed` saying what was
// found instead.
HANDLE openRegular(const QString &path, qint64 maxSize, BY_HANDLE_FILE_INFORMATION &file,
                   FileRead &failed)
{
    const ResolvedPath target = resolveLinks(path);
    if (target.error) {
        failed = unreadable(qt_error_string(target.error));
        return nullptr;
    }
    if (target.kind == FileKind::Missing) {
        failed = {};
        return nullptr;
    }
    if (target.kind != FileKind::Regular) {
        failed = unreadable(notPlainFileText(target.kind));
        return nullptr;
    }
    const HANDLE handle = ::CreateFileW(windowsLongPath(target.path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        failed = isMissing(error) ? FileRead{} : unreadable(qt_error_string(int(error)));
        return nullptr;
    }
    // Something else may have taken the file's place in between.
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &file)
        || (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(handle);
        failed = unreadable(notPlainFileText(FileKind::Other));
        return nullptr;
    }
    const FileStamp stamp = stampOf(file);
    if (stamp.size > maxSize) {
        ::CloseHandle(handle);
        failed = unreadable(tooLargeText(stamp.size, maxSize), stamp);
        return nullptr;
    }
    return handle;
}

struct HandleReader {
    HANDLE handle;
    DWORD error = 0; // of the last read

    qint64 read(char *data, qint64 size)
    {
        DWORD got = 0;
        if (!::ReadFile(handle, data, DWORD(std::min<qint64>(size, 1 << 30)), &got, nullptr)) {
            error = ::GetLastError();
            return error == ERROR_HANDLE_EOF ? 0 : -1;
        }
        return qint64(got);
    }
    QString failed() const { return readFailedText(qt_error_string(int(error))); }
};

} // namespace

FileStamp fileStamp(const QString &path)
{
    BY_HANDLE_FILE_INFORMATION file;
    FileRead failed;
    const HANDLE handle = openRegular(path, std::numeric_limits<qint64>::max(), file, failed);
    if (!handle)
        return failed.stamp;
    ::CloseHandle(handle);
    return stampOf(file);
}

FileRead readRegularFile(const QString &path, qint64 maxSize, QByteArray storage)
{
    BY_HANDLE_FILE_INFORMATION file;
    FileRead failed;
    const HANDLE handle = openRegular(path, maxSize, file, failed);
    if (!handle)
        return failed;
    FileRead result;
    result.stamp = stampOf(file);
    result.bytes = std::move(storage);
    HandleReader reader{handle};
    result.reason = readAll([&reader](char *data, qint64 size) { return reader.read(data, size); },
                            [&reader] { return reader.failed(); }, result.stamp.size, maxSize,
                            result.bytes);
    ::CloseHandle(handle);
    result.status = result.reason.isEmpty() ? FileRead::Read : FileRead::Unreadable;
    if (result.status != FileRead::Read)
        result.bytes.clear();
    return result;
}

FileRead readRegularFileInPieces(const QString &path, qint64 maxSize, QByteArray &buffer,
                                 const PieceTaker &take)
{
    BY_HANDLE_FILE_INFORMATION file;
    FileRead result;
    const HANDLE handle = openRegular(path, maxSize, file, result);
    if (!handle)
        return result;
    result.stamp = stampOf(file);
    HandleReader reader{handle};
    result.reason = readPieces([&reader](char *data, qint64 size) { return reader.read(data, size); },
                               [&reader] { return reader.failed(); }, result.stamp.size, maxSize,
                               buffer, take);
    ::CloseHandle(handle);
    result.status = result.reason.isEmpty() ? FileRead::Read : FileRead::Unreadable;
    return result;
}

bool fileHolds(const QString &path, const FileStamp &stamp, QByteArrayView bytes)
{
    if (stamp.size != bytes.size())
        return false;
    const FileRead now = readRegularFile(path, bytes.size());
    return now.status == FileRead::Read && now.stamp == stamp && now.bytes == bytes;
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

FileKind fileKindOf(const QByteArray &nativePath, int *error)
{
    const ResolvedPath target = resolveLinks(QFile::decodeName(nativePath));
    if (error)
        *error = target.error;
    return target.kind;
}

ResolvedPath resolveLinks(const QString &path)
{
    ResolvedPath result;
    result.path = path;
    QFileInfo info(path);
    // Symbolic links and junctions; a shortcut (.lnk) is a plain file.
    for (int hops = 0; info.isSymbolicLink() || info.isJunction(); ++hops) {
        if (hops == 40) {
            result.error = ERROR_CANT_RESOLVE_FILENAME;
            result.kind = FileKind::Other;
            return result;
        }
        info.setFile(info.symLinkTarget());
    }
    result.path = info.filePath();
    DWORD error = 0;
    result.kind = kindAt(result.path, &error);
    result.error = int(error);
    return result;
}

#endif
