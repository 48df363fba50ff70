#include "app/startup.h"

#include "app/mainwindow.h"
#include "dialogs/dialogs.h"

#include <QDir>

GameSearch::Result findGameForWindow(MainWindow &window, Dialogs &dialogs, const QString &commandLineGameFolder)
{
    using namespace GameSearch;
    const Result result = locate(inputsFromEnvironment(commandLineGameFolder));
    switch (result.outcome) {
    case Outcome::Found:
        window.setGameFolder(result.gameFolder);
        break;
    case Outcome::Ask: {
        const QString chosen = dialogs.chooseGameFolder(result.candidates, {});
        // A player who closes the question without answering gets the newest game
        // for now, and the question again at the next start.
        if (!chosen.isEmpty())
            rememberGameFolder(chosen);
        window.setGameFolder(chosen.isEmpty() ? result.candidates.constFirst() : chosen);
        break;
    }
    case Outcome::NothingFound: {
        window.setGameFolder({});
        const NotFoundText text = notFoundText(result.lookedIn, QDir::homePath());
        window.setMissingGameText(text.line, text.details());
        break;
    }
    }
    return result;
}
