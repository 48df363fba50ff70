#pragma once

#include "files/fileread.h"
#include "options/cheatlines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <span>
#include <vector>

// Reads only the states of boolprop keys from the cheat file, a piece at a
// time, without keeping its text: entering the options on a large file costs
// no memory of its size. What it read is kept to tell, when the file is next
// read whole, whether it still says the same (see CheatLineList::update).
class CheatStateReader
{
public:
    using FileState = CheatLineList::FileState;

    // The file is read this many bytes at a time (more for a longer line).
    static constexpr qsizetype PieceSize = 256 * 1024;

    // Reads the states of the keys (isBoolpropCheatOn of CheatLineList for
    // each, `states` holding the defaults on entry). state() and failure() are
    // those CheatLineList::load would give; a file that cannot be read in full
    // leaves every default.
    FileState read(const QString &path, std::span<const QByteArrayView> keys, std::span<bool> states,
                   qsizetype pieceSize = PieceSize);
    FileState state() const { return m_state; }
    const QString &failure() const { return m_failure; }

    // Whether the file, read whole now, is still what the last read() found:
    // readable, with the same stamp and the same states of the keys.
    bool stillSays(const FileRead &now) const;

private:
    // The pieces the file passes through, kept from one read to the next.
    QByteArray m_piece;
    FileState m_state = FileState::Missing;
    QString m_failure;
    FileStamp m_stamp;
    std::vector<QByteArray> m_keys;
    std::vector<bool> m_defaults;
    std::vector<bool> m_states;
};
