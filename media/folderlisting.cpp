#include "media/folderlisting.h"

#include <QDirIterator>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
// Where the system names each entry's type, the folder is read here.
#ifdef DT_UNKNOWN
#define TAVELIN_READDIR
#endif
#endif

namespace {

inline char16_t lowerAscii(unsigned char c)
{
    return c - unsigned('A') < 26u ? char16_t(c | 0x20) : char16_t(c);
}

// `suffix` is lowered already.
bool endsWithIgnoringCase(const char *name, std::size_t size, QByteArrayView suffix)
{
    if (size < std::size_t(suffix.size()))
        return false;
    const char *tail = name + size - std::size_t(suffix.size());
    for (qsizetype i = 0; i < suffix.size(); ++i)
        if (lowerAscii(uchar(tail[i])) != uchar(suffix[i]))
            return false;
    return true;
}

QByteArray loweredAscii(QByteArrayView bytes)
{
    QByteArray lowered(bytes.data(), bytes.size());
    for (char &c : lowered)
        c = char(lowerAscii(uchar(c)));
    return lowered;
}

bool isAsciiBytes(const char *p, std::size_t size)
{
    quint64 high = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        high |= word;
    }
    for (; i < size; ++i)
        high |= uchar(p[i]);
    return !(high & 0x8080808080808080u);
}

// Eight ASCII bytes at once, A to Z lowered.
inline quint64 lowerWord(quint64 word)
{
    const quint64 aboveZ = word + 0x2525252525252525u;
    const quint64 fromA = word + 0x3f3f3f3f3f3f3f3fu;
    return word | ((fromA & ~aboveZ & 0x8080808080808080u) >> 2);
}

// One side of a comparison of code units: the folded text and the text itself
// of a name. For a pure-ASCII name both come from its bytes.
struct Side {
    QByteArrayView ascii; // when the name is pure ASCII
    const QString *folded = nullptr;
    const QString *text = nullptr;

    qsizetype size() const { return folded ? folded->size() : ascii.size(); }
    qsizetype textSize() const { return text ? text->size() : ascii.size(); }
    char16_t foldedAt(qsizetype i) const
    {
        return folded ? folded->at(i).unicode() : lowerAscii(uchar(ascii[i]));
    }
    char16_t textAt(qsizetype i) const { return text ? text->at(i).unicode() : uchar(ascii[i]); }
};

template<typename SizeOf, typename At>
int compareUnits(const Side &a, const Side &b, SizeOf sizeOf, At at)
{
    const qsizetype an = sizeOf(a);
    const qsizetype bn = sizeOf(b);
    for (qsizetype i = 0; i < std::min(an, bn); ++i) {
        const char16_t x = at(a, i);
        const char16_t y = at(b, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return an < bn ? -1 : an > bn ? 1 : 0;
}

// Two names of which one at least is not pure ASCII: their foldings, then the
// names, code unit by code unit, then their bytes.
bool lessMixed(const Side &a, const Side &b, QByteArrayView aBytes, QByteArrayView bBytes)
{
    int c = compareUnits(a, b, [](const Side &s) { return s.size(); },
                         [](const Side &s, qsizetype i) { return s.foldedAt(i); });
    if (c == 0)
        c = compareUnits(a, b, [](const Side &s) { return s.textSize(); },
                         [](const Side &s, qsizetype i) { return s.textAt(i); });
    // Names that differ only in bytes that are not valid text.
    return c != 0 ? c < 0 : aBytes.compare(bBytes) < 0;
}

} // namespace

FolderListing FolderListing::read(const QString &folder, Kind kind, QByteArrayView suffix)
{
    FolderListing listing;
    listing.fill(folder, kind, suffix);
    return listing;
}

void FolderListing::add(const char *name, std::size_t size)
{
    m_entries.push_back({{0, 0}, quint32(m_names.size()), quint32(size)});
    m_names.insert(m_names.end(), name, name + size + 1); // with its 0 byte
}

void FolderListing::fill(const QString &folder, Kind kind, QByteArrayView anyCaseSuffix)
{
    const QByteArray suffix = loweredAscii(anyCaseSuffix);
#ifdef TAVELIN_READDIR
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    const unsigned char wanted = kind == Folders ? DT_DIR : DT_REG;
    while (const dirent *e = ::readdir(dir)) {
        // Hidden names, "." and ".." among them.
        if (e->d_name[0] == '.')
            continue;
        const std::size_t size = std::strlen(e->d_name);
        if (!endsWithIgnoringCase(e->d_name, size, suffix))
            continue;
        unsigned char type = e->d_type;
        // Links are followed to what they name; some file systems give no type.
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, e->d_name, &st, 0) != 0)
                continue; // a broken link
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == wanted)
            add(e->d_name, size);
    }
    ::closedir(dir);
#else
    // Elsewhere Qt's listing: on Windows every name is valid text, and hidden
    // means the system's own attribute or, as everywhere, a name that begins
    // with a dot (which Import refuses too).
    QDirIterator it(folder, (kind == Folders ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QByteArray name = it.fileName().toUtf8();
        if (!name.startsWith('.') && endsWithIgnoringCase(name.constData(), std::size_t(name.size()), suffix)
            && !name.contains('\0'))
            add(name.constData(), std::size_t(name.size()));
    }
#endif
    sort();
}

bool FolderListing::isExact(qsizetype i) const
{
    return isAscii(i) || name(i).toUtf8() == bytes(i);
}

void FolderListing::removeInexact()
{
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count(); ++i)
        if (isExact(i))
            m_entries[std::size_t(kept++)] = m_entries[std::size_t(i)];
    m_entries.resize(std::size_t(kept));
}

namespace {

// Sixteen bytes of an ASCII name from `at` on (`size` of them are the name's,
// the others are masked off), lowered, as two numbers that compare as the bytes.
inline void asciiKey(quint64 (&key)[2], const char *at, std::size_t size)
{
    const auto word = [](const char *from, std::size_t left) {
        const quint64 bytes = qFromBigEndian(qFromUnaligned<quint64>(from));
        const quint64 kept = left >= 8 ? ~quint64(0) : ~(~quint64(0) >> (8 * left));
        return lowerWord(bytes & kept);
    };
    key[0] = size > 0 ? word(at, size) : 0;
    key[1] = size > 8 ? word(at + 8, size - 8) : 0;
}

inline bool sameKey(const quint64 (&a)[2], const quint64 (&b)[2])
{
    return a[0] == b[0] && a[1] == b[1];
}

template<typename Entry>
void sortByKey(Entry *first, Entry *last)
{
    std::sort(first, last, [](const Entry &a, const Entry &b) {
        return a.key[0] != b.key[0] ? a.key[0] < b.key[0] : a.key[1] < b.key[1];
    });
}

} // namespace

void FolderListing::sort()
{
    // Names are sorted by keys: sixteen code units of their case folding, one
    // byte each, as two numbers. A pure-ASCII name's folding is its bytes
    // lowered. In other names a unit past ASCII is written as 0x80, above every
    // ASCII unit, and ends the key (zeros follow, as they do after a short
    // name): past it, two keys could agree where their names differ. So where
    // two keys differ, the first difference is the names' own.
    //
    // The names whose keys agree are sorted again by their next sixteen bytes
    // while they are all ASCII (so that a folder of names alike in a long
    // start, "Artist - Album - 01 …", costs no more than any other), and by
    // their whole foldings, then texts, then bytes where one is not: those are
    // folded once, here.
    //
    // Sixteen bytes after the last name, so that every name's sixteen bytes
    // can be read at once; the bytes past a name are masked off its key.
    const std::size_t namesSize = m_names.size();
    m_names.resize(namesSize + 16, 0);
    std::vector<Wide> wide; // in the order of the names' offsets
    for (Entry &e : m_entries) {
        const char *name = m_names.data() + e.offset;
        if (isAsciiBytes(name, e.size)) {
            asciiKey(e.key, name, e.size);
            continue;
        }
        e.size |= NotAscii;
        QString text = QString::fromUtf8(name, qsizetype(e.size & SizeMask));
        QString folded = text.toCaseFolded();
        uchar key[16] = {};
        for (qsizetype i = 0; i < std::min<qsizetype>(folded.size(), 16); ++i) {
            const char16_t unit = folded.at(i).unicode();
            key[i] = uchar(std::min<char16_t>(unit, 0x80));
            if (unit >= 0x80)
                break;
        }
        e.key[0] = qFromBigEndian<quint64>(key);
        e.key[1] = qFromBigEndian<quint64>(key + 8);
        wide.push_back({e.offset, std::move(text), std::move(folded)});
    }
    Entry *const first = m_entries.data();
    Entry *const last = first + m_entries.size();
    if (!sortByKeys(first, last, 0, wide) && last - first > 1)
        sortAlike(first, last, 0, wide);
    m_names.resize(namesSize);
}

// Entries whose keys agree, taken from `depth` bytes on.
void FolderListing::sortAlike(Entry *first, Entry *last, std::size_t depth,
                              const std::vector<Wide> &wide)
{
    const char *names = m_names.data();
    const bool allAscii = std::none_of(first, last, [](const Entry &e) { return e.size & NotAscii; });
    if (!allAscii) {
        std::sort(first, last, [this, &wide](const Entry &a, const Entry &b) {
            return lessWhole(a, b, wide);
        });
        return;
    }
    for (;;) {
        depth += 16;
        // Names that end within the keys that agree are the same but for
        // case: code-unit order, which for ASCII is the bytes'.
        if (first->size <= depth) {
            std::sort(first, last, [names](const Entry &a, const Entry &b) {
                return std::strcmp(names + a.offset, names + b.offset) < 0;
            });
            return;
        }
        for (Entry *e = first; e != last; ++e)
            asciiKey(e->key, names + e->offset + std::min<std::size_t>(depth, e->size),
                     e->size > depth ? e->size - depth : 0);
        if (sortByKeys(first, last, depth, wide))
            return;
        // alike in these sixteen bytes too
    }
}

// Sorts entries by their keys, and those whose keys agree by what follows.
// Returns false when the keys all agree, leaving the entries as they are.
bool FolderListing::sortByKeys(Entry *first, Entry *last, std::size_t depth,
                               const std::vector<Wide> &wide)
{
    if (last - first < 2
        || std::all_of(first + 1, last, [first](const Entry &e) { return sameKey(e.key, first->key); }))
        return false;
    sortByKey(first, last);
    for (Entry *run = first; run != last;) {
        Entry *runEnd = run + 1;
        while (runEnd != last && sameKey(runEnd->key, run->key))
            ++runEnd;
        if (runEnd - run > 1)
            sortAlike(run, runEnd, depth, wide);
        run = runEnd;
    }
    return true;
}

// Two names of which one at least is not pure ASCII.
bool FolderListing::lessWhole(const Entry &a, const Entry &b, const std::vector<Wide> &wide) const
{
    const char *names = m_names.data();
    const auto side = [&wide, names](const Entry &e) {
        if (!(e.size & NotAscii))
            return Side{QByteArrayView(names + e.offset, e.size), nullptr, nullptr};
        const Wide &w = *std::lower_bound(wide.begin(), wide.end(), e.offset,
                                          [](const Wide &x, quint32 offset) { return x.offset < offset; });
        return Side{{}, &w.folded, &w.text};
    };
    return lessMixed(side(a), side(b), QByteArrayView(names + a.offset, a.size & SizeMask),
                     QByteArrayView(names + b.offset, b.size & SizeMask));
}
