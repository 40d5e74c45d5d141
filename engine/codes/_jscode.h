// Jamo-code strings: the jamo bytes, byte states, comparison and copying by
// group.
#ifndef KSP_CODES__JSCODE_H
#define KSP_CODES__JSCODE_H

// Jamo bytes: an initial is JSC_CHO_BASE + its Johab code, a medial
// JSC_JUNG_BASE + its code, a final JSC_JONG_BASE + its code. Strings hold
// only the simple jamo below; a compound vowel or final is written as its
// two simple jamo.
constexpr unsigned char JSC_CHO_BASE = 0x80;
constexpr unsigned char JSC_JUNG_BASE = 0xA0;
constexpr unsigned char JSC_JONG_BASE = 0xC0;
// Lead byte of any other two-byte character, followed by its Johab code.
constexpr unsigned char JSC_NONHNG_LEAD = 0xE0;

constexpr unsigned char JSC_CHO_G = 0x82;  // ㄱ
constexpr unsigned char JSC_CHO_GG = 0x83; // ㄲ
constexpr unsigned char JSC_CHO_N = 0x84;  // ㄴ
constexpr unsigned char JSC_CHO_D = 0x85;  // ㄷ
constexpr unsigned char JSC_CHO_DD = 0x86; // ㄸ
constexpr unsigned char JSC_CHO_R = 0x87;  // ㄹ
constexpr unsigned char JSC_CHO_M = 0x88;  // ㅁ
constexpr unsigned char JSC_CHO_B = 0x89;  // ㅂ
constexpr unsigned char JSC_CHO_BB = 0x8A; // ㅃ
constexpr unsigned char JSC_CHO_S = 0x8B;  // ㅅ
constexpr unsigned char JSC_CHO_SS = 0x8C; // ㅆ
constexpr unsigned char JSC_CHO_NG = 0x8D; // ㅇ
constexpr unsigned char JSC_CHO_J = 0x8E;  // ㅈ
constexpr unsigned char JSC_CHO_JJ = 0x8F; // ㅉ
constexpr unsigned char JSC_CHO_CH = 0x90; // ㅊ
constexpr unsigned char JSC_CHO_K = 0x91;  // ㅋ
constexpr unsigned char JSC_CHO_T = 0x92;  // ㅌ
constexpr unsigned char JSC_CHO_P = 0x93;  // ㅍ
constexpr unsigned char JSC_CHO_H = 0x94;  // ㅎ

constexpr unsigned char JSC_JUNG_A = 0xA3;   // ㅏ
constexpr unsigned char JSC_JUNG_AE = 0xA4;  // ㅐ
constexpr unsigned char JSC_JUNG_YA = 0xA5;  // ㅑ
constexpr unsigned char JSC_JUNG_YAE = 0xA6; // ㅒ
constexpr unsigned char JSC_JUNG_EO = 0xA7;  // ㅓ
constexpr unsigned char JSC_JUNG_E = 0xAA;   // ㅔ
constexpr unsigned char JSC_JUNG_YEO = 0xAB; // ㅕ
constexpr unsigned char JSC_JUNG_YE = 0xAC;  // ㅖ
constexpr unsigned char JSC_JUNG_O = 0xAD;   // ㅗ
constexpr unsigned char JSC_JUNG_YO = 0xB3;  // ㅛ
constexpr unsigned char JSC_JUNG_U = 0xB4;   // ㅜ
constexpr unsigned char JSC_JUNG_YU = 0xBA;  // ㅠ
constexpr unsigned char JSC_JUNG_EU = 0xBB;  // ㅡ
constexpr unsigned char JSC_JUNG_I = 0xBD;   // ㅣ

constexpr unsigned char JSC_JONG_G = 0xC2;  // ㄱ
constexpr unsigned char JSC_JONG_GG = 0xC3; // ㄲ
constexpr unsigned char JSC_JONG_N = 0xC5;  // ㄴ
constexpr unsigned char JSC_JONG_D = 0xC8;  // ㄷ
constexpr unsigned char JSC_JONG_R = 0xC9;  // ㄹ
constexpr unsigned char JSC_JONG_M = 0xD1;  // ㅁ
constexpr unsigned char JSC_JONG_B = 0xD3;  // ㅂ
constexpr unsigned char JSC_JONG_S = 0xD5;  // ㅅ
constexpr unsigned char JSC_JONG_SS = 0xD6; // ㅆ
constexpr unsigned char JSC_JONG_NG = 0xD7; // ㅇ
constexpr unsigned char JSC_JONG_J = 0xD8;  // ㅈ
constexpr unsigned char JSC_JONG_CH = 0xD9; // ㅊ
constexpr unsigned char JSC_JONG_K = 0xDA;  // ㅋ
constexpr unsigned char JSC_JONG_T = 0xDB;  // ㅌ
constexpr unsigned char JSC_JONG_P = 0xDC;  // ㅍ
constexpr unsigned char JSC_JONG_H = 0xDD;  // ㅎ

// A byte from the first to the last simple jamo of its kind.
inline int IsJsc_ChoByte(int b) { return b >= JSC_CHO_G && b <= JSC_CHO_H; }
inline int IsJsc_JungByte(int b) { return b >= JSC_JUNG_A && b <= JSC_JUNG_I; }
inline int IsJsc_JongByte(int b) { return b >= JSC_JONG_G && b <= JSC_JONG_H; }

// 1 end, 3 ASCII, 4 the lead JSC_NONHNG_LEAD, 2 any jamo byte.
int GetJsc_State(unsigned char b);
int IsJsc_AllHng(const char *jsc);
int HGIsPerfectNonHngJaso(const char *jsc);
int HGJscCmp(const char *a, const char *b, int *diff);
int HGJscCpy(char *dst, const char *src);
// Note the order: source first.
int HGJscNCpy(const char *src, char *dst, int n);
int GetJscCharNum(const char *jsc);
int GetJscCharPos(const char *jsc, int n);

#endif
