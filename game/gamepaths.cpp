#include "game/gamepaths.h"

#include <QStandardPaths>

QString specialFolder(qint32 folder)
{
    if (folder != PersonalFolder)
        return {};
    // writableLocation never checks or creates the folder: what the platform says is
    // what the game's files are looked for under (on Linux the XDG documents
    // directory, $HOME/Documents by default, where Wine puts "My Documents" too).
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

namespace GamePaths {
namespace {
QString chosenDocuments;

QString underDocuments(const char *tail)
{
    return documentsFolder() + QLatin1String(tail);
}
} // namespace

void setDocumentsFolder(const QString &folder) { chosenDocuments = folder; }

QString documentsFolder()
{
    return chosenDocuments.isEmpty() ? specialFolder(PersonalFolder) : chosenDocuments;
}


QString musicFolder() { return underDocuments(MusicTail); }
QString moviesFolder() { return underDocuments(MoviesTail); }
QString cheatFile() { return underDocuments(CheatFileTail); }
QString backgroundBitmap() { return underDocuments(BackgroundTail); }
} // namespace GamePaths
