#pragma once

#include <QObject>

class Dialogs;
class QLabel;
class QWidget;

// The work of Body Shop: the preview of the background the Body Shop shows,
// Change Colour and Restore Default.
class BodyShopMode : public QObject
{
    Q_OBJECT

public:
    // `window` owns the colour dialog.
    BodyShopMode(Dialogs &dialogs, QWidget *window, QLabel *preview);

    // Enters Body Shop: the preview shows the file as it is now.
    void enter();
    void changeColour();
    void restoreDefault();

private:
    void reloadPreview();
    void warn(const QString &text);

    Dialogs &m_dialogs;
    QWidget *m_window;
    QLabel *m_preview;
};
