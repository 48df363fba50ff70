#pragma once

#include "options/cheatlines.h"
#include "tests/support/gamefolder.h"
#include "tests/support/devicenodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

// Where putNonFileAt puts the device that "device" links to: beside the link,
// in the test's folder.
inline QString deviceBeside(const QString &path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/device-node");
}

// Puts something at `path` that is there but is no cheat file to read:
// "folder", "pipe", "device" (a link to a character device made beside it) or
// "large" (a sparse file over the size limit). Returns false for any other
// kind, which the caller makes. Only root can make the "device": callers skip
// that row otherwise (canMakeDevices()).
inline bool putNonFileAt(const QString &path, const QString &what)
{
    const QByteArray name = QFile::encodeName(path);
    if (what == "folder")
        return QDir().mkpath(path);
    if (what == "pipe")
        return ::mkfifo(name.constData(), 0644) == 0;
    if (what == "device")
        return makeCharDeviceAt(deviceBeside(path)) && QFile::link(QStringLiteral("device-node"), path);
    if (what == "large") {
        GameFolder::write(path, "boolProp lotWater false\r\n");
        return ::truncate(name.constData(), CheatLineList::MaxFileSize + 1) == 0; // sparse
    }
    return false;
}

// The cheat files that are there but cannot be read in full, one table for
// every level of test: "what" is putUnreadableCheatFile's kind, "says" a part
// of the reason the player is given.
inline void addUnreadableCheatFileRows()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("says");
    QTest::newRow("folder") << "folder" << "folder";
    QTest::newRow("pipe") << "pipe" << "pipe";
    QTest::newRow("link to a device") << "device" << "device";
    QTest::newRow("over 64 MiB") << "large" << "too large";
    QTest::newRow("UTF-16, little-endian") << "utf16le.cheat" << "UTF-16 (little-endian)";
    QTest::newRow("UTF-16, big-endian") << "utf16be.cheat" << "UTF-16 (big-endian)";
    QTest::newRow("UTF-32, little-endian") << "utf32le.cheat" << "UTF-32 (little-endian)";
    QTest::newRow("UTF-16, little-endian, no mark") << "utf16le-nomark.cheat" << "UTF-16 (little-endian)";
    QTest::newRow("UTF-16, big-endian, no mark") << "utf16be-nomark.cheat" << "UTF-16 (big-endian)";
    // Without a NUL in a share of one byte parity: the 16-bit line ends tell.
    QTest::newRow("UTF-16, little-endian, no mark, Cyrillic")
        << "utf16le-nomark-cyrillic.cheat" << "UTF-16 (little-endian)";
    QTest::newRow("UTF-16, big-endian, no mark, Cyrillic")
        << "utf16be-nomark-cyrillic.cheat" << "UTF-16 (big-endian)";
    QTest::newRow("UTF-16, big-endian, no mark, one Cyrillic line")
        << "utf16be-nomark-cyrillic-one-line.cheat" << "UTF-16 (big-endian)";
    QTest::newRow("UTF-16, little-endian, no mark, Chinese")
        << "utf16le-nomark-chinese.cheat" << "UTF-16 (little-endian)";
    QTest::newRow("UTF-16, big-endian, no mark, Chinese")
        << "utf16be-nomark-chinese.cheat" << "UTF-16 (big-endian)";
    QTest::newRow("UTF-16, little-endian, no mark, Chinese, LF")
        << "utf16le-nomark-chinese-lf.cheat" << "UTF-16 (little-endian)";
}

// Puts a row's kind at `path`: what putNonFileAt makes, or else the text of
// that name in tests/data/encodings, whose bytes are returned (empty for the
// others).
inline QByteArray putUnreadableCheatFile(const QString &path, const QString &what)
{
    if (putNonFileAt(path, what))
        return {};
    const QByteArray bytes = GameFolder::read(QStringLiteral(TAVELIN_TEST_DATA "/encodings/") + what);
    GameFolder::write(path, bytes);
    return bytes;
}
