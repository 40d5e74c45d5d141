// Irregular classes: builders as tables of stem, function records and readings; rows; entries.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/__etc_x.h"
#include "kit/hgk_mem.h"
#include "rule_fixture.h"

using rulefix::build;
using rulefix::Cand;
using rulefix::Dic;
using rulefix::dump;
using rulefix::Handle;
using rulefix::nme;
using rulefix::Out;
using rulefix::Pool;
using rulefix::Rec;
using rulefix::S;
using rulefix::SJ;
using rulefix::Spec;

namespace {

// Function records as given, or with ending type 32 or 16.
Rec R(const Spec &s) { return Rec(s); }
// Ending type 32 lets a failed YH test of bound type 6 count as a missing link; the same ending
// given type 16 is refused, as the NON rows with 면 show.
Rec type32(const Spec &s) { return Rec(s).type(32); }
Rec type16(const Spec &s) { return Rec(s).type(16); }

// A builder applied to a stem and the first function record; the reading is
// accepted when what follows accepts it.
struct Case {
    const char *name;
    // A family function such as CheckIRV_T_TRE, called directly, so a row tests one pair and
    // involves no search for homographs.
    MaresPairFn builder;
    Spec stem;
    // The first record is paired with the stem. Later ones, such as the ending after a pre-final
    // ending, are there for the builder to go on to.
    std::vector<Rec> fi;
    // Expected LinkNum of the output list; 0 means the pair is refused.
    int readings;
    // Expected error bits on the ci side of the first reading. They are compared only when
    // readings is not 0, so a value given in a refused row has no effect.
    unsigned ciBits = 0;
    // A row that turns the option off has to write ciBits out as well: the closing 0, 0, 0 of the
    // option-off row is readings 0, bits 0, option 0.
    int missLink = 1; // MaMissLinkInc
};

// Runs each row on a pool, handle, candidate and output list of its own, so no option, error bit
// or reading of one row can reach the next. The verdict is read from the output list; the
// builder's return value is ignored here.
void runCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        Pool pool;
        Handle h;
        // Has to come before the builder call, which gets its options through this handle.
        SetMaopt_MaMissLinkInc(&h.h.Opt, c.missLink);
        Cand cand;
        cand.ci(pool(c.stem));
        // The order of fi is the order in the word: in a pre-final row, position 0 is the
        // pre-final ending and position 1 the 다 after it.
        for (const Rec &r : c.fi)
            cand.fi(build(pool, r));
        Out out;
        // Left is the record just before the seam and right the one just after it. Each row has a
        // single stem record, so position 0 is also the last of ci.
        Mrec *left = LocateMrcln_Mrec(&cand.get()->ci, 0);
        Mrec *right = LocateMrcln_Mrec(&cand.get()->fi, 0);
        // The closing 0 is the position in fi at which right was located; the two must agree.
        c.builder(&h.h, out.get(), cand.get(), left, right, 0);
        EXPECT_EQ(out.get()->LinkNum, c.readings) << c.name << ": " << dump(out.get());
        // Head is tested too, because a failed EXPECT above does not stop the row, and the list
        // may be empty where a reading was expected.
        if (c.readings && out.get()->Head) {
            EXPECT_EQ(out.get()->Head->ci.LnErrFlag, c.ciBits) << c.name;
        }
    }
}

// Stems.
const Spec tBase = S(7, "듣").sound(32).irv(IRV_T).vw(64);
// Has sound 96 where the base has 32, but shares its harmony 64. With end2(64) harmony therefore
// cannot be what separates 들, accepted, from 듣, refused.
const Spec tAllo = S(7, "들").allo().sound(96).irv(IRV_T).vw(64);
// A regular stem: no irregular class is set. Its sound 32 suits an ending of sound 96 but not one
// of 64, and YH value 32 but not 64.
const Spec non = S(7, "먹").sound(32).vw(32);
// Sound 96 stands for the final ㄹ; the allomorph below has 64, the value of a vowel, because its ㄹ
// is gone.
const Spec rBase = S(7, "살").sound(96).irv(IRV_R).vw(32);
const Spec rAllo = S(7, "사").allo().sound(64).irv(IRV_R).vw(32);
// The consonant sound 32 matters for the missing-link row: the same ending after 그러 with sound 64
// gives no reading at all.
const Spec hBase = S(7, "그렇").sound(32).irv(IRV_H);
const Spec nyeraBase = S(7, "오").irv(IRV_NYERA);
// Class ETC needs a second value, the sub-state. With irv(IRV_ETC) alone GetIRV_Row() gives -1.
const Spec oiBase = S(7, "되").irv(IRV_ETC).etc(IRV_ETC_OI);
const Spec oiAllo = S(7, "돼").allo().irv(IRV_ETC).etc(IRV_ETC_OI);
const Spec etcAe = S(7, "대").irv(IRV_ETC).etc(IRV_ETC_AE);
const Spec etcO = S(7, "오").irv(IRV_ETC).etc(IRV_ETC_O);
const Spec nohBase = S(7, "놓").irv(IRV_ETC).etc(IRV_ETC_NOH);
const Spec ryeBase = S(7, "이르").sound(64).irv(IRV_RYE).vw(64);
// Given as jamo bytes because its last ㄹ stands alone, outside a syllable block. Harmony 64 agrees
// with the ㅓ rows below and not with the ㅏ rows, which have 32.
const Spec ryeAllo = SJ(7, "\x8D\xBD\x87\xBB\x87").allo().irv(IRV_RYE).vw(64); // 이르ㄹ

// Endings: bound type 0 that suits any left and follows a verb; 2, 4, 6.
Spec end0(const char *w = "고") { return S(13, w).sound(96).lim(8); }
// Harmony is a parameter because bound type 2 is matched against the stem's: 64 for 듣 and 들, 32
// for 살 and 사. A refusal despite equal values then comes from something else: rAllo has 32 and
// still refuses end2(32).
Spec end2(int vw) { return S(13, "어").vw(vw).lim(8); }
// Carries no same-use flag and no sound. Rows add same(), raSame() or sound() to show which of
// them a class asks for.
Spec end4() { return S(13, "어").bt(4).lim(8); }
// A pre-final ending of state 64 and the ending after it.
Spec pte0(const char *w) { return S(14, w).pre(64).sound(96).lim(8); }
// Limit bit 2 lets it follow pre-final state 64. It is supplied in each pre-final row, so an
// expected 0 there is owed to the stem and the pre-final ending, not to a word left without an
// ending.
const Rec afterPte = R(S(13, "다").lim(2));
// An auxiliary that may end a word.
Spec aux(const char *w) { return S(10, w).aux(AUX_HAE); }

} // namespace

// Covers the _TRE builders with near pairs of rows, so that a change of result points to the
// attribute that was changed. The limit bit asked for depends on the stem: 8 for a verb, 16 for
// the adjective 하, 32 for 아니. For an H allomorph of state 4 no limit bit is needed; the ending
// must have H variation and the same H state, so 32 with 32 passes and 32 with 64 does not.
TEST(IrvEndings, ByClassFormAndBoundType)
{
    // T base has sound 32: an ending with sound 96 and limit bit 8 gives 1, without the bit 0, and
    // with sound 64 also 0. ETC OI accepts that last mismatch on the limit bit alone. For bound
    // type 6, y(64) fails after sound 32; type 32 with the option on then gives one reading marked
    // MA_LNERR_MISSLINK, while type 16 or the option off gives none. The R class and 아니 get no
    // missing link even with type 32.
    runCases({
        // ㄷ변격: the base takes consonant forms, the allomorph vowel-harmony forms
        {"T base, bt 0", CheckIRV_T_TRE, tBase, {R(end0())}, 1},
        {"T base, bt 0 without LIM", CheckIRV_T_TRE, tBase, {R(S(13, "고").sound(96))}, 0},
        {"T base, bt 0 failing DH", CheckIRV_T_TRE, tBase, {R(S(13, "고").sound(64).lim(8))}, 0},
        {"T allomorph, bt 0", CheckIRV_T_TRE, tAllo, {R(end0())}, 0},
        {"T allomorph, bt 2", CheckIRV_T_TRE, tAllo, {R(end2(64))}, 1},
        {"T base, bt 2", CheckIRV_T_TRE, tBase, {R(end2(64))}, 0},
        {"T base, bt 4 same-use", CheckIRV_T_TRE, tBase, {R(end4().same())}, 1},
        {"T allomorph, bt 4 same-use", CheckIRV_T_TRE, tAllo, {R(end4().same())}, 0},
        {"S allomorph, bt 2", CheckIRV_S_TRE, tAllo.irv(IRV_S), {R(end2(64))}, 1},

        // regular stems
        {"NON bt 4 RA-same-use needs DH", CheckIRV_NON_TRE, non,
         {R(end4().raSame().sound(64))}, 0},
        {"NON bt 4 RA-same-use with DH", CheckIRV_NON_TRE, non, {R(end4().raSame().sound(96))}, 1},
        {"NON bt 4 same-use alone needs no DH", CheckIRV_NON_TRE, non,
         {R(end4().same().sound(64))}, 1},
        {"NON bt 4 without either flag", CheckIRV_NON_TRE, non, {R(end4())}, 0},
        {"NON bt 6 passing YH", CheckIRV_NON_TRE, non, {R(S(13, "으면").y(32).lim(8))}, 1},
        {"NON bt 6 failing YH, type 32: missing link", CheckIRV_NON_TRE, non,
         {type32(S(13, "면").y(64).lim(8))}, 1, MA_LNERR_MISSLINK},
        {"NON bt 6 failing YH, type 32, option off", CheckIRV_NON_TRE, non,
         {type32(S(13, "면").y(64).lim(8))}, 0, 0, 0},
        {"NON bt 6 failing YH, type 16", CheckIRV_NON_TRE, non, {type16(S(13, "면").y(64).lim(8))},
         0},

        // ㄹ변격
        {"R base, bt 0 beginning with ㄴ", CheckIRV_R_TRE, rBase, {R(end0("는"))}, 0},
        {"R base, bt 0 beginning with ㅅ", CheckIRV_R_TRE, rBase, {R(end0("세"))}, 0},
        {"R base, bt 0 otherwise", CheckIRV_R_TRE, rBase, {R(end0("고"))}, 1},
        {"R allomorph, 는데", CheckIRV_R_TRE, rAllo, {R(end0("는데"))}, 1},
        {"R allomorph, 는다", CheckIRV_R_TRE, rAllo, {R(end0("는다"))}, 0},
        {"R allomorph, 니", CheckIRV_R_TRE, rAllo, {R(end0("니"))}, 0},
        {"R allomorph, 세", CheckIRV_R_TRE, rAllo, {R(end0("세"))}, 1},
        {"R allomorph, final ㄴ", CheckIRV_R_TRE, rAllo, {R(SJ(13, "\xC5").sound(96).lim(8))}, 1},
        {"R allomorph, 는데 without LIM", CheckIRV_R_TRE, rAllo, {R(S(13, "는데").sound(96))}, 0},
        {"R allomorph, bt 2", CheckIRV_R_TRE, rAllo, {R(end2(32))}, 0},
        {"R base, bt 6 failing YH: no missing link", CheckIRV_R_TRE, rBase,
         {type32(S(13, "지").y(64).lim(8))}, 0},

        // ㅂ변격
        {"P allomorph, bt 4 RA-same-use", CheckIRV_P_TRE, S(7, "도우").allo().irv(IRV_P),
         {R(end4().raSame())}, 1},
        {"P allomorph, bt 4 same-use only", CheckIRV_P_TRE, S(7, "도우").allo().irv(IRV_P),
         {R(end4().same())}, 0},
        {"R base, bt 4 RA-same-use", CheckIRV_R_TRE, rBase, {R(end4().raSame())}, 1},
        {"R base, bt 4 RA-same-use without LIM", CheckIRV_R_TRE, rBase,
         {R(S(13, "어").bt(4).raSame())}, 0},

        // ㅎ변격
        {"H base, bt 6 failing YH after a consonant: missing link", CheckIRV_H_TRE, hBase,
         {type32(S(13, "면").y(64).lim(8))}, 1, MA_LNERR_MISSLINK},
        {"H base, bt 6 failing YH after a vowel", CheckIRV_H_TRE,
         S(7, "그러").sound(64).irv(IRV_H), {type32(S(13, "면").y(64).lim(8))}, 0},
        {"H base, bt 6 passing YH", CheckIRV_H_TRE, hBase,
         {type32(S(13, "어").y(64).same().lim(8))}, 1},
        {"H allomorph state 2, bt 0", CheckIRV_H_TRE, S(7, "그러").allo().irv(IRV_H).hallo(2),
         {R(end0())}, 0},
        {"H allomorph state 2, bt 6", CheckIRV_H_TRE, S(7, "그러").allo().irv(IRV_H).hallo(2),
         {R(S(13, "면").y(64).lim(8))}, 1},
        {"H allomorph state 4, same H state, bt 0", CheckIRV_H_TRE,
         S(7, "그래").allo().irv(IRV_H).hallo(4).hstate(32), {R(S(13, "서").hvary().hstate(32))}, 1},
        {"H allomorph state 4, same H state, bt 4", CheckIRV_H_TRE,
         S(7, "그래").allo().irv(IRV_H).hallo(4).hstate(32),
         {R(S(13, "서").bt(4).hvary().hstate(32))}, 1},
        {"H allomorph state 4, other H state", CheckIRV_H_TRE,
         S(7, "그래").allo().irv(IRV_H).hallo(4).hstate(32), {R(S(13, "서").hvary().hstate(64))}, 0},
        {"H allomorph state 4, right without H variation", CheckIRV_H_TRE,
         S(7, "그래").allo().irv(IRV_H).hallo(4).hstate(32), {R(S(13, "서"))}, 0},
        {"H allomorph state 0 counts as any other state", CheckIRV_H_TRE,
         S(7, "그래").allo().irv(IRV_H).hstate(32), {R(S(13, "서").hvary().hstate(32))}, 1},
        // the right's getter reads 159, not 0
        {"H state 0, right without H variation", CheckIRV_H_TRE,
         S(7, "그래").allo().irv(IRV_H).hallo(4), {R(S(13, "서"))}, 0},
        {"H state 0, right of H state 0", CheckIRV_H_TRE, S(7, "그래").allo().irv(IRV_H).hallo(4),
         {R(S(13, "서").hvary())}, 1},

        // the RYE group
        {"RYE allomorph, bt 2", CheckIRV_RYE_TRE, S(7, "러").allo().irv(IRV_RYE).vw(64),
         {R(end2(64))}, 1},
        {"RYE allomorph, bt 0", CheckIRV_RYE_TRE, S(7, "러").allo().irv(IRV_RYE).vw(64),
         {R(end0())}, 0},
        // 러변격: 이르ㄹ takes the 어 forms written from ㅓ (이르러), the base none
        {"RYE 이르ㄹ, ㅓ", CheckIRV_RYE_TRE, ryeAllo, {R(SJ(13, "\xA7").allo().vw(64))}, 1},
        {"RYE 이르ㄹ, ㅏ", CheckIRV_RYE_TRE, ryeAllo, {R(SJ(13, "\xA3").allo().vw(32))}, 0},
        {"RYE 이르ㄹ, bt 4", CheckIRV_RYE_TRE, ryeAllo, {R(S(13, "서").bt(4))}, 0},
        {"RYE 이르, 어", CheckIRV_RYE_TRE, ryeBase, {R(end2(64))}, 0},
        {"I base, bt 0", CheckIRV_I_TRE, S(7, "치").sound(64).irv(IRV_I), {R(end0())}, 1},

        // 거라변격, 너라변격
        {"KYERA base, bt 4 without flags", CheckIRV_KYERA_TRE, S(7, "가").irv(IRV_KYERA),
         {R(S(13, "거라").bt(4))}, 1},
        {"KYERA allomorph, bt 0", CheckIRV_KYERA_TRE, S(7, "가").allo().irv(IRV_KYERA),
         {R(end0())}, 0},
        {"KYERA allomorph, bt 4", CheckIRV_KYERA_TRE, S(7, "가").allo().irv(IRV_KYERA),
         {R(S(13, "거라").bt(4))}, 0},
        {"NYERA base, 너라 without LIM", CheckIRV_NYERA_TRE, nyeraBase,
         {R(S(13, "너라").sound(96))}, 1},
        {"NYERA base, other ending without LIM", CheckIRV_NYERA_TRE, nyeraBase,
         {R(S(13, "고").sound(96))}, 0},
        {"NYERA base, allomorph ending", CheckIRV_NYERA_TRE, nyeraBase,
         {R(S(13, "너라").allo().sound(96).lim(8))}, 0},
        {"NYERA base, bt 4 same-use", CheckIRV_NYERA_TRE, nyeraBase, {R(end4().same())}, 1},
        {"NYERA base, bt 4 same-use allomorph ending", CheckIRV_NYERA_TRE, nyeraBase,
         {R(end4().same().allo())}, 0},
        {"NYERA allomorph", CheckIRV_NYERA_TRE, S(7, "오").allo().irv(IRV_NYERA),
         {R(S(13, "너라").sound(96))}, 0},

        // 여변격: the limit bit of the stem's own part of speech
        {"IYE verb, bit 8", CheckIRV_IYE_TRE, S(7, "하").irv(IRV_IYE), {R(end0())}, 1},
        {"IYE verb, bit 16 only", CheckIRV_IYE_TRE, S(7, "하").irv(IRV_IYE),
         {R(S(13, "고").sound(96).lim(16))}, 0},
        {"IYE adjective, bit 16", CheckIRV_IYE_TRE, S(8, "하").irv(IRV_IYE),
         {R(S(13, "고").sound(96).lim(16))}, 1},
        {"IYE allomorph, bt 4", CheckIRV_IYE_TRE, S(7, "해").allo().irv(IRV_IYE),
         {R(S(13, "서").bt(4))}, 1},
        {"IYE allomorph, bt 0", CheckIRV_IYE_TRE, S(7, "해").allo().irv(IRV_IYE), {R(end0())}, 0},

        // 기타변격
        {"ANI, bt 0 with bit 32", CheckIRV_ETC_ANI_TRE, S(8, "아니").irv(IRV_ETC).etc(IRV_ETC_ANI),
         {R(S(13, "다").sound(96).lim(32))}, 1},
        {"ANI, bt 0 beginning with 고서", CheckIRV_ETC_ANI_TRE,
         S(8, "아니").irv(IRV_ETC).etc(IRV_ETC_ANI), {R(S(13, "고서").sound(96))}, 1},
        {"ANI, bt 0 otherwise", CheckIRV_ETC_ANI_TRE, S(8, "아니").irv(IRV_ETC).etc(IRV_ETC_ANI),
         {R(S(13, "고").sound(96).lim(16))}, 0},
        {"ANI, bt 4 beginning with 야", CheckIRV_ETC_ANI_TRE,
         S(8, "아니").irv(IRV_ETC).etc(IRV_ETC_ANI), {R(S(13, "야").bt(4))}, 1},
        {"ANI, bt 4 otherwise", CheckIRV_ETC_ANI_TRE, S(8, "아니").irv(IRV_ETC).etc(IRV_ETC_ANI),
         {R(S(13, "요").bt(4))}, 0},
        {"ANI, bt 6 failing YH: no missing link", CheckIRV_ETC_ANI_TRE,
         S(8, "아니").irv(IRV_ETC).etc(IRV_ETC_ANI), {type32(S(13, "지").y(32).lim(16))}, 0},
        {"ETC A, bt 4", CheckIRV_ETC_A_TRE, S(7, "가").irv(IRV_ETC).etc(IRV_ETC_A),
         {R(S(13, "서").bt(4))}, 1},
        {"ETC A allomorph, bt 4", CheckIRV_ETC_A_TRE, S(7, "가").allo().irv(IRV_ETC).etc(IRV_ETC_A),
         {R(S(13, "서").bt(4))}, 1},
        {"ETC A, bt 2", CheckIRV_ETC_A_TRE, S(7, "가").irv(IRV_ETC).etc(IRV_ETC_A), {R(end2(64))},
         0},
        {"ETC AE, bt 2", CheckIRV_ETC_AE_TRE, etcAe, {R(end2(64))}, 1},
        {"ETC O, bt 4 RA-same-use", CheckIRV_ETC_O_TRE, etcO, {R(end4().raSame())}, 1},
        {"ETC O, bt 4 without either flag", CheckIRV_ETC_O_TRE, etcO, {R(end4())}, 0},
        {"ETC NOH base, bt 4 same-use", CheckIRV_ETC_NOH_TRE, nohBase, {R(end4().same())}, 1},
        {"ETC NOH base, bt 4 RA-same-use only", CheckIRV_ETC_NOH_TRE, nohBase,
         {R(end4().raSame())}, 0},
        {"ETC NOH allomorph, bt 4 same-use", CheckIRV_ETC_NOH_TRE, nohBase.allo(),
         {R(end4().same())}, 0},
        {"ETC OI base, bt 4 RA-same-use without LIM", CheckIRV_ETC_OI_TRE, oiBase,
         {R(S(13, "어").bt(4).raSame())}, 1},
        {"ETC OI base, bt 0 on LIM alone", CheckIRV_ETC_OI_TRE, oiBase.sound(32),
         {R(S(13, "고").sound(64).lim(8))}, 1},
        {"NON, bt 0 failing DH", CheckIRV_NON_TRE, non, {R(S(13, "고").sound(64).lim(8))}, 0},
        {"ETC OI allomorph, bt 0 allomorph of H state 0", CheckIRV_ETC_OI_TRE, oiAllo,
         {R(S(13, "서").allo().hvary())}, 1},
        {"ETC OI allomorph, bt 0 base", CheckIRV_ETC_OI_TRE, oiAllo, {R(end0())}, 0},
    });
}

// Covers the _PTE builders, whose rules are not a copy of the ending rules: after the R allomorph
// 는데 gives a reading as an ending but none as a pre-final ending. Bound type 4 without a same-use
// flag is refused by NON and ETC O and accepted by KYERA and ETC A.
TEST(IrvPreFinalEndings, ByClassFormAndBoundType)
{
    // Trace for ETC OI: after 되, 었 of bound type 2 with harmony 64 gives 1, but an allomorph 었
    // gives 0 even with sound 96 and limit bit 8. After 돼, a base 었 passes on limit bit 8 without
    // any sound, and an allomorph 었 passes through hvary() without a limit bit.
    runCases({
        {"NON, bt 0", CheckIRV_NON_PTE, non, {R(pte0("었")), afterPte}, 1},
        {"NON, bt 4", CheckIRV_NON_PTE, non, {R(S(14, "시").pre(64).bt(4)), afterPte}, 0},
        {"KYERA base, bt 4", CheckIRV_KYERA_PTE, S(7, "가").irv(IRV_KYERA),
         {R(S(14, "시").pre(64).bt(4)), afterPte}, 1},
        {"P base, bt 6", CheckIRV_P_PTE, S(7, "돕").sound(32).irv(IRV_P),
         {R(S(14, "으시").pre(64).y(64).lim(8)), afterPte}, 0},
        // 러변격: 이르ㄹ + ㅓㅆ (이르렀다); the bt 4 ㅆ of 갔다 stays out
        {"RYE 이르ㄹ, ㅓㅆ", CheckIRV_RYE_PTE, ryeAllo,
         {R(SJ(14, "\xA7\xD6").allo().pre(64).vw(64)), afterPte}, 1},
        {"RYE 이르ㄹ, ㅏㅆ", CheckIRV_RYE_PTE, ryeAllo,
         {R(SJ(14, "\xA3\xD6").allo().pre(64).vw(32)), afterPte}, 0},
        {"RYE 이르ㄹ, ㅆ of bt 4", CheckIRV_RYE_PTE, ryeAllo,
         {R(SJ(14, "\xD6").pre(64).bt(4)), afterPte}, 0},
        {"RYE 이르, 었", CheckIRV_RYE_PTE, ryeBase, {R(S(14, "었").pre(64).vw(64)), afterPte}, 0},
        // the allomorph's pre-final cells use the ㄹ-drop onsets without the
        // narrowing of its ending cell
        {"R allomorph, 는데", CheckIRV_R_PTE, rAllo, {R(pte0("는데")), afterPte}, 0},
        {"R allomorph, 세", CheckIRV_R_PTE, rAllo, {R(pte0("세")), afterPte}, 1},
        {"R base, 세", CheckIRV_R_PTE, rBase, {R(pte0("세")), afterPte}, 0},
        {"NYERA base, allomorph pre-final ending", CheckIRV_NYERA_PTE, nyeraBase,
         {R(pte0("었").allo()), afterPte}, 0},
        {"ETC A, bt 4", CheckIRV_ETC_A_PTE, S(7, "가").irv(IRV_ETC).etc(IRV_ETC_A),
         {R(S(14, "시").pre(64).bt(4)), afterPte}, 1},
        {"ETC O, bt 4", CheckIRV_ETC_O_PTE, etcO, {R(S(14, "시").pre(64).bt(4)), afterPte}, 0},
        {"ETC AE, bt 2", CheckIRV_ETC_AE_PTE, etcAe, {R(S(14, "었").pre(64).vw(64)), afterPte}, 1},
        {"ETC NOH allomorph, bt 0", CheckIRV_ETC_NOH_PTE, nohBase.allo(),
         {R(pte0("었")), afterPte}, 0},
        {"ANI, bt 0 without bit 32", CheckIRV_ETC_ANI_PTE,
         S(8, "아니").irv(IRV_ETC).etc(IRV_ETC_ANI), {R(pte0("었")), afterPte}, 0},
        // ETC OI goes by the pre-final ending's form, not the stem's
        {"ETC OI allomorph, base pre-final ending on LIM", CheckIRV_ETC_OI_PTE, oiAllo,
         {R(S(14, "었").pre(64).lim(8)), afterPte}, 1},
        {"ETC OI base, allomorph pre-final ending", CheckIRV_ETC_OI_PTE, oiBase,
         {R(S(14, "었").allo().pre(64).sound(96).lim(8)), afterPte}, 0},
        {"ETC OI allomorph, allomorph pre-final ending of H state 0", CheckIRV_ETC_OI_PTE, oiAllo,
         {R(S(14, "었").allo().hvary().pre(64)), afterPte}, 1},
        {"ETC OI base, base pre-final ending, bt 2", CheckIRV_ETC_OI_PTE, oiBase,
         {R(S(14, "었").pre(64).vw(64)), afterPte}, 1},
    });
}

// Covers the _AUX builders. The auxiliary can end the word, so one function record is enough.
// Onsets are judged separately from endings: the R allomorph takes 나 and refuses 는데 here, although
// its ending builder takes 는데.
TEST(IrvAuxiliaries, ByClassFormAndBoundType)
{
    // What the stem's form means differs by class: ETC ANI takes 보 after its allomorph, ETC A and
    // ETC AE refuse it there. For ETC NOH the two rows share an allomorph stem and harmony 32, and
    // only allo() on the auxiliary turns 0 into 1.
    runCases({
        {"H base, beginning with 고", CheckIRV_H_AUX, hBase, {R(aux("고"))}, 0},
        {"H base, beginning with 는", CheckIRV_H_AUX, hBase, {R(aux("는"))}, 0},
        {"H base, otherwise", CheckIRV_H_AUX, hBase, {R(aux("보"))}, 1},
        {"R allomorph, 나", CheckIRV_R_AUX, rAllo, {R(aux("나"))}, 1},
        {"R allomorph, 는데", CheckIRV_R_AUX, rAllo, {R(aux("는데"))}, 0},
        {"R base, beginning with ㄴ", CheckIRV_R_AUX, rBase, {R(aux("나"))}, 0},
        {"NYERA base, allomorph auxiliary", CheckIRV_NYERA_AUX, nyeraBase,
         {R(aux("보").allo())}, 0},
        {"NYERA base, base auxiliary", CheckIRV_NYERA_AUX, nyeraBase, {R(aux("보"))}, 1},
        {"P base, bt 2", CheckIRV_P_AUX, S(7, "돕").irv(IRV_P).vw(64), {R(aux("어").vw(64))}, 0},
        {"RYE 이르ㄹ, ㅓ해", CheckIRV_RYE_AUX, ryeAllo,
         {R(SJ(10, "\xA7\x94\xA4").aux(AUX_HAE).allo().vw(64))}, 1},
        {"RYE 이르ㄹ, ㅏ해", CheckIRV_RYE_AUX, ryeAllo,
         {R(SJ(10, "\xA3\x94\xA4").aux(AUX_HAE).allo().vw(32))}, 0},
        {"ETC A base", CheckIRV_ETC_A_AUX, S(7, "가").irv(IRV_ETC).etc(IRV_ETC_A), {R(aux("보"))},
         1},
        {"ETC A allomorph", CheckIRV_ETC_A_AUX, S(7, "가").allo().irv(IRV_ETC).etc(IRV_ETC_A),
         {R(aux("보"))}, 0},
        {"ETC ANI allomorph", CheckIRV_ETC_ANI_AUX, S(8, "아니").allo().irv(IRV_ETC).etc(IRV_ETC_ANI),
         {R(aux("보"))}, 1},
        {"ETC AE allomorph", CheckIRV_ETC_AE_AUX, etcAe.allo(), {R(aux("보"))}, 0},
        {"ETC NOH allomorph, allomorph auxiliary of harmony 32", CheckIRV_ETC_NOH_AUX,
         nohBase.allo(), {R(aux("어").vw(32).allo())}, 1},
        {"ETC NOH allomorph, base auxiliary of harmony 32", CheckIRV_ETC_NOH_AUX, nohBase.allo(),
         {R(aux("어").vw(32))}, 0},
        // ETC OI goes by the auxiliary's form
        {"ETC OI allomorph, base auxiliary", CheckIRV_ETC_OI_AUX, oiAllo, {R(aux("보"))}, 1},
        {"ETC OI base, allomorph auxiliary", CheckIRV_ETC_OI_AUX, oiBase, {R(aux("보").allo())}, 0},
    });
}

// Covers the _NME builders, which match the nominal ending's N state with the stem. In class T the
// form splits them: the base takes 64 and refuses 32, the allomorph takes 32 and refuses 64.
TEST(IrvNominalEndings, ByClassAndForm)
{
    // N 16 goes by how the stem ends: NON takes it at sound 96 and refuses it at 32, while ETC
    // refuses it at 96 and takes it at 64. In class P the allomorphs 도우 and 고오 have equal
    // attributes, so the refusal of 고오 rests on its spelling.
    runCases({
        {"T base, N 64", CheckIRV_T_NME, tBase, {nme(64)}, 1},
        {"T base, N 32", CheckIRV_T_NME, tBase, {nme(32)}, 0},
        {"T allomorph, N 32", CheckIRV_T_NME, tAllo, {nme(32)}, 1},
        {"T allomorph, N 64", CheckIRV_T_NME, tAllo, {nme(64)}, 0},
        {"NON after ㄹ, N 16", CheckIRV_NON_NME, S(7, "놀").sound(96), {nme(16)}, 1},
        {"NON after a consonant, N 16", CheckIRV_NON_NME, non, {nme(16)}, 0},
        {"NON after a consonant, N 32", CheckIRV_NON_NME, non, {nme(32)}, 1},
        {"NON allomorph, N 64", CheckIRV_NON_NME, non.allo(), {nme(64)}, 1},
        {"ETC after ㄹ, N 16", CheckIRV_ETC_NME, S(7, "놀").sound(96).irv(IRV_ETC).etc(IRV_ETC_A),
         {nme(16)}, 0},
        {"ETC after a vowel, N 16", CheckIRV_ETC_NME, S(7, "가").sound(64).irv(IRV_ETC).etc(IRV_ETC_A),
         {nme(16)}, 1},
        {"ETC allomorph, N 64", CheckIRV_ETC_NME, S(7, "가").allo().irv(IRV_ETC).etc(IRV_ETC_A),
         {nme(64)}, 0},
        {"P allomorph ending in 고오, N 16", CheckIRV_P_NME, S(7, "고오").allo().irv(IRV_P),
         {nme(16)}, 0},
        {"P allomorph, N 16", CheckIRV_P_NME, S(7, "도우").allo().irv(IRV_P), {nme(16)}, 1},
        {"R allomorph, N 64", CheckIRV_R_NME, rAllo, {nme(64)}, 0},
        {"R base, N 16", CheckIRV_R_NME, rBase, {nme(16)}, 1},
        {"RYE 이르, N 16", CheckIRV_RYE_NME, ryeBase, {nme(16)}, 1},
        {"RYE 이르ㄹ, N 16", CheckIRV_RYE_NME, ryeAllo, {nme(16)}, 0},
        {"H allomorph, N 16", CheckIRV_H_NME, S(7, "그러").allo().irv(IRV_H).hallo(2), {nme(16)},
         1},
        {"KYERA allomorph, N 16", CheckIRV_KYERA_NME, S(7, "가").allo().irv(IRV_KYERA), {nme(16)},
         1},
    });
}

// Fixes by example which beginnings pass after the R allomorph. When ㄷ follows 는, the next jamo
// decides: 는다 and 는대 give 0, 는데 gives 1. A word that stops at the ㄷ also gives 1, so the end of
// the string has to be handled before a further byte is judged.
TEST(IsJscRDropOnset_RAllomorph, NarrowsTheNeunExclusion)
{
    struct Case {
        // Jamo bytes, not UTF-8 text.
        const char *word;
        int expected;
    } cases[] = {
        {"\xC5", 1},                 // final ㄴ
        {"\xC9\x82", 1},             // final ㄹ
        {"\xD3\x8B", 1},             // final ㅂ
        {"\x84\xA3", 1},             // 나
        {"\x84\xAA", 1},             // 네
        {"\x84\xAD", 1},             // 노
        {"\x84\xBD", 0},             // 니
        {"\x84", 0},                 // a lone initial ㄴ
        {"\x84\xBB", 1},             // 느
        {"\x84\xBB\xC5\x85", 1},     // 는ㄷ at the word's end
        {"\x84\xBB\xC5\x85\xA3", 0}, // 는다
        {"\x84\xBB\xC5\x85\xA4", 0}, // 는대
        {"\x84\xBB\xC5\x85\xAA", 1}, // 는데
        {"\x8B\xAA", 1},             // 세
        {"\x8B\xAD", 1},             // 소
        {"\x8B\xA3", 0},             // 사
        {"\x8D\xA3", 0},             // 아
        {"", 0},
    };
    // The failing word is printed in hex because its jamo bytes are not readable as text.
    for (const Case &c : cases)
        EXPECT_EQ(IsJscRDropOnset_RAllomorph(c.word), c.expected) << ksptest::hex(c.word);
    // Null gives the same 0 as the empty word in the table.
    EXPECT_EQ(IsJscRDropOnset_RAllomorph(nullptr), 0);
}

// Classes can share a row: IRV_U and IRV_I both lead to the RYE row. ETC is divided by sub-state
// instead, so the class alone does not pick a row for it.
TEST(GetIRV_Row, ClassesAndSubStates)
{
    struct Case {
        Spec stem;
        // -1 means that no row exists. CheckIRV_Cell() refuses that index, as the next test shows,
        // so an unlisted class ends without a reading.
        int row;
    } cases[] = {
        {S(7, "가"), IRV_ROW_NON},
        {S(7, "가").irv(IRV_S), IRV_ROW_T_S},
        {S(8, "가").irv(IRV_U), IRV_ROW_RYE},
        {S(7, "가").irv(IRV_I), IRV_ROW_RYE},
        {S(7, "가").irv(IRV_IYE), IRV_ROW_IYE},
        {S(7, "가").irv(IRV_ETC).etc(IRV_ETC_NOH), IRV_ROW_ETC_NOH},
        {S(7, "가").irv(IRV_ETC), -1},     // sub-state 0
        {S(7, "가").irv(IRV_ETC).etc(14), -1},
        {S(7, "가").irv(240), -1},
    };
    for (const Case &c : cases) {
        Pool pool;
        // The streamed part is evaluated only when the check fails; it then builds a second record
        // to print the class value.
        EXPECT_EQ(GetIRV_Row(pool(c.stem)), c.row) << GetMrcifIrrVerbState(pool(c.stem));
    }
    EXPECT_EQ(GetIRV_Row(nullptr), -1);
}

// Starts from a pair that the builder accepts, 듣 with sound 32 and an ending with sound 96 and
// limit bit 8, and spoils one argument at a time, so each 0 is due to that argument.
TEST(CheckIRV_Cell, RefusesBadArguments)
{
    Pool pool;
    Handle h;
    Cand cand;
    Mrec *stem = pool(tBase);
    cand.ci(stem).fi(pool(end0()));
    // One output list serves the whole test, so a reading left by any refused call would show in
    // the count below.
    Out out;
    Mares *m = cand.get();
    Mrec *left = LocateMrcln_Mrec(&m->ci, 0);
    Mrec *right = LocateMrcln_Mrec(&m->fi, 0);
    EXPECT_EQ(CheckIRV_T_TRE(nullptr, out.get(), m, left, right, 0), 0);
    EXPECT_EQ(CheckIRV_T_TRE(&h.h, nullptr, m, left, right, 0), 0);
    EXPECT_EQ(CheckIRV_T_TRE(&h.h, out.get(), nullptr, left, right, 0), 0);
    EXPECT_EQ(CheckIRV_T_TRE(&h.h, out.get(), m, nullptr, right, 0), 0);
    EXPECT_EQ(CheckIRV_T_TRE(&h.h, out.get(), m, left, nullptr, 0), 0);
    EXPECT_EQ(CheckIRV_T_TRE(&h.h, out.get(), m, left, right, -1), 0);
    // Row and kind are indexes and are tried outside their range: IRV_ROW_NUM and -1 as rows, 4 as
    // a kind.
    EXPECT_EQ(CheckIRV_Cell(IRV_KIND_TRE, IRV_ROW_NUM, &h.h, out.get(), m, left, right, 0), 0);
    EXPECT_EQ(CheckIRV_Cell(IRV_KIND_TRE, -1, &h.h, out.get(), m, left, right, 0), 0);
    EXPECT_EQ(CheckIRV_Cell(4, IRV_ROW_T_S, &h.h, out.get(), m, left, right, 0), 0);
    // The entry takes no right record and no position, as it looks for the function records
    // itself. Left is the argument spoiled here.
    EXPECT_EQ(CheckIRV_T_X(&h.h, out.get(), m, nullptr), 0);
    EXPECT_EQ(out.get()->LinkNum, 0);
    // Control call: without it the zeros above would also appear if this pair were refused for a
    // reason of its own, such as a missing limit bit.
    CheckIRV_T_TRE(&h.h, out.get(), m, left, right, 0);
    EXPECT_EQ(out.get()->LinkNum, 1) << "the same call with sound arguments";
}

// The entries try every homograph of the first function record in
// dictionary order and send each to the builder of their own class.
TEST(IrvEntries, SendEveryHomographToTheClassBuilder)
{
    // The records added here get positions 0 to 4. dump() prints part of speech@position, with -1
    // for a record from the pool, so 7@-1 / 15@3 is the verb stem joined to the nominal ending.
    Dic bnd;
    Mrec *first = bnd.add(S(13, "기").sound(96).lim(8)); // ending, bt 0
    bnd.add(S(13, "기").vw(64).lim(8));                   // ending, bt 2
    bnd.add(S(12, "기").sound(96));                       // particle: skipped
    Mrec *n64 = bnd.add(S(15, "기"));                     // nominal ending
    // N state 64 is taken by the T base and refused by the T allomorph, so position 3 appears in
    // the first row and not in the second.
    ASSERT_EQ(SetMrcifNMEState(n64, 64), 1);
    bnd.add(S(10, "기").aux(AUX_HAE));                    // auxiliary, bt 0
    struct Case {
        const char *name;
        int (*entry)(MrpH *, Mrsln *, Mares *, Mrec *);
        Spec stem;
        // T base takes bound type 0 at position 0, N 64 at 3 and the auxiliary at 4, but not bound
        // type 2 at 1. The T allomorph, harmony 64, takes position 1 alone. An empty string means
        // no reading.
        const char *readings;
    } cases[] = {
        {"T base", CheckIRV_T_X, tBase, "7@-1 / 13@0 ; 7@-1 / 15@3 ; 7@-1 / 10@4"},
        {"T allomorph", CheckIRV_T_X, tAllo, "7@-1 / 13@1"},
        {"P allomorph", CheckIRV_P_X, tAllo.irv(IRV_P), "7@-1 / 13@1"},
        {"KYERA allomorph", CheckIRV_KYERA_X, S(7, "가").allo().irv(IRV_KYERA), "7@-1 / 15@3"},
        {"ETC A", CheckIRV_ETC_X, S(7, "가").sound(64).irv(IRV_ETC).etc(IRV_ETC_A),
         "7@-1 / 13@0 ; 7@-1 / 15@3 ; 7@-1 / 10@4"},
        {"ETC of an unlisted sub-state", CheckIRV_ETC_X,
         S(7, "가").sound(64).irv(IRV_ETC).etc(14), ""},
        {"ETC entry on a regular stem", CheckIRV_ETC_X, non, ""},
    };
    for (const Case &c : cases) {
        Pool pool;
        Handle h;
        Cand cand;
        // Only the record at position 0 goes into the candidate; the other positions can show up
        // in the readings only if the entry finds them through the dictionary.
        cand.ci(pool(c.stem)).fi(first);
        Out out;
        // The return value is 1 even in the rows without a reading, such as the ETC entry on a
        // regular stem. A caller has to look at the output list to learn the outcome.
        EXPECT_EQ(c.entry(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->ci, 0)), 1)
            << c.name;
        EXPECT_EQ(dump(out.get()), c.readings) << c.name;
    }
}

// A missing link marks only the reading of its own path.
TEST(IrvEntries, MissingLinkBitStaysOnItsOwnReading)
{
    Dic bnd;
    Spec yh64 = S(13, "지").y(64).lim(8); // fails YH after a consonant stem
    Mrec *e1 = bnd.add(yh64);
    // This homograph passes by the plain rule for bound type 0, with sound 96 and limit bit 8.
    // Only e1 is given type 32 below, so only position 0 can become a missing link.
    bnd.add(S(13, "지").sound(96).lim(8));
    ASSERT_EQ(SetMrcifTREState(e1, 32, 1), 1);
    Pool pool;
    Handle h;
    Cand cand;
    cand.ci(pool(non)).fi(e1);
    Out out;
    CheckIRV_NON_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->ci, 0));
    // At position 0, y(64) fails after sound 32 and type 32 turns the failure into a missing link,
    // printed as [1]. Position 1 is tried afterwards with the same stem and has to come out
    // without the bit.
    EXPECT_EQ(dump(out.get()), "7@-1[1] / 13@0 ; 7@-1 / 13@1");
    // The output list cannot show this: the bit belongs on the stem of the accepted reading, while
    // the stem in the candidate must still read 0 after the call.
    EXPECT_EQ(cand.get()->ci.LnErrFlag, 0u) << "the candidate keeps the bits it came with";
}

// The first homograph sets the missing link and then dies, since it does not
// end the word and is not of ending type 16; the second goes on through 이다.
TEST(IrvEntries, MissingLinkOfAFailedPathDoesNotMarkAnother)
{
    Dic bnd;
    Mrec *e1 = bnd.add(S(13, "지").y(64).lim(8));
    Mrec *e2 = bnd.add(S(13, "지").sound(96).lim(8));
    // Type 32 earns e1 the missing link and type 16 lets e2 go on to 이다. Neither record has both,
    // so the bit and the finished path belong to different homographs.
    ASSERT_EQ(SetMrcifTREState(e1, 32, 1), 1);
    ASSERT_EQ(SetMrcifTREState(e2, 16, 1), 1);
    Pool pool;
    Handle h;
    Cand cand;
    // Two more records follow the homograph, so neither e1 nor e2 ends the word. Limit bit 32 lets
    // 다 follow 이다.
    cand.ci(pool(non)).fi(e1).fi(pool(S(17, "이").vsfix(VSF_I))).fi(pool(S(13, "다").lim(32)));
    Out out;
    CheckIRV_NON_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->ci, 0));
    // Only the path through position 1 is left, and its stem shows no bracket: the bit set while
    // trying position 0 is gone.
    EXPECT_EQ(dump(out.get()), "7@-1 / 13@1 17@-1 13@-1");
}

// Under failed allocations the entry loses readings but neither crashes nor
// leaks.
TEST(IrvEntries, SurviveFailedAllocations)
{
    Dic bnd;
    // Bound type 0 at position 0 is refused by the T allomorph, while bound type 2 with harmony 64
    // at position 1 is taken. A complete run therefore gives exactly the reading at position 1.
    Mrec *first = bnd.add(S(13, "어").sound(96).lim(8));
    bnd.add(S(13, "어").vw(64).lim(8));
    Pool pool;
    // Built once, outside the loop: each round uses the same stem and dictionary, so a failed
    // round must leave both usable.
    Mrec *stem = pool(tAllo);
    // Each round lets one more allocation succeed, so the point of failure moves through the entry
    // until a round gets through whole.
    for (int n = 0;; ++n) {
        // Keeps the loop finite should the complete reading never appear.
        ASSERT_LT(n, 100);
        Handle h;
        Cand cand;
        cand.ci(stem).fi(first);
        Out out;
        // Armed only after the handle, candidate and output list exist, so the failure falls
        // inside the entry.
        HGMemFailAfter(n);
        CheckIRV_T_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->ci, 0));
        // -1 turns failing off again, before dump() and the next round's setup run.
        HGMemFailAfter(-1);
        if (dump(out.get()) == "7@-1 / 13@1")
            break;
        // Only one reading is possible, so a failed round has to leave none; a half-built one in
        // the list would be caught here.
        EXPECT_EQ(out.get()->LinkNum, 0) << n;
    }
}
