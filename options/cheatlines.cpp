#include "cheatlines.h"

#include "messages.h"
#include "filewrite.h"

#include <QFile>

namespace {

// Comments and blank lines are the player's: no option reads or replaces them.
bool isPlayersNote(const QByteArray &line)
{
    return line.isEmpty() || line.front() == '#';
}

// Letter case does not count when lines are matched. Lines stay raw bytes and
// QByteArray folds ASCII letters only: a non-ASCII byte can never equal the
// ASCII text of a key.
QByteArray lowered(QByteArrayView text)
{
    return text.toByteArray().toLower();
}

} // namespace

QList<QByteArray> CheatLineList::splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(bytes.mid(start));
    return lines;
}

QByteArray CheatLineList::toBytes() const
{
    qsizetype size = 0;
    for (const QByteArray &line : m_lines)
        size += line.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QByteArray &line : m_lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool CheatLineList::load(const QString &path)
{
    m_lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A read that fails part way keeps the lines read before it.
    m_lines = splitLines(file.readAll());
    return true;
}

QString CheatLineList::save(const QString &path) const
{
    // The new file takes the old one's place only when complete, so the game
    // never finds a half-written or empty cheat file.
    return replaceFileContents(path, toBytes());
}

void CheatLineList::replaceOrAppend(const QByteArray &lowerPrefix, const QByteArray &newLine)
{
    bool found = false;
    for (QByteArray &line : m_lines) {
        if (isPlayersNote(line))
            continue;
        if (lowered(QByteArrayView(line).first(qMin(line.size(), lowerPrefix.size())))
            == lowerPrefix) {
            line = newLine;
            found = true;
        }
    }
    if (!found)
        m_lines.append(newLine);
}

void CheatLineList::setBoolpropCheat(const QString &key, bool on)
{
    const QByteArray name = key.toUtf8();
    replaceOrAppend("boolprop " + lowered(name),
                    "boolProp " + name + ' ' + fixBoolean(on).toLatin1());
}

void CheatLineList::setBasicCheat(const QString &key, bool on)
{
    const QByteArray name = key.toUtf8();
    replaceOrAppend(lowered(name), name + ' ' + fixBasic(on).toLatin1());
}

bool CheatLineList::lastState(const QByteArray &lowerOn, const QByteArray &lowerOff,
                              bool defaultOn) const
{
    bool result = defaultOn;
    for (const QByteArray &line : m_lines) {
        if (isPlayersNote(line) || (line.size() != lowerOn.size() && line.size() != lowerOff.size()))
            continue;
        const QByteArray lower = lowered(line);
        if (lower == lowerOn)
            result = true;
        else if (lower == lowerOff)
            result = false;
    }
    return result;
}

bool CheatLineList::isBoolpropCheatOn(const QString &key, bool defaultOn) const
{
    const QByteArray prefix = "boolprop " + lowered(key.toUtf8());
    return lastState(prefix + " true", prefix + " false", defaultOn);
}

bool CheatLineList::isBasicCheatOn(const QString &key, bool defaultOn) const
{
    const QByteArray name = lowered(key.toUtf8());
    return lastState(name + " on", name + " off", defaultOn);
}

QString cheatSaveFailedText(const QString &path, const QString &reason)
{
    return QStringLiteral("The game options could not be saved to") + CR + path + CR + CR + reason
        + CR + CR + QStringLiteral("The game will start with the options it had before.");
}
