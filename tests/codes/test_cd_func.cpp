// Hanja readings, final-sound classes and unit counts of jamo-code words.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "codes/_cd_func.h"
#include "codes/_cd_tables.h"
#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "text/hcct_fn.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// Packs the first two bytes of a KS string with the lead byte on top, so B0 A1 gives 0xB0A1. Each
// byte goes through unsigned char first: where char is signed, a byte of 0x80 or more would
// otherwise widen to a negative int and fill the high bits. The string must hold a two-byte
// character.
unsigned short code(const std::string &ks)
{
    return static_cast<unsigned short>(static_cast<unsigned char>(ks[0]) << 8 |
                                       static_cast<unsigned char>(ks[1]));
}

// A row holds the first code of a run of hanja and the one hangul reading they share, so 0xCAA1 to
// 0xCABD need a single row. The known head and tail are pinned first, then the order of the whole
// table.
TEST(HanjaReading, RowsOfTheReadingTable)
{
    struct Row {
        unsigned short first;
        const char *reading;
    } head[] = {
        {0xCAA1, "가"}, {0xCABE, "각"}, {0xCAC9, "간"}, {0xCAE1, "갈"}, {0xCAEB, "감"},
    }, tail[] = {
        {0xFDE9, "흥"}, {0xFDEA, "희"}, {0xFDFE, "힐"},
    };
    const int n = KscHnjReadNum;
    // This has to stop the test on failure, because the tail check below indexes from n - 3.
    ASSERT_GT(n, 400);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(KscHnjReadTable[i].First, head[i].first) << i;
        EXPECT_EQ(KscHnjReadTable[i].Hng, code(ksc(head[i].reading))) << i;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(KscHnjReadTable[n - 3 + i].First, tail[i].first) << i;
        EXPECT_EQ(KscHnjReadTable[n - 3 + i].Hng, code(ksc(tail[i].reading))) << i;
    }
    EXPECT_EQ(KscHnjReadTable[n - 1].Hng, 0xC8FA);

    // A reading may own two separate runs, since rows are ordered by hanja code and not by
    // reading. These two counters check that such repeats are not merged.
    int yeol = 0, yul = 0;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // The codes must rise strictly: a row is chosen as the last one whose First is not above
        // the code, so an equal First would leave the earlier row unreachable.
        if (i > 0) {
            EXPECT_GT(KscHnjReadTable[i].First, KscHnjReadTable[i - 1].First);
        }
        EXPECT_EQ(HGGetCharState(KscHnjReadTable[i].First, 1), HCCT_HNJ);
        EXPECT_TRUE(HGKSIsBasicHngState(KscHnjReadTable[i].Hng));
        yeol += KscHnjReadTable[i].Hng == code(ksc("열"));
        yul += KscHnjReadTable[i].Hng == code(ksc("율"));
    }
    EXPECT_EQ(yeol, 2);
    EXPECT_EQ(yul, 2);
}

// Walks the hanja area in ascending order with a row counter that never moves back, which gives an
// expected reading without using the search under test.
TEST(HanjaReading, EveryHanjaReadsAsTheRowAtOrBeforeIt)
{
    int row = 0;
    for (unsigned int lead = 0xCA; lead <= 0xFD; ++lead)
        for (unsigned int trail = 0xA1; trail <= 0xFE; ++trail) {
            unsigned short c = static_cast<unsigned short>(lead << 8 | trail);
            // The row changes exactly at its First: 0xCABD still reads 가, and 0xCABE steps on to
            // 각. The bound on row + 1 keeps the final row in force up to 0xFDFE.
            while (row + 1 < KscHnjReadNum && KscHnjReadTable[row + 1].First <= c)
                ++row;
            ASSERT_EQ(TransKscHnj2Hng(c), KscHnjReadTable[row].Hng) << std::hex << c;
        }
    struct Case {
        unsigned short code;
        const char *reading;
    } cases[] = {
        {0xCAA1, "가"}, {0xCABD, "가"}, {0xCABE, "각"}, {0xFDFE, "힐"},
        {0xF9D3, "한"}, {0xEDAE, "자"},                 // 漢字
        {0xD6AA, "열"}, {0xE6EA, "열"}, {0xD7C8, "율"}, {0xEBCF, "율"}, // 列, 律 in both places
    };
    for (const Case &c : cases)
        EXPECT_EQ(hex(std::string{static_cast<char>(TransKscHnj2Hng(c.code) >> 8),
                                  static_cast<char>(TransKscHnj2Hng(c.code) & 0xFF)}),
                  hex(ksc(c.reading)))
            << std::hex << c.code;
    // Zero means "no reading". The values cover hangul, the lead bytes next to the hanja area on
    // both sides, ASCII, a trail byte one below 0xA1, and zero.
    for (unsigned short other : {0xB0A1, 0xC9A1, 0xFEA1, 0x41, 0xCAA0, 0})
        EXPECT_EQ(TransKscHnj2Hng(other), 0) << std::hex << other;
}

// A hanja and its reading both take two bytes, so offsets stay valid across the conversion.
// lastEnd is the byte offset just past the last hanja: in "a漢字b" that is 1 + 4 = 5, and the
// trailing b is not counted.
TEST(HanjaReading, StringsKeepTheirLength)
{
    struct Case {
        std::string in, out;
        int lastEnd;
    } cases[] = {
        {ksc("大韓民國"), ksc("대한민국"), 8},
        {ksc("漢字"), ksc("한자"), 4},
        {"a" + ksc("漢字") + "b", "a" + ksc("한자") + "b", 5},
        {ksc("國語 사전, 大"), ksc("국어 사전, 대"), 13},
        {"\r\n" + ksc("山"), "\r\n" + ksc("산"), 4},
    };
    for (const Case &c : cases) {
        // -7 is a value no conversion yields, so a call that leaves lastEnd alone cannot pass for
        // one that sets it.
        int lastEnd = -7;
        // The returned string belongs to the caller and is released with HGMemFree.
        char *made = MakeKscHnjString2HngString(c.in.c_str(), &lastEnd);
        ASSERT_NE(made, nullptr) << hex(c.in);
        EXPECT_EQ(hex(made), hex(c.out));
        EXPECT_EQ(lastEnd, c.lastEnd);
        HGMemFree(made);

        // Since the length is kept, input size plus one is enough room. The filling of x makes a
        // missing terminator show up as an extra character in the comparison.
        std::string dst(c.in.size() + 1, 'x');
        lastEnd = -7;
        EXPECT_EQ(TransKscHnjString2HngString(c.in.c_str(), &dst[0], &lastEnd), 1);
        EXPECT_EQ(hex(dst.c_str()), hex(c.out));
        EXPECT_EQ(lastEnd, c.lastEnd);
    }

    // No hanja: 0 (NULL), lastEnd 0.
    for (const std::string &plain : {ksc("한글"), std::string("abc"), ksc("ㄱ갂")}) {
        // The two forms differ when nothing is converted: the Make form hands back no string,
        // while the Trans form returns 0 but still fills dst, so its caller can use dst either
        // way.
        int lastEnd = -7;
        EXPECT_EQ(MakeKscHnjString2HngString(plain.c_str(), &lastEnd), nullptr);
        EXPECT_EQ(lastEnd, 0);
        std::string dst(plain.size() + 1, 'x');
        lastEnd = -7;
        EXPECT_EQ(TransKscHnjString2HngString(plain.c_str(), &dst[0], &lastEnd), 0);
        EXPECT_EQ(lastEnd, 0);
        EXPECT_EQ(dst.c_str(), plain) << "copied unchanged";
    }

    int lastEnd = -7;
    char buf[8] = "xyz";
    EXPECT_EQ(MakeKscHnjString2HngString("", &lastEnd), nullptr);
    EXPECT_EQ(lastEnd, 0);
    EXPECT_EQ(MakeKscHnjString2HngString(nullptr, &lastEnd), nullptr);
    EXPECT_EQ(MakeKscHnjString2HngString("a", nullptr), nullptr);
    // Reset once more, because the Make call on "" has set lastEnd to 0. The Trans form leaves it
    // alone on a null argument and also on an empty input, so a caller must not read it there
    // without setting it first.
    lastEnd = -7;
    EXPECT_EQ(TransKscHnjString2HngString(nullptr, buf, &lastEnd), 0);
    EXPECT_EQ(TransKscHnjString2HngString("a", nullptr, &lastEnd), 0);
    EXPECT_EQ(TransKscHnjString2HngString("a", buf, nullptr), 0);
    EXPECT_EQ(TransKscHnjString2HngString("", buf, &lastEnd), 0);
    EXPECT_EQ(lastEnd, -7) << "untouched";
}

TEST(HanjaReading, AllocationFailureGivesNull)
{
    const std::string in = ksc("大韓");
    // Standard output is captured around the failing call, which keeps anything printed there out
    // of the test log.
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    int lastEnd = -7;
    EXPECT_EQ(MakeKscHnjString2HngString(in.c_str(), &lastEnd), nullptr);
    // Ends the forced failure before the second call, which then shows that the same input
    // converts normally once memory is available.
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    char *made = MakeKscHnjString2HngString(in.c_str(), &lastEnd);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(hex(made), hex(ksc("대한")));
    HGMemFree(made);
}

// Runs a KS word through the jamo-code conversion before asking for its sound. ASSERT macros need
// a function returning void, so a failed conversion is recorded with EXPECT and a null pointer
// goes on to GetJscSound, which gives 0 for it.
int soundOf(const std::string &ks)
{
    char *jsc = MakeKsc2Jsc(ks.c_str());
    EXPECT_NE(jsc, nullptr) << hex(ks);
    int s = GetJscSound(jsc);
    HGMemFree(jsc);
    return s;
}

// The end of the word as read aloud decides: 64 for a vowel, 96 for a final ㄹ, 32 for another
// final consonant, 0 when no class is given. So "1" (일) gives 96, "10" (십) gives 32 and "100%"
// gives 64 from its percent sign. Half-width K gives 64 but full-width Ｋ gives 0, so the widths
// need separate cases.
TEST(FinalSound, WordsAcrossScripts)
{
    struct Case {
        const char *word;
        int sound;
    } cases[] = {
        {"한", 32}, {"하", 64}, {"할", 96}, {"닭", 32}, {"과", 64}, {"값", 32}, {"앎", 32},
        {"서울", 96}, {"갂", 32}, {"똠", 32},
        {"1", 96}, {"2", 64}, {"0", 32}, {"7", 96}, {"10", 32}, {"100%", 64},
        {"１", 96}, {"２", 64}, {"０", 32},
        {"HTML", 96}, {"L", 96}, {"K", 64}, {"PC", 64}, {"TV", 64}, {"m", 32}, {"n", 32},
        {"Ｋ", 0}, {"Ｌ", 96}, {"ＰＣ", 0}, {"ＡＢＭ", 32}, {"ｆ", 64},
        {"%", 64}, {"‰", 96}, {"￦", 32}, {"$", 64}, {"￥", 32}, {"℃", 64},
        {"3㏈", 96}, {"5㎏", 32},
        {"山", 32}, {"二", 64}, {"國", 32}, {"大", 64}, {"熱", 96},
        {"가!", 0}, {"가 ", 0}, {"ㄱ", 0}, {"α", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(soundOf(ksc(c.word)), c.sound) << c.word;
}

// 0xE0 introduces a two-byte Johab code: in E0 DA 41 the code 0xDA41 is the full-width 1, hence
// 96. A bad byte or group spoils the whole word even if a good syllable follows it. A consonant
// after ㄹ turns the class from 96 to 32, since the last part of the compound counts.
TEST(FinalSound, JamoBytesAndBadGroups)
{
    struct Case {
        const char *what;
        std::string jsc;
        int sound;
    } cases[] = {
        {"lone medial", "\xa3", 64},
        {"lone initial", "\x82", 32},
        {"lone final", "\xc5", 32},
        {"lone final ㄹ", "\xc9", 96},
        {"ㄹ compound", "\xc9\xd1", 32},
        {"syllable then a medial", "\x82\xa3\xc5\xa3", 64},
        {"bad jamo byte", "\x82\xa3\x80", 0},
        {"bad jamo byte earlier", "\x95\x82\xa3", 0},
        {"0xE0 group without KS code first", "\xe0\xde\xf2\x82\xa3", 0},
        {"0xE0 group running past the end", "\x82\xa3\xe0\xda", 0},
        {"0xE0 digit", "\xe0\xda\x41", 96},
        {"empty", "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetJscSound(c.jsc.c_str()), c.sound) << c.what;
    EXPECT_EQ(GetJscSound(nullptr), 0);
}

TEST(FinalSound, CodesOfEachScript)
{
    // Indexed by digit and taken from the Sino-Korean readings: 3 is 삼 and gives 32, 8 is 팔 and
    // gives 96. Half-width and full-width digits share the values.
    const int digits[10] = {32, 96, 64, 32, 64, 64, 32, 96, 96, 64};
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(GetKscNumSound(static_cast<unsigned short>('0' + d)), digits[d]);
        EXPECT_EQ(GetKscNumSound(static_cast<unsigned short>(0xA3B0 + d)), digits[d]);
    }
    // The codes directly before and after both digit ranges, plus a letter.
    for (unsigned short other : {0x2F, 0x3A, 0xA3AF, 0xA3BA, 0x41})
        EXPECT_EQ(GetKscNumSound(other), 0) << std::hex << other;

    // A-Z: as the end of a word, and as the letter's name.
    const int finalSound[26] = {64, 0, 0, 0, 0, 64, 0, 64, 64, 64, 0, 96, 32,
                                32, 64, 0, 64, 64, 64, 0, 64, 64, 64, 64, 64, 64};
    // As names, L (index 11) ends in ㄹ, M and N (12 and 13) in another consonant, and the rest in
    // a vowel. At a word's end B, C, D, E, G, K, P and T have no class, so K gives 0 from one
    // function and 64 from the other.
    for (int i = 0; i < 26; ++i) {
        int name = i == 11 ? 96 : (i == 12 || i == 13) ? 32 : 64;
        for (unsigned short c : {static_cast<unsigned short>('A' + i), static_cast<unsigned short>('a' + i),
                                 static_cast<unsigned short>(0xA3C1 + i),
                                 static_cast<unsigned short>(0xA3E1 + i)}) {
            EXPECT_EQ(GetKscEngSound(c), finalSound[i]) << std::hex << c;
            EXPECT_EQ(GetKscEngSingleSound(c), name) << std::hex << c;
        }
    }
    for (unsigned short other : {0x40, 0x5B, 0x60, 0x7B, 0xA3C0, 0xA3DB, 0xA3E0, 0xA3FB, 0xB0A1}) {
        EXPECT_EQ(GetKscEngSound(other), 0) << std::hex << other;
        EXPECT_EQ(GetKscEngSingleSound(other), 0) << std::hex << other;
    }

    // The hangul and hanja functions do not stand in for each other: each gives 0 for the other
    // script, even for 山 and its own reading 산.
    EXPECT_EQ(GetKscHngSound(code(ksc("각"))), 32);
    EXPECT_EQ(GetKscHngSound(code(ksc("가"))), 64);
    EXPECT_EQ(GetKscHngSound(code(ksc("갈"))), 96);
    EXPECT_EQ(GetKscHngSound(code(ksc("똠"))), 32);
    EXPECT_EQ(GetKscHngSound(0xC653), 0) << "class 11 without a Johab code";
    EXPECT_EQ(GetKscHngSound(code(ksc("山"))), 0);
    EXPECT_EQ(GetKscHnjSound(code(ksc("山"))), 32);
    EXPECT_EQ(GetKscHnjSound(code(ksc("大"))), 64);
    EXPECT_EQ(GetKscHnjSound(code(ksc("산"))), 0);
}

// Vowels are counted by letter, syllables by run of vowels: "queue" has four vowels in one run,
// "banana" three runs. Hangul between two vowels does not end a run, so "ba가a" has one syllable,
// but the k in "ba가ka" does.
TEST(FinalSound, LatinWords)
{
    struct Case {
        std::string text;
        int sound, vowels, syllables;
    } cases[] = {
        {"book", 64, 2, 1},
        {"banana", 64, 3, 3},
        {"HTML", 96, 0, 0},
        {"queue", 64, 4, 1},
        {ksc("ＢＯＯＫ"), 0, 2, 1},
        {ksc("ＰＯＬ"), 96, 1, 1},
        {"ba" + ksc("가") + "a", 64, 2, 1},
        {"ba" + ksc("가") + "ka", 64, 2, 2},
        {"a1", 0, 1, 1},
        {ksc("가"), 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GetKscEngStringSound(c.text.c_str()), c.sound) << hex(c.text);
        EXPECT_EQ(GetKscEngVoulNum(c.text.c_str()), c.vowels) << hex(c.text);
        EXPECT_EQ(GetEngSyllableNum(c.text.c_str()), c.syllables) << hex(c.text);
    }
    EXPECT_EQ(GetKscEngStringSound(nullptr), 0);
    EXPECT_EQ(GetKscEngVoulNum(nullptr), 0);
    EXPECT_EQ(GetEngSyllableNum(nullptr), 0);
}

// A hangul syllable is one unit, and so is a run of ASCII or a run of 0xE0 groups. Thus 가, ab, 나
// make three, and "a", group, "b" also make three because the two kinds of run do not merge. A
// truncated group makes the whole count 0.
TEST(JscUnits, CountsAndPositions)
{
    const std::string hangeul = "\x94\xa3\xc5\x82\xbb\xc9"; // 한글
    struct Case {
        const char *what;
        std::string jsc;
        int units;
    } cases[] = {
        {"한글", hangeul, 2},
        {"가 ab 나", "\x82\xa3" "ab\x84\xa3", 3},
        {"abc", "abc", 1},
        {"two 0xE0 groups", "\xe0\xf7\xd3\xe0\xf1\xae", 1},
        {"가 and a lone medial", "\x82\xa3\xa3", 1},
        {"ASCII, 0xE0, ASCII", "a\xe0\xd9\x31" "b", 3},
        {"a lone final after ASCII", "a\xc5", 2},
        {"뷁", "\x89\xb4\xaa\xc9\xc2", 1},
        {"0xE0 group running past the end", "\x82\xa3\xe0\xf7", 0},
        {"empty", "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetJscSyllableNum(c.jsc.c_str()), c.units) << c.what;
    EXPECT_EQ(GetJscSyllableNum(nullptr), 0);

    // pos is the byte offset after the first n units: in 가ab나, two units end at 2 + 2 = 4. An n
    // beyond the last unit gives the full length, and a malformed word gives 0, while a null word
    // or an n below 1 gives -1.
    struct Pos {
        std::string jsc;
        int n, pos;
    } pos[] = {
        {hangeul, 1, 3},
        {hangeul, 2, 6},
        {hangeul, 5, 6},
        {"\x82\xa3" "ab\x84\xa3", 1, 2},
        {"\x82\xa3" "ab\x84\xa3", 2, 4},
        {"\xe0\xf7\xd3\xe0\xf1\xae" "a", 1, 6},
        {"", 1, 0},
        {"\x82\xa3\xe0\xf7", 3, 0},
        {hangeul, INT_MAX, 6},
    };
    for (const Pos &p : pos)
        EXPECT_EQ(GetJscPos_SyllableNum(p.jsc.c_str(), p.n), p.pos) << hex(p.jsc) << " n " << p.n;
    EXPECT_EQ(GetJscPos_SyllableNum(nullptr, 1), -1);
    EXPECT_EQ(GetJscPos_SyllableNum(hangeul.c_str(), 0), -1);
    EXPECT_EQ(GetJscPos_SyllableNum(hangeul.c_str(), -3), -1);

    // Every head and tail counted in one walk as GetJscSyllableNum counts them alone.
    for (const Case &c : cases) {
        const std::string &w = c.jsc;
        // One entry is needed for each offset including the end, so a word of six bytes, the
        // longest here, uses seven.
        int heads[16], tails[16];
        ASSERT_EQ(GetJscSyllableNums(w.c_str(), heads, tails, 16), static_cast<int>(w.size()))
            << c.what;
        for (size_t n = 0; n <= w.size(); ++n) {
            EXPECT_EQ(heads[n], GetJscSyllableNum(w.substr(0, n).c_str())) << c.what << " head " << n;
            // A tail of -1 carries no count and is not compared, for instance where an offset has
            // no answer of its own.
            if (tails[n] != -1) {
                EXPECT_EQ(tails[n], GetJscSyllableNum(w.c_str() + n)) << c.what << " tail " << n;
            }
        }
    }
    int heads[7], tails[7];
    // Six bytes have seven offsets, so a capacity of 6 is refused and 7 is just enough. tails[3]
    // starts at the second syllable and therefore counts one unit.
    EXPECT_EQ(GetJscSyllableNums(hangeul.c_str(), heads, tails, 6), -1) << "no room for the end";
    EXPECT_EQ(GetJscSyllableNums(hangeul.c_str(), heads, tails, 7), 6);
    EXPECT_EQ(tails[3], 1);
    EXPECT_EQ(GetJscSyllableNums(nullptr, heads, tails, 6), -1);
}

} // namespace
