#include "options/cheatstates.h"

#include "options/cheattext.h"

#include <algorithm>
#include <memory>

using namespace CheatText;

CheatStateReader::FileState CheatStateReader::read(const QString &path, std::span<const QByteArrayView> keys,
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
        path, CheatLineList::MaxFileSize, m_piece,
        [&](const char *data, qsizetype size, bool atEnd) -> qsizetype {
            qsizetype from = 0;
            if (first) {
                // What the text is, from its head, before any line of it is read.
                // The program's pieces are far larger than the head, so only the
                // tests' small pieces ever wait here for more of it.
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
    m_stamp = read.stamp;
    m_failure = read.reason;
    m_keys.clear();
    m_defaults.clear();
    m_states.clear();
    switch (read.status) {
    case FileRead::Missing:
        m_state = FileState::Missing;
        m_failure.clear();
        break;
    case FileRead::Unreadable:
        m_state = FileState::Unreadable;
        break;
    case FileRead::Read:
        m_state = FileState::Read;
        m_failure.clear();
        for (QByteArrayView key : keys)
            m_keys.push_back(key.toByteArray());
        m_defaults.assign(states.begin(), states.end());
        m_states.assign(found.get(), found.get() + keys.size());
        std::copy(found.get(), found.get() + keys.size(), states.begin());
        break;
    }
    return m_state;
}

bool CheatStateReader::stillSays(const FileRead &now) const
{
    if (m_state == FileState::Missing)
        return now.status == FileRead::Missing;
    // Its bytes were not kept to be compared: the file is as it was when its
    // stamp is and its states are.
    if (m_state != FileState::Read || now.status != FileRead::Read || now.stamp != m_stamp
        || wideEncoding(now.bytes))
        return false;
    const std::vector<QByteArrayView> keys(m_keys.begin(), m_keys.end());
    const std::unique_ptr<bool[]> states(new bool[keys.size()]);
    std::copy(m_defaults.begin(), m_defaults.end(), states.get());
    readBoolpropStates(now.bytes, keys, std::span<bool>(states.get(), keys.size()));
    return std::equal(m_states.begin(), m_states.end(), states.get());
}
