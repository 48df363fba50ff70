#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

// While alive, watches a pipe for anyone opening it. The kernel reports every
// open, however short (one that does not wait, and closes at once, too); and a
// reader that would wait for a writer is let go, so that such a fault fails
// the test rather than hang it.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &path)
        : m_name(QFile::encodeName(path))
        , m_inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        QVERIFY(m_inotify >= 0);
        QVERIFY(::inotify_add_watch(m_inotify, m_name.constData(), IN_OPEN) >= 0);
        m_thread = std::thread([this] {
            while (!m_stop) {
                const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_inotify >= 0)
            ::close(m_inotify);
    }
    // Whether anyone but the watcher itself opened the pipe: the watcher's own
    // opens succeed only while a reader has it open.
    bool sawOpen() const
    {
        alignas(inotify_event) char events[4096];
        return ::read(m_inotify, events, sizeof events) > 0;
    }

private:
    QByteArray m_name;
    int m_inotify = -1;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
