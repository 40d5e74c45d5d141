// Character classes: the tables of KS C 5601, Johab and UCS-2, class sets and visible marks.
#include "text/hcct_fn.h"

#include "kit/hgk_mem.h"

namespace {

// Class of every single byte.
const HccType kByteClass[256] = {
    // 0x00
    1, 57, 57, 57, 57, 57, 57, 57, 57, 20, 22, 57, 57, 21, 57, 57,
    // 0x10
    57, 57, 57, 57, 57, 57, 57, 57, 57, 57, 56, 57, 57, 57, 57, 57,
    // 0x20  sp ! " # $ % & ' ( ) * + , - . /
    19, 28, 46, 30, 72, 18, 32, 47, 34, 35, 33, 38, 53, 36, 52, 51,
    // 0x30  0-9 : ; < = > ?
    14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 48, 49, 54, 39, 55, 50,
    // 0x40  @ A-O
    29, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    // 0x50  P-Z [ \ ] ^ _
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 42, 44, 43, 31, 37,
    // 0x60  ` a-o
    26, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
    // 0x70  p-z { | } ~ DEL
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 40, 45, 41, 27, 57,
    // 0x80-0xFF
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
};

// One row serves both directions: class to name and name to class.
struct ClassName {
    HccType code;
    const char *name;
};

// In code order, except that NDF follows ETC; ended by the 0xFF row.
const ClassName kClassNames[] = {
    {1, "HCCT_NUL"}, {2, "HCCT_HYB"}, {3, "HCCT_NCH"}, {4, "HCCT_NTB"},
    {5, "HCCT_ETC"}, {0, "HCCT_NDF"}, {11, "HCCT_HNG"}, {12, "HCCT_ENG"},
    {13, "HCCT_HNJ"}, {14, "HCCT_NUM"}, {15, "HCCT_HNGE"}, {16, "HCCT_CRLF"},
    {18, "HCCT_PER"}, {19, "HCCT_SPC"}, {20, "HCCT_TAB"}, {21, "HCCT_CR"},
    {22, "HCCT_LF"}, {23, "HCCT_JPN"}, {24, "HCCT_RSA"}, {25, "HCCT_GRK"},
    {26, "HCCT_GRV"}, {27, "HCCT_TLD"}, {28, "HCCT_EXC"}, {29, "HCCT_ALT"},
    {30, "HCCT_SHP"}, {31, "HCCT_CTRL"}, {32, "HCCT_AMP"}, {33, "HCCT_AST"},
    {34, "HCCT_PRNL"}, {35, "HCCT_PRNR"}, {36, "HCCT_MNS"}, {37, "HCCT_UDS"},
    {38, "HCCT_PLS"}, {39, "HCCT_EQL"}, {40, "HCCT_BRCL"}, {41, "HCCT_BRCR"},
    {42, "HCCT_BRKL"}, {43, "HCCT_BRKR"}, {44, "HCCT_BSL"}, {45, "HCCT_PIP"},
    {46, "HCCT_DQT"}, {47, "HCCT_SQT"}, {48, "HCCT_CLN"}, {49, "HCCT_SCL"},
    {50, "HCCT_QST"}, {51, "HCCT_SLA"}, {52, "HCCT_PRD"}, {53, "HCCT_CMA"},
    {54, "HCCT_ANGL"}, {55, "HCCT_ANGR"}, {56, "HCCT_EOF"}, {57, "HCCT_CCD"},
    {58, "HCCT_FBRKL"}, {59, "HCCT_FBRKR"}, {60, "HCCT_DKNFL"}, {61, "HCCT_DKNFR"},
    {62, "HCCT_KNFL"}, {63, "HCCT_KNFR"}, {64, "HCCT_DANGL"}, {65, "HCCT_DANGR"},
    {66, "HCCT_DGRF"}, {67, "HCCT_DGRC"}, {68, "HCCT_PERM"}, {69, "HCCT_PND"},
    {70, "HCCT_AEN"}, {71, "HCCT_WON"}, {72, "HCCT_DLR"},
    {81, "HCCT_UNML"}, {82, "HCCT_UMKL"}, {83, "HCCT_UMMM"}, {84, "HCCT_UMCAL"},
    {85, "HCCT_UMKCAL"}, {86, "HCCT_UMCM"}, {87, "HCCT_UMKM"}, {88, "HCCT_UMMM2"},
    {89, "HCCT_UMCM2"}, {90, "HCCT_UMM2"}, {91, "HCCT_UMKM2"}, {92, "HCCT_UMCM3"},
    {93, "HCCT_UMM3"}, {94, "HCCT_UMKM3"}, {96, "HCCT_UMRAD"}, {97, "HCCT_UMPS"},
    {98, "HCCT_UMNS"}, {99, "HCCT_UMUS"}, {100, "HCCT_UMKW"}, {101, "HCCT_UMMW"},
    {102, "HCCT_UMKO"}, {103, "HCCT_UMMO"}, {104, "HCCT_UMDB"}, {105, "HCCT_UMMOL"},
    {106, "HCCT_UMMG"}, {107, "HCCT_UMKG"}, {108, "HCCT_UMHZ"}, {109, "HCCT_UMKHZ"},
    {110, "HCCT_UMMHZ"}, {111, "HCCT_UMGHZ"}, {112, "HCCT_UMTHZ"},
    {static_cast<HccType>(0xFF), "HCCT_ENDMARK"},
};

// Room for a mark of up to 15 bytes and its terminator.
constexpr int kMarkUserSize = 16;

// How a class that doesn't show is made visible: def is the built-in mark, user the caller's own,
// which takes precedence as soon as it is not empty.
struct NonVisMark {
    HccType cls;
    const char *def;
    char user[kMarkUserSize];
};

// Ended by the class-0 row, which also serves class 0 itself.
NonVisMark g_marks[] = {
    {1, "\xa2\xb7", {}},  // ◁
    {3, "\xa1\xe2", {}},  // △
    {4, "\xa1\xe0", {}},  // □
    {5, "\xa1\xe4", {}},  // ▽
    {16, "\xa2\xd7", {}}, // ↙
    {19, "\xa3\xde", {}}, // ＾
    {20, "\xa2\xd6", {}}, // ↗
    {21, "\xa2\xd7", {}}, // ↙
    {22, "\xa2\xd7", {}}, // ↙
    {56, "\xa2\xb8", {}}, // ◀
    {57, "\xa2\xc1", {}}, // ⊙
    {0, "\xa2\xaf", {}},  // ¿
};
// Rows reachable by index, without the closing class-0 row. It must follow the table when rows are
// added or removed.
constexpr int kMarkRows = 11;

// Keeps the low byte, so 275 counts as class 19.
inline HccType lowClass(int cls)
{
    return static_cast<HccType>(cls & 0xFF);
}

// The match is tested before the end, so class 0 finds the closing row itself while an unlisted
// class gets NULL. Swapping the two tests would lose the mark of class 0.
NonVisMark *findMark(int cls)
{
    HccType c = lowClass(cls);
    for (NonVisMark *m = g_marks;; ++m) {
        if (m->cls == c)
            return m;
        if (m->cls == 0)
            return nullptr;
    }
}

// Extension-syllable area of code type 1: first trail byte of the range.
inline int extendState(unsigned lead, unsigned trail)
{
    // The result doubles as a yes or no: 0 means outside the area. 0x8141 gives 0x41, and 0xB0A1
    // gives 0 because from lead 0xA1 on the trails above 0xA0 belong to the ordinary rows. Lead
    // 0xC6 has only the first range.
    if (lead < 0x81 || lead > 0xC6)
        return 0;
    if (trail >= 0x41 && trail <= 0x5A)
        return 0x41;
    if (lead == 0xC6)
        return 0;
    if (trail >= 0x61 && trail <= 0x7A)
        return 0x61;
    if (trail >= 0x81 && (lead <= 0xA0 ? trail <= 0xFE : trail <= 0xA0))
        return 0x81;
    return 0;
}

// Leads 0x81 to 0xA1 are tested by trail range. From 0xA200 on the code is compared as one number,
// so 0xB020 passes here and gets class 5, not 4, from ksRowClass.
bool legalKs(unsigned code)
{
    unsigned lead = code >> 8, trail = code & 0xFF;
    if (lead >= 0x81 && lead <= 0xA1)
        return (trail >= 0x41 && trail <= 0x5A) || (trail >= 0x61 && trail <= 0x7A) ||
               (trail >= 0x81 && (lead == 0xA1 || trail <= 0xFE));
    return code >= 0xA200 && code <= 0xFEFD;
}

// Leads up to 0xD3 hold the syllables; the two later groups hold symbols and Hanja, whose trails
// leave a gap from 0x7F to 0x90 that johabClass counts on.
bool legalJohab(unsigned code)
{
    unsigned lead = code >> 8, trail = code & 0xFF;
    if (lead >= 0x84 && lead <= 0xD3)
        return trail >= 0x31 && trail <= 0xFE;
    if ((lead >= 0xD9 && lead <= 0xDE) || (lead >= 0xE0 && lead <= 0xF9))
        return (trail >= 0x31 && trail <= 0x7E) || (trail >= 0x91 && trail <= 0xFE);
    return false;
}

// Trails 0xB2 to 0xBD are bracket pairs, the opening one first, and their classes must agree with
// the left and right sets tested further down.
int rowA1Class(unsigned trail)
{
    switch (trail) {
    case 0xA6: return 73;
    case 0xA9: case 0xAA: return 36;
    case 0xAC: return 44;
    case 0xAD: return 27;
    case 0xAE: case 0xAF: return 47;
    case 0xB0: case 0xB1: return 46;
    case 0xB2: return 42;
    case 0xB3: return 43;
    case 0xB4: return 54;
    case 0xB5: return 55;
    case 0xB6: return 64;
    case 0xB7: return 65;
    case 0xB8: return 62;
    case 0xB9: return 63;
    case 0xBA: return 60;
    case 0xBB: return 61;
    case 0xBC: return 58;
    case 0xBD: return 59;
    case 0xC9: return 67;
    case 0xCA: return 32;
    case 0xCC: return 69;
    case 0xCD: return 70;
    default: return 5;
    }
}

// Unit signs; a trail not listed falls back to the general class 5.
int rowA7Class(unsigned trail)
{
    switch (trail) {
    case 0xA2: return 81;
    case 0xA5: return 82;
    case 0xA8: return 92;
    case 0xA9: return 93;
    case 0xAA: return 94;
    case 0xAE: return 83;
    case 0xAF: return 86;
    case 0xB0: return 87;
    case 0xB1: return 88;
    case 0xB2: return 89;
    case 0xB3: return 90;
    case 0xB4: return 91;
    case 0xB7: return 106;
    case 0xB8: return 107;
    case 0xBA: return 84;
    case 0xBB: return 85;
    case 0xBC: return 104;
    case 0xBF: return 97;
    case 0xC0: return 98;
    case 0xC1: return 99;
    case 0xD2: return 100;
    case 0xD3: return 101;
    case 0xD4: return 108;
    case 0xD5: return 109;
    case 0xD6: return 110;
    case 0xD7: return 111;
    case 0xD8: return 112;
    case 0xDA: return 102;
    case 0xDB: return 103;
    case 0xDF: return 105;
    case 0xE1: return 96;
    default: return 5;
    }
}

// Class of a legal KS C 5601 code outside the extension area.
int ksRowClass(unsigned lead, unsigned trail)
{
    // Needed because legalKs lets other trails through, and the row tables below assume this
    // range.
    if (trail < 0xA1 || trail > 0xFE)
        return 5;
    if (lead >= 0xB0 && lead <= 0xC8)
        return 11;
    if (lead >= 0xCA && lead <= 0xFD)
        return 13;
    switch (lead) {
    case 0xA1: return rowA1Class(trail);
    case 0xA2: return trail == 0xB5 ? 66 : trail == 0xB6 ? 68 : 5;
    case 0xA3:
        // This cell holds the won sign where ASCII has the backslash, so it must be caught before
        // the mapping below.
        if (trail == 0xDC)
            return 71;
        // The row repeats ASCII 0x80 higher, so the byte table can serve it: 0xB0 becomes 0x30, a
        // digit, class 14, and 0xC1 becomes 0x41, a letter, class 12. Trail 0xFE is left out and
        // gets 5.
        return trail <= 0xFD ? kByteClass[trail - 0x80] : 5;
    case 0xA4: return 15;
    case 0xA5: return trail <= 0xF8 ? 25 : 5;
    case 0xA7: return rowA7Class(trail);
    case 0xAA: return trail <= 0xF4 ? 23 : 5;
    case 0xAB: return trail <= 0xF6 ? 23 : 5;
    case 0xAC: return (trail <= 0xC2 || (trail >= 0xD1 && trail <= 0xF2)) ? 24 : 5;
    default: return 5;
    }
}

int ksClass(unsigned code)
{
    if (!legalKs(code))
        return 4;
    unsigned lead = code >> 8, trail = code & 0xFF;
    // The extension area must be asked first: its trails lie below 0xA1, and ksRowClass would give
    // them 5 instead of the syllable class 11.
    if (extendState(lead, trail))
        return 11;
    return ksRowClass(lead, trail);
}

int johabClass(unsigned code)
{
    if (!legalJohab(code))
        return 4;
    unsigned lead = code >> 8, trail = code & 0xFF;
    if (lead <= 0xD3)
        return 11;
    // One Johab lead covers two KS rows, so the row advances by 2 for each lead: 0xD9 starts at
    // 0xA1, 0xDA at 0xA3, 0xE0 at 0xCA and 0xE1 at 0xCC.
    unsigned row = lead <= 0xDE ? 0xA1 + 2 * (lead - 0xD9) : 0xCA + 2 * (lead - 0xE0);
    // The first of the two rows is split over two trail ranges: 0x31-0x7E becomes 0xA1-0xEE here,
    // and 0x91-0xA0 becomes 0xEF-0xFE below. Trails from 0xA1 on already have their KS value and
    // belong to the second row.
    if (trail <= 0x7E)
        return ksRowClass(row, trail + 0x70);
    if (trail <= 0xA0)
        return ksRowClass(row, trail + 0x5E);
    return ksRowClass(row + 1, trail);
}

// Unlike the two classifiers above, this one has no legality test, so an unlisted code gets 5 and
// not 4.
int ucsClass(unsigned code)
{
    if (code >= 0xAC00 && code <= 0xD7A3)
        return 11;
    if ((code >= 0x4E00 && code <= 0x9FEE) || (code >= 0xF900 && code <= 0xFA0B))
        return 13;
    if (code >= 0x3131 && code <= 0x318E)
        return 15;
    if ((code >= 0x3041 && code <= 0x309E) || (code >= 0x30A1 && code <= 0x30FE))
        return 23;
    if (code == 0x0401 || (code >= 0x0410 && code <= 0x044F) || code == 0x0451)
        return 24;
    return 5;
}

// A carriage return and line feed read as one character, with the two bytes packed into one code.
constexpr unsigned short kCrLf = 0x0D0A;

// One character at p: its code and byte length; looks at p[0] and p[1] only.
inline unsigned short readChar(const unsigned char *p, int *len, int codeType)
{
    unsigned b0 = p[0];
    // Length 0 marks the end of the string.
    if (b0 == 0) {
        *len = 0;
        return 0;
    }
    unsigned b1 = p[1];
    // The next byte is the terminator, so even a lead byte stands alone; pairing it would carry a
    // scan past the end of the string.
    if (b1 == 0) {
        *len = 1;
        return static_cast<unsigned short>(b0);
    }
    if (b0 < 0x80) {
        if (b0 == 0x0D && b1 == 0x0A) {
            *len = 2;
            return kCrLf;
        }
        *len = 1;
        return static_cast<unsigned short>(b0);
    }
    unsigned short two = static_cast<unsigned short>(b0 << 8 | b1);
    // A trail above 0x80 makes a pair under any code type. Johab also has low trails, so there the
    // following byte is taken whatever it is.
    if (b1 > 0x80 || codeType == 2) {
        *len = 2;
        return two;
    }
    // A low trail pairs only inside the extension area. 0xB0 0x41 is one character of two bytes,
    // while in 0xB0 0x20 the first byte stands alone and the blank is kept for the next read.
    if (codeType == 1) {
        if (extendState(b0, b1)) {
            *len = 2;
            return two;
        }
        *len = 1;
        return static_cast<unsigned short>(b0);
    }
    *len = 0;
    return 0;
}

inline int classOf(unsigned short code, int codeType)
{
    // The packed pair must be caught first: looked up as a character code it would be class 4 in
    // KS C 5601 or Johab and 5 in UCS-2, and the line end would be missed.
    return code == kCrLf ? HCCT_CRLF : HGGetCharState(code, codeType);
}

// readChar for the scans here: a character of length 0 (a high byte before
// a low one under an unknown code type) is taken as one byte of code 0.
inline unsigned short scanChar(const unsigned char *p, int *len, int codeType)
{
    unsigned short code = readChar(p, len, codeType);
    // The scans move on by this length, so a 0 would keep them on the same byte forever.
    if (*len == 0)
        *len = 1;
    return code;
}

inline bool isParaBreak(int c)
{
    // Class 1 is among the breaks, so a byte that scanChar hands over as code 0 ends a paragraph
    // too.
    return c == 1 || c == 16 || c == 21 || c == 22 || c == 56;
}

// Finds the first (or the last) paragraph-break character.
int findPBrk(const char *s, int limit, int *offset, int *len, int codeType, bool last)
{
    if (!s || !offset || !len)
        return 0;
    *offset = 0;
    *len = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    int found = 0;
    int off = 0;
    // An empty string skips the loop and answers 0 with offset and length 0.
    while (p[off]) {
        int l;
        unsigned short code = scanChar(p + off, &l, codeType);
        if (isParaBreak(classOf(code, codeType))) {
            *offset = off;
            *len = l;
            found = 1;
            // Without this stop later breaks overwrite the earlier ones, which leaves the last one
            // in place.
            if (!last)
                break;
        }
        off += l;
        // Tested after the step, so a character that begins before the limit is still examined
        // when it reaches past it. A limit of 0 means the whole string.
        if (limit && off >= limit)
            break;
    }
    return found;
}

inline bool replaced(int cls, int mode)
{
    // Under mode 1 blanks, tabs and control characters stay as they are, and just the paragraph
    // breaks get a mark.
    return !HGIsVisibleHccTypeCharState(cls) && (mode != 1 || isParaBreak(cls));
}

int markLen(const char *m)
{
    int n = 0;
    while (m[n])
        ++n;
    return n;
}

// Length of the visible form of s under mode (mode 1: paragraph breaks only).
int visLen(const unsigned char *p, int mode, int codeType)
{
    // HGMakeVisHccTypeStr sizes its buffer with this, so the choice between mark and original
    // bytes must stay the same in both loops.
    int total = 0;
    for (int off = 0; p[off];) {
        int l;
        unsigned short code = scanChar(p + off, &l, codeType);
        int cls = classOf(code, codeType);
        const char *m = replaced(cls, mode) ? HGDragNonVisHccTypeRepVis(cls) : nullptr;
        total += (m && *m) ? markLen(m) : l;
        off += l;
    }
    return total;
}

} // namespace

// Looks at one byte without its neighbour, so from 0x80 up the answer is 3 whatever the code type;
// the mask accepts a negative char as well.
int HGGetByteCharState(int b)
{
    return kByteClass[b & 0xFF];
}

int HGGetCharState(unsigned short code, int codeType)
{
    // ASCII has the same classes under all code types, so the type matters from 0x80 up.
    if (code < 0x80)
        return kByteClass[code];
    switch (codeType) {
    case 1: return ksClass(code);
    case 2: return johabClass(code);
    case 4: return ucsClass(code);
    default: return HCCT_NUL;
    }
}

// There is a legality rule for KS C 5601 and Johab alone; UCS-2 codes get 0 here although
// HGGetCharState does class them.
int HGIsLegalMultiByteCode(unsigned short code, int codeType)
{
    if (codeType == 1)
        return legalKs(code) ? 1 : 0;
    if (codeType == 2)
        return legalJohab(code) ? 1 : 0;
    return 0;
}

// Answers the first trail byte of the range (0x41, 0x61 or 0x81), not 1, when the code is in the
// area.
int HGKSGetExtendHngState(unsigned short code)
{
    return extendState(code >> 8, code & 0xFF);
}

// The 25 rows 0xB0 to 0xC8 with 94 trails each: the 2,350 syllables of the basic set.
int HGKSIsBasicHngState(unsigned short code)
{
    unsigned lead = code >> 8, trail = code & 0xFF;
    return lead >= 0xB0 && lead <= 0xC8 && trail >= 0xA1 && trail <= 0xFE;
}

unsigned short HGGetOneCharCode(const char *p, int *len, int codeType)
{
    if (!p || !len)
        return 0;
    *len = 0;
    // The length may be 0 before the end of the string, for a high byte followed by a low one
    // under an unknown code type, so a caller's loop must not rely on moving forward.
    return readChar(reinterpret_cast<const unsigned char *>(p), len, codeType);
}

// Bad arguments answer 0, while the end of the string answers 1, the class of the zero byte.
int HGGetOneCharState(const char *p, int *len, int codeType)
{
    if (!p || !len)
        return 0;
    *len = 0;
    return classOf(readChar(reinterpret_cast<const unsigned char *>(p), len, codeType), codeType);
}

unsigned short HGGetOneCharCodeState(const char *p, int *len, HccType *cls, int codeType)
{
    if (!p || !len || !cls)
        return 0;
    *len = 0;
    *cls = 0;
    unsigned short code = readChar(reinterpret_cast<const unsigned char *>(p), len, codeType);
    *cls = static_cast<HccType>(classOf(code, codeType));
    return code;
}

unsigned short HGGetLastOneCharCodeState(const char *s, int *offset, int *len, HccType *cls,
                                         int codeType)
{
    if (!s || !offset || !len || !cls)
        return 0;
    *offset = 0;
    *len = 0;
    *cls = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    unsigned short code = 0;
    // Walks from the beginning because a trail byte can have the value of a lead byte, so the last
    // character can't be told by looking back from the end. The cost grows with the length of the
    // string.
    for (int off = 0; p[off];) {
        int l;
        code = scanChar(p + off, &l, codeType);
        *offset = off;
        *len = l;
        off += l;
    }
    // For an empty string the length is still 0 and the class stays 0, unlike the reading
    // functions above, which give 1.
    if (*len)
        *cls = static_cast<HccType>(classOf(code, codeType));
    return code;
}

unsigned short HGGetLastOneCharCode(const char *s, int *offset, int *len, int codeType)
{
    HccType cls;
    return HGGetLastOneCharCodeState(s, offset, len, &cls, codeType);
}

int HGGetLastOneCharState(const char *s, int *offset, int *len, int codeType)
{
    // Set beforehand because the call returns without writing it when an argument is NULL.
    HccType cls = 0;
    HGGetLastOneCharCodeState(s, offset, len, &cls, codeType);
    return cls;
}

unsigned short HGGetCharCodeLen(const char *s, int *len, HccType *cls, int codeType)
{
    if (!s || !len || !cls)
        return 0;
    *len = 0;
    *cls = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    int l;
    // Read here only for its code and class; the loop below starts at the same character again, so
    // the run includes it.
    unsigned short first = readChar(p, &l, codeType);
    *cls = static_cast<HccType>(classOf(first, codeType));
    int off = 0;
    while (p[off]) {
        unsigned short code = scanChar(p + off, &l, codeType);
        // Compares codes, while the length counts bytes: "AAB" gives 2, and three equal two-byte
        // characters give 6.
        if (code != first)
            break;
        off += l;
    }
    *len = off;
    return first;
}

unsigned short HGGetCharStateLen(const char *s, int *len, HccType *cls, int codeType)
{
    if (!s || !len || !cls)
        return 0;
    *len = 0;
    *cls = 0;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    int l;
    unsigned short first = readChar(p, &l, codeType);
    int firstCls = classOf(first, codeType);
    *cls = static_cast<HccType>(firstCls);
    int off = 0;
    while (p[off]) {
        unsigned short code = scanChar(p + off, &l, codeType);
        // Compares classes and not codes, so "AB1" gives 2 with class 12. A CR LF pair followed by
        // a lone LF ends the run, since 16 and 22 differ.
        if (classOf(code, codeType) != firstCls)
            break;
        off += l;
    }
    *len = off;
    return first;
}

int HGGetFirstPBrk(const char *s, int limit, int *offset, int *len, int codeType)
{
    return findPBrk(s, limit, offset, len, codeType, false);
}

int HGGetLastPBrk(const char *s, int limit, int *offset, int *len, int codeType)
{
    return findPBrk(s, limit, offset, len, codeType, true);
}

const char *HG_CTDSTRING_String(int cls)
{
    HccType c = lowClass(cls);
    // The closing row is not compared, so class 0xFF gives NULL and not its name.
    for (const ClassName *r = kClassNames; r->code != HCCT_ENDMARK; ++r)
        if (r->code == c)
            return r->name;
    return nullptr;
}

int HG_CTDSTRING_HccType(const char *name)
{
    if (!name)
        return 0;
    for (const ClassName *r = kClassNames; r->code != HCCT_ENDMARK; ++r) {
        const char *a = r->name, *b = name;
        while (*a && *a == *b) {
            ++a;
            ++b;
        }
        // The loop stopped at the first difference or at the end of the table's name, so equality
        // here means that both strings ended together; a mere prefix does not match.
        if (*a == *b)
            return r->code;
    }
    // The same answer as for the name of class 0, so the caller can't tell an unknown name from
    // that one.
    return 0;
}

int HGIsKwdTypeCharState(int cls)
{
    HccType c = lowClass(cls);
    // The classes that can make up a keyword; class 25, given to row 0xA5, is not among them.
    return (c >= 11 && c <= 15) || c == 23 || c == 24;
}

int HGIsParenTypeCharState(int cls)
{
    // Must stay the union of the left and right sets below: in them the opening class is even and
    // its closing partner the next odd number.
    HccType c = lowClass(cls);
    return c == 34 || c == 35 || (c >= 40 && c <= 43) || c == 54 || c == 55 ||
           (c >= 58 && c <= 65);
}

int HGIsParenLeftTypeCharState(int cls)
{
    HccType c = lowClass(cls);
    return c == 34 || c == 40 || c == 42 || c == 54 || c == 58 || c == 60 || c == 62 || c == 64;
}

int HGIsParenRightTypeCharState(int cls)
{
    HccType c = lowClass(cls);
    return c == 35 || c == 41 || c == 43 || c == 55 || c == 59 || c == 61 || c == 63 || c == 65;
}

int HGIsWordBreakTypeCharState(int cls)
{
    // Blank and tab; line ends count as paragraph breaks instead.
    HccType c = lowClass(cls);
    return c == 19 || c == 20;
}

int HGIsParaBreakTypeCharState(int cls)
{
    return isParaBreak(lowClass(cls));
}

int HGIsWordParaBreakTypeCharState(int cls)
{
    return HGIsWordBreakTypeCharState(cls) || HGIsParaBreakTypeCharState(cls);
}

int HGIsVisibleHccTypeCharState(int cls)
{
    // Visible means having no row in the mark table, so adding a row there also changes this
    // answer. Class 0 has one and counts as not visible.
    return findMark(cls) ? 0 : 1;
}

int HGGetNonVisibleHccTypeCharNum()
{
    return kMarkRows;
}

const char *HGDragNonVisHccTypeDefine(int i, int user)
{
    // The class-0 row is not served by index; its mark is found by class.
    if (i < 0 || i >= kMarkRows)
        return nullptr;
    return user ? g_marks[i].user : g_marks[i].def;
}

const char *HGDragNonVisHccTypeRepDefVis(int cls)
{
    NonVisMark *m = findMark(cls);
    return m ? m->def : nullptr;
}

const char *HGDragNonVisHccTypeRepUserVis(int cls)
{
    NonVisMark *m = findMark(cls);
    // An empty string means that no mark has been set; NULL means that the class is visible.
    return m ? m->user : nullptr;
}

const char *HGDragNonVisHccTypeRepVis(int cls)
{
    NonVisMark *m = findMark(cls);
    if (!m)
        return nullptr;
    return m->user[0] ? m->user : m->def;
}

// Changes the table shared by the whole program, so later visible strings use the new mark. Rows
// are separate: a mark for class 22 leaves 16 and 21 alone. An empty mark brings the built-in one
// back.
int HGSetNonVisHccTypeUserDefine(int cls, const char *mark)
{
    if (!mark)
        return 0;
    NonVisMark *m = findMark(cls);
    if (!m)
        return 0;
    int n = 0;
    // Counting stops at the buffer size, so a long mark is not read to its end.
    while (n < kMarkUserSize && mark[n])
        ++n;
    // A mark of 16 bytes or more is refused whole, as cutting it could split a two-byte character.
    if (n >= kMarkUserSize)
        return 0;
    // Runs up to and including n, so the terminator is copied too.
    for (int i = 0; i <= n; ++i)
        m->user[i] = mark[i];
    return 1;
}

int HGGetVisHccTypeStrLen(const char *s, int codeType)
{
    if (!s)
        return 0;
    // Measures mode 0, where marks replace blanks too; a string made under mode 1 can have another
    // length.
    return visLen(reinterpret_cast<const unsigned char *>(s), 0, codeType);
}

// The result is a new block for the caller to free; an empty string gives NULL, as failed memory
// does. With the built-in two-byte marks "a b\n" needs 6 bytes under mode 0, and 5 under mode 1,
// which keeps the blank.
char *HGMakeVisHccTypeStr(const char *s, int mode, int codeType)
{
    if (!s || !*s)
        return nullptr;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
    // Sized for this mode: under mode 1 a character kept as it is may be
    // longer than a user mark counted for it in mode 0.
    int size = visLen(p, mode, codeType);
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(size) + 1));
    if (!out)
        return nullptr;
    int w = 0;
    for (int off = 0; p[off];) {
        int l;
        unsigned short code = scanChar(p + off, &l, codeType);
        int cls = classOf(code, codeType);
        const char *m = replaced(cls, mode) ? HGDragNonVisHccTypeRepVis(cls) : nullptr;
        if (m && *m) {
            while (*m)
                out[w++] = *m++;
        } else {
            for (int i = 0; i < l; ++i)
                out[w++] = s[off + i];
        }
        off += l;
    }
    out[w] = 0;
    return out;
}

int HGGetOneUtf8CharCode(const char *p, int avail, unsigned short *code, int *len)
{
    // The one case that answers 0. Malformed bytes answer 1 with code 0 and a length to step over,
    // so a caller must look at the code as well.
    if (!p || !code || !len || avail <= 0)
        return 0;
    *code = 0;
    *len = 0;
    const unsigned char *u = reinterpret_cast<const unsigned char *>(p);
    unsigned b0 = u[0];
    if (b0 < 0x80) {
        *code = static_cast<unsigned short>(b0);
        *len = 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        // The buffer ends inside the character: one byte is consumed and the code stays 0. When
        // complete, 0xC3 0xA9 gives 3 << 6 | 0x29 = 0xE9.
        if (avail < 2) {
            *len = 1;
        } else if ((u[1] & 0xC0) != 0x80) {
            *len = 2;
        } else {
            *code = static_cast<unsigned short>((b0 & 0x1F) << 6 | (u[1] & 0x3F));
            *len = 2;
        }
    } else if ((b0 & 0xE0) == 0xE0) {
        // Three bytes carry 4 + 6 + 6 bits, which just fill the 16-bit code: 0xEA 0xB0 0x80 gives
        // 0xA000 | 0x0C00 | 0 = 0xAC00.
        if (avail <= 2) {
            *len = 1;
        } else if ((u[1] & 0xC0) != 0x80) {
            *len = 2;
        } else if ((u[2] & 0xC0) != 0x80) {
            *len = 3;
        } else {
            *code = static_cast<unsigned short>((b0 & 0x0F) << 12 | (u[1] & 0x3F) << 6 |
                                                (u[2] & 0x3F));
            *len = 3;
        }
    } else {
        *len = 1; // a continuation byte standing first
    }
    return 1;
}
