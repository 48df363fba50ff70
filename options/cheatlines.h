#pragma once

#include "files/fileread.h"
#include "files/filewrite.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <span>

class CheatStateReader;

// The game's start-up cheat file (Config/userStartup.cheat) held as its lines.
//
// The game reads one cheat per line. Two kinds are managed here:
//   boolprop cheat  "boolProp <key> true" / "boolProp <key> false"
//   basic cheat     "<key> on" / "<key> off"
// Every other line, comments and blank lines included, is the player's own and
// is written back byte for byte in its place. Lines are kept as raw bytes: the
// file's encoding is never guessed, so nothing the program does not change can
// be altered by a round trip through a code page. A UTF-8 byte-order mark at
// the start is kept, and is no part of the first line.
class CheatLineList
{
public:
    // What the last load found at the path.
    enum class FileState {
        Missing,    // no file: every option has its default
        Read,       // the lines are the file's
        Unreadable, // something is there that could not be read in full
    };

    // No cheat file written by the game or a player comes near this size.
    static constexpr qint64 MaxFileSize = qint64(64) * 1024 * 1024;

    // Empties the list and reads the file into it. A missing file leaves the
    // list empty. So does a file that is there but cannot be read in full (a
    // read error, a folder or a pipe in its place, too large, UTF-16 text): the
    // list then refuses to be saved over it until the next load, and failure()
    // says why.
    FileState load(const QString &path);
    // The same, with a file that has already been read.
    FileState take(FileRead read);
    FileState state() const { return m_state; }
    const QString &failure() const { return m_failure; }

    // Writes every line, each ended by CR LF, as a whole new file that replaces
    // the old one in one step. On failure the old file is untouched and the
    // system's reason is returned; an empty result means success. A list whose
    // file could not be read is never saved: the result is then failure().
    QString save(const QString &path);

    // How a change reached the file.
    struct Update {
        enum Result {
            Saved,
            Refused,          // the file cannot be read in full: see reason
            SaveFailed,       // see reason; the file is as it was
            Busy,             // another writer holds the lock: nothing done, try again
            ChangedMeanwhile, // another program kept changing the file: nothing done
        };
        Result result = Saved;
        QString reason;      // why not, unless Saved
        bool reread = false; // the file had changed and was read again first
    };
    // Applies a change to the lines and saves them. When the file is no longer
    // what was read or last saved (its size, time or bytes), another program
    // has changed it: it is read again and the change applied to what it holds
    // now, so that program's lines stay. Refused, with nothing changed, while
    // the file cannot be read in full. The writer lock is tried, never waited
    // for: Busy when another writer holds it. Just before the new file takes
    // the old one's place, the old one is looked at again (which file, its
    // size and times): if another program has written it since it was read,
    // it is read again and the change applied anew, a few times at most (then
    // ChangedMeanwhile); what it appended to the old file in the moment of the
    // rename itself is added to the new file, which is then saved again. A
    // change that would take the file past MaxFileSize is SaveFailed, the file
    // left as it was.
    static constexpr int MaxWriteAttempts = 4;
    Update update(const QString &path, const std::function<void(CheatLineList &)> &change);
    // The same when what was shown of the file is what `shown` read, not these
    // lines: the file is read whole first (the list takes its lines), and
    // counts as changed (`reread`) when `shown` no longer says what it holds.
    // Refused without a read when `shown` could not read it in full. The lock,
    // the checks before the rename and the size limit as above.
    Update update(const QString &path, const CheatStateReader &shown,
                  const std::function<void(CheatLineList &)> &change);

    static QString fixBoolean(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString fixBasic(bool value) { return value ? QStringLiteral("on") : QStringLiteral("off"); }

    // Replace every line that begins, in any letter case, with "boolprop <key>"
    // (or "<key>" for a basic cheat) followed by a blank or the line's end, by
    // the line for the new state; append it when there is none. A longer key
    // of the player's that begins with this one is no match. The key keeps the
    // caller's letter case.
    void setBoolpropCheat(const QString &key, bool on);
    void setBasicCheat(const QString &key, bool on);

    // The state that the last whole line for the key says, in any letter case;
    // `defaultOn` when no line says either.
    bool isBoolpropCheatOn(const QString &key, bool defaultOn = false) const;
    bool isBasicCheatOn(const QString &key, bool defaultOn = false) const;

    // isBoolpropCheatOn for several keys in one pass over the lines: `states`
    // holds each key's default on entry and its state on return.
    void boolpropStates(std::span<const QByteArrayView> keys, std::span<bool> states) const;

    // Removes every boolprop line of exactly one of the keys: one that
    // setBoolpropCheat would replace, and whose key is followed by a blank or
    // the end of the line (a longer key of the player's stays). Returns how
    // many went.
    qsizetype removeBoolpropCheats(std::span<const QByteArrayView> keys);
    // True when no line holds anything but blanks and tabs.
    bool holdsOnlyBlankLines() const;

    qsizetype count() const;
    QList<QByteArray> lines() const;
    bool startsWithByteOrderMark() const { return m_byteOrderMark; }

    // The lines of these bytes, as a file holding them would be loaded: a line
    // ends at CR LF, LF or a lone CR; a last line without an end is a line too.
    static CheatLineList fromBytes(const QByteArray &bytes);
    // The file's bytes for the lines: each line ended by CR LF.
    QByteArray toBytes() const;

private:
    qsizetype firstLineAt() const;
    template<typename Visit>
    void forEachLine(Visit &&visit) const;
    // The file's bytes for the lines into `out`, leaving out the lines that
    // `drop(begin, length)` is true of; returns how many it left out.
    template<typename Drop>
    qsizetype render(QByteArray &out, Drop &&drop) const;
    // Makes the text the file's bytes for the lines, as a save writes them.
    void toWrittenForm();
    // Puts `inserted` in place of `removed` bytes of the text at `at`.
    void splice(qsizetype at, qsizetype removed, QByteArrayView inserted);
    // update() with or without the states shown, under the writers' lock.
    Update lockedUpdate(const QString &path, const CheatStateReader *shown,
                        const std::function<void(CheatLineList &)> &change);
    // Applies the change and saves, over the file as these lines came from it
    // (read again when it changed; not at first when `justRead`); `done` holds
    // what the caller found so far.
    Update writeChange(const QString &path, const std::function<void(CheatLineList &)> &change,
                       Update done, bool justRead);
    void replaceOrAppend(bool boolprop, QByteArrayView key, QByteArrayView newLine);
    bool changedSince(const FileRead &now) const;
    // save(), and with `expected` only over that very file (m_changedMeanwhile
    // tells when it was not).
    QString write(const QString &path, const FileIdentity *expected);

    // The text: the file's bytes as read or last saved until a line changes,
    // from then on the file's bytes for the lines (m_unsaved). A change
    // splices the one line into it, so that a toggle moves the text at most
    // once and never visits the lines one by one.
    QByteArray m_text;
    // The text changed since the file was read or last saved.
    bool m_unsaved = false;
    // What is known of the text: whether it is in the form a save writes
    // (see CheatText::isWrittenForm), looked at when a line first changes.
    enum class Form { Unknown, Written, Other };
    Form m_form = Form::Written;
    // The storage of an earlier text: it takes the next file read or written
    // line by line, so that a large file does not need fresh memory each time.
    QByteArray m_spare;
    bool m_byteOrderMark = false;
    FileState m_state = FileState::Missing;
    QString m_failure;
    FileStamp m_stamp;
    bool m_changedMeanwhile = false;
    // What another program appended to the old file as the last save replaced it.
    QByteArray m_lateBytes;
};

// Why a save is refused that would take the file to `size` bytes, past MaxFileSize.
QString tooLargeToSaveText(qint64 size);

// The warning shown when the options cannot be written to the game's file.
QString cheatSaveFailedText(const QString &path, const QString &reason);
// The warning shown when the game's file is there but cannot be read in full.
QString cheatReadFailedText(const QString &path, const QString &reason);
