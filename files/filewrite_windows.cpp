// The atomic writer and the writer lock on Windows. The same promises as on
// Unix (filewrite.cpp): the new file is written whole beside the old one, on
// the disk, and then takes its place in one step; until then the old file is
// left as it was.
#include "files/filewrite.h"

#include "files/fileread.h"
#include "files/windowsnames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

#include <windows.h>

namespace {

// Our temporaries are ".<name>.tavelin-part", or ".<name>.<random>.tavelin-part"
// when that name is taken by something we may not remove.
const QLatin1StringView TemporarySuffix(".tavelin-part");
constexpr qsizetype RandomSize = 8;

QString reasonOf(DWORD error)
{
    return qt_error_string(int(error));
}

QString randomPart()
{
    static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part(RandomSize, Qt::Uninitialized);
    for (QChar &c : part)
        c = QLatin1Char(Alphabet[QRandomGenerator::global()->bounded(int(sizeof Alphabet - 1))]);
    return part;
}

QString temporaryName(const QString &name, const QString &random = {})
{
    // Windows' names are at most 255 UTF-16 units: a long one is cut, whole
    // characters only.
    QString stem = QLatin1Char('.') + name;
    const qsizetype room = 255 - (1 + RandomSize) - TemporarySuffix.size();
    if (stem.size() > room) {
        qsizetype cut = room;
        if (stem.at(cut).isLowSurrogate())
            --cut;
        stem.truncate(cut);
    }
    return random.isEmpty() ? stem + TemporarySuffix : stem + QLatin1Char('.') + random + TemporarySuffix;
}

// Whether a folder entry is one of the target's temporaries. Windows' names
// ignore letter case, so the comparison does too.
bool isTemporaryOf(const QString &entry, const QString &name)
{
    const QString plain = temporaryName(name);
    if (entry.compare(plain, Qt::CaseInsensitive) == 0)
        return true;
    const QString stem = plain.chopped(TemporarySuffix.size());
    if (entry.size() != stem.size() + 1 + RandomSize + TemporarySuffix.size()
        || !entry.startsWith(stem + QLatin1Char('.'), Qt::CaseInsensitive)
        || !entry.endsWith(TemporarySuffix, Qt::CaseInsensitive))
        return false;
    const QStringView random = QStringView(entry).sliced(stem.size() + 1, RandomSize);
    return std::all_of(random.begin(), random.end(),
                       [](QChar c) { return c.isDigit() || (c.unicode() < 0x80 && c.isLetter()); });
}

// Removes the target's temporaries that a program left behind when it was
// killed: plain files of exactly our names. A running writer keeps its file
// open without sharing its deletion, so that one cannot be removed.
void removeStaleTemporaries(const QString &folder, const QString &name)
{
    const std::wstring pattern =
        windowsLongPath(folder + QLatin1Char('/') + temporaryName(name).chopped(TemporarySuffix.size()))
        + L"*";
    WIN32_FIND_DATAW entry;
    const HANDLE find = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString entryName = QString::fromWCharArray(entry.cFileName);
        if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0
            || !isTemporaryOf(entryName, name))
            continue;
        ::DeleteFileW(windowsLongPath(folder + QLatin1Char('/') + entryName).c_str());
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
}

DWORD attributesOf(const QString &path)
{
    return ::GetFileAttributesW(windowsLongPath(path).c_str());
}

} // namespace

FileIdentity fileIdentity(const QString &path)
{
    const std::wstring name = windowsLongPath(path);
    FileIdentity identity;
    // Opened for its attributes only, and shared in every way: no writer or
    // remover of the file is kept from its work.
    const HANDLE handle = ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION file;
        const bool known = ::GetFileInformationByHandle(handle, &file);
        ::CloseHandle(handle);
        if (known) {
            identity.size = qint64((quint64(file.nFileSizeHigh) << 32) | file.nFileSizeLow);
            identity.device = file.dwVolumeSerialNumber;
            identity.inode = (quint64(file.nFileIndexHigh) << 32) | file.nFileIndexLow;
            identity.modifiedNs = unixNanoseconds(file.ftLastWriteTime.dwHighDateTime, file.ftLastWriteTime.dwLowDateTime);
            return identity;
        }
    }
    // A file that cannot be opened even so: its size and last write tell.
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data))
        return {};
    identity.size = qint64((quint64(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    identity.modifiedNs = unixNanoseconds(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    return identity;
}

QString AtomicFile::open()
{
    discard();
    m_targetChanged = false;
    m_lateBytes.clear();
    if (m_links == FollowLink) {
        const ResolvedPath target = resolveLinks(m_path);
        if (target.error)
            return fail(reasonOf(DWORD(target.error)));
        if (target.kind != FileKind::Regular && target.kind != FileKind::Missing)
            return fail(notPlainFileText(target.kind));
        m_target = target.path;
    } else {
        m_target = m_path;
    }
    // A file that is there keeps its name as it is written, whatever letter
    // case the caller used: Windows' names ignore case, and "SONG.MP3" over
    // "Song.mp3" replaces that file.
    if (m_links == FollowLink || !QFileInfo(m_target).isSymbolicLink()) {
        WIN32_FIND_DATAW found;
        const HANDLE find = ::FindFirstFileExW(windowsLongPath(m_target).c_str(), FindExInfoBasic,
                                               &found, FindExSearchNameMatch, nullptr, 0);
        if (find != INVALID_HANDLE_VALUE) {
            ::FindClose(find);
            m_target = QFileInfo(m_target).absolutePath() + QLatin1Char('/')
                + QString::fromWCharArray(found.cFileName);
        }
    }
    const QFileInfo target(m_target);
    const QString folder = target.absolutePath();
    const QString name = target.fileName();
    if (const QString refused = windowsRefusedNameText(name); !refused.isEmpty())
        return fail(refused);

    const DWORD old = attributesOf(m_target);
    if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return fail(notPlainFileText(FileKind::Folder));

    removeStaleTemporaries(folder, name);
    for (int tries = 0;; ++tries) {
        const QString temporary =
            folder + QLatin1Char('/') + temporaryName(name, tries == 0 ? QString() : randomPart());
        // Shared for reading only: nobody removes or renames it while it is written.
        const HANDLE handle = ::CreateFileW(windowsLongPath(temporary).c_str(), GENERIC_WRITE,
                                           FILE_SHARE_READ, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            m_handle = handle;
            m_temporary = temporary;
            break;
        }
        const DWORD error = ::GetLastError();
        if ((error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS
             || error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
            && tries < 8)
            continue;
        return fail(reasonOf(error));
    }
    return {};
}

QString AtomicFile::write(QByteArrayView bytes)
{
    if (!m_handle)
        return reasonOf(ERROR_INVALID_HANDLE);
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD size = DWORD(std::min<qsizetype>(left, 1 << 30));
        if (!::WriteFile(m_handle, at, size, &written, nullptr))
            return fail(reasonOf(::GetLastError()));
        if (written == 0)
            return fail(QCoreApplication::translate("Files", "The file could not be written."));
        at += written;
        left -= written;
    }
    return {};
}

QString AtomicFile::writeBack(qint64, qint64, bool)
{
    return {}; // the final flush does it all
}

QString AtomicFile::commit()
{
    if (!m_handle)
        return reasonOf(ERROR_INVALID_HANDLE);
    if (!::FlushFileBuffers(m_handle))
        return fail(reasonOf(::GetLastError()));
    ::CloseHandle(m_handle);
    m_handle = nullptr;

    // What took the target's place meanwhile is looked at again: only a plain
    // file (or nothing) is replaced; a link only when it is the link we replace.
    const std::wstring target = windowsLongPath(m_target);
    const std::wstring temporary = windowsLongPath(m_temporary);
    const DWORD now = ::GetFileAttributesW(target.c_str());
    const bool exists = now != INVALID_FILE_ATTRIBUTES;
    if (exists && (now & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return fail(notPlainFileText(FileKind::Folder));
    const bool link = exists && (now & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (link && m_links == FollowLink)
        return fail(reasonOf(ERROR_BUSY));
    // Only the file the writer read is replaced: a line another program added
    // since would otherwise be lost with the old file.
    if (m_expected && fileIdentity(m_target) != *m_expected) {
        m_targetChanged = true;
        return fail(changedMeanwhileText());
    }

    bool replaced = false;
    if (exists && !link) {
        // The marks the player or the game set (hidden, system, archive, not
        // indexed) go with the contents; ReplaceFileW keeps them on Windows,
        // but not every file system it runs on does.
        constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
            | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if (now & Kept)
            ::SetFileAttributesW(temporary.c_str(), now & Kept);
        // The old file's attributes, its access control list and its creation
        // time go to the new one, which takes its name.
        replaced = ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        if (!replaced) {
            const DWORD error = ::GetLastError();
            // File systems without it (some network shares) still rename.
            if (error != ERROR_INVALID_PARAMETER && error != ERROR_NOT_SUPPORTED
                && error != ERROR_INVALID_FUNCTION)
                return fail(reasonOf(error));
        }
    }
    if (!replaced
        && !::MoveFileExW(temporary.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(reasonOf(::GetLastError()));
    m_temporary.clear();
    return {};
}

void AtomicFile::discard()
{
    if (m_handle) {
        ::CloseHandle(m_handle);
        m_handle = nullptr;
    }
    if (!m_temporary.isEmpty())
        ::DeleteFileW(windowsLongPath(m_temporary).c_str());
    m_temporary.clear();
}

int AtomicFile::handle() const
{
    return -1; // no descriptor: copies go through this process
}

void ignoreFileSizeSignal()
{
}

WriterLock::WriterLock(const QString &path)
{
    // The link itself is opened, never what it leads to: a link, a folder or a
    // device at that name is no lock of ours, and the writer then goes without.
    const HANDLE handle =
        ::CreateFileW(windowsLongPath(lockPathFor(path)).c_str(), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION file;
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &file)
        || (file.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        ::CloseHandle(handle);
        return;
    }
    // Tried once, never waited for: a copy that hangs while it holds the lock
    // must not stop this one.
    OVERLAPPED at = {};
    if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        m_handle = handle;
        m_state = Held;
        return;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
        m_state = Busy; // another writer holds it
    // otherwise no locks here
    ::CloseHandle(handle);
}

WriterLock::~WriterLock()
{
    if (m_handle)
        ::CloseHandle(m_handle); // and with it the lock
}

void finishFolderSyncs()
{
    // A rename with MOVEFILE_WRITE_THROUGH, or ReplaceFileW, is on the disk
    // when it returns: NTFS journals it.
}
