#include "game/programsettings.h"

#include "files/fileread.h"
#include "files/filewrite.h"

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <QStringList>
#endif

#ifndef Q_OS_WIN

namespace {

// The file is in the INI format that Qt's settings write, and players have
// such files from earlier versions: keys of the form "Section/name" in
// "[Section]" groups, top-level keys under "[General]", values escaped as Qt
// escapes them. It is read and written here rather than by QSettings, which
// opens the file with a blocking open and keeps a lock file of its own beside
// it (a pipe or a device there would stop the program), and which writes the
// file in place of the old one without the checks every other file gets.

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tavelin/Tavelin.conf");
}

constexpr char HexDigits[] = "0123456789ABCDEF";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A key as Qt writes it: letters, digits, "_-." as they are, "/" as "\",
// anything else as %XX, or %UXXXX beyond Latin-1.
QByteArray escapedKey(const QString &key)
{
    QByteArray out;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                   || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexDigits[c / 16];
            out += HexDigits[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

QString unescapedKey(QByteArrayView key)
{
    QString out;
    QByteArray run; // UTF-8 bytes not yet decoded
    const auto flush = [&] {
        out += QString::fromUtf8(run);
        run.clear();
    };
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\\') {
            run += '/';
        } else if (c == '%' && i + 5 < key.size() && key[i + 1] == 'U') {
            int value = 0;
            bool ok = true;
            for (int j = 2; j < 6; ++j) {
                const int digit = hexValue(key[i + j]);
                ok = ok && digit >= 0;
                value = value * 16 + digit;
            }
            if (!ok) {
                run += c;
                continue;
            }
            flush();
            out += QChar(char16_t(value));
            i += 5;
        } else if (c == '%' && i + 2 < key.size() && hexValue(key[i + 1]) >= 0 && hexValue(key[i + 2]) >= 0) {
            flush();
            out += QChar(char16_t(hexValue(key[i + 1]) * 16 + hexValue(key[i + 2])));
            i += 2;
        } else {
            run += c;
        }
    }
    flush();
    return out;
}

// A string value as Qt writes it: escapes for control characters, quotes and
// backslashes, and the whole in quotes when it holds ";", "," or "=", or
// begins or ends with a blank; a leading "@" doubled.
QByteArray escapedValue(const QString &value)
{
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    QString plain; // characters written as they are, in UTF-8
    const auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    bool quoted = false;
    bool escapeNextIfDigit = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            quoted = true;
        if (escapeNextIfDigit && c < 0x80 && hexValue(char(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfDigit = false;
        if (c > 0x1F && c != u'"' && c != u'\\') {
            plain += qc;
            continue;
        }
        flush();
        switch (c) {
        case u'\0': out += "\\0"; escapeNextIfDigit = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        default:
            out += "\\x" + QByteArray::number(c, 16);
            escapeNextIfDigit = true;
        }
    }
    flush();
    if (quoted || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// A value as Qt reads it back: one string, or a list where commas outside
// quotes part it.
QStringList unescapedValues(QByteArrayView raw)
{
    QStringList values;
    QByteArray current;
    bool inQuotes = false;
    const auto finish = [&] {
        values << QString::fromUtf8(current);
        current.clear();
    };
    // Blanks outside quotes at the two ends of each item do not count.
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    skipBlanks();
    qsizetype trailingBlanks = 0;
    for (; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            inQuotes = !inQuotes;
            trailingBlanks = 0;
            continue;
        }
        if (!inQuotes && c == ',') {
            current.chop(trailingBlanks);
            trailingBlanks = 0;
            finish();
            ++i;
            skipBlanks();
            --i;
            continue;
        }
        if (c == '\\' && i + 1 < raw.size()) {
            const char e = raw[++i];
            trailingBlanks = 0;
            switch (e) {
            case 'a': current += '\a'; break;
            case 'b': current += '\b'; break;
            case 'f': current += '\f'; break;
            case 'n': current += '\n'; break;
            case 'r': current += '\r'; break;
            case 't': current += '\t'; break;
            case 'v': current += '\v'; break;
            case 'x': {
                uint value = 0;
                while (i + 1 < raw.size() && hexValue(raw[i + 1]) >= 0)
                    value = value * 16 + uint(hexValue(raw[++i]));
                current += QString(QChar(char16_t(value))).toUtf8();
                break;
            }
            case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
                uint value = uint(e - '0');
                while (i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7')
                    value = value * 8 + uint(raw[++i] - '0');
                current += QString(QChar(char16_t(value))).toUtf8();
                break;
            }
            default: current += e; break; // \" \\ \' \?
            }
            continue;
        }
        current += c;
        trailingBlanks = !inQuotes && (c == ' ' || c == '\t') ? trailingBlanks + 1 : 0;
    }
    current.chop(trailingBlanks);
    finish();
    return values;
}

QVariant valueOf(QByteArrayView raw)
{
    const QStringList values = unescapedValues(raw);
    if (values.size() != 1)
        return values;
    const QString &value = values.first();
    if (value.startsWith(QLatin1String("@@")))
        return value.mid(1);
    if (value.startsWith(QLatin1String("@String(")) && value.endsWith(QLatin1Char(')')))
        return value.mid(8, value.size() - 9);
    if (value == QLatin1String("@Invalid()"))
        return {};
    return value;
}

// The file's lines as groups of entries. What this program does not change
// (other keys, values in forms it does not write) is written back as it was.
struct Entry {
    QString name;   // within its section
    QByteArray raw; // the value as the file holds it
};
struct Section {
    QString name; // "General" for the top-level keys
    QList<Entry> entries;
};

QList<Section> parse(const QByteArray &text)
{
    QList<Section> sections;
    Section *current = nullptr;
    for (const QByteArray &whole : text.split('\n')) {
        const QByteArrayView line = QByteArrayView(whole).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            const QString name = unescapedKey(line.sliced(1, (end < 0 ? line.size() : end) - 1));
            sections.append({name, {}});
            current = &sections.last();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        if (!current) {
            sections.append({QStringLiteral("General"), {}});
            current = &sections.last();
        }
        const QString name = unescapedKey(line.first(equals).trimmed());
        const QByteArray raw = line.sliced(equals + 1).trimmed().toByteArray();
        auto same = std::find_if(current->entries.begin(), current->entries.end(),
                                 [&](const Entry &e) { return e.name == name; });
        if (same != current->entries.end())
            same->raw = raw; // the last one counts
        else
            current->entries.append({name, raw});
    }
    return sections;
}

QByteArray render(const QList<Section> &sections)
{
    QByteArray out;
    for (const Section &section : sections) {
        if (section.entries.isEmpty())
            continue;
        if (!out.isEmpty())
            out += '\n';
        out += '[' + escapedKey(section.name) + "]\n";
        for (const Entry &entry : section.entries)
            out += escapedKey(entry.name) + '=' + entry.raw + '\n';
    }
    return out;
}

// "Music/lastImportFolder" lies in [Music] as lastImportFolder; a key
// without a section in [General]. (Qt writes a section named "General" of
// the caller's as "%General": such a key is never set here.)
std::pair<QString, QString> sectionAndName(const QString &key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QStringLiteral("General"), key};
    return {key.left(slash), key.mid(slash + 1)};
}

} // namespace

QVariant programSetting(const QString &key)
{
    const FileRead read = readRegularFile(settingsFile(), MaxSettingsSize);
    if (read.status != FileRead::Read)
        return {};
    const auto [sectionName, name] = sectionAndName(key);
    for (const Section &section : parse(read.bytes)) {
        if (section.name != sectionName)
            continue;
        for (const Entry &entry : section.entries)
            if (entry.name == name)
                return valueOf(entry.raw);
    }
    return {};
}

bool setProgramSetting(const QString &key, const QVariant &value)
{
    const QString file = settingsFile();
    const FileRead read = readRegularFile(file, MaxSettingsSize);
    if (read.status == FileRead::Unreadable)
        return false; // done without: nothing written over it
    QList<Section> sections = parse(read.bytes);
    const auto [sectionName, name] = sectionAndName(key);
    auto section = std::find_if(sections.begin(), sections.end(),
                                [&](const Section &s) { return s.name == sectionName; });
    if (section == sections.end()) {
        if (!value.isValid())
            return true;
        sections.append({sectionName, {}});
        section = sections.end() - 1;
    }
    auto entry = std::find_if(section->entries.begin(), section->entries.end(),
                              [&](const Entry &e) { return e.name == name; });
    if (!value.isValid()) {
        if (entry == section->entries.end())
            return true;
        section->entries.erase(entry);
    } else if (entry != section->entries.end()) {
        entry->raw = escapedValue(value.toString());
    } else {
        section->entries.append({name, escapedValue(value.toString())});
    }
    const QByteArray text = render(sections);
    if (text.size() > MaxSettingsSize)
        return false;
    // The folder is made as Qt's settings made it; the file itself only ever
    // replaces a plain file (through a link too), in one step.
    const ResolvedPath target = resolveLinks(file);
    if (!QDir().mkpath(QFileInfo(target.path).absolutePath()))
        return false;
    return replaceFileContents(file, text).isEmpty();
}

#else

// On Windows the settings stay where Qt keeps every application's: in the
// registry, which holds no file to look at first.
QVariant programSetting(const QString &key)
{
    return QSettings(QStringLiteral("Tavelin"), QStringLiteral("Tavelin")).value(key);
}

bool setProgramSetting(const QString &key, const QVariant &value)
{
    QSettings settings(QStringLiteral("Tavelin"), QStringLiteral("Tavelin"));
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

#endif
