#pragma once

#include "dialogs/dialogs.h"

// The seam's real side: Qt's message box, file, folder and colour dialogs, modal
// to the owner window. The game folder chooser is the window's own dialog: the
// program's seam (app/appdialogs.h) adds it.
class QtDialogs : public Dialogs
{
public:
    int message(const QString &text, int style, const QString &title) override;
    FileAnswer chooseFile(const FileRequest &request) override;
    ColorAnswer chooseColor(const ColorRequest &request) override;
    QString chooseFolder(const FolderRequest &request) override;
    qint32 lastDialogError() const override { return 0; }

    // Window that message boxes are modal to (they carry no owner of their own).
    void setMessageOwner(QObject *owner) { m_messageOwner = owner; }

protected:
    QObject *messageOwner() const { return m_messageOwner; }

private:
    QObject *m_messageOwner = nullptr;
};
