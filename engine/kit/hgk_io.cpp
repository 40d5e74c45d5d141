// File handles over open, read, write, lseek and close.
#include "kit/hgk_io.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

// The open, create, read and write wrappers refuse a null path or buffer, or a negative count,
// with -1 before any system call; otherwise the call's own result goes back to the caller.
int HGFileOpen(const char *path, int flags)
{
    if (!path)
        return -1;
    return open(path, flags, 0644);
}

int HGFileCreate(const char *path, int mode)
{
    if (!path)
        return -1;
    return open(path, O_WRONLY | O_CREAT | O_TRUNC, static_cast<mode_t>(mode));
}

int HGFileClose(int fd)
{
    return close(fd);
}

int HGFileRead(int fd, void *buf, int n)
{
    if (!buf || n < 0)
        return -1;
    return static_cast<int>(read(fd, buf, static_cast<size_t>(n)));
}

int HGFileWrite(int fd, const void *buf, int n)
{
    if (!buf || n < 0)
        return -1;
    return static_cast<int>(write(fd, buf, static_cast<size_t>(n)));
}

int HGLSeek(int fd, int offset, int whence)
{
    off_t r = lseek(fd, static_cast<off_t>(offset), whence);
    // A position past 0x7fffffff does not fit the int result, so it reports -1 although the file
    // offset has already moved.
    if (r < 0 || r > 0x7fffffff)
        return -1;
    return static_cast<int>(r);
}
