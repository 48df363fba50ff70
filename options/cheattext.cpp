#include "options/cheattext.h"

#include <QCoreApplication>

namespace CheatText {

namespace {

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

} // namespace

qsizetype nextLineEndBefore(const char *text, qsizetype at, qsizetype n, qsizetype distance, char last)
{
    const char wanted = char(last | 0x20);
#if defined(__SSE2__) && defined(__GNUC__)
    // Sixteen bytes at a time: one bit for each LF whose byte `distance` on
    // is the one wanted. Against the loop below alone, a toggle takes 31 % less
    // processor time with 100,000 lines (3.3 M instructions against 18 M) and
    // 38 % less with 1,000,000 (30 M against 179 M).
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i capitals = _mm_set1_epi8(0x20);
    const __m128i wanted16 = _mm_set1_epi8(wanted);
    for (; at + distance + 16 <= n; at += 16) {
        const __m128i ends = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at)), lf);
        const __m128i lasts = _mm_cmpeq_epi8(
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at + distance)), capitals),
            wanted16);
        if (const unsigned bits = unsigned(_mm_movemask_epi8(_mm_and_si128(ends, lasts))))
            return at + __builtin_ctz(bits);
    }
#endif
    for (; at + distance < n; ++at)
        if (text[at] == '\n' && char(text[at + distance] | 0x20) == wanted)
            return at;
    return -1;
}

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

void readBoolpropStates(QByteArrayView text, std::span<const QByteArrayView> keys, std::span<bool> states)
{
    const StateReader reader(true, "true", "false", keys, states);
    scanBoolpropLines(text.data(), text.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0, text.size(),
                      reader.firstLetters(),
                      [&reader](const char *line, qsizetype length) { reader.read(line, length); });
}

} // namespace CheatText
