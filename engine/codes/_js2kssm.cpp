// The jamo code written out as Johab: the medial and final fields, codes and text.
#include "codes/_js2kssm.h"

#include "codes/_jscode.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// Packs jamo groups into Johab codes and writes them as bytes. CCV_JS2KSSM does the packing,
// taking the medial field from medialCode, which merges listed vowel pairs and ignores a second
// vowel that makes none, and the final field from finalCode. js2kssm drives it over a jamo string
// within a size limit, and HGJSCSTRU2KSSMC over an array of groups. Both append through putCode,
// and the Make functions allocate the buffer first.
int medialCode(const JsStru *s)
{
    if (!s->Jung)
        return 2;
    switch (s->Jung) {
    case JSC_JUNG_O:
        if (s->JungE == JSC_JUNG_A) return 14;
        if (s->JungE == JSC_JUNG_AE) return 15;
        if (s->JungE == JSC_JUNG_I) return 18;
        break;
    case JSC_JUNG_U:
        if (s->JungE == JSC_JUNG_EO) return 21;
        if (s->JungE == JSC_JUNG_E) return 22;
        if (s->JungE == JSC_JUNG_I) return 23;
        break;
    case JSC_JUNG_EU:
        if (s->JungE == JSC_JUNG_I) return 28;
        break;
    }
    return s->Jung - JSC_JUNG_BASE;
}

// -1 for a second final that makes no compound after ㄹ.
int finalCode(const JsStru *s)
{
    // 1 is the Johab code for no final, just as medialCode gives 2 for no medial.
    if (!s->Jong)
        return 1;
    switch (s->Jong) {
    case JSC_JONG_G:
        if (s->JongE == JSC_JONG_S) return 4;
        break;
    case JSC_JONG_N:
        if (s->JongE == JSC_JONG_J) return 6;
        if (s->JongE == JSC_JONG_H) return 7;
        break;
    case JSC_JONG_B:
        if (s->JongE == JSC_JONG_S) return 20;
        break;
    case JSC_JONG_R:
        switch (s->JongE) {
        case 0: return 9;
        case JSC_JONG_G: return 10;
        case JSC_JONG_M: return 11;
        case JSC_JONG_B: return 12;
        case JSC_JONG_S: return 13;
        case JSC_JONG_T: return 14;
        case JSC_JONG_P: return 15;
        case JSC_JONG_H: return 16;
        // -1 falls below the range test in CCV_JS2KSSM and so rejects the group. After the other
        // finals an unlisted second one is ignored instead.
        default: return -1;
        }
    }
    return s->Jong - JSC_JONG_BASE;
}

// Does no space check; the caller must have room for the code and the terminator.
void putCode(char *out, int &pos, unsigned short code)
{
    if (code >= 0x80)
        out[pos++] = static_cast<char>(code >> 8);
    out[pos++] = static_cast<char>(code & 0xFF);
    out[pos] = 0;
}

int js2kssm(const char *jsc, char *out, int size)
{
    out[0] = 0;
    int pos = 0;
    for (int i = 0; jsc[i];) {
        JsStru s;
        int len = 0;
        unsigned short code = 0;
        if (!TransJscString2JscStru(jsc + i, &s, &len) || len < 1 || !CCV_JS2KSSM(&s, &code))
            return 0;
        // Counts the terminator: two code bytes need 3 free bytes, one needs 2.
        if ((code >= 0x80 ? 3 : 2) > size - pos)
            return HGCV_NOFIT;
        putCode(out, pos, code);
        i += len;
    }
    return 1;
}
} // namespace

int CCV_JS2KSSM(const JsStru *s, unsigned short *code)
{
    if (!s || !code)
        return 0;
    *code = 0;
    if (s->Cho > 0 && s->Cho < 0x80) {
        *code = s->Cho;
        return 1;
    }
    // The group carries a finished code in two halves, which passes through without a range test.
    if (s->Cho == JSC_NONHNG_LEAD) {
        *code = static_cast<unsigned short>(s->Jung << 8 | s->Jong);
        return 1;
    }
    if (!s->Cho && !s->Jung && !s->Jong)
        return 0;
    // A missing initial becomes the fill code 1, so partial syllables can be packed here, unlike
    // in KssmcJamCode2KssmcSyl, which starts at initial 2 and medial 3. Initial 2 alone gives
    // fields 2, 2, 1 and the code 0x8841.
    int cho = s->Cho ? s->Cho - JSC_CHO_BASE : 1;
    int jung = medialCode(s);
    int jong = finalCode(s);
    if (cho < 1 || cho > 20 || jung < 2 || jung > 29 || jong < 1 || jong > 29)
        return 0;
    // Three fill codes would make 0x8441, a syllable with no jamo in it.
    if (cho == 1 && jung == 2 && jong == 1)
        return 0;
    *code = static_cast<unsigned short>(0x8000 + cho * 1024 + jung * 32 + jong);
    return 1;
}

int HGJSC2KSSMC(const char *jsc, char *out)
{
    if (!jsc || !out)
        return 0;
    // No real limit applies, so out must hold 2 * strlen(jsc) + 1 bytes: a group uses at least one
    // input byte and gives at most two.
    return js2kssm(jsc, out, 0x7FFFFFFF);
}

int HGJSC2KSSMC_N(const char *jsc, char *out, int size)
{
    if (!jsc || !out || size < 1)
        return 0;
    return js2kssm(jsc, out, size);
}

char *MakeJsc2Kssmc(const char *jsc)
{
    if (!jsc || !jsc[0])
        return nullptr;
    int n = HGStrLen(jsc);
    if (n > (0x7FFFFFFF - 1) / 2)
        return nullptr;
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(2 * n + 1)));
    if (out && !HGJSC2KSSMC(jsc, out)) {
        HGMemFree(out);
        out = nullptr;
    }
    return out;
}

int HGJSCSTRU2KSSMC(const JsStru *array, char *out)
{
    if (!array || !out)
        return 0;
    out[0] = 0;
    int pos = 0;
    // The array ends at the first element whose Cho is 0, so a group without an initial ends it
    // too.
    for (int i = 0; array[i].Cho; ++i) {
        unsigned short code = 0;
        if (!CCV_JS2KSSM(&array[i], &code))
            return 0;
        putCode(out, pos, code);
    }
    return 1;
}

char *MakeJscStru2Kssmc(const JsStru *array)
{
    int count = GetJscStruBf_Len(array);
    // The upper limit keeps 2 * (count + 1) within an int; that size gives two bytes per group and
    // room for the terminator.
    if (count == 0 || count > 0x7FFFFFFF / 2 - 1)
        return nullptr;
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(2 * (count + 1))));
    if (out && !HGJSCSTRU2KSSMC(array, out)) {
        HGMemFree(out);
        out = nullptr;
    }
    return out;
}
