// Profile files read and written by section and key; number strings and byte-order helpers.
#include "kit/__ui_gen.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>

#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {

const int kWindow = 65536;        // bytes read from a profile at a time
// The terminator goes at index 65536 after a full window, so the buffer must be larger than
// kWindow.
const int kWindowBuf = 65546;     // a window, its terminator and slack
// The limit is exclusive: the longest line accepted as a key line has 1020 bytes.
const int kMaxKeyLine = 1021;     // a line this long is never a key line
// Counts the terminator. A larger size is refused, not reduced.
const int kMaxValueSize = 1024;

bool isMargin(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Offset just past the last CR or LF among the first n bytes of p; n when
// there is none.
int lastLinePos(const char *p, int n)
{
    // For "ab\r\ncd" with n = 6 the answer is 4, the offset of "c". The fallback to n lets a
    // window that holds no line end be used whole, so that a caller stepping by this length still
    // moves forward.
    for (int i = n; i > 0; --i)
        if (p[i - 1] == '\r' || p[i - 1] == '\n')
            return i;
    return n;
}

// First valid section header of text: "[" at the start or after CR/LF, the
// first "]" after it, then only blanks and tabs before a CR or LF.
bool findMark(const char *text, int *off, int *len)
{
    // The text must be terminated, and a zero byte inside it ends the search. The length given
    // back takes in both brackets: 4 for "[ab]".
    const char *p = text;
    while ((p = std::strchr(p, '[')) != nullptr) {
        // A bracket in the middle of a line belongs to a value, so the search goes on one
        // character later.
        if (p != text && p[-1] != '\r' && p[-1] != '\n') {
            ++p;
            continue;
        }
        // With no "]" in the rest of the text, no later "[" can be closed either.
        const char *close = std::strchr(p + 1, ']');
        if (!close)
            return false;
        const char *q = close + 1;
        while (*q == ' ' || *q == '\t')
            ++q;
        // A header whose closing bracket is the last thing in the text is not accepted; it needs a
        // line end behind it.
        if (*q == '\r' || *q == '\n') {
            *off = static_cast<int>(p - text);
            *len = static_cast<int>(close - p) + 1;
            return true;
        }
        p = close + 1;
    }
    return false;
}

// Reads up to one window of fd at offset into buf and terminates it; when
// more of the file follows, the window is cut after its last line end.
// Its length, or -1 when the seek or a read fails.
int readWindow(int fd, int offset, int fileLen, char *buf)
{
    int want = fileLen - offset;
    if (want > kWindow)
        want = kWindow;
    if (HGLSeek(fd, offset, SEEK_SET) != offset)
        return -1;
    int got = 0;
    // A read may give fewer bytes than asked for, so it is repeated until the window is full or
    // the file ends.
    while (got < want) {
        int r = HGFileRead(fd, buf + got, want - got);
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += r;
    }
    // Keeps a header line from being split between two windows. The bytes cut off are not lost:
    // findSection steps by the returned length, so the next window starts with them.
    if (got == kWindow && offset + got < fileLen)
        got = lastLinePos(buf, got);
    buf[got] = 0;
    return got;
}

// Finds the body of section in fd using buf (kWindowBuf bytes); on success
// buf holds the body, terminated. 1 found, 0 missing, -1 read failure.
int findSection(int fd, const char *section, char *buf, int *pos, int *len)
{
    int fileLen = HGFileLength(fd);
    if (fileLen < 0)
        return -1;
    int nameLen = static_cast<int>(std::strlen(section));
    int offset = 0;
    while (offset < fileLen) {
        int w = readWindow(fd, offset, fileLen, buf);
        if (w < 0)
            return -1;
        // Without this the offset would stand still and the loop would not end.
        if (w == 0)
            return 0; // the file shrank under us
        const char *p = buf;
        int off, mlen;
        while (findMark(p, &off, &mlen)) {
            // Taking 2 off leaves the brackets out of the comparison. Names must match byte for
            // byte, including case and blanks.
            if (mlen - 2 == nameLen && std::memcmp(p + off + 1, section, nameLen) == 0) {
                // The body starts right after the "]", so its first bytes are the rest of the
                // header line. With "[a]\nx=1\n" at the start of the file, off is 0 and mlen is 3,
                // so bodyPos is 3 and the body begins with "\n".
                int bodyPos = offset + static_cast<int>(p - buf) + off + mlen;
                // Reads again from the body's start so that it gets a full window and not just
                // what was left of the current one. This overwrites buf, so p must not be used
                // afterwards. A body longer than a window is given only up to the last line end in
                // it.
                int b = readWindow(fd, bodyPos, fileLen, buf);
                if (b < 0)
                    return -1;
                // The body ends at the next header, or where the text does.
                int n = static_cast<int>(std::strlen(buf));
                int h, hlen;
                if (findMark(buf, &h, &hlen))
                    n = h;
                if (n < 1)
                    return 0;
                buf[n] = 0;
                *pos = bodyPos;
                *len = n;
                return 1;
            }
            // p moves past the header while off counts from p, which is why the file position
            // above adds p - buf.
            p += off + mlen;
        }
        offset += w;
    }
    return 0;
}

// The body of section in file, in a new kWindowBuf buffer; NULL when
// missing or on failure.
char *readBody(const char *section, const char *file, int *len)
{
    int fd = HGFileOpen(file, O_RDONLY);
    if (fd < 0)
        return nullptr;
    char *buf = static_cast<char *>(HGMemAlloc(kWindowBuf));
    int pos = -1;
    // A missing section and a read failure both end in NULL here; a caller cannot tell them apart.
    // On success the caller owns the buffer and frees it with HGMemFree.
    if (buf && findSection(fd, section, buf, &pos, len) != 1) {
        HGMemFree(buf);
        buf = nullptr;
    }
    HGFileClose(fd);
    return buf;
}

bool writeAll(int fd, const char *p, int n)
{
    while (n > 0) {
        int w = HGFileWrite(fd, p, n);
        // A short write is continued from where it stopped. A write of 0 bytes counts as a
        // failure, or the loop could go on for ever.
        if (w <= 0)
            return false;
        p += w;
        n -= w;
    }
    return true;
}

bool writeStr(int fd, const char *s)
{
    return writeAll(fd, s, static_cast<int>(std::strlen(s)));
}

} // namespace

// Trims in place and returns the same pointer, so the argument must be writable and its ownership
// does not change.
char *HGMakeNonMarginString(char *s)
{
    if (!s || !*s)
        return s;
    size_t n = std::strlen(s);
    size_t b = 0;
    while (b < n && isMargin(static_cast<unsigned char>(s[b])))
        ++b;
    size_t e = n;
    // The bound e > b stops at the front margin, so a string of blanks alone becomes empty. For "
    // ab " b is 2 and e is 4, and two characters are kept.
    while (e > b && isMargin(static_cast<unsigned char>(s[e - 1])))
        --e;
    // The two ranges can overlap, which rules out memcpy.
    if (b > 0)
        std::memmove(s, s + b, e - b);
    s[e - b] = 0;
    return s;
}

int HGGetTextLastLinePos(const char *text)
{
    if (!text)
        return 0;
    return lastLinePos(text, static_cast<int>(std::strlen(text)));
}

int CopyULONGString(char *buf, uint32_t value)
{
    if (!buf)
        return 0;
    // Lowest byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02 01. A
    // zero byte in the value looks like a terminator, so the length must be taken as 4 and not
    // measured with strlen. The buffer needs 5 bytes.
    for (int i = 0; i < 4; ++i)
        buf[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    buf[4] = 0;
    return 1;
}

char *MakeULONGString(uint32_t value)
{
    // Four value bytes and the terminator. The caller frees the string with HGMemFree.
    char *buf = static_cast<char *>(HGMemAlloc(5));
    if (buf && !CopyULONGString(buf, value)) {
        HGMemFree(buf);
        return nullptr;
    }
    return buf;
}

int TransULONGString(const char *buf, uint32_t *value)
{
    if (!buf || !value)
        return 0;
    // Read as unsigned so that bytes from 0x80 up are not sign-extended into the higher ones. Four
    // bytes are read whatever they hold, with no stop at a zero.
    const unsigned char *b = reinterpret_cast<const unsigned char *>(buf);
    *value = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
             static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    return 1;
}

int CopyUSINTString(char *buf, uint16_t value)
{
    if (!buf)
        return 0;
    // Same order as CopyULONGString: 0x0102 is stored as 02 01, in a buffer of at least 3 bytes.
    buf[0] = static_cast<char>(value & 0xFF);
    buf[1] = static_cast<char>(value >> 8);
    buf[2] = 0;
    return 1;
}

char *MakeUSINTString(uint16_t value)
{
    char *buf = static_cast<char *>(HGMemAlloc(3));
    if (buf && !CopyUSINTString(buf, value)) {
        HGMemFree(buf);
        return nullptr;
    }
    return buf;
}

int TransUSINTString(const char *buf, uint16_t *value)
{
    if (!buf || !value)
        return 0;
    const unsigned char *b = reinterpret_cast<const unsigned char *>(buf);
    *value = static_cast<uint16_t>(b[0] | b[1] << 8);
    return 1;
}

uint32_t HGMakeRevLongByteOdering(uint32_t value)
{
    // Moves each byte to its mirrored place: 0x01020304 becomes 0x04030201.
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

uint16_t HGMakeRevUSINTByteOdering(uint16_t value)
{
    // The shifts are done in int, so the cast has to drop the bits above 16: 0x1234 gives 0x123412
    // and then 0x3412.
    return static_cast<uint16_t>((value >> 8) | (value << 8));
}

int HGFileWrite32BitLongTo64BitLong(int, uint32_t)
{
    return 0;
}

int HGGetProfileSectionMark(const char *text, int *off, int *len)
{
    if (off)
        *off = -1;
    if (len)
        *len = 0;
    if (!text || !off || !len || !*text)
        return 0;
    int o, l;
    // The answer is 1 even without a header, since it only says that the text was searched. A
    // caller has to look at *off, which then stays -1.
    if (findMark(text, &o, &l)) {
        *off = o;
        *len = l;
    }
    return 1;
}

int HGGetPrivateProfileSectionInfo(const char *section, int *pos, int *len, int fd)
{
    if (pos)
        *pos = -1;
    if (len)
        *len = 0;
    if (!section || !*section || !pos || !len || fd < 0)
        return 0;
    // Scratch space for the search; only the position and the length are handed out. The search
    // also moves the file position of fd, which stays open.
    char *buf = static_cast<char *>(HGMemAlloc(kWindowBuf));
    if (!buf)
        return 0;
    int p = -1, l = 0;
    int found = findSection(fd, section, buf, &p, &l);
    HGMemFree(buf);
    if (found != 1)
        return 0;
    *pos = p;
    *len = l;
    return 1;
}

int HGGetPrivateProfileSection(const char *section, char *out, int size, const char *file)
{
    if (out && size >= 1)
        out[0] = 0;
    if (!section || !*section || !out || !file || size < 1 || size > kWindow)
        return 0;
    int len = 0;
    char *body = readBody(section, file, &len);
    if (!body)
        return 0;
    // The size counts the terminator, so a longer body is cut to size - 1 bytes without notice.
    // The answer is the number of bytes copied.
    int n = len < size - 1 ? len : size - 1;
    std::memcpy(out, body, n);
    out[n] = 0;
    HGMemFree(body);
    return n;
}

int HGGetSectStringEntryInfo(const char *body, const char *key, int *pos, int *len)
{
    if (pos)
        *pos = -1;
    if (len)
        *len = 0;
    if (!body || !key || !pos || !len || !*key)
        return 0;
    size_t klen = std::strlen(key);
    const char *p = body;
    while (*p) {
        // A line ends at CR, LF or the byte 0x1A, or at the end of the text.
        size_t n = std::strcspn(p, "\r\n\x1a");
        if (n == 0) {
            // Takes CR LF in one step and another line-end byte singly, so p moves forward on each
            // round.
            p += (p[0] == '\r' && p[1] == '\n') ? 2 : 1;
            continue;
        }
        // The test n > klen comes before p[klen], so the "=" is looked for inside the line. It
        // must follow the key at once, without blanks: key "a" matches "a=1" but not "ab=1" or "a
        // =1". The first match wins, and the position and length given are those of the whole line
        // without its line end.
        if (n < static_cast<size_t>(kMaxKeyLine) && n > klen && p[klen] == '=' &&
            std::memcmp(p, key, klen) == 0) {
            *pos = static_cast<int>(p - body);
            *len = static_cast<int>(n);
            return 1;
        }
        p += n;
    }
    return 0;
}

int HGGetSectStringEntry(const char *body, const char *key, char *out, int size)
{
    if (out && size >= 1)
        out[0] = 0;
    if (!body || !key || !out || size < 1 || size > kMaxValueSize)
        return 0;
    int pos, len;
    if (!HGGetSectStringEntryInfo(body, key, &pos, &len))
        return 0;
    // Steps over the key and its "=". For "ab=1" len is 4 and skip is 3, which leaves a value of 1
    // byte. An empty value gives 0, the same answer as a missing key.
    int skip = static_cast<int>(std::strlen(key)) + 1;
    int n = len - skip;
    if (n > size - 1)
        n = size - 1;
    std::memcpy(out, body + pos + skip, n);
    out[n] = 0;
    return n;
}

int HGGetPrivateProfileString(const char *section, const char *key, const char *def,
                              char *buf, int size, const char *file)
{
    if (buf && size >= 1)
        buf[0] = 0;
    if (!section || !key || !def || !buf || !file || !*section || !*key || size < 1 ||
        size > kMaxValueSize)
        return 0;
    int len = 0;
    char *body = readBody(section, file, &len);
    if (!body)
        return 0;
    int n = HGGetSectStringEntry(body, key, buf, size);
    HGMemFree(body);
    return n;
}

// Builds the new body in memory of its own, which the caller frees with HGMemFree; the old body is
// left as it was.
char *HGSetSectStringEntry(const char *body, const char *key, const char *value)
{
    if (!body || !key || !value || !*key)
        return nullptr;
    size_t blen = std::strlen(body);
    size_t klen = std::strlen(key);
    size_t vlen = std::strlen(value);
    // The new line goes between head and tail. Without the key these stay the whole body and the
    // empty string, so the line is appended.
    size_t head = blen;
    const char *tail = body + blen;
    // An appended line after a last line without its line end would join it.
    bool needBreak = false;
    int pos, len;
    if (HGGetSectStringEntryInfo(body, key, &pos, &len)) {
        head = static_cast<size_t>(pos);
        tail = body + pos + len;
    } else if (blen > 0) {
        // The byte 0x1A counts as a line end here as it does in HGGetSectStringEntryInfo, so the
        // appended key is still found after it.
        char last = body[blen - 1];
        needBreak = last != '\r' && last != '\n' && last != '\x1a';
    }
    size_t tlen = std::strlen(tail);
    // The three single bytes are the "=", the line feed and the terminator. An empty body with key
    // "k" and value "v" needs 5 bytes: "k=v", the line feed and the zero.
    size_t total = head + (needBreak ? 1 : 0) + klen + 1 + vlen + 1 + tlen + 1;
    if (total > 0x7FFFFFFFu)
        return nullptr;
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(total)));
    if (!out)
        return nullptr;
    char *w = out;
    std::memcpy(w, body, head);
    w += head;
    if (needBreak)
        *w++ = '\n';
    std::memcpy(w, key, klen);
    w += klen;
    *w++ = '=';
    std::memcpy(w, value, vlen);
    w += vlen;
    *w++ = '\n';
    // One byte more than tlen, which carries the terminator over.
    std::memcpy(w, tail, tlen + 1);
    return out;
}

// The new profile replaces the old one only when it was written whole.
int HGSetPrivateProfileSection(const char *section, const char *body, const char *file)
{
    if (!section || !*section || !body || !file || !*file)
        return 0;
    // The profile must already exist; one that cannot be opened for reading is not created.
    int src = HGFileOpen(file, O_RDONLY);
    if (src < 0)
        return 0;
    HGFileReplace out;
    bool ok = HGFileReplaceOpen(&out, file) != 0;
    int dst = out.FD;
    int fileLen = ok ? HGFileLength(src) : -1;
    ok = ok && fileLen >= 0;
    int pos = -1, len = 0;
    int found = 0;
    if (ok) {
        char *buf = static_cast<char *>(HGMemAlloc(kWindowBuf));
        found = buf ? findSection(src, section, buf, &pos, &len) : -1;
        HGMemFree(buf);
        // A missing section is no failure, as it is appended below. Only a read error or a failed
        // allocation stops the writing.
        ok = found >= 0;
    }
    if (ok && found == 1 && pos >= 0 && len > 0 && pos + len <= fileLen) {
        // The copy up to pos includes the header with its "]", and body is written straight behind
        // it. For an existing section body must therefore begin with a line end, or findMark no
        // longer accepts the header.
        ok = HGFileCopy(src, 0, pos, dst) && writeStr(dst, body);
        if (ok && pos + len < fileLen)
            ok = HGFileCopy(src, pos + len, -1, dst);
    } else if (ok) {
        if (fileLen > 0)
            ok = HGFileCopy(src, 0, -1, dst);
        // The line feed in front puts the "[" at the start of a line even when the old text lacks
        // its last line end, and the one after "]" completes the header. findMark needs both.
        ok = ok && writeStr(dst, "\n[") && writeStr(dst, section) && writeStr(dst, "]\n") &&
             writeStr(dst, body);
    }
    // Called on failure too, with ok telling whether the new text is complete. Its own failure
    // also makes the answer 0.
    ok = HGFileReplaceClose(&out, ok) != 0;
    HGFileClose(src);
    return ok ? 1 : 0;
}

int HGSetPrivateProfileString(const char *section, const char *key, const char *value,
                              const char *file)
{
    if (!section || !key || !value || !file || !*section || !*key)
        return 0;
    int fd = HGFileOpen(file, O_RDONLY);
    if (fd < 0)
        return 0;
    char *buf = static_cast<char *>(HGMemAlloc(kWindowBuf));
    int pos = -1, len = 0;
    int found = buf ? findSection(fd, section, buf, &pos, &len) : -1;
    // Closed before HGSetPrivateProfileSection opens and replaces the same file.
    HGFileClose(fd);
    char *newBody = nullptr;
    // The body in buf still begins with the rest of the header line, as HGSetPrivateProfileSection
    // needs it. A missing section starts from an empty body, and after a read failure newBody
    // stays null and the file is left untouched.
    if (found == 1)
        newBody = HGSetSectStringEntry(buf, key, value);
    else if (found == 0)
        newBody = HGSetSectStringEntry("", key, value);
    HGMemFree(buf);
    if (!newBody)
        return 0;
    int r = HGSetPrivateProfileSection(section, newBody, file);
    HGMemFree(newBody);
    return r;
}
