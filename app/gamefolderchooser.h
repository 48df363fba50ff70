#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;

// Lets the player pick the documents folder whose "EA Games/The Sims 2" the program
// works on: one of the folders the search found, or another one found with Browse.
// Browse accepts the documents folder, its "EA Games" folder or the game's folder
// itself, and answers any other folder with a line in the dialog, not a message box.
class GameFolderChooser : public QDialog
{
    Q_OBJECT

public:
    // Asks for a folder, starting in startFolder; an empty answer means cancelled.
    using FolderPicker = std::function<QString(QWidget *parent, const QString &startFolder)>;

    // candidates: full documents paths, in the order to show (newest first). current,
    // the folder in use, is selected; when it is not among the candidates it is
    // shown first.
    explicit GameFolderChooser(const QStringList &candidates, const QString &current = {},
                               QWidget *parent = nullptr);

    // The selected documents folder; empty when none is selected.
    QString documents() const;

    // Replaces the folder dialog (QFileDialog::getExistingDirectory), for tests.
    void setFolderPicker(FolderPicker picker);

public slots:
    void browse();

private:
    void addAndSelect(const QString &documents);
    void updateOkButton();

    QListWidget *m_list;
    QLabel *m_message;
    QDialogButtonBox *m_buttons;
    QPushButton *m_browse;
    FolderPicker m_picker;
};
