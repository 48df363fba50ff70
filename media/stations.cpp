#include "stations.h"

#include <QDirIterator>
#include <algorithm>
#include <vector>

namespace {

struct NameRow {
    const char *key;
    const char *text;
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
void replaceFromTable(QString &name, const NameRow (&table)[N])
{
    for (const NameRow &row : table)
        if (name == QLatin1String(row.key))
            name = QLatin1String(row.text);
}

} // namespace

QString stationDisplayName(const QString &folderName)
{
    QString name = folderName.toLower();
    replaceFromTable(name, RadioNames);
    // The prefix is dropped between the two tables: "tvfood" is a channel, while
    // "tvcas" is not a radio station.
    if (name.startsWith(QLatin1String("tv")))
        name.remove(0, 2);
    replaceFromTable(name, ChannelNames);
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

void sortNamesIgnoringCase(QStringList &names)
{
    // Fold the case once per name rather than once per comparison.
    struct Keyed {
        QString key;
        QString name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(names.size()));
    for (QString &name : names)
        keyed.push_back({name.toCaseFolded(), std::move(name)});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[std::size_t(i)].name);
}

StationCatalogue buildStationCatalogue(const QString &mediaFolder)
{
    StationCatalogue catalogue;
    QStringList folders;
    // Hidden folders (a leading ".") are left out.
    QDirIterator it(mediaFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        folders << it.fileName();
    }
    sortNamesIgnoringCase(folders);
    catalogue.paths.reserve(folders.size());
    catalogue.names.reserve(folders.size());
    for (const QString &folder : std::as_const(folders)) {
        catalogue.paths << mediaFolder + QLatin1Char('/') + folder;
        catalogue.names << stationDisplayName(folder);
    }
    return catalogue;
}
