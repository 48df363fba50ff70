/*
 * Shows the file and colour choosers through Dialogs behind functions whose reference parameters
 * carry the request in and the answer out. chooseFilesToOpen and chooseColour are the simple
 * entrances: they set up those parameters, call showOpenSaveDialog or showColorDialog, and turn
 * the result into a list of paths or a colour. Both dialog functions run their body inside
 * guarded, which reports a standard exception and returns false, and both ask for the last dialog
 * error as soon as the chooser closes. Several files travel between them as one NUL-separated
 * string, which splitFileSelection takes apart again.
 */
#include "dialogs/commondialogs.h"

#include "dialogs/dialogs.h"
#include "dialogs/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <exception>
#include <new>

namespace {

// Numbers of the failures the wrappers report themselves.
constexpr qint32 ErrOutOfMemory = 7;
constexpr qint32 ErrInternal = 51;

// The texts' context in the translations.
struct CommonDialogs {
    // Gives the struct a static tr() with this context, so that the free functions below can
    // translate without being members of a QObject.
    Q_DECLARE_TR_FUNCTIONS(CommonDialogs)
};

// "Description (*.a;*.b)" pairs from the dialogs' NUL-separated form.
QStringList qtFilters(const QString &converted, QStringList *patterns)
{
    // "Text|*.txt;*.md" arrives here as Text, NUL, *.txt;*.md, NUL, NUL and leaves as the one
    // entry "Text (*.txt *.md)".
    QStringList items = converted.split(QChar(0));
    // The closing NULs split into empty items at the end. Empty items further in stay, since
    // removing them would shift descriptions onto the wrong patterns.
    while (!items.isEmpty() && items.constLast().isEmpty())
        items.removeLast();
    QStringList filters;
    // Items go in twos; a last description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString description = items.at(i);
        const QString pattern = items.at(i + 1);
        // Appended once for each entry of filters, so that both lists share their indexes:
        // showOpenSaveDialog finds the chosen pattern by the position of the chosen entry. The
        // pattern keeps its semicolons here.
        patterns->append(pattern);
        // Qt separates patterns by spaces. The description is compared with this spaced form:
        // "Images (*.bmp *.png)" is used as it is, while "Images (*.bmp;*.png)" gets a second pair
        // of parentheses with spaces.
        QString spaced = pattern;
        spaced.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses at the end of an entry.
        if (description.endsWith(QLatin1Char(')'))
            && description.contains(QLatin1Char('(') + spaced))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + spaced + QLatin1Char(')');
    }
    return filters;
}

// Passes on what body returns. After a caught exception it returns false, the same as for a
// cancelled dialog, but the player has then seen a message. Exceptions not derived from
// std::exception go through to the caller.
template<typename Body>
bool guarded(Dialogs &dialogs, const char *procedure, Body body)
{
    try {
        return body();
    } catch (const std::bad_alloc &) {
        // std::bad_alloc is itself a std::exception, so its handler has to come first to keep its
        // own number and text.
        showProcedureError(dialogs, QLatin1String(procedure), ErrOutOfMemory,
                           CommonDialogs::tr("Out of memory"));
    } catch (const std::exception &e) {
        showProcedureError(dialogs, QLatin1String(procedure), ErrInternal,
                              QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace

// Turns the bars of "Text|*.txt" into NULs and closes the list with two more. An empty filter
// becomes a single NUL, from which qtFilters makes an empty list.
QString convertFilter(const QString &filter)
{
    if (filter.isEmpty())
        return QString(QChar(0));
    QString out = filter;
    out.replace(QLatin1Char('|'), QChar(0));
    out += QChar(0);
    out += QChar(0);
    return out;
}

// Gives the description for an error code of the Windows common dialogs. Zero has no text of its
// own, as showExtendedError returns before asking for one.
QString extendedErrorText(qint32 code)
{
    // Names of functions and structures stay as they are; a procedure's name is
    // never translated.
    const QLatin1String PrintDialog("DLG_PrintDialog");
    switch (code) {
    // Two different values as a qint32: -1 has all 32 bits set, 0xFFFF is 65535. Both stand for
    // the same failure.
    case -1:
    case 0xFFFF:
        return CommonDialogs::tr("The dialog box could not be created.") + CR
            + QCoreApplication::translate("CommonDialogs",
                                          "The common dialog box function’s call to the DialogBox "
                                          "function failed. For example, this error occurs if the common "
                                          "dialog box call specifies an invalid window handle.");
    case 0x0001: return CommonDialogs::tr("The lStructSize member of the initialization structure for the corresponding common dialog box is invalid.");
    case 0x0002: return CommonDialogs::tr("The common dialog box function failed during initialization. This error often occurs when sufficient memory is not available.");
    case 0x0003: return CommonDialogs::tr("The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding template was not provided.");
    case 0x0004: return CommonDialogs::tr("The ENABLETEMPLATE flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a corresponding instance handle was not provide.");
    case 0x0005: return CommonDialogs::tr("The common dialog box function failed to load a specified string.");
    case 0x0006: return CommonDialogs::tr("The common dialog box function failed to find a specified resource.");
    case 0x0007: return CommonDialogs::tr("The common dialog box function failed to load a specified resource.");
    case 0x0008: return CommonDialogs::tr("The common dialog box function failed to lock a specified resource.");
    case 0x0009: return CommonDialogs::tr("The common dialog box function was unable to allocate memory for internal structures.");
    case 0x000A: return CommonDialogs::tr("The common dialog box function was unable to lock the memory associated with a handle.");
    case 0x000B: return CommonDialogs::tr("The ENABLEHOOK flag was set in the Flags member of the initialization structure for the corresponding common dialog box, but a pointer to a corresponding hook procedure was not provided.");
    case 0x000C: return CommonDialogs::tr("The RegisterWindowMessage function returned an error code when it was called by the common dialog box function.");
    // The function's name is put in through %1, so a translation can place it in the sentence but
    // does not contain it.
    case 0x1001: return CommonDialogs::tr("The %1 function failed to load the required resources.").arg(PrintDialog);
    case 0x1002: return CommonDialogs::tr("The %1 function failed to parse the strings in the [devices] section of the WIN.INI file.").arg(PrintDialog);
    case 0x1003: return CommonDialogs::tr("The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG structure, but the hDevMode or hDevNames member was not NULL.");
    case 0x1004: return CommonDialogs::tr("The %1 function failed to load the device driver for the specified printer.").arg(PrintDialog);
    case 0x1005: return CommonDialogs::tr("The printer driver failed to initialize a DEVMODE structure.") + CR + CommonDialogs::tr("This error code applies only to printer drivers written for Windows versions 3.0 and later.");
    case 0x1006: return CommonDialogs::tr("The %1 function failed during initialization, and there is no more specific extended error code to describe the failure.").arg(PrintDialog);
    case 0x1007: return CommonDialogs::tr("No printer drivers were found.");
    case 0x1008: return CommonDialogs::tr("A default printer does not exist.");
    case 0x1009: return CommonDialogs::tr("The data in the DEVMODE and DEVNAMES structures describes two different printers.");
    case 0x100A: return CommonDialogs::tr("The %1 function failed when it attempted to create an information context.").arg(PrintDialog);
    case 0x100B: return CommonDialogs::tr("The [devices] section of the WIN.INI file did not contain an entry for the requested printer.");
    case 0x100C: return CommonDialogs::tr("You called the %1 function with the DN_DEFAULTPRN flag specified in the wDefault member of the DEVNAMES structure, but the printer described by the other structure members did not match the current default printer.").arg(PrintDialog) + CR + CR + CommonDialogs::tr("This error occurs when the DEVNAMES structure is stored and the user changes the default printer by using the Control Panel.");
    case 0x2001: return CommonDialogs::tr("No fonts exist.");
    case 0x2002: return CommonDialogs::tr("The size specified in the nSizeMax member of the CHOOSEFONT structure is less than the size specified in the nSizeMin member.");
    case 0x3001: return CommonDialogs::tr("An attempt to subclass a list box failed because sufficient memory was not available.");
    case 0x3002: return CommonDialogs::tr("A filename is invalid.");
    case 0x3003: return CommonDialogs::tr("The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the filename specified by the user.");
    // The message of showExtendedError still carries the number, so an unlisted code can be told
    // from another.
    default: return CommonDialogs::tr("Unknown Error");
    }
}

// Returns whether the last dialog failed, whatever showError says; showError decides just whether
// the player is told. A cancelled dialog with code 0 is no failure and brings no message.
bool showExtendedError(Dialogs &dialogs, bool showError, const QString &functionName)
{
    const qint32 code = dialogs.lastDialogError();
    if (code == 0)
        return false;
    if (showError) {
        // The number is printed in decimal: code 0x3002 reads "Error Number = 12290".
        const QString text =
            CommonDialogs::tr("%1 encountered the following error while calling the '%2' function:")
                .arg(QLatin1String("COMDLG32.DLL"), functionName)
            + CR + CR + CommonDialogs::tr("Error Number = %1").arg(code) + CR
            + CommonDialogs::tr("Error Description = %1").arg(extendedErrorText(code));
        dialogs.message(text, StyleExclamation, CommonDialogs::tr("  Common Dialog Error"));
    }
    return true;
}

// Reports a failure whose number and description the caller supplies, where showExtendedError
// fetches its code from the dialogs. The description appears in the text and again in the title.
void showProcedureError(Dialogs &dialogs, const QString &procedure, qint32 number,
                           const QString &description)
{
    const QString text =
        CommonDialogs::tr("%1 encountered the following error in the %2 function:")
            .arg(QLatin1String(AppTitle), procedure)
        + CR + CR + CommonDialogs::tr("Error Number = %1").arg(number) + CR
        + CommonDialogs::tr("Error Description = %1").arg(description);
    dialogs.message(text, StyleExclamation, CommonDialogs::tr("  Error  -  %1").arg(description));
}

// On the way in, fileName is the starting name and filter the whole "description|pattern" list.
// After true, fileName holds the selection, fileTitle the first file's bare name and filter just
// the chosen pattern. After a cancel or a dialog error they are empty and flags is 0.
bool showOpenSaveDialog(Dialogs &dialogs, QObject *owner, qint32 &flags, QString &fileName,
                        QString &fileTitle, const QString &defaultExt,
                        const QString &dialogTitle, QString &filter, const QString &initialDir,
                        bool showOpen)
{
    return guarded(dialogs, "CD_ShowOpen_Save", [&] {
        const qint32 flagsIn = flags;
        Dialogs::FileRequest request;
        request.owner = owner;
        request.open = showOpen;
        request.title = dialogTitle;
        request.defaultExt = defaultExt;
        request.initialDir = initialDir.isEmpty() ? QDir::currentPath() : initialDir;
        QStringList patterns;
        request.filters = qtFilters(convertFilter(filter), &patterns);
        // Several files can be picked only when opening. The flag alone still decides the ending
        // of the returned name below, when saving too.
        request.multiple = showOpen && (flagsIn & AllowMultiSelectFlag) != 0;
        // A file name passed in is where the dialog starts.
        if (!fileName.isEmpty())
            request.initialDir = QDir(request.initialDir).filePath(fileName);

        // With a starting name, initialDir is by now that name joined to the folder; an absolute
        // name takes the folder's place.
        const Dialogs::FileAnswer answer = dialogs.chooseFile(request);
        // Both dialogs report under the open dialog's name.
        const bool failed = showExtendedError(dialogs, true, QStringLiteral("DLG_GetOpenFileName"));
        if (failed || !answer.accepted) {
            flags = 0;
            fileName.clear();
            fileTitle.clear();
            filter.clear();
            return false;
        }
        // With "Text|*.txt|Images|*.bmp;*.png" and "Images (*.bmp *.png)" selected, the index is 1
        // and filter becomes "*.bmp;*.png". An entry that is not in the list gives -1 and so an
        // empty filter.
        const qsizetype chosen = request.filters.indexOf(answer.selectedFilter);
        filter = chosen >= 0 ? patterns.at(chosen) : QString();
        // An answer without a list falls back to its single path, so paths holds at least one item
        // and constFirst() below is valid.
        const QStringList paths = answer.paths.isEmpty() ? QStringList{answer.path} : answer.paths;
        if ((flagsIn & AllowMultiSelectFlag) && paths.size() > 1) {
            // The folder comes first, then the names, with an extra NUL at the end: /a/x.txt and
            // /a/y.txt become /a, NUL, x.txt, NUL, y.txt, NUL, NUL. splitFileSelection relies on
            // this order.
            const QString folder = QFileInfo(paths.constFirst()).absolutePath();
            fileName = QDir::toNativeSeparators(folder) + QChar(0);
            for (const QString &path : paths) {
                const QFileInfo file(path);
                // A file outside the first one's folder keeps its path instead of a bare name,
                // which would be joined to the wrong folder later.
                fileName += (file.absolutePath() == folder ? file.fileName()
                                                           : QDir::toNativeSeparators(path))
                    + QChar(0);
            }
            fileName += QChar(0);
        } else {
            fileName = QDir::toNativeSeparators(paths.constFirst());
            // One file is a whole path, not a folder and a name, but a caller that allowed several
            // still finds the list's double NUL after it.
            if (flagsIn & AllowMultiSelectFlag)
                fileName += QString(2, QChar(0));
        }
        fileTitle = QFileInfo(paths.constFirst()).fileName();
        flags = flagsIn;
        return true;
    });
}

// Resolves a system colour code to an RGB value and returns -1 when it cannot. 0x8000000F, for
// example, has the top bit set and index 15, which gives the palette's button colour. An input of
// -1 has the middle bits set as well and stays -1.
qint32 translateColor(qint32 color, qint32 /*palette: the default one is always used*/)
{
    if (color >= 0)
        return color; // plain RGB values pass unchanged
    // System colour codes: the top bit set, the colour's index in the low byte.
    if ((quint32(color) & 0x7FFFFF00u) != 0)
        return -1;
    // The palette is the GUI application's; without one no system colour can be looked up, while
    // plain values have already been returned.
    if (!qGuiApp)
        return -1;
    const QPalette palette = QGuiApplication::palette();
    QColor c;
    switch (color & 0xFF) {
    case 0: c = palette.color(QPalette::Base); break;             // scroll bar
    case 1: c = palette.color(QPalette::Window); break;           // desktop
    // Captions and borders name their colour group because the codes differ for active and
    // inactive windows, where Qt has one role in two groups.
    case 2: c = palette.color(QPalette::Active, QPalette::Highlight); break;   // active caption
    case 3: c = palette.color(QPalette::Inactive, QPalette::Highlight); break; // inactive caption
    case 4: c = palette.color(QPalette::Window); break;           // menu
    case 5: c = palette.color(QPalette::Base); break;             // window background
    case 6: c = palette.color(QPalette::Dark); break;             // window frame
    case 7: c = palette.color(QPalette::WindowText); break;       // menu text
    case 8: c = palette.color(QPalette::Text); break;             // window text
    case 9: c = palette.color(QPalette::Active, QPalette::HighlightedText); break; // caption text
    case 10: c = palette.color(QPalette::Active, QPalette::Mid); break;   // active border
    case 11: c = palette.color(QPalette::Inactive, QPalette::Mid); break; // inactive border
    case 12: c = palette.color(QPalette::Dark); break;            // application workspace
    case 13: c = palette.color(QPalette::Highlight); break;
    case 14: c = palette.color(QPalette::HighlightedText); break;
    case 15: c = palette.color(QPalette::Button); break;
    case 16: c = palette.color(QPalette::Shadow); break;          // button shadow
    case 17: c = palette.color(QPalette::Disabled, QPalette::Text); break; // grey text
    case 18: c = palette.color(QPalette::ButtonText); break;
    case 19: c = palette.color(QPalette::Inactive, QPalette::HighlightedText); break;
    case 20: c = palette.color(QPalette::Light); break;           // button highlight
    case 21: c = palette.color(QPalette::Shadow); break;          // 3D dark shadow
    case 22: c = palette.color(QPalette::Midlight); break;        // 3D light
    case 23: c = palette.color(QPalette::ToolTipText); break;
    case 24: c = palette.color(QPalette::ToolTipBase); break;
    // Indexes from 25 to 255 have no colour here.
    default: return -1;
    }
    return qint32(rgbValue(c));
}

// Takes a colour apart, red in the lowest byte. A negative value, such as the -1 of
// translateColor, gives three zeros and false.
bool splitColor(qint32 color, quint8 &red, quint8 &green, quint8 &blue)
{
    if (color < 0) {
        blue = 0;
        green = 0;
        red = 0;
        return false;
    }
    // 0x00FF8040 gives blue 255, green 128 and red 64. The mask here and the remainder in the next
    // line discard anything above the lower 24 bits.
    blue = quint8((color & 0xFF0000) / 65536);
    green = quint8(((color & ~0xFF) / 256) % 256);
    red = quint8(color & 0xFF);
    return true;
}

bool showColorDialog(Dialogs &dialogs, QObject *owner, qint32 &flags, qint32 &color,
                     quint8 &red, quint8 &green, quint8 &blue)
{
    return guarded(dialogs, "CD_ShowColor", [&] {
        // The caller's value is replaced before the dialog opens, so a system code does not come
        // back even when the dialog is cancelled.
        color = translateColor(color, 0);
        Dialogs::ColorRequest request;
        request.owner = owner;
        // A colour that could not be resolved is -1 here, and is then not preselected even with
        // the flag set.
        request.preselect = (flags & InitialColourFlag) != 0 && color >= 0;
        request.initial = quint32(color);
        const Dialogs::ColorAnswer answer = dialogs.chooseColor(request);
        const bool failed = showExtendedError(dialogs, true, QStringLiteral("DLG_ChooseColor"));
        if (failed || !answer.accepted) {
            // Choosing black also leaves color and its three parts at 0; the return value is what
            // tells a cancel from it.
            flags = 0;
            color = 0;
            red = 0;
            green = 0;
            blue = 0;
            return false;
        }
        // Cut to 24 bits, the colour cannot be negative, so splitColor does not take its failure
        // branch.
        color = qint32(answer.rgb & 0x00FFFFFF);
        splitColor(color, red, green, blue);
        return true;
    });
}

// Undoes the form showOpenSaveDialog gives to fileName, and returns paths with Qt's forward
// slashes. An empty selection gives an empty list.
QStringList splitFileSelection(const QString &fileName)
{
    QStringList items = fileName.split(QChar(0));
    while (!items.isEmpty() && items.constLast().isEmpty())
        items.removeLast();
    if (items.isEmpty())
        return {};
    // A single item is the whole path of one file; only from two items on is the first a folder.
    if (items.size() == 1)
        return {QDir::fromNativeSeparators(items.constFirst())};
    // Taking the folder out of the list leaves just the names for the loop.
    const QDir folder(QDir::fromNativeSeparators(items.takeFirst()));
    QStringList paths;
    // filePath() returns an absolute name unchanged, so files from another folder keep their own
    // path.
    for (const QString &name : std::as_const(items))
        paths << folder.filePath(QDir::fromNativeSeparators(name));
    return paths;
}

// An empty list means cancelled or failed; a failure has been reported by then, so the caller need
// not show one. The chosen filter is not passed on.
QStringList chooseFilesToOpen(Dialogs &dialogs, QObject *owner, const QString &filter,
                              const QString &defaultExt, const QString &initialDir)
{
    qint32 flags = AllowMultiSelectFlag;
    QString fileName;
    QString fileTitle;
    // A copy, because showOpenSaveDialog overwrites the filter it is given.
    QString filterInOut = filter;
    if (!showOpenSaveDialog(dialogs, owner, flags, fileName, fileTitle, defaultExt, QString(),
                            filterInOut, initialDir, true))
        return {};
    return splitFileSelection(fileName);
}

std::optional<QColor> chooseColour(Dialogs &dialogs, QObject *owner,
                                   std::optional<quint32> initial)
{
    // The flag keeps a starting colour of black apart from no starting colour, as both make color
    // 0.
    qint32 flags = initial ? InitialColourFlag : 0;
    // Without the mask, a value with its top bit set would turn negative and be read as a system
    // colour code.
    qint32 color = initial ? qint32(*initial & 0x00FFFFFF) : 0;
    quint8 red = 0, green = 0, blue = 0;
    if (!showColorDialog(dialogs, owner, flags, color, red, green, blue))
        return std::nullopt;
    return colorOf(quint32(color));
}
