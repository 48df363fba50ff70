#include "media/importrules.h"

#include "dialogs/dialogs.h"
#include "files/fileread.h"
#include "files/windowsnames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The texts' context in the translations (lupdate reads Import::tr, not a free tr()).
struct Import {
    Q_DECLARE_TR_FUNCTIONS(Import)
};

bool looksLikeMp3(QByteArrayView head)
{
    if (head.startsWith("ID3"))
        return true;
    // An MPEG audio frame header: 11 sync bits, then version, layer, bit rate and
    // sample rate fields that are not the reserved or "bad" values.
    if (head.size() < 4)
        return false;
    const auto b1 = quint8(head[1]);
    const auto b2 = quint8(head[2]);
    return quint8(head[0]) == 0xFF && (b1 & 0xE0) == 0xE0
        && ((b1 >> 3) & 0x3) != 0x1     // version
        && ((b1 >> 1) & 0x3) != 0x0     // layer
        && (b2 >> 4) != 0xF             // bit rate
        && ((b2 >> 2) & 0x3) != 0x3;    // sample rate
}

bool looksLikeAvi(QByteArrayView head)
{
    return head.size() >= 12 && head.startsWith("RIFF") && head.sliced(8, 4) == "AVI ";
}

QString baseName(const QByteArray &nativeSource)
{
#ifdef Q_OS_WIN
    const qsizetype slash = std::max(nativeSource.lastIndexOf('/'), nativeSource.lastIndexOf('\\'));
#else
    const qsizetype slash = nativeSource.lastIndexOf('/');
#endif
    return QFile::decodeName(slash < 0 ? nativeSource : nativeSource.mid(slash + 1));
}

bool hasExtension(const QString &name, const QString &extension)
{
    return name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive);
}

// Why the source, links followed, is no plain file; empty when it is one.
QString notAPlainFile(const QByteArray &nativeSource)
{
    int error = 0;
    const FileKind kind = fileKindOf(nativeSource, &error);
    if (kind == FileKind::Regular)
        return {};
    if (kind == FileKind::Missing)
        return Import::tr("There is no such file.");
    return error ? qt_error_string(error) : notPlainFileText(kind);
}

// The first bytes of a plain file; never waits on anything but a plain file.
QByteArray head(const QByteArray &nativeSource)
{
    QByteArray bytes(MediaHeadSize, Qt::Uninitialized);
#ifdef Q_OS_UNIX
    const int fd = ::open(nativeSource.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    qsizetype got = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
    }
    ::close(fd);
    bytes.truncate(got);
#else
    QFile file(QFile::decodeName(nativeSource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bytes = file.read(MediaHeadSize);
#endif
    return bytes;
}

// Whether the source is the station's file itself (imported onto itself, which
// changes nothing and asks nothing).
bool isSameFile(const QByteArray &nativeSource, const QString &target)
{
#ifdef Q_OS_UNIX
    struct stat from;
    struct stat to;
    return ::stat(nativeSource.constData(), &from) == 0
        && ::stat(QFile::encodeName(target).constData(), &to) == 0 && from.st_dev == to.st_dev
        && from.st_ino == to.st_ino;
#else
    return QFileInfo(QFile::decodeName(nativeSource)).canonicalFilePath()
        == QFileInfo(target).canonicalFilePath();
#endif
}

bool existsInFolder(const QString &path)
{
    // A link counts too, whatever it points to: it is the station's entry.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool looksLikeMedia(QByteArrayView head, const QString &extension)
{
    if (extension.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0)
        return looksLikeMp3(head);
    if (extension.compare(QLatin1String("avi"), Qt::CaseInsensitive) == 0)
        return looksLikeAvi(head);
    return true;
}

QString wrongExtensionReason(const QString &extension)
{
    return Import::tr("The game plays only files ending in .%1 here.").arg(extension.toLower());
}

QString replaceQuestion(const QString &name)
{
    return Import::tr("%1 is already in this station. Replace it?").arg(name);
}

QString doubtfulQuestion(const QString &name, const QString &reason)
{
    return name + QChar(13) + QChar(13) + reason + QChar(13) + QChar(13)
        + Import::tr("Copy it all the same?");
}

TrackCheck checkTrack(const QByteArray &nativeSource, const QString &extension)
{
    const QString name = baseName(nativeSource);
    // Hidden files are the system's or another program's, not tracks.
    if (name.startsWith(QLatin1Char('.')))
        return {TrackCheck::Refused, Import::tr("Hidden files are not imported.")};
#ifdef Q_OS_WIN
    // A name Windows refuses (a device's, one that ends with a dot) could only
    // have been made past its rules: the game could not open it either.
    if (const QString reason = windowsRefusedNameText(name); !reason.isEmpty())
        return {TrackCheck::Refused, reason};
#endif
    if (const QString reason = notAPlainFile(nativeSource); !reason.isEmpty())
        return {TrackCheck::Refused, reason};
    // The track list shows only the mode's files: anything else would lie in the
    // station unseen, where the player could not delete it.
    if (!hasExtension(name, extension))
        return {TrackCheck::Refused, wrongExtensionReason(extension)};
    if (!looksLikeMedia(head(nativeSource), extension))
        return {TrackCheck::Doubtful,
                Import::tr("It does not look like an %1 file: the game may not play it.")
                    .arg(extension.toUpper())};
    return {TrackCheck::Takes, {}};
}

ImportPlan planImport(const QList<QByteArray> &nativeSources, const QString &stationFolder,
                      const QString &extension, Dialogs &dialogs)
{
    ImportPlan plan;
    const bool several = nativeSources.size() > 1;
    const QString title = QCoreApplication::translate("Import", "Import");
    // Answers that stand for the rest of the clashes: 0 until given.
    int clashAnswer = 0;
    // Which copy, by target, an earlier source of this import brings.
    QHash<QString, qsizetype> planned;
    for (const QByteArray &source : nativeSources) {
        const QString name = baseName(source);
        const QString target = stationFolder + QLatin1Char('/') + name;
        const TrackCheck check = checkTrack(source, extension);
        if (check.verdict == TrackCheck::Refused) {
            plan.refused.append({QFile::decodeName(source), target, check.reason});
            continue;
        }
        // A file of the station itself is left as it is: nothing to ask.
        if (isSameFile(source, target)) {
            plan.copies.append({source, target});
            continue;
        }
        if (check.verdict == TrackCheck::Doubtful
            && dialogs.message(doubtfulQuestion(name, check.reason),
                               StyleYesNoExclamation | StyleDefaultNo, title)
                != AnswerYes)
            continue;
        const auto earlier = planned.constFind(target);
        if (earlier != planned.cend() || existsInFolder(target)) {
            int answer = clashAnswer;
            if (answer == 0) {
                answer = dialogs.message(replaceQuestion(name),
                                         (several ? StyleYesNoAllExclamation : StyleYesNoExclamation)
                                             | StyleDefaultNo,
                                         title);
                if (answer == AnswerYesToAll)
                    clashAnswer = answer = AnswerYes;
                else if (answer == AnswerNoToAll)
                    clashAnswer = answer = AnswerNo;
            }
            if (answer != AnswerYes)
                continue;
            if (earlier != planned.cend()) {
                // The later source takes the earlier one's place.
                plan.copies[*earlier].source = source;
                continue;
            }
        }
        planned.insert(target, plan.copies.size());
        plan.copies.append({source, target});
    }
    return plan;
}

CopyResult copyIntoStation(const ImportPlan::Copy &copy, const CopyProgress &progress)
{
    // The station's name for the track is replaced, never a file it points to.
    return copyNativeFileReplacing(copy.source, copy.target, progress, AtomicFile::ReplaceLink);
}
