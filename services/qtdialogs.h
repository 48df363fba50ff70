#pragma once

#include "dialogs.h"

// The seam's real side: Qt's message box, file dialog and colour dialog, and the
// game folder chooser, modal to the owner window.
class QtDialogs final : public Dialogs
{
public:
    int message(const QString &text, int style, const QString &title) override;
    FileAnswer chooseFile(const FileRequest &request) override;
    ColorAnswer chooseColor(const ColorRequest &request) override;
    QString chooseGameFolder(const QStringList &candidates, const QString &current) override;
    qint32 lastDialogError() const override { return 0; }

    // Window that message boxes are modal to (they carry no owner of their own).
    void setMessageOwner(QObject *owner) { m_messageOwner = owner; }

private:
    QObject *m_messageOwner = nullptr;
};
