#pragma once

#include "dialogs/qtdialogs.h"

// The program's real dialogs: Qt's, and the window's own game folder chooser.
class AppDialogs final : public QtDialogs
{
public:
    QString chooseGameFolder(const QStringList &candidates, const QString &current) override;
};
