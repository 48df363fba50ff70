#include "media/stations.h"

#include "media/folderlisting.h"

#include <QVarLengthArray>
#include <algorithm>
#include <string_view>

namespace {

struct NameRow {
    std::string_view key;
    std::string_view text;
};

// The game's radio station folders ...
constexpr NameRow RadioNames[] = {
    {"cas", "create a Sim"},         {"collegerock", "college Rock"},
    {"hiphop", "hip Hop"},           {"housemix", "house Mix"},
    {"newwave", "new Wave"},         {"nhood", "neighborhood"},
    {"rnb", "rhythm and Blues"},
};
// ... and its TV channel folders, which are named after a "tv" prefix.
constexpr NameRow ChannelNames[] = {
    {"children", "kidzTube"},
    {"food", "the Yummy Channel"},
    {"music", "simStation Dance"},
    {"sbn", "sim Broadcasting Network"},
};

template<std::size_t N>
void replaceFromTable(std::string_view &name, const NameRow (&table)[N])
{
    for (const NameRow &row : table)
        if (name == row.key)
            name = row.text;
}

template<std::size_t N>
void replaceFromTable(QString &name, const NameRow (&table)[N])
{
    for (const NameRow &row : table) {
        const QLatin1StringView key(row.key.data(), qsizetype(row.key.size()));
        if (name == key)
            name = QLatin1StringView(row.text.data(), qsizetype(row.text.size()));
    }
}

// The same steps on a pure-ASCII name, nearly every folder's, without the
// Unicode case tables: one string is made, at the end.
QString asciiDisplayName(QByteArrayView folderName)
{
    QVarLengthArray<char, 256> lowered(folderName.size());
    for (qsizetype i = 0; i < folderName.size(); ++i) {
        const char c = folderName[i];
        lowered[i] = c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
    }
    std::string_view name(lowered.constData(), std::size_t(lowered.size()));
    replaceFromTable(name, RadioNames);
    if (name.starts_with("tv"))
        name.remove_prefix(2);
    replaceFromTable(name, ChannelNames);
    // A folder named just "TV" keeps its own name rather than show a blank row.
    if (name.empty())
        return QString::fromLatin1(folderName.data(), folderName.size());
    QString shown = QString::fromLatin1(name.data(), qsizetype(name.size()));
    if (shown.at(0) >= u'a' && shown.at(0) <= u'z')
        shown[0] = QChar(shown.at(0).unicode() & ~0x20);
    return shown;
}

} // namespace

QString stationDisplayName(const QString &folderName)
{
    if (std::all_of(folderName.cbegin(), folderName.cend(),
                    [](QChar c) { return c.unicode() < 0x80; }))
        return asciiDisplayName(folderName.toLatin1());
    QString name = folderName.toLower();
    replaceFromTable(name, RadioNames);
    // The prefix is dropped between the two tables: "tvfood" is a channel, while
    // "tvcas" is not a radio station.
    if (name.startsWith(QLatin1String("tv")))
        name.remove(0, 2);
    replaceFromTable(name, ChannelNames);
    if (name.isEmpty())
        return folderName;
    name[0] = name.at(0).toUpper();
    return name;
}

StationCatalogue::StationCatalogue(const QString &mediaFolder)
    : m_mediaFolder(mediaFolder)
    , m_folders(FolderListing::read(mediaFolder, FolderListing::Folders))
{
    m_folders.removeInexact();
}

QString StationCatalogue::path(qsizetype i) const
{
    if (m_folders.isAscii(i)) {
        const QByteArrayView folder = m_folders.bytes(i);
        return m_mediaFolder + QLatin1Char('/') + QLatin1StringView(folder.data(), folder.size());
    }
    return m_mediaFolder + QLatin1Char('/') + m_folders.name(i);
}

QString StationCatalogue::name(qsizetype i) const
{
    return m_folders.isAscii(i) ? asciiDisplayName(m_folders.bytes(i))
                                : stationDisplayName(m_folders.name(i));
}

QStringList StationCatalogue::paths() const
{
    QStringList out;
    for (qsizetype i = 0; i < count(); ++i)
        out << path(i);
    return out;
}

QStringList StationCatalogue::names() const
{
    QStringList out;
    for (qsizetype i = 0; i < count(); ++i)
        out << name(i);
    return out;
}

StationCatalogue buildStationCatalogue(const QString &mediaFolder)
{
    return StationCatalogue(mediaFolder);
}
