#pragma once

#include <QString>
#include <QStringView>

// The rules Windows applies to a file's name, kept apart from any Windows call
// so that every platform can check them: a name that Windows refuses is one
// that the game, which runs on Windows or under Wine, could never open.

// Whether Windows takes the name (one path component) for a device: CON, PRN,
// AUX, NUL, COM1 to COM9 and LPT1 to LPT9 (with the superscript digits ¹ ² ³
// too), in any letter case, alone or followed by an extension ("nul.txt") or by
// spaces. Such a name opens the device, wherever the folder.
bool isWindowsDeviceName(QStringView name);

// Why Windows would refuse a file of this name (one path component), for the
// player; empty when it takes it. Refused: the characters < > : " / \ | ? * and
// control characters, a name that ends with a dot or a space, a device name,
// and an empty name.
QString windowsRefusedNameText(QStringView name);

#ifdef Q_OS_WIN
#include <string>
// The path as Windows' wide-character calls take it whatever its length: an
// absolute path with backslashes, prefixed with \\?\ (\\?\UNC\ for a share),
// which also lifts the 260-character limit and keeps trailing dots and spaces.
std::wstring windowsLongPath(const QString &path);

// A Windows file time (100-nanosecond steps since 1601, as FILETIME's two
// halves) in nanoseconds since the Unix epoch, as every stamp of a file here
// counts: the readers' and the writer's must agree.
qint64 unixNanoseconds(quint32 high, quint32 low);
#endif
