#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// A file written whole beside its target and put in the target's place in one
// step once it is complete and on the disk. Until then the target is left as it
// was; a file that is never committed leaves nothing behind.
//
// While it is written the new file has no name where the system allows it
// (Linux, most local file systems). Elsewhere (NTFS through FUSE, NFS, macOS) it
// is ".<name>.tavelin-part" (or ".<name>.<random>.tavelin-part" when that name
// is taken) in the target's folder: hidden, and recognisably ours, so that one
// left by a program that was killed part way is removed the
// next time the program writes that file. On Windows the new file is always
// named so, and ReplaceFileW puts it in place, keeping the old file's
// attributes and access control list (filewrite_windows.cpp). Never creates a
// folder; refuses a folder in the file's place.
class AtomicFile
{
public:
    // A target that is a symbolic link: a save replaces the file it points to (the
    // game reads it through the link); an import replaces the link itself, so that
    // nothing outside the game's folder changes.
    enum LinkHandling { FollowLink, ReplaceLink };

    explicit AtomicFile(const QString &path, LinkHandling links = FollowLink);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Each returns an empty string on success, otherwise the system's reason.
    // After a failure the file is discarded: the target stays as it was.
    QString open();
    // Writes all bytes; a short write is retried, so that a full disk or a size
    // limit surfaces as the system's own reason.
    QString write(QByteArrayView bytes);
    // Starts writing the given range to the disk and, with `wait`, waits until it
    // is there. Lets a long copy follow the disk and keeps the final sync short.
    QString writeBack(qint64 offset, qint64 length, bool wait);
    // Waits until every byte is on the disk, then puts the file in the target's
    // place. A failed sync is a failed save.
    QString commit();
    // Drops the new file; the target stays as it was.
    void discard();

    // The file as a descriptor, for copies made by the kernel; -1 when none.
    int handle() const;

private:
    QString fail(const QString &reason);

    QString m_path;
    LinkHandling m_links;
    QString m_target;
#ifdef Q_OS_UNIX
    QByteArray m_folder;     // the target's folder, encoded
    QByteArray m_targetName; // the target's name in it
    QByteArray m_temporary;  // full path of the named temporary, once it has a name
    int m_fd = -1;
    bool m_unnamed = false;  // created without a name (O_TMPFILE)
#else
    QString m_temporary;     // full path of the new file while it is written
    void *m_handle = nullptr;
#endif
};

// Writes the bytes to `path` as a whole new file that takes the old one's place
// in one step (following a link to the file it points to). Returns the reason on
// failure, an empty string on success; the old file is then left exactly as it
// was and no partial file remains.
QString replaceFileContents(const QString &path, QByteArrayView bytes);

// An advisory lock for one writer's read, check, write and rename of a file
// that other copies of the program may write at the same moment: a lock file of
// ours beside it, ".<name>.tavelin-lock", which no clean-up removes. A second
// writer waits (at most waitMs) until the first has put its file in place, then
// reads what it wrote. Where the file system has no locks, or the lock's name
// is taken by something else, held() is false and the writer goes on without.
class WriterLock
{
public:
    explicit WriterLock(const QString &path, int waitMs = 10000);
    ~WriterLock();
    WriterLock(const WriterLock &) = delete;
    WriterLock &operator=(const WriterLock &) = delete;
#ifdef Q_OS_UNIX
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
#else
    bool held() const { return m_handle != nullptr; }

private:
    void *m_handle = nullptr;
#endif
};

// Waits until every folder of a finished save is synced to the disk. The
// program calls it when it ends; it also runs when the program exits.
void finishFolderSyncs();

// A write past the file size limit (ulimit -f) would kill the program; with the
// signal ignored it fails with "File too large", and the program says so.
// Called once at start-up.
void ignoreFileSizeSignal();
