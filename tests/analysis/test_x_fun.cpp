// Connection pair rules as tables of left and right records, and word tests that stay in bounds.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "analysis/_x_fun.h"
#include "kit/hgk_mem.h"
#include "rule_fixture.h"

using rulefix::Pool;
using rulefix::S;
using rulefix::SJ;
using rulefix::Spec;

namespace {

// A row holds Spec descriptions rather than records, so a table can be written inline and the
// records built when its row is run. The expected value is compared with the rule's int result as
// it stands.
struct PairCase {
    const char *name;
    Spec left;
    Spec right;
    int expected;
};

// Fn is any rule callable as fn(left, right) whose result compares with an int. Rules that need a
// third argument, such as CheckTREPreLimitConnect with its stem, have their own loops in the tests
// below.
template <typename Fn>
void runPairs(const std::vector<PairCase> &cases, Fn fn)
{
    // EXPECT_EQ lets the loop go on after a failing row, so one run reports every mismatch in the
    // table. The row name is the only thing that tells the rows apart in the output.
    for (const PairCase &c : cases) {
        // A new pool for each row keeps records from being shared between rows, and it stays in
        // scope until the rule has been called on the two pointers taken from it.
        Pool pool;
        Mrec *l = pool(c.left);
        Mrec *r = pool(c.right);
        EXPECT_EQ(fn(l, r), c.expected) << c.name;
    }
}

// Endings and particles used as right morphemes.
Spec par(int need) { return S(12, "을").sound(need); }
// A bare ending. Tests chain onto it what their rule reads, such as lim for the limit bits or vw
// for the vowel class, so an attribute left out is itself part of the case.
Spec tre() { return S(13, "다"); }

} // namespace

// The left's sound must share a bit with the requirement: 32 against 96 passes, 32 against 64
// fails, and a requirement of 0 shares none. A left of 96 has both bits, so there the right's Y
// value decides too: requirement 32 fails with Y 32, while requirement 64 passes with Y 64 and
// fails with Y 0 or 32.
TEST(CheckDotHolConnect, FreeLeftByItsFinalSound)
{
    runPairs(
        {
            {"consonant + consonant form", S(1, "밥").sound(32), par(32), 1},
            {"consonant + vowel form", S(1, "밥").sound(32), par(64), 0},
            {"consonant + any form", S(1, "밥").sound(32), par(96), 1},
            {"vowel + vowel form", S(1, "나무").sound(64), par(64), 1},
            {"vowel + consonant form", S(1, "나무").sound(64), par(32), 0},
            {"requirement 0 suits no left", S(1, "밥").sound(32), par(0), 0},
            {"ㄹ + consonant form, Y 0", S(1, "길").sound(96), par(32), 1},
            {"ㄹ + consonant form, Y 32", S(1, "길").sound(96), par(32).y(32), 0},
            {"ㄹ + consonant form, Y 64", S(1, "길").sound(96), par(32).y(64), 1},
            {"ㄹ + vowel form, Y 64", S(1, "길").sound(96), par(64).y(64), 1},
            {"ㄹ + vowel form, Y 0", S(1, "길").sound(96), par(64), 0},
            {"ㄹ + vowel form, Y 32", S(1, "길").sound(96), par(64).y(32), 0},
        },
        CheckDotHolConnect);
}

// Lefts with tags 15, 16 and 17 are judged by the dh value instead of the Minf sound. Here 8 acts
// like a free left's 32, 16 like 64, and 24 like the ㄹ value 96, including its dependence on Y.
// With no dh value the left passes requirement 96 but not 32. The last row gives such a left sound
// 32 against requirement 32, which a free left would pass, and expects 0.
TEST(CheckDotHolConnect, BoundLeftBySoundItShows)
{
    runPairs(
        {
            {"8 + consonant form", S(15, "음").dh(8), par(32), 1},
            {"8 + vowel form", S(15, "음").dh(8), par(64), 0},
            {"16 + vowel form", S(15, "기").dh(16), par(64), 1},
            {"16 + consonant form", S(15, "기").dh(16), par(32), 0},
            {"24 + consonant form, Y 32", S(17, "하").dh(24), par(32).y(32), 0},
            {"24 + consonant form, Y 0", S(17, "하").dh(24), par(32), 1},
            {"24 + vowel form, Y 64", S(17, "하").dh(24), par(64).y(64), 1},
            {"none shown + any form", S(16, "들"), par(96), 1},
            {"none shown + consonant form", S(16, "들"), par(32), 0},
            // a bound left's own Minf sound is not its final sound
            {"Minf sound ignored", S(16, "들").sound(32), par(32), 0},
        },
        CheckDotHolConnect);
}

// A free left without a final sound passes every form unless its word ends
// in a hangul syllable; the word is read group by group.
TEST(CheckDotHolConnect, SoundZeroLeftByItsLastCharacter)
{
    std::string e0 = rulefix::jsc("漢"); // an 0xE0 group
    // The hanja rows depend on the converted character starting with 0xE0. ASSERT stops the test
    // here if it does not, since those rows would then exercise a different kind of group.
    ASSERT_EQ(static_cast<unsigned char>(e0[0]), 0xE0);
    // The left and the requirement are kept apart so that the loop can print the requirement.
    // Several rows share a name and differ only in that number.
    struct Case {
        const char *name;
        Spec left;
        int need, expected;
    } cases[] = {
        {"ends in a syllable with a final", S(1, "사람"), 32, 0},
        {"ends in a syllable with a final", S(1, "사람"), 64, 0},
        {"ends in a syllable with a final", S(1, "사람"), 96, 1},
        {"각", S(1, "각"), 32, 0},
        {"ends in a syllable without one", S(1, "나"), 64, 0},
        {"ends in a digit", S(1, "사3"), 32, 1},
        {"ends in a digit", S(1, "사3"), 64, 1},
        {"a digit end passes even requirement 0", S(1, "3"), 0, 1},
        {"ends in Latin letters", S(1, "TV"), 32, 1},
        {"ends in a hanja", SJ(1, rulefix::jsc("가") + e0), 32, 1},
        {"hanja before a syllable", SJ(1, e0 + rulefix::jsc("람")), 32, 0},
        {"no word", S(1), 32, 1},
    };
    // The syllable's own final is not used as a substitute for the missing sound: 사람 ends in a
    // consonant yet fails 32, and 나 ends in a vowel yet fails 64. Such a left passes only where
    // the form is 96. With a digit, Latin letter or hanja last, or no word at all, the tabled
    // requirements pass, even 0 after a digit.
    for (const Case &c : cases) {
        Pool pool;
        EXPECT_EQ(CheckDotHolConnect(pool(c.left), pool(par(c.need))), c.expected)
            << c.name << " / requirement " << c.need;
    }
}

// The left's tag and state choose a bit, and the right must carry it in its limit bits. A verb
// (tag 7) asks for 8 and an adjective (tag 8) for 16; an auxiliary in state 0 is content with
// either. Rows with 0xff set all eight low bits and still expect 0, which shows that the left asks
// for nothing that could be met, not that a bit was absent.
TEST(CheckTREPreLimitConnect, BitAskedByEachLeft)
{
    // A noun stands for the lefts outside the predicate classes. It is refused even when the
    // ending offers every bit in 0xff.
    const Spec noun = S(1, "깨끗");
    struct Case {
        const char *name;
        Spec left;
        int bits;     // END-PRE-LIMIT bits of the right ending
        int expected;
    } cases[] = {
        {"verb 8", S(7, "먹"), 8, 1},
        {"verb not 16", S(7, "먹"), 16, 0},
        {"adjective 16", S(8, "작"), 16, 1},
        {"adjective not 8", S(8, "작"), 8, 0},
        {"aux 0: 8", S(10, "보").aux(0), 8, 1},
        {"aux 0: 16", S(10, "보").aux(0), 16, 1},
        {"aux 160: 16", S(10, "보").aux(160), 16, 1},
        {"aux ISS: 64", S(10, "있").aux(128), 64, 1},
        {"aux ISS: not 8", S(10, "있").aux(128), 8, 0},
        {"aux 144: none", S(10, "보").aux(144), 0xff, 0},
        {"existential 0: 8", S(11, "계"), 8, 1},
        {"existential KIYESI: 8", S(11, "계").exist(96), 8, 1},
        {"existential ISS: 64", S(11, "있").exist(32), 64, 1},
        {"existential ISS: not 8", S(11, "있").exist(32), 8, 0},
        {"existential YEPS: 128", S(11, "없").exist(64), 128, 1},
        {"pre-final 16: 1", S(14, "시").pre(16), 1, 1},
        {"pre-final 32: 1", S(14, "시").pre(32), 1, 1},
        {"pre-final 64: 2", S(14, "었").pre(64), 2, 1},
        {"pre-final 64: not 1", S(14, "었").pre(64), 1, 0},
        {"pre-final 128: 4", S(14, "겠").pre(128), 4, 1},
        {"pre-final 0: none", S(14, "겠"), 0xff, 0},
        {"스럽다: 16", S(17, "스럽").vsfix(48), 16, 1},
        {"답다: 16", S(17, "답").vsfix(80), 16, 1},
        {"만하다: 16", S(17, "만하").vsfix(192), 16, 1},
        {"이다: 32", S(17, "이").vsfix(64), 32, 1},
        {"이다: not 8", S(17, "이").vsfix(64), 8, 0},
        {"시키다: 8", S(17, "시키").vsfix(96), 8, 1},
        {"받다: 8", S(17, "받").vsfix(208), 8, 1},
        {"있다: 64", S(17, "있").vsfix(144), 64, 1},
        {"없다: 128", S(17, "없").vsfix(160), 128, 1},
        {"suffix 0: none", S(17, "이"), 0xff, 0},
        {"noun: none", noun, 0xff, 0},
    };
    for (const Case &c : cases) {
        Pool pool;
        // The right is always an ending here, so the limit bits are the only thing that varies on
        // that side.
        Mrec *right = pool(tre().lim(c.bits));
        // The first argument is the stem before the left. It is null throughout this table, so a
        // row expecting 1 also shows that its left can be judged without a stem.
        EXPECT_EQ(CheckTREPreLimitConnect(nullptr, pool(c.left), right), c.expected) << c.name;
    }
    Pool pool;
    // The bits are read from a right with tag 14 as well as tag 13. The particle below has no
    // limit set, so the verb's request for 8 finds nothing.
    EXPECT_EQ(CheckTREPreLimitConnect(nullptr, pool(S(7, "먹")), pool(S(14, "었").lim(8))), 1)
        << "a pre-final ending carries the bits as well";
    EXPECT_EQ(CheckTREPreLimitConnect(nullptr, pool(S(7, "먹")), pool(S(12, "을"))), 0)
        << "a particle carries none";
}

// 하다 and 되다 ask by the stem before them.
TEST(CheckTREPreLimitConnect, SuffixAsksByTheStem)
{
    // These suffixes are the left of the pair, with the stem passed separately. State 16 selects
    // the 하다 rule and state 32 the 되다 rule.
    const Spec ha = S(17, "하").vsfix(16), toi = S(17, "되").vsfix(32);
    // noStem is needed because a Spec cannot express a null pointer. In those rows the S(1) in the
    // stem column is a placeholder and no record is built from it.
    struct Case {
        const char *name;
        Spec stem;
        bool noStem;
        Spec suffix;
        int bits, expected;
    } cases[] = {
        {"하다, no stem", S(1), true, ha, 0xff, 0},
        {"하다 after a verb: 8", S(7, "공부"), false, ha, 8, 1},
        {"하다 after a verb: not 16", S(7, "공부"), false, ha, 16, 0},
        {"하다 after an adjective: 16", S(8, "깨끗"), false, ha, 16, 1},
        {"하다 after an adjective: not 8", S(8, "깨끗"), false, ha, 8, 0},
        {"하다 after a noun making a verb", S(1, "공부").flags(128).haPumsa(7), false, ha, 8, 1},
        {"... not an adjective", S(1, "공부").flags(128).haPumsa(7), false, ha, 16, 0},
        {"하다 after a noun making an adjective", S(1, "깨끗").flags(128).haPumsa(8), false, ha,
         16, 1},
        {"... not a verb", S(1, "깨끗").flags(128).haPumsa(8), false, ha, 8, 0},
        {"하다 after a noun of no kind: 8", S(1, "깨끗"), false, ha, 8, 1},
        {"하다 after a noun of no kind: 16", S(1, "깨끗"), false, ha, 16, 1},
        {"하다 after a noun of no kind: not 32", S(1, "깨끗"), false, ha, 32, 0},
        {"되다, no stem", S(1), true, toi, 0xff, 0},
        {"되다 after an adjective: 16", S(8, "작"), false, toi, 16, 1},
        {"되다 after an adjective: not 8", S(8, "작"), false, toi, 8, 0},
        {"되다 after a noun: 8", S(1, "걱정"), false, toi, 8, 1},
        {"되다 after a noun: not 16", S(1, "걱정"), false, toi, 16, 0},
    };
    // 하다 takes over the kind of its stem: tag 7 asks for 8 and tag 8 for 16. A noun with flag 128
    // is treated by its haPumsa value, 7 or 8, in the same way, and a noun without one accepts
    // either bit but not 32. 되다 differs after a noun, where 8 passes and 16 does not. With no stem
    // both fail even against 0xff.
    for (const Case &c : cases) {
        Pool pool;
        // A null stem must reach the rule as null, because a record with an empty word would be
        // judged as a noun of no kind and would pass 8 or 16.
        Mrec *stem = c.noStem ? nullptr : pool(c.stem);
        EXPECT_EQ(CheckTREPreLimitConnect(stem, pool(c.suffix), pool(tre().lim(c.bits))),
                  c.expected)
            << c.name;
    }
}

// The irregular class decides how the two vowel classes are compared, and also whether the left
// must be its base or its allomorph. Class 16 with vw 64 meets an ending of 64 as an allomorph but
// fails as a base, while class 32 is the other way round. Equal values count as the same for 32
// and 64, yet 96 against 96 fails for a regular stem.
TEST(CheckVowelHarmonyConnect, StemsByClass)
{
    const Spec e32 = tre().vw(32), e64 = tre().vw(64), e96 = tre().vw(96);
    // Class 0 is the regular verb. Rows that leave vw unset are those where the right's class, the
    // allomorph state or the H state settles the result.
    auto v = [](int irv) { return S(7, "먹").irv(irv); };
    // Class 224 is split further by a sub-state, so the irv value alone does not choose a rule.
    // Sub-states the rule does not pair, such as 14, must give 0.
    auto etc = [](int sub) { return S(7, "놓").irv(224).etc(sub); };
    // For the P allomorph the end of the word matters too. After 도우 or 고우 an ending of 64 fails
    // although the classes are equal, and 도우 with 32 on both sides passes. 고마우 also ends in 우 but
    // keeps the ordinary result, so the whole two-syllable ending has to be matched.
    runPairs(
        {
            {"regular, same 64", v(0).vw(64), e64, 1},
            {"regular, other", v(0).vw(64), e32, 0},
            {"regular, 96 is never same", v(0).vw(96), e96, 0},
            {"T allomorph, same", v(16).allo().vw(64), e64, 1},
            {"T base, same", v(16).vw(64), e64, 0},
            {"U allomorph, same", v(160).allo().vw(32), e32, 1},
            {"R base, same", v(32).vw(32), e32, 1},
            {"R allomorph, same", v(32).allo().vw(32), e32, 0},
            {"P allomorph, same", S(7, "더우").irv(48).allo().vw(64), e64, 1},
            {"P allomorph ending in 도우, 64", S(7, "도우").irv(48).allo().vw(64), e64, 0},
            {"P allomorph ending in 고우, 64", S(8, "고마우").sound(64).irv(48).allo().vw(64), e64,
             1}, // 마우 is no 고우
            {"P allomorph ending in 고우, 64 (exact)", S(8, "고우").irv(48).allo().vw(64), e64, 0},
            {"P allomorph ending in 도우, 32", S(7, "도우").irv(48).allo().vw(32), e32, 1},
            {"H never", S(8, "파랗").irv(80).vw(32), e32, 0},
            {"KYERA never", v(128).vw(32), e32, 0},
            {"NYERA, allomorph right of 32", v(144), e32.allo(), 1},
            {"NYERA, base right", v(144), e32, 0},
            {"IYE base, 96", v(176), e96, 1},
            {"IYE allomorph, 96", v(176).allo(), e96, 0},
            {"I allomorph, 96", v(208).allo(), e96, 1},
            {"I allomorph, 64", v(208).allo(), e64, 0},
            {"I base, 64", v(208), e64, 1},
            {"ETC ANI, 64", etc(2), e64, 1},
            {"ETC ANI, 32", etc(2), e32, 0},
            {"ETC AE, 64", etc(6), e64, 1},
            {"ETC A never", etc(4), e64, 0},
            {"ETC O, same", etc(8).vw(32), e32, 1},
            {"ETC O, other", etc(8).vw(32), e64, 0},
            {"ETC NOH base, 32", etc(10), e32, 1},
            {"ETC NOH allomorph, allomorph right", etc(10).allo(), e32.allo(), 1},
            {"ETC NOH allomorph, base right", etc(10).allo(), e32, 0},
            {"ETC OI base, 64", etc(12), e64, 1},
            {"ETC OI allomorph, right of H state 0", etc(12).allo(), e32.allo().hvary().hstate(0), 1},
            {"ETC OI allomorph, right of H state 32", etc(12).allo(), e32.allo().hvary().hstate(32),
             0},
            // without the H-variation flag the right's H state reads 159, not 0
            {"ETC OI allomorph, right without H state", etc(12).allo(), e32.allo(), 0},
            {"ETC sub-state 14", etc(14).vw(32), e32, 0},
            {"existential never", S(11, "있").exist(32), e64, 0},
            {"noun never", S(1, "밥"), e64, 0},
        },
        CheckVowelHarmonyConnect);
}

// Auxiliaries and suffixes are chosen by state, not by irregular class. For some states the need
// value then picks the vowel: auxiliary state 0 with need 4 takes 64, and with need 2 takes 32 but
// not 64. State 160 with need 4 takes 32. Need 0 in state 128 fails.
TEST(CheckVowelHarmonyConnect, AuxiliariesAndSuffixesByState)
{
    const Spec e32 = tre().vw(32), e64 = tre().vw(64), e96 = tre().vw(96);
    auto aux = [](int st) { return S(10, "보").aux(st); };
    auto vsf = [](int st) { return S(17, "하").vsfix(st); };
    // The 되다 allomorph needs two things of its right, that it is an allomorph and that its H state
    // is 0. The row with a base right keeps the H state at 0, so it fails on the first condition
    // alone. The base form of 되다 needs neither and takes 64.
    runPairs(
        {
            {"aux HA, 96", aux(16), e96, 1},
            {"aux HA, 64", aux(16), e64, 0},
            {"aux IAVOID, 96", aux(48), e96, 1},
            {"aux NON, need 4, 64", aux(0).need(4), e64, 1},
            {"aux NON, need 2, 64", aux(0).need(2), e64, 0},
            {"aux NON, need 2, 32", aux(0).need(2), e32, 1},
            {"aux R, need 4, 32", aux(160).need(4), e32, 1},
            {"aux ISS, need 0, 32", aux(128), e32, 0},
            {"aux R, need 4, 96", aux(160).need(4), e96, 0},
            {"aux HAE never", aux(32).need(4), e64, 0},
            {"aux 144 never", aux(144).need(4), e64, 0},
            {"하다 base, 96", vsf(16), e96, 1},
            {"하다 allomorph, 96", vsf(16).allo(), e96, 0},
            {"당하다 base, 96", vsf(176), e96, 1},
            {"되다 base, 64", vsf(32), e64, 1},
            {"되다 base, 96", vsf(32), e96, 0},
            {"되다 allomorph, allomorph right of H state 0", vsf(32).allo(),
             e32.allo().hvary().hstate(0), 1},
            {"되다 allomorph, base right", vsf(32).allo(), e32.hvary().hstate(0), 0},
            {"스럽다 allomorph, 64", vsf(48).allo(), e64, 1},
            {"스럽다 base, 64", vsf(48), e64, 0},
            {"이다 allomorph, 96", vsf(64).allo(), e96, 1},
            {"이다 base, 64", vsf(64), e64, 1},
            {"이다 base, 96", vsf(64), e96, 0},
            {"거리다 allomorph, 64", vsf(128).allo(), e64, 0},
            {"대다, need 4, 64", vsf(112).need(4), e64, 1},
            {"받다, need 2, 64", vsf(208).need(2), e64, 0},
            {"suffix 0 never", S(17, "하").need(4), e64, 0},
        },
        CheckVowelHarmonyConnect);
}

// Y harmony before an auxiliary predicate: the left's class decides, and a
// left outside the verb class counts as regular with its Minf sound.
TEST(CheckYHarmonyConnect, BeforeAnAuxiliary)
{
    // The word matters as well as the Y value, because stems of class 32 are paired by the first
    // sound of the auxiliary.
    auto a = [](const char *w, int y) { return S(10, w).y(y); };
    auto v = [](int irv) { return S(7, "먹").irv(irv); };
    // A regular left with sound 32 takes Y 32 and one with 64 takes Y 64. Class 32 needs Y 64 and
    // a fitting onset: the allomorph accepts 나, the base accepts 려, and 보 fails after the
    // allomorph. The two suffix rows differ in where the sound is stored: sound(64) passes, while
    // dh(16) by itself leaves the Minf sound unset and fails.
    runPairs(
        {
            {"regular, consonant end, Y 32", v(0).sound(32), a("어", 32), 1},
            {"regular, vowel end, Y 32", v(0).sound(64), a("어", 32), 0},
            {"regular, vowel end, Y 64", v(0).sound(64), a("어", 64), 1},
            {"suffix counts by its Minf sound", S(17, "하").vsfix(16).sound(64), a("어", 64), 1},
            {"suffix's shown sound is not read", S(17, "하").vsfix(16).dh(16), a("어", 64), 0},
            {"T allomorph, 32", v(16).allo(), a("어", 32), 1},
            {"T base, 32", v(16), a("어", 32), 0},
            {"R allomorph, ㄹ-drop onset", v(32).allo(), a("나", 64), 1},
            {"R allomorph, other onset", v(32).allo(), a("보", 64), 0},
            {"R base, ㄹ-keep onset", v(32), a("려", 64), 1},
            {"R base, other onset", v(32), a("나", 64), 0},
            {"R, Y 32", v(32), a("려", 32), 0},
            {"P base, 64", v(48), a("어", 64), 1},
            {"P allomorph ending in 고오, 64", S(7, "고오").irv(48).allo(), a("아", 64), 0},
            {"P allomorph, 64", S(7, "도우").irv(48).allo(), a("어", 64), 1},
            {"H, 64", v(80), a("어", 64), 1},
            {"I, 32", v(208), a("어", 32), 0},
            {"IYE allomorph, 64", v(176).allo(), a("어", 64), 0},
            {"ETC ANI, 64", v(224).etc(2), a("어", 64), 1},
            {"ETC NOH base, 32", v(224).etc(10), a("어", 32), 1},
            {"ETC NOH allomorph, 32", v(224).etc(10).allo(), a("어", 32), 0},
            {"ETC OI allomorph, 64", v(224).etc(12).allo(), a("어", 64), 0},
            {"ETC sub-state 0", v(224), a("어", 64), 0},
        },
        CheckYHarmonyConnect);
}

// Before an ending the limit bits join the Y value, and for most stems both must hold: a regular
// verb with sound 32 and an ending of Y 32 passes with bit 8 and fails with bit 16. The same-use
// flag loosens this by class. A regular stem then passes with the wrong Y and no bits, but a base
// of class 16 still needs its bit.
TEST(CheckYHarmonyConnect, AfterStemsBeforeEndings)
{
    // An ending of Y harmony y, with the END-PRE-LIMIT bits.
    auto e = [](const std::string &jamo, int y, int bits) {
        Spec s = SJ(13, jamo).y(y);
        // Zero bits leave the limit unset instead of calling lim(0), so such rows test an ending
        // that has no limit at all.
        return bits ? s.lim(bits) : s;
    };
    // These are raw converted bytes for SJ, not text, because an ending may begin with a lone
    // final sound. The code tells final from initial: ㄴ is \xC5 as a final and \x84 as an onset.
    // nde and ndeul share their first two bytes, so telling them apart takes the third.
    const std::string ni = "\x84\xBD", myeo = "\x88\xAB", n = "\xC5", nde = "\xC5\x85\xAA",
                      ndeul = "\xC5\x85\xBB\xC9", bsi = "\xD3\x8B\xBD", bni = "\xD3\x84\xBD";
    auto v = [](int irv) { return S(7, "먹").irv(irv); };
    // With a leading final ㄴ, the P allomorph looks at what follows and at the stem's tag. ㄴ then
    // 데 fails after a verb with bit 8 but passes after an adjective with bit 16, while ㄴ then 들
    // passes after the verb. The limit also follows the tag for class 176: the base verb passes
    // with bit 8, the adjective with the same ending does not.
    runPairs(
        {
            {"regular, consonant end, Y 32 and bit 8", v(0).sound(32), e(ni, 32, 8), 1},
            {"regular, Y 32 without the bit", v(0).sound(32), e(ni, 32, 16), 0},
            {"regular, vowel end, Y 32", v(0).sound(64), e(ni, 32, 8), 0},
            {"regular, vowel end, Y 64", v(0).sound(64), e(ni, 64, 8), 1},
            {"regular, same-use passes at once", v(0).sound(32), e(ni, 64, 0).same(), 1},
            {"regular, Y 0", v(0).sound(32), e(ni, 0, 8), 0},
            {"T allomorph, Y 32", v(16).allo(), e(ni, 32, 8), 1},
            {"T base, Y 64 without same-use", v(16), e(ni, 64, 8), 0},
            {"T base, Y 64 with same-use", v(16), e(ni, 64, 8).same(), 1},
            {"T base, same-use but no bit", v(16), e(ni, 64, 16).same(), 0},
            {"R allomorph, bare ㄴ onset", v(32).allo(), e(ni, 64, 8), 1},
            {"R allomorph, 며", v(32).allo(), e(myeo, 64, 8), 0},
            {"R base, 며", v(32), e(myeo, 64, 8), 1},
            {"R base, bare ㄴ", v(32), e(ni, 64, 8), 0},
            {"P allomorph, lone final ㄴ", v(48).allo(), e(n, 64, 8), 1},
            {"P allomorph, ㄴ then 데 after a verb", v(48).allo(), e(nde, 64, 8), 0},
            {"P allomorph, ㄴ then 데 after an adjective", S(8, "더우").irv(48).allo(),
             e(nde, 64, 16), 1},
            {"P allomorph, ㄴ then 들", v(48).allo(), e(ndeul, 64, 8), 1},
            {"P allomorph, ㅂ then ㅅ", v(48).allo(), e(bsi, 64, 8), 1},
            {"P allomorph, ㅂ then ㄴ", v(48).allo(), e(bni, 64, 8), 0},
            {"P allomorph ending in 도오", S(7, "도오").irv(48).allo(), e(ni, 64, 8), 0},
            {"P base, without same-use", v(48), e(ni, 64, 8), 0},
            {"H allomorph, 64", v(80).allo(), e(ni, 64, 8), 1},
            {"H base, without same-use", v(80), e(ni, 64, 8), 0},
            {"RY, 64", v(112), e(ni, 64, 8), 1},
            {"IYE base verb, bit 8", v(176), e(ni, 64, 8), 1},
            {"IYE base adjective, bit 8 only", S(8, "하").irv(176), e(ni, 64, 8), 0},
            {"IYE allomorph", v(176).allo(), e(ni, 64, 8), 0},
            {"ETC ANI, bit 32", v(224).etc(2), e(ni, 64, 32), 1},
            {"ETC ANI, bit 8", v(224).etc(2), e(ni, 64, 8), 0},
            {"ETC A, 64", v(224).etc(4), e(ni, 64, 8), 1},
            {"ETC NOH base, 32", v(224).etc(10), e(ni, 32, 8), 1},
            {"ETC OI allomorph", v(224).etc(12).allo(), e(ni, 64, 8), 0},
            {"existential", S(11, "있").exist(32), e(ni, 64, 64), 0},
            {"noun", S(1, "밥").sound(32), e(ni, 32, 0xff), 0},
        },
        CheckYHarmonyConnect);
}

// Here a suffix or auxiliary is the left before an ending, and where its sound matters it is read
// from dh: 대다 showing 8 takes Y 32, and showing 16 takes Y 64 but not 32. This differs from the
// rule before an auxiliary, where the dh value of a suffix is not read.
TEST(CheckYHarmonyConnect, AfterSuffixesAndAuxiliaries)
{
    auto e = [](const std::string &jamo, int y, int bits) {
        Spec s = SJ(13, jamo).y(y);
        return bits ? s.lim(bits) : s;
    };
    const std::string ni = "\x84\xBD", ryeo = "\x87\xAB", ngeol = "\xC5\x82\xA7\xC9",
                      nde = "\xC5\x85\xAA";
    auto vsf = [](int st) { return S(17, "하").vsfix(st); };
    auto aux = [](int st) { return S(10, "보").aux(st); };
    // 이다 is settled by limit bit 32, so Y 32 and an unset Y both pass, while Y 64 with bit 8
    // fails. Auxiliary states 64 and 160 mirror the two onset tests: 64 accepts \x84\xBD and
    // refuses \x87\xAB, and 160 does the reverse. State 144 fails even with all bits of 0xff
    // offered.
    runPairs(
        {
            {"이다: the limit alone", vsf(64), e(ni, 32, 32), 1},
            {"이다: the limit alone, Y 0", vsf(64), SJ(13, ni).lim(32), 1},
            {"이다: no limit", vsf(64), e(ni, 64, 8), 0},
            {"스럽다 allomorph, ㄴ then 걸", vsf(48).allo(), e(ngeol, 64, 16), 1},
            {"스럽다 allomorph, ㄴ then 데", vsf(48).allo(), e(nde, 64, 16), 0},
            {"스럽다 base, same-use", vsf(48), e(ni, 64, 16).same(), 1},
            {"스럽다 base, no same-use", vsf(48), e(ni, 64, 16), 0},
            {"대다, shown 8, Y 32", vsf(112).dh(8), e(ni, 32, 8), 1},
            {"대다, shown 16, Y 32", vsf(112).dh(16), e(ni, 32, 8), 0},
            {"대다, shown 16, Y 64", vsf(112).dh(16), e(ni, 64, 8), 1},
            {"하다", vsf(16).dh(16), e(ni, 64, 8), 0},
            {"aux NON, same-use", aux(0), e(ni, 64, 0).same(), 1},
            {"aux NON, shown 8, Y 32", aux(0).dh(8), e(ni, 32, 16), 1},
            {"aux RAVOID, ㄹ-drop onset", aux(64), e(ni, 64, 8), 1},
            {"aux RAVOID, other onset", aux(64), e(ryeo, 64, 8), 0},
            {"aux R, ㄹ-keep onset", aux(160), e(ryeo, 64, 8), 1},
            {"aux R, other onset", aux(160), e(ni, 64, 8), 0},
            {"aux HAE", aux(32).dh(16), e(ni, 64, 8), 0},
            {"aux 144", aux(144).dh(16), e(ni, 64, 0xff), 0},
        },
        CheckYHarmonyConnect);
}

// The two onset tests never both answer 1 in this table, and both answer 0 for 고 and for an empty
// word. One byte is not always enough: \x88 alone counts as a drop onset, but \x88\xAB is a keep
// onset. The second byte must therefore be looked at, and in a one-byte word that is the
// terminator.
TEST(OnsetTests, ReadWithinTheWord)
{
    struct Case {
        std::string jamo;
        int drop, keep;
    } cases[] = {
        {"\xC5", 1, 0},         // final ㄴ
        {"\xC9\x82", 1, 0},     // final ㄹ
        {"\xD3\x8B", 1, 0},     // final ㅂ
        {"\x84\xBD", 1, 0},     // 니
        {"\x8B\xBD", 1, 0},     // 시
        {"\x8D\xA7", 1, 0},     // 어
        {"\x88\xA3", 1, 0},     // 마
        {"\x88", 1, 0},         // a lone ㅁ is not 며
        {"\x88\xAB", 0, 1},     // 며
        {"\x87\xAB", 0, 1},     // 려
        {"\x87", 0, 1},         // a lone ㄹ
        {"\x82\xAD", 0, 0},     // 고
        {"", 0, 0},
    };
    for (const Case &c : cases) {
        // an exact-size copy, so that a read past the end is seen
        char *w = static_cast<char *>(HGMemAlloc(c.jamo.size() + 1));
        // size() + 1 copies the terminator along with the word. For the empty word the block is a
        // single zero byte, which is all the functions may read.
        std::memcpy(w, c.jamo.c_str(), c.jamo.size() + 1);
        // The bytes are printed in hex because they are not readable text in a failure message.
        EXPECT_EQ(IsJscRDropOnset_YHarmony(w), c.drop) << ksptest::hex(c.jamo);
        EXPECT_EQ(IsJscRKeepOnset(w), c.keep) << ksptest::hex(c.jamo);
        // The failing checks above do not leave the loop body, so the copy is released whatever
        // they report.
        HGMemFree(w);
    }
    // A null word is a valid argument to both tests and answers 0, like the empty word.
    EXPECT_EQ(IsJscRDropOnset_YHarmony(nullptr), 0);
    EXPECT_EQ(IsJscRKeepOnset(nullptr), 0);
}

// The word is one byte and a terminator in a block of exactly two, so comparing it with longer
// strings would touch memory outside the block unless the functions respect its length.
TEST(WordByteTests, StayWithinTheWord)
{
    char *w = static_cast<char *>(HGMemAlloc(2));
    w[0] = '\x8D';
    w[1] = 0;
    // The byte must come back unsigned. Where char is signed, a plain conversion of \x8D would
    // give -115 rather than 141.
    EXPECT_EQ(GetJscByteAt(w, 0), 0x8D);
    EXPECT_EQ(GetJscByteAt(w, 1), 0);
    // Index 3 lies outside the two-byte block, so the function has to find the end of the word
    // before it reads at the index. The result there is 0, the same as at the terminator.
    EXPECT_EQ(GetJscByteAt(w, 3), 0);
    // The prefix is longer than the word: its first byte matches, and the comparison must then end
    // at the terminator with 0.
    EXPECT_EQ(IsJscBeginWith(w, "\x8D\xBD"), 0);
    EXPECT_EQ(IsJscBeginWith(w, "\x8D"), 1);
    // The ending is four bytes and the word one. Stepping back four bytes from the end would start
    // before the block, so the lengths have to be compared first.
    EXPECT_EQ(IsJscEndWith(w, "\x82\xAD\x8D\xAD"), 0);
    EXPECT_EQ(IsJscEqual(w, "\x8D"), 1);
    EXPECT_EQ(IsJscEqual(w, "\x8D\xBD"), 0);
    HGMemFree(w);
    // A word counts as ending with itself, so equal lengths must be accepted by the length check.
    EXPECT_EQ(IsJscEndWith("\x82\xAD\x8D\xAD", "\x82\xAD\x8D\xAD"), 1);
    // Equality is tried with the longer string on either side, here as the first argument and
    // above as the second, so a match on the shorter length is not enough.
    EXPECT_EQ(IsJscEqual("\x8D\xBD", "\x8D"), 0);
}

// Each flag bit of the left noun or root opens the suffix states paired with it: 128 for state 16,
// 64 for 32, 32 for 48, and 16 for both 112 and 128. The 이다 row sets all four bits, 0xf0, and
// still expects 0, since state 64 belongs to no bit. A bound left with no flags set is refused as
// well.
TEST(CheckVSFFlagConnect, PairsFlagsWithSuffixStates)
{
    // Here the suffix is the right of the pair, while in the harmony and limit tests above it
    // stands on the left.
    auto sfx = [](int st) { return S(17, "하").vsfix(st); };
    runPairs(
        {
            {"128 admits 하다", S(1, "공부").flags(128), sfx(16), 1},
            {"128 does not admit 되다", S(1, "공부").flags(128), sfx(32), 0},
            {"64 admits 되다", S(1, "걱정").flags(64), sfx(32), 1},
            {"32 admits 스럽다", S(1, "사랑").flags(32), sfx(48), 1},
            {"16 admits 대다", S(6, "출렁").flags(16), sfx(112), 1},
            {"16 admits 거리다", S(6, "출렁").flags(16), sfx(128), 1},
            {"16 does not admit 하다", S(6, "출렁").flags(16), sfx(16), 0},
            {"이다 is no pairing", S(1, "공부").flags(0xf0), sfx(64), 0},
            {"a bound left has no flags", S(16, "들"), sfx(16), 0},
        },
        CheckVSFFlagConnect);
}
