#include "tracks.h"

#include "stations.h"

#include <QDirIterator>

QString MediaPattern(bool movies)
{
    return movies ? QStringLiteral("*.avi") : QStringLiteral("*.mp3");
}

QString MediaExtension(const QString &pattern)
{
    return pattern.right(3);
}

QString MediaFilter(const QString &pattern)
{
    const QString ext = MediaExtension(pattern);
    return ext.toUpper() + QStringLiteral(" Files (*.") + ext.toLower() + QStringLiteral(")|*.")
        + ext.toLower();
}

QString TrackShownName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

void TrackFolder::Refresh()
{
    m_names.clear();
    if (Path.isEmpty())
        return;
    // Name filters ignore case; hidden files (a leading ".", such as the "._x.mp3"
    // files some copies bring along) and anything that is not a file stay out.
    QDirIterator it(Path, {Pattern}, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        m_names << it.fileName();
    }
    sortNamesIgnoringCase(m_names);
}
