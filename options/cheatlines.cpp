#include "options/cheatlines.h"

#include "files/filewrite.h"
#include "dialogs/messages.h"
#include "options/cheatstates.h"
#include "options/cheattext.h"

#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <utility>

using namespace CheatText;

namespace {

// Room left after the text for the lines that later toggles add, so that
// adding one does not copy the whole text.
constexpr qsizetype Slack = 4096;

// Whether the line is a boolprop line of exactly this key, as Restore
// Defaults removes them: the lines a toggle of the key replaces (see
// CheatText::findLinesBeginning). A player's own "boolProp
// useEffectsOnLots true" is no line of the option "useEffects", and stays
// byte for byte.
inline bool optionLineMatches(const char *line, qsizetype length, QByteArrayView foldedKey)
{
    const qsizetype end = BoolpropHeadSize + foldedKey.size();
    return length >= end && startsWithBoolprop(line)
        && equalsFolded(line + BoolpropHeadSize, foldedKey.data(), foldedKey.size())
        && (length == end || line[end] == ' ' || line[end] == '\t');
}

} // namespace

CheatLineList CheatLineList::fromBytes(const QByteArray &bytes)
{
    FileRead read;
    read.status = FileRead::Read;
    read.bytes = bytes;
    CheatLineList list;
    list.take(std::move(read));
    return list;
}

qsizetype CheatLineList::firstLineAt() const
{
    return m_byteOrderMark ? ByteOrderMark.size() : 0;
}

template<typename Visit>
void CheatLineList::forEachLine(Visit &&visit) const
{
    scanLines(m_text.constData(), firstLineAt(), m_text.size(), visit);
}

qsizetype CheatLineList::count() const
{
    qsizetype lines = 0;
    forEachLine([&lines](const char *, qsizetype) { ++lines; });
    return lines;
}

QList<QByteArray> CheatLineList::lines() const
{
    QList<QByteArray> out;
    forEachLine([&](const char *line, qsizetype length) { out.append(QByteArray(line, length)); });
    return out;
}

QByteArray CheatLineList::toBytes() const
{
    if (m_form == Form::Written)
        return m_text;
    QByteArray out;
    render(out, [](const char *, qsizetype) { return false; });
    return out;
}

template<typename Drop>
qsizetype CheatLineList::render(QByteArray &out, Drop &&drop) const
{
    // At most one byte more for each line end (a lone CR or LF, or none after
    // the last line).
    qsizetype most = m_text.size();
    forEachLine([&](const char *, qsizetype) { ++most; });
    out.reserve(most + Slack);
    out.resize(most);
    char *p = out.data();
    if (m_byteOrderMark) {
        std::memcpy(p, ByteOrderMark.data(), size_t(ByteOrderMark.size()));
        p += ByteOrderMark.size();
    }
    qsizetype dropped = 0;
    forEachLine([&](const char *line, qsizetype length) {
        if (drop(line, length)) {
            ++dropped;
            return;
        }
        std::memcpy(p, line, size_t(length));
        p += length;
        *p++ = '\r';
        *p++ = '\n';
    });
    out.resize(p - out.constData());
    return dropped;
}

void CheatLineList::toWrittenForm()
{
    if (m_form == Form::Unknown)
        m_form = isWrittenForm(m_text.constData(), firstLineAt(), m_text.size()) ? Form::Written
                                                                               : Form::Other;
    if (m_form == Form::Written)
        return;
    render(m_spare, [](const char *, qsizetype) { return false; });
    std::swap(m_text, m_spare);
    m_form = Form::Written;
    m_unsaved = true;
}

void CheatLineList::splice(qsizetype at, qsizetype removed, QByteArrayView inserted)
{
    // The tail moves in place: a copy of the whole text elsewhere costs more
    // (the toggle of a line near the start of a 28 MB file takes a tenth more
    // processor time so).
    const qsizetype size = m_text.size() - removed + inserted.size();
    const qsizetype tail = m_text.size() - at - removed;
    if (size > m_text.capacity())
        m_text.reserve(size + Slack);
    if (inserted.size() > removed)
        m_text.resize(size);
    char *const text = m_text.data();
    std::memmove(text + at + inserted.size(), text + at + removed, size_t(tail));
    std::memcpy(text + at, inserted.data(), size_t(inserted.size()));
    m_text.resize(size);
    m_unsaved = true;
}

CheatLineList::FileState CheatLineList::load(const QString &path)
{
    return take(readRegularFile(path, MaxFileSize, std::exchange(m_text, {})));
}

CheatLineList::FileState CheatLineList::take(FileRead read)
{
    if (m_text.capacity() > m_spare.capacity())
        m_spare = std::move(m_text);
    m_text.clear();
    m_unsaved = false;
    m_form = Form::Written; // no text
    m_byteOrderMark = false;
    m_failure.clear();
    m_stamp = read.stamp;
    switch (read.status) {
    case FileRead::Missing:
        m_state = FileState::Missing;
        break;
    case FileRead::Unreadable:
        m_state = FileState::Unreadable;
        m_failure = read.reason;
        break;
    case FileRead::Read:
        if (const char *encoding = wideEncoding(read.bytes)) {
            // Rewriting it line by line as bytes would garble every line.
            m_state = FileState::Unreadable;
            m_failure = wideEncodingText(encoding);
            break;
        }
        m_state = FileState::Read;
        m_text = std::move(read.bytes);
        m_form = Form::Unknown;
        m_byteOrderMark = QByteArrayView(m_text).startsWith(ByteOrderMark);
        break;
    }
    return m_state;
}

QString CheatLineList::save(const QString &path)
{
    return write(path, nullptr);
}

QString CheatLineList::write(const QString &path, const FileIdentity *expected)
{
    m_changedMeanwhile = false;
    m_lateBytes.clear();
    if (m_state == FileState::Unreadable)
        return m_failure;
    toWrittenForm();
    // A file this program could not read back would lock the player out of
    // their own options: it stays as it was.
    if (m_text.size() > MaxFileSize)
        return tooLargeToSaveText(m_text.size());
    // The new file takes the old one's place only when complete, so the game
    // never finds a half-written or empty cheat file.
    AtomicFile file(path);
    if (expected)
        file.expectTarget(*expected);
    QString reason = file.open();
    if (reason.isEmpty())
        reason = file.write(m_text);
    if (reason.isEmpty())
        reason = file.commit();
    if (!reason.isEmpty()) {
        m_changedMeanwhile = file.targetChanged();
        return reason;
    }
    m_lateBytes = file.lateBytes();
    m_unsaved = false;
    m_state = FileState::Read;
    m_stamp = fileStamp(path);
    return {};
}

bool CheatLineList::changedSince(const FileRead &now) const
{
    if (m_state == FileState::Missing)
        return now.status != FileRead::Missing;
    // Lines changed and not saved: the file's bytes are no longer here to
    // compare, and its stamp tells.
    return now.status != FileRead::Read || now.stamp != m_stamp
        || (!m_unsaved && QByteArrayView(now.bytes) != QByteArrayView(m_text));
}

CheatLineList::Update CheatLineList::update(const QString &path,
                                            const std::function<void(CheatLineList &)> &change)
{
    return lockedUpdate(path, nullptr, change);
}

CheatLineList::Update CheatLineList::update(const QString &path, const CheatStateReader &shown,
                                            const std::function<void(CheatLineList &)> &change)
{
    return lockedUpdate(path, &shown, change);
}

CheatLineList::Update CheatLineList::lockedUpdate(const QString &path, const CheatStateReader *shown,
                                                  const std::function<void(CheatLineList &)> &change)
{
    // Another copy of the program that writes now finishes first: the caller
    // tries again later, and this one then reads what it wrote. Without locks
    // the checks before the rename are all there is.
    const WriterLock lock(path);
    Update done;
    if (lock.state() == WriterLock::Busy) {
        done.result = Update::Busy;
        return done;
    }
    if (!shown)
        return writeChange(path, change, done, false);
    if (shown->state() == FileState::Unreadable) {
        FileRead unreadable;
        unreadable.status = FileRead::Unreadable;
        unreadable.reason = shown->failure();
        take(std::move(unreadable));
    } else {
        FileRead now = readRegularFile(path, MaxFileSize, std::exchange(m_spare, {}));
        done.reread = !shown->stillSays(now);
        take(std::move(now));
    }
    return writeChange(path, change, done, true);
}

CheatLineList::Update CheatLineList::writeChange(const QString &path,
                                                 const std::function<void(CheatLineList &)> &change,
                                                 Update done, bool justRead)
{
    // Lines another program appended to the old file as it was replaced.
    QByteArray late;
    for (int attempt = 1;; ++attempt) {
        // Most often the file is as it was left, which is checked without
        // reading it whole; otherwise it is read again and compared. Lines read
        // just now, under the lock, are not read a second time: the look at
        // the file before the rename still tells a change since.
        const bool asLeft = (justRead && attempt == 1)
            || (m_state == FileState::Read && !m_unsaved && fileHolds(path, m_stamp, m_text));
        if (!asLeft && m_state != FileState::Unreadable) {
            FileRead now = readRegularFile(path, MaxFileSize, std::exchange(m_spare, {}));
            const bool changed = changedSince(now);
            done.reread = done.reread || changed;
            // Lines changed and not saved (a save that failed) are dropped:
            // the change is applied to what the file holds.
            if (changed || m_unsaved)
                take(std::move(now));
        }
        if (m_state == FileState::Unreadable) {
            done.result = Update::Refused;
            done.reason = m_failure;
            return done;
        }
        if (!late.isEmpty() && m_state == FileState::Read) {
            // They go at the end of what the file holds now, as appended lines do.
            FileRead merged;
            merged.status = FileRead::Read;
            merged.bytes = toBytes() + late;
            merged.stamp = m_stamp;
            take(std::move(merged));
        }
        // The file the lines came from, looked at again just before the new
        // one takes its place: a program that takes no lock may append to it
        // at any moment until then.
        const FileIdentity before = fileIdentity(path);
        const bool stillRead = m_state == FileState::Missing
            ? before.size < 0
            : before.size == m_stamp.size && before.modifiedNs == m_stamp.modifiedNs;
        if (stillRead) {
            change(*this);
            done.reason = write(path, &before);
            if (done.reason.isEmpty() && (m_lateBytes.isEmpty() || attempt >= MaxWriteAttempts)) {
                done.result = Update::Saved;
                return done;
            }
            if (done.reason.isEmpty()) {
                // Saved, but lines came late into the old file: saved again with them.
                late = m_lateBytes;
                done.reread = true;
                continue;
            }
            if (!m_changedMeanwhile) {
                done.result = Update::SaveFailed;
                return done;
            }
        }
        // Changed meanwhile: read, apply the change to what it holds now and
        // write again, a few times at most.
        done.reread = true;
        m_stamp = {};
        if (attempt >= MaxWriteAttempts) {
            done.result = Update::ChangedMeanwhile;
            done.reason = changedMeanwhileText();
            return done;
        }
    }
}

void CheatLineList::replaceOrAppend(bool boolprop, QByteArrayView key, QByteArrayView newLine)
{
    toWrittenForm();
    const QByteArray head = folded(boolprop ? "boolprop " + key.toByteArray() : key.toByteArray());
    // Where each line of the key begins (most often one, or none), then each
    // replaced from the last, so that the places before it stay.
    QVarLengthArray<qsizetype, 4> found;
    findLinesBeginning(m_text.constData(), firstLineAt(), m_text.size(), head,
                       [&found](qsizetype at) { found.append(at); });
    if (found.isEmpty()) {
        splice(m_text.size(), 0, newLine.toByteArray() + "\r\n");
        return;
    }
    for (qsizetype i = found.size() - 1; i >= 0; --i) {
        const qsizetype at = found[i];
        const char *const text = m_text.constData();
        const auto *end = static_cast<const char *>(
            std::memchr(text + at + head.size(), '\r', size_t(m_text.size() - at - head.size())));
        splice(at, end - text - at, newLine);
    }
}

void CheatLineList::setBoolpropCheat(const QString &key, bool on)
{
    const QByteArray name = key.toUtf8();
    replaceOrAppend(true, name, "boolProp " + name + ' ' + fixBoolean(on).toLatin1());
}

void CheatLineList::setBasicCheat(const QString &key, bool on)
{
    const QByteArray name = key.toUtf8();
    replaceOrAppend(false, name, name + ' ' + fixBasic(on).toLatin1());
}

qsizetype CheatLineList::removeBoolpropCheats(std::span<const QByteArrayView> keys)
{
    QList<QByteArray> lowerKeys;
    for (QByteArrayView key : keys)
        lowerKeys << folded(key);
    const qsizetype removed = render(m_spare, [&](const char *line, qsizetype length) {
        return std::any_of(lowerKeys.begin(), lowerKeys.end(), [&](const QByteArray &key) {
            return optionLineMatches(line, length, key);
        });
    });
    if (removed > 0) {
        std::swap(m_text, m_spare);
        m_form = Form::Written;
        m_unsaved = true;
    }
    return removed;
}

bool CheatLineList::holdsOnlyBlankLines() const
{
    bool blank = true;
    forEachLine([&](const char *line, qsizetype length) {
        blank = blank && std::all_of(line, line + length, [](char c) { return c == ' ' || c == '\t'; });
    });
    return blank;
}

void CheatLineList::boolpropStates(std::span<const QByteArrayView> keys, std::span<bool> out) const
{
    readBoolpropStates(m_text, keys, out);
}

bool CheatLineList::isBoolpropCheatOn(const QString &key, bool defaultOn) const
{
    const QByteArray name = key.toUtf8();
    const QByteArrayView keys[] = {name};
    bool result[] = {defaultOn};
    boolpropStates(keys, result);
    return result[0];
}

bool CheatLineList::isBasicCheatOn(const QString &key, bool defaultOn) const
{
    const QByteArray name = key.toUtf8();
    const QByteArrayView keys[] = {name};
    bool result[] = {defaultOn};
    const StateReader reader(false, "on", "off", keys, result);
    forEachLine([&reader](const char *line, qsizetype length) { reader.read(line, length); });
    return result[0];
}

QString tooLargeToSaveText(qint64 size)
{
    return QCoreApplication::translate("Options", "With this change the file would hold %1 bytes, more "
                                                  "than the %2 MiB that can be read back, so it is left "
                                                  "as it is.")
        .arg(size)
        .arg(CheatLineList::MaxFileSize / (1024 * 1024));
}

QString cheatSaveFailedText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Options", "The game options could not be saved to") + CR + path
        + CR + CR + reason + CR + CR
        + QCoreApplication::translate("Options", "The game will start with the options it had before.");
}

QString cheatReadFailedText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Options", "The game options could not be read from") + CR + path
        + CR + CR + reason + CR + CR
        + QCoreApplication::translate("Options", "The file is left as it is: options cannot be changed "
                                                 "here until it can be read in full.");
}
