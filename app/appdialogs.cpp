#include "app/appdialogs.h"

#include "app/gamefolderchooser.h"

QString AppDialogs::chooseGameFolder(const QStringList &candidates, const QString &current)
{
    // Owned by the window once it exists; at start-up, before it does, on its own.
    GameFolderChooser chooser(candidates, current, *this, qobject_cast<QWidget *>(messageOwner()));
    return chooser.exec() == QDialog::Accepted ? chooser.gameFolder() : QString();
}
