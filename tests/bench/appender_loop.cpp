// How many lines another program loses when it appends to the cheat file while
// the options are toggled: a thread appends a numbered line every 20 ms (opening
// the file by its name each time, as a shell's >> does), with or without the
// writer's lock, while the main thread toggles an option N times through the
// same update the Tweak mode uses. At the end every appended line must be in the
// file once; the program prints how many were written and how many are missing.
// Run: tavelin_appender_loop [--locked] [--size BYTES] [--toggles N] [folder]
//   a file of a few lines by default; --size 20000000 pads it with the
//   player's own lines to about that size.
#include "files/filewrite.h"
#include "options/cheatlines.h"
#include "options/optioncatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

void appendLines(const QByteArray &path, const QByteArray &lockPath, bool locked,
                 std::atomic<bool> &stop, std::atomic<int> &written)
{
    for (int n = 0; !stop; ++n) {
        int lockFd = -1;
        if (locked) {
            lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (lockFd >= 0)
                ::flock(lockFd, LOCK_EX);
        }
        const QByteArray line = "intProp appended" + QByteArray::number(n) + " 1\r\n";
        const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd >= 0) {
            if (::write(fd, line.constData(), size_t(line.size())) == line.size())
                ++written;
            ::close(fd);
        }
        if (lockFd >= 0)
            ::close(lockFd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool locked = args.removeAll(QStringLiteral("--locked")) > 0;
    qint64 size = 0;
    int toggles = 400;
    for (qsizetype i = 0; i + 1 < args.size();) {
        if (args[i] == QLatin1String("--size"))
            size = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--toggles"))
            toggles = args[i + 1].toInt();
        else {
            ++i;
            continue;
        }
        args.remove(i, 2);
    }
    QTemporaryDir scratch(args.isEmpty() ? QDir::tempPath() + QStringLiteral("/appender-XXXXXX")
                                         : args.first() + QStringLiteral("/appender-XXXXXX"));
    const QString path = scratch.filePath(QStringLiteral("userStartup.cheat"));
    {
        QByteArray start = "# mine\r\nboolProp lotWater false\r\n";
        const QByteArray padding = "intProp somethingOfThePlayers 12345 # padding padding padding\r\n";
        while (start.size() < size)
            start += padding;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(start) != start.size())
            return 2;
    }
    const QByteArray encoded = QFile::encodeName(path);
    const QByteArray lockPath = QFile::encodeName(WriterLock::lockPathFor(path));

    std::atomic<bool> stop = false;
    std::atomic<int> written = 0;
    std::thread appender(appendLines, encoded, lockPath, locked, std::ref(stop), std::ref(written));

    CheatLineList lines;
    lines.load(path);
    int failed = 0;
    for (int i = 0; i < toggles; ++i) {
        const bool on = i % 2 == 0;
        // While the appender holds the lock the toggle waits, as the window's does.
        CheatLineList::Update done;
        for (;;) {
            done = lines.update(path, [&](CheatLineList &l) {
                applyOptionToggle(l, QStringLiteral("useEffects"), on);
            });
            if (done.result != CheatLineList::Update::Busy)
                break;
            std::this_thread::yield();
        }
        if (done.result != CheatLineList::Update::Saved)
            ++failed;
    }
    stop = true;
    appender.join();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray text = file.readAll();
    int missing = 0;
    for (int n = 0; n < written; ++n)
        if (!text.contains("intProp appended" + QByteArray::number(n) + " 1\r\n"))
            ++missing;
    std::printf("%s, %lld bytes, %d toggles (%d not saved): %d lines appended, %d lost\n",
                locked ? "appender with the lock" : "appender without the lock",
                static_cast<long long>(size), toggles, failed, int(written), missing);
    finishFolderSyncs();
    return 0;
}
