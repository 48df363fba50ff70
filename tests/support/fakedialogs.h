#pragma once

#include "dialogs/dialogs.h"

#include <QList>
#include <QQueue>
#include <QtTest>
#include <functional>
#include <stdexcept>

// What the seam was asked, in order. Reading an entry that is not there (the
// first of none, because a fault stopped the program asking) fails the test
// instead of crashing the whole run; the test then reads a blank entry.
template<typename T>
class Recorded : public QList<T>
{
public:
    const T &at(qsizetype i) const { return checked(i); }
    const T &operator[](qsizetype i) const { return checked(i); }
    const T &first() const { return checked(0); }
    const T &constFirst() const { return checked(0); }
    const T &last() const { return checked(this->size() - 1); }
    const T &constLast() const { return checked(this->size() - 1); }

private:
    const T &checked(qsizetype i) const
    {
        if (i >= 0 && i < this->size())
            return QList<T>::at(i);
        QTest::qFail(qPrintable(QStringLiteral("asked for entry %1 of %2 recorded")
                                    .arg(i)
                                    .arg(this->size())),
                     __FILE__, __LINE__);
        static const T blank{};
        return blank;
    }
};

// The seam's test side: answers queued by the test, every request recorded.
class FakeDialogs : public Dialogs
{
public:
    struct Message {
        QString text;
        int style = 0;
        QString title;
        int defaultAnswer = 0;   // what Return answers in the box this style shows
        int escapeAnswer = 0;    // what Escape answers
    };

    Recorded<Message> messages;
    QQueue<int> messageAnswers;          // AnswerYes/AnswerNo…; when empty AnswerNo to a
                                         // question, AnswerOk otherwise

    Recorded<FileRequest> fileRequests;
    QQueue<FileAnswer> fileAnswers;      // cancel when empty

    Recorded<ColorRequest> colorRequests;
    QQueue<ColorAnswer> colorAnswers;    // cancel when empty

    struct GameFolderRequest {
        QStringList candidates;
        QString current;
    };
    Recorded<GameFolderRequest> gameFolderRequests;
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
        messages.append({text, style, title, ::defaultAnswer(style), ::escapeAnswer(style)});
        if (whileMessageShows)
            whileMessageShows();
        if (!messageAnswers.isEmpty())
            return messageAnswers.dequeue();
        return isQuestion(style) ? AnswerNo : AnswerOk;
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
