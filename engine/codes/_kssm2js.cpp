#include "codes/_kssm2js.h"

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// Jamo bytes of the Johab medial and final fields (0: unassigned or fill).
const unsigned char kJungBytes[32][2] = {
    {0, 0}, {0, 0}, {0, 0}, {0xA3, 0}, {0xA4, 0}, {0xA5, 0}, {0xA6, 0}, {0xA7, 0},
    {0, 0}, {0, 0}, {0xAA, 0}, {0xAB, 0}, {0xAC, 0}, {0xAD, 0}, {0xAD, 0xA3}, {0xAD, 0xA4},
    {0, 0}, {0, 0}, {0xAD, 0xBD}, {0xB3, 0}, {0xB4, 0}, {0xB4, 0xA7}, {0xB4, 0xAA}, {0xB4, 0xBD},
    {0, 0}, {0, 0}, {0xBA, 0}, {0xBB, 0}, {0xBB, 0xBD}, {0xBD, 0}, {0, 0}, {0, 0},
};
const unsigned char kJongBytes[32][2] = {
    {0, 0}, {0, 0}, {0xC2, 0}, {0xC3, 0}, {0xC2, 0xD5}, {0xC5, 0}, {0xC5, 0xD8}, {0xC5, 0xDD},
    {0xC8, 0}, {0xC9, 0}, {0xC9, 0xC2}, {0xC9, 0xD1}, {0xC9, 0xD3}, {0xC9, 0xD5}, {0xC9, 0xDB}, {0xC9, 0xDC},
    {0xC9, 0xDD}, {0xD1, 0}, {0, 0}, {0xD3, 0}, {0xD3, 0xD5}, {0xD5, 0}, {0xD6, 0}, {0xD7, 0},
    {0xD8, 0}, {0xD9, 0}, {0xDA, 0}, {0xDB, 0}, {0xDC, 0}, {0xDD, 0}, {0, 0}, {0, 0},
};

// The Johab code at u (u[0] != 0) and its length; 0 for a lone last lead byte.
int codeAt(const unsigned char *u, unsigned short *code)
{
    *code = u[0] < 0x80 ? u[0] : static_cast<unsigned short>(u[0] << 8 | u[1]);
    return u[0] < 0x80 ? 1 : u[1] ? 2 : 0;
}

// Johab text into jamo groups; out == NULL counts only. 1, 0 or HGCV_NOFIT.
int kssm2js(const unsigned char *u, char *out, int size)
{
    int pos = 0;
    if (out)
        out[0] = 0;
    for (int i = 0; u[i];) {
        unsigned short code;
        int step = codeAt(u + i, &code);
        if (!step)
            break;
        JsStru s;
        char group[6];
        int n = 0;
        if (!CCV_KSSM2JS(code, &s) || !TransJscStru2JscString(&s, group, &n))
            return 0;
        if (out) {
            if (n + 1 > size - pos)
                return HGCV_NOFIT;
            for (int k = 0; k < n; ++k)
                out[pos + k] = group[k];
            out[pos + n] = 0;
        }
        pos += n;
        i += step;
    }
    return 1;
}

int kssm2jsstru(const unsigned char *u, JsStru *array, int count)
{
    InitJsStru(&array[0]);
    int n = 0;
    for (int i = 0; u[i];) {
        unsigned short code;
        int step = codeAt(u + i, &code);
        if (!step)
            break;
        if (n + 2 > count)
            return HGCV_NOFIT;
        if (!CCV_KSSM2JS(code, &array[n]))
            return 0;
        InitJsStru(&array[++n]);
        i += step;
    }
    return 1;
}
} // namespace

int CCV_KSSM2JS(unsigned short code, JsStru *s)
{
    if (!s)
        return 0;
    InitJsStru(s);
    int cho = (code >> 10) & 0x1F, jung = (code >> 5) & 0x1F, jong = code & 0x1F;
    if (code < 0x80 || cho < 1 || cho > 20 || jung < 2 || jung > 29 || jong == 0 || jong > 29)
        return SetJsStru_NonHng(s, code);
    if (cho == 1 && jung == 2 && jong == 1)
        return 0;
    if (cho != 1)
        s->Cho = static_cast<unsigned char>(0x80 + cho);
    s->Jung = kJungBytes[jung][0];
    s->JungE = kJungBytes[jung][1];
    s->Jong = kJongBytes[jong][0];
    s->JongE = kJongBytes[jong][1];
    return 1;
}

int HGKSSM2JS(const char *kssm, char *out)
{
    if (!kssm || !out)
        return 0;
    return kssm2js(reinterpret_cast<const unsigned char *>(kssm), out, 0x7FFFFFFF);
}

int HGKSSM2JS_N(const char *kssm, char *out, int size)
{
    if (!kssm || !out || size < 1)
        return 0;
    return kssm2js(reinterpret_cast<const unsigned char *>(kssm), out, size);
}

char *MakeKssmc2Jsc(const char *kssm)
{
    if (!kssm || !kssm[0])
        return nullptr;
    int n = HGStrLen(kssm);
    if (n > (0x7FFFFFFF - 2) / 5 * 2)
        return nullptr;
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n / 2 * 5 + n % 2 + 1)));
    if (out && !HGKSSM2JS(kssm, out)) {
        HGMemFree(out);
        out = nullptr;
    }
    return out;
}

int HGKSSM2JSCSTRU(const char *kssm, JsStru *array)
{
    if (!kssm || !array)
        return 0;
    return kssm2jsstru(reinterpret_cast<const unsigned char *>(kssm), array, 0x7FFFFFFF);
}

int HGKSSM2JSCSTRU_N(const char *kssm, JsStru *array, int count)
{
    if (!kssm || !array || count < 1)
        return 0;
    return kssm2jsstru(reinterpret_cast<const unsigned char *>(kssm), array, count);
}

JsStru *MakeKssmc2JscStru(const char *kssm)
{
    if (!kssm || !kssm[0])
        return nullptr;
    JsStru *array = MakeJscStruBf(HGStrLen(kssm));
    if (array && !HGKSSM2JSCSTRU(kssm, array)) {
        HGMemFree(array);
        array = nullptr;
    }
    return array;
}
