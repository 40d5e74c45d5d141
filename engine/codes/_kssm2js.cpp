// Johab codes and text read into the jamo code, as strings or arrays of JsStru.
#include "codes/_kssm2js.h"

#include "codes/_jscode.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// Jamo bytes of the Johab medial and final fields by code (0: unassigned or
// fill).
const unsigned char kJungBytes[32][2] = {
    {0, 0}, {0, 0},                                      // 0, 1: - -
    {0, 0}, {JSC_JUNG_A, 0},                             // 2, 3: fill ㅏ
    {JSC_JUNG_AE, 0}, {JSC_JUNG_YA, 0},                  // 4, 5: ㅐ ㅑ
    {JSC_JUNG_YAE, 0}, {JSC_JUNG_EO, 0},                 // 6, 7: ㅒ ㅓ
    {0, 0}, {0, 0},                                      // 8, 9: - -
    {JSC_JUNG_E, 0}, {JSC_JUNG_YEO, 0},                  // 10, 11: ㅔ ㅕ
    {JSC_JUNG_YE, 0}, {JSC_JUNG_O, 0},                   // 12, 13: ㅖ ㅗ
    {JSC_JUNG_O, JSC_JUNG_A}, {JSC_JUNG_O, JSC_JUNG_AE}, // 14, 15: ㅘ ㅙ
    {0, 0}, {0, 0},                                      // 16, 17: - -
    {JSC_JUNG_O, JSC_JUNG_I}, {JSC_JUNG_YO, 0},          // 18, 19: ㅚ ㅛ
    {JSC_JUNG_U, 0}, {JSC_JUNG_U, JSC_JUNG_EO},          // 20, 21: ㅜ ㅝ
    {JSC_JUNG_U, JSC_JUNG_E}, {JSC_JUNG_U, JSC_JUNG_I},  // 22, 23: ㅞ ㅟ
    {0, 0}, {0, 0},                                      // 24, 25: - -
    {JSC_JUNG_YU, 0}, {JSC_JUNG_EU, 0},                  // 26, 27: ㅠ ㅡ
    {JSC_JUNG_EU, JSC_JUNG_I}, {JSC_JUNG_I, 0},          // 28, 29: ㅢ ㅣ
    {0, 0}, {0, 0},                                      // 30, 31: - -
};
// A two-part final fills both bytes, a single one leaves the second 0: code 4 gives JSC_JONG_G and
// JSC_JONG_S, code 2 only JSC_JONG_G.
const unsigned char kJongBytes[32][2] = {
    {0, 0}, {0, 0},                                      // 0, 1: - fill
    {JSC_JONG_G, 0}, {JSC_JONG_GG, 0},                   // 2, 3: ㄱ ㄲ
    {JSC_JONG_G, JSC_JONG_S}, {JSC_JONG_N, 0},           // 4, 5: ㄳ ㄴ
    {JSC_JONG_N, JSC_JONG_J}, {JSC_JONG_N, JSC_JONG_H},  // 6, 7: ㄵ ㄶ
    {JSC_JONG_D, 0}, {JSC_JONG_R, 0},                    // 8, 9: ㄷ ㄹ
    {JSC_JONG_R, JSC_JONG_G}, {JSC_JONG_R, JSC_JONG_M},  // 10, 11: ㄺ ㄻ
    {JSC_JONG_R, JSC_JONG_B}, {JSC_JONG_R, JSC_JONG_S},  // 12, 13: ㄼ ㄽ
    {JSC_JONG_R, JSC_JONG_T}, {JSC_JONG_R, JSC_JONG_P},  // 14, 15: ㄾ ㄿ
    {JSC_JONG_R, JSC_JONG_H}, {JSC_JONG_M, 0},           // 16, 17: ㅀ ㅁ
    {0, 0}, {JSC_JONG_B, 0},                             // 18, 19: - ㅂ
    {JSC_JONG_B, JSC_JONG_S}, {JSC_JONG_S, 0},           // 20, 21: ㅄ ㅅ
    {JSC_JONG_SS, 0}, {JSC_JONG_NG, 0},                  // 22, 23: ㅆ ㅇ
    {JSC_JONG_J, 0}, {JSC_JONG_CH, 0},                   // 24, 25: ㅈ ㅊ
    {JSC_JONG_K, 0}, {JSC_JONG_T, 0},                    // 26, 27: ㅋ ㅌ
    {JSC_JONG_P, 0}, {JSC_JONG_H, 0},                    // 28, 29: ㅍ ㅎ
    {0, 0}, {0, 0},                                      // 30, 31: - -
};

// The Johab code at u (u[0] != 0) and its length; 0 for a lone last lead byte.
int codeAt(const unsigned char *u, unsigned short *code)
{
    *code = u[0] < 0x80 ? u[0] : static_cast<unsigned short>(u[0] << 8 | u[1]);
    // A lead byte followed by the terminator gives 0, which both loops below take as the end of
    // the text and not as an error.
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
        // A failure answers 0 at once; out then still holds the groups converted before it,
        // terminated.
        if (!CCV_KSSM2JS(code, &s) || !TransJscStru2JscString(&s, group, &n))
            return 0;
        if (out) {
            // One byte is kept for the terminator. With size 6 a first 5-byte group fits (6 > 6 is
            // false), and a 1-byte group after it does not (2 > 1). Subtracting pos, instead of
            // adding it to n, keeps the test from overflowing when size is 0x7FFFFFFF.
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
    // An initialised record marks the end of the array, so empty text still leaves a valid, empty
    // array.
    InitJsStru(&array[0]);
    int n = 0;
    for (int i = 0; u[i];) {
        unsigned short code;
        int step = codeAt(u + i, &code);
        if (!step)
            break;
        // Room is needed for this record and the terminator after it: with count 3 two characters
        // are stored, and a third finds n = 2, 4 > 3, and gives HGCV_NOFIT.
        if (n + 2 > count)
            return HGCV_NOFIT;
        if (!CCV_KSSM2JS(code, &array[n]))
            return 0;
        // The terminator moves on before the next character is read, so the array is ended
        // properly whenever the loop stops on a lone lead byte.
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
    // Three 5-bit fields lie below the top bit, which the masks drop. 0x8861 gives cho 2, jung 3
    // and jong 1: Cho becomes JSC_CHO_BASE + 2, Jung JSC_JUNG_A, and Jong stays 0 because 1 is the
    // fill.
    int cho = (code >> 10) & 0x1F, jung = (code >> 5) & 0x1F, jong = code & 0x1F;
    // ASCII and codes whose fields lie outside the hangul ranges are stored as non-hangul instead
    // of being refused.
    if (code < 0x80 || cho < 1 || cho > 20 || jung < 2 || jung > 29 || jong == 0 || jong > 29)
        return SetJsStru_NonHng(s, code);
    // 0x8441 has the fill in all three places and so no jamo at all. The 0 given here makes a
    // whole text conversion fail.
    if (cho == 1 && jung == 2 && jong == 1)
        return 0;
    // With the fill as initial, Cho keeps the value InitJsStru gave it; a lone vowel or final
    // passes this way.
    if (cho != 1)
        s->Cho = static_cast<unsigned char>(JSC_CHO_BASE + cho);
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
    // The largest int as size means the fit test does not stop the conversion, so the caller must
    // have sized out for the whole result.
    return kssm2js(reinterpret_cast<const unsigned char *>(kssm), out, 0x7FFFFFFF);
}

int HGKSSM2JS_N(const char *kssm, char *out, int size)
{
    // size must be at least 1 because the terminator is written to out[0] before anything is read.
    if (!kssm || !out || size < 1)
        return 0;
    return kssm2js(reinterpret_cast<const unsigned char *>(kssm), out, size);
}

char *MakeKssmc2Jsc(const char *kssm)
{
    if (!kssm || !kssm[0])
        return nullptr;
    int n = HGStrLen(kssm);
    // Keeps the size below within an int: the longest text let through, 858993458 bytes, needs
    // 2147483646.
    if (n > (0x7FFFFFFF - 2) / 5 * 2)
        return nullptr;
    // Five bytes for every two of input, one for an odd last byte and one for the terminator: 7
    // bytes of text give 15 + 1 + 1 = 17.
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n / 2 * 5 + n % 2 + 1)));
    // A half-converted copy is not handed out, so NULL stands for empty input, lack of memory and
    // a failed conversion alike. A copy that is returned belongs to the caller.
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
    // The byte length is an upper bound for the number of characters, since each takes one or two
    // bytes.
    JsStru *array = MakeJscStruBf(HGStrLen(kssm));
    // As in MakeKssmc2Jsc, a failed conversion frees the array and gives NULL.
    if (array && !HGKSSM2JSCSTRU(kssm, array)) {
        HGMemFree(array);
        array = nullptr;
    }
    return array;
}
