#pragma once

#include "files/filewrite.h"

#include <QFile>
#include <QString>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Holds the cheat file's writer lock as another copy of the program would:
// "here" on a file description of the test's own, "stopped" in a child process
// that took it and was then stopped (kill -STOP) while it held it. Released
// when the holder ends or release() is called.
class OtherWriter
{
public:
    OtherWriter(const QString &cheatFile, const QString &how)
    {
        const QByteArray lock = QFile::encodeName(WriterLock::lockPathFor(cheatFile));
        if (how == "here") {
            m_fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            ::raise(SIGSTOP);
            ::_exit(0);
        }
        int status = 0;
        m_held = m_child > 0 && ::waitpid(m_child, &status, WUNTRACED) == m_child && WIFSTOPPED(status);
    }
    ~OtherWriter() { release(); }
    OtherWriter(const OtherWriter &) = delete;
    OtherWriter &operator=(const OtherWriter &) = delete;
    bool held() const { return m_held; }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        m_child = -1;
    }

private:
    int m_fd = -1;
    pid_t m_child = -1;
    bool m_held = false;
};
