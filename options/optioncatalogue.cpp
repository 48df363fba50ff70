#include "optioncatalogue.h"

#include "cheatlines.h"

#include <QString>

void applyOptionToggle(CheatLineList &lines, const QString &nodeKey, bool checked)
{
    if (nodeKey.startsWith(QLatin1Char('?')))
        lines.setBasicCheat(nodeKey.mid(1), checked);
    else
        lines.setBoolpropCheat(nodeKey, checked);
    // Pets under the player's control also need their own actions cancellable.
    if (nodeKey.toLower() == QLatin1String("controlpets"))
        lines.setBoolpropCheat(QStringLiteral("PetActionCancel"), checked);
}
