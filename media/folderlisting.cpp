#include "media/folderlisting.h"

#include <QDirIterator>
#include <QFile>
#include <QtEndian>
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
    listing.reread(folder, kind, suffix);
    return listing;
}

void FolderListing::clear()
{
    m_names.clear();
    m_entries.clear();
}

void FolderListing::add(const char *name, std::size_t size)
{
    m_entries.push_back({{0, 0}, quint32(m_names.size()), quint32(size)});
    m_names.insert(m_names.end(), name, name + size + 1); // with its 0 byte
}

void FolderListing::reread(const QString &folder, Kind kind, QByteArrayView anyCaseSuffix)
{
    clear();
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

void FolderListing::sort()
{
    // Every name is compared first by its key: the first sixteen code units of
    // its case folding, each as a byte, which settles nearly every comparison
    // in two steps. A unit past ASCII is written as 0x80, above every ASCII
    // unit, and ends the key (zeros follow, as they do after a short name):
    // past it, two keys could agree where their names differ. So where two keys
    // differ, the first difference is the names' own, and where they agree the
    // whole names decide.
    //
    // The whole names: pure-ASCII ones, nearly all, compare with the C library.
    // The others are folded once, here, and compare with any name code unit by
    // code unit, which keeps one order over both kinds.
    // Sixteen bytes after the last name, so that every name's first sixteen
    // can be read at once; the bytes past a name are masked off its key.
    const std::size_t namesSize = m_names.size();
    m_names.resize(namesSize + 16, 0);
    std::vector<Wide> wide; // in the order of the names' offsets
    for (Entry &e : m_entries) {
        const char *name = m_names.data() + e.offset;
        if (isAsciiBytes(name, e.size)) {
            // An ASCII name's folding is its bytes lowered.
            const auto firstBytes = [](const char *at, std::size_t size) {
                const quint64 word = qFromUnaligned<quint64>(at);
                const quint64 kept = size >= 8 ? ~quint64(0) : ~(~quint64(0) >> (8 * size));
                return lowerWord(qFromBigEndian(word) & kept);
            };
            e.key[0] = firstBytes(name, e.size);
            e.key[1] = e.size > 8 ? firstBytes(name + 8, e.size - 8) : 0;
            continue;
        }
        e.size |= NotAscii;
        QString text = QString::fromUtf8(m_names.data() + e.offset, qsizetype(e.size & SizeMask));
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
    m_names.resize(namesSize);
    std::sort(m_entries.begin(), m_entries.end(), [this, &wide](const Entry &a, const Entry &b) {
        if (a.key[0] != b.key[0])
            return a.key[0] < b.key[0];
        if (a.key[1] != b.key[1])
            return a.key[1] < b.key[1];
        return lessWhole(a, b, wide);
    });
}

Q_NEVER_INLINE bool FolderListing::lessWhole(const Entry &a, const Entry &b, const std::vector<Wide> &wide) const
{
    const char *names = m_names.data();
    if (!((a.size | b.size) & NotAscii)) {
        const int c = compareAsciiIgnoringCase(names + a.offset, names + b.offset);
        return c != 0 ? c < 0 : std::strcmp(names + a.offset, names + b.offset) < 0;
    }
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
