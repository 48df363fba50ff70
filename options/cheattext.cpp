#include "options/cheattext.h"

#include <QCoreApplication>

namespace CheatText {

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
    // Without a mark: some editors write UTF-16 so. Text of the game's cheats is
    // ASCII, so every other byte is NUL; a NUL here and there in 8-bit text is
    // no sign of it.
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), WideEncodingHead));
    if (head.size() >= 2) {
        bool oddNul = true;
        bool evenNul = true;
        for (qsizetype i = 0; i < head.size() && (oddNul || evenNul); ++i) {
            if (head[i] != '\0')
                (i % 2 ? oddNul : evenNul) = false;
        }
        if (oddNul)
            return "UTF-16 (little-endian)";
        if (evenNul)
            return "UTF-16 (big-endian)";
    }
    return nullptr;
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
