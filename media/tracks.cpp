#include "media/tracks.h"

#include <QCoreApplication>
#include <QFile>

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
    // The description is what the file dialog shows; the patterns stay as they are.
    return QCoreApplication::translate("Media", "%1 Files").arg(ext.toUpper())
        + QStringLiteral(" (*.") + ext.toLower() + QStringLiteral(")|*.") + ext.toLower();
}

void TrackFolder::refresh()
{
    m_files = {};
    if (path.isEmpty())
        return;
    // "*.mp3": names ending in ".mp3", case ignored. Hidden files (a leading ".",
    // such as the "._x.mp3" files some copies bring along) and anything that is
    // not a file stay out.
    const QByteArray suffix = pattern.mid(1).toUtf8();
    m_suffixSize = suffix.size();
    m_files = FolderListing::read(path, FolderListing::Files, suffix);
}

QStringList TrackFolder::names() const
{
    QStringList out;
    out.reserve(count());
    for (qsizetype i = 0; i < count(); ++i)
        out << m_files.name(i);
    return out;
}

QString TrackFolder::shownName(qsizetype i) const
{
    // Every name ends with the pattern's ".mp3", whose dot is the last one.
    return QString::fromUtf8(m_files.bytes(i).chopped(m_suffixSize));
}

QStringList TrackFolder::shownNames() const
{
    QStringList out;
    out.reserve(count());
    for (qsizetype i = 0; i < count(); ++i)
        out << shownName(i);
    return out;
}

QByteArray TrackFolder::nativePath(qsizetype i) const
{
    QByteArray native = QFile::encodeName(path);
    native += '/';
    native += m_files.bytes(i);
    return native;
}
