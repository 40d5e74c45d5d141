// The buffered text reader: windows cut after their last line end, and single lines from them.
#include "text/filt_bf.h"

#include <fcntl.h>
#include <unistd.h>

#include "kit/__ui_gen.h"
#include "kit/hgk_field.h"
#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/filt_fun.h"

namespace {
// Reads up to n bytes, going on after short reads; -1 on an error.
int readUpTo(int fd, char *buf, int n)
{
    int got = 0;
    while (got < n) {
        // One read may deliver less than asked for, so reading goes on until n bytes are there or
        // a read of 0 marks the end of the file.
        int r = HGFileRead(fd, buf + got, n - got);
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += r;
    }
    return got;
}

// The window ends in CR and the file goes on: an LF next in the file
// completes the line end inside the window, any other byte is left there.
int takeSplitLF(HGKFiltBf *r)
{
    char c = 0;
    // The handle stands right after the window here, since ReadHGKFiltBf has just filled it, so
    // this byte is the one following the CR.
    int got = HGFileRead(r->FD, &c, 1);
    if (got < 0)
        return 0;
    if (got == 1 && c == '\n') {
        // In a full window the LF goes to index 32767 and the terminator to 32768, the last byte
        // of the buffer.
        r->Buff[r->BfSize++] = c;
        r->Buff[r->BfSize] = 0;
    }
    // Stepping back by 1 returns a byte that is not an LF to the file. Otherwise the offset is 0,
    // and the call only brings CurPos up to the position after the extra read.
    return MoveHGKFiltBf_CurPos(r, got == 1 && c != '\n' ? -1 : 0, 1) < 0 ? 0 : 1;
}
} // namespace

HGKFiltBf *CreateHGKFiltBf()
{
    HGKFiltBf *r = static_cast<HGKFiltBf *>(HGMemAlloc(sizeof(HGKFiltBf)));
    if (!r)
        return nullptr;
    r->Buff = static_cast<char *>(HGMemAlloc(HGKFILTBF_BUFFER));
    if (!r->Buff) {
        HGMemFree(r);
        return nullptr;
    }
    // InitHGKFiltBf frees FileName before setting it, so this relies on the record coming zeroed
    // from HGMemAlloc.
    InitHGKFiltBf(r);
    return r;
}

// Returns the record to its empty state but keeps the buffer. The handle is forgotten, not closed,
// so whoever still needs it closed must do that first.
int InitHGKFiltBf(HGKFiltBf *r)
{
    if (!r || !r->Buff)
        return 0;
    HGMemFree(r->FileName);
    r->FileName = nullptr;
    r->FD = -1;
    r->FileSize = 0;
    r->CurPos = 0;
    HGMemSet(r->Buff, 0, HGKFILTBF_BUFFER);
    r->BfSize = 0;
    r->Unit = 1;
    r->ParaPos = 0;
    r->ParaSize = 0;
    return 1;
}

HGKFiltBf *MakeHGKFiltBf(int fd)
{
    HGKFiltBf *r = CreateHGKFiltBf();
    if (!r)
        return nullptr;
    // On failure only the record is released; fd stays with the caller.
    if (!SetHGKFiltBf_FD(r, fd)) {
        FreeHGKFiltBf(&r);
        return nullptr;
    }
    return r;
}

HGKFiltBf *OpenHGKFiltBf(const char *path)
{
    if (!path)
        return nullptr;
    int fd = HGFileOpen(path, O_RDONLY);
    if (fd == -1)
        return nullptr;
    HGKFiltBf *r = MakeHGKFiltBf(fd);
    if (r && !SetHGKFiltBf_FileName(r, path))
        FreeHGKFiltBf(&r);
    // FreeHGKFiltBf sets r to null and leaves the handle open, so this one test closes fd exactly
    // once, whether making the record or storing the name failed.
    if (!r)
        HGFileClose(fd);
    return r;
}

int FreeHGKFiltBf(HGKFiltBf **r)
{
    if (!r)
        return 0;
    if (*r) {
        HGMemFree((*r)->FileName);
        HGMemFree((*r)->Buff);
        HGMemFree(*r);
        *r = nullptr;
    }
    return 1;
}

int CloseHGKFiltBf(HGKFiltBf **r)
{
    if (!r)
        return 0;
    if (*r && (*r)->FD != -1) {
        HGFileClose((*r)->FD);
        (*r)->FD = -1;
    }
    return FreeHGKFiltBf(r);
}

int SetHGKFiltBf_FD(HGKFiltBf *r, int fd)
{
    if (!r)
        return 0;
    r->FD = fd;
    int len = fd == -1 ? 0 : HGFileLength(fd);
    // A failed length query counts as size 0, which IsEOF_HGKFiltBf then reports as the end.
    // CurPos, ParaPos and the window are not reset for the new handle.
    r->FileSize = len > 0 ? len : 0;
    return 1;
}

HG_PLAIN_GET(int, GetHGKFiltBf_FD, const HGKFiltBf, FD, -1)
HG_PLAIN_SET(SetHGKFiltBf_FileSize, HGKFiltBf, int, FileSize)

int GetHGKFiltBf_FileSize(HGKFiltBf *r)
{
    if (!r)
        return 0;
    if (r->FD == -1)
        r->FileSize = 0;
    return r->FileSize;
}

HG_PLAIN_SET(SetHGKFiltBf_CurPos, HGKFiltBf, int, CurPos)

int GetHGKFiltBf_CurPos(HGKFiltBf *r)
{
    if (!r)
        return -1;
    if (r->FD == -1)
        r->CurPos = 0;
    return r->CurPos;
}

int MoveHGKFiltBf_CurPos(HGKFiltBf *r, int offset, int whence)
{
    if (!r || r->FD == -1 || whence < 0 || whence > 2)
        return -1;
    int pos = HGLSeek(r->FD, offset, whence);
    // CurPos follows the handle only when the seek worked; after a failure it keeps its old value.
    if (pos >= 0)
        r->CurPos = pos;
    return pos;
}

int SetHGKFiltBf_FileName(HGKFiltBf *r, const char *path)
{
    if (!r || !path)
        return 0;
    // Copied before the old name is freed, so path may be the record's own FileName, and a failed
    // copy leaves the old name in place.
    char *copy = HGStrDup(path);
    if (!copy)
        return 0;
    HGMemFree(r->FileName);
    r->FileName = copy;
    return 1;
}

int ResetHGKFiltBf_FileName(HGKFiltBf *r)
{
    if (!r)
        return 0;
    HGMemFree(r->FileName);
    r->FileName = nullptr;
    return 1;
}

HG_PLAIN_GET(char *, DragHGKFiltBf_FileName, const HGKFiltBf, FileName, nullptr)

int ResetHGKFiltBf_Buff(HGKFiltBf *r)
{
    if (!r || !r->Buff)
        return 0;
    HGMemSet(r->Buff, 0, HGKFILTBF_WINDOW);
    r->BfSize = 0;
    return 1;
}

HG_PLAIN_GET(char *, DragHGKFiltBf_Buff, const HGKFiltBf, Buff, nullptr)

int PushHGKFiltBf_Buff(const HGKFiltBf *r, char **out)
{
    if (!r || !out || !r->Buff)
        return 0;
    HGMemFree(*out);
    *out = nullptr;
    // An empty window is a success with a null *out, not with an empty string.
    if (!r->Buff[0])
        return 1;
    *out = HGStrDup(r->Buff);
    return *out ? 1 : 0;
}

int SetHGKFiltBf_BfSize(HGKFiltBf *r, int n)
{
    if (!r)
        return 0;
    // Clamped to the window: -5 becomes 0 and 40000 becomes 32767.
    r->BfSize = n < 0 ? 0 : (n > HGKFILTBF_WINDOW ? HGKFILTBF_WINDOW : n);
    return 1;
}

HG_PLAIN_GET(int, GetHGKFiltBf_BfSize, const HGKFiltBf, BfSize, 0)
HG_PLAIN_SET(SetHGKFiltBf_ParaPos, HGKFiltBf, int, ParaPos)
HG_PLAIN_GET(int, GetHGKFiltBf_ParaPos, const HGKFiltBf, ParaPos, 0)
HG_PLAIN_SET(SetHGKFiltBf_ParaSize, HGKFiltBf, int, ParaSize)
HG_PLAIN_GET(int, GetHGKFiltBf_ParaSize, const HGKFiltBf, ParaSize, 0)
HG_PLAIN_SET(SetHGKFiltBf_Unit, HGKFiltBf, int, Unit)

int GetHGKFiltBf_Unit(const HGKFiltBf *r)
{
    // Any stored value other than 2 reads as 1.
    return r && r->Unit == 2 ? 2 : 1;
}

int IsEOF_HGKFiltBf(HGKFiltBf *r)
{
    if (!r)
        return 1;
    int size = GetHGKFiltBf_FileSize(r);
    if (size < 1)
        return 1;
    // In line mode the line cursor decides, because CurPos may already stand at the file's end
    // while the window still holds lines to deliver. Reading lines therefore needs Unit 2; with 1
    // they stop as soon as the window reaches the end.
    if (GetHGKFiltBf_Unit(r) == 2)
        return r->ParaPos >= size ? 1 : 0;
    return r->CurPos >= size ? 1 : 0;
}

int ReadHGKFiltBf(HGKFiltBf *r)
{
    if (!r || r->FD == -1 || !r->Buff)
        return 0;
    ResetHGKFiltBf_Buff(r);
    // Seeks explicitly because CurPos may have been set without moving the handle.
    if (MoveHGKFiltBf_CurPos(r, r->CurPos, 0) < 0)
        return 0;
    int got = readUpTo(r->FD, r->Buff, HGKFILTBF_WINDOW);
    r->Buff[HGKFILTBF_WINDOW] = 0;
    if (got < 0) {
        r->BfSize = 0;
        return 0;
    }
    r->Buff[got] = 0;
    // A 0 byte would end the window's text early and stall the reading.
    for (int i = 0; i < got; ++i)
        if (r->Buff[i] == 0)
            r->Buff[i] = ' ';
    r->BfSize = got;
    // FileSize, as recorded, bounds the reading: with FileSize 100 and CurPos 90, a read of 20
    // bytes fails and CurPos stays at 90.
    if (static_cast<long long>(r->CurPos) + got > r->FileSize)
        return 0;
    int pos = HGLSeek(r->FD, 0, SEEK_CUR);
    if (pos < 0)
        return 0;
    // From here CurPos is the window's end, and CurPos - BfSize its start; PushHGKFiltBf_ParaData
    // depends on that.
    r->CurPos = pos;
    return 1;
}

int TuneCRLF_HGKFiltBf(HGKFiltBf *r)
{
    if (!r || !r->Buff)
        return 0;
    if (r->BfSize < 1)
        return 1;
    int keep = HGGetTextLastLinePos(r->Buff);
    if (keep > r->BfSize)
        keep = r->BfSize;
    // A CR as the very last byte may be half of a CR LF pair, so the next byte of the file has to
    // be looked at before the window is closed.
    if (keep == r->BfSize && r->Buff[keep - 1] == '\r' && r->CurPos < r->FileSize)
        return takeSplitLF(r);
    // The cut bytes are given back to the file: with BfSize 32767 and keep 32700 the handle moves
    // by -67, and the next window begins with the unfinished line.
    if (MoveHGKFiltBf_CurPos(r, keep - r->BfSize, 1) < 0)
        return 0;
    r->Buff[keep] = 0;
    r->BfSize = keep;
    return 1;
}

int PushHGKFiltBf_ParaData(HGKFiltBf *r, char **out)
{
    if (!r || !out)
        return 0;
    HGMemFree(*out);
    *out = nullptr;
    if (r->FD == -1 || !r->Buff || IsEOF_HGKFiltBf(r))
        return 0;
    // The window covers the offsets from winStart up to CurPos. With CurPos 5000 and BfSize 2000
    // it starts at 3000, so a line at ParaPos 3500 is found at index 500 without reading again.
    long long winStart = static_cast<long long>(r->CurPos) - r->BfSize;
    long long start;
    if (r->BfSize > 0 && winStart <= r->ParaPos && r->ParaPos < r->CurPos) {
        start = r->ParaPos - winStart;
    } else {
        // The line lies outside the window, so a new one is loaded that begins at ParaPos; start
        // then comes out as 0.
        if (MoveHGKFiltBf_CurPos(r, r->ParaPos, 0) < 0 || !ReadHGKFiltBf(r) ||
            !TuneCRLF_HGKFiltBf(r))
            return 0;
        start = static_cast<long long>(r->ParaPos) + r->BfSize - r->CurPos;
        if (start < 0)
            return 0;
    }
    if (start >= r->BfSize)
        return 0;
    const char *p = r->Buff + start;
    int len = 0, cls = 0, brk = 0;
    if (!HGGetOneParaLen(p, &len, &cls, &brk))
        return 0;
    // A line without its end (the last one, or one longer than a window)
    // counts only its own bytes, so the next line begins right after it.
    if (!p[len])
        brk = 0;
    *out = HGStrNDup(p, len + brk);
    if (!*out)
        return 0;
    // Recorded only for a delivered line, as the Forward and Backward calls move by this size.
    r->ParaSize = len + brk;
    return 1;
}

int ForwardHGKFiltBf_ParaInfo(HGKFiltBf *r)
{
    if (!r)
        return 0;
    // Moves by the line last delivered; calling it again without a new delivery adds the same size
    // once more.
    r->ParaPos += r->ParaSize;
    return 1;
}

int BackwardHGKFiltBf_ParaInfo(HGKFiltBf *r)
{
    if (!r)
        return 0;
    // Subtracts the size of the line last delivered, not that of the line before it, so it undoes
    // one forward step: after a first line of 10 bytes ParaPos goes from 10 back to 0.
    r->ParaPos -= r->ParaSize;
    return 1;
}

int ForwardHGKFiltBf_ParaData(HGKFiltBf *r, char **out)
{
    // The cursor moves only after a delivery, so a failed read can be tried again at the same
    // line.
    if (!PushHGKFiltBf_ParaData(r, out))
        return 0;
    return ForwardHGKFiltBf_ParaInfo(r);
}

int BackwardHGKFiltBf_ParaData(HGKFiltBf *r, char **out)
{
    // Here the move comes first: the cursor stays on the line delivered, and a failed read does
    // not undo the step.
    if (!BackwardHGKFiltBf_ParaInfo(r))
        return 0;
    return PushHGKFiltBf_ParaData(r, out);
}

int HGDrawCenteringText(void *, const char *, int, int, int)
{
    return 0;
}

void *HGCreateDefaultFont(void *, int)
{
    return nullptr;
}

int HGDrawText(void *, const char *, int, int)
{
    return 0;
}

int HGDrawRightText(void *, const char *, int, int, int)
{
    return 0;
}

int HGDrawLeftText(void *, const char *, int, int, int)
{
    return 0;
}
