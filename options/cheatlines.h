#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The game's start-up cheat file (Config/userStartup.cheat) held as its lines.
//
// The game reads one cheat per line. Two kinds are managed here:
//   boolprop cheat  "boolProp <key> true" / "boolProp <key> false"
//   basic cheat     "<key> on" / "<key> off"
// Every other line, comments and blank lines included, is the player's own and
// is written back byte for byte in its place. Lines are kept as raw bytes: the
// file's encoding is never guessed, so nothing the program does not change can
// be altered by a round trip through a code page.
class CheatLineList
{
public:
    // Empties the list and reads the file into it. A file that cannot be opened
    // leaves the list empty and returns false.
    bool load(const QString &path);

    // Writes every line, each ended by CR LF, as a whole new file that replaces
    // the old one in one step. On failure the old file is untouched and the
    // system's reason is returned; an empty result means success.
    QString save(const QString &path) const;

    static QString fixBoolean(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString fixBasic(bool value) { return value ? QStringLiteral("on") : QStringLiteral("off"); }

    // Replace every line that begins, in any letter case, with "boolprop <key>"
    // (or "<key>" for a basic cheat) by the line for the new state; append it
    // when there is none. The key keeps the caller's letter case.
    void setBoolpropCheat(const QString &key, bool on);
    void setBasicCheat(const QString &key, bool on);

    // The state that the last whole line for the key says, in any letter case;
    // `defaultOn` when no line says either.
    bool isBoolpropCheatOn(const QString &key, bool defaultOn = false) const;
    bool isBasicCheatOn(const QString &key, bool defaultOn = false) const;

    const QList<QByteArray> &lines() const { return m_lines; }

    // The file's bytes split into lines: a line ends at CR LF, LF or a lone CR;
    // a last line without an end is a line too.
    static QList<QByteArray> splitLines(const QByteArray &bytes);
    QByteArray toBytes() const;

private:
    void replaceOrAppend(const QByteArray &lowerPrefix, const QByteArray &newLine);
    bool lastState(const QByteArray &lowerOn, const QByteArray &lowerOff, bool defaultOn) const;

    QList<QByteArray> m_lines;
};

// The warning shown when the options cannot be written to the game's file.
QString cheatSaveFailedText(const QString &path, const QString &reason);
