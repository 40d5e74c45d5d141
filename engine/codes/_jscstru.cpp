// The jamo record JsStru: its fields, sound and comparison, and strings to arrays of it and back.
#include "codes/_jscstru.h"

#include "codes/_cd_morp.h"
#include "codes/_jscode.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

int InitJsStru(JsStru *s)
{
    if (!s)
        return 0;
    s->Cho = s->Jung = s->JungE = s->Jong = s->JongE = 0;
    return 1;
}

// A jamo field is one row: its setter and getter (0 for a NULL record).
#define JSSTRU_PLAIN(F)                                                                            \
    HG_PLAIN_SET(SetJsStru_##F, JsStru, unsigned char, F)                                          \
    HG_PLAIN_GET(int, GetJsStru_##F, const JsStru, F, 0)

JSSTRU_PLAIN(Cho)
JSSTRU_PLAIN(Jung)
JSSTRU_PLAIN(JungE)
JSSTRU_PLAIN(Jong)
JSSTRU_PLAIN(JongE)

#undef JSSTRU_PLAIN

int SetJsStru_NonHng(JsStru *s, unsigned short code)
{
    // 0x80-0xFF is neither ASCII nor a code with a high byte, so it is refused and s keeps its old
    // content.
    if (!s || code == 0 || (code >= 0x80 && code <= 0xFF))
        return 0;
    InitJsStru(s);
    if (code < 0x80) {
        s->Cho = static_cast<unsigned char>(code);
    } else {
        // For example, code 0xD931 becomes Cho 0xE0, Jung 0xD9 and Jong 0x31; JungE and JongE stay
        // 0.
        s->Cho = JSC_NONHNG_LEAD;
        s->Jung = static_cast<unsigned char>(code >> 8);
        s->Jong = static_cast<unsigned char>(code & 0xFF);
    }
    return 1;
}

int GetJsStruState(const JsStru *s)
{
    if (!s)
        return 0;
    if (s->Cho < 0x80)
        return 3;
    return s->Cho == JSC_NONHNG_LEAD ? 4 : 2;
}

// *bytes counts the fields in use, *jamo the jamo of a hangul group with an initial. 닭 (85 A3 C9
// C2) gives 4 and 4, an ASCII record 1 and 0, and a record holding just a vowel also 1 and 0.
int CountJsStru_JasoInfo(const JsStru *s, int *bytes, int *jamo)
{
    if (!s || !bytes || !jamo)
        return 0;
    *bytes = (s->Cho != 0) + (s->Jung != 0) + (s->JungE != 0) + (s->Jong != 0) + (s->JongE != 0);
    if (s->Cho < 0x80 || s->Cho == JSC_NONHNG_LEAD)
        *jamo = 0;
    else
        *jamo = 1 + (s->Jung != 0) + (s->JungE != 0) + (s->Jong != 0) + (s->JongE != 0);
    return 1;
}

int GetJsStru_HngSound(const JsStru *s)
{
    if (!s || (s->Cho > 0 && s->Cho < 0x80) || s->Cho == JSC_NONHNG_LEAD)
        return 0;
    // The fields are tested from the last one back, because the last jamo present decides the
    // sound. JongE comes before the test for ㄹ, so 닭 (C9 C2) gives 32 while 달 (C9 alone) gives 96.
    if (s->JongE)
        return 32;
    if (s->Jong)
        return s->Jong == JSC_JONG_R ? 96 : 32;
    if (s->Jung)
        return 64;
    return s->Cho ? 32 : 0;
}

// Puts hangul with an initial first, then 0xE0 records by their code, then ASCII and groups
// without an initial. Only the sign of *diff carries the order; a Cho above 0xE0 answers 0, with
// *diff left at 0.
int CompJsStru(const JsStru *a, const JsStru *b, int *diff)
{
    if (!a || !b || !diff)
        return 0;
    *diff = 0;
    if (a->Cho > JSC_NONHNG_LEAD || b->Cho > JSC_NONHNG_LEAD)
        return 0;
    // ASCII and groups without an initial sort last, by Cho alone.
    bool aLow = a->Cho < 0x80, bLow = b->Cho < 0x80;
    if (aLow || bLow) {
        if (aLow && bLow)
            *diff = a->Cho - b->Cho;
        else
            *diff = aLow ? 1 : -1;
        return 1;
    }
    bool aNon = a->Cho == JSC_NONHNG_LEAD, bNon = b->Cho == JSC_NONHNG_LEAD;
    if (aNon || bNon) {
        if (!(aNon && bNon))
            *diff = aNon ? 1 : -1;
        else if (a->Jung != b->Jung)
            *diff = a->Jung - b->Jung;
        else
            *diff = a->Jong - b->Jong;
        return 1;
    }
    // The first differing field decides, in reading order. An absent jamo is 0 and so sorts first:
    // 가 comes before 각.
    if (a->Cho != b->Cho)
        *diff = a->Cho - b->Cho;
    else if (a->Jung != b->Jung)
        *diff = a->Jung - b->Jung;
    else if (a->JungE != b->JungE)
        *diff = a->JungE - b->JungE;
    else if (a->Jong != b->Jong)
        *diff = a->Jong - b->Jong;
    else
        *diff = a->JongE - b->JongE;
    return 1;
}

// Takes the longest group that starts at p: 85 A3 C9 C2 is read as one group of 4 bytes. An empty
// p succeeds with length 0, so a caller that loops must also test the length.
int TransJscString2JscStru(const char *p, JsStru *s, int *len)
{
    if (!p || !s || !len)
        return 0;
    InitJsStru(s);
    *len = 0;
    const unsigned char *u = reinterpret_cast<const unsigned char *>(p);
    unsigned char c = u[0];
    if (c == 0)
        return 1;
    if (c < 0x80) {
        s->Cho = c;
        *len = 1;
        return 1;
    }
    if (c == JSC_NONHNG_LEAD) {
        if (!u[1] || !u[2])
            return 0;
        s->Cho = JSC_NONHNG_LEAD;
        s->Jung = u[1];
        s->Jong = u[2];
        *len = 3;
        return 1;
    }
    // Initial, medial and final are each optional but must come in this order, so a group may
    // start with a vowel or a final. The bare base bytes 0x80, 0xA0 and 0xC0 are outside the
    // ranges and end the group.
    int i = 0;
    if (c > JSC_CHO_BASE && c < JSC_JUNG_BASE)
        s->Cho = u[i++];
    c = u[i];
    if (c > JSC_JUNG_BASE && c < JSC_JONG_BASE) {
        s->Jung = c;
        ++i;
        // The second vowel joins the group only if the pair forms a compound, as AD A3 does for ㅘ.
        // Otherwise it is left for the next group.
        if (IsJsc_DoubleJung(c, u[i]))
            s->JungE = u[i++];
    }
    c = u[i];
    if (c > JSC_JONG_BASE && c < JSC_NONHNG_LEAD) {
        s->Jong = c;
        ++i;
        if (IsJsc_DoubleJong(c, u[i]))
            s->JongE = u[i++];
    }
    // Nothing was taken, as with a first byte of 0xA0 or 0xE1. Answering 0 keeps a non-empty
    // string from yielding a group of length 0.
    if (i == 0)
        return 0;
    *len = i;
    return 1;
}

int TransJscStru2JscString(const JsStru *s, char *out, int *len)
{
    if (!s || !out || !len)
        return 0;
    out[0] = 0;
    *len = 0;
    int n = 0;
    if (s->Cho > 0 && s->Cho < 0x80) {
        out[n++] = static_cast<char>(s->Cho);
    } else if (s->Cho == JSC_NONHNG_LEAD) {
        out[n++] = static_cast<char>(JSC_NONHNG_LEAD);
        out[n++] = static_cast<char>(s->Jung);
        out[n++] = static_cast<char>(s->Jong);
    } else {
        // A blank record is the end mark of an array and has no text, so it is an error here, with
        // out left empty.
        if (!s->Cho && !s->Jung && !s->Jong)
            return 0;
        // Each field present, in order (a final-only record writes only its final).
        const unsigned char f[5] = {s->Cho, s->Jung, s->JungE, s->Jong, s->JongE};
        for (unsigned char b : f)
            if (b)
                out[n++] = static_cast<char>(b);
    }
    out[n] = 0;
    *len = n;
    return 1;
}

// Steps group by group until pos reaches or passes k, and only an exact hit is a cut. In 82 A3 C5
// 84 A3 the steps are 0, 3, 5: k = 3 is accepted, k = 2 is overshot, and k = 5 fails because the
// word ends there.
int GetJscGroupCut(const char *jsc, int k)
{
    if (!jsc)
        return 0;
    int pos = 0;
    while (pos < k && jsc[pos]) {
        JsStru s;
        int len = 0;
        if (!TransJscString2JscStru(jsc + pos, &s, &len) || len < 1)
            return 0;
        pos += len;
    }
    return k > 0 && pos == k && jsc[pos] ? k : 0;
}

// Each group takes at least one byte, so strlen(jsc) + 1 records are enough with the end mark. At
// an unreadable group the answer is 0, and the groups before it stay in array, closed by a blank
// record.
int TransJscString2JscStruBf(const char *jsc, JsStru *array)
{
    if (!jsc || !array)
        return 0;
    InitJsStru(&array[0]);
    int pos = 0, i = 0;
    while (jsc[pos]) {
        int len = 0;
        if (!TransJscString2JscStru(jsc + pos, &array[i], &len) || len < 1) {
            InitJsStru(&array[i]);
            return 0;
        }
        pos += len;
        ++i;
    }
    InitJsStru(&array[i]);
    return 1;
}

// A Cho of 0 is the end mark, whatever the other fields hold, so a record with just a vowel or a
// final ends the count as well.
int GetJscStruBf_Len(const JsStru *array)
{
    if (!array)
        return 0;
    int n = 0;
    while (array[n].Cho)
        ++n;
    return n;
}

int TransJscStruBf2JscString(const JsStru *array, char *out, int n)
{
    if (!array || !out)
        return 0;
    out[0] = 0;
    int count = GetJscStruBf_Len(array);
    if (n < 1)
        n = count;
    // Asking for more records than the array holds is an error, not a shorter result.
    if (n > count)
        return 0;
    int pos = 0;
    for (int i = 0; i < n; ++i) {
        int len = 0;
        // Each call ends its group with a terminator, which the next group overwrites, so out is a
        // complete string after every step.
        if (!TransJscStru2JscString(&array[i], out + pos, &len))
            return 0;
        pos += len;
    }
    return 1;
}

// Allocates n records plus one for the end mark; the caller fills them and frees the array with
// HGMemFree. The bound keeps (n + 1) * 5 within an int.
JsStru *MakeJscStruBf(int n)
{
    if (n < 1 || n > 0x7FFFFFFF / 5 - 1)
        return nullptr;
    return static_cast<JsStru *>(HGMemAlloc(static_cast<unsigned int>((n + 1) * 5)));
}

// dst needs n + 1 records, or the source length + 1 when n < 1. An empty source succeeds for any n
// and writes just the end mark.
int CopyJscStruBf(const JsStru *src, JsStru *dst, int n)
{
    if (!src || !dst)
        return 0;
    int count = GetJscStruBf_Len(src);
    if (count == 0) {
        InitJsStru(&dst[0]);
        return 1;
    }
    if (n < 1)
        n = count;
    if (n > count)
        return 0;
    for (int i = 0; i < n; ++i)
        dst[i] = src[i];
    InitJsStru(&dst[n]);
    return 1;
}

// Unlike CopyJscStruBf, an empty source gives NULL here. The caller frees the result with
// HGMemFree.
JsStru *DupJscStruBf(const JsStru *src, int n)
{
    if (!src)
        return nullptr;
    int count = GetJscStruBf_Len(src);
    if (count == 0)
        return nullptr;
    if (n < 1)
        n = count;
    if (n > count)
        return nullptr;
    JsStru *dst = MakeJscStruBf(n);
    if (dst && !CopyJscStruBf(src, dst, n)) {
        HGMemFree(dst);
        dst = nullptr;
    }
    return dst;
}

JsStru *MakeJscStrn2JscStruBf(const char *jsc)
{
    if (!jsc || !jsc[0])
        return nullptr;
    // The byte length serves as the record count, enough even when every byte is a group of its
    // own.
    JsStru *array = MakeJscStruBf(HGStrLen(jsc));
    if (array && !TransJscString2JscStruBf(jsc, array)) {
        HGMemFree(array);
        array = nullptr;
    }
    return array;
}

char *MakeJscStruBf2JscStrn(const JsStru *array)
{
    // A NULL array counts as 0 records and so takes the same way out as an empty one.
    int count = GetJscStruBf_Len(array);
    if (count == 0 || count > (0x7FFFFFFF - 1) / 5 - 1)
        return nullptr;
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(5 * (count + 1) + 1)));
    if (out && !TransJscStruBf2JscString(array, out, 0)) {
        HGMemFree(out);
        out = nullptr;
    }
    return out;
}
