#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

// Reads a background file as the Body Shop would: checks the headers and that
// every pixel holds the colour; returns an empty string when it does, else what
// is wrong.
inline QString checkBitmap(const QByteArray &b, quint32 rgb)
{
    const auto le32 = [&b](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    const auto le16 = [&b](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    if (b.size() != 2359350) return QString("size %1").arg(b.size());
    if (!b.startsWith("BM")) return "signature";
    if (le32(2) != 2359350) return "file size field";
    if (le32(10) != 54) return "pixel offset";
    if (le32(14) != 40) return "info header size";
    if (qint32(le32(18)) != 1024 || qint32(le32(22)) != 768) return "dimensions";
    if (le16(26) != 1 || le16(28) != 24) return "planes or depth";
    if (le32(30) != 0) return "compression";
    if (le32(34) != 1024 * 768 * 3) return "image size field";
    if (le32(38) != 3780 || le32(42) != 3780) return "resolution";
    if (le32(46) != 0) return "colour table";
    const char bgr[3] = {char(rgb >> 16), char(rgb >> 8), char(rgb)};
    for (int i = 54; i < b.size(); i += 3)
        if (b[i] != bgr[0] || b[i + 1] != bgr[1] || b[i + 2] != bgr[2])
            return QString("pixel at byte %1").arg(i);
    return {};
}
