// The code tables against glibc iconv, for every code, in both directions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codes/_cd_ksc.h"
#include "codes/_cd_kssm.h"
#include "codes/_ks2kssm.h"
#include "codes/_kssm2ks.h"
#include "codes/ksc_hngw.h"
#include "support/ksc.h"
#include "textconv.h"

namespace {

// Writes the lead byte first, the order in which iconv reads these encodings. It suits two-byte
// codes only, since a smaller value would start with a zero byte.
std::string pair(unsigned int code)
{
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// iconv's two-byte answer for one code, or 0 when iconv refuses it.
unsigned int oracle(const char *from, const char *to, unsigned int code)
{
    std::string out;
    // An answer of any other length is treated as a refusal too, so 0 always means there is
    // nothing to compare with.
    if (!ksphost::convert(from, to, pair(code), &out) || out.size() != 2)
        return 0;
    return static_cast<unsigned char>(out[0]) << 8 | static_cast<unsigned char>(out[1]);
}

// Every KS code of one area with its index.
struct Area {
    const char *name;
    int count;
    unsigned short (*ksCode)(int);
    int (*ksInx)(unsigned short);
    unsigned short (*kssmCode)(int);
    int (*kssmInx)(unsigned short);
    int kssmNone;
    int (*kssmBinInx)(unsigned short);
};

// Each area numbers its codes from 0, and the three share one test through these function
// pointers. The "none" value in each entry is the area's count plus one.
const Area kAreas[] = {
    {"hangul", 2350, GetKscHngCode, GetKscHngInx, GetKssmcHngCode, GetKssmcHngInx, 2351,
     GetKssmcHngBinInx},
    {"hanja", 4888, GetKscHnjCode, GetKscHnjInx, GetKssmcHnjCode, GetKssmcHnjInx, 4889,
     GetKssmcHnjBinKssmciInx},
    {"extension", 8822, GetKscHngWideCode, GetKscHngWideInx, GetKssmcHngwCode,
     GetKssmcHngWideInx, 8823, GetKssmcHngwBinInx},
};

// Ties index, KS code and Johab code together in both directions, with iconv as the outside
// reference. Checking the tables only against each other would let a matching error in both go
// unnoticed.
TEST(CodeTables, EveryHangulAndHanjaCodeMatchesIconvBothWays)
{
    for (const Area &a : kAreas) {
        unsigned int prevKs = 0, prevKssm = 0;
        for (int i = 0; i < a.count; ++i) {
            unsigned short ks = a.ksCode(i);
            SCOPED_TRACE(std::string(a.name) + " index " + std::to_string(i) + " " +
                         ksptest::hex(pair(ks)));
            // Strict order rules out duplicates and is what a binary search by code relies on.
            ASSERT_GT(ks, prevKs) << "KS codes rise with the index";
            ASSERT_EQ(a.ksInx(ks), i);
            unsigned int expected = oracle("CP949", "JOHAB", ks);
            // Checked before use, because 0 also stands for an iconv refusal and would otherwise
            // be taken as the expected code.
            ASSERT_NE(expected, 0u);
            ASSERT_GT(expected, prevKssm) << "Johab codes rise with the index";
            ASSERT_EQ(CCV_KS2KSSM(ks), expected);
            ASSERT_EQ(a.kssmCode(i), expected);
            ASSERT_EQ(CCV_KSSM2KS(static_cast<unsigned short>(expected)), ks);
            ASSERT_EQ(oracle("JOHAB", "CP949", expected), ks);
            ASSERT_EQ(a.kssmInx(static_cast<unsigned short>(expected)), i);
            ASSERT_EQ(a.kssmBinInx(static_cast<unsigned short>(expected)), i);
            prevKs = ks;
            prevKssm = expected;
        }
    }
}

// A jamo has two Johab codes: for ㄱ, 0x8841 with fills in the empty places and 0xDAA1 in the
// symbol rows. The dedicated jamo functions use the first, the general CCV_KS2KSSM gives the
// second, and CCV_KSSM2KS must accept both.
TEST(CodeTables, CompatibilityJamoMatchIconvFillCodes)
{
    for (unsigned int ks = 0xA4A1; ks <= 0xA4D3; ++ks) {
        SCOPED_TRACE(ksptest::hex(pair(ks)));
        unsigned int fill = oracle("EUC-KR", "JOHAB", ks);
        ASSERT_NE(fill, 0u);
        EXPECT_EQ(CCV_KSHNGEACH2KSSMHNGEACH(static_cast<unsigned short>(ks)), fill);
        EXPECT_EQ(CCV_KSSMHNGEACH2KSHNGEACH(static_cast<unsigned short>(fill)), ks);
        EXPECT_EQ(CCV_KSSM2KS(static_cast<unsigned short>(fill)), ks) << "the fill-based form";
        EXPECT_EQ(CCV_KSSM2KS(static_cast<unsigned short>(CCV_KS2KSSM(static_cast<unsigned short>(ks)))),
                  ks) << "the symbol-row form";
    }
    const unsigned short outside[] = {0xA4A0, 0xA4D4, 0xA4FE, 0xB0A1, 0};
    for (unsigned short ks : outside)
        EXPECT_EQ(CCV_KSHNGEACH2KSSMHNGEACH(ks), 0) << std::hex << ks;
    EXPECT_EQ(CCV_KSSMHNGEACH2KSHNGEACH(0x8861), 0) << "a syllable is no jamo";
    EXPECT_EQ(CCV_KSSMHNGEACH2KSHNGEACH(0), 0);
}

// The symbol rows as given, typed apart from the engine's copy.
struct Row {
    unsigned int ksFirst, ksLast, kssmFirst, kssmLast;
};
// Johab trails leave a gap from 7F to 90, so a KS row starting at trail 31 is split in two:
// 0xA1A1-0xA1EE fills D931-D97E, and 0xA1EF resumes at D991. Rows starting at A1, such as 0xA2A1,
// need no split for that reason.
const Row kRows[] = {
    {0xA1A1, 0xA1EE, 0xD931, 0xD97E}, {0xA1EF, 0xA1FE, 0xD991, 0xD9A0},
    {0xA2A1, 0xA2E5, 0xD9A1, 0xD9E5}, {0xA3A1, 0xA3EE, 0xDA31, 0xDA7E},
    {0xA3EF, 0xA3FE, 0xDA91, 0xDAA0}, {0xA4A1, 0xA4FE, 0xDAA1, 0xDAFE},
    {0xA5A1, 0xA5AC, 0xDB31, 0xDB3C}, {0xA5B0, 0xA5BB, 0xDB40, 0xDB4B},
    {0xA5C1, 0xA5D8, 0xDB51, 0xDB68}, {0xA5E1, 0xA5EE, 0xDB71, 0xDB7E},
    {0xA5EF, 0xA5F8, 0xDB91, 0xDB9A}, {0xA6A1, 0xA6E4, 0xDBA1, 0xDBE4},
    {0xA7A1, 0xA7EE, 0xDC31, 0xDC7E}, {0xA7EF, 0xA7EF, 0xDC91, 0xDC91},
    {0xA8A1, 0xA8AF, 0xDCA1, 0xDCAF}, {0xA8B1, 0xA8FE, 0xDCB1, 0xDCFE},
    {0xA9A1, 0xA9EE, 0xDD31, 0xDD7E}, {0xA9EF, 0xA9FE, 0xDD91, 0xDDA0},
    {0xAAA1, 0xAAF3, 0xDDA1, 0xDDF3}, {0xABA1, 0xABEE, 0xDE31, 0xDE7E},
    {0xABEF, 0xABEF, 0xDE91, 0xDE91}, {0xABF0, 0xABF6, 0xDE92, 0xDE98},
    {0xACA1, 0xACF2, 0xDEA1, 0xDEF1},
};

// Keeps the offset within the row: 0xA3B1 is 0x10 past 0xA3A1, so it becomes 0xDA31 + 0x10 =
// 0xDA41. A code in no row gives 0.
unsigned int rowKssm(unsigned int ks)
{
    for (const Row &r : kRows)
        if (ks >= r.ksFirst && ks <= r.ksLast)
            return r.kssmFirst + (ks - r.ksFirst);
    return 0;
}

// The bounds come from the Johab side here, so where the two sides differ in length the inverse
// can refuse a code that rowKssm produced.
unsigned int rowKs(unsigned int kssm)
{
    for (const Row &r : kRows)
        if (kssm >= r.kssmFirst && kssm <= r.kssmLast)
            return r.ksFirst + (kssm - r.kssmFirst);
    return 0;
}

TEST(CodeTables, SymbolRowsFollowTheRowTable)
{
    for (unsigned int ks = 0xA1A1; ks <= 0xACFE; ++ks) {
        // The loop counts through plain numbers, so values whose low byte is no KS trail byte are
        // skipped.
        if ((ks & 0xFF) < 0xA1 || (ks & 0xFF) > 0xFE)
            continue;
        SCOPED_TRACE(ksptest::hex(pair(ks)));
        unsigned int expected = rowKssm(ks);
        ASSERT_EQ(CCV_KS2KSSM(static_cast<unsigned short>(ks)), expected);
        // glibc agrees wherever it maps a code, but for the jamo row (fill
        // codes there) and 0xA2E6-0xA2E8 (no row holds them).
        unsigned int glibc = oracle("CP949", "JOHAB", ks);
        if (glibc && (ks >> 8) != 0xA4 && !(ks >= 0xA2E6 && ks <= 0xA2E8)) {
            EXPECT_EQ(expected, glibc);
        }
    }
    // No trail byte is skipped in this direction: the gaps between the rows must give 0 as well.
    for (unsigned int kssm = 0xD931; kssm <= 0xDEFE; ++kssm) {
        SCOPED_TRACE(ksptest::hex(pair(kssm)));
        ASSERT_EQ(CCV_KSSM2KS(static_cast<unsigned short>(kssm)), rowKs(kssm));
    }
    // The last row is one code shorter on the Johab side: 0xACF2 goes out
    // as 0xDEF2, which does not come back.
    EXPECT_EQ(CCV_KS2KSSM(0xACF2), 0xDEF2);
    EXPECT_EQ(CCV_KSSM2KS(0xDEF2), 0);
}

TEST(CodeTables, KnownCodes)
{
    struct Case {
        unsigned short ks, kssm;
    } cases[] = {
        {0xB0A1, 0x8861}, // 가
        {0xB0AA, 0x8874}, // 값
        {0x8141, 0x8863}, // 갂
        {0x8C63, 0x99B1}, // 똠
        {0xF9D3, 0xF7D3}, // 漢
        {0xEDAE, 0xF1AE}, // 字
        {0xA4A1, 0xDAA1}, // ㄱ
        {0xA1A1, 0xD931}, // full-width blank
        {0x41, 0x41},
    };
    // Pairs belong here only if they convert both ways. The fill-based jamo are checked apart,
    // since converting their KS code back gives the symbol-row form.
    for (const Case &c : cases) {
        EXPECT_EQ(CCV_KS2KSSM(c.ks), c.kssm) << std::hex << c.ks;
        EXPECT_EQ(CCV_KSSM2KS(c.kssm), c.ks) << std::hex << c.kssm;
    }
    EXPECT_EQ(CCV_KSSM2KS(0x8841), 0xA4A1) << "the fill-based ㄱ";
    EXPECT_EQ(CCV_KSSM2KS(0x8444), 0xA4A3) << "the fill-based ㄳ";
    const unsigned short noJohab[] = {0xA2E6, 0xA2E8, 0xC653, 0xC65A, 0xFEA1, 0xA5AD, 0x8080};
    for (unsigned short ks : noJohab)
        EXPECT_EQ(CCV_KS2KSSM(ks), 0) << std::hex << ks;
    // illegal lead, all three fills, an unassigned medial, past the last row,
    // no hanja there, bit 15 without a lead byte of Johab
    const unsigned short noKs[] = {0xD441, 0x8441, 0x8901, 0xDEF2, 0xFA31, 0x8001};
    // The fields explain the first refusals: 0xD441 has initial 21, one past the last; 0x8441
    // splits into the fills 1, 2, 1; 0x8901 has medial 8, which lies in a gap.
    for (unsigned short kssm : noKs)
        EXPECT_EQ(CCV_KSSM2KS(kssm), 0) << std::hex << kssm;
}

} // namespace
