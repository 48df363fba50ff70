#include "app/startup.h"

#include "dialogs/dialogs.h"
#include "game/gamepaths.h"
#include "app/mainwindow.h"

#include <QDir>

void useGameDocuments(const QString &documents)
{
    const bool desktops = documents.isEmpty() || documents == specialFolder(PersonalFolder);
    GamePaths::setDocumentsFolder(desktops ? QString() : documents);
}

GameSearch::Result findGameForWindow(MainWindow &window, Dialogs &dialogs,
                                      const QString &commandLineDocuments)
{
    using namespace GameSearch;
    const Result result = locate(inputsFromEnvironment(commandLineDocuments));
    switch (result.outcome) {
    case Outcome::Found:
        useGameDocuments(result.documents);
        break;
    case Outcome::Ask: {
        const QString chosen = dialogs.chooseGameFolder(result.candidates, {});
        // A player who closes the question without answering gets the newest game
        // for now, and the question again at the next start.
        if (!chosen.isEmpty())
            rememberDocuments(chosen);
        useGameDocuments(chosen.isEmpty() ? result.candidates.constFirst() : chosen);
        break;
    }
    case Outcome::NothingFound: {
        useGameDocuments({});
        const NotFoundText text = notFoundText(result.lookedIn, QDir::homePath());
        window.setMissingGameText(text.line, text.details());
        break;
    }
    }
    return result;
}
