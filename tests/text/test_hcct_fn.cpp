// Character classes and codes: range edges, every code against iconv's conversions, visible marks.
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "text/hcct_fn.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// Tests the functions that sort character codes into numbered classes, decode the first or last
// character of a string, measure runs, find paragraph breaks and replace invisible characters with
// marks. Most tests walk a table of inputs and results; the larger ones sweep whole code ranges
// and use iconv as an independent witness. For those, a code is split into bytes, converted, and
// joined back into a number that can be classified under another code type. User marks are state
// shared by the whole module, so the tests that touch them use a fixture that clears them before
// and after.
std::string bytesOf(unsigned code)
{
    std::string s;
    // The high byte goes first, so 0xB0A1 becomes B0 A1. A code below 0x100 would get a leading
    // zero byte, so the callers pass two-byte codes only.
    s += static_cast<char>(code >> 8);
    s += static_cast<char>(code & 0xFF);
    return s;
}

// One code converted by a single iconv descriptor; "" when refused.
class Iconv {
public:
    // The parameters read from source to target, but iconv_open takes the target first, hence the
    // swap. The object owns the descriptor and closes it on destruction.
    Iconv(const char *from, const char *to) : cd_(iconv_open(to, from)) {}
    ~Iconv()
    {
        // A failed iconv_open returns -1 cast to iconv_t, which must not be passed to iconv_close.
        if (ok())
            iconv_close(cd_);
    }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    std::string operator()(const std::string &in)
    {
        // Null buffers put the descriptor back in its initial state, so a refused or half-read
        // input cannot influence the next conversion on the same descriptor.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // iconv wants a pointer to mutable characters and advances it, so it works on a copy and
        // the caller's string stays as it was.
        std::string src = in;
        char out[16];
        char *ip = &src[0], *op = out;
        size_t il = src.size(), ol = sizeof out;
        // Input bytes left over count as a refusal too, so the caller gets either the complete
        // conversion or an empty string.
        if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il)
            return "";
        // iconv has moved op past the last byte it wrote, so op - out is the output length.
        return std::string(out, op - out);
    }

private:
    iconv_t cd_;
};

// Joins two bytes, high byte first, into one number; the Johab results go through it as well.
// Other sizes give 0, which covers refused input and anything that converts to more than one
// 16-bit unit.
unsigned utf16Value(const std::string &be)
{
    if (be.size() != 2)
        return 0;
    // Without the unsigned casts, a byte such as 0xB0 would be negative where char is signed, and
    // its sign bits would spoil the joined value.
    return static_cast<unsigned char>(be[0]) << 8 | static_cast<unsigned char>(be[1]);
}

} // namespace

TEST(HGGetCharState, ClassOfCodesAtRangeEdges)
{
    // Rows mostly come in pairs on both sides of a boundary: under code type 1, 0x815A is class 11
    // and 0x815B is class 4. The same number can change class with the code type: 0xD441 is class
    // 4 under type 2 but would fall among the class 11 codes 0xAC00 to 0xD7A3 under type 4. Codes
    // such as 0x41 keep their class even under an unknown type, where 0xB0A1 gives 1.
    struct Case {
        unsigned code;
        int codeType, cls;
    } cases[] = {
        // single bytes under every code type
        {0x00, 1, 1}, {0x09, 2, 20}, {0x1A, 1, 56}, {0x1B, 4, 57}, {0x25, 3, 18},
        {0x5C, 1, 44}, {0x7E, 1, 27}, {0x7F, 1, 57},
        // code type 1: legality
        {0x0080, 1, 4}, {0x80FF, 1, 4}, {0x8140, 1, 4}, {0x8141, 1, 11}, {0x815A, 1, 11},
        {0x815B, 1, 4}, {0x8160, 1, 4}, {0x8161, 1, 11}, {0x817A, 1, 11}, {0x817B, 1, 4},
        {0x8180, 1, 4}, {0x8181, 1, 11}, {0x81FE, 1, 11}, {0x81FF, 1, 4}, {0xA0FE, 1, 11},
        {0xA0FF, 1, 4}, {0xA141, 1, 11}, {0xA1A0, 1, 11}, {0xA1A1, 1, 5}, {0xA1FF, 1, 5},
        {0xA200, 1, 5}, {0xA230, 1, 5}, {0xA240, 1, 5}, {0xFEFD, 1, 5}, {0xFEFE, 1, 4},
        {0xFEFF, 1, 4}, {0xFF41, 1, 4},
        // code type 1: extension area edges
        {0xC541, 1, 11}, {0xC57A, 1, 11}, {0xC5A0, 1, 11}, {0xC641, 1, 11}, {0xC652, 1, 11},
        {0xC653, 1, 11}, {0xC65A, 1, 11}, {0xC65B, 1, 5}, {0xC661, 1, 5}, {0xC6A0, 1, 5},
        {0xC741, 1, 5}, {0xB0FF, 1, 5}, {0xB041, 1, 11},
        // code type 1: rows
        {0xB0A1, 1, 11}, {0xC8FE, 1, 11}, {0xB0A0, 1, 11}, {0xC7A0, 1, 5}, {0xC9A1, 1, 5},
        {0xCAA1, 1, 13}, {0xFDFE, 1, 13}, {0xFEA1, 1, 5}, {0xA4A1, 1, 15}, {0xA4FE, 1, 15},
        {0xA5A1, 1, 25}, {0xA5F8, 1, 25}, {0xA5F9, 1, 5}, {0xAAA1, 1, 23}, {0xAAF4, 1, 23},
        {0xAAF5, 1, 5}, {0xABF6, 1, 23}, {0xABF7, 1, 5}, {0xACA1, 1, 24}, {0xACC2, 1, 24},
        {0xACC3, 1, 5}, {0xACD0, 1, 5}, {0xACD1, 1, 24}, {0xACF2, 1, 24}, {0xACF3, 1, 5},
        {0xA6A1, 1, 5}, {0xA8A1, 1, 5}, {0xAFFE, 1, 5},
        // code type 1: single codes and row 0xA3
        {0xA1A5, 1, 5}, {0xA1A6, 1, 73}, {0xA1A9, 1, 36}, {0xA1AD, 1, 27}, {0xA2A6, 1, 5},
        {0xA1BD, 1, 59}, {0xA1C9, 1, 67}, {0xA1CA, 1, 32}, {0xA1CB, 1, 5}, {0xA1CD, 1, 70},
        {0xA2B5, 1, 66}, {0xA2B6, 1, 68}, {0xA3A0, 1, 11}, {0xA3A1, 1, 28}, {0xA3A5, 1, 18},
        {0xA3B0, 1, 14}, {0xA3B9, 1, 14}, {0xA3C1, 1, 12}, {0xA3DC, 1, 71}, {0xA3FA, 1, 12},
        {0xA3FB, 1, 40}, {0xA3FC, 1, 45}, {0xA3FD, 1, 41}, {0xA3FE, 1, 5}, {0xA3FF, 1, 5},
        {0xA7A1, 1, 5}, {0xA7A2, 1, 81}, {0xA7BC, 1, 104}, {0xA7D8, 1, 112}, {0xA7E1, 1, 96},
        {0xA7E2, 1, 5},
        // code type 2
        {0x8341, 2, 4}, {0x8430, 2, 4}, {0x8431, 2, 11}, {0x8861, 2, 11}, {0xD3FE, 2, 11},
        {0xD3FF, 2, 4}, {0xD441, 2, 4}, {0xD8A1, 2, 4}, {0xD930, 2, 4}, {0xD936, 2, 73},
        {0xD97F, 2, 4}, {0xD990, 2, 4}, {0xD991, 2, 5}, {0xDA40, 2, 14}, {0xDA49, 2, 14},
        {0xDA9D, 2, 40}, {0xDA9F, 2, 41}, {0xDAA1, 2, 15}, {0xDAFE, 2, 15}, {0xDB31, 2, 25},
        {0xDD91, 2, 5}, {0xDEF2, 2, 24}, {0xDEFF, 2, 4}, {0xDF31, 2, 4}, {0xE031, 2, 13},
        {0xF9FE, 2, 13}, {0xFA31, 2, 4},
        // code type 4
        {0x0080, 4, 5}, {0xABFF, 4, 5}, {0xAC00, 4, 11}, {0xD7A3, 4, 11}, {0xD7A4, 4, 5},
        {0x4DFF, 4, 5}, {0x4E00, 4, 13}, {0x9FEE, 4, 13}, {0x9FEF, 4, 5}, {0xF900, 4, 13},
        {0xFA0B, 4, 13}, {0xFA0C, 4, 5}, {0x3130, 4, 5}, {0x3131, 4, 15}, {0x318E, 4, 15},
        {0x318F, 4, 5}, {0x3041, 4, 23}, {0x309E, 4, 23}, {0x309F, 4, 5}, {0x30A0, 4, 5},
        {0x30A1, 4, 23}, {0x30FE, 4, 23}, {0x0400, 4, 5}, {0x0401, 4, 24}, {0x0402, 4, 5},
        {0x0410, 4, 24}, {0x044F, 4, 24}, {0x0450, 4, 5}, {0x0451, 4, 24}, {0x0452, 4, 5},
        // any other code type
        {0x0080, 0, 1}, {0xB0A1, 3, 1}, {0xFFFF, 5, 1}, {0x41, 3, 12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HGGetCharState(static_cast<unsigned short>(c.code), c.codeType), c.cls)
            << std::hex << "code 0x" << c.code << " type " << c.codeType;
}

TEST(HGGetCharState, CountsOfClassesOverAllCodes)
{
    std::map<int, int> ks, johab;
    // The counter is wider than 16 bits on purpose: an unsigned short would wrap from 0xFFFF to 0
    // and the loop would not end.
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        ++ks[HGGetCharState(static_cast<unsigned short>(c), 1)];
        ++johab[HGGetCharState(static_cast<unsigned short>(c), 2)];
    }
    // The totals catch a shifted boundary that the edge table misses. Class 13 is 52 rows of 94
    // codes, 0xCA to 0xFD, which makes 4888. Class 11 is 11180: the 11172 syllables iconv knows
    // plus the eight codes 0xC653 to 0xC65A.
    const std::map<int, int> ksExpected = {{11, 11180}, {13, 4888}, {15, 94}, {23, 170},
                                           {24, 68},    {25, 88},   {57, 28}, {5, 13042},
                                           {4, 35727},  {73, 1}};
    for (const auto &e : ksExpected)
        EXPECT_EQ(ks[e.first], e.second) << "class " << e.first << " under code type 1";
    // count() is used because ks[3] would insert an entry, and the naming loop below would then
    // visit a class that no code produced.
    EXPECT_EQ(ks.count(3), 0u) << "no code is class 3";
    const std::map<int, int> johabExpected = {{11, 16480}, {5, 557}, {4, 42912}, {13, 4888}};
    for (const auto &e : johabExpected)
        EXPECT_EQ(johab[e.first], e.second) << "class " << e.first << " under code type 2";
    // Each class that turned up in the sweep must have a name; 73 is the one exception allowed.
    for (const auto &e : ks)
        EXPECT_TRUE(e.first == 73 || HG_CTDSTRING_String(e.first)) << "unnamed class " << e.first;
}

TEST(HGGetCharState, HangulOfCodePage949IsClass11)
{
    Iconv toUcs("CP949", "UTF-16BE");
    ASSERT_TRUE(toUcs.ok());
    std::set<unsigned> iconvHangul, byRuleOnly;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
        for (unsigned trail = 0x41; trail <= 0xFE; ++trail) {
            // The pair is classified directly as a code of type 1 and, separately, converted to
            // UTF-16, so the two answers come from unrelated tables.
            unsigned code = lead << 8 | trail;
            unsigned u = utf16Value(toUcs(bytesOf(code)));
            // This is the Unicode block of precomposed syllables, 0xD7A3 - 0xAC00 + 1 = 11172
            // codes, the number expected after the loops. A refused pair has u == 0 and falls
            // outside.
            bool hangul = u >= 0xAC00 && u <= 0xD7A3;
            int cls = HGGetCharState(static_cast<unsigned short>(code), 1);
            int ext = HGKSGetExtendHngState(static_cast<unsigned short>(code));
            bool basic = HGKSIsBasicHngState(static_cast<unsigned short>(code));
            if (hangul) {
                iconvHangul.insert(code);
                EXPECT_EQ(cls, 11) << std::hex << code;
                // Both sides are bool, so "not equal" means exactly one holds: a syllable is
                // either in the extension or basic, not both and not neither.
                EXPECT_NE(ext != 0, basic) << std::hex << code << ": extension xor basic";
                if (ext) {
                    // The extension result is the first trail byte of the range the code lies in,
                    // not a plain flag. 0x8C63 has trail 0x63, which lies between 0x61 and 0x7A,
                    // so the result is 0x61.
                    EXPECT_EQ(ext, trail <= 0x5A ? 0x41 : trail <= 0x7A ? 0x61 : 0x81)
                        << std::hex << code;
                }
            } else {
                EXPECT_FALSE(basic) << std::hex << code;
                // Non-syllables accepted by the class function or by the extension function are
                // gathered in one set, so both have to stay within the expected list.
                if (cls == 11)
                    byRuleOnly.insert(code);
                if (ext)
                    byRuleOnly.insert(code);
            }
        }
    EXPECT_EQ(iconvHangul.size(), 11172u);
    std::set<unsigned> expected;
    // These eight codes continue the extension's trail range to 0x5A although iconv finds no
    // syllable there. Any other difference between the rules and iconv fails the comparison.
    for (unsigned c = 0xC653; c <= 0xC65A; ++c)
        expected.insert(c);
    EXPECT_EQ(byRuleOnly, expected);
}

TEST(HGGetCharState, ScriptsAgreeAcrossCodeTypes)
{
    // A KS C 5601 code, its Johab code and its UCS-2 value take the same
    // class; row 0xA4 has fill-based Johab codes and is left out there.
    Iconv toJohab("CP949", "JOHAB"), toUcs("CP949", "UTF-16BE");
    ASSERT_TRUE(toJohab.ok());
    ASSERT_TRUE(toUcs.ok());
    int johabChecked = 0;
    for (unsigned lead = 0xA1; lead <= 0xFE; ++lead)
        for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
            unsigned code = lead << 8 | trail;
            int cls = HGGetCharState(static_cast<unsigned short>(code), 1);
            std::string j = toJohab(bytesOf(code));
            // The size test drops codes that iconv refuses or turns into something other than two
            // bytes.
            if (j.size() == 2 && lead != 0xA4) {
                unsigned jc = utf16Value(j);
                EXPECT_EQ(HGGetCharState(static_cast<unsigned short>(jc), 2), cls)
                    << std::hex << "KS " << code << " Johab " << jc;
                ++johabChecked;
            }
            // The comparison under code type 4 is limited to these five classes; other codes, such
            // as punctuation and digits, are checked against Johab alone.
            if (cls == 11 || cls == 13 || cls == 15 || cls == 23 || cls == 24) {
                unsigned u = utf16Value(toUcs(bytesOf(code)));
                if (u) {
                    EXPECT_EQ(HGGetCharState(static_cast<unsigned short>(u), 4), cls)
                        << std::hex << "KS " << code << " U+" << u;
                }
            }
        }
    // Guards against an empty success: if iconv refused nearly everything, no comparison would
    // fail. The sweep covers 94 x 94 = 8836 codes, and 8742 remain without row 0xA4.
    EXPECT_GT(johabChecked, 8000);
}

TEST(HGGetOneCharCode, DecodesOneCharacter)
{
    // The length tells a caller how far to advance. C9 41 is no legal pair under type 1, so C9
    // stands alone with length 1 and class 4, while type 2 takes both bytes. A pair can also be
    // consumed whole and still be class 4, as 81 FF is. Under types 3 and 4, B0 41 gives length 0,
    // so a loop that adds the length must handle that itself.
    struct Case {
        const char *bytes;
        int codeType;
        unsigned code;
        int len, cls;
    } cases[] = {
        {"", 1, 0, 0, 1},
        {"\r\n", 1, 0x0D0A, 2, 16},
        {"\r\nx", 2, 0x0D0A, 2, 16},
        {"\r", 1, 0x0D, 1, 21},
        {"\rx", 1, 0x0D, 1, 21},
        {"\r\r\n", 1, 0x0D, 1, 21},
        {"\n", 1, 0x0A, 1, 22},
        {"\n\r", 1, 0x0A, 1, 22},
        {"ab", 1, 'a', 1, 12},
        {"\xb0\xa1", 1, 0xB0A1, 2, 11},
        {"\xca\xa1", 1, 0xCAA1, 2, 13},
        {"\xa3\xb0", 1, 0xA3B0, 2, 14},
        {"\xa4\xa1", 1, 0xA4A1, 2, 15},
        {"\xa1\xa6", 1, 0xA1A6, 2, 73},
        {"\x81\x41", 1, 0x8141, 2, 11},
        {"\xb0\x41", 1, 0xB041, 2, 11},
        {"\xc9\x41", 1, 0xC9, 1, 4},
        {"\xb0", 1, 0xB0, 1, 4},
        {"\xb0", 2, 0xB0, 1, 4},
        {"\xc6\x53", 1, 0xC653, 2, 11},
        {"\xc6\x5b", 1, 0xC6, 1, 4},
        {"\xc5\x7a", 1, 0xC57A, 2, 11},
        {"\xc6\x61", 1, 0xC6, 1, 4},
        {"\x81\x80", 1, 0x81, 1, 4},
        {"\x81\x81", 1, 0x8181, 2, 11},
        {"\x81\xff", 1, 0x81FF, 2, 4},
        {"\xfe\xfe", 1, 0xFEFE, 2, 4},
        {"\xfe\xa1", 1, 0xFEA1, 2, 5},
        {"\x88\x61", 2, 0x8861, 2, 11},
        {"\xda\x40", 2, 0xDA40, 2, 14},
        {"\xda\x9d", 2, 0xDA9D, 2, 40},
        {"\xda\x9f", 2, 0xDA9F, 2, 41},
        {"\xd4\x41", 2, 0xD441, 2, 4},
        {"\xc9\x41", 2, 0xC941, 2, 11},
        {"\xb0\n", 2, 0xB00A, 2, 4},
        {"\xb0\xa1", 3, 0xB0A1, 2, 1},
        {"\xb0\x41", 3, 0, 0, 1},
        {"\xb0\x41", 4, 0, 0, 1},
        {"\xb0", 4, 0xB0, 1, 5},
    };
    for (const Case &c : cases) {
        std::string where = hex(c.bytes) + " type " + std::to_string(c.codeType);
        // The outputs start at -1, a value no row expects, so a function that forgets to write one
        // is caught. The three variants get the same input and must agree on it.
        int len = -1, len2 = -1, len3 = -1;
        HccType cls = -1;
        EXPECT_EQ(HGGetOneCharCode(c.bytes, &len, c.codeType), c.code) << where;
        EXPECT_EQ(len, c.len) << where;
        EXPECT_EQ(HGGetOneCharState(c.bytes, &len2, c.codeType), c.cls) << where;
        EXPECT_EQ(len2, c.len) << where;
        EXPECT_EQ(HGGetOneCharCodeState(c.bytes, &len3, &cls, c.codeType), c.code) << where;
        EXPECT_EQ(len3, c.len) << where;
        EXPECT_EQ(cls, c.cls) << where;
    }
}

TEST(HGGetOneCharCode, ReadsNoFurtherThanTheSecondByte)
{
    // Two bytes without a terminator: reading past them would show under ASan.
    char *two = static_cast<char *>(std::malloc(2));
    std::memcpy(two, "\xb0\xa1", 2);
    int len = 0;
    EXPECT_EQ(HGGetOneCharCode(two, &len, 1), 0xB0A1);
    EXPECT_EQ(len, 2);
    // The buffer now holds a letter and a zero byte, so the one-byte path is tried at the same
    // allocation edge.
    std::memcpy(two, "a\0", 2);
    EXPECT_EQ(HGGetOneCharState(two, &len, 1), 12);
    std::free(two);
}

TEST(HGGetOneCharCode, NullArgumentsGiveZero)
{
    // 7 is only a marker. The calls that receive len also get a null elsewhere, so finding 7 at
    // the end shows they returned before writing.
    int len = 7;
    HccType cls = 7;
    EXPECT_EQ(HGGetOneCharCode(nullptr, &len, 1), 0);
    EXPECT_EQ(HGGetOneCharCode("a", nullptr, 1), 0);
    EXPECT_EQ(HGGetOneCharState(nullptr, &len, 1), 0);
    EXPECT_EQ(HGGetOneCharCodeState("a", &len, nullptr, 1), 0);
    EXPECT_EQ(HGGetOneCharCodeState(nullptr, &len, &cls, 1), 0);
    EXPECT_EQ(len, 7) << "untouched when an argument is NULL";
}

TEST(HGGetLastOneCharCode, FindsTheLastCharacter)
{
    // A final byte says little by itself, because the second byte of a pair may look like a
    // letter. C9 41 ends in 'A' at offset 1 under type 1, but a C9 41 under type 2 ends in the
    // pair 0xC941 at offset 1. An empty string gives class 0 here, whereas the first-character
    // functions give it class 1.
    struct Case {
        std::string bytes;
        int codeType;
        unsigned code;
        int offset, len, cls;
    } cases[] = {
        {"", 1, 0, 0, 0, 0},
        {"a", 1, 'a', 0, 1, 12},
        {"ab\r\n", 1, 0x0D0A, 2, 2, 16},
        {"ab\n\r", 1, 0x0D, 3, 1, 21},
        {ksc("가a"), 1, 'a', 2, 1, 12},
        {ksc("a가"), 1, 0xB0A1, 1, 2, 11},
        {"a\xb0", 1, 0xB0, 1, 1, 4},
        {"\xc9\x41", 1, 'A', 1, 1, 12},
        {ksc("똠"), 1, 0x8C63, 0, 2, 11},
        {"a\xc9\x41", 2, 0xC941, 1, 2, 11},
        // length-0 characters of an unknown code type count as one byte
        {"\xb0\x41\xb0\x41", 3, 'A', 3, 1, 12},
        {"A\xb0\x80", 3, 0x80, 2, 1, 1},
    };
    for (const Case &c : cases) {
        std::string where = hex(c.bytes) + " type " + std::to_string(c.codeType);
        int off = -1, len = -1, off2 = -1, len2 = -1, off3 = -1, len3 = -1;
        HccType cls = -1;
        EXPECT_EQ(HGGetLastOneCharCode(c.bytes.c_str(), &off, &len, c.codeType), c.code) << where;
        EXPECT_EQ(HGGetLastOneCharState(c.bytes.c_str(), &off2, &len2, c.codeType), c.cls) << where;
        EXPECT_EQ(HGGetLastOneCharCodeState(c.bytes.c_str(), &off3, &len3, &cls, c.codeType), c.code)
            << where;
        EXPECT_EQ(cls, c.cls) << where;
        for (int o : {off, off2, off3})
            EXPECT_EQ(o, c.offset) << where;
        for (int l : {len, len2, len3})
            EXPECT_EQ(l, c.len) << where;
    }
    int off, len;
    EXPECT_EQ(HGGetLastOneCharState(nullptr, &off, &len, 1), 0);
    EXPECT_EQ(HGGetLastOneCharCode("a", nullptr, &len, 1), 0);
    EXPECT_EQ(HGGetLastOneCharCode("a", &off, nullptr, 1), 0);
}

TEST(HGGetCharRunLen, MeasuresRunsOfSameCodeOrSameClass)
{
    // Runs are measured in bytes, not characters. Two equal syllables, a different one and a
    // letter give a code run of 4 and a class run of 6. A full-width digit shares class 14 with
    // ASCII digits, so 1 + 2 + 1 bytes make a class run of 4. CR LF pairs form a run that a lone
    // CR does not extend. The last literal is split because the hex escape would otherwise swallow
    // the letter a.
    struct Case {
        std::string bytes;
        int codeType;
        unsigned code;
        int codeRun, classRun, cls;
    } cases[] = {
        {"", 1, 0, 0, 0, 1},
        {"aaab", 1, 'a', 3, 4, 12},
        {"abc1", 1, 'a', 1, 3, 12},
        {ksc("가가나a"), 1, 0xB0A1, 4, 6, 11},
        {ksc("1２3가"), 1, '1', 1, 4, 14},
        {"\r\n\r\n\r", 1, 0x0D0A, 4, 4, 16},
        {"  \t", 1, ' ', 2, 2, 19},
        {"\xb0\xb0", 1, 0xB0B0, 2, 2, 11},
        {"\xb0\x41\xb0\x41" "a", 3, 0, 1, 1, 1},
    };
    for (const Case &c : cases) {
        std::string where = hex(c.bytes) + " type " + std::to_string(c.codeType);
        int len = -1;
        HccType cls = -1;
        EXPECT_EQ(HGGetCharCodeLen(c.bytes.c_str(), &len, &cls, c.codeType), c.code) << where;
        EXPECT_EQ(len, c.codeRun) << where;
        EXPECT_EQ(cls, c.cls) << where;
        len = -1;
        cls = -1;
        EXPECT_EQ(HGGetCharStateLen(c.bytes.c_str(), &len, &cls, c.codeType), c.code) << where;
        EXPECT_EQ(len, c.classRun) << where;
        EXPECT_EQ(cls, c.cls) << where;
    }
    int len;
    HccType cls;
    EXPECT_EQ(HGGetCharCodeLen(nullptr, &len, &cls, 1), 0);
    EXPECT_EQ(HGGetCharStateLen("a", nullptr, &cls, 1), 0);
    EXPECT_EQ(HGGetCharStateLen("a", &len, nullptr, 1), 0);
}

TEST(HGGetPBrk, FindsFirstAndLastParagraphBreak)
{
    // A limit of 0 searches the whole string; otherwise only that many leading bytes count. In
    // "ab\ncd\n" the break at offset 2 is found with limit 3 but not with limit 2. A CR LF pair is
    // one break of length 2, so "a\r\nb\rc" has its first break at 1 and its last at 4.
    struct Case {
        std::string bytes;
        int limit;
        int found, firstOff, firstLen, lastOff, lastLen;
    } cases[] = {
        {"ab\ncd\n", 0, 1, 2, 1, 5, 1},
        {"ab\ncd\n", 3, 1, 2, 1, 2, 1},
        {"ab\ncd\n", 2, 0, 0, 0, 0, 0},
        {"a\r\nb\rc", 0, 1, 1, 2, 4, 1},
        {"\x1a" "a", 0, 1, 0, 1, 0, 1},
        {"\nab", 1, 1, 0, 1, 0, 1},
        {ksc("가\n나"), 3, 1, 2, 1, 2, 1},
        {"abc", 0, 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        std::string where = hex(c.bytes) + " limit " + std::to_string(c.limit);
        int off = -1, len = -1;
        EXPECT_EQ(HGGetFirstPBrk(c.bytes.c_str(), c.limit, &off, &len, 1), c.found) << where;
        if (c.found) {
            EXPECT_EQ(off, c.firstOff) << where;
            EXPECT_EQ(len, c.firstLen) << where;
        } else {
            // When nothing is found only the length is specified, as 0; the offset is left
            // unchecked, so callers should rely on the return value.
            EXPECT_EQ(len, 0) << where;
        }
        off = len = -1;
        EXPECT_EQ(HGGetLastPBrk(c.bytes.c_str(), c.limit, &off, &len, 1), c.found) << where;
        if (c.found) {
            EXPECT_EQ(off, c.lastOff) << where;
            EXPECT_EQ(len, c.lastLen) << where;
        }
    }
    int off, len;
    EXPECT_EQ(HGGetFirstPBrk(nullptr, 0, &off, &len, 1), 0);
    EXPECT_EQ(HGGetLastPBrk("\n", 0, nullptr, &len, 1), 0);
    EXPECT_EQ(HGGetLastPBrk("\n", 0, &off, nullptr, 1), 0);
    // An unknown code type: the high byte before "A" is one byte of class 1.
    EXPECT_EQ(HGGetLastPBrk("a\xb0" "A", 0, &off, &len, 3), 1);
    // Class 1 belongs to the paragraph break set, so that byte is reported as a break one byte
    // long.
    EXPECT_EQ(off, 1);
    EXPECT_EQ(len, 1);
}

TEST(HG_CTDSTRING, NamesAndCodesRoundTrip)
{
// The # operator spells the name from the enumerator itself, so a row's code and text cannot drift
// apart.
#define KSP_NAMED(c) {c, #c}
    const struct {
        int code;
        const char *name;
    } named[] = {
        KSP_NAMED(HCCT_NDF), KSP_NAMED(HCCT_NUL), KSP_NAMED(HCCT_HYB), KSP_NAMED(HCCT_NCH),
        KSP_NAMED(HCCT_NTB), KSP_NAMED(HCCT_ETC), KSP_NAMED(HCCT_HNG), KSP_NAMED(HCCT_ENG),
        KSP_NAMED(HCCT_HNJ), KSP_NAMED(HCCT_NUM), KSP_NAMED(HCCT_HNGE), KSP_NAMED(HCCT_CRLF),
        KSP_NAMED(HCCT_PER), KSP_NAMED(HCCT_SPC), KSP_NAMED(HCCT_TAB), KSP_NAMED(HCCT_CR),
        KSP_NAMED(HCCT_LF), KSP_NAMED(HCCT_JPN), KSP_NAMED(HCCT_RSA), KSP_NAMED(HCCT_GRK),
        KSP_NAMED(HCCT_GRV), KSP_NAMED(HCCT_TLD), KSP_NAMED(HCCT_EXC), KSP_NAMED(HCCT_ALT),
        KSP_NAMED(HCCT_SHP), KSP_NAMED(HCCT_CTRL), KSP_NAMED(HCCT_AMP), KSP_NAMED(HCCT_AST),
        KSP_NAMED(HCCT_PRNL), KSP_NAMED(HCCT_PRNR), KSP_NAMED(HCCT_MNS), KSP_NAMED(HCCT_UDS),
        KSP_NAMED(HCCT_PLS), KSP_NAMED(HCCT_EQL), KSP_NAMED(HCCT_BRCL), KSP_NAMED(HCCT_BRCR),
        KSP_NAMED(HCCT_BRKL), KSP_NAMED(HCCT_BRKR), KSP_NAMED(HCCT_BSL), KSP_NAMED(HCCT_PIP),
        KSP_NAMED(HCCT_DQT), KSP_NAMED(HCCT_SQT), KSP_NAMED(HCCT_CLN), KSP_NAMED(HCCT_SCL),
        KSP_NAMED(HCCT_QST), KSP_NAMED(HCCT_SLA), KSP_NAMED(HCCT_PRD), KSP_NAMED(HCCT_CMA),
        KSP_NAMED(HCCT_ANGL), KSP_NAMED(HCCT_ANGR), KSP_NAMED(HCCT_EOF), KSP_NAMED(HCCT_CCD),
        KSP_NAMED(HCCT_FBRKL), KSP_NAMED(HCCT_FBRKR), KSP_NAMED(HCCT_DKNFL),
        KSP_NAMED(HCCT_DKNFR), KSP_NAMED(HCCT_KNFL), KSP_NAMED(HCCT_KNFR),
        KSP_NAMED(HCCT_DANGL), KSP_NAMED(HCCT_DANGR), KSP_NAMED(HCCT_DGRF),
        KSP_NAMED(HCCT_DGRC), KSP_NAMED(HCCT_PERM), KSP_NAMED(HCCT_PND), KSP_NAMED(HCCT_AEN),
        KSP_NAMED(HCCT_WON), KSP_NAMED(HCCT_DLR), KSP_NAMED(HCCT_UNML), KSP_NAMED(HCCT_UMKL),
        KSP_NAMED(HCCT_UMMM), KSP_NAMED(HCCT_UMCAL), KSP_NAMED(HCCT_UMKCAL),
        KSP_NAMED(HCCT_UMCM), KSP_NAMED(HCCT_UMKM), KSP_NAMED(HCCT_UMMM2),
        KSP_NAMED(HCCT_UMCM2), KSP_NAMED(HCCT_UMM2), KSP_NAMED(HCCT_UMKM2),
        KSP_NAMED(HCCT_UMCM3), KSP_NAMED(HCCT_UMM3), KSP_NAMED(HCCT_UMKM3),
        KSP_NAMED(HCCT_UMRAD), KSP_NAMED(HCCT_UMPS), KSP_NAMED(HCCT_UMNS), KSP_NAMED(HCCT_UMUS),
        KSP_NAMED(HCCT_UMKW), KSP_NAMED(HCCT_UMMW), KSP_NAMED(HCCT_UMKO), KSP_NAMED(HCCT_UMMO),
        KSP_NAMED(HCCT_UMDB), KSP_NAMED(HCCT_UMMOL), KSP_NAMED(HCCT_UMMG), KSP_NAMED(HCCT_UMKG),
        KSP_NAMED(HCCT_UMHZ), KSP_NAMED(HCCT_UMKHZ), KSP_NAMED(HCCT_UMMHZ),
        KSP_NAMED(HCCT_UMGHZ), KSP_NAMED(HCCT_UMTHZ),
    };
#undef KSP_NAMED
    // Adding or removing a named class means changing this count together with the table.
    ASSERT_EQ(sizeof named / sizeof named[0], 98u);
    std::set<int> codes;
    for (const auto &n : named) {
        codes.insert(n.code);
        EXPECT_STREQ(HG_CTDSTRING_String(n.code), n.name);
        EXPECT_EQ(HG_CTDSTRING_HccType(n.name), n.code) << n.name;
    }
    // Sweeps the signed 8-bit range, so a code that gains a name without a row in the table above
    // is noticed.
    for (int c = -128; c < 128; ++c) {
        if (!codes.count(c)) {
            EXPECT_EQ(HG_CTDSTRING_String(c), nullptr) << c;
        }
    }
    EXPECT_EQ(HG_CTDSTRING_String(HCC_ELLIPSIS), nullptr);
    EXPECT_EQ(HG_CTDSTRING_String(255), nullptr) << "the end row names nothing";
    // Names must match whole and in the same case: a shortened name, one with an extra letter and
    // a lowercase one all give 0, as does the end marker.
    for (const char *bad : {"HCCT_ENDMARK", "HCCT_SP", "HCCT_SPCX", "hcct_spc", "", "HCCT_UMML"})
        EXPECT_EQ(HG_CTDSTRING_HccType(bad), 0) << bad;
    EXPECT_EQ(HG_CTDSTRING_HccType(nullptr), 0);
}

TEST(HGIsTypeCharState, ClassSets)
{
    // Returns 1 or 0 rather than bool, so the result can be compared directly with the int the
    // functions return.
    auto inSet = [](int c, std::initializer_list<int> set) {
        for (int s : set)
            if (s == c)
                return 1;
        return 0;
    };
    for (int c = -128; c < 128; ++c) {
        int kwd = inSet(c, {11, 12, 13, 14, 15, 23, 24});
        // Left and right brackets come in neighbouring pairs, 34 with 35 up to 64 with 65. The two
        // sets share no member, so left | right below is the set of all brackets.
        int left = inSet(c, {34, 40, 42, 54, 58, 60, 62, 64});
        int right = inSet(c, {35, 41, 43, 55, 59, 61, 63, 65});
        int word = inSet(c, {19, 20});
        int para = inSet(c, {1, 16, 21, 22, 56});
        // The four variants have the same low byte, and all must give the same answer. For 19 they
        // are 19, 275, 19 and 65555, so a caller may pass a value with higher bits set or a
        // sign-extended char.
        for (int v : {c, c + 256, c & 0xFF, c + 0x10000}) {
            EXPECT_EQ(HGIsKwdTypeCharState(v), kwd) << v;
            EXPECT_EQ(HGIsParenTypeCharState(v), left | right) << v;
            EXPECT_EQ(HGIsParenLeftTypeCharState(v), left) << v;
            EXPECT_EQ(HGIsParenRightTypeCharState(v), right) << v;
            EXPECT_EQ(HGIsWordBreakTypeCharState(v), word) << v;
            EXPECT_EQ(HGIsParaBreakTypeCharState(v), para) << v;
            EXPECT_EQ(HGIsWordParaBreakTypeCharState(v), word | para) << v;
        }
    }
}

TEST(HGGetOneUtf8CharCode, DecodesOneCharacter)
{
    // The second column is the number of bytes the decoder may use. C3 A9 decodes to 3 x 64 + 0x29
    // = 0xE9, but with one byte available it gives code 0 and length 1. A wrong continuation byte
    // also gives code 0, and the length includes it: 2 for EA 41 80, 3 for EA B0 41.
    struct Case {
        const char *bytes;
        int avail;
        unsigned code;
        int len;
    } cases[] = {
        {"A", 1, 0x41, 1},
        {"\xc3\xa9", 2, 0xE9, 2},
        {"\xc3\xa9", 1, 0, 1},
        {"\xc3\x41", 2, 0, 2},
        {"\xea\xb0\x80", 3, 0xAC00, 3},
        {"\xea\xb0\x80", 2, 0, 1},
        {"\xea\x41\x80", 3, 0, 2},
        {"\xea\xb0\x41", 3, 0, 3},
        {"\xf0\x9f\x98\x80", 4, 0x07D8, 3},
        {"\x80", 1, 0, 1},
        {"\xbf\xbf", 2, 0, 1},
    };
    for (const Case &c : cases) {
        unsigned short code = 0xFFFF;
        int len = -1;
        // Malformed input still returns 1, so the return value alone does not show that a
        // character was decoded; 0 is kept for an empty range or a null argument.
        EXPECT_EQ(HGGetOneUtf8CharCode(c.bytes, c.avail, &code, &len), 1) << hex(c.bytes);
        EXPECT_EQ(code, c.code) << hex(c.bytes);
        EXPECT_EQ(len, c.len) << hex(c.bytes);
    }
    unsigned short code;
    int len;
    EXPECT_EQ(HGGetOneUtf8CharCode("A", 0, &code, &len), 0);
    EXPECT_EQ(HGGetOneUtf8CharCode("A", -1, &code, &len), 0);
    EXPECT_EQ(HGGetOneUtf8CharCode(nullptr, 1, &code, &len), 0);
    EXPECT_EQ(HGGetOneUtf8CharCode("A", 1, nullptr, &len), 0);
    EXPECT_EQ(HGGetOneUtf8CharCode("A", 1, &code, nullptr), 0);
}

// The user marks are module-wide: every test starts and ends without them.
class NonVisibleMarks : public testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        // An empty mark removes the user's one. The list holds the eleven classes of the table
        // test plus 0; a class that gains a mark must be added here, or its user mark would leak
        // into later tests.
        for (int cls : {0, 1, 3, 4, 5, 16, 19, 20, 21, 22, 56, 57})
            HGSetNonVisHccTypeUserDefine(cls, "");
    }
};

TEST_F(NonVisibleMarks, TableOfMarks)
{
    const struct {
        int cls;
        const char *mark;
    } rows[] = {
        {1, "◁"}, {3, "△"}, {4, "□"}, {5, "▽"}, {16, "↙"}, {19, "＾"},
        {20, "↗"}, {21, "↙"}, {22, "↙"}, {56, "◀"}, {57, "⊙"},
    };
    EXPECT_EQ(HGGetNonVisibleHccTypeCharNum(), 11);
    for (int i = 0; i < 11; ++i) {
        // The marks are stored in the KS encoding, so the literals are converted before comparing
        // bytes.
        std::string mark = ksc(rows[i].mark);
        // The second argument picks the column: 0 is the default mark, 1 the user's mark, which is
        // empty after SetUp. The index is a row number, while the functions below take a class.
        EXPECT_STREQ(HGDragNonVisHccTypeDefine(i, 0), mark.c_str()) << i;
        EXPECT_STREQ(HGDragNonVisHccTypeDefine(i, 1), "") << i;
        EXPECT_STREQ(HGDragNonVisHccTypeRepDefVis(rows[i].cls), mark.c_str());
        EXPECT_STREQ(HGDragNonVisHccTypeRepVis(rows[i].cls), mark.c_str());
        EXPECT_EQ(HGIsVisibleHccTypeCharState(rows[i].cls), 0) << rows[i].cls;
    }
    EXPECT_EQ(HGDragNonVisHccTypeDefine(11, 0), nullptr);
    EXPECT_EQ(HGDragNonVisHccTypeDefine(-1, 1), nullptr);
    EXPECT_EQ(HGIsVisibleHccTypeCharState(0), 0);
    // Class 0 has no row among the eleven, yet it counts as invisible and has a mark of its own.
    EXPECT_STREQ(HGDragNonVisHccTypeRepVis(0), ksc("¿").c_str());
    for (int cls : {2, 11, 15, 73, 255})
        EXPECT_EQ(HGIsVisibleHccTypeCharState(cls), 1) << cls;
    // Visible classes have no mark, so these return null and a caller must test for that before
    // using the text.
    EXPECT_EQ(HGDragNonVisHccTypeRepVis(11), nullptr);
    EXPECT_EQ(HGDragNonVisHccTypeRepDefVis(11), nullptr);
    EXPECT_EQ(HGDragNonVisHccTypeRepUserVis(11), nullptr);
}

TEST_F(NonVisibleMarks, UserMarks)
{
    std::string caret = ksc("＾");
    EXPECT_EQ(HGSetNonVisHccTypeUserDefine(19, "_"), 1);
    EXPECT_STREQ(HGDragNonVisHccTypeRepVis(19), "_");
    EXPECT_STREQ(HGDragNonVisHccTypeRepUserVis(19), "_");
    EXPECT_STREQ(HGDragNonVisHccTypeRepDefVis(19), caret.c_str());
    // Row 5 is the row of class 19, so the mark set by class is visible by index too.
    EXPECT_STREQ(HGDragNonVisHccTypeDefine(5, 1), "_");

    // Fifteen bytes is the longest mark accepted. Sixteen are refused outright instead of being
    // cut, and the previous mark stays in force.
    const std::string fifteen(15, 'x'), sixteen(16, 'y');
    EXPECT_EQ(HGSetNonVisHccTypeUserDefine(19, fifteen.c_str()), 1);
    EXPECT_EQ(HGDragNonVisHccTypeRepVis(19), fifteen);
    EXPECT_EQ(HGSetNonVisHccTypeUserDefine(19, sixteen.c_str()), 0);
    EXPECT_EQ(HGSetNonVisHccTypeUserDefine(19, nullptr), 0);
    EXPECT_EQ(HGSetNonVisHccTypeUserDefine(11, "x"), 0);
    EXPECT_EQ(HGDragNonVisHccTypeRepVis(19), fifteen) << "a refused mark changes nothing";

    EXPECT_EQ(HGSetNonVisHccTypeUserDefine(19, ""), 1);
    EXPECT_STREQ(HGDragNonVisHccTypeRepVis(19), caret.c_str()) << "empty goes back to the default";
}

TEST_F(NonVisibleMarks, VisibleForm)
{
    // One character of each of six classes, in order: tab 20, syllable 11, control 57, space 19,
    // full-width space 5 and CR 21. Only the syllable is visible.
    const std::string mixed = "\t" + ksc("가") + "\x01" + " " + ksc("　") + "\r";
    // Mode 0 replaces every invisible character. Mode 1 leaves spaces, tabs, control codes and the
    // full-width space alone but still marks line ends and class 1 bytes. CR LF yields one mark,
    // not two.
    struct Case {
        std::string in;
        int mode, codeType;
        std::string out;
    } cases[] = {
        {"a b\r\n", 0, 1, "a" + ksc("＾") + "b" + ksc("↙")},
        {"a b\r\n", 1, 1, "a b" + ksc("↙")},
        {mixed, 0, 1, ksc("↗가⊙＾▽↙")},
        {mixed, 1, 1, "\t" + ksc("가") + "\x01 " + ksc("　↙")},
        {"\xb0", 0, 1, ksc("□")},
        {"a\x1a\x7f", 0, 1, "a" + ksc("◀⊙")},
        {"\xb0\x41", 0, 3, ksc("◁") + "A"},
        {"\xb0\x41", 1, 3, ksc("◁") + "A"},
    };
    for (const Case &c : cases) {
        std::string where = hex(c.in) + " mode " + std::to_string(c.mode);
        char *out = HGMakeVisHccTypeStr(c.in.c_str(), c.mode, c.codeType);
        ASSERT_NE(out, nullptr) << where;
        EXPECT_EQ(hex(out), hex(c.out)) << where;
        // The length function takes no mode and counts the fully marked form, so it can be
        // compared with the output of mode 0 only.
        if (c.mode == 0) {
            EXPECT_EQ(HGGetVisHccTypeStrLen(c.in.c_str(), c.codeType), (int)c.out.size()) << where;
        }
        // The string is allocated for the caller, who has to release it with HGMemFree.
        HGMemFree(out);
    }
    EXPECT_EQ(HGMakeVisHccTypeStr(nullptr, 0, 1), nullptr);
    // An empty input gives null just as a null input does, so null does not by itself mean that
    // memory ran out.
    EXPECT_EQ(HGMakeVisHccTypeStr("", 0, 1), nullptr);
    EXPECT_EQ(HGGetVisHccTypeStrLen(nullptr, 1), 0);
    EXPECT_EQ(HGGetVisHccTypeStrLen("", 1), 0);

    ASSERT_EQ(HGSetNonVisHccTypeUserDefine(19, "_"), 1);
    char *out = HGMakeVisHccTypeStr(mixed.c_str(), 0, 1);
    EXPECT_EQ(hex(out), hex(ksc("↗가⊙") + "_" + ksc("▽↙")));
    // Five two-byte characters and the one-byte user mark: 5 x 2 + 1 = 11.
    EXPECT_EQ(HGGetVisHccTypeStrLen(mixed.c_str(), 1), 11);
    HGMemFree(out);
}

TEST_F(NonVisibleMarks, ModeOneKeepsCharactersLongerThanTheirMarks)
{
    // The full-width space (class 5) is counted as a one-byte user mark, but
    // mode 1 keeps its two bytes: the result must still fit.
    ASSERT_EQ(HGSetNonVisHccTypeUserDefine(5, "_"), 1);
    const std::string spaces = ksc("　　　　");
    // Four characters at one byte each give 4, while the text kept in mode 1 takes 8 bytes. A
    // buffer sized from this count alone would overflow.
    EXPECT_EQ(HGGetVisHccTypeStrLen(spaces.c_str(), 1), 4);
    char *out = HGMakeVisHccTypeStr(spaces.c_str(), 1, 1);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(hex(out), hex(spaces));
    HGMemFree(out);
}

TEST_F(NonVisibleMarks, AllocationFailureGivesNull)
{
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    char *out = HGMakeVisHccTypeStr("a b", 0, 1);
    // The capture ends before the check, so that a failure message is not swallowed with the
    // output of the failed allocation.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, nullptr);
    // Lifts the forced failure so that tests running later can allocate again.
    HGMemFailAfter(-1);
}
