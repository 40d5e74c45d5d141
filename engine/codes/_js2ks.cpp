// The jamo code written out as KS C 5601 text: whole, into a bounded buffer, or jamo by jamo.
#include "codes/_js2ks.h"

#include "codes/_js2kssm.h"
#include "codes/_jsc_fun.h"
#include "codes/_jscode.h"
#include "codes/_kssm2ks.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// Turns jamo-code text into KS C 5601 bytes in three ways that share one output cursor. The public
// functions go through run, which writes to the caller's buffer, or make, which allocates one;
// both take the converter as a function pointer. A converter reads one group at a time, maps it
// and hands the bytes to put, which alone checks the space and moves the position. Results are 1,
// 0 for bad input, or HGCV_NOFIT. GetJscStrn_KscStrnLen runs the plain converter with no buffer,
// just to count.
const int kUnbounded = 0x7FFFFFFF;

// Output cursor; a NULL buffer only counts.
struct Out {
    char *buf;
    int pos;
    int size;
};

// Writes n bytes and a terminator; false when they do not fit.
bool put(Out &o, const char *bytes, int n)
{
    if (o.buf) {
        // Comparing with the space left avoids adding to pos, which could overflow when size is
        // kUnbounded. The 1 is for the terminator.
        if (n + 1 > o.size - o.pos)
            return false;
        for (int k = 0; k < n; ++k)
            o.buf[o.pos + k] = bytes[k];
        o.buf[o.pos + n] = 0;
    }
    o.pos += n;
    return true;
}

// Groups to KS C 5601 until the end or the first character without a code.
int jsc2ksc(const char *jsc, Out &o)
{
    for (int i = 0; jsc[i];) {
        JsStru s;
        int len = 0;
        unsigned short code = 0;
        // A length below 1 would leave i in place and loop forever. A non-hangul group of two 0
        // bytes converts to code 0, hence the separate test.
        if (!TransJscString2JscStru(jsc + i, &s, &len) || len < 1 || !CCV_JS2KSSM(&s, &code) ||
            code == 0)
            return 0;
        unsigned short ks = CCV_KSSM2KS(code);
        // Ends with success, so the output may cover just the front of the input; a result of 1
        // does not mean that everything was converted.
        if (ks == 0)
            return 1;
        char bytes[2];
        int n = 0;
        if (ks >= 0x80)
            bytes[n++] = static_cast<char>(ks >> 8);
        bytes[n++] = static_cast<char>(ks & 0xFF);
        if (!put(o, bytes, n))
            return HGCV_NOFIT;
        i += len;
    }
    return 1;
}

int jsc2kscEx(const char *jsc, Out &o)
{
    if (!jsc[0])
        return 1;
    JsStru s;
    int len = 0;
    if (!TransJscString2JscStru(jsc, &s, &len) || len < 1)
        return 0;
    // With an initial present the whole string takes the plain path, first group included.
    if (s.Cho)
        return jsc2ksc(jsc, o);
    // Five jamo of two bytes each and a terminator make 11.
    char each[11];
    int n = 0;
    if (!TransJscStru2KscHngEachString(&s, each, &n))
        return 0;
    if (!put(o, each, n))
        return HGCV_NOFIT;
    // Later groups without an initial are not spelled out; the plain converter handles them.
    return jsc2ksc(jsc + len, o);
}

int jsc2kscEach(const char *jsc, Out &o)
{
    for (int i = 0; jsc[i];) {
        JsStru s;
        int len = 0;
        char each[11];
        int n = 0;
        // A group that yields no bytes is an error here, whereas jsc2kscEx accepts it for the
        // first group.
        if (!TransJscString2JscStru(jsc + i, &s, &len) || len < 1 ||
            !TransJscStru2KscHngEachString(&s, each, &n) || n == 0)
            return 0;
        if (!put(o, each, n))
            return HGCV_NOFIT;
        i += len;
    }
    return 1;
}

int run(int (*conv)(const char *, Out &), const char *jsc, char *out, int size)
{
    if (!jsc || !out || size < 1)
        return 0;
    // Terminated before converting, so out is a valid string even when the first group fails.
    // After a later failure it keeps the text written so far.
    out[0] = 0;
    Out o = {out, 0, size};
    return conv(jsc, o);
}

char *make(int (*conv)(const char *, Out &), const char *jsc)
{
    if (!jsc || !jsc[0])
        return nullptr;
    int n = HGStrLen(jsc);
    // Keeps 2 * n + 1 within an int: the largest n accepted, 1073741823, gives 2147483647.
    if (n > (kUnbounded - 1) / 2)
        return nullptr;
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(2 * n + 1)));
    // Any result but 1 frees the buffer, so the caller gets a whole result of the converter or
    // NULL.
    if (out && run(conv, jsc, out, 2 * n + 1) != 1) {
        HGMemFree(out);
        out = nullptr;
    }
    return out;
}
} // namespace

int HGJSC2KSC(const char *jsc, char *out)
{
    return run(jsc2ksc, jsc, out, kUnbounded);
}

int HGJSC2KSC_N(const char *jsc, char *out, int size)
{
    return run(jsc2ksc, jsc, out, size);
}

char *MakeJsc2Ksc(const char *jsc)
{
    return make(jsc2ksc, jsc);
}

int HGJSC2KSC_EX(const char *jsc, char *out)
{
    return run(jsc2kscEx, jsc, out, kUnbounded);
}

int HGJSC2KSC_EX_N(const char *jsc, char *out, int size)
{
    return run(jsc2kscEx, jsc, out, size);
}

char *MakeJsc2Ksc_EX(const char *jsc)
{
    return make(jsc2kscEx, jsc);
}

int HGJSC2KSC_EACH(const char *jsc, char *out)
{
    return run(jsc2kscEach, jsc, out, kUnbounded);
}

int HGJSC2KSC_EACH_N(const char *jsc, char *out, int size)
{
    return run(jsc2kscEach, jsc, out, size);
}

int GetJscStrn_KscStrnLen(const char *jsc)
{
    if (!jsc || !jsc[0])
        return 0;
    Out o = {nullptr, 0, 0};
    // The length leaves out the terminator, and 0 stands for both failure and no output.
    return jsc2ksc(jsc, o) == 1 ? o.pos : 0;
}

int TransJscStru2KscHngEachString(const JsStru *s, char *out, int *len)
{
    if (!s || !out || !len)
        return 0;
    out[0] = 0;
    *len = 0;
    int n = 0;
    if (s->Cho > 0 && s->Cho < 0x80) {
        out[n++] = static_cast<char>(s->Cho);
    } else if (s->Cho == JSC_NONHNG_LEAD) {
        // In a non-hangul group Jung and Jong carry the high and low bytes of a Johab code.
        // Without a KS code nothing is written, yet the result is still 1 with *len 0.
        unsigned short ks = CCV_KSSM2KS(static_cast<unsigned short>(s->Jung << 8 | s->Jong));
        if (ks >= 0x80)
            out[n++] = static_cast<char>(ks >> 8);
        if (ks)
            out[n++] = static_cast<char>(ks & 0xFF);
    } else {
        if (!s->Cho && !s->Jung && !s->Jong)
            return 0;
        // The order of the fields is the order of the output, so a compound medial or final comes
        // out as two jamo. Absent jamo and those without a code are skipped.
        const unsigned char f[5] = {s->Cho, s->Jung, s->JungE, s->Jong, s->JongE};
        for (unsigned char b : f) {
            unsigned short ks = b ? TransJaso2KscHngEach(b) : 0;
            if (ks) {
                out[n++] = static_cast<char>(ks >> 8);
                out[n++] = static_cast<char>(ks & 0xFF);
            }
        }
    }
    out[n] = 0;
    *len = n;
    return 1;
}
