#pragma once

#include "dialogs/dialogs.h"

#include <QList>
#include <QQueue>
#include <functional>
#include <stdexcept>

// The seam's test side: answers queued by the test, every request recorded.
class FakeDialogs : public Dialogs
{
public:
    struct Message {
        QString text;
        int style = 0;
        QString title;
    };

    QList<Message> messages;
    QQueue<int> messageAnswers;          // AnswerYes/AnswerNo; AnswerOk when empty

    QList<FileRequest> fileRequests;
    QQueue<FileAnswer> fileAnswers;      // cancel when empty

    QList<ColorRequest> colorRequests;
    QQueue<ColorAnswer> colorAnswers;    // cancel when empty

    struct GameFolderRequest {
        QStringList candidates;
        QString current;
    };
    QList<GameFolderRequest> gameFolderRequests;
    QQueue<QString> gameFolderAnswers;   // cancel when empty

    QList<FolderRequest> folderRequests;
    QQueue<QString> folderAnswers;       // cancel when empty

    QQueue<qint32> dialogErrors;         // error code after each dialog; 0 when empty
    qint32 currentError = 0;

    // When set, the file and colour dialogs fail inside with this description.
    QString failInside;

    // Runs while a message is up, to look at the window as the player sees it then.
    std::function<void()> whileMessageShows;

    int message(const QString &text, int style, const QString &title) override
    {
        messages.append({text, style, title});
        if (whileMessageShows)
            whileMessageShows();
        if (!messageAnswers.isEmpty())
            return messageAnswers.dequeue();
        return style == StyleYesNoExclamation ? AnswerNo : AnswerOk;
    }

    FileAnswer chooseFile(const FileRequest &request) override
    {
        fileRequests.append(request);
        throwIfFailing();
        nextError();
        return fileAnswers.isEmpty() ? FileAnswer{} : fileAnswers.dequeue();
    }

    ColorAnswer chooseColor(const ColorRequest &request) override
    {
        colorRequests.append(request);
        throwIfFailing();
        nextError();
        return colorAnswers.isEmpty() ? ColorAnswer{} : colorAnswers.dequeue();
    }

    QString chooseFolder(const FolderRequest &request) override
    {
        folderRequests.append(request);
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }

    QString chooseGameFolder(const QStringList &candidates, const QString &current) override
    {
        gameFolderRequests.append({candidates, current});
        return gameFolderAnswers.isEmpty() ? QString() : gameFolderAnswers.dequeue();
    }

    qint32 lastDialogError() const override { return currentError; }

private:
    void throwIfFailing() const
    {
        if (!failInside.isEmpty())
            throw std::runtime_error(failInside.toStdString());
    }
    void nextError() { currentError = dialogErrors.isEmpty() ? 0 : dialogErrors.dequeue(); }
};
