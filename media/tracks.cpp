#include "tracks.h"

#include "stations.h"

#include <QDirIterator>

QString mediaPattern(bool movies)
{
    return movies ? QStringLiteral("*.avi") : QStringLiteral("*.mp3");
}

QString mediaExtension(const QString &pattern)
{
    return pattern.right(3);
}

QString mediaFilter(const QString &pattern)
{
    const QString ext = mediaExtension(pattern);
    return ext.toUpper() + QStringLiteral(" Files (*.") + ext.toLower() + QStringLiteral(")|*.")
        + ext.toLower();
}

QString trackShownName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

void TrackFolder::refresh()
{
    m_names.clear();
    if (path.isEmpty())
        return;
    // Name filters ignore case; hidden files (a leading ".", such as the "._x.mp3"
    // files some copies bring along) and anything that is not a file stay out.
    QDirIterator it(path, {pattern}, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        m_names << it.fileName();
    }
    sortNamesIgnoringCase(m_names);
}
