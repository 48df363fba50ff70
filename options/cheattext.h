#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#if defined(__SSE2__) && defined(__GNUC__)
#include <emmintrin.h>
#endif

// How the cheat file's text is read: its lines, the boolprop lines among them,
// the states they say, and whether the text is 8-bit at all. Shared by the
// line editor and the state reader.
namespace CheatText {

inline constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF", 3);
inline constexpr qsizetype BoolpropHeadSize = 9; // "boolprop "

// Letter case does not count when lines are matched, but only ASCII letters
// fold: lines are raw bytes in whatever encoding the player's editor used, and
// a non-ASCII byte must never equal another one (a Latin-1 folding would match
// bytes inside UTF-8 text). Lines are compared in place, never copied.
constexpr char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
}

inline QByteArray folded(QByteArrayView text)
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
    // Sixteen bytes at a time: one bit for each CR or LF among them. Against
    // looking for each end with memchr (the other branch below), Restore
    // Defaults takes 24 % less processor time with 100,000 lines (50 M
    // instructions against 66 M) and 33 % less with 1,000,000 (454 M against
    // 623 M); the first toggle of a file with LF line ends, which writes every
    // line anew, 14-15 % less (26-27 % fewer instructions).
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

// Whether text[from, n) is as the program writes it: every line ended by
// CR LF, and no CR or LF but those. Text so is changed by splicing a line into
// it; any other is first written so line by line.
inline bool isWrittenForm(const char *text, qsizetype from, qsizetype n)
{
    if (n == from)
        return true;
    if (n - from < 2 || text[n - 2] != '\r' || text[n - 1] != '\n')
        return false;
    bool afterCr = false; // the byte before is a CR: this one must be its LF
    qsizetype at = from;
#if defined(__SSE2__) && defined(__GNUC__)
    // Sixteen bytes at a time: each LF right after a CR, and each CR right
    // before an LF (in the next block for the last byte). The first toggle
    // after entering Tweak takes a quarter less processor time so than with the
    // loop below alone with 100,000 lines (9.6 M instructions against 34 M),
    // and a third less with 1,000,000 (89 M against 340 M).
    for (; at + 16 <= n; at += 16) {
        const auto [lfs, crs] = lineEndBits(text + at);
        if ((((crs << 1) | unsigned(afterCr)) & 0xFFFFu) != lfs)
            return false;
        afterCr = (crs >> 15) != 0;
    }
#endif
    for (; at < n; ++at) {
        if ((text[at] == '\n') != afterCr)
            return false;
        afterCr = text[at] == '\r';
    }
    return !afterCr;
}

// The first LF at or after `at` that has, `distance` bytes further on and
// before n, a byte that is `last` once bit 5 is set (any letter case of a
// letter, and a few other bytes alike); -1 when there is none.
qsizetype nextLineEndBefore(const char *text, qsizetype at, qsizetype n, qsizetype distance, char last);

// Calls line(begin) for the start of each line of written-form text[from, n)
// that begins with `head` (folded) in any letter case followed by a blank, a
// tab or the line's end: the lines a setter replaces. A comment, a line that
// begins with '#', is none. Instead of visiting every line it looks for the
// ends of lines that have the head's last byte in its place, and compares the
// whole head only there: a toggle finds its key's lines so in a single pass
// over the text.
template<typename Line>
inline void findLinesBeginning(const char *text, qsizetype from, qsizetype n, QByteArrayView head,
                               Line &&line)
{
    const qsizetype length = head.size();
    if (head.startsWith('#') || head.contains('\r') || head.contains('\n'))
        return; // no line can begin so
    // Is there such a line at `at`, the start of a line?
    const auto check = [&](qsizetype at) {
        if (at + length + 2 > n)
            return; // no room for the head and the line's end
        // An empty line is the player's too, as is one that begins with '#'
        // (which the head does not).
        const char after = text[at + length];
        if ((after == ' ' || after == '\t' || (after == '\r' && length > 0))
            && equalsFolded(text + at, head.data(), length))
            line(at);
    };
    if (from < n)
        check(from);
    if (length == 0) {
        for (qsizetype at = from; at + 1 < n; ++at)
            if (text[at] == '\n')
                check(at + 1);
        return;
    }
    for (qsizetype at = from; (at = nextLineEndBefore(text, at, n, length, head.back())) >= 0; ++at)
        check(at + 1);
}

// Calls line(begin, length) for each line of text[from, n) that begins with
// "boolprop " in any letter case followed by a byte that `firsts` holds
// (folded): the only lines that can say the state of a key beginning so.
// Instead of finding every line end it looks, sixty-four bytes at a time, for
// the letter b in either case, and takes one only where a line begins (at
// `from`, or after a CR or LF); only that line's own end is then found. On the
// benchmark's file of player's lines this reads the states in 60 % fewer
// instructions than visiting every line, and the rounds of sixty-four bytes
// take 30 % fewer than rounds of sixteen. Against the loop over single bytes
// below alone, entering Tweak with 100,000 lines takes 1.4 ms of processor
// time instead of 3.4 ms (9.2 M instructions against 37 M), and with
// 1,000,000 lines 5.5 ms instead of 25 ms (35 M against 322 M). The key's
// first letter is looked at before the head: most boolprop lines of a
// player's are no option's.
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
inline constexpr qsizetype WideEncodingHead = 4096;

// Text that cannot be edited line by line as 8-bit text: its encoding's name,
// or null for 8-bit text. Only the first WideEncodingHead bytes are looked at.
const char *wideEncoding(QByteArrayView bytes);
// Why a file of that encoding is not changed, for the player.
QString wideEncodingText(const char *encoding);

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
        // The keys folded, and the first letters they begin with: a line whose
        // key begins with another is none of theirs, however it ends.
        m_keys.reserve(keys.size());
        for (QByteArrayView key : keys) {
            m_keys.push_back(folded(key));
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
        for (size_t k = 0; k < m_keys.size(); ++k) {
            const QByteArray &key = m_keys[k];
            if (key.size() == keyLength && equalsFolded(line + m_head, key.constData(), keyLength))
                m_states[k] = on;
        }
    }

private:
    // Does the line end with a blank and this word?
    static bool endsWith(const char *line, qsizetype length, QByteArrayView word)
    {
        return length > word.size() && line[length - word.size() - 1] == ' '
            && equalsFolded(line + length - word.size(), word.data(), word.size());
    }

    QByteArrayView m_onWord;
    QByteArrayView m_offWord;
    std::span<bool> m_states;
    qsizetype m_head;
    qsizetype m_shortest;
    bool m_boolprop;
    std::vector<QByteArray> m_keys; // folded
    std::array<bool, 256> m_firstLetters{};
};

// The states of boolprop keys that a whole file's text says, from the lines
// that begin with "boolprop " alone: `states` holds each key's default on
// entry and its state on return.
void readBoolpropStates(QByteArrayView text, std::span<const QByteArrayView> keys, std::span<bool> states);

} // namespace CheatText
