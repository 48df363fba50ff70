#pragma once

#include <QByteArray>
#include <QString>

// The Body Shop's background: userBkg.bmp in the game's folder, a picture of
// 1024 x 768 pixels in one colour. The game reads only the file.
inline constexpr int BackgroundWidth = 1024;
inline constexpr int BackgroundHeight = 768;
// The largest background file read, far above any the game draws (2.36 MB at
// 24 bits a pixel).
inline constexpr qint64 LargestBackgroundFile = 64 << 20;

// An uncompressed Windows bitmap, 24 bits a pixel, rows bottom-up, every pixel
// the colour given as an RGB value (red in the lowest byte), 96 dots per inch.
QByteArray backgroundBitmapBytes(quint32 rgb);

// Writes the bitmap to `path` as a whole new file that replaces any old one in
// one step. Returns the system's reason on failure (the old file is then left
// as it was), an empty string on success.
QString writeBackgroundBitmap(const QString &path, quint32 rgb);

// The background file's bytes for the preview; empty when there is nothing to
// show. Only a regular file (links followed) of reasonable size is read: a pipe
// or a device in its place would stop the window or never end.
QByteArray readBackgroundBitmap(const QString &path);

// The warning shown when the background cannot be written.
QString backgroundSaveFailedText(const QString &path, const QString &reason);
