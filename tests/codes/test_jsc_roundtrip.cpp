// Every KS C 5601 / extension syllable, hanja and compatibility jamo through
// the jamo code and back, against a decomposition computed here.
#include <string>

#include <gtest/gtest.h>

#include "codes/_js2ks.h"
#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "textconv.h"

using ksptest::hex;

namespace {
// Covers code points 0x80 to 0xFFFF, in two or three bytes; a value below 0x80 would come out as
// an overlong pair. U+AC00 gives EA B0 80.
std::string utf8Of(unsigned cp)
{
    std::string s;
    if (cp < 0x800) {
        s += static_cast<char>(0xC0 | cp >> 6);
    } else {
        s += static_cast<char>(0xE0 | cp >> 12);
        s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    s += static_cast<char>(0x80 | (cp & 0x3F));
    return s;
}

// Takes ownership of a returned buffer: copies the text, then releases it with HGMemFree. A null
// result becomes "<null>", so it fails the comparison with a readable message instead of crashing
// the test.
std::string take(char *p)
{
    std::string s = p ? p : "<null>";
    HGMemFree(p);
    return s;
}

// Jamo bytes by Unicode order: 19 initials, 21 medials, 27 finals.
const char *const kMedials[21] = {
    "\xa3", "\xa4", "\xa5", "\xa6", "\xa7", "\xaa", "\xab", "\xac", "\xad", "\xad\xa3", "\xad\xa4",
    "\xad\xbd", "\xb3", "\xb4", "\xb4\xa7", "\xb4\xaa", "\xb4\xbd", "\xba", "\xbb", "\xbb\xbd", "\xbd",
};
// Entry 0 is the empty string for a syllable without a final, hence 28 entries for 27 finals.
const char *const kFinals[28] = {
    "", "\xc2", "\xc3", "\xc2\xd5", "\xc5", "\xc5\xd8", "\xc5\xdd", "\xc8", "\xc9", "\xc9\xc2",
    "\xc9\xd1", "\xc9\xd3", "\xc9\xd5", "\xc9\xdb", "\xc9\xdc", "\xc9\xdd", "\xd1", "\xd3",
    "\xd3\xd5", "\xd5", "\xd6", "\xd7", "\xd8", "\xd9", "\xda", "\xdb", "\xdc", "\xdd",
};

// Splits the syllable index as initial * 588 + medial * 28 + final, where 588 = 21 * 28. 한 has
// index 10588, which gives 18, 0 and 4, so the bytes are 94 A3 C5.
std::string expectedJsc(int index)
{
    std::string s(1, static_cast<char>(0x82 + index / 588));
    return s + kMedials[index % 588 / 28] + kFinals[index % 28];
}
} // namespace

TEST(JscRoundTrip, AllSyllablesDecomposeAndComeBack)
{
    std::string utf8, expectedAll;
    for (int i = 0; i < 11172; ++i) {
        utf8 += utf8Of(0xAC00 + i);
        expectedAll += expectedJsc(i);
    }
    std::string ks = ksptest::ksc(utf8);
    // The slicing below takes exactly two bytes per syllable; one dropped or longer character
    // would shift all those after it.
    ASSERT_EQ(ks.size(), 2u * 11172);
    int extension = 0;
    for (int i = 0; i < 11172; ++i) {
        std::string one = ks.substr(2 * i, 2);
        unsigned char lead = one[0], trail = one[1];
        // The KS area has 25 lead bytes with 94 trail bytes each, 2350 syllables, which leaves
        // 11172 - 2350 = 8822 to count here.
        extension += !(lead >= 0xB0 && lead <= 0xC8 && trail >= 0xA1);
        std::string jsc = take(MakeKsc2Jsc(one.c_str()));
        ASSERT_EQ(jsc, expectedJsc(i)) << "U+" << std::hex << 0xAC00 + i << " " << hex(one);
        ASSERT_EQ(take(MakeJsc2Ksc(jsc.c_str())), one) << hex(jsc);
    }
    EXPECT_EQ(extension, 8822) << "syllables outside the KS hangul area";
    // The whole text at once.
    std::string all = take(MakeKsc2Jsc(ks.c_str()));
    EXPECT_EQ(all, expectedAll);
    // Both length functions must give the byte count of the converted text without its terminating
    // zero.
    EXPECT_EQ(GetKscStrn_JscStrnLen(ks.c_str()), static_cast<int>(expectedAll.size()));
    EXPECT_EQ(take(MakeJsc2Ksc(all.c_str())), ks);
    EXPECT_EQ(GetJscStrn_KscStrnLen(all.c_str()), static_cast<int>(ks.size()));
}

TEST(JscRoundTrip, HanjaAreE0GroupsOfTheirJohabCode)
{
    for (int lead = 0xCA; lead <= 0xFD; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            std::string ks{static_cast<char>(lead), static_cast<char>(trail)}, johab;
            // The johab bytes come from a separate charset conversion, so the jamo code is not
            // checked against its own tables.
            ASSERT_TRUE(ksphost::convert("CP949", "JOHAB", ks, &johab)) << hex(ks);
            std::string jsc = take(MakeKsc2Jsc(ks.c_str()));
            ASSERT_EQ(jsc, "\xe0" + johab) << hex(ks);
            ASSERT_EQ(take(MakeJsc2Ksc(jsc.c_str())), ks) << hex(ks);
        }
}

TEST(JscRoundTrip, CompatibilityJamoAreE0GroupsOfRowDA)
{
    for (int k = 0; k < 94; ++k) {
        std::string ks{static_cast<char>(0xA4), static_cast<char>(0xA1 + k)};
        std::string jsc = take(MakeKsc2Jsc(ks.c_str()));
        // The trail byte passes through unchanged behind E0 DA; unlike hanja, these do not take
        // their expected bytes from a johab conversion.
        ASSERT_EQ(jsc, std::string("\xe0\xda") + static_cast<char>(0xA1 + k)) << hex(ks);
        ASSERT_EQ(take(MakeJsc2Ksc(jsc.c_str())), ks) << hex(ks);
    }
}
