// Files by handle and name: lengths, loading, copying, writing with line ends, replacing whole, names and backups.
#include "kit/hgk_fnfl.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// Provides helpers for measuring, loading and copying files by descriptor, for building and
// splitting file names, and for replacing a file whole. A replacement is a pair of calls:
// HGFileReplaceOpen picks the descriptor, the caller writes to it, and HGFileReplaceClose commits
// or discards the result, so it must follow each successful open. Buffers and names returned as
// new belong to the caller. The constant is the most HGFileCopy reads at a time.
const int kCopyBlock = 31744;

// Offset of the "." that starts an extension of at most three bytes, or -1.
// A "/" met first means the "." belongs to a directory name.
int extDot(const char *name, int len)
{
    // At most the last four bytes are looked at: in "a.txt" the "." at 1 is found, while in
    // "a.html" the scan stops at 2 and the answer is -1.
    for (int i = len - 1; i >= 0 && i >= len - 4; --i) {
        if (name[i] == '/')
            return -1;
        if (name[i] == '.')
            return i;
    }
    return -1;
}

// Writes all n bytes; 0 on a write error or a write that makes no progress.
int writeAll(int fd, const char *buf, int n)
{
    while (n > 0) {
        int w = HGFileWrite(fd, buf, n);
        if (w <= 0)
            return 0;
        buf += w;
        n -= w;
    }
    return 1;
}

int writeWithBreak(int fd, const char *text, int n, const char *brk)
{
    if (fd == -1 || !text || n < 0)
        return -1;
    if (HGFileWrite(fd, text, n) < 0)
        return -1;
    return HGFileWrite(fd, brk, 1);
}
} // namespace

int HGFileExist(const char *path)
{
    if (!path)
        return 0;
    int fd = HGFileOpen(path, O_RDONLY);
    if (fd == -1)
        return 0;
    HGFileClose(fd);
    return 1;
}

int HGFileLength(int fd)
{
    if (fd == -1)
        return -1;
    int cur = HGLSeek(fd, 0, SEEK_CUR);
    if (cur < 0)
        return -1;
    int end = HGLSeek(fd, 0, SEEK_END);
    HGLSeek(fd, cur, SEEK_SET);
    return end;
}

int HGFileStreamLength(FILE *stream)
{
    if (!stream)
        return -1;
    long cur = std::ftell(stream);
    if (cur < 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return -1;
    long end = std::ftell(stream);
    std::fseek(stream, cur, SEEK_SET);
    if (end < 0 || end > INT_MAX)
        return -1;
    return static_cast<int>(end);
}

char *HGFileLoad(int fd, int offset, int len, int *got)
{
    if (fd == -1 || offset < 0 || len < 1 || len == INT_MAX || !got)
        return nullptr;
    *got = 0;
    if (HGLSeek(fd, offset, SEEK_SET) != offset)
        return nullptr;
    char *buf = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(len) + 1));
    if (!buf)
        return nullptr;
    *got = HGFileRead(fd, buf, len);
    // A short or failed read still returns the buffer, so the caller has to look at *got. The
    // handle's position is not put back.
    return buf;
}

int HGFileCopy(int src, int offset, int length, int dst)
{
    if (src == -1 || dst == -1)
        return 0;
    int total = HGFileLength(src);
    if (total < 0 || offset > total)
        return 0;
    // At the very end only a length of 0 succeeds; -1 answers 0 here, also for an empty source
    // copied from 0.
    if (offset == total)
        return length == 0 ? 1 : 0;
    // With a negative offset the count starts as the full length, wherever the position is. At 40
    // of 100 bytes with length -1, reading ends after 60 and the answer is 0, so a start further
    // in needs an explicit length.
    int count = total;
    if (offset >= 0) {
        if (HGLSeek(src, offset, SEEK_SET) != offset)
            return 0;
        count = total - offset;
    }
    // A length beyond the end is cut to what is left and still counts as success: offset 90 of 100
    // with length 50 copies 10.
    if (length >= 0 && length < count)
        count = length;
    char *buf = static_cast<char *>(HGMemAlloc(kCopyBlock));
    if (!buf)
        return 0;
    int ok = 1;
    while (count > 0) {
        int r = HGFileRead(src, buf, count < kCopyBlock ? count : kCopyBlock);
        if (r <= 0 || !writeAll(dst, buf, r)) {
            ok = 0;
            break;
        }
        count -= r;
    }
    HGMemFree(buf);
    return ok;
}

int HGFileWritePBrk(int fd, const char *text, int n)
{
    return writeWithBreak(fd, text, n, "\n");
}

int HGFileWriteWBrk(int fd, const char *text, int n)
{
    return writeWithBreak(fd, text, n, " ");
}

int HGFileWriteTBrk(int fd, const char *text, int n)
{
    return writeWithBreak(fd, text, n, "\t");
}

int HGFileReplaceOpen(HGFileReplace *r, const char *path)
{
    if (!r)
        return 0;
    r->FD = -1;
    r->Temp = nullptr;
    // Only the pointer is kept, so path must stay valid until HGFileReplaceClose has used it.
    r->Path = path;
    if (!path || !*path)
        return 0;
    struct stat st;
    if (stat(path, &st) != 0) {
        if (errno != ENOENT)
            return 0;
        r->FD = HGFileCreate(path, 0644);
        return r->FD >= 0 ? 1 : 0;
    }
    // Adding the suffix to the full path puts the new file in the target's directory, as rename
    // cannot cross file systems. mkstemp writes the name it chose over the Xs in Temp and creates
    // the file with mode 0600, hence the fchmod.
    r->Temp = HGMergeStr(path, ".XXXXXX");
    if (r->Temp && (r->FD = mkstemp(r->Temp)) >= 0 && fchmod(r->FD, st.st_mode & 07777) == 0)
        return 1;
    if (r->FD >= 0) {
        HGFileClose(r->FD);
        unlink(r->Temp);
        r->FD = -1;
    }
    HGMemFree(r->Temp);
    r->Temp = nullptr;
    return 0;
}

int HGFileReplaceClose(HGFileReplace *r, int ok)
{
    if (!r || r->FD < 0)
        return 0;
    // The data is synced before the rename, so that a crash does not leave the target's name on
    // contents that never reached the disk.
    bool done = ok && fsync(r->FD) == 0;
    // The descriptor is closed whatever ok says. A close can report a late write error, so its
    // failure also discards the new file.
    if (HGFileClose(r->FD) != 0)
        done = false;
    if (done && r->Temp)
        done = std::rename(r->Temp, r->Path) == 0;
    if (!done)
        unlink(r->Temp ? r->Temp : r->Path);
    HGMemFree(r->Temp);
    r->Temp = nullptr;
    r->FD = -1;
    return done ? 1 : 0;
}

int HGFileDelete(const char *)
{
    return 0;
}

int HGFileMove(const char *, const char *)
{
    return 0;
}

int HGFileCopyEx(const char *, const char *)
{
    return 0;
}

int HGFileRename(const char *, const char *)
{
    return 0;
}

char *HGMakeFileNameExt(const char *name, const char *ext)
{
    int len = HGStrLen(name);
    int extLen = HGStrLen(ext);
    if (len == 0 || extLen == 0)
        return nullptr;
    int dot = extDot(name, len);
    // With ext "bak", "a.txt" keeps 2 bytes and gives "a.bak"; "index.html" has no extension by
    // extDot's rule, keeps all 10 and gives "index.html.bak".
    int keep = dot >= 0 ? dot + 1 : len;
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(keep + extLen + 2)));
    if (!out)
        return nullptr;
    HGMemCpy(out, name, static_cast<size_t>(keep));
    if (dot < 0)
        out[keep++] = '.';
    HGMemCpy(out + keep, ext, static_cast<size_t>(extLen) + 1);
    return out;
}

int HGPushFileNameExt(const char *name, const char *ext, char **out)
{
    if (!name || !ext || !out)
        return 0;
    // *out must be NULL or an owned block, and name and ext must not point into it, as they are
    // read after it is freed. The answer is 1 even when the new name is NULL, so check *out.
    HGMemFree(*out);
    *out = HGMakeFileNameExt(name, ext);
    return 1;
}

char *HGPushNonPathFileName(const char *path)
{
    if (!path)
        return nullptr;
    // A backslash anywhere takes precedence; "/" is tried only when there is none.
    const char *sep = HGStrRChr(path, '\\');
    if (!sep)
        sep = HGStrRChr(path, '/');
    if (!sep)
        return HGStrDup(path);
    if (sep[1] == 0)
        return nullptr;
    return HGStrDup(sep + 1);
}

char *HGCatchFileNameExt(const char *path)
{
    if (!path)
        return nullptr;
    const char *dot = HGStrRChr(path, '.');
    const char *slash = HGStrRChr(path, '/');
    // A "." before the last "/" belongs to a directory name. Unlike in extDot the length is not
    // limited, so "a.html" gives "html".
    if (!dot || (slash && dot < slash) || dot[1] == 0)
        return nullptr;
    return HGStrDup(dot + 1);
}

int HGControlBakFileChain(const char *name, int generations)
{
    int len = HGStrLen(name);
    if (len == 0 || generations < 1 || generations > 20)
        return 0;
    int size = len + 100;
    char *older = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(size)));
    char *newer = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(size)));
    if (!older || !newer) {
        HGMemFree(older);
        HGMemFree(newer);
        return 0;
    }
    // The numbers replace an extension, or follow a new ".".
    int dot = extDot(name, len);
    int baseLen = dot >= 0 ? dot : len;
    int ok = 1;
    // The highest number comes first, so that no name is a target while its own file still waits
    // to move. For "a.txt" and 2 generations the pairs are a.001 and a.002, a.000 and a.001, then
    // a.txt and a.000.
    for (long i = generations; i >= 0 && ok; --i) {
        if (i == 0)
            std::snprintf(older, static_cast<size_t>(size), "%s", name);
        else
            std::snprintf(older, static_cast<size_t>(size), "%.*s.%03ld", baseLen, name, i - 1);
        std::snprintf(newer, static_cast<size_t>(size), "%.*s.%03ld", baseLen, name, i);
        if (HGFileExist(older) && !HGFileRename(older, newer))
            ok = 0;
    }
    HGMemFree(older);
    HGMemFree(newer);
    return ok;
}

int HGGetModulePathName(void *, char *buf, int size)
{
    if (!buf || size < 1)
        return 0;
    return getcwd(buf, static_cast<size_t>(size)) ? 1 : 0;
}

char *HGGetCurrentWorkDir(char *buf, int size)
{
    // A negative size would turn into a huge size_t in the cast, and some platforms' getcwd
    // allocates a block of its own when buf is NULL.
    if (!buf || size < 1)
        return nullptr;
    return getcwd(buf, static_cast<size_t>(size));
}

int HGGetCurrentDriveWorkDir(int, char *, int)
{
    return 0;
}
