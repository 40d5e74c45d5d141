// File handles: thin wrappers of the POSIX calls. A handle is a file
// descriptor; -1 means none or failure.
#ifndef KSP_KIT_HGK_IO_H
#define KSP_KIT_HGK_IO_H

// open(path, flags, 0644): the handle or -1.
int HGFileOpen(const char *path, int flags);
// Creates or truncates path for writing with the permission bits mode
// (less the umask); the handle or -1.
int HGFileCreate(const char *path, int mode);
int HGFileClose(int fd);
int HGFileRead(int fd, void *buf, int n);
int HGFileWrite(int fd, const void *buf, int n);
int HGLSeek(int fd, int offset, int whence);

#endif
