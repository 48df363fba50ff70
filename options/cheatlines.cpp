#include "options/cheatlines.h"

#include "files/filewrite.h"
#include "dialogs/messages.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__SSE2__) && defined(__GNUC__)
#include <emmintrin.h>
#endif

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF", 3);
constexpr qsizetype BoolpropHeadSize = 9; // "boolprop "

// Letter case does not count when lines are matched, but only ASCII letters
// fold: lines are raw bytes in whatever encoding the player's editor used, and
// a non-ASCII byte must never equal another one (a Latin-1 folding would match
// bytes inside UTF-8 text). Lines are compared in place, never copied.
constexpr char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
}

QByteArray folded(QByteArrayView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), out.begin(), [](char c) { return foldAscii(c); });
    return out;
}

// Whether n bytes of text equal n bytes that are already folded, letter case
// aside. (Folding eight bytes at a time saved nothing measurable here: most
// lines differ from a key in their first bytes.)
inline bool equalsFolded(const char *text, const char *lower, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (foldAscii(text[i]) != lower[i])
            return false;
    return true;
}

// "boolprop " in any letter case at the start of a line of at least nine bytes.
// A toggle asks it of every line, and comparing the eight letters as one word
// makes its search of the lines for the key nearly three times cheaper than a
// loop over them: setting bit 5 of a byte turns exactly the ASCII capitals into
// small letters, and no other byte into one.
inline bool startsWithBoolprop(const char *line)
{
    quint64 word;
    quint64 letters;
    std::memcpy(&word, line, 8);
    std::memcpy(&letters, "boolprop", 8);
    return (word | 0x2020202020202020ull) == letters && line[8] == ' ';
}

// Comments and blank lines are the player's: no option reads or replaces them.
inline bool isPlayersNote(const char *line, qsizetype length)
{
    return length == 0 || line[0] == '#';
}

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

#if defined(__SSE2__) && defined(__GNUC__)
// One bit for each LF and one for each CR among the sixteen bytes at p.
struct LineEndBits {
    unsigned lfs;
    unsigned crs;
};
inline LineEndBits lineEndBits(const char *p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    return {unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))),
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))))};
}
#endif

// Calls line(begin, length) for each line of text[from, n): a line ends at
// LF, at CR LF or at a lone CR; a last line without an end is a line too.
template<typename Line>
inline void scanLines(const char *text, qsizetype from, qsizetype n, Line &&line)
{
    qsizetype begin = from;
    // Each CR or LF found ends the line begun at `begin`, except the LF of a CR LF.
    const auto endAt = [&](qsizetype at) {
        if (at < begin)
            return; // the LF of a CR LF found in the block before
        line(text + begin, at - begin);
        begin = at + (text[at] == '\r' && at + 1 < n && text[at + 1] == '\n' ? 2 : 1);
    };
    qsizetype at = from;
#if defined(__SSE2__) && defined(__GNUC__)
    // Sixteen bytes at a time: one bit for each CR or LF among them. This reads
    // a file's lines in well under half the time that looking for each end with
    // memchr takes, the other branch below.
    for (; at + 16 <= n; at += 16) {
        const auto [lfs, crs] = lineEndBits(text + at);
        unsigned ends = crs | (lfs & ~(crs << 1));
        while (ends) {
            endAt(at + __builtin_ctz(ends));
            ends &= ends - 1;
        }
    }
    for (; at < n; ++at)
        if (text[at] == '\n' || text[at] == '\r')
            endAt(at);
#else
    while (at < n) {
        const auto *lf = static_cast<const char *>(std::memchr(text + at, '\n', size_t(n - at)));
        const qsizetype lineEnd = lf ? lf - text : n;
        while (const auto *cr = static_cast<const char *>(
                   std::memchr(text + at, '\r', size_t(lineEnd - at)))) {
            endAt(cr - text);
            at = cr - text + 1;
        }
        if (lf)
            endAt(lineEnd);
        at = lineEnd + 1;
    }
#endif
    if (begin < n)
        line(text + begin, n - begin);
}

// Calls line(begin, length) for each line of text[from, n) that begins with
// "boolprop " in any letter case followed by a byte that `firsts` holds
// (folded): the only lines that can say the state of a key beginning so.
// Instead of finding every line end it looks, sixty-four bytes at a time, for
// the letter b in either case, and takes one only where a line begins (at
// `from`, or after a CR or LF); only that line's own end is then found. On the
// benchmark's file of player's lines this reads the states in 60 % fewer
// instructions than visiting every line, and the rounds of sixty-four bytes
// take 30 % fewer than rounds of sixteen. The key's first letter is looked at
// before the head: most boolprop lines of a player's are no option's.
template<typename Line>
inline void scanBoolpropLines(const char *text, qsizetype from, qsizetype n,
                              const std::array<bool, 256> &firsts, Line &&line)
{
    const auto lineEnd = [&](qsizetype at) {
#if defined(__SSE2__) && defined(__GNUC__)
        for (; at + 16 <= n; at += 16) {
            const auto [lfs, crs] = lineEndBits(text + at);
            if (lfs | crs)
                return at + __builtin_ctz(lfs | crs);
        }
#endif
        while (at < n && text[at] != '\n' && text[at] != '\r')
            ++at;
        return at;
    };
    // A b or B at `at`: the start of a boolprop line?
    const auto candidate = [&](qsizetype at) {
        if (at > from && text[at - 1] != '\n' && text[at - 1] != '\r')
            return; // inside a line
        if (n - at <= BoolpropHeadSize || !firsts[uchar(foldAscii(text[at + BoolpropHeadSize]))]
            || !startsWithBoolprop(text + at))
            return;
        line(text + at, lineEnd(at + BoolpropHeadSize) - at);
    };
    qsizetype at = from;
#if defined(__SSE2__) && defined(__GNUC__)
    // Sixty-four bytes a round, one bit for each b among them: most rounds
    // find none, and four blocks to a test cost half as much as one.
    const __m128i capitals = _mm_set1_epi8(0x20);
    const __m128i b = _mm_set1_epi8('b');
    const auto bsIn = [&](qsizetype block) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + block));
        return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, capitals), b))));
    };
    for (; at + 64 <= n; at += 64) {
        quint64 bs = bsIn(at) | bsIn(at + 16) << 16 | bsIn(at + 32) << 32 | bsIn(at + 48) << 48;
        while (bs) {
            candidate(at + __builtin_ctzll(bs));
            bs &= bs - 1;
        }
    }
#endif
    for (; at < n; ++at)
        if (foldAscii(text[at]) == 'b')
            candidate(at);
}

// How many bytes at the start tell whether a text is wide (see wideEncoding).
constexpr qsizetype WideEncodingHead = 4096;

// UTF-16 without a byte-order mark, told as a careful editor tells it from the
// head of a file. Its line ends are 16-bit units: CR LF as "0d 00 0a 00" (or
// "00 0d 00 0a" big-endian), or two LF units "0a 00" ("00 0a") at the offsets
// of whole units, which 8-bit text does not hold. Latin text also has NUL in a
// large share of one byte parity, and none in the other; Cyrillic or Chinese
// text has no NUL at all but its line ends. A stray NUL in 8-bit text is
// neither, and such a file is edited as it is.
const char *unmarkedUtf16(QByteArrayView head)
{
    qsizetype nuls[2] = {0, 0};     // at even and odd offsets
    qsizetype lfUnits[2] = {0, 0};  // little- and big-endian
    qsizetype crLfUnits[2] = {0, 0};
    const qsizetype units = head.size() / 2;
    for (qsizetype i = 0; i + 1 < head.size(); i += 2) {
        const char a = head[i];
        const char b = head[i + 1];
        nuls[0] += a == '\0';
        nuls[1] += b == '\0';
        if (b == '\0' && a == '\n')
            ++lfUnits[0];
        if (a == '\0' && b == '\n')
            ++lfUnits[1];
        if (i + 3 < head.size()) {
            const QByteArrayView four = head.sliced(i, 4);
            crLfUnits[0] += four == QByteArrayView("\r\0\n\0", 4);
            crLfUnits[1] += four == QByteArrayView("\0\r\0\n", 4);
        }
    }
    const auto isUtf16 = [&](int order) {
        const qsizetype nulsHere = nuls[order == 0 ? 1 : 0];
        const qsizetype nulsThere = nuls[order == 0 ? 0 : 1];
        const bool lineEnds = crLfUnits[order] > 0 || lfUnits[order] >= 2;
        const bool latin = units >= 2 && nulsHere * 4 >= units && nulsThere * 8 < nulsHere;
        return (lineEnds && lfUnits[order] > lfUnits[1 - order]) || latin;
    };
    if (isUtf16(0))
        return "UTF-16 (little-endian)";
    if (isUtf16(1))
        return "UTF-16 (big-endian)";
    return nullptr;
}

// Text that cannot be edited line by line as 8-bit text: named, never rewritten.
const char *wideEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return "UTF-32 (little-endian)";
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return "UTF-32 (big-endian)";
    if (bytes.startsWith(QByteArrayView("\xFF\xFE", 2)))
        return "UTF-16 (little-endian)";
    if (bytes.startsWith(QByteArrayView("\xFE\xFF", 2)))
        return "UTF-16 (big-endian)";
    // Without a mark: some editors write UTF-16 so.
    return unmarkedUtf16(bytes.first(std::min<qsizetype>(bytes.size(), WideEncodingHead)));
}

QString wideEncodingText(const char *encoding)
{
    return QCoreApplication::translate("Options", "It holds %1 text; only 8-bit text can be changed here.")
        .arg(QLatin1String(encoding));
}

// Reads the states of keys from lines given one by one, each updating
// states[i] of the key keys[i]. A line counts for a key when it is, in any
// letter case, the head ("boolprop " or none), the key, a blank and the word
// of a state, exactly: nothing before, between or after. The last such line
// decides.
class StateReader
{
public:
    StateReader(bool boolprop, QByteArrayView onWord, QByteArrayView offWord,
                std::span<const QByteArrayView> keys, std::span<bool> states)
        : m_onWord(onWord)
        , m_offWord(offWord)
        , m_states(states)
        , m_head(boolprop ? BoolpropHeadSize : 0)
        , m_shortest(m_head + 1 + std::min(onWord.size(), offWord.size()))
        , m_boolprop(boolprop)
    {
        // The keys folded and by length, so that a line is compared only with
        // the keys as long as its own: bucket n holds m_byLength[m_firstOf[n]]
        // up to m_byLength[m_firstOf[n + 1]] (the last bucket: that many bytes
        // or more).
        for (QByteArrayView key : keys)
            ++m_firstOf[bucket(key.size()) + 1];
        for (size_t n = 1; n <= Buckets; ++n)
            m_firstOf[n] += m_firstOf[n - 1];
        m_byLength.resize(keys.size());
        std::array<qsizetype, Buckets + 1> next = m_firstOf;
        for (size_t i = 0; i < keys.size(); ++i)
            m_byLength[size_t(next[bucket(keys[i].size())]++)] = {folded(keys[i]), i};
        // The first letters the keys begin with, folded: a line whose key
        // begins with another is none of theirs, however it ends.
        for (QByteArrayView key : keys) {
            if (key.isEmpty())
                m_firstLetters.fill(true);
            else
                m_firstLetters[uchar(foldAscii(key.front()))] = true;
        }
    }

    const std::array<bool, 256> &firstLetters() const { return m_firstLetters; }

    void read(const char *line, qsizetype length) const
    {
        if (length < m_shortest || isPlayersNote(line, length)
            || (m_boolprop && !startsWithBoolprop(line))
            || !m_firstLetters[uchar(foldAscii(line[m_head]))])
            return;
        bool on;
        qsizetype keyLength;
        if (endsWith(line, length, m_onWord)) {
            on = true;
            keyLength = length - m_head - 1 - m_onWord.size();
        } else if (endsWith(line, length, m_offWord)) {
            on = false;
            keyLength = length - m_head - 1 - m_offWord.size();
        } else {
            return;
        }
        if (keyLength < 0)
            return;
        const size_t n = bucket(keyLength);
        for (qsizetype k = m_firstOf[n]; k < m_firstOf[n + 1]; ++k) {
            const Key &key = m_byLength[size_t(k)];
            if (key.lower.size() == keyLength
                && equalsFolded(line + m_head, key.lower.constData(), keyLength))
                m_states[key.index] = on;
        }
    }

private:
    static constexpr qsizetype Buckets = 64;
    static size_t bucket(qsizetype length) { return size_t(std::min(length, Buckets - 1)); }
    // Does the line end with a blank and this word?
    static bool endsWith(const char *line, qsizetype length, QByteArrayView word)
    {
        return length > word.size() && line[length - word.size() - 1] == ' '
            && equalsFolded(line + length - word.size(), word.data(), word.size());
    }

    struct Key {
        QByteArray lower;
        size_t index;
    };
    QByteArrayView m_onWord;
    QByteArrayView m_offWord;
    std::span<bool> m_states;
    qsizetype m_head;
    qsizetype m_shortest;
    bool m_boolprop;
    std::array<qsizetype, Buckets + 1> m_firstOf{};
    std::vector<Key> m_byLength;
    std::array<bool, 256> m_firstLetters{};
};

// The states of boolprop keys that a whole file's text says, from the lines
// that begin with "boolprop " alone.
void readBoolpropStates(QByteArrayView text, std::span<const QByteArrayView> keys, std::span<bool> states)
{
    const StateReader reader(true, "true", "false", keys, states);
    scanBoolpropLines(text.data(), text.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0, text.size(),
                      reader.firstLetters(),
                      [&reader](const char *line, qsizetype length) { reader.read(line, length); });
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

QByteArrayView CheatLineList::line(qsizetype i) const
{
    split();
    const Span s = m_lines[size_t(i)];
    return {m_text.constData() + s.offset, qsizetype(s.length)};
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
    // Lines that lie one after the other in the text, each already ended by
    // CR LF, are copied as one run.
    const char *const text = m_text.constData();
    const qsizetype textSize = m_text.size();
    qsizetype runBegin = 0;
    qsizetype runEnd = 0;
    const auto flush = [&] {
        std::memcpy(p, text + runBegin, size_t(runEnd - runBegin));
        p += runEnd - runBegin;
        runBegin = runEnd = 0;
    };
    for (const Span s : m_lines) {
        const qsizetype end = qsizetype(s.offset) + s.length;
        if (end + 2 <= textSize && text[end] == '\r' && text[end + 1] == '\n') {
            if (runEnd != qsizetype(s.offset) || runEnd == 0) {
                flush();
                runBegin = s.offset;
            }
            runEnd = end + 2;
            continue;
        }
        flush();
        std::memcpy(p, text + s.offset, s.length);
        p += s.length;
        *p++ = '\r';
        *p++ = '\n';
    }
    flush();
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
    m_textHeld = true;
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
    // Only the states were read: saving would put no lines in place of the file's.
    if (!m_textHeld)
        return QCoreApplication::translate("Files", "The file could not be read.");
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
    if (!m_textHeld) {
        // Only the states were read: the file is as it was when its stamp is
        // and its states are. (Its bytes were not kept to be compared.)
        if (now.status != FileRead::Read || now.stamp != m_stamp || wideEncoding(now.bytes))
            return true;
        const std::vector<QByteArrayView> keys(m_scanned.keys.begin(), m_scanned.keys.end());
        const std::unique_ptr<bool[]> states(new bool[keys.size()]);
        std::copy(m_scanned.defaults.begin(), m_scanned.defaults.end(), states.get());
        readBoolpropStates(now.bytes, keys, std::span<bool>(states.get(), keys.size()));
        return !std::equal(m_scanned.states.begin(), m_scanned.states.end(), states.get());
    }
    return now.status != FileRead::Read || now.stamp != m_stamp
        || QByteArrayView(now.bytes) != QByteArrayView(m_text).first(m_savedSize);
}

CheatLineList::Update CheatLineList::update(const QString &path,
                                            const std::function<void(CheatLineList &)> &change)
{
    Update done;
    // Another copy of the program that writes now finishes first: the caller
    // tries again later, and this one then reads what it wrote. Without locks
    // the checks below are all there is.
    const WriterLock lock(path);
    if (lock.state() == WriterLock::Busy) {
        done.result = Update::Busy;
        return done;
    }
    // Lines another program appended to the old file as it was replaced.
    QByteArray late;
    for (int attempt = 1;; ++attempt) {
        // Most often the file is as it was left, which is checked without
        // reading it whole; otherwise it is read again and compared.
        const bool asLeft = m_state == FileState::Read && m_textHeld
            && fileHolds(path, m_stamp, QByteArrayView(m_text).first(m_savedSize));
        if (!asLeft && m_state != FileState::Unreadable) {
            FileRead now = readRegularFile(path, MaxFileSize, std::exchange(m_spare, {}));
            // A list of which only the states were read takes the lines now.
            const bool changed = changedSince(now);
            done.reread = done.reread || changed;
            if (changed || !m_textHeld)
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

CheatLineList::FileState CheatLineList::loadBoolpropStates(const QString &path,
                                                           std::span<const QByteArrayView> keys,
                                                           std::span<bool> states, qsizetype pieceSize)
{
    // The states are read into a copy: a file that turns out not to be readable
    // in full leaves every key its default.
    const std::unique_ptr<bool[]> found(new bool[keys.size()]);
    std::copy(states.begin(), states.end(), found.get());
    const StateReader reader(true, "true", "false", keys, std::span<bool>(found.get(), keys.size()));
    const auto visit = [&reader](const char *line, qsizetype length) { reader.read(line, length); };
    m_piece.resize(std::max(pieceSize, qsizetype(1)));
    bool first = true;
    const char *encoding = nullptr;
    FileRead read = readRegularFileInPieces(
        path, MaxFileSize, m_piece, [&](const char *data, qsizetype size, bool atEnd) -> qsizetype {
            qsizetype from = 0;
            if (first) {
                // What the text is, from its head, before any line of it is read.
                if (!atEnd && size < WideEncodingHead)
                    return 0;
                first = false;
                encoding = wideEncoding(QByteArrayView(data, size));
                if (QByteArrayView(data, size).startsWith(ByteOrderMark))
                    from = ByteOrderMark.size();
            }
            if (encoding)
                return size;
            // The whole lines only: the last one may go on in the next piece.
            qsizetype end = size;
            if (!atEnd) {
                while (end > from && data[end - 1] != '\n' && data[end - 1] != '\r')
                    --end;
                if (end == from)
                    return from; // a line longer than the piece: read more of it
            }
            scanBoolpropLines(data, from, end, reader.firstLetters(), visit);
            return end;
        });
    if (read.status == FileRead::Read && encoding) {
        read.status = FileRead::Unreadable;
        read.reason = wideEncodingText(encoding);
    }
    take(std::move(read));
    if (m_state == FileState::Read) {
        m_textHeld = false;
        m_scanned.keys.clear();
        for (QByteArrayView key : keys)
            m_scanned.keys.push_back(key.toByteArray());
        m_scanned.defaults.assign(states.begin(), states.end());
        m_scanned.states.assign(found.get(), found.get() + keys.size());
        std::copy(found.get(), found.get() + keys.size(), states.begin());
    }
    return m_state;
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
