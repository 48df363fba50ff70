#include "game/programsettings.h"

#include "files/fileread.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Qt's own place for an organisation's settings in the native (INI) format.
QString fileOnThisSystem()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Tavelin/Tavelin.conf");
}

// QSettings opens the file with a blocking open and reads it whole: look first.
bool usable(const QString &file)
{
    return readRegularFile(file, MaxSettingsSize).status != FileRead::Unreadable;
}
#endif

} // namespace

QVariant programSetting(const QString &key)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString file = fileOnThisSystem();
    if (!usable(file))
        return {};
    return QSettings(file, QSettings::IniFormat).value(key);
#else
    return QSettings(QStringLiteral("Tavelin"), QStringLiteral("Tavelin")).value(key);
#endif
}

bool setProgramSetting(const QString &key, const QVariant &value)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString file = fileOnThisSystem();
    if (!usable(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
#else
    QSettings settings(QStringLiteral("Tavelin"), QStringLiteral("Tavelin"));
#endif
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
