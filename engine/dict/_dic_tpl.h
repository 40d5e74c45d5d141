// Internal to the dictionary sources: one body for each operation that the
// morpheme dictionary (MdicH of Mrec) and the substitution dictionary
// (MsdicH of Msrec) share: the handle's life cycle, the records in memory,
// the look-ups on disk that load records along their search paths, and the
// opening of the file with the reading of its index and records. Each named
// function of the two dictionaries is a thin entry over these templates;
// what differs between the two kinds is said once, by the overloads of the
// section "kinds".
#ifndef KSP_DICT__DIC_TPL_H
#define KSP_DICT__DIC_TPL_H

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <type_traits>

#include "codes/_jscstru.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "dict/_dic_rd.h"
#include "dict/_mr_fkey.h"
#include "dict/_mr_look.h"
#include "dict/_mr_pos.h"
#include "dict/_mrrd_h.h"
#include "dict/rd_file.h"
#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"

// 기계 상태와 자료의 기계상태가 일치하지 않습니다.
inline constexpr char DIC_MSG_MAST[] = "\xb1\xe2\xb0\xe8 \xbb\xf3\xc5\xc2\xbf\xcd \xc0\xda\xb7\xe1"
                                       "\xc0\xc7 \xb1\xe2\xb0\xe8\xbb\xf3\xc5\xc2\xb0\xa1 \xc0\xcf"
                                       "\xc4\xa1\xc7\xcf\xc1\xf6 \xbe\xca\xbd\xc0\xb4\xcf\xb4\xd9.";
// 형태소 사전의 포맷 크기가 일치하지 않습니다.
inline constexpr char DIC_MSG_HEAD_SIZE[] = "\xc7\xfc\xc5\xc2\xbc\xd2 \xbb\xe7\xc0\xfc\xc0\xc7 "
                                            "\xc6\xf7\xb8\xcb \xc5\xa9\xb1\xe2\xb0\xa1 \xc0\xcf"
                                            "\xc4\xa1\xc7\xcf\xc1\xf6 \xbe\xca\xbd\xc0\xb4\xcf"
                                            "\xb4\xd9.";
// 이 파일은 형태소 사전이 아닙니다.
inline constexpr char DIC_MSG_NOT_DIC[] = "\xc0\xcc \xc6\xc4\xc0\xcf\xc0\xba \xc7\xfc\xc5\xc2\xbc"
                                          "\xd2 \xbb\xe7\xc0\xfc\xc0\xcc \xbe\xc6\xb4\xd5\xb4\xcf"
                                          "\xb4\xd9.";
// 파일을 열 수 없습니다
inline constexpr char DIC_MSG_CANNOT_OPEN[] = "\xc6\xc4\xc0\xcf\xc0\xbb \xbf\xad \xbc\xf6 \xbe\xf8"
                                              "\xbd\xc0\xb4\xcf\xb4\xd9";

// Offset of the check string in a header.
constexpr int DIC_CHECK_AT = 912;
// Longer texts are first checked against the bytes the file still holds.
constexpr int DIC_SMALL_TEXT = 1024;

// --- bytes of a file ---

inline int DicBe16(const unsigned char *b)
{
    return b[0] << 8 | b[1];
}

inline int DicBe32(const unsigned char *b)
{
    return static_cast<int>(static_cast<unsigned int>(b[0]) << 24 |
                            static_cast<unsigned int>(b[1]) << 16 |
                            static_cast<unsigned int>(b[2]) << 8 | b[3]);
}

// Reads n bytes, going on after short reads; the bytes read.
inline int DicReadFull(int fd, void *buf, int n)
{
    unsigned char *p = static_cast<unsigned char *>(buf);
    int got = 0;
    while (got < n) {
        int r = HGFileRead(fd, p + got, n - got);
        if (r <= 0)
            break;
        got += r;
    }
    return got;
}

// Bytes the file holds from its current position on; -1 when unknown.
inline long long DicBytesLeft(int fd)
{
    int cur = HGLSeek(fd, 0, SEEK_CUR);
    int len = HGFileLength(fd);
    if (cur < 0 || len < 0)
        return -1;
    return static_cast<long long>(len) - cur;
}

// Shows the read-error box; 0.
inline int DicReadError()
{
    HGMsgConBox(MDIC_MSG_READ_ERROR, HGMSG_TITLE_ERROR, 0);
    return 0;
}

// A new string of the n bytes at the file's position, which `after` more
// bytes must follow; NULL when the file is shorter, a byte is NUL (it would
// cut the text short) or memory fails.
inline char *DicReadText(int fd, int n, long long after)
{
    if (n < 1)
        return nullptr;
    if (n > DIC_SMALL_TEXT) {
        long long left = DicBytesLeft(fd);
        if (left < 0 || static_cast<long long>(n) + after > left)
            return nullptr;
    }
    char *s = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n) + 1));
    if (s && (DicReadFull(fd, s, n) != n || HGStrLen(s) != n)) {
        HGMemFree(s);
        s = nullptr;
    }
    return s;
}

// --- texts ---

// A text field of a handle, whose last byte is its terminator: text (which
// may lie in the field itself) copied forward, at most the field's size,
// then the rest cleared.
template <size_t N>
int DicSetField(char (&field)[N], const char *text)
{
    const int size = static_cast<int>(N) - 1;
    int n = 0;
    if (text)
        for (; n < size && text[n]; ++n)
            field[n] = text[n];
    HGMemSet(field + n, 0, static_cast<size_t>(size - n) + 1);
    return 1;
}

// An owned text of a record replaced by a copy of text; NULL clears it and
// answers 1, an empty text clears it and answers 0.
inline int DicStoreText(char **field, const char *text)
{
    if (text && text == *field)
        return 1;
    // The copy comes first: text may lie inside the old one.
    char *copy = nullptr;
    if (text && *text) {
        copy = HGStrDup(text);
        if (!copy)
            return 0;
    }
    HGMemFree(*field);
    *field = copy;
    return !text || copy ? 1 : 0;
}

// Frees *out and stores a fresh copy of text there.
inline int DicPushText(const char *text, char **out)
{
    char *copy = nullptr;
    if (text) {
        copy = HGStrDup(text);
        if (!copy && *text)
            return 0;
    }
    // The caller's string may be the record's own text: never free that.
    if (*out != text)
        HGMemFree(*out);
    *out = copy;
    return 1;
}

// Order of two words by unsigned bytes; no word comes first.
inline int DicCompText(const char *a, const char *b)
{
    if (a && b)
        return HGStrCmp(a, b);
    if (!a && !b)
        return 0;
    return a ? 1 : -1;
}

// The word reversed by jamo-code characters; NULL on failure.
inline char *DicReverseJsc(const char *w)
{
    int n = HGStrLen(w);
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n) + 1));
    if (!out)
        return nullptr;
    int end = n;
    for (int i = 0; i < n;) {
        JsStru s;
        int len = 0;
        if (!TransJscString2JscStru(w + i, &s, &len) || len < 1)
            len = 1; // a byte that begins no group stands alone
        if (len > n - i)
            len = n - i;
        end -= len;
        HGMemCpy(out + end, w + i, static_cast<size_t>(len));
        i += len;
    }
    out[n] = 0;
    return out;
}

// --- life cycle of a block ---

// A new zero-filled block set up by init; NULL on failure.
template <typename T>
T *DicCreate(int (*init)(T *))
{
    T *p = static_cast<T *>(HGMemAlloc(sizeof(T)));
    if (p)
        init(p);
    return p;
}

// Releases what the block owns (release may be NULL), frees it and clears
// the caller's pointer; 1 also when it was already NULL.
template <typename T>
int DicFreeBlock(T **p, void (*release)(T *))
{
    if (!p)
        return 0;
    if (*p) {
        if (release)
            release(*p);
        HGMemFree(*p);
        *p = nullptr;
    }
    return 1;
}

// --- kinds: what differs between the two dictionaries ---

// The record type of a handle.
template <typename H>
using DicRec = std::remove_pointer_t<decltype(H::TopRec)>;

inline int DicLocPos(const Mrec *r) { return r->LocPos; }
inline int DicLocPos(const Msrec *r) { return r->Msrif.LocPos; }
inline int DicComp(const Mrec *a, const Mrec *b) { return CompMrec(a, b); }
inline int DicComp(const Msrec *a, const Msrec *b) { return CompMsrec(a, b); }
inline int DicFreeRec(Mrec **r) { return FreeMrec(r); }
inline int DicFreeRec(Msrec **r) { return FreeMsrec(r); }
inline Mrec *DicDupRec(const Mrec *r) { return DupMrec(r); }
inline Msrec *DicDupRec(const Msrec *r) { return DupMsrec(r); }
inline int DicSetWord(Mrec *r, const char *w) { return SetMrec_Word(r, w); }
inline int DicSetWord(Msrec *r, const char *w) { return SetMsrec_Word(r, w); }
inline MdicH *&DicOwner(Mrec *r) { return r->MdicH; }
inline MsdicH *&DicOwner(Msrec *r) { return r->MsdicH; }
inline MdicH *DicOwner(const Mrec *r) { return r->MdicH; }
inline MsdicH *DicOwner(const Msrec *r) { return r->MsdicH; }

inline Mrec *&DicHead(MdicH *h) { return h->HeadMrec; }
inline Msrec *&DicHead(MsdicH *h) { return h->HeadMsrec; }
inline Mrec *DicHead(const MdicH *h) { return h->HeadMrec; }
inline Msrec *DicHead(const MsdicH *h) { return h->HeadMsrec; }
inline Mrec *&DicTail(MdicH *h) { return h->TailMrec; }
inline Msrec *&DicTail(MsdicH *h) { return h->TailMsrec; }
inline const char *DicCheckString(const MdicH *) { return MDIC_CHECK_STRING; }
inline const char *DicCheckString(const MsdicH *) { return MSDIC_CHECK_STRING; }

// The fields of a fresh handle beyond the shared header: the record mode and
// the packed tables of a morpheme dictionary; none for a substitution one.
inline void DicInitOwn(MdicH *h)
{
    h->DicIOMode = MDIC_IOMODE_NONE;
    h->CpArchivePos = -1;
    h->CpWordData = nullptr;
    h->CpMrcifData = nullptr;
}
inline void DicInitOwn(MsdicH *) {}

inline void DicFreeOwn(MdicH *h)
{
    FreeMdicLook(h);
    HGMemFree(h->CpWordData);
    HGMemFree(h->CpMrcifData);
    h->CpWordData = nullptr;
    h->CpMrcifData = nullptr;
}
inline void DicFreeOwn(MsdicH *) {}

// The records in memory change: the answers kept of look-ups on disk go.
inline void DicForget(MdicH *h) { ForgetMdicLook(h); }
inline void DicForget(MsdicH *) {}

// Header bytes 996..1023 of a morpheme dictionary; a substitution
// dictionary reads nothing from 996 on.
inline void DicCopyOwn(MdicH *h, const unsigned char *b)
{
    h->ETyear = b[996];
    h->ETmonth = b[997];
    h->ETdate = b[998];
    h->EditFreq = DicBe32(b + 1000);
    h->CodeType = DicBe32(b + 1004);
    h->DicIOMode = DicBe32(b + 1008);
    h->CpArchivePos = DicBe32(b + 1012);
    h->CpWordNum = DicBe32(b + 1016);
    h->CpMrcifNum = DicBe32(b + 1020);
}
inline void DicCopyOwn(MsdicH *, const unsigned char *) {}

// A header whose records could never be read: a morpheme dictionary with
// records in a mode that has no reader.
inline bool DicHeaderRefused(const MdicH *h)
{
    return h->RecNum > 0 && h->DicIOMode != MDIC_IOMODE_EDIT &&
           h->DicIOMode != MDIC_IOMODE_PACKED;
}
inline bool DicHeaderRefused(const MsdicH *) { return false; }

// What the opening reads before the index: the packed tables.
inline int DicReadTables(MdicH *h) { return ReadMdicH_DicCpInfo(h); }
inline int DicReadTables(MsdicH *) { return 1; }

// The file positioned at the first record for reading them all.
inline int DicSeekRecords(MdicH *h)
{
    if (h->DicIOMode == MDIC_IOMODE_PACKED)
        return ReadMdicH_DicCpInfo(h); // leaves the file after the tables
    return HGLSeek(h->hDicFile, MDIC_HEAD_SIZE, SEEK_SET) == MDIC_HEAD_SIZE ? 1 : 0;
}
inline int DicSeekRecords(MsdicH *h)
{
    return HGLSeek(h->hDicFile, MDIC_HEAD_SIZE, SEEK_SET) == MDIC_HEAD_SIZE ? 1 : 0;
}

// The record at the file's current position.
inline Mrec *DicReadRec(MdicH *h) { return ReadMrec(h, h->DicIOMode); }
inline Msrec *DicReadRec(MsdicH *h) { return ReadMsrec(h->hDicFile); }

// --- links of a record ---

template <typename Rec>
int DicInitLinLink(Rec *r)
{
    if (!r)
        return 0;
    r->Prev = nullptr;
    r->Next = nullptr;
    return 1;
}

template <typename Rec>
int DicInitBinLink(Rec *r)
{
    if (!r)
        return 0;
    r->Parent = nullptr;
    r->Left = nullptr;
    r->Right = nullptr;
    return 1;
}

// Both groups of links and the owner cleared.
template <typename Rec>
int DicInitLinkInfo(Rec *r)
{
    if (!r)
        return 0;
    DicInitLinLink(r);
    DicInitBinLink(r);
    DicOwner(r) = nullptr;
    return 1;
}

template <typename Rec, typename H>
int DicSetOwner(Rec *r, H *h)
{
    if (!r || !h)
        return 0;
    DicOwner(r) = h;
    return 1;
}

// What a copy of a record takes of its links besides the owner.
enum DicDupLinks { DIC_DUP_NO_LINKS, DIC_DUP_LIST, DIC_DUP_ALL };

template <typename Rec>
void DicCopyLinks(Rec *d, const Rec *s, DicDupLinks links)
{
    DicOwner(d) = DicOwner(s);
    if (links != DIC_DUP_NO_LINKS) {
        d->Prev = s->Prev;
        d->Next = s->Next;
    }
    if (links == DIC_DUP_ALL) {
        d->Parent = s->Parent;
        d->Left = s->Left;
        d->Right = s->Right;
    }
}

// The read-error box, the record freed; NULL.
template <typename Rec>
Rec *DicFailRecord(Rec **rec)
{
    DicReadError();
    DicFreeRec(rec);
    return nullptr;
}

// --- the handle ---

template <typename H>
int DicInitRecs(H *h)
{
    if (!h)
        return 0;
    h->RecNum = 0;
    h->TopRec = nullptr;
    DicHead(h) = nullptr;
    DicTail(h) = nullptr;
    DicForget(h);
    return 1;
}

template <typename H>
int DicFreeRecs(H *h)
{
    if (!h)
        return 0;
    for (DicRec<H> *r = DicHead(h); r;) {
        DicRec<H> *next = r->Next;
        DicFreeRec(&r);
        r = next;
    }
    return DicInitRecs(h);
}

template <typename H>
int DicInit(H *h)
{
    if (!h)
        return 0;
    HGMemSet(h, 0, sizeof(H));
    h->HeadSize = MDIC_HEAD_SIZE;
    h->MaSt = 'S';
    h->DicType = 'n';
    h->Major = 2;
    h->Minor = 1;
    h->hDicFile = -1;
    h->RecDataPos = -1;
    h->RecInfoPos = -1;
    DicInitRecs(h);
    h->MdicFkey = nullptr;
    InitMdicOpt(&h->MdicOpt);
    InitMdicStt(&h->MdicStt);
    HGStrNCpy(h->DicCheck, DicCheckString(h), MDIC_CHECK_SIZE + 1);
    InitHGUic(&h->Uic);
    DicInitOwn(h);
    return 1;
}

// Closes the file and frees the records, the index and the kind's own data.
template <typename H>
void DicFreeContents(H *h)
{
    if (h->hDicFile != -1)
        HGFileClose(h->hDicFile);
    h->hDicFile = -1;
    DicFreeRecs(h);
    FreeMdicFkey(&h->MdicFkey);
    DicFreeOwn(h);
}

template <typename H>
H *DicCreateH()
{
    return DicCreate<H>(DicInit<H>);
}

template <typename H>
int DicFree(H **h)
{
    return DicFreeBlock<H>(h, DicFreeContents<H>);
}

template <typename H>
int DicReset(H *h)
{
    if (!h)
        return 0;
    DicFreeContents(h);
    return DicInit(h);
}

// Byte-order group of a machine-state code; 0 for none.
inline int DicMaStGroup(int c)
{
    switch (c) {
    case 'H': case 'S':
        return 1;
    case 'D': case 'I': case 'L': case 'X':
        return 2;
    case '6':
        return 3;
    default:
        return 0;
    }
}

template <typename H>
int DicAutoMaSt(H *h)
{
    if (!h)
        return 0;
    h->MaSt = 'S';
    return 'S';
}

template <typename H>
int DicIsValidMaSt(const H *h)
{
    return h && DicMaStGroup(h->MaSt) == 1 ? 1 : 0;
}

template <typename H>
int DicIsComportable(const H *a, const H *b)
{
    return a && b ? IsCoupleMdicH_MaSt(a->MaSt, b->MaSt) : 0;
}

// --- records in memory ---

template <typename H>
int DicUnlinkTree(H *h)
{
    if (!h)
        return 0;
    for (DicRec<H> *r = DicHead(h); r; r = r->Next)
        DicInitBinLink(r);
    return 1;
}

template <typename Rec>
Rec *DicMidTop(Rec *first, Rec *end, int n, int *k)
{
    if (!first || !end || !k || n < 1)
        return nullptr;
    *k = n / 2 + 1;
    Rec *r = first;
    for (int i = 1; r && i < *k; ++i)
        r = r->Next;
    return r;
}

template <typename Rec>
Rec *DicBinize(Rec *first, Rec *end, int n)
{
    if (!first || !end || n < 1)
        return nullptr;
    if (n == 1)
        return first;
    if (n == 2) {
        end->Left = first;
        first->Parent = end;
        return end;
    }
    int k = 0;
    Rec *root = DicMidTop(first, end, n, &k);
    if (!root || !root->Prev || !root->Next)
        return nullptr;
    Rec *left = DicBinize(first, root->Prev, k - 1);
    Rec *right = DicBinize(root->Next, end, n - k);
    root->Left = left;
    root->Right = right;
    if (left)
        left->Parent = root;
    if (right)
        right->Parent = root;
    return root;
}

template <typename H>
int DicCentering(H *h)
{
    if (!h)
        return 0;
    if (!DicHead(h))
        return 1;
    DicUnlinkTree(h);
    h->TopRec = DicBinize(DicHead(h), DicTail(h), h->RecNum);
    return h->TopRec ? 1 : 0;
}

// Hangs r as p's child on one side and links it beside p in the list: after
// p on the right, before it on the left.
template <typename H>
void DicHang(H *h, DicRec<H> *p, DicRec<H> *r, bool right)
{
    r->Parent = p;
    if (right) {
        p->Right = r;
        r->Prev = p;
        r->Next = p->Next;
        if (p->Next)
            p->Next->Prev = r;
        else
            DicTail(h) = r;
        p->Next = r;
    } else {
        p->Left = r;
        r->Next = p;
        r->Prev = p->Prev;
        if (p->Prev)
            p->Prev->Next = r;
        else
            DicHead(h) = r;
        p->Prev = r;
    }
}

// Links rec into the tree and the list in the kind's order; equal records go
// after. A descent longer than the record count finds a broken tree.
template <typename H>
int DicAdd(H *h, DicRec<H> *rec)
{
    if (!h || !rec)
        return 0;
    DicForget(h);
    DicInitLinkInfo(rec);
    DicOwner(rec) = h;
    if (!h->TopRec) {
        if (h->RecNum != 0)
            return 0;
        h->TopRec = DicHead(h) = DicTail(h) = rec;
        h->RecNum = 1;
        return 1;
    }
    DicRec<H> *node = h->TopRec, *from = nullptr;
    for (int depth = 0;; ++depth) {
        bool left = DicComp(node, rec) >= 1;
        DicRec<H> *child = left ? node->Left : node->Right;
        if (child == node || (child && child == from) || depth > h->RecNum)
            return 0;
        if (!child) {
            DicHang(h, node, rec, !left);
            break;
        }
        from = node;
        node = child;
    }
    ++h->RecNum;
    if (h->RecNum % MDIC_CENTERING_STEP == 0)
        return DicCentering(h);
    return 1;
}

// The first record of the word met on the tree's search path.
template <typename H>
DicRec<H> *DicFindInTree(const H *h, const char *word)
{
    if (!h || !word)
        return nullptr;
    DicRec<H> *node = h->TopRec;
    while (node) {
        int c = HGStrCmp(node->Word, word);
        if (c == 0)
            break;
        node = c > 0 ? node->Left : node->Right;
    }
    return node;
}

template <typename H>
DicRec<H> *DicLocate(const H *h, int i)
{
    if (!h || i < 0)
        return nullptr;
    DicRec<H> *r = DicHead(h);
    for (int n = 0; r && n < i; ++n)
        r = r->Next;
    return r;
}

template <typename H>
int DicOrder(const H *h, const DicRec<H> *rec)
{
    if (!h || !rec)
        return -1;
    int n = 1;
    for (const DicRec<H> *r = DicHead(h); r; r = r->Next, ++n)
        if (r == rec)
            return n;
    return -1;
}

// Whether rec hangs in h's tree: its Parent links lead to the root.
template <typename H>
bool DicInTree(const H *h, const DicRec<H> *rec)
{
    int steps = 0;
    const DicRec<H> *r = rec;
    while (r->Parent && steps++ <= h->RecNum)
        r = r->Parent;
    return r == h->TopRec;
}

// Hangs `with` (may be NULL) where `rec` hung.
template <typename H>
void DicReplaceChild(H *h, DicRec<H> *rec, DicRec<H> *with)
{
    DicRec<H> *p = rec->Parent;
    if (!p)
        h->TopRec = with;
    else if (p->Left == rec)
        p->Left = with;
    else
        p->Right = with;
    if (with)
        with->Parent = p;
}

template <typename H>
int DicUnlink(H *h, DicRec<H> *rec)
{
    if (!h || !rec || !h->TopRec || !DicInTree(h, rec))
        return 0;
    DicForget(h);
    if (!rec->Left) {
        DicReplaceChild(h, rec, rec->Right);
    } else if (!rec->Right) {
        DicReplaceChild(h, rec, rec->Left);
    } else {
        DicRec<H> *succ = rec->Right;
        while (succ->Left)
            succ = succ->Left;
        if (succ != rec->Right) {
            DicReplaceChild(h, succ, succ->Right);
            succ->Right = rec->Right;
            succ->Right->Parent = succ;
        }
        succ->Left = rec->Left;
        succ->Left->Parent = succ;
        DicReplaceChild(h, rec, succ);
    }
    if (rec->Prev)
        rec->Prev->Next = rec->Next;
    else
        DicHead(h) = rec->Next;
    if (rec->Next)
        rec->Next->Prev = rec->Prev;
    else
        DicTail(h) = rec->Prev;
    DicInitLinLink(rec);
    DicInitBinLink(rec);
    --h->RecNum;
    return 1;
}

template <typename H>
int DicDel(H *h, DicRec<H> **rec)
{
    if (!h || !rec)
        return 0;
    if (!*rec)
        return 1;
    if (!DicUnlink(h, *rec))
        return 0;
    return DicFreeRec(rec);
}

// A new in-memory dictionary of copies whose words are reversed.
template <typename H>
H *DicMakeRev(const H *h)
{
    if (!h)
        return nullptr;
    H *rev = DicCreateH<H>();
    if (!rev)
        return nullptr;
    for (const DicRec<H> *r = DicHead(h); r; r = r->Next) {
        DicRec<H> *copy = DicDupRec(r);
        char *word = copy && copy->Word ? DicReverseJsc(copy->Word) : nullptr;
        bool ok = copy && (!copy->Word || (word && DicSetWord(copy, word)));
        if (!ok || !DicAdd(rev, copy)) {
            HGMemFree(word);
            DicFreeRec(&copy);
            DicFree(&rev);
            return nullptr;
        }
        HGMemFree(word);
    }
    return rev;
}

// --- records of a dictionary on disk ---

// Record i read from the file: its offset from the index in memory, else
// from the file's own index.
template <typename H>
DicRec<H> *DicCatch(H *h, int i)
{
    if (!h || h->hDicFile == -1 || i < 0 || i >= h->RecNum)
        return nullptr;
    int offset;
    if (h->MdicFkey) {
        offset = GetMdicFkey_Pos(h->MdicFkey, i);
    } else {
        long long at = static_cast<long long>(h->RecInfoPos) + 4 + 4LL * i;
        unsigned char b[4];
        if (h->RecInfoPos < 0 || at > 0x7fffffffLL ||
            HGLSeek(h->hDicFile, static_cast<int>(at), SEEK_SET) != at ||
            HGFileRead(h->hDicFile, b, 4) != 4)
            return nullptr;
        offset = DicBe32(b);
    }
    if (offset < 0 || HGLSeek(h->hDicFile, offset, SEEK_SET) != offset)
        return nullptr;
    DicRec<H> *rec = DicReadRec(h);
    // A record that is not the one of its slot would be read and linked
    // again by every look-up.
    if (rec && DicLocPos(rec) != i) {
        HGMsgConBox(MDIC_MSG_READ_ERROR, HGMSG_TITLE_ERROR, 0);
        DicFreeRec(&rec);
    }
    return rec;
}

template <typename H>
int DicPush(H *h, int i, DicRec<H> **out)
{
    if (!h || !out || i < 0 || i >= h->RecNum)
        return 0;
    DicFreeRec(out);
    *out = DicCatch(h, i);
    return *out ? 1 : 0;
}

// From p (just tested), the record mid on its right or left: p's child on
// that side, or its list neighbour, or else read from the file and linked.
template <typename H>
DicRec<H> *DicStepTo(H *h, DicRec<H> *p, int mid, bool right)
{
    DicRec<H> *c = right ? p->Right : p->Left;
    if (DicLocPos(p) == mid)
        c = p;
    DicRec<H> *nb = right ? p->Next : p->Prev;
    if (nb && DicLocPos(nb) == mid)
        c = nb;
    if (c && DicLocPos(c) == mid)
        return c;
    DicRec<H> *r = nullptr;
    if (!DicPush(h, mid, &r))
        return nullptr;
    DicHang(h, p, r, right);
    return r;
}

// The root of the search tree, read when nothing is loaded yet.
template <typename H>
DicRec<H> *DicRootOf(H *h)
{
    if (h->TopRec)
        return h->TopRec;
    DicRec<H> *r = nullptr;
    if (!DicPush(h, (h->RecNum - 1) / 2, &r))
        return nullptr;
    h->TopRec = DicHead(h) = DicTail(h) = r;
    return r;
}

// Record i in memory, loading it and the records on its search path.
template <typename H>
DicRec<H> *DicLoadRec(H *h, int i)
{
    if (!h || h->RecNum < 1 || !h->MdicFkey || i < 0 || i >= h->RecNum)
        return nullptr;
    DicRec<H> *cur = DicRootOf(h);
    int lo = 0, hi = h->RecNum - 1;
    int mid = lo + (hi - lo) / 2;
    while (cur && mid != i) {
        bool right = mid < i;
        if (right)
            lo = mid + 1;
        else
            hi = mid - 1;
        if (lo > hi)
            return nullptr;
        mid = lo + (hi - lo) / 2;
        cur = DicStepTo(h, cur, mid, right);
    }
    return cur;
}

template <typename H>
DicRec<H> *DicPreload(H *h, const char *word, DicRec<H> *rec, int i, int dir)
{
    if (!h || !word || !rec)
        return nullptr;
    DicRec<H> *cur = rec;
    for (int k = i;;) {
        k += dir ? 1 : -1;
        if (k < 0 || k >= h->RecNum)
            return cur;
        DicRec<H> *nb = dir ? cur->Next : cur->Prev;
        if (!nb || DicLocPos(nb) != k) {
            nb = DicLoadRec(h, k);
            if (!nb)
                return nullptr;
        }
        if (HGStrCmp(nb->Word, word) != 0)
            return cur;
        cur = nb;
    }
}

// Whether rec's word is longer than word and begins with it.
template <typename Rec>
bool DicExtends(const Rec *rec, const char *word)
{
    if (!rec || !rec->Word)
        return false;
    const char *w = rec->Word;
    while (*word && *w == *word)
        ++w, ++word;
    return !*word && *w;
}

// First record of the word's run, the run loaded both ways; NULL when it is
// absent, or when a record cannot be read, which sets *failed. *extends
// (when given) says whether some longer word begins with word: the records
// in sorted order that begin with it follow it, so only the first record
// after it needs a look, and that one is always on the search path or next
// to the run. It is true after a failure.
template <typename H>
DicRec<H> *DicFindOnDisk(H *h, const char *word, bool *failed, bool *extends = nullptr)
{
    *failed = false;
    if (extends)
        *extends = false;
    if (!h || !word || h->RecNum < 1 || !h->MdicFkey)
        return nullptr;
    DicRec<H> *cur = DicRootOf(h);
    DicRec<H> *after = nullptr; // the last record met that sorts after word
    int lo = 0, hi = h->RecNum - 1;
    int mid = lo + (hi - lo) / 2;
    while (cur) {
        int c = HGStrCmp(cur->Word, word);
        if (c == 0)
            break;
        bool right = c < 0;
        if (right) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            after = cur;
        }
        if (lo > hi) {
            // the record after word is number lo: the last one met above it
            if (extends)
                *extends = DicExtends(after, word);
            return nullptr;
        }
        mid = lo + (hi - lo) / 2;
        cur = DicStepTo(h, cur, mid, right);
    }
    DicRec<H> *last = cur ? DicPreload(h, word, cur, mid, 1) : nullptr;
    DicRec<H> *first = last ? DicPreload(h, word, cur, mid, 0) : nullptr;
    *failed = !first;
    if (extends) {
        // the record after the run was read by the preload and sits next to it
        DicRec<H> *next = last ? last->Next : nullptr;
        *extends = !first || (next && DicLocPos(next) == DicLocPos(last) + 1 &&
                              DicExtends(next, word));
    }
    return first;
}

template <typename H>
int DicCheckValid(const H *h)
{
    if (!h)
        return 0;
    for (const DicRec<H> *r = DicHead(h); r && r->Next; r = r->Next)
        if (DicLocPos(r) == DicLocPos(r->Next))
            return 0;
    return 1;
}

// --- opening and reading a file ---

inline bool DicIsCheckString(const unsigned char *field, const char *check)
{
    int n = HGStrLen(check);
    for (int i = 0; i < n; ++i)
        if (field[i] != static_cast<unsigned char>(check[i]))
            return false;
    return field[n] == 0;
}

inline void DicCopyText(char *field, const unsigned char *src, int size)
{
    for (int i = 0; i < size; ++i)
        field[i] = static_cast<char>(src[i]);
    field[size] = 0;
}

// The header fields up to the output context, then the kind's own.
template <typename H>
void DicCopyHeader(H *h, const unsigned char *b)
{
    h->MaSt = 'S';
    h->DicType = b[5];
    h->Major = b[6];
    h->Minor = b[7];
    DicCopyText(h->Discription, b + 8, MDIC_DISCRIPTION_SIZE);
    DicCopyText(h->DicName, b + 264, MDIC_NAME_SIZE);
    DicCopyText(h->UserName, b + 344, MDIC_NAME_SIZE);
    DicCopyText(h->DicFileName, b + 424, MDIC_DISCRIPTION_SIZE);
    h->DicID = DicBe32(b + 680);
    h->RecDataPos = DicBe32(b + 688);
    h->RecInfoPos = DicBe32(b + 692);
    h->RecNum = DicBe32(b + 700);
    HGMemCpy(h->MdicOpt.OptRes, b + 720, sizeof h->MdicOpt.OptRes);
    for (int i = 0; i < 6; ++i)
        h->MdicStt.Stat[i] = DicBe32(b + 800 + 4 * i);
    HGMemCpy(&h->MdicStt.MakeTime, b + 824, sizeof(HGTime));
    HGMemCpy(&h->MdicStt.EditTime, b + 835, sizeof(HGTime));
    HGMemCpy(h->MdicStt.SttRes1, b + 846, sizeof h->MdicStt.SttRes1);
    HGMemCpy(h->MdicStt.SttRes2, b + 848, sizeof h->MdicStt.SttRes2);
    h->MdicStt.Stat[4] = static_cast<int>(static_cast<unsigned int>(h->MdicStt.Stat[4]) + 1u);
    DicCopyOwn(h, b);
}

// The record-position index read from RecInfoPos into a fresh or emptied
// MdicFkey; 1 when it holds exactly the stated number of blocks.
template <typename H>
int DicReadIndex(H *h)
{
    if (!h || h->hDicFile == -1 || h->RecDataPos < 0 || h->RecInfoPos < 0)
        return 0;
    if (HGLSeek(h->hDicFile, h->RecInfoPos, SEEK_SET) != h->RecInfoPos)
        return 0;
    if (!RemakeMdicFkey(&h->MdicFkey, 0))
        return 0;
    unsigned char b[4];
    if (DicReadFull(h->hDicFile, b, 4) != 4)
        return DicReadError();
    int count = DicBe32(b);
    if (count < 0)
        return 0;
    long long left = DicBytesLeft(h->hDicFile);
    if (left < 0 || static_cast<long long>(count) * MRECPOS_BYTES > left) {
        HGMsgConBox(MDIC_MSG_DATA_READ, HGMSG_TITLE_WARNING, 0);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        MrecPos *p = ReadMrecPos(h->hDicFile);
        if (!p)
            return 0;
        AddMdicFkey_Pos(h->MdicFkey, p);
    }
    return h->MdicFkey->PosNum == count ? 1 : 0;
}

// A handle over the file at path, which stays open, with its index in
// memory and no record read; NULL, with the file closed, on failure.
template <typename H>
H *DicOpen(const char *path)
{
    if (!path)
        return nullptr;
    int fd = HGFileOpen(path, O_RDONLY);
    if (fd == -1)
        return nullptr;
    unsigned char *head = static_cast<unsigned char *>(HGMemAlloc(MDIC_HEAD_SIZE));
    H *h = nullptr;
    int got = head && HGLSeek(fd, 0, SEEK_SET) == 0 ? DicReadFull(fd, head, MDIC_HEAD_SIZE) : 0;
    if (!head) {
        // nothing to report beyond the memory message
    } else if (got <= 0) {
        DicReadError();
    } else if (got < MDIC_HEAD_SIZE ||
               !DicIsCheckString(head + DIC_CHECK_AT, DicCheckString(h))) {
        // a short header or another kind of file: the caller reports
    } else if (head[4] != 'H' && head[4] != 'S') {
        HGMsgConBox(DIC_MSG_MAST, HGMSG_TITLE_WARNING, 0);
    } else if (DicBe32(head) != MDIC_HEAD_SIZE) {
        HGMsgConBox(DIC_MSG_HEAD_SIZE, HGMSG_TITLE_WARNING, 0);
    } else if ((h = DicCreateH<H>()) != nullptr) {
        DicCopyHeader(h, head);
        h->hDicFile = fd;
        bool ok = true;
        // A negative record count would open a dictionary that answers
        // nothing.
        if (h->RecNum < 0 || DicHeaderRefused(h))
            ok = DicReadError();
        ok = ok && DicReadTables(h) && DicReadIndex(h);
        if (ok && h->RecNum > 0 &&
            h->MdicFkey->PosNum < (h->RecNum - 1) / MRECPOS_SLOTS + 1)
            ok = DicReadError();
        if (!ok)
            DicFree(&h); // closes the file
        HGMemFree(head);
        return h;
    }
    HGMemFree(head);
    HGFileClose(fd);
    return nullptr;
}

// Every record of the file read and added, the tree rebuilt; progress lines
// go to the handle's output context.
template <typename H>
int DicReadAll(H *h)
{
    if (!h || h->hDicFile == -1 || !DicSeekRecords(h))
        return 0;
    int n = h->RecNum;
    DicFreeRecs(h);
    char text[48];
    int read = 0;
    for (; read < n; ++read) {
        DicRec<H> *rec = DicReadRec(h);
        if (!rec)
            return 0;
        if (!DicAdd(h, rec)) {
            DicFreeRec(&rec);
            return 0;
        }
        if (read % 50 == 0) {
            std::snprintf(text, sizeof text, "%ld / %ld", static_cast<long>(read),
                          static_cast<long>(n));
            PrintHGUicDisplay(&h->Uic, text);
        }
    }
    std::snprintf(text, sizeof text, "%ld / %ld", static_cast<long>(read), static_cast<long>(n));
    PrintHGUicDisplay(&h->Uic, text);
    if (read != n || h->RecNum != n)
        return 0;
    return DicCentering(h);
}

// A handle holding every record of the file at path, the file closed; NULL,
// with the two warnings when the file does not open.
template <typename H>
H *DicLoad(const char *path)
{
    if (!path)
        return nullptr;
    H *h = DicOpen<H>(path);
    if (!h) {
        HGMsgConBox(DIC_MSG_NOT_DIC, HGMSG_TITLE_WARNING, 0);
        HGMsgConBox(path, HGMSG_TITLE_WARNING, 0);
        return nullptr;
    }
    if (!DicReadAll(h)) {
        DicFree(&h);
        return nullptr;
    }
    HGFileClose(h->hDicFile);
    h->hDicFile = -1;
    // Without its file the index serves no look-up.
    FreeMdicFkey(&h->MdicFkey);
    return h;
}

// 1 when the open file's header carries the check string.
inline int DicIsFile(int fd, const char *check)
{
    if (fd == -1)
        return 0;
    unsigned char *head = static_cast<unsigned char *>(HGMemAlloc(MDIC_HEAD_SIZE));
    if (!head)
        return 0;
    int r = 0;
    if (HGLSeek(fd, 0, SEEK_SET) != 0 || DicReadFull(fd, head, MDIC_HEAD_SIZE) != MDIC_HEAD_SIZE)
        DicReadError();
    else
        r = DicIsCheckString(head + DIC_CHECK_AT, check) ? 1 : 0;
    HGMemFree(head);
    return r;
}

inline int DicIsFileName(const char *path, const char *check)
{
    if (!path)
        return 0;
    int fd = HGFileOpen(path, O_RDONLY);
    if (fd == -1) {
        HGMsgConBox(DIC_MSG_CANNOT_OPEN, HGMSG_TITLE_ERROR, 0);
        HGMsgConBox(path, HGMSG_TITLE_CONFIRM, 0);
        return 0;
    }
    int r = DicIsFile(fd, check);
    HGFileClose(fd);
    return r;
}

#endif
