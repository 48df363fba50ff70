#pragma once

#include "options/cheatlines.h"
#include "tests/support/gamefolder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

// Puts something at `path` that is there but is no cheat file to read:
// "folder", "pipe", "zero" (a link to /dev/zero) or "large" (a sparse file over
// the size limit). Returns false for any other kind, which the caller makes.
inline bool putNonFileAt(const QString &path, const QString &what)
{
    const QByteArray name = QFile::encodeName(path);
    if (what == "folder")
        return QDir().mkpath(path);
    if (what == "pipe")
        return ::mkfifo(name.constData(), 0644) == 0;
    if (what == "zero")
        return QFile::link("/dev/zero", path);
    if (what == "large") {
        GameFolder::write(path, "boolProp lotWater false\r\n");
        return ::truncate(name.constData(), CheatLineList::MaxFileSize + 1) == 0; // sparse
    }
    return false;
}
