#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class QIODevice;

// When a file was last changed and how large it was: with its bytes, what
// tells that another program has changed it since it was read.
struct FileStamp {
    qint64 size = -1;       // -1: there was no file
    qint64 modifiedNs = 0;  // modification time, nanoseconds since the epoch
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file at the path, links followed; size -1 when there is none.
FileStamp fileStamp(const QString &path);

// What reading a whole file found.
struct FileRead {
    enum Status {
        Read,       // bytes holds the whole file
        Missing,    // no such file, or no folder on the way to it
        Unreadable, // something is there but could not be read in full: see reason
    };
    Status status = Missing;
    QByteArray bytes;
    QString reason; // the system's reason, or ours (a folder, a pipe, too large)
    FileStamp stamp;
};

// Reads a whole regular file, following links, of at most maxSize bytes.
// Anything else at the path (a folder, a pipe, a device, a socket) is
// Unreadable and is never opened for reading in a way that could block or
// read for ever. A read error part way, or fewer bytes than the file holds,
// is Unreadable too: a caller never mistakes part of a file for all of it.
// `storage`, when given, is reused for the bytes if it is large enough.
FileRead readRegularFile(const QString &path, qint64 maxSize, QByteArray storage = {});

// Reads a file as readRegularFile does, with the same checks and outcomes, but
// never holds it whole: its bytes pass through `buffer`, which the caller keeps
// from one read to the next, as many at a time as its size (4 KiB when it is
// empty). take(data, size, atEnd) is called each time the buffer is full and
// once at the file's end, and returns how many of the bytes at the start it is
// done with; the rest stay at the start of the buffer for the next call, and a
// full buffer of which nothing was taken grows. The result's bytes stay empty.
// When the result is not Read, what was taken was not the whole file and must
// be dropped.
using PieceTaker = std::function<qsizetype(const char *data, qsizetype size, bool atEnd)>;
FileRead readRegularFileInPieces(const QString &path, qint64 maxSize, QByteArray &buffer,
                                 const PieceTaker &take);

// Whether the file at the path, links followed, is a plain file that still
// has this stamp and holds exactly these bytes. It is compared piece by piece,
// never read whole into memory; anything that cannot be read answers false.
bool fileHolds(const QString &path, const FileStamp &stamp, QByteArrayView bytes);

// Reads the device to its end into bytes (reusing their storage when large
// enough), where expectedSize bytes are due.
// Returns why the device could not be read in full: a read error, a short
// read, more than maxSize bytes. An empty result means success.
QString readToEnd(QIODevice &device, qint64 expectedSize, qint64 maxSize, QByteArray &bytes);

// What a path names, links followed.
enum class FileKind {
    Missing, // nothing: no such file, or a link that leads nowhere
    Regular, // a plain file
    Folder,
    Pipe,
    Device,
    Socket,
    Other,   // anything else, or what could not be looked at (see error)
};

// What the path names once links are followed, looked at once: the path in
// the bytes the system gives (QFile::encodeName's form), so that a name that
// is not valid UTF-8 is reached too. `error`, when given, gets the system's
// error when the path could not be looked at (Other). Every reader that must
// not open anything but a plain file decides by this, and says why with
// notPlainFileText.
FileKind fileKindOf(const QByteArray &nativePath, int *error = nullptr);

// The file a path names once symbolic links are followed, and what it is. A
// link that leads nowhere names the file it would lead to (a save creates it
// there), as Missing. Writers and removers, which act on the file a link
// leads to, follow links through this one resolver; readers need only
// fileKindOf.
struct ResolvedPath {
    QString path;  // the path itself when it is no link
    FileKind kind = FileKind::Missing;
    int error = 0; // the system's error when the path could not be followed
};
ResolvedPath resolveLinks(const QString &path);

// Why what is at a path is not a plain file, for the player: "It is a
// folder, not a file." and the like. Only plain files are read, written over
// or removed; everything else is left as it is. The one text for it, wherever
// it is found.
QString notPlainFileText(FileKind kind);
