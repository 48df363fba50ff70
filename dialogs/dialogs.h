#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "dialogs/messages.h"

class QObject;

// Every modal dialog and message box of the program goes through this seam, so
// that tests can answer them and see what was asked. The real implementation
// shows Qt's dialogs.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Shows a message box; an empty title shows the program's title.
    // Returns AnswerOk, AnswerYes or AnswerNo; with StyleYesNoAllExclamation also
    // AnswerYesToAll or AnswerNoToAll.
    virtual int message(const QString &text, int style, const QString &title) = 0;

    struct FileRequest {
        QObject *owner = nullptr;
        bool open = true;           // open dialog, otherwise save dialog
        QString initialDir;         // folder the dialog starts in
        QString title;              // empty: the dialog's own title
        QStringList filters;        // "Description (*.ext)" entries, first selected
        QString defaultExt;         // added to a typed name without extension
        bool multiple = false;      // open dialog: several existing files at once
    };
    struct FileAnswer {
        // So that an answer can be written as {accepted, path} and so on.
        FileAnswer(bool isAccepted = false, const QString &chosenPath = {},
                   const QString &chosenFilter = {}, const QStringList &chosenPaths = {})
            : accepted(isAccepted), path(chosenPath), selectedFilter(chosenFilter),
              paths(chosenPaths)
        {
        }
        bool accepted = false;
        QString path;               // full path of the chosen file (the first one)
        QString selectedFilter;     // the filter entry in effect when accepted
        QStringList paths;          // every chosen file; may be left empty for one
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

    // Asks which documents folder holds the game to work on: candidates are full
    // paths, newest game folder first; current, the folder in use, is selected
    // (empty: none). Returns the chosen documents folder, empty when cancelled.
    // Without a chooser of its own, a seam answers as if cancelled.
    virtual QString chooseGameFolder(const QStringList &candidates, const QString &current)
    {
        Q_UNUSED(candidates);
        Q_UNUSED(current);
        return {};
    }

    // Error code of the last dialog shown (0: none). Qt's dialogs have no failure
    // of their own to report, so the real implementation always answers 0.
    virtual qint32 lastDialogError() const = 0;
};
