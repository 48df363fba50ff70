#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QObject;

// The program's title: the window caption and the title of message boxes that
// have none of their own.
inline constexpr auto AppTitle = "Tavelin";

// Message box styles and answers, with the values the message texts and callers
// are written against.
enum MessageStyle : int {
    MB_Exclamation = 48,      // OK, exclamation icon
    MB_YesNoExclamation = 52, // Yes and No, exclamation icon, Yes the default
    MB_Information = 64,      // OK, information icon
};
enum MessageAnswer : int { IDOK = 1, IDYES = 6, IDNO = 7 };

// Line break inside message texts: a single carriage return.
inline constexpr QChar CR = QChar(13);

// The program's colour values: red in the lowest byte, then green, then blue.
inline quint32 rgbValue(const QColor &c)
{
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}
inline QColor colorOf(quint32 rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// Every modal dialog and message box of the program goes through this seam, so
// that tests can answer them and see what was asked. The real implementation
// shows Qt's dialogs.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Shows a message box; an empty title shows the program's title.
    // Returns IDOK, IDYES or IDNO.
    virtual int message(const QString &text, int style, const QString &title) = 0;

    struct FileRequest {
        QObject *owner = nullptr;
        bool open = true;           // open dialog, otherwise save dialog
        QString initialDir;         // folder the dialog starts in
        QString title;              // empty: the dialog's own title
        QStringList filters;        // "Description (*.ext)" entries, first selected
        QString defaultExt;         // added to a typed name without extension
    };
    struct FileAnswer {
        bool accepted = false;
        QString path;               // full path of the chosen file
        QString selectedFilter;     // the filter entry in effect when accepted
    };
    virtual FileAnswer chooseFile(const FileRequest &request) = 0;

    struct ColorRequest {
        QObject *owner = nullptr;
        bool preselect = false;     // start on `initial`, otherwise the dialog's default
        quint32 initial = 0;        // RGB value: red in the lowest byte
    };
    struct ColorAnswer {
        bool accepted = false;
        quint32 rgb = 0;
    };
    virtual ColorAnswer chooseColor(const ColorRequest &request) = 0;

    // Error code of the last dialog shown (0: none). Qt's dialogs have no failure
    // of their own to report, so the real implementation always answers 0.
    virtual qint32 lastDialogError() const = 0;
};
