#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class Dialogs;
class QObject;

// Wrappers of the file and colour dialogs with the reports the player sees when
// a dialog fails. The dialogs themselves come through the Dialogs seam.

// Dialog flags the wrappers look at.
inline constexpr qint32 AllowMultiSelectFlag = 0x200; // open dialog: several files
inline constexpr qint32 InitialColourFlag = 0x1;      // colour dialog: start on the colour given

// The program's colour values: red in the lowest byte, then green, then blue.
inline quint32 rgbValue(const QColor &c)
{
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}
inline QColor colorOf(quint32 rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// "Description|pattern|..." to the dialogs' own form: items separated by NUL and
// ended by two NULs. An empty list is a single NUL.
QString convertFilter(const QString &filter);

// The text for a dialog error code ("Unknown Error" for codes not known).
QString extendedErrorText(qint32 code);

// Reads the error code of the last dialog. 0: returns false, shows nothing.
// Otherwise shows the common-dialog error report when `showError` is true and
// returns true. `functionName` is the dialog named in the report.
bool showExtendedError(Dialogs &dialogs, bool showError, const QString &functionName);

// The report of a failure that interrupted a dialog wrapper.
void showProcedureError(Dialogs &dialogs, const QString &procedure, qint32 number,
                        const QString &description);

// Shows the open (`showOpen`) or save dialog. Returns true when the player chose
// a file: `fileName` is then its full path and `fileTitle` its name. On a cancel
// or a dialog failure returns false with `flags` 0 and `fileName`, `fileTitle`
// and `filter` empty. `filter` comes in as "Description|pattern" pairs and goes
// out as the pattern in effect. An empty `initialDir` opens the current folder.
// With AllowMultiSelectFlag the open dialog takes several files, and `fileName`
// ends with two NULs: one file is its full path, NUL, NUL; several are the
// folder, NUL, then each name followed by a NUL, then a second NUL (a name from
// another folder stands as its full path).
bool showOpenSaveDialog(Dialogs &dialogs, QObject *owner, qint32 &flags, QString &fileName,
                        QString &fileTitle, const QString &defaultExt,
                        const QString &dialogTitle, QString &filter, const QString &initialDir,
                        bool showOpen);

// Shows the colour dialog. Returns true when the player confirmed a colour:
// `color` is then its RGB value (red in the lowest byte) and `red`, `green`,
// `blue` its bytes. On a cancel or a failure returns false with all outputs 0.
// The dialog starts on `color` only when `flags` holds InitialColourFlag.
bool showColorDialog(Dialogs &dialogs, QObject *owner, qint32 &flags, qint32 &color,
                     quint8 &red, quint8 &green, quint8 &blue);

// The full paths in a `fileName` that the open dialog gave back with
// AllowMultiSelectFlag (or without it: one path).
QStringList splitFileSelection(const QString &fileName);

// The files the player chose in the open dialog, one or several, or none after
// a cancel or a dialog failure (which has been reported already).
QStringList chooseFilesToOpen(Dialogs &dialogs, QObject *owner, const QString &filter,
                              const QString &defaultExt, const QString &initialDir);

// The colour the player confirmed, or nothing after a cancel or a dialog failure
// (which has been reported already). Black is a colour like any other. The
// dialog starts on `initial` (an RGB value) when there is one.
std::optional<QColor> chooseColour(Dialogs &dialogs, QObject *owner,
                                   std::optional<quint32> initial = std::nullopt);

// A colour value with its top bit set names a system colour; it is resolved
// from the platform's palette. Plain RGB values pass unchanged. -1 when the
// value cannot be resolved.
qint32 translateColor(qint32 color, qint32 palette);

// Splits an RGB value into its bytes. A value with the top bit set is not an RGB
// value: all three are set to 0 and the result is false.
bool splitColor(qint32 color, quint8 &red, quint8 &green, quint8 &blue);
