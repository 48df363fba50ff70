#pragma once

#include <QDialog>
#include <QStringList>

class Dialogs;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Lets the player pick the game folder the program works on: one of those the
// search found, each row naming its edition and where it is ("The Sims 2 Legacy —
// Steam (Proton)"), or another one found with Browse. Browse asks through the
// dialog seam and accepts a documents folder, its "EA Games" folder or a game
// folder; any other folder is answered with a line in the dialog, not a message
// box. A row is always selected while there is one: Return takes it, Escape
// cancels.
class GameFolderChooser : public QDialog
{
    Q_OBJECT

public:
    // candidates: game folders, in the order to show (newest first). current, the
    // folder in use, is selected; when it is not among the candidates it is shown
    // first. Without it the first row is selected.
    GameFolderChooser(const QStringList &candidates, const QString &current, Dialogs &dialogs,
                      QWidget *parent = nullptr);

    // The selected game folder; empty when none is selected.
    QString gameFolder() const;

public slots:
    void browse();

private:
    QListWidgetItem *itemFor(const QString &gameFolder) const;
    void addAndSelect(const QStringList &gameFolders);
    void updateOkButton();

    Dialogs &m_dialogs;
    QString m_home;
    QString m_documents;
    QListWidget *m_list;
    QLabel *m_message;
    QDialogButtonBox *m_buttons;
    QPushButton *m_browse;
};
