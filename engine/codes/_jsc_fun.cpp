#include "codes/_jsc_fun.h"

#include "codes/_cd_ksc.h"
#include "codes/_js2ks.h"
#include "kit/hgk_mem.h"

namespace {
// Compatibility jamo 0xA4A1-0xA4D3: initial, medial and final byte (0: none).
const unsigned char kCompatJaso[51][3] = {
    {0x82, 0, 0xC2}, // ㄱ
    {0x83, 0, 0xC3}, // ㄲ
    {0, 0, 0},       // ㄳ
    {0x84, 0, 0xC5}, // ㄴ
    {0, 0, 0},       // ㄵ
    {0, 0, 0},       // ㄶ
    {0x85, 0, 0xC8}, // ㄷ
    {0x86, 0, 0},    // ㄸ
    {0x87, 0, 0xC9}, // ㄹ
    {0, 0, 0},       // ㄺ
    {0, 0, 0},       // ㄻ
    {0, 0, 0},       // ㄼ
    {0, 0, 0},       // ㄽ
    {0, 0, 0},       // ㄾ
    {0, 0, 0},       // ㄿ
    {0, 0, 0},       // ㅀ
    {0x88, 0, 0xD1}, // ㅁ
    {0x89, 0, 0xD3}, // ㅂ
    {0x8A, 0, 0},    // ㅃ
    {0, 0, 0},       // ㅄ
    {0x8B, 0, 0xD5}, // ㅅ
    {0x8C, 0, 0xD6}, // ㅆ
    {0x8D, 0, 0xD7}, // ㅇ
    {0x8E, 0, 0xD8}, // ㅈ
    {0x8F, 0, 0},    // ㅉ
    {0x90, 0, 0xD9}, // ㅊ
    {0x91, 0, 0xDA}, // ㅋ
    {0x92, 0, 0xDB}, // ㅌ
    {0x93, 0, 0xDC}, // ㅍ
    {0x94, 0, 0xDD}, // ㅎ
    {0, 0xA3, 0},    // ㅏ
    {0, 0xA4, 0},    // ㅐ
    {0, 0xA5, 0},    // ㅑ
    {0, 0xA6, 0},    // ㅒ
    {0, 0xA7, 0},    // ㅓ
    {0, 0xAA, 0},    // ㅔ
    {0, 0xAB, 0},    // ㅕ
    {0, 0xAC, 0},    // ㅖ
    {0, 0xAD, 0},    // ㅗ
    {0, 0, 0},       // ㅘ
    {0, 0, 0},       // ㅙ
    {0, 0, 0},       // ㅚ
    {0, 0xB3, 0},    // ㅛ
    {0, 0xB4, 0},    // ㅜ
    {0, 0, 0},       // ㅝ
    {0, 0, 0},       // ㅞ
    {0, 0, 0},       // ㅟ
    {0, 0xBA, 0},    // ㅠ
    {0, 0xBB, 0},    // ㅡ
    {0, 0, 0},       // ㅢ
    {0, 0xBD, 0},    // ㅣ
};

// Offset from 0xA4A1 of the compatibility jamo of each byte 0x80-0xDF, + 1
// (0: none).
const unsigned char kJasoCompat[0x60] = {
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
    case 128: return row[0];
    case 160: return row[1];
    case 192: return row[2];
    default: return 0;
    }
}

unsigned short TransJaso2KscHngEach(unsigned char b)
{
    if (b < 0x80 || b > 0xDF || !kJasoCompat[b - 0x80])
        return 0;
    return static_cast<unsigned short>(0xA4A1 + kJasoCompat[b - 0x80] - 1);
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
