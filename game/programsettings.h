#pragma once

#include <QSettings>

// The program's own settings (~/.config/Tavelin/Tavelin.conf on Linux): the game
// folder the player chose and the folders Import and Export used last. Never
// Qt's settings shared by every Qt program.
inline QSettings programSettings()
{
    return QSettings(QStringLiteral("Tavelin"), QStringLiteral("Tavelin"));
}
