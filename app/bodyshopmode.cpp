#include "app/bodyshopmode.h"

#include "bodyshop/backgroundbitmap.h"
#include "bodyshop/backgroundcolour.h"
#include "dialogs/commondialogs.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "files/fileread.h"
#include "files/fileremoval.h"
#include "game/gamepaths.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

BodyShopMode::BodyShopMode(Dialogs &dialogs, const GameInUse &game, QWidget *window, QLabel *preview)
    : QObject(window)
    , m_dialogs(dialogs)
    , m_game(game)
    , m_window(window)
    , m_preview(preview)
{
}

void BodyShopMode::enter()
{
    reloadPreview();
}

void BodyShopMode::reloadPreview()
{
    // Clear first, so that a missing or unreadable file leaves the preview empty,
    // saying what an empty preview means.
    m_preview->clear();
    m_preview->setText(QCoreApplication::translate("BodyShopMode", "The Body Shop's own background"));
    // Read the file itself each time: QPixmap::load would answer from its cache
    // for a file rewritten within the same second. Only a plain file is read; a
    // pipe in its place would stop the window.
    const QByteArray bytes = readBackgroundBitmap(GamePaths::backgroundBitmap(m_game.path()));
    const QImage picture = bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
    if (!picture.isNull())
        m_preview->setPixmap(QPixmap::fromImage(picture));
}

void BodyShopMode::changeColour()
{
    const std::optional<QColor> colour =
        chooseColour(m_dialogs, m_window, backgroundColour(GamePaths::backgroundBitmap(m_game.path())));
    if (!colour)
        return;
    const QString path = GamePaths::backgroundBitmap(m_game.path());
    const quint32 rgb = rgbValue(*colour);
    const QString failure = writeBackgroundBitmap(path, rgb);
    if (!failure.isEmpty()) {
        // The file is as it was, or as another program left it: show that, before
        // the message that says so.
        reloadPreview();
        warn(backgroundSaveFailedText(path, failure));
        return;
    }
    // The file is now this one colour and nothing else, and on the disk: the
    // preview shows the colour rather than decode the 2.36 MB just written.
    QPixmap solid(m_preview->size());
    solid.fill(colorOf(rgb));
    m_preview->setPixmap(solid);
}

void BodyShopMode::restoreDefault()
{
    // Without the file the Body Shop shows its own background. Behind a link it
    // is the file the game reads that goes, as a save writes there; the link
    // stays. Anything but a plain file stays, as does a file that cannot be
    // removed, and the preview shows it again.
    const PlainFileRemoval removed = removePlainFile(GamePaths::backgroundBitmap(m_game.path()));
    if (!removed.ok())
        warn(deleteFailedText(removed.path, removed.reason));
    reloadPreview();
}

void BodyShopMode::warn(const QString &text)
{
    m_dialogs.message(text, StyleExclamation, QString::fromLatin1(AppTitle));
}
