#include "filecopy.h"

#include "dialogs.h"
#include "filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr qint64 ChunkSize = 1 << 20;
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
    QFile in(source);
    if (from.isDir()) {
        result.reason = QStringLiteral("It is a folder, not a file.");
        return result;
    }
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
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(chunk.data(), ChunkSize);
        if (n < 0) {
            result.reason = in.errorString();
            out.cancelWriting();
            return result;
        }
        if (n == 0)
            break;
        const QString reason = writeAll(out, QByteArrayView(chunk.constData(), n));
        if (!reason.isEmpty()) {
            result.reason = reason;
            out.cancelWriting();
            return result;
        }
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
