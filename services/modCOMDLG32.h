#pragma once

#include <QString>

class Dialogs;
class QObject;

// Wrappers of the file and colour dialogs with the reports the player sees when
// a dialog fails. The dialogs themselves come through the Dialogs seam.

// Dialog flags the wrappers look at.
inline constexpr qint32 OFN_ALLOWMULTISELECT = 0x200;
inline constexpr qint32 CC_RGBINIT = 0x1;

// "Description|pattern|..." to the dialogs' own form: items separated by NUL and
// ended by two NULs. An empty list is a single NUL.
QString CD_ConvertFilter(const QString &filter);

// The text for a dialog error code ("Unknown Error" for codes not known).
QString CD_ExtendedErrorText(qint32 code);

// Reads the error code of the last dialog. 0: returns false, shows nothing.
// Otherwise shows the common-dialog error report when ShowError is true and
// returns true.
bool CD_ShowExtendedError(Dialogs &dialogs, bool ShowError, const QString &FunctionName);

// The report of a failure that interrupted a dialog wrapper.
void CD_ShowProcedureError(Dialogs &dialogs, const QString &procedure, qint32 number,
                           const QString &description);

// Shows the open (ShowOpen) or save dialog. Returns true when the player chose a
// file: FileName is then its full path and FileTitle its name. On a cancel or a
// dialog failure returns false with Flags 0 and FileName, FileTitle and Filter
// empty. Filter comes in as "Description|pattern" pairs and goes out as the
// pattern in effect. An empty InitialDir opens the current folder.
bool CD_ShowOpen_Save(Dialogs &dialogs, QObject *hWndOwner, qint32 &Flags, QString &FileName,
                      QString &FileTitle, const QString &DefaultExt, const QString &DialogTitle,
                      QString &Filter, const QString &InitialDir, bool ShowOpen);

// Shows the colour dialog. Returns true when the player confirmed a colour:
// Color is then its RGB value (red in the lowest byte) and Red, Green, Blue its
// bytes. On a cancel or a failure returns false with all outputs 0. The dialog
// starts on Color only when Flags holds CC_RGBINIT.
bool CD_ShowColor(Dialogs &dialogs, QObject *hWndOwner, qint32 &Flags, qint32 &Color,
                  quint8 &Red, quint8 &Green, quint8 &Blue);

// A colour value with its top bit set names a system colour; it is resolved
// from the platform's palette. Plain RGB values pass unchanged. -1 when the
// value cannot be resolved.
qint32 CD_TranslateColor(qint32 Color, qint32 Palette);

// Splits an RGB value into its bytes. A value with the top bit set is not an RGB
// value: all three are set to 0 and the result is false.
bool CD_SplitColor(qint32 Color, quint8 &Red, quint8 &Green, quint8 &Blue);
