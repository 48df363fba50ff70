#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Makes a character device node at `path`, inside the test's own folder: the
// same device as the system's null device, so that whatever a fault does to it
// (writes, a rename over it, a removal) stays harmless and in that folder. Only
// root may make one: false otherwise, and the caller skips.
inline bool makeCharDeviceAt(const QString &path)
{
    if (::geteuid() != 0)
        return false;
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

inline bool canMakeDevices()
{
    return ::geteuid() == 0;
}

// Whether the path names, without following links, a character device.
inline bool isCharDevice(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}
