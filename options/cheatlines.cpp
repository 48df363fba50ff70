#include "options/cheatlines.h"

#include "files/filewrite.h"
#include "dialogs/messages.h"
#include "options/cheatstates.h"
#include "options/cheattext.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <utility>

using namespace CheatText;

namespace {

// Whether a setter replaces the line: it is the head ("boolprop " or none)
// and the whole key in any case, followed by a blank or the end of the line.
// A player's own "boolProp useEffectsOnLots true" is no line of the option
// "useEffects", and stays byte for byte.
inline bool setterMatches(const char *line, qsizetype length, bool boolprop,
                          QByteArrayView foldedKey)
{
    const qsizetype head = boolprop ? BoolpropHeadSize : 0;
    const qsizetype end = head + foldedKey.size();
    return length >= end && !isPlayersNote(line, length)
        && (!boolprop || startsWithBoolprop(line))
        && equalsFolded(line + head, foldedKey.data(), foldedKey.size())
        && (length == end || line[end] == ' ' || line[end] == '\t');
}

// Whether the line is a boolprop line of exactly this key, as Restore
// Defaults removes them: the lines a toggle of the key replaces.
inline bool optionLineMatches(const char *line, qsizetype length, QByteArrayView foldedKey)
{
    return setterMatches(line, length, true, foldedKey);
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

void CheatLineList::split() const
{
    if (m_split)
        return;
    m_split = true;
    m_lines.clear();
    m_lines.reserve(size_t(m_text.size() / 32));
    const char *const text = m_text.constData();
    scanLines(text, firstLineAt(), m_text.size(), [&](const char *line, qsizetype length) {
        m_lines.push_back({quint32(line - text), quint32(length)});
    });
}

template<typename Visit>
void CheatLineList::forEachLine(Visit &&visit) const
{
    const char *const text = m_text.constData();
    if (!m_split) {
        // Lines are split only when the first one changes: reading the states
        // looks at the text itself.
        scanLines(text, firstLineAt(), m_text.size(), visit);
        return;
    }
    for (const Span s : m_lines)
        visit(text + s.offset, qsizetype(s.length));
}

qsizetype CheatLineList::count() const
{
    split();
    return qsizetype(m_lines.size());
}

QList<QByteArray> CheatLineList::lines() const
{
    QList<QByteArray> out;
    out.reserve(count());
    forEachLine([&](const char *line, qsizetype length) { out.append(QByteArray(line, length)); });
    return out;
}

QByteArray CheatLineList::toBytes() const
{
    QByteArray out;
    render(out);
    return out;
}

void CheatLineList::render(QByteArray &out) const
{
    split();
    qsizetype size = firstLineAt();
    for (const Span s : m_lines)
        size += s.length + 2;
    // Room for the lines that later toggles add, so that adding one does not
    // copy the whole text.
    out.reserve(size + 4096);
    out.resize(size);
    char *p = out.data();
    if (m_byteOrderMark) {
        std::memcpy(p, ByteOrderMark.data(), size_t(ByteOrderMark.size()));
        p += ByteOrderMark.size();
    }
    const char *const text = m_text.constData();
    for (const Span s : m_lines) {
        std::memcpy(p, text + s.offset, s.length);
        p += s.length;
        *p++ = '\r';
        *p++ = '\n';
    }
}

CheatLineList::FileState CheatLineList::load(const QString &path)
{
    return take(readRegularFile(path, MaxFileSize, std::exchange(m_text, {})));
}

CheatLineList::FileState CheatLineList::take(FileRead read)
{
    m_lines.clear();
    m_split = false;
    if (m_text.capacity() > m_spare.capacity())
        m_spare = std::move(m_text);
    m_text.clear();
    m_savedSize = 0;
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
        m_savedSize = m_text.size();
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
    render(m_spare);
    // A file this program could not read back would lock the player out of
    // their own options: it stays as it was.
    if (m_spare.size() > MaxFileSize)
        return tooLargeToSaveText(m_spare.size());
    // The new file takes the old one's place only when complete, so the game
    // never finds a half-written or empty cheat file.
    AtomicFile file(path);
    if (expected)
        file.expectTarget(*expected);
    QString reason = file.open();
    if (reason.isEmpty())
        reason = file.write(m_spare);
    if (reason.isEmpty())
        reason = file.commit();
    if (!reason.isEmpty()) {
        m_changedMeanwhile = file.targetChanged();
        return reason;
    }
    m_lateBytes = file.lateBytes();
    // The file now holds the lines: they point into its bytes from here on.
    quint32 at = quint32(firstLineAt());
    for (Span &s : m_lines) {
        s.offset = at;
        at += s.length + 2;
    }
    std::swap(m_text, m_spare);
    m_savedSize = m_text.size();
    m_state = FileState::Read;
    m_stamp = fileStamp(path);
    return {};
}

bool CheatLineList::changedSince(const FileRead &now) const
{
    if (m_state == FileState::Missing)
        return now.status != FileRead::Missing;
    return now.status != FileRead::Read || now.stamp != m_stamp
        || QByteArrayView(now.bytes) != QByteArrayView(m_text).first(m_savedSize);
}

CheatLineList::Update CheatLineList::update(const QString &path,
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
    return writeChange(path, change, done);
}

CheatLineList::Update CheatLineList::update(const QString &path, const CheatStateReader &shown,
                                            const std::function<void(CheatLineList &)> &change)
{
    const WriterLock lock(path);
    Update done;
    if (lock.state() == WriterLock::Busy) {
        done.result = Update::Busy;
        return done;
    }
    if (shown.state() == FileState::Unreadable) {
        FileRead unreadable;
        unreadable.status = FileRead::Unreadable;
        unreadable.reason = shown.failure();
        take(std::move(unreadable));
    } else {
        FileRead now = readRegularFile(path, MaxFileSize, std::exchange(m_spare, {}));
        done.reread = !shown.stillSays(now);
        take(std::move(now));
    }
    return writeChange(path, change, done);
}

CheatLineList::Update CheatLineList::writeChange(const QString &path,
                                                 const std::function<void(CheatLineList &)> &change,
                                                 Update done)
{
    // Lines another program appended to the old file as it was replaced.
    QByteArray late;
    for (int attempt = 1;; ++attempt) {
        // Most often the file is as it was left, which is checked without
        // reading it whole; otherwise it is read again and compared.
        const bool asLeft = m_state == FileState::Read
            && fileHolds(path, m_stamp, QByteArrayView(m_text).first(m_savedSize));
        if (!asLeft && m_state != FileState::Unreadable) {
            FileRead now = readRegularFile(path, MaxFileSize, std::exchange(m_spare, {}));
            const bool changed = changedSince(now);
            done.reread = done.reread || changed;
            if (changed)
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
            done.reason = QCoreApplication::translate("Files", "Another program changed the file meanwhile.");
            return done;
        }
    }
}

CheatLineList::Span CheatLineList::store(QByteArrayView newLine)
{
    split();
    const Span s{quint32(m_text.size()), quint32(newLine.size())};
    m_text.append(newLine);
    return s;
}

void CheatLineList::replaceOrAppend(bool boolprop, QByteArrayView key, QByteArrayView newLine)
{
    const QByteArray lowerKey = folded(key);
    const Span fresh = store(newLine);
    const char *const text = m_text.constData();
    bool found = false;
    for (Span &s : m_lines) {
        if (setterMatches(text + s.offset, s.length, boolprop, lowerKey)) {
            s = fresh;
            found = true;
        }
    }
    if (!found)
        m_lines.push_back(fresh);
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
    split();
    QList<QByteArray> lowerKeys;
    for (QByteArrayView key : keys)
        lowerKeys << folded(key);
    const auto before = m_lines.size();
    const char *const text = m_text.constData();
    std::erase_if(m_lines, [&](Span s) {
        return std::any_of(lowerKeys.begin(), lowerKeys.end(), [&](const QByteArray &key) {
            return optionLineMatches(text + s.offset, s.length, key);
        });
    });
    return qsizetype(before - m_lines.size());
}

bool CheatLineList::holdsOnlyBlankLines() const
{
    bool blank = true;
    forEachLine([&](const char *line, qsizetype length) {
        blank = blank && std::all_of(line, line + length, [](char c) { return c == ' ' || c == '\t'; });
    });
    return blank;
}

void CheatLineList::states(bool boolprop, QByteArrayView onWord, QByteArrayView offWord,
                           std::span<const QByteArrayView> keys, std::span<bool> states) const
{
    if (boolprop && !m_split) {
        readBoolpropStates(m_text, keys, states);
        return;
    }
    const StateReader reader(boolprop, onWord, offWord, keys, states);
    forEachLine([&reader](const char *line, qsizetype length) { reader.read(line, length); });
}

void CheatLineList::boolpropStates(std::span<const QByteArrayView> keys, std::span<bool> out) const
{
    states(true, "true", "false", keys, out);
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
    states(false, "on", "off", keys, result);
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
