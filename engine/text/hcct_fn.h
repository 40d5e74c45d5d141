// Character classes: the class and byte length of each character of
// KS C 5601 (with the extension syllables), Johab and UCS-2 text, class
// sets, and visible marks for the invisible classes.
#ifndef KSP_TEXT_HCCT_FN_H
#define KSP_TEXT_HCCT_FN_H

// A character class; functions return it widened to an int with its sign.
typedef signed char HccType;

// Class codes. Codes 6-10, 17, 74-80 and 95 are unassigned.
constexpr int HCCT_NDF = 0;     // not defined
constexpr int HCCT_NUL = 1;     // NUL; every code from 0x80 up under an unknown code type
constexpr int HCCT_HYB = 2;     // token of mixed classes
constexpr int HCCT_NCH = 3;     // byte 0x80-0xFF in the single-byte table
constexpr int HCCT_NTB = 4;     // illegal two-byte code (or a lone high byte)
constexpr int HCCT_ETC = 5;     // any other legal character
constexpr int HCCT_HNG = 11;    // hangul syllable
constexpr int HCCT_ENG = 12;    // Latin letter
constexpr int HCCT_HNJ = 13;    // hanja
constexpr int HCCT_NUM = 14;    // digit
constexpr int HCCT_HNGE = 15;   // hangul compatibility jamo
constexpr int HCCT_CRLF = 16;   // CR followed by LF
constexpr int HCCT_PER = 18;    // %
constexpr int HCCT_SPC = 19;    // space
constexpr int HCCT_TAB = 20;
constexpr int HCCT_CR = 21;
constexpr int HCCT_LF = 22;
constexpr int HCCT_JPN = 23;    // kana
constexpr int HCCT_RSA = 24;    // Cyrillic
constexpr int HCCT_GRK = 25;    // Greek, Roman numerals
constexpr int HCCT_GRV = 26;    // `
constexpr int HCCT_TLD = 27;    // ~
constexpr int HCCT_EXC = 28;    // !
constexpr int HCCT_ALT = 29;    // @
constexpr int HCCT_SHP = 30;    // #
constexpr int HCCT_CTRL = 31;   // ^
constexpr int HCCT_AMP = 32;    // &
constexpr int HCCT_AST = 33;    // *
constexpr int HCCT_PRNL = 34;   // (
constexpr int HCCT_PRNR = 35;   // )
constexpr int HCCT_MNS = 36;    // -
constexpr int HCCT_UDS = 37;    // _
constexpr int HCCT_PLS = 38;    // +
constexpr int HCCT_EQL = 39;    // =
constexpr int HCCT_BRCL = 40;   // {
constexpr int HCCT_BRCR = 41;   // }
constexpr int HCCT_BRKL = 42;   // [
constexpr int HCCT_BRKR = 43;   // ]
constexpr int HCCT_BSL = 44;    // backslash
constexpr int HCCT_PIP = 45;    // |
constexpr int HCCT_DQT = 46;    // "
constexpr int HCCT_SQT = 47;    // '
constexpr int HCCT_CLN = 48;    // :
constexpr int HCCT_SCL = 49;    // ;
constexpr int HCCT_QST = 50;    // ?
constexpr int HCCT_SLA = 51;    // /
constexpr int HCCT_PRD = 52;    // .
constexpr int HCCT_CMA = 53;    // ,
constexpr int HCCT_ANGL = 54;   // <
constexpr int HCCT_ANGR = 55;   // >
constexpr int HCCT_EOF = 56;    // byte 0x1A
constexpr int HCCT_CCD = 57;    // other control byte
constexpr int HCCT_FBRKL = 58;
constexpr int HCCT_FBRKR = 59;
constexpr int HCCT_DKNFL = 60;
constexpr int HCCT_DKNFR = 61;
constexpr int HCCT_KNFL = 62;
constexpr int HCCT_KNFR = 63;
constexpr int HCCT_DANGL = 64;
constexpr int HCCT_DANGR = 65;
constexpr int HCCT_DGRF = 66;   // degree Fahrenheit
constexpr int HCCT_DGRC = 67;   // degree Celsius
constexpr int HCCT_PERM = 68;   // per mille
constexpr int HCCT_PND = 69;    // pound sign
constexpr int HCCT_AEN = 70;    // yen sign
constexpr int HCCT_WON = 71;    // won sign
constexpr int HCCT_DLR = 72;    // $
constexpr int HCCT_UNML = 81;   // unit symbols of row 0xA7
constexpr int HCCT_UMKL = 82;
constexpr int HCCT_UMMM = 83;
constexpr int HCCT_UMCAL = 84;
constexpr int HCCT_UMKCAL = 85;
constexpr int HCCT_UMCM = 86;
constexpr int HCCT_UMKM = 87;
constexpr int HCCT_UMMM2 = 88;
constexpr int HCCT_UMCM2 = 89;
constexpr int HCCT_UMM2 = 90;
constexpr int HCCT_UMKM2 = 91;
constexpr int HCCT_UMCM3 = 92;
constexpr int HCCT_UMM3 = 93;
constexpr int HCCT_UMKM3 = 94;
constexpr int HCCT_UMRAD = 96;
constexpr int HCCT_UMPS = 97;
constexpr int HCCT_UMNS = 98;
constexpr int HCCT_UMUS = 99;
constexpr int HCCT_UMKW = 100;
constexpr int HCCT_UMMW = 101;
constexpr int HCCT_UMKO = 102;
constexpr int HCCT_UMMO = 103;
constexpr int HCCT_UMDB = 104;
constexpr int HCCT_UMMOL = 105;
constexpr int HCCT_UMMG = 106;
constexpr int HCCT_UMKG = 107;
constexpr int HCCT_UMHZ = 108;
constexpr int HCCT_UMKHZ = 109;
constexpr int HCCT_UMMHZ = 110;
constexpr int HCCT_UMGHZ = 111;
constexpr int HCCT_UMTHZ = 112;
constexpr int HCCT_ENDMARK = -1; // end row of the name table (code byte 0xFF)
// Class of the horizontal ellipsis (0xA1A6); it has no name.
constexpr int HCC_ELLIPSIS = 73;

// Code types: 1 KS C 5601 with the extension syllables, 2 Johab, 4 UCS-2
// (HGGetCharState only).

// --- classes of codes ---
// Class of a 16-bit code (lead byte * 256 + trail; a byte below 0x80 is its
// own code).
int HGGetCharState(unsigned short code, int codeType);
// Single-byte table entry for the low 8 bits of b.
int HGGetByteCharState(int b);
int HGIsLegalMultiByteCode(unsigned short code, int codeType);
// 0x41, 0x61 or 0x81 (first trail byte of its range) for a code of the
// extension-syllable area, else 0.
int HGKSGetExtendHngState(unsigned short code);
// 1 for the 2,350 KS C 5601 syllables (lead 0xB0-0xC8, trail 0xA1-0xFE).
int HGKSIsBasicHngState(unsigned short code);

// --- one character ---
// Code of the character at p and its byte length in *len (CR LF is one
// character, code 0x0D0A, class 16). 0 with *len 0 for an empty string and
// for NULL arguments. Reads p[0] and p[1] only. Under a code type other than
// 1 and 2, a high byte followed by a byte of 0x80 or below gives code 0 and
// *len 0: callers must not loop on it.
unsigned short HGGetOneCharCode(const char *p, int *len, int codeType);
int HGGetOneCharState(const char *p, int *len, int codeType);
unsigned short HGGetOneCharCodeState(const char *p, int *len, HccType *cls, int codeType);

// Last character of s, its byte offset and length; 0 for NULL or empty s.
unsigned short HGGetLastOneCharCode(const char *s, int *offset, int *len, int codeType);
int HGGetLastOneCharState(const char *s, int *offset, int *len, int codeType);
unsigned short HGGetLastOneCharCodeState(const char *s, int *offset, int *len, HccType *cls,
                                         int codeType);

// Code and class of the first character; *len = bytes of the leading run of
// characters with the same code (CodeLen) or the same class (StateLen).
unsigned short HGGetCharCodeLen(const char *s, int *len, HccType *cls, int codeType);
unsigned short HGGetCharStateLen(const char *s, int *len, HccType *cls, int codeType);

// First / last character of a paragraph-break class among the characters
// that begin before limit (0: no limit). 1 with its offset and length, else 0.
int HGGetFirstPBrk(const char *s, int limit, int *offset, int *len, int codeType);
int HGGetLastPBrk(const char *s, int limit, int *offset, int *len, int codeType);

// --- names ---
// "HCCT_..." name of a class (low byte, signed), NULL when it has none.
const char *HG_CTDSTRING_String(int cls);
// Class of a name; 0 for an unknown name or NULL.
int HG_CTDSTRING_HccType(const char *name);

// --- class sets (low byte of cls, signed) ---
int HGIsKwdTypeCharState(int cls);
int HGIsParenTypeCharState(int cls);
int HGIsParenLeftTypeCharState(int cls);
int HGIsParenRightTypeCharState(int cls);
int HGIsWordBreakTypeCharState(int cls);
int HGIsParaBreakTypeCharState(int cls);
int HGIsWordParaBreakTypeCharState(int cls);

// --- visible marks for invisible classes ---
int HGIsVisibleHccTypeCharState(int cls);
int HGGetNonVisibleHccTypeCharNum();
// Row i (0..10): its user mark when user is non-zero, else its default mark.
const char *HGDragNonVisHccTypeDefine(int i, int user);
const char *HGDragNonVisHccTypeRepDefVis(int cls);
const char *HGDragNonVisHccTypeRepUserVis(int cls);
// The user mark when it is set, else the default mark; NULL without a row.
const char *HGDragNonVisHccTypeRepVis(int cls);
// Sets the user mark of a class (below 16 bytes; "" goes back to the default).
int HGSetNonVisHccTypeUserDefine(int cls, const char *mark);
// Length of s with every invisible character replaced by its mark.
int HGGetVisHccTypeStrLen(const char *s, int codeType);
// New string (free with HGMemFree) with the invisible characters replaced;
// mode 1 replaces only the paragraph breaks. NULL for NULL or empty s.
char *HGMakeVisHccTypeStr(const char *s, int mode, int codeType);

// --- UTF-8 ---
// One UTF-8 character of at most avail bytes: 1 with *code and *len (code 0
// for a malformed sequence), 0 for NULL arguments or avail below 1.
int HGGetOneUtf8CharCode(const char *p, int avail, unsigned short *code, int *len);

#endif
