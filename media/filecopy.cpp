#include "media/filecopy.h"

#include "dialogs/messages.h"
#include "files/fileread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
constexpr qint64 ChunkSize = 4 << 20;

bool kernelCopyEnabled = true;

CopyResult copyOpenFile(QFile &in, const QString &target, const CopyProgress &progress,
                        AtomicFile::LinkHandling links);

// The whole file as one clone, where the file system can share blocks between
// files (btrfs, XFS): instant whatever the size, and the copy's blocks part from
// the source's only when one of them is changed. False when not possible here;
// the copy below then also reports any real trouble with the disk.
bool cloneWhole(QFile &in, AtomicFile &out)
{
#if defined(Q_OS_LINUX) && defined(FICLONE)
    return kernelCopyEnabled && ::ioctl(out.handle(), FICLONE, in.handle()) == 0;
#else
    Q_UNUSED(in);
    Q_UNUSED(out);
    return false;
#endif
}

// One chunk copied by the kernel, without passing through this process.
// Returns the bytes copied, 0 at the end, -1 when the kernel cannot do it here
// (the caller then reads and writes itself).
qint64 kernelCopy(QFile &in, AtomicFile &out, qint64 size, QString *reason)
{
#ifdef Q_OS_LINUX
    if (!kernelCopyEnabled)
        return -1;
    for (;;) {
        const ssize_t n = ::copy_file_range(in.handle(), nullptr, out.handle(), nullptr,
                                            size_t(size), 0);
        if (n >= 0)
            return n;
        if (errno == EINTR)
            continue;
        if (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP
            || errno == EBADF || errno == EPERM)
            return -1;
        *reason = qt_error_string(errno);
        return -2;
    }
#else
    Q_UNUSED(in);
    Q_UNUSED(out);
    Q_UNUSED(size);
    Q_UNUSED(reason);
    Q_UNUSED(kernelCopyEnabled);
    return -1;
#endif
}
}

CopyResult copyFileReplacing(const QString &source, const QString &target,
                             const CopyProgress &progress, AtomicFile::LinkHandling links)
{
    // Every early return leaves the target alone: an AtomicFile that is not
    // committed removes its new file when it goes.
    const auto failed = [](const QString &reason) { return CopyResult{CopyResult::Failed, reason}; };
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (to.exists() && from.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return {CopyResult::Unchanged, {}};
    // Only plain files: a device or a pipe could be read for ever.
    const FileKind kind = fileKindOf(QFile::encodeName(source));
    if (kind != FileKind::Regular && kind != FileKind::Missing)
        return failed(notPlainFileText(kind));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failed(in.errorString());
    return copyOpenFile(in, target, progress, links);
}

namespace {
CopyResult copyOpenFile(QFile &in, const QString &target, const CopyProgress &progress,
                        AtomicFile::LinkHandling links)
{
    // Every early return leaves the target alone: an AtomicFile that is not
    // committed removes its new file when it goes.
    const auto failed = [](const QString &reason) { return CopyResult{CopyResult::Failed, reason}; };
    AtomicFile out(target, links);
    if (const QString reason = out.open(); !reason.isEmpty())
        return failed(reason);

    const qint64 total = in.size();
    if (cloneWhole(in, out)) {
        if (progress && !progress(total, total))
            return {CopyResult::Cancelled, {}};
    } else {
        qint64 done = 0;
        qint64 previous = 0;
        bool kernel = true;
        QByteArray chunk;
        for (;;) {
            qint64 n = -1;
            if (kernel) {
                QString reason;
                n = kernelCopy(in, out, ChunkSize, &reason);
                if (n == -2)
                    return failed(reason);
                // The kernel stopped part way: go on by hand from where it was
                // (the new file's position has moved with the kernel's copy).
                if (n < 0 && done > 0 && !in.seek(done))
                    return failed(in.errorString());
                kernel = n >= 0;
            }
            if (!kernel) {
                if (chunk.isEmpty())
                    chunk.resize(ChunkSize);
                n = in.read(chunk.data(), ChunkSize);
                if (n < 0)
                    return failed(in.errorString());
                if (n > 0) {
                    const QString reason = out.write(QByteArrayView(chunk.constData(), n));
                    if (!reason.isEmpty())
                        return failed(reason);
                }
            }
            if (n == 0)
                break;
            // Start writing this chunk to the disk and wait for the one before,
            // so that the progress shown follows the disk and the final sync is
            // short.
            QString reason = out.writeBack(done, n, false);
            if (reason.isEmpty() && previous > 0)
                reason = out.writeBack(done - previous, previous, true);
            if (!reason.isEmpty())
                return failed(reason);
            previous = n;
            done += n;
            if (progress && !progress(done, total))
                return {CopyResult::Cancelled, {}};
        }
    }
    const QString reason = out.commit();
    return reason.isEmpty() ? CopyResult{CopyResult::Copied, {}} : failed(reason);
}
} // namespace

CopyResult copyNativeFileReplacing(const QByteArray &nativeSource, const QString &target,
                                   const CopyProgress &progress, AtomicFile::LinkHandling links)
{
    const QString source = QFile::decodeName(nativeSource);
#ifdef Q_OS_UNIX
    if (QFile::encodeName(source) == nativeSource)
        return copyFileReplacing(source, target, progress, links);
    // The same checks as above, on the bytes: itself, then only plain files.
    const auto failed = [](const QString &reason) { return CopyResult{CopyResult::Failed, reason}; };
    struct stat from;
    if (::stat(nativeSource.constData(), &from) != 0)
        return failed(qt_error_string(errno));
    struct stat to;
    if (::stat(QFile::encodeName(target).constData(), &to) == 0 && to.st_dev == from.st_dev
        && to.st_ino == from.st_ino)
        return {CopyResult::Unchanged, {}};
    if (!S_ISREG(from.st_mode))
        return failed(notPlainFileText(fileKindOf(nativeSource)));
    const int fd = ::open(nativeSource.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(qt_error_string(errno));
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(in.errorString());
    }
    return copyOpenFile(in, target, progress, links);
#else
    // Elsewhere every name the system gives is valid text.
    return copyFileReplacing(source, target, progress, links);
#endif
}

void setKernelCopyEnabled(bool enabled)
{
    kernelCopyEnabled = enabled;
}

QString copyFailedText(const QString &source, const QString &target, const QString &reason)
{
    return QCoreApplication::translate("Media", "The file could not be copied.") + CR + CR
        + QCoreApplication::translate("Media", "From: %1").arg(QDir::toNativeSeparators(source)) + CR
        + QCoreApplication::translate("Media", "To: %1").arg(QDir::toNativeSeparators(target)) + CR + CR + reason;
}
