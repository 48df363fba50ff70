#include "filecopy.h"

#include "dialogs.h"
#include "filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
constexpr qint64 ChunkSize = 4 << 20;

// One chunk copied by the kernel, without passing through this process.
// Returns the bytes copied, 0 at the end, -1 when the kernel cannot do it here
// (the caller then reads and writes itself).
qint64 kernelCopy(QFile &in, QSaveFile &out, qint64 size, QString *reason)
{
#ifdef Q_OS_LINUX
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
    return -1;
#endif
}

// Starts writing the chunk just copied to the disk and waits for the one before,
// so that the progress shown follows the disk and the final flush is short.
void pushToDisk(QSaveFile &out, qint64 offset, qint64 length, qint64 previousLength)
{
#ifdef Q_OS_LINUX
    ::sync_file_range(out.handle(), offset, length, SYNC_FILE_RANGE_WRITE);
    if (previousLength > 0)
        ::sync_file_range(out.handle(), offset - previousLength, previousLength,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE
                              | SYNC_FILE_RANGE_WAIT_AFTER);
#else
    Q_UNUSED(out);
    Q_UNUSED(offset);
    Q_UNUSED(length);
    Q_UNUSED(previousLength);
#endif
}
}

CopyResult copyFileReplacing(const QString &source, const QString &target,
                             const CopyProgress &progress)
{
    CopyResult result;
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (to.exists() && from.exists() && from.canonicalFilePath() == to.canonicalFilePath()) {
        result.status = CopyResult::Unchanged;
        return result;
    }
    // Only plain files: a device or a pipe could be read for ever.
    if (from.exists() && !from.isFile()) {
        result.reason = from.isDir() ? QStringLiteral("It is a folder, not a file.")
                                     : QStringLiteral("It is not a plain file.");
        return result;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        result.reason = in.errorString();
        return result;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.reason = out.errorString();
        return result;
    }
    const qint64 total = in.size();
    qint64 done = 0;
    qint64 previous = 0;
    bool kernel = true;
    QByteArray chunk;
    for (;;) {
        qint64 n = -1;
        if (kernel) {
            n = kernelCopy(in, out, ChunkSize, &result.reason);
            if (n == -2) {
                out.cancelWriting();
                return result;
            }
            if (n < 0 && done > 0) {
                // The kernel stopped part way: go on by hand from where it was.
                if (!in.seek(done) || !out.seek(done)) {
                    result.reason = in.errorString();
                    out.cancelWriting();
                    return result;
                }
            }
            kernel = n >= 0;
        }
        if (!kernel) {
            if (chunk.isEmpty())
                chunk.resize(ChunkSize);
            n = in.read(chunk.data(), ChunkSize);
        }
        if (n < 0) {
            result.reason = in.errorString();
            out.cancelWriting();
            return result;
        }
        if (n == 0)
            break;
        if (!kernel) {
            const QString reason = writeAll(out, QByteArrayView(chunk.constData(), n));
            if (!reason.isEmpty()) {
                result.reason = reason;
                out.cancelWriting();
                return result;
            }
        }
        pushToDisk(out, done, n, previous);
        previous = n;
        done += n;
        if (progress && !progress(done, total)) {
            out.cancelWriting();
            result.status = CopyResult::Cancelled;
            return result;
        }
    }
    const QString reason = commitSave(out);
    if (!reason.isEmpty()) {
        result.reason = reason;
        return result;
    }
    result.status = CopyResult::Copied;
    return result;
}

QString copyFailedText(const QString &source, const QString &target, const QString &reason)
{
    return QStringLiteral("The file could not be copied.") + CR + CR + QStringLiteral("From: ")
        + source + CR + QStringLiteral("To: ") + target + CR + CR + reason;
}

QString deleteFailedText(const QString &path, const QString &reason)
{
    return QStringLiteral("The file could not be deleted.") + CR + CR + path + CR + CR + reason;
}
