// Guessing: unknown words read as made-up nouns, alone or with known bound
// morphemes after a syllable boundary.
#include <string>

#include <gtest/gtest.h>

#include "ana_fixture.h"
#include "analysis/ma_think.h"
#include "codes/_cd_func.h"
#include "dict/__expn_.h"
#include "kit/hgk_mem.h"
#include "reading_text.h"
#include "support/jamo.h"
#include "support/ksc.h"

using anafix::Lexicon;
using anafix::List;
using ksptest::jsc;
using ksptest::ksc;
using mrfix::readings;
using mrfix::text;

// An unknown word is read as a noun as a whole, and once more for a stem followed by a known bound
// morpheme. 컴퓨터가 thus gives two readings, itself and 컴퓨터 + 가, while 컴퓨터 has no known tail and
// gives one. Each reading is marked by ThinkMode 1.
TEST(ThinkMrp, MadeUpNounAloneAndWithKnownTails)
{
    Lexicon lx;
    List out;
    ASSERT_EQ(ThinkMrp_KscHng(lx.h, ksc("컴퓨터가").c_str(), out.out()), 2);
    EXPECT_EQ(readings(out.get()), "컴퓨터가/명사 (guessed) ; 컴퓨터/명사 | 가/조사 (guessed)");
    EXPECT_STREQ(out->JscWord, jsc("컴퓨터가").c_str());
    for (const Mares *r = out->Head; r; r = r->Next) {
        EXPECT_EQ(r->ThinkMode, 1);
        const Mrec *noun = r->ci.Head->Mrec;
        // The made-up noun has no dictionary entry, so its sound class must agree with its own
        // spelling: here that of 컴퓨터가 in one reading and 컴퓨터 in the other.
        EXPECT_EQ(GetMrcifSound(noun), GetJscSound(noun->Word));
        EXPECT_EQ(GetMrcifVSFState(noun), 128 | 64 | 32);
    }
    List alone;
    ASSERT_EQ(ThinkMrp_KscHng(lx.h, ksc("컴퓨터").c_str(), alone.out()), 1);
    EXPECT_EQ(readings(alone.get()), "컴퓨터/명사 (guessed)");
    // The shortest stem is one byte.
    List oneByte;
    ASSERT_EQ(ThinkMrp_KscHng(lx.h, ("a" + ksc("가")).c_str(), oneByte.out()), 2);
    EXPECT_EQ(readings(oneByte.get()), "a가/명사 (guessed) ; a/명사 | 가/조사 (guessed)");
}

// A tail that begins with a final consonant is never cut off: 컴퓨턴다 has
// no reading on the stem 컴퓨터, though ㄴ and 다 are endings.
TEST(ThinkMrp, StemsEndAtSyllableBoundaries)
{
    Lexicon lx;
    List out;
    // Must stop on failure, because the loop reads the list. Other guesses for the word are
    // allowed.
    ASSERT_GT(ThinkMrp_KscHng(lx.h, ksc("컴퓨턴다").c_str(), out.out()), 0);
    for (const Mares *r = out->Head; r; r = r->Next)
        EXPECT_NE(ksphost::morphemesText(&r->ci), "컴퓨터/명사") << readings(out.get());
}

TEST(ThinkMrp, LengthsAndTheGuessOption)
{
    Lexicon lx;
    std::string sixty, sixtyOne;
    for (int i = 0; i < 30; ++i)
        sixty += "\x8b\xa3"; // 사
    // 사 takes two bytes, so thirty of them make 60, the longest length accepted here; one more
    // final consonant makes 61 and is refused.
    sixtyOne = sixty + "\xc9";
    // Lengths count jamo bytes: "a" has one and is too short, 가 has two and passes. ㄱ가 is within
    // the limits but begins with a bare jamo.
    struct Case {
        std::string jscWord;
        int ok;
    } cases[] = {
        {"a", 0}, {jsc("가"), 1}, {sixty, 1}, {sixtyOne, 0}, {jsc("ㄱ가"), 0},
    };
    for (const Case &c : cases) {
        List out;
        int n = ThinkMrp_JscHng(lx.h, c.jscWord.c_str(), out.out());
        EXPECT_EQ(n > 0, c.ok == 1) << c.jscWord.size();
        // The list is handed over only together with a reading; otherwise the pointer stays null.
        EXPECT_EQ(out.get() != nullptr, c.ok == 1) << c.jscWord.size();
    }
    List ksc1;
    EXPECT_EQ(ThinkMrp_KscHng(lx.h, "a", ksc1.out()), 0);
    EXPECT_EQ(ksc1.get(), nullptr);

    SetMaopt_Guess_Inc(lx.opt(), 0);
    List off, offJ;
    EXPECT_EQ(ThinkMrp_KscHng(lx.h, ksc("컴퓨터가").c_str(), off.out()), 0);
    EXPECT_EQ(off.get(), nullptr);
    EXPECT_EQ(ThinkMrp_JscHng(lx.h, jsc("컴퓨터가").c_str(), offJ.out()), 0);
    EXPECT_EQ(offJ.get(), nullptr);
    EXPECT_EQ(ThinkMrp_JscHng(nullptr, jsc("컴퓨터가").c_str(), offJ.out()), 0);
    EXPECT_EQ(ThinkMrp_JscHng(lx.h, jsc("컴퓨터가").c_str(), nullptr), 0);
}

TEST(ThinkMrp, AllocationFailuresLeakNothing)
{
    Lexicon lx;
    int n = 0;
    // Lets `fail` allocations succeed before one fails, and moves that point on by one each round
    // until a run gets through. The upper bound keeps a call that never succeeds from looping
    // forever.
    for (int fail = 0; fail < 10000 && n == 0; ++fail) {
        List out;
        testing::internal::CaptureStdout();
        HGMemFailAfter(fail);
        n = ThinkMrp_KscHng(lx.h, ksc("컴퓨터가").c_str(), out.out());
        // Switches the failures off before the results are checked and the list is released.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (n == 0) {
            EXPECT_EQ(out.get(), nullptr);
        }
    }
    EXPECT_GT(n, 0);
}
