// Compatibility jamo to jamo bytes and back, and the test for a lone jamo in a jamo-code word.
#include "codes/_jsc_fun.h"

#include "codes/_cd_ksc.h"
#include "codes/_js2ks.h"
#include "codes/_jscode.h"
#include "kit/hgk_mem.h"

namespace {
// Compatibility jamo 0xA4A1-0xA4D3: initial, medial and final byte (0: none).
const unsigned char kCompatJaso[51][3] = {
    {JSC_CHO_G, 0, JSC_JONG_G},     // ㄱ
    {JSC_CHO_GG, 0, JSC_JONG_GG},   // ㄲ
    {0, 0, 0},                      // ㄳ
    {JSC_CHO_N, 0, JSC_JONG_N},     // ㄴ
    {0, 0, 0},                      // ㄵ
    {0, 0, 0},                      // ㄶ
    {JSC_CHO_D, 0, JSC_JONG_D},     // ㄷ
    {JSC_CHO_DD, 0, 0},             // ㄸ
    {JSC_CHO_R, 0, JSC_JONG_R},     // ㄹ
    {0, 0, 0},                      // ㄺ
    {0, 0, 0},                      // ㄻ
    {0, 0, 0},                      // ㄼ
    {0, 0, 0},                      // ㄽ
    {0, 0, 0},                      // ㄾ
    {0, 0, 0},                      // ㄿ
    {0, 0, 0},                      // ㅀ
    {JSC_CHO_M, 0, JSC_JONG_M},     // ㅁ
    {JSC_CHO_B, 0, JSC_JONG_B},     // ㅂ
    {JSC_CHO_BB, 0, 0},             // ㅃ
    {0, 0, 0},                      // ㅄ
    {JSC_CHO_S, 0, JSC_JONG_S},     // ㅅ
    {JSC_CHO_SS, 0, JSC_JONG_SS},   // ㅆ
    {JSC_CHO_NG, 0, JSC_JONG_NG},   // ㅇ
    {JSC_CHO_J, 0, JSC_JONG_J},     // ㅈ
    {JSC_CHO_JJ, 0, 0},             // ㅉ
    {JSC_CHO_CH, 0, JSC_JONG_CH},   // ㅊ
    {JSC_CHO_K, 0, JSC_JONG_K},     // ㅋ
    {JSC_CHO_T, 0, JSC_JONG_T},     // ㅌ
    {JSC_CHO_P, 0, JSC_JONG_P},     // ㅍ
    {JSC_CHO_H, 0, JSC_JONG_H},     // ㅎ
    {0, JSC_JUNG_A, 0},             // ㅏ
    {0, JSC_JUNG_AE, 0},            // ㅐ
    {0, JSC_JUNG_YA, 0},            // ㅑ
    {0, JSC_JUNG_YAE, 0},           // ㅒ
    {0, JSC_JUNG_EO, 0},            // ㅓ
    {0, JSC_JUNG_E, 0},             // ㅔ
    {0, JSC_JUNG_YEO, 0},           // ㅕ
    {0, JSC_JUNG_YE, 0},            // ㅖ
    {0, JSC_JUNG_O, 0},             // ㅗ
    {0, 0, 0},                      // ㅘ
    {0, 0, 0},                      // ㅙ
    {0, 0, 0},                      // ㅚ
    {0, JSC_JUNG_YO, 0},            // ㅛ
    {0, JSC_JUNG_U, 0},             // ㅜ
    {0, 0, 0},                      // ㅝ
    {0, 0, 0},                      // ㅞ
    {0, 0, 0},                      // ㅟ
    {0, JSC_JUNG_YU, 0},            // ㅠ
    {0, JSC_JUNG_EU, 0},            // ㅡ
    {0, 0, 0},                      // ㅢ
    {0, JSC_JUNG_I, 0},             // ㅣ
};

// Offset from 0xA4A1 of the compatibility jamo of each byte 0x80-0xDF, + 1
// (0: none).
const unsigned char kJasoCompat[JSC_NONHNG_LEAD - JSC_CHO_BASE] = {
    // 0x80-0x8F: initials
    0, 0, 1, 2, 4, 7, 8, 9, 17, 18, 19, 21, 22, 23, 24, 25,
    // 0x90-0x9F
    26, 27, 28, 29, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0-0xAF: medials (0xAE, 0xAF one-byte compounds)
    0, 0, 0, 31, 32, 33, 34, 35, 0, 0, 36, 37, 38, 39, 40, 41,
    // 0xB0-0xBF
    0, 0, 42, 43, 44, 45, 46, 47, 0, 0, 48, 49, 50, 51, 0, 0,
    // 0xC0-0xCF: finals (0xC4, 0xC6, 0xC7, 0xCA-0xD0, 0xD4 one-byte compounds)
    0, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15,
    // 0xD0-0xDF
    16, 17, 0, 18, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 0, 0,
};
} // namespace

int TransKscHngEach2Jaso(unsigned short code, int base)
{
    if (code < 0xA4A1 || code > 0xA4D3)
        return 0;
    const unsigned char *row = kCompatJaso[code - 0xA4A1];
    switch (base) {
    case JSC_CHO_BASE: return row[0];
    case JSC_JUNG_BASE: return row[1];
    case JSC_JONG_BASE: return row[2];
    default: return 0;
    }
}

unsigned short TransJaso2KscHngEach(unsigned char b)
{
    if (b < JSC_CHO_BASE || b >= JSC_NONHNG_LEAD || !kJasoCompat[b - JSC_CHO_BASE])
        return 0;
    return static_cast<unsigned short>(0xA4A1 + kJasoCompat[b - JSC_CHO_BASE] - 1);
}

int IsIncJscHngEach(const char *jsc)
{
    if (!jsc)
        return 0;
    char buf[256];
    int r = HGJSC2KSC_N(jsc, buf, sizeof buf);
    if (r == 1)
        return IsIncKscHngEach(buf);
    if (r != HGCV_NOFIT)
        return 0;
    char *ksc = MakeJsc2Ksc(jsc);
    int found = IsIncKscHngEach(ksc);
    HGMemFree(ksc);
    return found;
}
