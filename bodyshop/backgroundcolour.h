#pragma once

#include <QString>
#include <optional>

// The colour of the background file when it holds one colour all over, as this
// program writes it: an uncompressed bitmap of 1024 x 768 pixels, 24 bits a
// pixel. Nothing for a missing file, any other picture, or anything that is not
// a regular file (a FIFO or a device there is never read, so this never waits).
// The colour is an RGB value: red in the lowest byte.
std::optional<quint32> backgroundColour(const QString &path);
