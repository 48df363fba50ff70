#include "filewrite.h"

#include <QSaveFile>

QString writeAll(QSaveFile &file, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            // The system's reason is only recorded when a write fails outright.
            const QString reason = file.errorString();
            return reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason;
        }
        done += qsizetype(n);
    }
    return {};
}

QString commitSave(QSaveFile &file)
{
    // commit() does not check the last flush: a full disk would otherwise put a
    // truncated file in the old one's place.
    if (!file.flush()) {
        file.cancelWriting(); // the temporary file goes with the QSaveFile
        return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString replaceFileContents(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const QString reason = writeAll(file, bytes);
    if (!reason.isEmpty()) {
        file.cancelWriting(); // the temporary file goes with the QSaveFile
        return reason;
    }
    return commitSave(file);
}
