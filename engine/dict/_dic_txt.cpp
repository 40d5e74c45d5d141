// Text word lists: a file or string read line by line into an in-memory dictionary.
#include "dict/_dic_txt.h"

#include <fcntl.h>
#include <unistd.h>

#include "codes/_ks2js.h"
#include "dict/_dic_mem.h"
#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"
#include "text/filt_bf.h"
#include "text/filt_fun.h"

namespace {
const int kLineBuf = 256;

// Byte 26 (Ctrl-Z) ends a line here but is not in isMargin, so ImportMdicH_ParaString strips it
// separately from the tail of a line.
inline bool isLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == 26;
}

inline bool isMargin(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline bool isMark(char c)
{
    return c == '+' || c == '-' || c == '*';
}

// Moves the reader just past the next line end (or to the end of the file).
int skipLine(HGKFiltBf *r)
{
    while (!IsEOF_HGKFiltBf(r)) {
        if (!ReadHGKFiltBf(r))
            return 0;
        const char *b = DragHGKFiltBf_Buff(r);
        int n = GetHGKFiltBf_BfSize(r);
        for (int i = 0; i < n; ++i)
            if (isLineEnd(b[i])) {
                // CR LF counts as one line end of two bytes. If the CR is the last byte of the
                // window, the LF opens the next window and is trimmed there as margin.
                int len = b[i] == '\r' && i + 1 < n && b[i + 1] == '\n' ? 2 : 1;
                // After a read the position stands at the end of the window, so taking off n gives
                // its start. With a 100-byte window ending at 600 and CR LF at index 20, the next
                // line starts at 600 - 100 + 20 + 2 = 522.
                SetHGKFiltBf_CurPos(r, GetHGKFiltBf_CurPos(r) - n + i + len);
                return 1;
            }
    }
    return 1;
}
} // namespace

// Returns a new dictionary that the caller owns, or null. One failed import discards the whole
// dictionary, while lines that are merely skipped do not count as failure.
MdicH *LoadMdicH_TextFile(const char *path, int codeMode, int posMode)
{
    if (!path)
        return nullptr;
    int fd = HGFileOpen(path, O_RDONLY);
    if (fd == -1) {
        HGMsgConBox(HGMsgString(4), HGMSG_TITLE_WARNING, 0);
        return nullptr;
    }
    MdicH *h = CreateMdicH();
    if (h && !ImportMdicH_hFile(h, fd, codeMode, posMode))
        FreeMdicH(&h);
    HGFileClose(fd);
    return h;
}

// Imports from the descriptor's current position, not from the start of the file, and leaves the
// descriptor open for the caller. The text is taken window by window and each window goes to
// ImportMdicH_TextString. On failure, entries added so far stay in h.
int ImportMdicH_hFile(MdicH *h, int fd, int codeMode, int posMode)
{
    if (!h || fd == -1)
        return 0;
    SetMdicH_CodeType(h, codeMode == 1 ? 1 : 3);
    int start = HGLSeek(fd, 0, SEEK_CUR);
    // A file without a length (a directory) cannot be read: it is no empty list.
    if (start < 0 || HGFileLength(fd) < 0)
        return 0;
    HGKFiltBf *r = MakeHGKFiltBf(fd);
    if (!r)
        return 0;
    SetHGKFiltBf_CurPos(r, start);
    int ok = 1;
    while (ok && !IsEOF_HGKFiltBf(r)) {
        if (!ReadHGKFiltBf(r) || !TuneCRLF_HGKFiltBf(r)) {
            ok = 0;
            break;
        }
        char *buf = DragHGKFiltBf_Buff(r);
        int n = GetHGKFiltBf_BfSize(r);
        if (n < 1) {
            // An empty window would be read again forever, so step over one byte.
            SetHGKFiltBf_CurPos(r, GetHGKFiltBf_CurPos(r) + 1);
            continue;
        }
        // An unfinished last line is accepted at the end of the file, since no more bytes can
        // complete it.
        if (!isLineEnd(buf[n - 1]) && GetHGKFiltBf_CurPos(r) < GetHGKFiltBf_FileSize(r)) {
            // A line longer than a window: the whole lines before it are
            // imported, the line itself is skipped.
            int keep = n;
            while (keep > 0 && !isLineEnd(buf[keep - 1]))
                --keep;
            // The last byte of the window is no line end here, so keep is below n and the zero
            // overwrites the first byte of the overlong line.
            buf[keep] = 0;
            ok = (keep == 0 || ImportMdicH_TextString(h, buf, codeMode, posMode)) && skipLine(r);
            continue;
        }
        ok = ImportMdicH_TextString(h, buf, codeMode, posMode);
    }
    FreeHGKFiltBf(&r);
    return ok;
}

// Cuts the text into lines and hands over a terminated copy of each. The status is dropped:
// comments, blank and overlong lines return 1 and the import goes on, and a 0 stops it.
int ImportMdicH_TextString(MdicH *h, const char *text, int codeMode, int posMode)
{
    if (!h || !text)
        return 0;
    int total = HGStrLen(text);
    int pos = 0;
    char small[kLineBuf];
    while (pos < total) {
        int len = 0;
        // A length of zero would stall the loop and one past the end would overrun the text, so
        // both end the import.
        if (!HGBringPara(text + pos, nullptr, &len, 1) || len < 1 || len > total - pos)
            return 0;
        // A 255-byte line still fits the stack buffer with its terminator; from 256 bytes on the
        // copy goes to the heap and is freed after the call.
        char *line = len < kLineBuf ? small : static_cast<char *>(HGMemAlloc(len + 1));
        if (!line)
            return 0;
        HGMemCpy(line, text + pos, static_cast<size_t>(len));
        line[len] = 0;
        int status = 0;
        int r = ImportMdicH_ParaString(h, line, &status, codeMode, posMode);
        if (line != small)
            HGMemFree(line);
        if (!r)
            return 0;
        pos += len;
    }
    return pos == total ? 1 : 0;
}

int ImportMdicH_ParaString(MdicH *h, const char *line, int *status, int codeMode, int posMode)
{
    if (!status)
        return 0;
    *status = MDIC_LINE_NONE;
    if (!h || !line || !*line)
        return 0;
    int b = 0, e = HGStrLen(line);
    while (b < e && isMargin(line[b]))
        ++b;
    // A Ctrl-Z that ended the line goes with the margin.
    while (e > b && (isMargin(line[e - 1]) || line[e - 1] == 26))
        --e;
    int len = e - b;
    // Length is tested before content, so a "//" line of 30 bytes or more reports MDIC_LINE_LONG.
    // The longest entry, 29 bytes, fills the 30-byte buffer with its terminator.
    if (len >= MDIC_LINE_MAX) {
        *status = MDIC_LINE_LONG;
        return 1;
    }
    if (len == 0) {
        *status = MDIC_LINE_EMPTY;
        return 1;
    }
    if (len >= 2 && line[b] == '/' && line[b + 1] == '/') {
        *status = MDIC_LINE_COMMENT;
        return 1;
    }
    char entry[MDIC_LINE_MAX];
    size_t n = static_cast<size_t>(len) < sizeof entry ? static_cast<size_t>(len) : sizeof entry - 1;
    HGMemCpy(entry, line + b, n);
    entry[n] = 0;

    Mrec *rec = nullptr;
    if (codeMode != 1) {
        if (len == 1 && isMark(entry[0])) {
            *status = MDIC_LINE_EMPTY;
            return 1;
        }
        // No jamo code, or a lone mark: no word on the line.
        bool coded = WithKsc2Jsc(entry, false, [&](const char *jsc) {
            if (!jsc[0] || (isMark(jsc[0]) && !jsc[1]))
                return false;
            // A record that cannot be made still counts as coded, so it ends as MDIC_LINE_FAILED
            // below and not as MDIC_LINE_NOCODE.
            rec = MakeMrec_JscString(jsc);
            return true;
        });
        if (!coded) {
            *status = MDIC_LINE_NOCODE;
            return 1;
        }
    } else {
        rec = CreateMrec();
        if (rec && SetMrec_Word(rec, entry) != 1)
            FreeMrec(&rec);
    }
    // The part of speech is set before the record is added. Once AddMdicH_Mrec succeeds the record
    // is left to h; until then it is freed here.
    if (!rec || !SetMrcifPumsa(rec, posMode == 1 ? PUMSA_WORD : PUMSA_NOUN) ||
        !AddMdicH_Mrec(h, rec)) {
        FreeMrec(&rec);
        *status = MDIC_LINE_FAILED;
        return 0;
    }
    *status = MDIC_LINE_ADDED;
    return 1;
}
