// Jamo-code strings by group, jamo-byte predicates and the jamo maps.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "codes/_cd_morp.h"
#include "codes/_jsc_fun.h"
#include "codes/_jscode.h"
#include "support/ksc.h"

using ksptest::bytes;
using ksptest::hex;
using ksptest::ksc;

namespace {
const std::string kHangeul = bytes({0x94, 0xA3, 0xC5, 0x82, 0xBB, 0xC9}); // 한글

// Packs the first two bytes into one code, lead byte high, so ㄱ becomes 0xA4A1. The string must
// hold at least two bytes.
unsigned short code(const std::string &ks)
{
    return static_cast<unsigned short>(static_cast<unsigned char>(ks[0]) << 8 | static_cast<unsigned char>(ks[1]));
}
} // namespace

// The return value only says whether both strings could be compared; the order is in diff,
// negative when the first string sorts first. A caller that tests the return value alone would
// take 가 and 가나 for equal.
TEST(HGJscCmp, ComparesGroupByGroup)
{
    // Where two hangul groups differ, diff is the difference of the first unequal jamo: 가 has no
    // final and 각 has C2, so 0 - 0xC2 = -194. A string that ends early gives -1 or 1. The last two
    // rows reach a broken group, E1 or a cut E0 group, after an equal first one; both then return
    // 0 with diff 0.
    struct Case {
        std::string a, b;
        int result, diff;
    } cases[] = {
        {kHangeul, kHangeul, 1, 0},
        {"", "", 1, 0},
        {"", "a", 1, -1},
        {"a", "", 1, 1},
        {bytes({0x82, 0xA3}), bytes({0x82, 0xA3, 0x84, 0xA3}), 1, -1},    // 가 < 가나
        {bytes({0x82, 0xA3, 0x84, 0xA3}), bytes({0x82, 0xA3}), 1, 1},
        {bytes({0x82, 0xA3}), bytes({0x82, 0xA3, 0xC2}), 1, -194},        // 가 < 각
        {"a", bytes({0x82, 0xA3}), 1, 1},                                 // ASCII last
        {bytes({0xE0, 0xD9, 0x31}), bytes({0x82, 0xA3}), 1, 1},
        {bytes({0xA3}), bytes({0xC5}), 1, 0},                             // no initial: by Cho
        {bytes({0x82, 0xA3, 0xE1}), bytes({0x82, 0xA3, 0x82}), 0, 0},
        {bytes({0x82, 0xA3, 0x82}), bytes({0x82, 0xA3, 0xE0, 0x31}), 0, 0},
    };
    for (const Case &c : cases) {
        // Starting from 99 proves that diff is written in each case, also when the comparison
        // fails and has to leave 0.
        int diff = 99;
        EXPECT_EQ(HGJscCmp(c.a.c_str(), c.b.c_str(), &diff), c.result) << hex(c.a) << " / " << hex(c.b);
        EXPECT_EQ(diff, c.diff) << hex(c.a) << " / " << hex(c.b);
    }
    int diff;
    EXPECT_EQ(HGJscCmp(nullptr, "a", &diff), 0);
    EXPECT_EQ(HGJscCmp("a", nullptr, &diff), 0);
    EXPECT_EQ(HGJscCmp("a", "a", nullptr), 0);
}

TEST(JscGroups, CountPositionAndCopy)
{
    // Four groups in ten bytes: 3 for 한, 3 for 글, 1 for the letter and 3 for the E0 group, so they
    // end at offsets 3, 6, 7 and 10.
    std::string word = kHangeul + "a" + bytes({0xE0, 0xD9, 0x31});
    // pos is the byte offset just past the n-th group. An n beyond the last group stops at the end
    // of the string, while zero, a negative n or an empty string gives -1. A broken group matters
    // only once it is reached: 82 E1 yields 1 for n = 1 but -1 for n = 2.
    struct Case {
        std::string jsc;
        int n, pos, copied;
        std::string copy;
    } cases[] = {
        {kHangeul, 1, 3, 1, kHangeul.substr(0, 3)},
        {kHangeul, 2, 6, 1, kHangeul},
        {kHangeul, 5, 6, 1, kHangeul},
        {word, 3, 7, 1, word.substr(0, 7)},
        {word, 4, 10, 1, word},
        {kHangeul, 0, -1, 0, ""},
        {kHangeul, -1, -1, 0, ""},
        {"", 1, -1, 0, ""},
        {bytes({0x82, 0xE1}), 1, 1, 1, bytes({0x82})},
        {bytes({0x82, 0xE1}), 2, -1, 0, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GetJscCharPos(c.jsc.c_str(), c.n), c.pos) << hex(c.jsc) << " n " << c.n;
        char dst[32];
        // With no zero byte in the buffer beforehand, the string read back is right only if
        // HGJscNCpy writes the terminator itself, including the empty string it leaves on failure.
        std::memset(dst, 'x', sizeof dst);
        EXPECT_EQ(HGJscNCpy(c.jsc.c_str(), dst, c.n), c.copied) << hex(c.jsc) << " n " << c.n;
        EXPECT_EQ(std::string(dst), c.copy) << hex(c.jsc) << " n " << c.n;
    }
    // C2 D5 is one double final and A3 starts a new group, so that string counts 2. A broken group
    // makes the whole count 0, not the number of groups before it.
    struct Num {
        std::string jsc;
        int num;
    } nums[] = {{kHangeul, 2}, {word, 4}, {bytes({0xC2, 0xD5, 0xA3}), 2}, {"", 0}, {bytes({0x82, 0xE1}), 0}};
    for (const Num &c : nums)
        EXPECT_EQ(GetJscCharNum(c.jsc.c_str()), c.num) << hex(c.jsc);
    EXPECT_EQ(GetJscCharNum(nullptr), 0);
    EXPECT_EQ(GetJscCharPos(nullptr, 1), -1);
    char dst[32];
    EXPECT_EQ(HGJscNCpy(nullptr, dst, 1), 0);
    EXPECT_EQ(HGJscNCpy("a", nullptr, 1), 0);
    EXPECT_EQ(HGJscCpy(dst, word.c_str()), 1);
    EXPECT_EQ(std::string(dst), word);
    EXPECT_EQ(HGJscCpy(nullptr, "a") + HGJscCpy(dst, nullptr), 0);
}

TEST(JscBytes, StatesAndWholeStringTests)
{
    // The state sorts a byte by its value alone: 1 for the terminator, 3 for ASCII, 4 for E0 and 2
    // for the other high bytes sampled. State 2 does not mean a valid jamo, since 80, E1 and FF
    // get it too.
    struct State {
        int b, state;
    } states[] = {{0, 1}, {0x01, 3}, {0x7F, 3}, {0x80, 2}, {0x82, 2}, {0xDD, 2}, {0xE0, 4}, {0xE1, 2}, {0xFF, 2}};
    for (const State &s : states)
        EXPECT_EQ(GetJsc_State(static_cast<unsigned char>(s.b)), s.state) << s.b;

    // The two predicates are not opposites. A mix of hangul and other groups, a cut E0 group and
    // the empty string give 0 from both, so neither may be replaced by negating the other.
    struct Case {
        std::string jsc;
        int allHng, perfectNonHng;
    } cases[] = {
        {kHangeul, 1, 0},
        {bytes({0xC5}), 1, 0},
        {"a" + bytes({0xE0, 0xD9, 0xA1}), 0, 1},
        {"abc", 0, 1},
        {bytes({0xE0, 0xDA, 0xA1}), 0, 1},                // ㄱ as converted from KS
        {"a" + bytes({0x82}), 0, 0},
        {bytes({0x82, 'a'}), 0, 0},
        {bytes({'a', 0xE0, 0xD9}), 0, 0},                 // group runs past the end
        {"", 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsJsc_AllHng(c.jsc.c_str()), c.allHng) << hex(c.jsc);
        EXPECT_EQ(HGIsPerfectNonHngJaso(c.jsc.c_str()), c.perfectNonHng) << hex(c.jsc);
    }
    EXPECT_EQ(IsJsc_AllHng(nullptr), 0);
    EXPECT_EQ(HGIsPerfectNonHngJaso(nullptr), 0);
}

TEST(JamoBytes, InitialFinalMapsAndVoicedBytes)
{
    // Walks all 256 byte values in both directions. Each nonzero answer must map back to the byte
    // it came from, which makes the two maps exact inverses; 0 means the byte has no counterpart.
    int finals = 0, voiced = 0;
    for (int b = 0; b < 256; ++b) {
        unsigned char u = static_cast<unsigned char>(b);
        int f = MakeJongJasoFromChoJaso(u);
        if (f) {
            ++finals;
            EXPECT_EQ(MakeChoJasoFromJongJaso(static_cast<unsigned char>(f)), b);
            // the same consonant in both roles
            EXPECT_EQ(TransJaso2KscHngEach(u), TransJaso2KscHngEach(static_cast<unsigned char>(f))) << b;
        }
        int c = MakeChoJasoFromJongJaso(u);
        if (c) {
            EXPECT_EQ(MakeJongJasoFromChoJaso(static_cast<unsigned char>(c)), b);
        }
        voiced += IsJsc_Voice(u);
    }
    // 19 initials less ㄸ, ㅃ and ㅉ, which have no final form, leave 16. Their bytes 86, 8A and 8F
    // are checked to give 0 below.
    EXPECT_EQ(finals, 16);
    // The total agrees with the 14 simple medials plus the finals ㄴ, ㄹ, ㅁ and ㅇ. AE, a one-byte
    // compound medial, is not counted as voiced.
    EXPECT_EQ(voiced, 18);
    for (int b : {0x86, 0x8A, 0x8F, 0x81, 0x95, 0xC2})
        EXPECT_EQ(MakeJongJasoFromChoJaso(static_cast<unsigned char>(b)), 0) << b;
    EXPECT_EQ(MakeChoJasoFromJongJaso(0xC9), 0x87);
    // C4 is the one-byte ㄳ, a compound that no initial can match.
    EXPECT_EQ(MakeChoJasoFromJongJaso(0xC4), 0);
    for (int b : {0xA3, 0xBD, 0xC5, 0xC9, 0xD1, 0xD7})
        EXPECT_EQ(IsJsc_Voice(static_cast<unsigned char>(b)), 1) << b;
    for (int b : {0xAE, 0xC2, 0x82, 0x61})
        EXPECT_EQ(IsJsc_Voice(static_cast<unsigned char>(b)), 0) << b;
}

TEST(JamoBytes, CompoundPairsAreExactlyTheCompoundTable)
{
    struct Pair {
        int a, b;
    };
    // Order within a pair matters: AD A3 is ㅘ, but A3 AD is two separate vowels. The finals here
    // are the two-byte entries of the final table, so ㄲ and ㅆ are absent, having the single bytes
    // C3 and D6.
    const Pair medials[] = {{0xAD, 0xA3}, {0xAD, 0xA4}, {0xAD, 0xBD}, {0xB4, 0xA7}, {0xB4, 0xAA}, {0xB4, 0xBD}, {0xBB, 0xBD}};
    const Pair finals[] = {{0xC2, 0xD5}, {0xC5, 0xD8}, {0xC5, 0xDD}, {0xC9, 0xC2}, {0xC9, 0xD1}, {0xC9, 0xD3},
                           {0xC9, 0xD5}, {0xC9, 0xDB}, {0xC9, 0xDC}, {0xC9, 0xDD}, {0xD3, 0xD5}};
    auto listed = [](const Pair *table, int n, int a, int b) {
        for (int i = 0; i < n; ++i)
            if (table[i].a == a && table[i].b == b)
                return 1;
        return 0;
    };
    // All 65536 pairs are tried, so a pair accepted by mistake fails just as a missing one does.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            unsigned char ua = static_cast<unsigned char>(a), ub = static_cast<unsigned char>(b);
            ASSERT_EQ(IsJsc_DoubleJung(ua, ub), listed(medials, 7, a, b)) << a << " " << b;
            ASSERT_EQ(IsJsc_DoubleJong(ua, ub), listed(finals, 11, a, b)) << a << " " << b;
            // This test must agree with IsJsc_DoubleJong on every pair. A final followed by an
            // initial byte, such as C9 82, therefore gives 0 from both.
            ASSERT_EQ(IsJsc_DoubleOfJongAndCho(ua, ub), IsJsc_DoubleJong(ua, ub));
        }
}

TEST(JamoBytes, CompatibilityJamoInEachRole)
{
    // The second argument picks the role by the base of its byte range: 128 for initials, 160 for
    // medials, 192 for finals. A jamo that cannot fill the role gives 0, as ㄸ does for a final.
    // Compounds such as ㄳ and ㅘ give 0 in all three roles, because they take two jamo bytes.
    struct Case {
        const char *jamo;
        int initial, medial, final;
    } cases[] = {
        {"ㄱ", 0x82, 0, 0xC2}, {"ㄲ", 0x83, 0, 0xC3}, {"ㄳ", 0, 0, 0},    {"ㄴ", 0x84, 0, 0xC5},
        {"ㄷ", 0x85, 0, 0xC8}, {"ㄸ", 0x86, 0, 0},    {"ㄹ", 0x87, 0, 0xC9}, {"ㄺ", 0, 0, 0},
        {"ㅀ", 0, 0, 0},       {"ㅁ", 0x88, 0, 0xD1}, {"ㅂ", 0x89, 0, 0xD3}, {"ㅃ", 0x8A, 0, 0},
        {"ㅄ", 0, 0, 0},       {"ㅅ", 0x8B, 0, 0xD5}, {"ㅆ", 0x8C, 0, 0xD6}, {"ㅇ", 0x8D, 0, 0xD7},
        {"ㅈ", 0x8E, 0, 0xD8}, {"ㅉ", 0x8F, 0, 0},    {"ㅊ", 0x90, 0, 0xD9}, {"ㅋ", 0x91, 0, 0xDA},
        {"ㅌ", 0x92, 0, 0xDB}, {"ㅍ", 0x93, 0, 0xDC}, {"ㅎ", 0x94, 0, 0xDD}, {"ㅏ", 0, 0xA3, 0},
        {"ㅐ", 0, 0xA4, 0},    {"ㅓ", 0, 0xA7, 0},    {"ㅔ", 0, 0xAA, 0},    {"ㅗ", 0, 0xAD, 0},
        {"ㅘ", 0, 0, 0},       {"ㅛ", 0, 0xB3, 0},    {"ㅜ", 0, 0xB4, 0},    {"ㅝ", 0, 0, 0},
        {"ㅠ", 0, 0xBA, 0},    {"ㅡ", 0, 0xBB, 0},    {"ㅢ", 0, 0, 0},       {"ㅣ", 0, 0xBD, 0},
    };
    for (const Case &c : cases) {
        unsigned short k = code(ksc(c.jamo));
        EXPECT_EQ(TransKscHngEach2Jaso(k, 128), c.initial) << c.jamo;
        EXPECT_EQ(TransKscHngEach2Jaso(k, 160), c.medial) << c.jamo;
        EXPECT_EQ(TransKscHngEach2Jaso(k, 192), c.final) << c.jamo;
        // 100 is none of the three bases, so even a valid jamo must give 0.
        EXPECT_EQ(TransKscHngEach2Jaso(k, 100), 0) << c.jamo;
    }
    // Over the whole row: every byte maps back to its jamo, and the counts
    // are the 19 initials, 14 simple medials and 16 simple finals.
    int counts[3] = {0, 0, 0};
    const int bases[3] = {128, 160, 192};
    // A4A1 to A4D3 are the 51 modern jamo, 30 consonants and 21 vowels. A simple consonant can be
    // counted twice, once as initial and once as final.
    for (unsigned short k = 0xA4A1; k <= 0xA4D3; ++k)
        for (int r = 0; r < 3; ++r) {
            int b = TransKscHngEach2Jaso(k, bases[r]);
            if (!b)
                continue;
            ++counts[r];
            EXPECT_EQ(TransJaso2KscHngEach(static_cast<unsigned char>(b)), k) << std::hex << k;
        }
    EXPECT_EQ(counts[0], 19);
    EXPECT_EQ(counts[1], 14);
    EXPECT_EQ(counts[2], 16);
    // The codes directly after and before the jamo range must be refused, not mapped by running
    // past a table's end.
    EXPECT_EQ(TransKscHngEach2Jaso(0xA4D4, 128), 0);
    EXPECT_EQ(TransKscHngEach2Jaso(0xA4A0, 128), 0);
}

TEST(JamoBytes, JamoOfOneByteCompounds)
{
    // These bytes convert one way only: AE gives ㅘ here, yet TransKscHngEach2Jaso returns 0 for ㅘ,
    // and converted text spells it AD A3. The rows with nullptr are gaps and bytes outside the
    // jamo ranges, which must give 0.
    struct Case {
        int b;
        const char *jamo; // nullptr for none
    } cases[] = {
        {0xAE, "ㅘ"}, {0xAF, "ㅙ"}, {0xB2, "ㅚ"}, {0xB5, "ㅝ"}, {0xB6, "ㅞ"}, {0xB7, "ㅟ"}, {0xBC, "ㅢ"},
        {0xC4, "ㄳ"}, {0xC6, "ㄵ"}, {0xC7, "ㄶ"}, {0xCA, "ㄺ"}, {0xCB, "ㄻ"}, {0xCC, "ㄼ"}, {0xCD, "ㄽ"},
        {0xCE, "ㄾ"}, {0xCF, "ㄿ"}, {0xD0, "ㅀ"}, {0xD4, "ㅄ"},
        {0x81, nullptr}, {0x95, nullptr}, {0xA2, nullptr}, {0xA8, nullptr}, {0xC1, nullptr},
        {0xD2, nullptr}, {0xDE, nullptr}, {0xE0, nullptr}, {'a', nullptr},
    };
    // The null check comes before ksc, so no string is ever built from a null pointer.
    for (const Case &c : cases)
        EXPECT_EQ(TransJaso2KscHngEach(static_cast<unsigned char>(c.b)), c.jamo ? code(ksc(c.jamo)) : 0) << c.b;
}
