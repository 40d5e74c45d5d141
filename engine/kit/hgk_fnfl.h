// Files by handle and by name: lengths, loading, copying, files replaced
// whole, file names and the numbered backup chain.
#ifndef KSP_KIT_HGK_FNFL_H
#define KSP_KIT_HGK_FNFL_H

#include <cstdio>

#include "kit/hgk_io.h"

// 1 when path opens read-only, else 0.
int HGFileExist(const char *path);
// Length of the file behind fd, its position kept; -1 on failure.
int HGFileLength(int fd);
// Length of a stream, its position kept; -1 on failure.
int HGFileStreamLength(FILE *stream);
// New buffer of len + 1 bytes holding what was read at offset (the rest
// zero); *got is the read's result. NULL on bad arguments or failure.
char *HGFileLoad(int fd, int offset, int len, int *got);
// Copies length bytes (-1: to the end) of src from offset (< 0: from the
// current position, the whole length) to dst; 1 when all were copied.
int HGFileCopy(int src, int offset, int length, int dst);
// Write n bytes of text, then "\n", " " or "\t"; -1 when the text's write
// fails, else the result of the second write.
int HGFileWritePBrk(int fd, const char *text, int n);
int HGFileWriteWBrk(int fd, const char *text, int n);
int HGFileWriteTBrk(int fd, const char *text, int n);

// A file replaced whole or not at all. An existing target is written through
// a new file beside it (mkstemp on path + ".XXXXXX", given the target's
// mode) that replaces it only when complete; a target that does not exist
// yet is made by HGFileCreate(path, 0644) and written directly.
struct HGFileReplace {
    int FD;           // where to write; -1 when none
    char *Temp;       // owned name of the new file; NULL when writing Path itself
    const char *Path; // borrowed: the target
};
// 1 with r->FD open for writing; 0, with nothing made, on failure.
int HGFileReplaceOpen(HGFileReplace *r, const char *path);
// ok 1: the new file is synced, closed and renamed over the target.
// Otherwise, or when one of those steps fails, what was written is unlinked
// and an existing target stays as it was. 1 when the target now holds what
// was written.
int HGFileReplaceClose(HGFileReplace *r, int ok);

// Not available on this platform: each answers 0 and does nothing.
int HGFileDelete(const char *path);
int HGFileMove(const char *from, const char *to);
int HGFileCopyEx(const char *from, const char *to);
int HGFileRename(const char *from, const char *to);

// New name with the extension ext (replacing one of at most three bytes).
char *HGMakeFileNameExt(const char *name, const char *ext);
// Frees *out and stores HGMakeFileNameExt(name, ext) there.
int HGPushFileNameExt(const char *name, const char *ext, char **out);
// New copy of the last path component.
char *HGPushNonPathFileName(const char *path);
// New copy of the extension, without its ".".
char *HGCatchFileNameExt(const char *path);
// Shifts name, name.000, name.001 ... one generation up, keeping at most
// generations (1-20) backups.
int HGControlBakFileChain(const char *name, int generations);

// The working directory into buf; 1 on success (module is not used).
int HGGetModulePathName(void *module, char *buf, int size);
// getcwd(buf, size).
char *HGGetCurrentWorkDir(char *buf, int size);
// Not available on this platform: answers 0.
int HGGetCurrentDriveWorkDir(int drive, char *buf, int size);

#endif
