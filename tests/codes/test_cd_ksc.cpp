// Index arithmetic, Johab jamo composition and the KS <-> Johab strings.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "codes/_cd_ksc.h"
#include "codes/_cd_kssm.h"
#include "codes/_ks2kssm.h"
#include "codes/_kssm2ks.h"
#include "codes/ksc_hngw.h"
#include "support/ksc.h"
#include "textconv.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// Hangul and hanja rows have 94 columns: 25 rows give 2350 codes and 52 rows give 4888. Those two
// areas answer with their size for a code outside them, whereas the extension answers -1, so
// callers must test the two kinds differently.
TEST(KscIndex, AreaEdgesAndNoneValues)
{
    // Extension trails run 41-5A, 61-7A, then from 81, which puts columns 26 and 52 at 61 and 81.
    // Leads 81 to A0 have 178 columns, so 0x8C63 is 11 * 178 + 28 = 1986. From A1 on, trails stop
    // at A0 and a row has 84 columns: lead C6 starts at 32 * 178 + 37 * 84 = 8804.
    struct Case {
        const char *what;
        int (*inx)(unsigned short);
        unsigned short code;
        int expected;
    } cases[] = {
        {"가", GetKscHngInx, 0xB0A1, 0},
        {"힝", GetKscHngInx, 0xC8FE, 2349},
        {"row end", GetKscHngInx, 0xB0FF, 2350},
        {"before", GetKscHngInx, 0xAFFE, 2350},
        {"hanja", GetKscHngInx, 0xCAA1, 2350},
        {"first hanja", GetKscHnjInx, 0xCAA1, 0},
        {"last hanja", GetKscHnjInx, 0xFDFE, 4887},
        {"row C9", GetKscHnjInx, 0xC9A1, 4888},
        {"row FE", GetKscHnjInx, 0xFEA1, 4888},
        {"trail A0", GetKscHnjInx, 0xCAA0, 4888},
        {"갂", GetKscHngWideInx, 0x8141, 0},
        {"똠", GetKscHngWideInx, 0x8C63, 1986},
        {"column 26", GetKscHngWideInx, 0x8161, 26},
        {"column 52", GetKscHngWideInx, 0x8181, 52},
        {"end of row 81", GetKscHngWideInx, 0x81FE, 177},
        {"lead A1", GetKscHngWideInx, 0xA141, 5696},
        {"A1 column 83", GetKscHngWideInx, 0xA1A0, 5779},
        {"A1 past column 83", GetKscHngWideInx, 0xA1A1, -1},
        {"lead C6", GetKscHngWideInx, 0xC641, 8804},
        {"last", GetKscHngWideInx, 0xC652, 8821},
        {"past the last", GetKscHngWideInx, 0xC653, -1},
        {"trail 5B", GetKscHngWideInx, 0x815B, -1},
        {"trail 80", GetKscHngWideInx, 0x8180, -1},
        {"KS hangul", GetKscHngWideInx, 0xB0A1, -1},
        {"Raw hangul", GetKscHngRawInx, 0xC8FE, 2349},
        {"Raw hanja", GetKscHnjRawInx, 0xFEA1, 4888},
        {"Raw wide", GetKscHngwRawInx, 0xC652, 8821},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.inx(c.code), c.expected) << c.what;
}

// An index outside 0 to count - 1 gives code 0, and both ends of each table are checked to be
// nonzero so that 0 stays distinct from a real entry there. The extreme int values guard against
// index arithmetic done before the range check.
TEST(KscIndex, LookupsByIndexRejectEveryIndexOutsideTheTable)
{
    struct Case {
        const char *what;
        unsigned short (*code)(int);
        int count;
    } cases[] = {
        {"GetKscHngCode", GetKscHngCode, 2350},
        {"GetKscHnjCode", GetKscHnjCode, 4888},
        {"GetKscHngWideCode", GetKscHngWideCode, 8822},
        {"GetKscHngRawCode", GetKscHngRawCode, 2350},
        {"GetKscHnjRawCode", GetKscHnjRawCode, 4888},
        {"GetKscHngwRawCode", GetKscHngwRawCode, 8822},
        {"GetKssmcHngCode", GetKssmcHngCode, 2350},
        {"GetKssmcHnjCode", GetKssmcHnjCode, 4888},
        {"GetKssmcHnjKssmciCode", GetKssmcHnjKssmciCode, 4888},
        {"GetKssmcHngwCode", GetKssmcHngwCode, 8822},
        {"GetKssmcChoCode", GetKssmcChoCode, 19},
        {"GetKssmcJungCode", GetKssmcJungCode, 21},
        {"GetKssmcJongCode", GetKssmcJongCode, 28},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(c.code(0), 0);
        EXPECT_NE(c.code(c.count - 1), 0);
        for (int bad : {-1, -2350, INT_MIN, c.count, c.count + 1, INT_MAX})
            EXPECT_EQ(c.code(bad), 0) << bad;
    }
    // Reverses the row arithmetic at its seams: 8804 opens lead C6, 8803 is the last of the 84
    // columns of C5, and 5695 is the last code of the 178-column rows.
    EXPECT_EQ(GetKscHngWideCode(8804), 0xC641);
    EXPECT_EQ(GetKscHngWideCode(8803), 0xC5A0);
    EXPECT_EQ(GetKscHngWideCode(5695), 0xA0FE);
}

// Two conventions for "not found" exist side by side. Testing for an index below the table size
// works with both; testing for equality with the size misses the forms that give size + 1.
TEST(KssmcSearch, NoneValuesOfTheSearches)
{
    // A code absent from every table: the searches give size + 1, the
    // *BinInx forms the size.
    const unsigned short absent = 0x8441;
    EXPECT_EQ(GetKssmcHngInx(absent), 2351);
    EXPECT_EQ(GetKssmcHngBinInx(absent), 2350);
    EXPECT_EQ(GetKssmcHnjInx(absent), 4889);
    EXPECT_EQ(GetKssmcHnjBinKssmciInx(absent), 4888);
    EXPECT_EQ(GetKssmcHngWideInx(absent), 8823);
    EXPECT_EQ(GetKssmcHngwBinInx(absent), 8822);
    // Below the first and above the last entry.
    EXPECT_EQ(GetKssmcHngInx(0x0001), 2351);
    EXPECT_EQ(GetKssmcHngInx(0xFFFF), 2351);
    EXPECT_EQ(GetKssmcHnjInx(0x0001), 4889);
    EXPECT_EQ(GetKssmcHngwBinInx(0xFFFF), 8822);
    // Index 0 is a valid hit, and each table numbers from 0 on its own: 가 is first among the KS
    // syllables and 갂 first in the extension.
    EXPECT_EQ(GetKssmcHngInx(0x8861), 0);
    EXPECT_EQ(GetKssmcHngwBinInx(0x8863), 0);
}

// The jamo codes have gaps, so an index is not just the code minus a constant. Medials run 3 to 7
// and resume at 10, which puts code 10 at index 5; finals skip 18, which puts code 19 at index 17.
TEST(KssmcSearch, JamoIndexTables)
{
    struct Case {
        int (*inx)(unsigned short);
        unsigned short (*code)(int);
        int count;
        unsigned short first, last;
        unsigned short notInTable[3];
    } cases[] = {
        {GetKssmcChoBinInx, GetKssmcChoCode, 19, 2, 20, {1, 0, 21}},
        {GetKssmcJungBinInx, GetKssmcJungCode, 21, 3, 29, {2, 8, 24}},
        {GetKssmcJongBinInx, GetKssmcJongCode, 28, 1, 29, {0, 18, 30}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.code(0), c.first);
        EXPECT_EQ(c.code(c.count - 1), c.last);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(c.inx(c.code(i)), i);
        // Unlike index 0, the jamo count is never a valid index, so it serves as "none" here. The
        // codes tried lie below, inside a gap of, or above the table, except for the initials,
        // which have no gap.
        for (unsigned short bad : c.notInTable)
            EXPECT_EQ(c.inx(bad), c.count) << bad;
    }
    EXPECT_EQ(GetKssmcJungCode(5), 10);
    EXPECT_EQ(GetKssmcJongCode(17), 19);
}

TEST(KssmcSearch, GenericLookups)
{
    const unsigned short t[] = {3, 5, 9, 12, 40};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GetCodeBinInx(t, t[i], 5), i);
        EXPECT_EQ(GetCodeLinInx(t, t[i], 5), i);
        EXPECT_EQ(GetInxCode(t, i, 5), t[i]);
    }
    // Misses below the first entry, between two entries and above the last all give the passed
    // size.
    for (unsigned short absent : {0, 4, 41, 0xFFFF}) {
        EXPECT_EQ(GetCodeBinInx(t, absent, 5), 5) << absent;
        EXPECT_EQ(GetCodeLinInx(t, absent, 5), 5) << absent;
    }
    EXPECT_EQ(GetCodeBinInx(t, 3, 1), 0);
    // 5 is in the array but beyond the passed size of 1, so it counts as absent. With size 0 the
    // answer 0 means "none", which is why results are compared with the size and not with 0.
    EXPECT_EQ(GetCodeBinInx(t, 5, 1), 1);
    EXPECT_EQ(GetCodeBinInx(t, 3, 0), 0);
    EXPECT_EQ(GetCodeBinInx(nullptr, 3, 5), 5);
    EXPECT_EQ(GetCodeLinInx(nullptr, 3, 5), 5);
    EXPECT_EQ(GetInxCode(nullptr, 0, 5), 0);
    EXPECT_EQ(GetInxCode(t, -1, 5), 0);
    EXPECT_EQ(GetInxCode(t, 5, 5), 0);
    // The linear search needs no order; the binary one is tried on the sorted array alone.
    const unsigned short unsorted[] = {9, 3, 5};
    EXPECT_EQ(GetCodeLinInx(unsorted, 5, 3), 2);
}

// A Johab syllable is bit 15 plus three five-bit fields: initial, medial, final. For 2, 3, 1 that
// is 0x8000 + 0x0800 + 0x60 + 1 = 0x8861. Composition refuses the fill codes 1 (initial) and 2
// (medial), but final 1 is valid and means no final consonant.
TEST(KssmcJamo, Composition)
{
    EXPECT_EQ(KssmcJamCode2KssmcSyl(2, 3, 1), 0x8861);   // 가
    EXPECT_EQ(KssmcJamCode2KssmcSyl(20, 29, 29), 0xD3BD); // 힣
    struct Bad {
        unsigned short cho, jung, jong;
    } bad[] = {{1, 2, 1}, {1, 3, 1}, {21, 3, 1}, {2, 2, 1}, {2, 30, 1}, {2, 3, 0}, {2, 3, 30}};
    for (const Bad &b : bad)
        EXPECT_EQ(KssmcJamCode2KssmcSyl(b.cho, b.jung, b.jong), 0)
            << b.cho << "," << b.jung << "," << b.jong;

    unsigned short codes[3] = {9, 9, 9};
    EXPECT_EQ(KssmcSyl2KssmcJamCode(0x8861, codes), 1);
    EXPECT_EQ(codes[0], 2);
    EXPECT_EQ(codes[1], 3);
    EXPECT_EQ(codes[2], 1);
    // Splitting is more lenient than composing: 0x8444 separates into 1, 2, 4, with fills in the
    // first two places, and is accepted.
    EXPECT_EQ(KssmcSyl2KssmcJamCode(0x8444, codes), 1) << "ㄳ with fills";
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[2], 4);
    // Each value has a field out of range: initial 0 in 0x8341, initial 21 in 0xD441, medial 1 in
    // 0x8830, final 31 in 0x88FF.
    for (unsigned short syl : {0x8341, 0xD441, 0x8830, 0x88FF}) {
        // Nonzero values go in first so that the clearing can be seen; the OR below is zero only
        // if all three were cleared.
        codes[0] = codes[1] = codes[2] = 9;
        EXPECT_EQ(KssmcSyl2KssmcJamCode(syl, codes), 0) << std::hex << syl;
        EXPECT_EQ(codes[0] | codes[1] | codes[2], 0) << "outputs cleared";
    }
    EXPECT_EQ(KssmcSyl2KssmcJamCode(0x8861, nullptr), 0);
}

TEST(KssmcJamo, IndicesBothWays)
{
    int inx[3] = {-5, -5, -5};
    EXPECT_EQ(KssmcJamCode2KssmcJamInx(2, 3, 1, inx), 1);
    EXPECT_EQ(inx[0], 0);
    EXPECT_EQ(inx[1], 0);
    EXPECT_EQ(inx[2], 0);
    // stops at the first code not in its table; the rest keep "none"
    EXPECT_EQ(KssmcJamCode2KssmcJamInx(2, 8, 1, inx), 0);
    EXPECT_EQ(inx[0], 0);
    EXPECT_EQ(inx[1], 21);
    EXPECT_EQ(inx[2], 28);
    // With the initial refused at once, inx[0] holds its own "none", 19, the number of initials.
    EXPECT_EQ(KssmcJamCode2KssmcJamInx(1, 3, 1, inx), 0);
    EXPECT_EQ(inx[0], 19);

    unsigned short codes[3];
    EXPECT_EQ(KssmcJamInx2KssmcJamCode(18, 20, 27, codes), 1);
    EXPECT_EQ(codes[0], 20);
    EXPECT_EQ(codes[1], 29);
    EXPECT_EQ(codes[2], 29);
    struct Bad {
        int i, j, k;
    } bad[] = {{19, 0, 0}, {0, 21, 0}, {0, 0, 28}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    for (const Bad &b : bad) {
        EXPECT_EQ(KssmcJamInx2KssmcJamCode(b.i, b.j, b.k, codes), 0);
        EXPECT_EQ(KssmcJamInx2KssmcSyl(b.i, b.j, b.k), 0);
    }

    // Every modern syllable: indices -> syllable -> indices, and the
    // syllable is the Johab code of the KS or extension syllable.
    int n = 0;
    // The loops cover 19 * 21 * 28 = 11172 syllables, which equals 2350 + 8822, the sizes of the
    // KS and extension tables together.
    for (int i = 0; i < 19; ++i)
        for (int j = 0; j < 21; ++j)
            for (int k = 0; k < 28; ++k) {
                unsigned short syl = KssmcJamInx2KssmcSyl(i, j, k);
                ASSERT_NE(syl, 0);
                ASSERT_EQ(KssmcSyl2KssmcJamInx(syl, inx), 1);
                ASSERT_TRUE(inx[0] == i && inx[1] == j && inx[2] == k);
                // The comparison is "below the size" because these searches give size + 1 for a
                // miss.
                bool known = GetKssmcHngInx(syl) < 2350 || GetKssmcHngWideInx(syl) < 8822;
                ASSERT_TRUE(known) << std::hex << syl;
                ++n;
            }
    EXPECT_EQ(n, 11172);
    EXPECT_EQ(KssmcSyl2KssmcJamInx(0x8444, inx), 0) << "fills have no index";
    EXPECT_EQ(inx[0], 19);
    EXPECT_EQ(KssmcSyl2KssmcJamInx(0x8861, nullptr), 0);
    EXPECT_EQ(KssmcJamCode2KssmcJamInx(2, 3, 1, nullptr), 0);
    EXPECT_EQ(KssmcJamInx2KssmcJamCode(0, 0, 0, nullptr), 0);
}

// Keys group characters as hangul by index, jamo, digits, letters, hanja, then the rest. Only
// hangul, digits and letters are ordered inside their group: Z is 2361 + 25 = 2386 in either case,
// while the first and last hanja share 2387. Full-width letters fall into the last group.
TEST(KscKey, SortKeys)
{
    struct Case {
        unsigned short code;
        int key;
    } cases[] = {
        {0xB0A1, 0},    {0xC8FE, 2349}, {0xA4A1, 2350}, {0xA4FE, 2350}, {'0', 2351},
        {'9', 2360},    {'A', 2361},    {'a', 2361},    {'Z', 2386},    {'z', 2386},
        {0xCAA1, 2387}, {0xFDFE, 2387}, {0x8141, 2388}, {0xA1A1, 2388}, {' ', 2388},
        {0xB0FF, 2388}, {0xC9A1, 2388}, {0xA3C1, 2388}, {0, 2388},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetKscKeyValue15(c.code), c.key) << std::hex << c.code;
}

// The int result leaves room for -1 beside the 16-bit codes: 0 reports text that ends after a lead
// byte, -1 a trail byte that cannot follow it. A nonnegative result is therefore not proof that
// the character exists.
TEST(KscPairCode, ReadsOneTwoByteCharacter)
{
    struct Case {
        std::string at;
        int code;
    } cases[] = {
        {ksc("가"), 0xB0A1},
        {ksc("똠"), 0x8C63},   // extension syllable, letter trail
        {"\xb0", 0},           // lone last lead byte
        {"\xc9\x41", -1},      // ASCII trail outside the extension
        {"\x81\x80", 0x8180},  // trail 0x80 passes; the code tables refuse it
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetKscPairCode(reinterpret_cast<const unsigned char *>(c.at.c_str())), c.code)
            << hex(c.at);
    EXPECT_EQ(GetKscPairCode(nullptr), 0);
}

// The two functions are not opposites. Text ending in a lone lead byte, like a null pointer, makes
// both give 0, so a caller cannot negate one to get the other.
TEST(KscJamoTest, IncludesCompatibilityJamo)
{
    struct Case {
        std::string text;
        int inc, nonInc;
    } cases[] = {
        {"", 0, 1},
        {"abc", 0, 1},
        {ksc("한글"), 0, 1},
        {ksc("갂똠"), 0, 1},
        {ksc("가ㄱ"), 1, 0},
        {ksc("ㅣ"), 1, 0},
        {"a" + ksc("ㅎ") + "b", 1, 0},
        {ksc("가") + "\xb0", 0, 0},           // lone lead byte at the end
        {"\xc9\x41" + ksc("ㄱ"), 0, 1},      // bad trail byte stops the scan
        {ksc("漢") + ksc("ㄱ"), 1, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsIncKscHngEach(c.text.c_str()), c.inc) << hex(c.text);
        EXPECT_EQ(IsNonIncKscHngEach(c.text.c_str()), c.nonInc) << hex(c.text);
    }
    EXPECT_EQ(IsIncKscHngEach(nullptr), 0);
    EXPECT_EQ(IsNonIncKscHngEach(nullptr), 0);
}

// The output is never longer than the input, so one extra byte for the terminator suffices.
// Returning through c_str() cuts the buffer at the terminator the converter wrote. The result is 1
// even if conversion stopped early, so success does not mean that the whole text was converted.
std::string toKssm(const std::string &in)
{
    std::string buf(in.size() + 1, '\x7f');
    EXPECT_EQ(HGKSC2KSSMC(in.c_str(), &buf[0]), 1);
    return buf.c_str();
}

// The same buffer rule holds for the way back, because both encodings use two bytes for a
// non-ASCII character.
std::string toKs(const std::string &in)
{
    std::string buf(in.size() + 1, '\x7f');
    EXPECT_EQ(HGKSSMC2KSC(in.c_str(), &buf[0]), 1);
    return buf.c_str();
}

TEST(KscKssmcString, ConvertsAndStopsAtTheFirstBadCharacter)
{
    std::string johab;
    // The sample contains no jamo on purpose of comparison: for those iconv gives fill-based
    // codes, while the converter gives the symbol-row form, such as DA A1 for ㄱ.
    ASSERT_TRUE(ksphost::convert("CP949", "JOHAB", ksc("가a漢 똠갂,"), &johab));
    EXPECT_EQ(hex(toKssm(ksc("가a漢 똠갂,"))), hex(johab));
    EXPECT_EQ(hex(toKs(johab)), hex(ksc("가a漢 똠갂,")));

    // What precedes the bad character is kept and terminated, and the rest is dropped: with 0xA2E6
    // between two 가, only the first comes out.
    struct Case {
        const char *what;
        std::string in, kssm;
    } cases[] = {
        {"empty", "", ""},
        {"lone lead byte", ksc("가") + "\xb0", "\x88\x61"},
        {"bad trail", "a\xc9\x41z", "a"},
        {"no Johab code", ksc("가") + "\xa2\xe6" + ksc("가"), "\x88\x61"},
        {"jamo", ksc("ㄱ"), "\xda\xa1"},
        {"trail 0x80", "a\x81\x80", "a"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hex(toKssm(c.in)), hex(c.kssm)) << c.what;

    // Both Johab forms of ㄱ lead back to the same KS code, so a return trip need not restore the
    // original bytes. In the last case the first 0x41 belongs to lead byte 0x88, and the second
    // stands alone as A.
    struct Back {
        const char *what;
        std::string in, ks;
    } back[] = {
        {"empty", "", ""},
        {"lone lead byte", "a\x88", "a"},
        {"fill-based jamo", "\x88\x41", ksc("ㄱ")},
        {"no KS code", "\x88\x61\xde\xf2\x88\x61", ksc("가")},
        {"ASCII trail", "\x88\x41\x41", ksc("ㄱ") + "A"},
    };
    for (const Back &b : back)
        EXPECT_EQ(hex(toKs(b.in)), hex(b.ks)) << b.what;

    char out[4] = "xyz";
    EXPECT_EQ(HGKSC2KSSMC(nullptr, out), 0);
    EXPECT_EQ(HGKSC2KSSMC("a", nullptr), 0);
    EXPECT_EQ(HGKSSMC2KSC(nullptr, out), 0);
    EXPECT_EQ(HGKSSMC2KSC("a", nullptr), 0);
    // The shared routine also refuses a null third argument, even with valid text and output.
    EXPECT_EQ(RecodeHGTwoByteText("a", out, nullptr), 0);
}

} // namespace
