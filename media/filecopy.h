#pragma once

#include "files/filewrite.h"

#include <QString>
#include <functional>

// Copies a file's bytes unchanged to `target`, replacing any file there in one
// step once the copy is complete and on the disk. A failed or cancelled copy
// leaves the target as it was and no partial file behind. Copying a file onto
// itself changes nothing and succeeds. A target that is a symbolic link is
// followed (Export: the player chose that name) or replaced itself (Import).
//
// `progress` is called after every chunk with the bytes done and the total; it
// returns false to cancel.
struct CopyResult {
    enum Status { Copied, Unchanged, Cancelled, Failed } status = Failed;
    QString reason; // the system's reason when Failed
    bool ok() const { return status == Copied || status == Unchanged; }
};
using CopyProgress = std::function<bool(qint64 done, qint64 total)>;
CopyResult copyFileReplacing(const QString &source, const QString &target,
                             const CopyProgress &progress = {},
                             AtomicFile::LinkHandling links = AtomicFile::FollowLink);
// The same from a source named by the bytes the system gives (QFile::encodeName's
// form): on Unix a name that is not valid UTF-8 has no QString that reaches it.
CopyResult copyNativeFileReplacing(const QByteArray &nativeSource, const QString &target,
                                   const CopyProgress &progress = {},
                                   AtomicFile::LinkHandling links = AtomicFile::FollowLink);

// Copies go through the kernel where it can (Linux): as one clone that shares
// the blocks where the file system allows it (btrfs, XFS), else chunk by chunk;
// elsewhere the program reads and writes the bytes itself. Turning the kernel
// path off lets that last path run where the others always work.
void setKernelCopyEnabled(bool enabled);

// The warning shown when a copy the player asked for fails.
QString copyFailedText(const QString &source, const QString &target, const QString &reason);
