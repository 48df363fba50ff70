#include "media/folderlisting.h"

#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <strings.h>
#include <sys/stat.h>
#ifdef Q_OS_DARWIN
#include <xlocale.h>
#endif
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

bool endsWithIgnoringCase(const char *name, std::size_t size, QByteArrayView suffix)
{
    if (size < std::size_t(suffix.size()))
        return false;
    const char *tail = name + size - std::size_t(suffix.size());
    for (qsizetype i = 0; i < suffix.size(); ++i)
        if (lowerAscii(uchar(tail[i])) != lowerAscii(uchar(suffix[i])))
            return false;
    return true;
}

bool isAsciiBytes(const char *p, std::size_t size)
{
    return std::all_of(p, p + size, [](char c) { return uchar(c) < 0x80; });
}

// Two pure-ASCII names (each followed by a 0 byte), case ignored: the same order
// as comparing their case foldings, since folding an ASCII letter is lowering it
// and nothing else changes.
int compareAsciiIgnoringCase(const char *a, const char *b)
{
#ifdef Q_OS_UNIX
    // The C library's compare works on many bytes at once; in the "C" locale it
    // lowers A to Z and nothing else, whatever the player's locale.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (c)
        return ::strcasecmp_l(a, b, c);
#endif
    for (;; ++a, ++b) {
        const char16_t x = lowerAscii(uchar(*a));
        const char16_t y = lowerAscii(uchar(*b));
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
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
// names, code unit by code unit, then their bytes. Kept apart so that the common
// case stays small enough to be inlined into the sort.
Q_NEVER_INLINE bool lessMixed(const Side &a, const Side &b, QByteArrayView aBytes,
                              QByteArrayView bBytes)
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
    const auto add = [&listing](const char *name, std::size_t size) {
        listing.m_entries.push_back(
            {quint32(listing.m_names.size()), quint32(size), isAsciiBytes(name, size)});
        listing.m_names.append(name, qsizetype(size) + 1); // with its 0 byte
    };
#ifdef TAVELIN_READDIR
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return listing;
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
    listing.sort();
    return listing;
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

void FolderListing::sort()
{
    // Pure-ASCII names, nearly all of them, compare with the C library. The
    // others are folded once, before sorting, and compare with any name code
    // unit by code unit, which keeps one order over both kinds. (Comparing
    // first by the names' first sixteen bytes lowered, as two numbers, took a
    // third off the sort's instructions but only about a tenth off a click on
    // a station of 20,000 tracks, whose time goes mostly to reading the folder.)
    struct Wide {
        QString text;
        QString folded;
    };
    std::vector<Wide> wide;
    struct Key {
        const char *name; // followed by a 0 byte
        quint32 size;
        int wide;         // index in `wide`, -1 for a pure-ASCII name
    };
    std::vector<Key> keys;
    keys.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        Key key{m_names.constData() + e.offset, e.size, -1};
        if (!e.ascii) {
            key.wide = int(wide.size());
            QString text = name(qsizetype(i));
            QString folded = text.toCaseFolded();
            wide.push_back({std::move(text), std::move(folded)});
        }
        keys.push_back(key);
    }
    const auto side = [&wide](const Key &k) {
        if (k.wide < 0)
            return Side{QByteArrayView(k.name, k.size), nullptr, nullptr};
        const Wide &w = wide[std::size_t(k.wide)];
        return Side{{}, &w.folded, &w.text};
    };
    std::sort(keys.begin(), keys.end(), [&side](const Key &a, const Key &b) {
        if (a.wide < 0 && b.wide < 0) {
            const int c = compareAsciiIgnoringCase(a.name, b.name);
            return c != 0 ? c < 0 : std::strcmp(a.name, b.name) < 0;
        }
        return lessMixed(side(a), side(b), QByteArrayView(a.name, a.size),
                         QByteArrayView(b.name, b.size));
    });

    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key &k = keys[i];
        m_entries[i] = {quint32(k.name - m_names.constData()), k.size, k.wide < 0};
    }
}
