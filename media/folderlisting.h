#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <vector>

// The entries of one folder as the system names them, in the order the station
// and track lists show them: ascending by name with case ignored (Unicode case
// folding), ties in code-unit order, so the order is the same on every run.
//
// Names are kept as the bytes the system gives. Qt's own folder listings leave
// out names that are not valid UTF-8; here they stay, so that a track the game
// sees can also be seen, exported and deleted.
class FolderListing
{
public:
    enum Kind { Folders, Files };

    // Sub-folders, or plain files whose name ends with `suffix` (case ignored,
    // ASCII), with links followed. Names starting with "." are hidden and left
    // out, and so is anything else: pipes, devices, broken links. A folder that
    // is missing or cannot be read has no entries.
    static FolderListing read(const QString &folder, Kind kind, QByteArrayView suffix = {});

    qsizetype count() const { return qsizetype(m_entries.size()); }
    QByteArrayView bytes(qsizetype i) const
    {
        const Entry &e = m_entries[std::size_t(i)];
        return QByteArrayView(m_names.data() + e.offset, e.size & SizeMask);
    }
    // Whether the name is plain ASCII: such a name needs no Unicode tables.
    bool isAscii(qsizetype i) const { return !(m_entries[std::size_t(i)].size & NotAscii); }
    // The name as text; bytes that are not valid UTF-8 show as U+FFFD. (Qt reads
    // the system's names as UTF-8 on Unix; elsewhere they are stored as UTF-8.)
    QString name(qsizetype i) const { return QString::fromUtf8(bytes(i)); }
    // Whether name(i) leads back to the same bytes, so Qt's file classes reach it.
    bool isExact(qsizetype i) const;
    // Leaves out the names that are not exact.
    void removeInexact();

private:
    static constexpr quint32 NotAscii = 0x80000000u;
    static constexpr quint32 SizeMask = ~NotAscii;
    struct Entry {
        // The sort's: sixteen code units of the name's case folding, one byte
        // each, as two numbers (see sort()).
        quint64 key[2];
        quint32 offset; // into m_names
        quint32 size;   // with NotAscii set for a name that is not pure ASCII
    };
    // A name that is not pure ASCII, folded for the sort.
    struct Wide {
        quint32 offset; // the name's, to find it again
        QString text;
        QString folded;
    };
    void fill(const QString &folder, Kind kind, QByteArrayView suffix);
    void add(const char *name, std::size_t size);
    void sort();
    bool sortByKeys(Entry *first, Entry *last, std::size_t depth, const std::vector<Wide> &wide);
    void sortAlike(Entry *first, Entry *last, std::size_t depth, const std::vector<Wide> &wide);
    bool lessWhole(const Entry &a, const Entry &b, const std::vector<Wide> &wide) const;

    std::vector<char> m_names; // every name's bytes, each followed by a 0 byte
    std::vector<Entry> m_entries;
};
