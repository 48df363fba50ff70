// Faults for the file layer's tests, preloaded into a test (LD_PRELOAD). Each is
// switched by an environment variable, read at every call, so that a test can
// turn it on and off while it runs:
//   TAVELIN_FAULT_SYNC=<errno>       fsync and fdatasync fail (a disk that lost
//                                    the data on its way, EIO)
//   TAVELIN_FAULT_WRITEBACK=<errno>  sync_file_range fails
//   TAVELIN_FAULT_NO_TMPFILE=1       open with O_TMPFILE is refused, as on NTFS
//                                    through FUSE, on NFS and on older kernels
//   TAVELIN_FAULT_NO_LOCKS=1         flock fails with ENOLCK, as on NFS mounted
//                                    without locks
//   TAVELIN_FAULT_NO_CLONE=1         ioctl(FICLONE) fails with EOPNOTSUPP, as on
//                                    ext4 and tmpfs, whatever the test's disk
//   TAVELIN_FAULT_SETXATTR=<errno>   fsetxattr fails (an attribute the new file
//                                    cannot take)
//   TAVELIN_FAULT_HOLD_RENAME=<path> a rename onto a file named userStartup.cheat
//                                    waits while <path> exists: a save that is
//                                    slow to finish, holding the writer's lock
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// Tests look this up to know that the faults can be injected.
int tavelin_faultshim_loaded = 1;

static int fault(const char *name)
{
    const char *value = getenv(name);
    if (!value || !*value)
        return 0;
    const int error = atoi(value);
    return error > 0 ? error : EIO;
}

// The next definition, libc's. Stored through a void pointer, as POSIX has
// dlsym's result used for functions.
static void *next(const char *name)
{
    return dlsym(RTLD_NEXT, name);
}

int fsync(int fd)
{
    static int (*real)(int);
    const int error = fault("TAVELIN_FAULT_SYNC");
    if (error) {
        errno = error;
        return -1;
    }
    if (!real)
        *(void **)&real = next("fsync");
    return real(fd);
}

int fdatasync(int fd)
{
    static int (*real)(int);
    const int error = fault("TAVELIN_FAULT_SYNC");
    if (error) {
        errno = error;
        return -1;
    }
    if (!real)
        *(void **)&real = next("fdatasync");
    return real(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t length, unsigned int flags)
{
    static int (*real)(int, off64_t, off64_t, unsigned int);
    const int error = fault("TAVELIN_FAULT_WRITEBACK");
    if (error) {
        errno = error;
        return -1;
    }
    if (!real)
        *(void **)&real = next("sync_file_range");
    return real(fd, offset, length, flags);
}

int ioctl(int fd, unsigned long request, ...)
{
    static int (*real)(int, unsigned long, ...);
    va_list args;
    va_start(args, request);
    void *argument = va_arg(args, void *);
    va_end(args);
    if (request == FICLONE && fault("TAVELIN_FAULT_NO_CLONE")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (!real)
        *(void **)&real = next("ioctl");
    return real(fd, request, argument);
}

int flock(int fd, int operation)
{
    static int (*real)(int, int);
    if (fault("TAVELIN_FAULT_NO_LOCKS")) {
        errno = ENOLCK;
        return -1;
    }
    if (!real)
        *(void **)&real = next("flock");
    return real(fd, operation);
}

static int openWith(const char *symbol, int (**real)(const char *, int, ...), const char *path,
                    int flags, mode_t mode)
{
    if ((flags & O_TMPFILE) == O_TMPFILE && fault("TAVELIN_FAULT_NO_TMPFILE")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (!*real)
        *(void **)real = next(symbol);
    return (*real)(path, flags, mode);
}

int open(const char *path, int flags, ...)
{
    static int (*real)(const char *, int, ...);
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return openWith("open", &real, path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    static int (*real)(const char *, int, ...);
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    return openWith("open64", &real, path, flags, mode);
}

int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags)
{
    static int (*real)(int, const char *, const void *, size_t, int);
    const int error = fault("TAVELIN_FAULT_SETXATTR");
    if (error) {
        errno = error;
        return -1;
    }
    if (!real)
        *(void **)&real = next("fsetxattr");
    return real(fd, name, value, size, flags);
}

int rename(const char *from, const char *to)
{
    static int (*real)(const char *, const char *);
    const char *hold = getenv("TAVELIN_FAULT_HOLD_RENAME");
    const char *name = strrchr(to, '/');
    if (hold && *hold && strcmp(name ? name + 1 : to, "userStartup.cheat") == 0) {
        struct stat st;
        while (stat(hold, &st) == 0)
            usleep(10000);
    }
    if (!real)
        *(void **)&real = next("rename");
    return real(from, to);
}
