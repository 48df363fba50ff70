/*
 * Judges single file names by the rules of Windows and, on Windows only, converts paths and file
 * times for its calls. The name checks are plain text work on a view and touch no disk. The
 * function that words a refusal goes from the empty name to single characters, then to the ending,
 * and asks the device test last, so the first rule broken gives the message.
 */
#include "files/windowsnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool isWindowsDeviceName(QStringView name)
{
    // The part before the first dot, trailing spaces dropped, is what counts.
    qsizetype end = name.indexOf(QLatin1Char('.'));
    if (end < 0)
        end = name.size();
    QStringView stem = name.first(end);
    // "nul .txt" is cut to "nul " at the dot and to "nul" here, so it still matches.
    while (!stem.isEmpty() && stem.back() == QLatin1Char(' '))
        stem.chop(1);
    static const char *const Fixed[] = {"con", "prn", "aux", "nul", "conin$", "conout$"};
    for (const char *device : Fixed)
        if (stem.compare(QLatin1StringView(device), Qt::CaseInsensitive) == 0)
            return true;
    // Exactly four characters are needed, which lets "com10" through as an ordinary name and keeps
    // first(3) and at(3) in range.
    if (stem.size() != 4)
        return false;
    const QStringView head = stem.first(3);
    if (head.compare(QLatin1StringView("com"), Qt::CaseInsensitive) != 0
        && head.compare(QLatin1StringView("lpt"), Qt::CaseInsensitive) != 0)
        return false;
    const char16_t digit = stem.at(3).unicode();
    return (digit >= u'1' && digit <= u'9') || digit == u'\u00b9' || digit == u'\u00b2'
        || digit == u'\u00b3';
}

QString windowsRefusedNameText(QStringView name)
{
    // Must come first: back() below needs at least one character.
    if (name.isEmpty())
        return QCoreApplication::translate("Files", "The file has no name.");
    for (const QChar c : name) {
        // A control character would be invisible in the message, so it is shown by its code: a tab
        // gives U+0009.
        if (c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c))
            return QCoreApplication::translate(
                       "Files", "Windows does not allow the character %1 in a file's name.")
                .arg(c.unicode() < 0x20 ? QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                        : QStringLiteral("\u201c%1\u201d").arg(c));
    }
    if (name.back() == QLatin1Char('.') || name.back() == QLatin1Char(' '))
        return QCoreApplication::translate("Files", "Windows does not allow a file's name to end with a dot or a space.");
    if (isWindowsDeviceName(name))
        return QCoreApplication::translate("Files", "Windows keeps this name for a device.");
    return {};
}

#ifdef Q_OS_WIN
std::wstring windowsLongPath(const QString &path)
{
    // Windows takes a prefixed path literally, so relative parts, "." and ".." and forward slashes
    // must be gone before the prefix is added.
    QString absolute = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (absolute.startsWith(QLatin1String("\\\\?\\")))
        return absolute.toStdWString();
    // A share loses its own two backslashes: \\server\music becomes \\?\UNC\server\music.
    if (absolute.startsWith(QLatin1String("\\\\")))
        absolute = QLatin1String("\\\\?\\UNC\\") + absolute.sliced(2);
    else
        absolute.prepend(QLatin1String("\\\\?\\"));
    return absolute.toStdWString();
}

qint64 unixNanoseconds(quint32 high, quint32 low)
{
    constexpr qint64 From1601To1970 = 116444736000000000;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // One step after the 1970 mark gives 100.
    return (qint64((quint64(high) << 32) | low) - From1601To1970) * 100;
}
#endif
