#pragma once

#include <QString>
#include <QVariant>

// The program's own settings (~/.config/Tavelin/Tavelin.conf on Linux): the game
// folder the player chose and the folders Import and Export used last. Never
// Qt's settings shared by every Qt program.
//
// The file is looked at before Qt reads it: anything but a small regular file
// that can be read (a pipe, a device, a folder, a file over MaxSettingsSize, one
// without the right to read it) is done without. Nothing is read from it and
// nothing is written over it; the program then starts as if nothing was stored.

inline constexpr qint64 MaxSettingsSize = 64 * 1024;

// A stored value; an invalid QVariant when none, or when the file is done without.
QVariant programSetting(const QString &key);

// Stores a value (an invalid QVariant removes the key). Returns false when the
// file is done without or could not be written.
bool setProgramSetting(const QString &key, const QVariant &value);
