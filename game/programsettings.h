#pragma once

#include <QString>
#include <QVariant>

// The program's own settings (~/.config/Tavelin/Tavelin.conf on Linux): the game
// folder the player chose and the folders Import and Export used last. Never
// Qt's settings shared by every Qt program.
//
// The file is read and written by the program itself, in the INI format Qt's
// settings gave it, as every other file: only a regular file (or a link to
// one) of at most MaxSettingsSize that can be read is read, and a new file
// takes its place whole, in one step. Anything else there (a pipe, a device,
// a folder, a larger file, one without the right to read it) is done without:
// nothing is read from it and nothing is written over it, and the program
// starts as if nothing was stored. No lock file is kept beside it. On Windows
// they are Qt's settings of the application, in the registry.

inline constexpr qint64 MaxSettingsSize = 64 * 1024;

// A stored value; an invalid QVariant when none, or when the file is done without.
QVariant programSetting(const QString &key);

// Stores a value (an invalid QVariant removes the key). Returns false when the
// file is done without or could not be written.
bool setProgramSetting(const QString &key, const QVariant &value);
