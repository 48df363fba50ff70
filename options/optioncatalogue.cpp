#include "optioncatalogue.h"

#include "cheatlines.h"

#include <QString>

void ApplyOptionToggle(CheatLineList &lines, const QString &nodeKey, bool checked)
{
    if (nodeKey.startsWith(QLatin1Char('?')))
        lines.SetBasicCheat(nodeKey.mid(1), checked);
    else
        lines.SetBoolpropCheat(nodeKey, checked);
    // Pets under the player's control also need their own actions cancellable.
    if (nodeKey.toLower() == QLatin1String("controlpets"))
        lines.SetBoolpropCheat(QStringLiteral("PetActionCancel"), checked);
}
