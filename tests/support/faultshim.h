#pragma once

#include <QByteArray>
#include <dlfcn.h>

// Faults injected by faultshim.c, which CTest preloads into the tests that use
// it. While alive, the named fault is on; a test run by hand without the shim
// skips the cases that need it.
class Fault
{
public:
    static constexpr const char *Sync = "TAVELIN_FAULT_SYNC";
    static constexpr const char *WriteBack = "TAVELIN_FAULT_WRITEBACK";
    static constexpr const char *NoTmpFile = "TAVELIN_FAULT_NO_TMPFILE";
    static constexpr const char *NoLocks = "TAVELIN_FAULT_NO_LOCKS";
    static constexpr const char *NoClone = "TAVELIN_FAULT_NO_CLONE";
    static constexpr const char *SetAttribute = "TAVELIN_FAULT_SETXATTR";

    static bool available() { return dlsym(RTLD_DEFAULT, "tavelin_faultshim_loaded") != nullptr; }

    // An empty name is no fault, for tables where one row has none.
    explicit Fault(const char *name, const QByteArray &value = "5") // 5 is EIO
        : m_name(name ? name : "")
    {
        if (!m_name.isEmpty())
            qputenv(m_name.constData(), value);
    }
    ~Fault()
    {
        if (!m_name.isEmpty())
            qunsetenv(m_name.constData());
    }
    Fault(const Fault &) = delete;
    Fault &operator=(const Fault &) = delete;

private:
    QByteArray m_name;
};
