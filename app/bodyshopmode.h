#pragma once

#include "game/gamepaths.h"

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
    BodyShopMode(Dialogs &dialogs, const GameInUse &game, QWidget *window, QLabel *preview);

    // Enters Body Shop: the preview shows the file as it is now.
    void enter();
    void changeColour();
    void restoreDefault();

private:
    void reloadPreview();
    void warn(const QString &text);

    Dialogs &m_dialogs;
    const GameInUse &m_game; // the window's
    QWidget *m_window;
    QLabel *m_preview;
};
