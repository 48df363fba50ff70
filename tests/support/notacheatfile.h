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
