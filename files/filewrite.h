#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// What tells one state of a file from another without reading it: which file
// it is (device and inode; on Windows the volume's serial number and the file
// index), its size, and when it was last changed (its data and its inode, to
// the nanosecond; on Windows its last write, to 100 ns). Any write, a rename
// into its place or a new file of the same name changes it. size -1: there was
// no file.
struct FileIdentity {
    qint64 size = -1;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of the file at the path, links followed; size -1 when there is
// none (or it cannot be looked at).
FileIdentity fileIdentity(const QString &path);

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
    // The target as the writer last read it: commit() looks at the target once
    // more just before the rename, and when it is no longer this file (another
    // program wrote it meanwhile, or put it there, or removed it), nothing is
    // put in its place and targetChanged() is true. Without it any plain file
    // is replaced.
    void expectTarget(const FileIdentity &identity);
    bool targetChanged() const { return m_targetChanged; }
    // After a commit over an expected target: what another program appended
    // to the old file in the moment between that last look and the rename
    // (it opened the file before the rename and wrote after it). Those bytes
    // are in no file any more: the writer adds them to its own and saves
    // again. Empty when nothing came late (the usual case), and always on
    // Windows, where the old file cannot be read after it was replaced.
    const QByteArray &lateBytes() const { return m_lateBytes; }
    // Drops the new file; the target stays as it was.
    void discard();

    // The file as a descriptor, for copies made by the kernel; -1 when none.
    int handle() const;

private:
    QString fail(const QString &reason);

    QString m_path;
    LinkHandling m_links;
    QString m_target;
    std::optional<FileIdentity> m_expected;
    bool m_targetChanged = false;
    QByteArray m_lateBytes;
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

// Why a write was given up: the file changed since it was looked at.
QString changedMeanwhileText();

// Writes the bytes to `path` as a whole new file that takes the old one's place
// in one step (following a link to the file it points to). Returns the reason on
// failure, an empty string on success; the old file is then left exactly as it
// was and no partial file remains.
QString replaceFileContents(const QString &path, QByteArrayView bytes);

// An advisory lock for one writer's read, check, write and rename of a file
// that other copies of the program (or other programs that take it) may write
// at the same moment: a lock file of ours beside it, ".<name>.tavelin-lock",
// which no clean-up removes. Taking it never waits: a writer that finds it
// Busy tries again later (the window from a timer), so that a copy that hangs
// while it holds the lock can stop no other. Where the file system has no
// locks, or the lock's name is taken by something that is not a plain file (a
// link is never followed, a pipe or device never opened for long), it is
// Unavailable and the writer goes on without, relying on its change checks.
class WriterLock
{
public:
    enum State { Held, Busy, Unavailable };

    // Tries once to take the lock of the file at `path`.
    explicit WriterLock(const QString &path);
    ~WriterLock();
    WriterLock(const WriterLock &) = delete;
    WriterLock &operator=(const WriterLock &) = delete;
    State state() const { return m_state; }
    bool held() const { return m_state == Held; }
    // The lock file's path for the file at `path`.
    static QString lockPathFor(const QString &path);

private:
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    void *m_handle = nullptr;
#endif
    State m_state = Unavailable;
};

// Waits until every folder of a finished save is synced to the disk. The
// program calls it when it ends; it also runs when the program exits.
void finishFolderSyncs();

// A write past the file size limit (ulimit -f) would kill the program; with the
// signal ignored it fails with "File too large", and the program says so.
// Called once at start-up.
void ignoreFileSizeSignal();
