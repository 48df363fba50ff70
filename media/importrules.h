#pragma once

#include "media/filecopy.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class Dialogs;

// What Import takes into a station, and what it asks first.
//
// Sources are named by their bytes as the system gives them (QFile::encodeName's
// form): on Unix a name that is not valid UTF-8 has no QString that reaches it.
// A track's name in the station is the source's name as text; bytes that are not
// text become U+FFFD there, as the track list shows them.

// Whether the first bytes of a file are those of the mode's kind of file: an MP3
// starts with an ID3 tag or an MPEG audio frame header, an AVI is a RIFF file of
// form "AVI ". `extension` is "mp3" or "avi", in any case; any other extension
// has no rule and passes.
bool looksLikeMedia(QByteArrayView head, const QString &extension);
// How many first bytes looksLikeMedia() needs.
inline constexpr int MediaHeadSize = 12;

// The verdict on one source before anything is copied.
struct TrackCheck {
    enum Verdict {
        Takes,     // a plain file of the mode's kind
        Refused,   // not copied: missing, hidden, not a plain file, not the mode's extension
        Doubtful,  // the mode's extension, but its first bytes say otherwise: ask
    } verdict = Refused;
    QString reason; // why, for the player
};
TrackCheck checkTrack(const QByteArray &nativeSource, const QString &extension);

// The import of several sources into one station, settled before any copy: the
// checks, and the player's answers to the questions they raise, in the order the
// sources came.
//
// - A refused source is listed with its reason.
// - A doubtful one is copied only after a Yes to "may not play it".
// - A name that is already in the station, or that an earlier source of this
//   import brings, is a clash: "<name> is already in this station. Replace it?".
//   With several sources the question also offers Yes to All and No to All. A No
//   copies nothing for that source; a Yes to a clash with an earlier source
//   copies the later one in its place.
struct ImportPlan {
    struct Copy {
        QByteArray source; // the bytes that name the file
        QString target;    // full path in the station
    };
    struct Refusal {
        QString source;    // as shown
        QString target;
        QString reason;
    };
    QList<Copy> copies;
    QList<Refusal> refused;
};
ImportPlan planImport(const QList<QByteArray> &nativeSources, const QString &stationFolder,
                      const QString &extension, Dialogs &dialogs);
// Makes one copy of the plan. A track that is a link to a file elsewhere is
// replaced by the new file; the file it pointed to stays as it was.
CopyResult copyIntoStation(const ImportPlan::Copy &copy, const CopyProgress &progress = {});

// The questions, for tests and for the window's texts.
QString replaceQuestion(const QString &name);
QString doubtfulQuestion(const QString &name, const QString &reason);
QString wrongExtensionReason(const QString &extension);
