#include "modPaths.h"

#include <QStandardPaths>

QString GetSpecialFolder(qint32 folder)
{
    if (folder != CSIDL_PERSONAL)
        return {};
    // writableLocation never checks or creates the folder: what the platform says is
    // what the game's files are looked for under (on Linux the XDG documents
    // directory, $HOME/Documents by default, where Wine puts "My Documents" too).
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

namespace GameLocation {
static QString underDocuments(const char *tail)
{
    return GetSpecialFolder(CSIDL_PERSONAL) + QLatin1String(tail);
}

QString musicFolder() { return underDocuments(MusicTail); }
QString moviesFolder() { return underDocuments(MoviesTail); }
QString cheatFile() { return underDocuments(CheatFileTail); }
QString backgroundBitmap() { return underDocuments(BackgroundTail); }
} // namespace GameLocation
