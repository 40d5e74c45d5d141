// Dictionary writer: parses a readable source and lays out an edit, packed or substitution file.
#include "dicwriter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "analysis/_x_fun.h"
#include "codes/_ks2js.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__inxi_.h"
#include "dict/__usrh_.h"
#include "dict/__usrl_.h"
#include "dict/_mrcif.h"
#include "dict/_mrcif_k.h"
#include "kit/hgk_mem.h"
#include "textconv.h"

namespace dicwriter {
namespace {

// Record data starts at this offset, or the piece and attribute tables when the file is packed, so
// the positions stored in the file are counted past the header.
const long kHeadSize = 1252;
// The index grows by whole blocks of this many 32-bit slots, so 16128 records take one block and
// 16129 take two.
const long kBlockSlots = 16128;
// Size of one slot in the packed attribute table; attrEntry pads to it, and resolvePatch steps by
// it for cpm:N.
const size_t kAttrEntrySize = 19;
// Upper length of a jamo group and of a word piece, and the width of a slot in the packed piece
// table, where shorter pieces are filled with zeros.
const size_t kPieceSize = 5;

// 이것은 형태사전을 식별하기 위한 값입니다.\n (KS C 5601)
const unsigned char kCheckString[42] = {
    0xC0, 0xCC, 0xB0, 0xCD, 0xC0, 0xBA, 0x20, 0xC7, 0xFC, 0xC5, 0xC2, 0xBB, 0xE7, 0xC0,
    0xFC, 0xC0, 0xBB, 0x20, 0xBD, 0xC4, 0xBA, 0xB0, 0xC7, 0xCF, 0xB1, 0xE2, 0x20, 0xC0,
    0xA7, 0xC7, 0xD1, 0x20, 0xB0, 0xAA, 0xC0, 0xD4, 0xB4, 0xCF, 0xB4, 0xD9, 0x2E, 0x0A};

// 이것은 형태소 치환 사전을 식별하기 위한 값입니다.\n (KS C 5601)
const unsigned char kSubCheckString[50] = {
    0xC0, 0xCC, 0xB0, 0xCD, 0xC0, 0xBA, 0x20, 0xC7, 0xFC, 0xC5, 0xC2, 0xBC, 0xD2,
    0x20, 0xC4, 0xA1, 0xC8, 0xAF, 0x20, 0xBB, 0xE7, 0xC0, 0xFC, 0xC0, 0xBB, 0x20,
    0xBD, 0xC4, 0xBA, 0xB0, 0xC7, 0xCF, 0xB1, 0xE2, 0x20, 0xC0, 0xA7, 0xC7, 0xD1,
    0x20, 0xB0, 0xAA, 0xC0, 0xD4, 0xB4, 0xCF, 0xB4, 0xD9, 0x2E, 0x0A};

// One record line after parsing. The defaults are what a line without the matching key gets, and
// most of them are also the values the packed layout insists on, see packedFieldsOutside.
struct Rec {
    int line = 0;
    std::string word; // jamo code
    // a substitution record: the substitute (jamo code), the parts of speech
    // Pm_o Pme_o Pm_s Pme_s, and the rule Sbst Stst RuleID IntRuleID
    std::string subWord;
    unsigned char pm[4] = {};
    long rule[4] = {};
    // The packed layout has no room for this byte and accepts no value but 'i'.
    unsigned char recSt = 'i';
    unsigned char date[3] = {};  // year, month, day
    unsigned char attr[16] = {}; // Mrcif bytes 8..23
    // The first two are written as 16-bit words and the third as a 32-bit word, which is why
    // readPostRes limits just the first two.
    unsigned postRes[3] = {};
    long editId = 0;
    // Kept apart from synId so that syn=0 still writes its block instead of counting as absent.
    bool hasSyn = false;
    long synId = 0;
    bool hasSem = false;
    std::string sem;
    // Without locpos= the record gets its index in the sorted order, which is not known until
    // build has sorted all records.
    bool hasLocPos = false;
    long locPos = 0;
};

// Values gathered from the '!' lines. They are used after the whole source is read, so a header
// line may stand anywhere, and a repeated key takes its last value.
struct Header {
    // 0 is the edit layout and 2 the packed one; Options::mode overrides this when it is not
    // negative.
    int mode = 0;
    int mast = 'S';
    int dicType = 'n', major = 2, minor = 1;
    std::string description, dicName, userName, dicFileName;
    long dicId = 0, codeType = 0, editFreq = 0, opened = 0;
    int etYear = 0, etMonth = 0, etDate = 0;
};

// Overwrites one byte in place, so off must already lie inside f. Values above 255 or below zero
// keep their low eight bits.
void put8(std::string &f, long off, long v)
{
    f[static_cast<size_t>(off)] = static_cast<char>(v & 0xFF);
}

// Stores big-endian, high byte first: 1252 becomes 00 00 04 E4. Going through unsigned long makes
// -1 come out as FF FF FF FF whatever the width of long.
void put32(std::string &f, long off, long v)
{
    unsigned long u = static_cast<unsigned long>(v) & 0xFFFFFFFFul;
    put8(f, off, static_cast<long>(u >> 24));
    put8(f, off + 1, static_cast<long>(u >> 16));
    put8(f, off + 2, static_cast<long>(u >> 8));
    put8(f, off + 3, static_cast<long>(u));
}

void append8(std::string &f, long v)
{
    f.push_back(static_cast<char>(v & 0xFF));
}

void append16(std::string &f, long v)
{
    append8(f, v >> 8);
    append8(f, v);
}

void append32(std::string &f, long v)
{
    unsigned long u = static_cast<unsigned long>(v) & 0xFFFFFFFFul;
    append8(f, static_cast<long>(u >> 24));
    append8(f, static_cast<long>(u >> 16));
    append8(f, static_cast<long>(u >> 8));
    append8(f, static_cast<long>(u));
}

std::string lineMsg(int line, const std::string &what)
{
    return "line " + std::to_string(line) + ": " + what;
}

// Reads a decimal number, or a hexadecimal one after 0x. The sign comes before the prefix, so
// "-0x10" gives -16, and a leading zero does not mean octal: "010" is 10. On failure *out keeps
// its old value, and callers use that to keep a default.
bool parseNum(const std::string &s, long *out)
{
    if (s.empty())
        return false;
    const char *p = s.c_str();
    bool neg = *p == '-';
    if (neg)
        ++p;
    int base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    if (!*p)
        return false;
    char *end = nullptr;
    // strtol reports overflow through errno and does not reset it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    long v = std::strtol(p, &end, base);
    if (errno || *end)
        return false;
    *out = neg ? -v : v;
    return true;
}

// Turns hex digits into bytes, skipping blanks, colons and underscores: "C0:CC" gives two bytes.
// An odd digit count fails. Empty input succeeds with no bytes, so callers that need some must
// check for that themselves.
bool parseHex(const std::string &s, std::string *out)
{
    out->clear();
    std::string digits;
    for (char c : s)
        if (c != ' ' && c != ':' && c != '_')
            digits.push_back(c);
    if (digits.size() % 2)
        return false;
    for (size_t i = 0; i < digits.size(); i += 2) {
        char pair[3] = {digits[i], digits[i + 1], 0};
        char *end = nullptr;
        long v = std::strtol(pair, &end, 16);
        // strtol alone would take a pair such as "+1", because it allows a sign or blank in front;
        // testing both characters leaves real digit pairs.
        if (*end || !std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        out->push_back(static_cast<char>(v));
    }
    return true;
}

using ksphost::utf8ToKsc;

// The engine hands back a buffer that is copied and then released with HGMemFree. An empty result
// counts as failure, so a word from here has at least one byte.
bool toJamo(const std::string &ksc, std::string *out)
{
    char *j = MakeKsc2Jsc(ksc.c_str());
    if (!j)
        return false;
    *out = j;
    HGMemFree(j);
    return !out->empty();
}

struct PosName {
    const char *name;
    const char *korean; // KS C 5601
    int code;
};

// Codes 21 to 28 have no name here and can be given just as numbers.
const PosName kPosNames[] = {
    {"none", "\xba\xf1\xc7\xb0\xbb\xe7", 0},                  // 비품사
    {"noun", "\xb8\xed\xbb\xe7", 1},                          // 명사
    {"depnoun", "\xc0\xc7\xc1\xb8\xb8\xed\xbb\xe7", 2},       // 의존명사
    {"pronoun", "\xb4\xeb\xb8\xed\xbb\xe7", 3},               // 대명사
    {"numeral", "\xbc\xf6\xbb\xe7", 4},                       // 수사
    {"det", "\xb0\xfc\xc7\xfc\xbb\xe7", 5},                   // 관형사
    {"adverb", "\xba\xce\xbb\xe7", 6},                        // 부사
    {"verb", "\xb5\xbf\xbb\xe7", 7},                          // 동사
    {"adj", "\xc7\xfc\xbf\xeb\xbb\xe7", 8},                   // 형용사
    {"interj", "\xb0\xa8\xc5\xba\xbb\xe7", 9},                // 감탄사
    {"aux", "\xba\xb8\xc1\xb6\xbf\xeb\xbe\xf0", 10},          // 보조용언
    {"exist", "\xc1\xb8\xc0\xe7\xbb\xe7", 11},                // 존재사
    {"particle", "\xc1\xb6\xbb\xe7", 12},                     // 조사
    {"ending", "\xbe\xee\xb9\xcc", 13},                       // 어미
    {"prefinal", "\xbc\xb1\xbe\xee\xb9\xcc", 14},             // 선어미
    {"nomending", "\xb8\xed\xbb\xe7\xc7\xfc\xbe\xee\xb9\xcc", 15}, // 명사형어미
    {"nsuffix", "\xc3\xbc\xbe\xf0\xc1\xa2", 16},              // 체언접
    {"psuffix", "\xbf\xeb\xbe\xf0\xc1\xa2", 17},              // 용언접
    {"asuffix", "\xba\xce\xbb\xe7\xc1\xa2", 18},              // 부사접
    {"suffixnoun", "\xc1\xa2\xb9\xcc\xb8\xed\xbb\xe7", 19},   // 접미명사
    {"prefix", "\xc1\xa2\xb5\xce\xbb\xe7", 20},               // 접두사
    {"ext", "\xc7\xb0\xbb\xe7\xc8\xae\xc0\xe5", 29},          // 품사확장
    {"word", "\xb4\xdc\xbe\xee", 30},                         // 단어
    {"special", "\xc6\xaf\xbc\xf6\xbe\xee", 31},              // 특수어
};

// Accepts a number, the English name or the Korean name. A number is tried first and is not
// checked against the table.
bool parsePos(const std::string &s, int *code)
{
    long v = 0;
    if (parseNum(s, &v)) {
        // 31 fills the low five bits of the Minf byte; a larger code would run into the sound bits
        // 32 and 64.
        if (v < 0 || v > 31)
            return false;
        *code = static_cast<int>(v);
        return true;
    }
    for (const PosName &p : kPosNames)
        if (s == p.name || s == p.korean) {
            *code = p.code;
            return true;
        }
    return false;
}

// Gives the two sound bits of Minf: 32 for "c", 64 for "v", and both together, 96, for "l" or
// "any". A number must be one of these or 0, so it cannot disturb the neighbouring bits.
bool parseSound(const std::string &s, int *sound)
{
    if (s == "c")
        *sound = 32;
    else if (s == "v")
        *sound = 64;
    else if (s == "l" || s == "any")
        *sound = 96;
    else {
        long v = 0;
        if (!parseNum(s, &v) || (v != 0 && v != 32 && v != 64 && v != 96))
            return false;
        *sound = static_cast<int>(v);
    }
    return true;
}

// The blanks between tokens (those of isspace within a line).
const char kBlanks[] = " \t\v\f\r";

// parseSource calls this on both the converted and the original line, and the two lists are then
// used side by side by index.
std::vector<std::string> splitBlanks(const std::string &line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string tok;
    while (in >> tok)
        out.push_back(tok);
    return out;
}

// Takes 0 to 255 and rejects the rest rather than cutting it to eight bits; *out is written on
// success alone.
bool byteValue(const std::string &v, unsigned char *out)
{
    long n = 0;
    if (!parseNum(v, &n) || n < 0 || n > 255)
        return false;
    *out = static_cast<unsigned char>(n);
    return true;
}

// Named values of the attribute fields: field key, name (KS C 5601 or ASCII), value.
struct FieldName {
    // Matches Field::key, so the same name can mean different values in different fields: 시 is 16
    // under "pre" but 1 under "after".
    const char *key;
    const char *name;
    int value;
};

const FieldName kFieldNames[] = {
    {"bound", "gen", 0},
    {"bound", "vowel", 2},
    {"bound", "avoid", 4},
    {"bound", "y", 6},
    // suffix flags by the suffixes they admit; 대다 and 거리다 share a flag
    {"vsf", "\xc7\xcf\xb4\xd9", 128},        // 하다
    {"vsf", "\xb5\xc7\xb4\xd9", 64},         // 되다
    {"vsf", "\xbd\xba\xb7\xb4\xb4\xd9", 32}, // 스럽다
    {"vsf", "\xb4\xeb\xb4\xd9", 16},         // 대다
    {"vsf", "\xb0\xc5\xb8\xae\xb4\xd9", 16}, // 거리다
    // special pronouns by the pair of forms they stand in
    {"esp", "\xb3\xaa", 0},         // 나 (나/내)
    {"esp", "\xc0\xfa", 2},         // 저 (저/제)
    {"esp", "\xb4\xa9\xb1\xb8", 4}, // 누구 (누구/누가)
    {"esp", "\xb3\xca", 6},         // 너 (너/네)
    {"par", "adv", 16},
    {"pre", "\xbd\xc3", 16},  // 시
    {"pre", "\xbc\xc5", 32},  // 셔 (its ㅅ)
    {"pre", "\xbe\xfa", 64},  // 었 (the past)
    {"pre", "\xb0\xda", 128}, // 겠
    {"nme", "\xa4\xb1", 16},  // ㅁ
    {"nme", "\xc0\xbd", 32},  // 음
    {"nme", "\xb1\xe2", 64},  // 기
    {"aux", "non", AUX_NON},
    {"aux", "ha", AUX_HA},
    {"aux", "hae", AUX_HAE},
    {"aux", "iavoid", AUX_IAVOID},
    {"aux", "ravoid", AUX_RAVOID},
    {"aux", "etc_a", AUX_ETC_A},
    {"aux", "etc_ae", AUX_ETC_AE},
    {"aux", "etc_o", AUX_ETC_O},
    {"aux", "iss", AUX_ISS},
    {"aux", "r", AUX_R},
    // what an ending or pre-final ending may follow
    {"after", "\xbd\xc3", 1},           // 시
    {"after", "\xbe\xfa", 2},           // 었 (the past)
    {"after", "\xb0\xda", 4},           // 겠
    {"after", "verb", 8},
    {"after", "adj", 16},
    {"after", "\xc0\xcc\xb4\xd9", 32},  // 이다
    {"after", "\xc0\xd6\xb4\xd9", 64},  // 있다
    {"after", "\xbe\xf8\xb4\xd9", 128}, // 없다
    {"etc", "\xbe\xc6\xb4\xcf", IRV_ETC_ANI}, // 아니
    {"etc", "\xa4\xbf", IRV_ETC_A},           // ㅏ
    {"etc", "\xa4\xc0", IRV_ETC_AE},          // ㅐ
    {"etc", "\xa4\xc7", IRV_ETC_O},           // ㅗ
    {"etc", "\xb3\xf5", IRV_ETC_NOH},         // 놓
    {"etc", "\xa4\xca", IRV_ETC_OI},          // ㅚ
    {"vw", "\xbe\xc6", 32}, // 아
    {"vw", "\xbe\xee", 64}, // 어
    {"vw", "\xbf\xa9", 96}, // 여
    // Y harmony by the sound it goes with: the 으 form after a consonant
    {"y", "c", 32},
    {"y", "v", 64},
    // H states by the ㅐ form they make
    {"h", "\xa4\xc0", 0},  // ㅐ
    {"h", "\xa4\xc4", 32}, // ㅔ
    {"h", "\xa4\xc2", 64}, // ㅒ
    {"h", "\xa4\xc6", 96}, // ㅖ
    // the part of speech that 하다 makes
    {"ha", "verb", 7},
    {"ha", "adj", 8},
    {"exist", "\xc0\xd6\xb4\xd9", EXIST_ISS},            // 있다
    {"exist", "\xbe\xf8\xb4\xd9", EXIST_YEPS},           // 없다
    {"exist", "\xb0\xe8\xbd\xc3\xb4\xd9", EXIST_KIYESI}, // 계시다
    {"ends", "c", 8},
    {"ends", "v", 16},
    {"ends", "l", 24},
    // the harmony a bound morpheme takes: 아 only, or 어 as well
    {"need", "\xbe\xc6", 2}, // 아
    {"need", "\xbe\xee", 4}, // 어
    // the 하-drop form by the root's last sound
    {"hadrop", "voiceless", 4},
    {"hadrop", "voiced", 6},
};

// The engine's 0 is turned into -1, the value itemValue reads as an unknown name.
int irvName(const char *s)
{
    int v = GetStrnInfo_StrnIrvID(s);
    return v ? v : -1;
}

// Same mapping of 0 to -1 as irvName, here for the names of the "vsfix" field.
int vsfixName(const char *s)
{
    int v = GetStrnInfo_StrnVsfID(s);
    return v ? v : -1;
}

// A value field takes one value, a list field the union of its items, a flag 0 or 1.
enum class FieldKind { Value, List, Flag };

// An attribute field written through the engine's setter of its family, and read
// back through its getter.
struct Field {
    const char *key;
    FieldKind kind;
    // applyFields takes a return of 1 as success and anything else as a field that does not fit
    // the record.
    int (*set)(Mrcif *, int);
    int (*get)(const Mrcif *);
    // Asked after kFieldNames has no match, and takes KS C 5601 text like the rest of the parsed
    // tokens.
    int (*lookup)(const char *); // a name table of the engine (-1: unknown), or null
};

// In the order they are applied: each after the fields its family depends on.
const Field kFields[] = {
    {"nonstd", FieldKind::Flag, SetMrcifNonStandard, IsMrcifNonStandard, nullptr},
    {"bound", FieldKind::Value, SetMrcifBoundMorpType, GetMrcifBoundMorpType, nullptr},
    {"hvary", FieldKind::Flag, SetMrcifBNM_HVary, IsMrcifBNM_HVary, nullptr},
    {"vsf", FieldKind::List, [](Mrcif *m, int v) { return SetMrcifVSFState(m, v, 1); },
     GetMrcifVSFState, nullptr},
    {"esp", FieldKind::Value, SetMrcifEspProNounState, GetMrcifEspProNounState, nullptr},
    {"space", FieldKind::Flag, SetMrcifSfxNounSpaceType, IsMrcifSfxNounSpaceType, nullptr},
    {"par", FieldKind::Value, SetMrcifParType, GetMrcifParType, nullptr},
    {"tre", FieldKind::Value, [](Mrcif *m, int v) { return SetMrcifTREState(m, v, 1); },
     GetMrcifTREType, nullptr},
    {"pre", FieldKind::Value, [](Mrcif *m, int v) { return SetMrcifPREState(m, v, 1); },
     GetMrcifPREState, nullptr},
    {"nme", FieldKind::Value, SetMrcifNMEState, GetMrcifNMEState, nullptr},
    {"bsf", FieldKind::Value, SetMrcifBSFIXState, GetMrcifBSFIXState, nullptr},
    {"vsfix", FieldKind::Value, SetMrcifVSFIXState, GetMrcifVSFIXState, vsfixName},
    {"asf", FieldKind::Value, SetMrcifASFIXState, GetMrcifASFIXState, nullptr},
    {"aux", FieldKind::Value, SetMrcifAUXState, GetMrcifAUXState, nullptr},
    {"irv", FieldKind::Value, SetMrcifIrrVerbState, GetMrcifIrrVerbState, irvName},
    {"after", FieldKind::List, [](Mrcif *m, int v) { return SetMrcifENDPRELIMITState(m, v, 1); },
     GetMrcifENDPRELIMITState, nullptr},
    {"etc", FieldKind::Value, SetMrcifIRVETCState, GetMrcifIRVETCState, nullptr},
    {"hallo", FieldKind::Value, SetMrcifIRVHALLOState, GetMrcifIRVHALLOState, nullptr},
    {"vw", FieldKind::Value, SetMrcifVWHarmony, GetMrcifVWHarmony, nullptr},
    {"y", FieldKind::Value, SetMrcifYHarmony, GetMrcifYHarmony, nullptr},
    {"h", FieldKind::Value, SetMrcifIRVHState, GetMrcifIRVHState, nullptr},
    {"ha", FieldKind::Value, SetMrcifVSFHaPumsa, GetMrcifVSFHaPumsa, nullptr},
    {"exist", FieldKind::Value, SetMrcifExistState, GetMrcifExistState, nullptr},
    {"ends", FieldKind::Value, SetMrcifDHDISPSound, GetMrcifDHDISPSound, nullptr},
    {"need", FieldKind::Value, SetMrcifVWNEEDHarmony, GetMrcifVWNEEDHarmony, nullptr},
    {"hadrop", FieldKind::Value, SetMrcifSPCHK40TEREnd, GetMrcifSPCHK40TEREnd, nullptr},
    {"rasame", FieldKind::Flag, SetMrcifTRERASameUse, IsMrcifTRERASameUse, nullptr},
    {"adnominal", FieldKind::Flag, SetMrcifAdnominalTreType, IsMrcifAdnominalTreType, nullptr},
    {"body", FieldKind::Flag, SetMrcifBodyConnectType, IsMrcifBodyConnectType, nullptr},
    {"trelen", FieldKind::Value, SetMrcifAuxTreLen, GetMrcifAuxTreLen, nullptr},
    {"honor", FieldKind::Value, SetMrcifGrmFuncType_Honor, GetMrcifGrmFuncType_Honor, nullptr},
    {"tense", FieldKind::Value, SetMrcifGrmFuncType_Tense, GetMrcifGrmFuncType_Tense, nullptr},
    {"subhonor", FieldKind::Flag, SetMrcifTre_SubHonorAble, IsMrcifTre_SubHonorAble, nullptr},
    {"honorword", FieldKind::Flag,
     [](Mrcif *m, int on) { return SetMrcifHonorType(m, on ? 16 : 0); }, GetMrcifHonorType, nullptr},
};

// One item of a field's value: a number or one of its names.
bool itemValue(const Field &f, const std::string &item, int *out)
{
    long n = 0;
    // A number goes through without a look at the names; one that does not suit the field is
    // caught later, when applyFields reads it back.
    if (parseNum(item, &n)) {
        if (n < INT_MIN || n > INT_MAX)
            return false;
        *out = static_cast<int>(n);
        return true;
    }
    for (const FieldName &x : kFieldNames)
        if (std::strcmp(f.key, x.key) == 0 && item == x.name) {
            *out = x.value;
            return true;
        }
    // Fields without an engine table end up at -1 too, so an unknown name fails the same way for
    // both kinds.
    int v = f.lookup ? f.lookup(item.c_str()) : -1;
    if (v < 0)
        return false;
    *out = v;
    return true;
}

// Turns the text after '=' into the integer passed to the setter. Lists are joined bit by bit:
// after=verb,adj gives 8 | 16 = 24. Flags take 0 or 1 and no names.
bool fieldValue(const Field &f, const std::string &v, int *out)
{
    if (f.kind == FieldKind::Flag) {
        long n = 0;
        if (!parseNum(v, &n) || (n != 0 && n != 1))
            return false;
        *out = static_cast<int>(n);
        return true;
    }
    if (f.kind == FieldKind::Value)
        return itemValue(f, v, out);
    *out = 0;
    std::stringstream in(v);
    std::string item;
    int n = 0, x = 0;
    while (std::getline(in, item, ',')) {
        if (!itemValue(f, item, &x))
            return false;
        *out |= x;
        ++n;
    }
    // getline yields nothing for an empty value or after a last comma, so both are tested here: n
    // > 0 refuses "", and the look at the last character refuses "verb,". The order matters, as
    // back() needs a non-empty string.
    return n > 0 && v.back() != ',';
}

// The field still reads what was written, after every field of the record.
bool fieldHolds(const Field &f, const Mrcif &m, int v)
{
    int got = f.get(&m);
    switch (f.kind) {
    case FieldKind::List:
        // Further bits are allowed, since other fields or the raw bytes may have set some of the
        // same family.
        return (got & v) == v;
    case FieldKind::Flag:
        // Compares truth, not value, because a getter may report a set flag as some other non-zero
        // number; honorword, for one, is stored by passing 16.
        return (got != 0) == (v != 0);
    default:
        return got == v;
    }
}

// A record line being read: the record, what its Minf byte is made of, and its named
// fields.
struct Draft {
    // Points at the caller's record and does not own it. Most readers write straight through it;
    // the parts of Minf and the named fields wait here until the whole line is read.
    Rec *r;
    int pos = 0, sound = 0, allo = 0;
    // Tells minf=0 apart from a line that has no minf key.
    bool minfSet = false;
    unsigned char minf = 0;
    struct Given {
        const Field *field;
        int value;
        std::string text; // KEY=VALUE as written
    };
    // Held back instead of being applied at once, because they must go in by kFields order and not
    // by their order on the line.
    std::vector<Given> fields;
};

bool readSound(const std::string &v, int, Draft *d) { return parseSound(v, &d->sound); }

bool readAllo(const std::string &v, int, Draft *d)
{
    long n = 0;
    if (!parseNum(v, &n) || (n != 0 && n != 1))
        return false;
    d->allo = static_cast<int>(n);
    return true;
}

// The given byte replaces the one made of part of speech, sound and allo, wherever the key stands
// on the line. The part-of-speech token must still be valid.
bool readMinf(const std::string &v, int, Draft *d)
{
    d->minfSet = true;
    return byteValue(v, &d->minf);
}

// attr starts at byte 8 of Mrcif, so the index is the byte number less 8: "b17" writes attr[9].
bool readAttr(const std::string &v, int i, Draft *d) { return byteValue(v, &d->r->attr[i]); }

// Unit count and lengths.
bool readCpnoun(const std::string &v, int, Draft *d)
{
    // The count goes to attr[9] and the lengths follow from attr[10]: cpnoun=2,3 sets attr[9]=2,
    // attr[10]=2, attr[11]=3. Slots past the last length keep what they had. An empty value sets
    // the count to 0.
    std::vector<long> lens;
    std::stringstream in(v);
    std::string part;
    long n = 0;
    while (std::getline(in, part, ',')) {
        if (!parseNum(part, &n) || n < 0 || n > 63)
            return false;
        lens.push_back(n);
    }
    // Six lengths fill attr[10] to attr[15], the end of the array; a seventh would write past it.
    if (lens.size() > 6)
        return false;
    d->r->attr[9] = static_cast<unsigned char>(lens.size());
    for (size_t u = 0; u < lens.size(); ++u)
        d->r->attr[10 + u] = static_cast<unsigned char>(lens[u]);
    return true;
}

// A single character is taken as its character code and anything longer as a number, so recst=5
// stores 0x35 while recst=0x05 stores 5.
bool readRecSt(const std::string &v, int, Draft *d)
{
    if (v.size() != 1)
        return byteValue(v, &d->r->recSt);
    d->r->recSt = static_cast<unsigned char>(v[0]);
    return true;
}

bool readDate(const std::string &v, int i, Draft *d) { return byteValue(v, &d->r->date[i]); }

// The first two words are 16-bit.
bool readPostRes(const std::string &v, int i, Draft *d)
{
    long n = 0;
    // The third word has no range check; its low 32 bits are kept, so -1 is accepted and stored as
    // FFFFFFFF.
    if (!parseNum(v, &n) || (i < 2 && (n < 0 || n > 0xFFFF)))
        return false;
    d->r->postRes[i] = static_cast<unsigned>(n);
    return true;
}

bool readEditId(const std::string &v, int, Draft *d) { return parseNum(v, &d->r->editId); }

// Setting hasSyn adds a 128-byte block to an edit record and four bytes to a packed one.
bool readSyn(const std::string &v, int, Draft *d)
{
    d->r->hasSyn = true;
    return parseNum(v, &d->r->synId);
}

bool readSem(const std::string &v, int, Draft *d)
{
    d->r->hasSem = true;
    // The limit is the size of the block in the file; editRecord subtracts this length from 128 to
    // pad it, which would wrap around for a longer value. An empty value passes and gives a block
    // of zeros.
    return parseHex(v, &d->r->sem) && d->r->sem.size() <= 128;
}

bool readLocPos(const std::string &v, int, Draft *d)
{
    d->r->hasLocPos = true;
    return parseNum(v, &d->r->locPos);
}

// Keys that write the record as they are read; arg is the reader's own.
struct RecKey {
    const char *key;
    bool (*read)(const std::string &v, int arg, Draft *d);
    // The index into attr, date, postRes, pm or rule, which lets one reader serve several keys;
    // readers of a single field ignore it.
    int arg;
};

// These readers assign directly, so when two keys touch the same byte, such as cpnoun and b17, the
// one further right on the line wins.
const RecKey kRecKeys[] = {
    {"sound", readSound, 0},   {"allo", readAllo, 0},       {"minf", readMinf, 0},
    {"expn", readAttr, 1},     {"conn", readAttr, 2},       {"furt", readAttr, 3},
    {"inxi", readAttr, 4},     {"bres", readAttr, 5},       {"usrh", readAttr, 6},
    {"usrl", readAttr, 7},     {"attav", readAttr, 8},      {"b17", readAttr, 9},
    {"b18", readAttr, 10},     {"b19", readAttr, 11},       {"b20", readAttr, 12},
    {"b21", readAttr, 13},     {"b22", readAttr, 14},       {"b23", readAttr, 15},
    {"cpnoun", readCpnoun, 0}, {"recst", readRecSt, 0},     {"tyear", readDate, 0},
    {"tmonth", readDate, 1},   {"tdate", readDate, 2},      {"postres1", readPostRes, 0},
    {"postres2", readPostRes, 1}, {"postres3", readPostRes, 2}, {"editid", readEditId, 0},
    {"syn", readSyn, 0},       {"sem", readSem, 0},         {"locpos", readLocPos, 0},
};

bool readPm(const std::string &v, int i, Draft *d)
{
    int pos = 0;
    if (!parsePos(v, &pos))
        return false;
    d->r->pm[i] = static_cast<unsigned char>(pos);
    return true;
}

// Unlike pm_o and pm_s, these two take a plain byte and no part-of-speech names.
bool readPme(const std::string &v, int i, Draft *d) { return byteValue(v, &d->r->pm[i]); }

// Accepts the signed 32-bit range, since subRecord stores the value as a 32-bit word.
bool readRule(const std::string &v, int i, Draft *d)
{
    long n = 0;
    if (!parseNum(v, &n) || n < INT32_MIN || n > INT32_MAX)
        return false;
    d->r->rule[i] = n;
    return true;
}

// The keys of a substitution record.
const RecKey kSubKeys[] = {
    {"pm_o", readPm, 0},     {"pme_o", readPme, 1},       {"pm_s", readPm, 2},
    {"pme_s", readPme, 3},   {"sbst", readRule, 0},       {"stst", readRule, 1},
    {"ruleid", readRule, 2}, {"intruleid", readRule, 3},  {"recst", readRecSt, 0},
    {"locpos", readLocPos, 0},
};

// The named fields over the raw bytes, through the engine's setters in the order of
// kFields; each must then still read what it was given.
bool applyFields(Draft *d, int line, std::string *err)
{
    // All the pointers lead into kFields, so comparing them gives the table order. The sort is
    // stable, so a key given twice is applied in the order written, and both values must then pass
    // the read-back check.
    std::stable_sort(
        d->fields.begin(), d->fields.end(),
        [](const Draft::Given &a, const Draft::Given &b) { return a.field < b.field; });
    // Cleared first, so the parts of Mrcif outside the 16 copied bytes are zero when the setters
    // and getters look at them.
    Mrcif m{};
    // The raw copy relies on the 16 bytes from Minf on lying in Mrcif in the same order as in
    // attr.
    unsigned char *bytes = reinterpret_cast<unsigned char *>(&m) + offsetof(Mrcif, Minf);
    std::memcpy(bytes, d->r->attr, sizeof d->r->attr);
    for (const Draft::Given &g : d->fields)
        if (g.field->set(&m, g.value) != 1) {
            *err = lineMsg(line, g.text + " does not apply to this record");
            return false;
        }
    // A second loop, because a later setter may change bits that an earlier one wrote; checking
    // right after each call would miss that.
    for (const Draft::Given &g : d->fields)
        if (!fieldHolds(*g.field, m, g.value)) {
            *err = lineMsg(line, g.text + " does not read back beside the other keys");
            return false;
        }
    // Copied back once all checks have passed, so a rejected field leaves attr as the raw keys
    // made it.
    std::memcpy(d->r->attr, bytes, sizeof d->r->attr);
    return true;
}

// A word token: text converted to the jamo code, or <hex> taken as it is.
bool parseWord(const std::string &w, const std::string &shown, int line, std::string *out,
               std::string *err)
{
    // "<E0:A1>" is taken as the bytes E0 A1 with no conversion. The size test keeps a lone "<"
    // from matching both ends, and "<>" is refused as empty. A zero byte is refused too.
    if (w.size() >= 2 && w.front() == '<' && w.back() == '>') {
        if (!parseHex(w.substr(1, w.size() - 2), out) || out->empty() ||
            out->find('\0') != std::string::npos) {
            *err = lineMsg(line, "bad hex word " + shown);
            return false;
        }
    } else if (!toJamo(w, out)) {
        *err = lineMsg(line, "word does not convert to the jamo code");
        return false;
    }
    return true;
}

// The KEY=VALUE tokens from tok[first] on, read by keys (and, with named, the
// named fields of kFields).
template <size_t N>
bool parseKeys(const std::vector<std::string> &tok, const std::vector<std::string> &shown,
               size_t first, const RecKey (&keys)[N], bool named, int line, Draft *d,
               std::string *err)
{
    for (size_t i = first; i < tok.size(); ++i) {
        // Splits at the first '=', so a value may contain further ones.
        size_t eq = tok[i].find('=');
        if (eq == std::string::npos) {
            *err = lineMsg(line, "expected KEY=VALUE: " + shown[i]);
            return false;
        }
        // Looked up separately because conversion to KS C 5601 changes the byte length of Korean
        // text, so an offset in tok need not fit shown.
        size_t shownEq = shown[i].find('=');
        std::string k = tok[i].substr(0, eq), v = tok[i].substr(eq + 1);
        const RecKey *rk = nullptr;
        for (const RecKey &x : keys)
            if (k == x.key)
                rk = &x;
        const Field *f = nullptr;
        // With named false no field is found, and a key such as "irv" in a substitution record is
        // reported as unknown.
        for (const Field &x : kFields)
            if (named && k == x.key)
                f = &x;
        bool ok = false;
        // A key from the record table is preferred to a field of the same name.
        if (rk) {
            ok = rk->read(v, rk->arg, d);
        } else if (f) {
            int value = 0;
            ok = fieldValue(*f, v, &value);
            if (ok)
                d->fields.push_back({f, value, shown[i]});
        } else {
            *err = lineMsg(line, "unknown key " + shown[i].substr(0, shownEq));
            return false;
        }
        if (!ok) {
            *err = lineMsg(line, "bad value for " + k + ": " + shown[i].substr(shownEq + 1));
            return false;
        }
    }
    return true;
}

// One record: WORD POS [KEY=VALUE]..., or WORD SUBWORD [KEY=VALUE]... in a
// substitution dictionary. tok: the tokens in KS C 5601; shown: the same as
// the source wrote them, for messages.
bool parseRecord(const std::vector<std::string> &tok, const std::vector<std::string> &shown,
                 int line, bool sub, Rec *r, std::string *err)
{
    // tok[0] exists because parseSource skips blank lines before calling this.
    if (!parseWord(tok[0], shown[0], line, &r->word, err))
        return false;
    if (tok.size() < 2) {
        *err = lineMsg(line, sub ? "substitute missing" : "part of speech missing");
        return false;
    }
    Draft d;
    d.r = r;
    r->line = line;
    // Substitution records have no Minf byte and no named fields, so they finish here and attr
    // stays zero.
    if (sub)
        return parseWord(tok[1], shown[1], line, &r->subWord, err) &&
               parseKeys(tok, shown, 2, kSubKeys, false, line, &d, err);
    if (!parsePos(tok[1], &d.pos)) {
        *err = lineMsg(line, "unknown part of speech " + shown[1]);
        return false;
    }
    if (!parseKeys(tok, shown, 2, kRecKeys, true, line, &d, err))
        return false;
    // Put together after all keys are read, as sound, allo and minf may come in any order. A noun
    // (1) with sound=c (32) and allo=1 (0x80) gives 0xA1.
    r->attr[0] = d.minfSet ? d.minf
                           : static_cast<unsigned char>(d.pos | d.sound | (d.allo ? 0x80 : 0));
    // Comes last because the setters work on the finished bytes, Minf included.
    return applyFields(&d, line, err);
}

// Header keys of the bytes from 996 on, which a substitution dictionary keeps zero.
const char *const kMorphHeaderKeys[] = {"mode",   "codetype", "editfreq",
                                        "etyear", "etmonth",  "etdate"};

// Stores one '!' line into the header. Values arrive as KS C 5601 text, or as the raw bytes of a
// source already in that code, and the text fields keep them unchanged.
bool parseHeaderKey(const std::string &k, const std::string &v, bool sub, Header *h,
                    std::string *err, int line)
{
    long n = 0;
    bool ok = true;
    // Checked before the key is interpreted, so these keys are refused in a substitution source
    // even when their value is valid.
    for (const char *m : kMorphHeaderKeys)
        if (sub && k == m) {
            *err = lineMsg(line, "a substitution dictionary has no header key " + k);
            return false;
        }
    if (k == "mode") {
        ok = v == "edit" || v == "packed";
        h->mode = v == "packed" ? 2 : 0;
    } else if (k == "mast") {
        ok = v.size() == 1;
        if (ok)
            h->mast = static_cast<unsigned char>(v[0]);
    } else if (k == "dictype") {
        ok = v.size() == 1;
        if (ok)
            h->dicType = static_cast<unsigned char>(v[0]);
    } else if (k == "description" || k == "dicname" || k == "username" || k == "dicfilename") {
        std::string &f = k == "description" ? h->description
                         : k == "dicname"   ? h->dicName
                         : k == "username"  ? h->userName
                                            : h->dicFileName;
        // Length is not checked here; putText cuts the text to its slot when the header is
        // written.
        f = v;
    } else if (k == "major" || k == "minor" || k == "etyear" || k == "etmonth" ||
               k == "etdate") {
        ok = parseNum(v, &n) && n >= 0 && n <= 255;
        int &f = k == "major"    ? h->major
                 : k == "minor"  ? h->minor
                 : k == "etyear" ? h->etYear
                 : k == "etmonth" ? h->etMonth
                                  : h->etDate;
        f = static_cast<int>(n);
    } else if (k == "dicid") {
        ok = parseNum(v, &h->dicId);
    } else if (k == "codetype") {
        ok = parseNum(v, &h->codeType);
    } else if (k == "editfreq") {
        ok = parseNum(v, &h->editFreq);
    } else if (k == "opened") {
        ok = parseNum(v, &h->opened);
    } else {
        *err = lineMsg(line, "unknown header key " + k);
        return false;
    }
    if (!ok)
        *err = lineMsg(line, "bad value for " + k + ": " + v);
    return ok;
}

// Reads the source line by line and stops at the first bad line with a message in *err. Records
// are added in source order, so on failure *recs holds those before the bad line.
bool parseSource(const std::string &source, bool ksc, bool sub, Header *h,
                 std::vector<Rec> *recs, std::string *err)
{
    std::istringstream in(source);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // Removes the carriage return of a CRLF line end, so that messages show the line without
        // it.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        std::string text;
        // A source already in KS C 5601 is used as it is; otherwise the whole line is converted
        // first, comments included, so a comment with characters outside that set also fails.
        if (ksc)
            text = raw;
        else if (!utf8ToKsc(raw, &text)) {
            *err = lineMsg(line, "not UTF-8 text that KS C 5601 can hold");
            return false;
        }
        size_t first = text.find_first_not_of(kBlanks);
        if (first == std::string::npos || text[first] == '#')
            continue;
        if (text[first] == '!') {
            // The key runs from '!' to the first blank and the value takes the rest of the line:
            // "!dicname my words" gives "my words". Blanks around the value are dropped and inner
            // ones kept. A key with nothing after it gets an empty value.
            size_t sp = text.find_first_of(kBlanks, first);
            std::string k = text.substr(first + 1, sp == std::string::npos ? std::string::npos
                                                                           : sp - first - 1);
            std::string v;
            if (sp != std::string::npos) {
                size_t vb = text.find_first_not_of(kBlanks, sp);
                if (vb != std::string::npos) {
                    size_t ve = text.find_last_not_of(kBlanks);
                    v = text.substr(vb, ve - vb + 1);
                }
            }
            if (!parseHeaderKey(k, v, sub, h, err, line))
                return false;
            continue;
        }
        Rec r;
        if (!parseRecord(splitBlanks(text), splitBlanks(raw), line, sub, &r, err))
            return false;
        recs->push_back(r);
    }
    return true;
}

// Unsigned bytes; a prefix sorts first.
bool wordLess(const Rec &a, const Rec &b)
{
    size_t n = std::min(a.word.size(), b.word.size());
    // memcmp compares unsigned bytes. Comparing plain char could sort bytes from 0x80 up before
    // ASCII where char is signed.
    int c = std::memcmp(a.word.data(), b.word.data(), n);
    return c ? c < 0 : a.word.size() < b.word.size();
}

// Cuts the text at size and adds no end mark. Shorter text is followed by the zeros the header was
// filled with, but text that fills the slot has none.
void putText(std::string &f, long off, const std::string &text, size_t size)
{
    for (size_t i = 0; i < text.size() && i < size; ++i)
        f[static_cast<size_t>(off) + i] = text[i];
}

// Bytes 0..995, which both kinds of dictionary share, with the kind's check string.
std::string headerStart(const Header &h, long recNum, long recDataPos, long recInfoPos,
                        const unsigned char *check, size_t checkSize)
{
    // Zero-filled at full size, so offsets not written below read as zero and put8 and put32 stay
    // inside the string.
    std::string f(static_cast<size_t>(kHeadSize), '\0');
    put32(f, 0, kHeadSize);
    put8(f, 4, h.mast);
    put8(f, 5, h.dicType);
    put8(f, 6, h.major);
    put8(f, 7, h.minor);
    putText(f, 8, h.description, 256);
    putText(f, 264, h.dicName, 80);
    putText(f, 344, h.userName, 80);
    putText(f, 424, h.dicFileName, 256);
    put32(f, 680, h.dicId);
    put32(f, 684, -1);
    put32(f, 688, recDataPos);
    put32(f, 692, recInfoPos);
    put32(f, 700, recNum);
    put32(f, 816, h.opened);
    put8(f, 824, 19); // century of the two statistics times
    put8(f, 835, 19);
    for (size_t i = 0; i < checkSize; ++i)
        put8(f, 912 + static_cast<long>(i), check[i]);
    return f;
}

// Adds the fields from 996 on to the common part. Substitution files use headerStart alone, which
// leaves this range zero.
std::string header(const Header &h, long recNum, int mode, long recDataPos, long recInfoPos,
                   long cpArchivePos, long cpWordNum, long cpMrcifNum)
{
    std::string f =
        headerStart(h, recNum, recDataPos, recInfoPos, kCheckString, sizeof kCheckString);
    put8(f, 996, h.etYear);
    put8(f, 997, h.etMonth);
    put8(f, 998, h.etDate);
    put32(f, 1000, h.editFreq);
    put32(f, 1004, h.codeType);
    put32(f, 1008, mode);
    put32(f, 1012, cpArchivePos);
    put32(f, 1016, cpWordNum);
    put32(f, 1020, cpMrcifNum);
    return f;
}

// Appends a 12-byte head, the word, 36 fixed bytes and up to two blocks of 128. A three-byte word
// with neither syn nor sem takes 12 + 3 + 36 = 51 bytes; syn and sem add 128 each.
void editRecord(std::string &f, const Rec &r, long locPos)
{
    append32(f, static_cast<long>(r.word.size()));
    // This word and the next tell a reader which optional blocks follow, so they must agree with
    // the two conditions at the end.
    append32(f, r.hasSyn ? 1 : 0);
    append32(f, r.hasSem ? 1 : 0);
    f += r.word;
    append8(f, r.recSt);
    for (unsigned char b : r.date)
        append8(f, b);
    append32(f, locPos);
    for (unsigned char b : r.attr)
        append8(f, b);
    append16(f, r.postRes[0]);
    append16(f, r.postRes[1]);
    append32(f, static_cast<long>(r.postRes[2]));
    append32(f, r.editId);
    if (r.hasSyn) {
        append32(f, r.synId);
        // Fills the block to 128 bytes after the four-byte id.
        f.append(124, '\0');
    }
    if (r.hasSem) {
        f += r.sem;
        f.append(128 - r.sem.size(), '\0');
    }
}

// n, m, the word, the substitute and the 52-byte block: RecSt, three date
// bytes, LocPos, the four part-of-speech bytes, four reserved words of -1 and
// the 24-byte rule.
void subRecord(std::string &f, const Rec &r, long locPos)
{
    append32(f, static_cast<long>(r.word.size()));
    append32(f, static_cast<long>(r.subWord.size()));
    f += r.word;
    f += r.subWord;
    append8(f, r.recSt);
    // The date bytes are zero because substitution records have no date keys.
    f.append(3, '\0');
    append32(f, locPos);
    for (unsigned char b : r.pm)
        append8(f, b);
    for (int i = 0; i < 4; ++i)
        append32(f, -1);
    for (long v : r.rule)
        append32(f, v);
    // The four rule values take 16 bytes; these two zero words bring the rule to 24.
    append32(f, 0);
    append32(f, 0);
}

// Jamo groups of a word, each one character (at most five bytes).
std::vector<std::string> groups(const std::string &w)
{
    // Bytes under 0x80 or above 0xE0 stand alone. 0xE0 takes up to two bytes after it, fewer at
    // the end of the word. Joining the groups in order gives the word back unchanged.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < w.size()) {
        unsigned char b = static_cast<unsigned char>(w[i]);
        size_t len = 1;
        if (b == 0xE0) {
            len = std::min<size_t>(3, w.size() - i);
        } else if (b >= 0x80 && b < 0xE0) {
            unsigned char last = b;
            while (i + len < w.size() && len < kPieceSize) {
                unsigned char c = static_cast<unsigned char>(w[i + len]);
                // A group goes on through bytes 0xA0 to 0xDF, but once one from 0xC0 up is seen, a
                // lower one starts a new group. So B0 C1 A2 splits into B0 C1 and A2, while 88 A1
                // C5 stays whole.
                if (c < 0xA0 || c >= 0xE0 || (last >= 0xC0 && c < 0xC0))
                    break;
                last = c;
                ++len;
            }
        }
        out.push_back(w.substr(i, len));
        i += len;
    }
    return out;
}

// Whole groups joined into pieces of at most five bytes.
std::vector<std::string> pieces(const std::string &w)
{
    std::vector<std::string> out;
    std::string cur;
    for (const std::string &g : groups(w)) {
        // Tested before adding, so a group is not split between pieces: groups of 3, 2 and 3 bytes
        // give pieces of 5 and 3. A group has at most five bytes, so cur is not empty when it is
        // stored here.
        if (cur.size() + g.size() > kPieceSize) {
            out.push_back(cur);
            cur.clear();
        }
        cur += g;
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// The 19-byte attribute entry of bytes 8..23, or "" when they cannot be packed.
std::string attrEntry(const Rec &r, std::string *why)
{
    // An empty string stands for failure to the caller, with the reason in *why.
    if (r.attr[0] == 0) {
        *why = "Minf 0 cannot be packed";
        return "";
    }
    std::string e(1, static_cast<char>(r.attr[0]));
    // a marks the non-zero bytes among attr[1..8] and b those among attr[9..15]; body holds their
    // values in order. With attr[0]=0x21, attr[2]=5 and attr[9]=2 the entry is 21 03 05 02 02 01,
    // then zeros.
    unsigned a = 0, b = 0;
    std::string body;
    for (int i = 1; i <= 8; ++i)
        if (r.attr[i]) {
            a |= 1u << (i - 1);
            body.push_back(static_cast<char>(r.attr[i]));
        }
    for (int i = 9; i <= 15; ++i)
        if (r.attr[i]) {
            b |= 1u << (i - 9);
            body.push_back(static_cast<char>(r.attr[i]));
        }
    if (a || b) {
        // Bit 1 says that mask a is present and bit 2 that b is. With neither, this byte is left
        // out and zeros follow Minf.
        e.push_back(static_cast<char>((a ? 1 : 0) | (b ? 2 : 0)));
        e += body;
        if (a)
            e.push_back(static_cast<char>(a));
        if (b)
            e.push_back(static_cast<char>(b));
    }
    // Keeps at least one zero at the end of the slot. The one case over the limit is all fifteen
    // bytes non-zero: 1 + 1 + 15 + 2 = 19.
    if (e.size() > kAttrEntrySize - 1) {
        *why = "too many non-zero attribute bytes to pack";
        return "";
    }
    e.resize(kAttrEntrySize, '\0');
    return e;
}

// Names the first field that the packed record cannot hold, or returns "" when there is none. syn
// and locpos are not tested, since that record has places for them.
std::string packedFieldsOutside(const Rec &r)
{
    if (r.recSt != 'i')
        return "recst";
    if (r.date[0] || r.date[1] || r.date[2])
        return "the edit date";
    if (r.postRes[0] || r.postRes[1] || r.postRes[2])
        return "postres";
    if (r.editId)
        return "editid";
    if (r.hasSem)
        return "sem";
    return "";
}

// Turns a symbolic base into a file offset using the finished layout. The result is not compared
// with the file size here; build does that, with the length of the patch counted in.
bool resolvePatch(const Patch &p, const Layout &lay, long *at, std::string *err)
{
    long base = 0;
    const std::string &b = p.base;
    long n = 0;
    if (b.empty()) {
        base = 0;
    } else if (b == "idx") {
        base = lay.recInfoPos;
    } else if (b == "data") {
        base = lay.recDataPos;
    } else if (b == "cpw") {
        // N counts from 0 in the sorted order of the records, not in source order.
        base = lay.cpArchivePos;
    } else if (b.compare(0, 4, "rec:") == 0 && parseNum(b.substr(4), &n) && n >= 0 &&
               n < static_cast<long>(lay.recPos.size())) {
        base = lay.recPos[static_cast<size_t>(n)];
    } else if (b.compare(0, 4, "cpm:") == 0 && parseNum(b.substr(4), &n) && n >= 1 &&
               lay.cpMrcifPos >= 0) {
        base = lay.cpMrcifPos + (n - 1) * static_cast<long>(kAttrEntrySize);
    } else {
        *err = "patch base " + b + " does not exist in this file";
        return false;
    }
    // A negative position means the layout has no such part, so adding the offset to it would
    // point at an unrelated place.
    if (base < 0) {
        *err = "patch base " + b + " does not exist in this file";
        return false;
    }
    *at = base + p.offset;
    return true;
}

} // namespace

// Reads forms such as "0x10=FF", "idx+4=00000001" or "rec:0=01". Whether the base exists is not
// known until the file is laid out, so resolvePatch checks that. *out is set on success alone.
bool parsePatch(const std::string &spec, Patch *out, std::string *err)
{
    size_t eq = spec.find('=');
    if (eq == std::string::npos) {
        *err = "patch needs BASE[+OFFSET]=HEX: " + spec;
        return false;
    }
    std::string where = spec.substr(0, eq);
    Patch p;
    if (!parseHex(spec.substr(eq + 1), &p.bytes) || p.bytes.empty()) {
        *err = "patch bytes must be hex: " + spec;
        return false;
    }
    size_t plus = where.find('+');
    std::string base = where.substr(0, plus);
    std::string off = plus == std::string::npos ? "" : where.substr(plus + 1);
    long n = 0;
    // A bare number becomes an offset from the start of the file, with the base left empty.
    if (plus == std::string::npos && parseNum(base, &n)) {
        p.offset = n;
    } else {
        p.base = base;
        if (!off.empty() && !parseNum(off, &p.offset)) {
            *err = "bad patch offset: " + spec;
            return false;
        }
    }
    *out = p;
    return true;
}

// Parses, sorts, lays out the tables and records, then writes the index and the header with the
// positions found, and finally applies patches and cuts. *file and *layoutOut are set just when
// all of this succeeds.
bool build(const std::string &source, const Options &opt, std::string *file, std::string *err,
           Layout *layoutOut)
{
    Header h;
    std::vector<Rec> recs;
    if (!parseSource(source, opt.ksc, opt.sub, &h, &recs, err))
        return false;
    // A negative option leaves the choice to the source's "!mode" line.
    int mode = opt.mode >= 0 ? opt.mode : h.mode;
    if (opt.sub && mode != 0) {
        *err = "a substitution dictionary has one record layout";
        return false;
    }
    if (opt.mast)
        h.mast = opt.mast;
    // Must come before the layout, since index slots, default LocPos values and rec:N all use the
    // sorted position. Equal words keep their source order because the sort is stable.
    std::stable_sort(recs.begin(), recs.end(), wordLess);
    long n = static_cast<long>(recs.size());
    if (n > 0x7FFFFFFFL) {
        *err = "too many records";
        return false;
    }

    Layout lay;
    std::string tables, data;
    long cpWordNum = 0, cpMrcifNum = 0;
    long dataPos = kHeadSize;
    if (mode == 2) {
        // Word pieces numbered by frequency, so the common ones take one byte.
        std::map<std::string, size_t> pieceIdx;
        std::vector<std::pair<std::string, long>> pieceList; // piece, count
        // Holds positions in pieceList, by first appearance; the numbers written to the file are
        // not known until all words are counted.
        std::vector<std::vector<size_t>> recPieces(recs.size());
        std::map<std::string, long> attrNum;
        std::vector<std::string> attrList;
        std::vector<long> recAttr(recs.size());
        // First pass: checks and counts only. Record data must wait, as both the piece numbers and
        // the start of the data depend on all the records.
        for (size_t i = 0; i < recs.size(); ++i) {
            const Rec &r = recs[i];
            std::string why = packedFieldsOutside(r);
            if (!why.empty()) {
                *err = lineMsg(r.line, why + " lies outside bytes 8..23 and cannot be packed");
                return false;
            }
            if (r.word.size() > 1023) {
                *err = lineMsg(r.line, "word longer than 1023 bytes");
                return false;
            }
            std::string e = attrEntry(r, &why);
            if (e.empty()) {
                *err = lineMsg(r.line, why);
                return false;
            }
            // Records with equal attribute bytes share one table entry. Entries are numbered from
            // 1, so the number is the list size right after adding.
            auto it = attrNum.find(e);
            if (it == attrNum.end()) {
                attrList.push_back(e);
                it = attrNum.emplace(e, static_cast<long>(attrList.size())).first;
            }
            recAttr[i] = it->second;
            for (const std::string &p : pieces(r.word)) {
                auto pit = pieceIdx.find(p);
                if (pit == pieceIdx.end()) {
                    pieceList.push_back({p, 0});
                    pit = pieceIdx.emplace(p, pieceList.size() - 1).first;
                }
                ++pieceList[pit->second].second;
                recPieces[i].push_back(pit->second);
            }
        }
        // A two-byte piece number must keep its top bit clear, because that bit marks the one-byte
        // form; 32767 is the largest that does.
        if (pieceList.size() > 32767) {
            *err = "more than 32767 word pieces";
            return false;
        }
        // The record stores the attribute number in 16 bits.
        if (attrList.size() > 65535) {
            *err = "more than 65535 attribute entries";
            return false;
        }
        std::vector<size_t> order(pieceList.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Most frequent first. The stable sort settles ties by first appearance, so the same
        // source gives the same file.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return pieceList[a].second > pieceList[b].second;
        });
        std::vector<long> number(pieceList.size());
        for (size_t k = 0; k < order.size(); ++k) {
            // The inverse of order, counted from 1: the piece placed k-th in the table gets number
            // k + 1, which keeps numbers and table slots in step.
            number[order[k]] = static_cast<long>(k + 1);
            std::string p = pieceList[order[k]].first;
            p.resize(kPieceSize, '\0');
            tables += p;
        }
        lay.cpArchivePos = kHeadSize;
        lay.cpMrcifPos = kHeadSize + static_cast<long>(tables.size());
        for (const std::string &e : attrList)
            tables += e;
        cpWordNum = static_cast<long>(pieceList.size());
        cpMrcifNum = static_cast<long>(attrList.size());
        dataPos = kHeadSize + static_cast<long>(tables.size());
        for (size_t i = 0; i < recs.size(); ++i) {
            const Rec &r = recs[i];
            long loc = r.hasLocPos ? r.locPos : static_cast<long>(i);
            std::string wd;
            for (size_t idx : recPieces[i]) {
                long num = number[idx];
                // Number 5 is written as the byte 85, and 300 as 01 2C. The top bit of the first
                // byte tells the two forms apart.
                if (num <= 127)
                    append8(wd, 0x80 | num);
                else
                    append16(wd, num);
            }
            bool shortIdx = loc >= 0 && loc <= 0xFFFF;
            // Counts the bytes after the first one. With no syn, a short LocPos and three one-byte
            // pieces it is 2 + 2 + 3 = 7, the lead byte is 0x40 | 7 = 0x47, and the record takes 8
            // bytes.
            long L = (r.hasSyn ? 4 : 0) + (shortIdx ? 2 : 4) + 2 + static_cast<long>(wd.size());
            // L shares its byte with two flag bits and so has six bits; 64 would spill into the
            // LocPos flag.
            if (wd.size() > 62 || L > 63) {
                *err = lineMsg(r.line, "word needs too many pieces to be packed");
                return false;
            }
            // Taken before the record is appended, so it is the offset of its lead byte in the
            // finished file.
            lay.recPos.push_back(dataPos + static_cast<long>(data.size()));
            append8(data, (r.hasSyn ? 0x80 : 0) | (shortIdx ? 0x40 : 0) | L);
            if (r.hasSyn)
                append32(data, r.synId);
            if (shortIdx)
                append16(data, loc);
            else
                append32(data, loc);
            append16(data, recAttr[i]);
            data += wd;
        }
    } else {
        for (size_t i = 0; i < recs.size(); ++i) {
            lay.recPos.push_back(dataPos + static_cast<long>(data.size()));
            long loc = recs[i].hasLocPos ? recs[i].locPos : static_cast<long>(i);
            if (opt.sub)
                subRecord(data, recs[i], loc);
            else
                editRecord(data, recs[i], loc);
        }
    }
    lay.recDataPos = dataPos;
    lay.recInfoPos = dataPos + static_cast<long>(data.size());

    // Rounds up to whole blocks, and no records give no blocks. An explicit count is used as it
    // is; if it is too small for n, the records beyond it stay in the data but get no index slot.
    long blocks = opt.blocks >= 0 ? opt.blocks : (n + kBlockSlots - 1) / kBlockSlots;
    std::string index;
    append32(index, blocks);
    // Slots after the last record hold -1, which cannot be mistaken for a position.
    for (long i = 0; i < blocks * kBlockSlots; ++i)
        append32(index, i < n ? lay.recPos[static_cast<size_t>(i)] : -1);

    // Built last because it stores positions and counts that the layout above has just settled.
    std::string f = opt.sub ? headerStart(h, n, lay.recDataPos, lay.recInfoPos, kSubCheckString,
                                          sizeof kSubCheckString)
                            : header(h, n, mode, lay.recDataPos, lay.recInfoPos,
                                     mode == 2 ? lay.cpArchivePos : -1, cpWordNum, cpMrcifNum);
    // This order must match the positions computed earlier: tables right after the header, then
    // data at recDataPos and the index at recInfoPos. For edit and substitution files tables is
    // empty.
    f += tables;
    f += data;
    f += index;

    // Applied in the order given, so a later patch may overwrite an earlier one. The bytes replace
    // an equal number, so the file keeps its size and the layout stays valid.
    for (const Patch &p : opt.patches) {
        long at = 0;
        if (!resolvePatch(p, lay, &at, err))
            return false;
        if (at < 0 || at + static_cast<long>(p.bytes.size()) > static_cast<long>(f.size())) {
            *err = "patch lies outside the file";
            return false;
        }
        f.replace(static_cast<size_t>(at), p.bytes.size(), p.bytes);
    }
    // Done after the patches, so a patch may touch bytes that are then cut off. A limit beyond the
    // end changes nothing, as this does not lengthen the file.
    if (opt.truncate >= 0 && opt.truncate < static_cast<long>(f.size()))
        f.resize(static_cast<size_t>(opt.truncate));
    // Takes bytes off the end of what truncate left; a cut as long as the file or longer leaves it
    // empty.
    if (opt.cut > 0)
        f.resize(opt.cut < static_cast<long>(f.size()) ? f.size() - static_cast<size_t>(opt.cut)
                                                       : 0);
    *file = f;
    if (layoutOut)
        *layoutOut = lay;
    return true;
}

bool build(const std::string &source, const Options &opt, std::string *file, std::string *err)
{
    return build(source, opt, file, err, nullptr);
}

// Builds the whole file in memory before opening the path, so a source that fails to parse leaves
// an existing file as it was.
bool writeFile(const std::string &path, const std::string &source, const Options &opt,
               std::string *err)
{
    std::string f;
    if (!build(source, opt, &f, err))
        return false;
    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out) {
        *err = "cannot write " + path;
        return false;
    }
    bool ok = std::fwrite(f.data(), 1, f.size(), out) == f.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered data may fail to reach the disk until then.
    ok = std::fclose(out) == 0 && ok;
    if (!ok)
        *err = "cannot write " + path;
    return ok;
}

} // namespace dicwriter
