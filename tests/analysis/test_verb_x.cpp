// Connections after predicates and endings: candidates built from records
// whose attributes are set through the accessors, checked through the family
// entries; the outcome lists each accepted reading with its link-error bits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/_verb_x.h"
#include "kit/hgk_mem.h"
#include "rule_fixture.h"
#include "support/ksc.h"

using rulefix::asf;
using rulefix::build;
using rulefix::Cand;
using rulefix::Dic;
using rulefix::dump;
using rulefix::Handle;
using rulefix::nme;
using rulefix::Out;
using rulefix::outcome;
using rulefix::Pool;
using rulefix::Rec;
using rulefix::S;
using rulefix::SJ;
using rulefix::Spec;

namespace {

// Where the check begins.
enum From {
    // The start argument is not read on this path: the content word is taken at index 0 of ci, and
    // the entry finds the function records itself.
    CONTENT, // the content word's entry (CheckVerb_X or CheckEXIST_X)
    FI,      // the entry of the function record at start, at next start + 1
};

// One row of a table. ci and fi are descriptions that runCases turns into records, so a row owns
// nothing that outlives the table. opt and start have defaults and most rows omit them; a row that
// needs a start must still fill opt, as the "P 16 after a noun and 이다" row does with nullptr, 1.
struct Case {
    const char *name;
    From from;
    Rec ci;
    std::vector<Rec> fi;
    const char *expected; // see outcome()
    void (*opt)(Maopt *) = nullptr;
    int start = 0;
};

// Calls the entry that fits the record on the left and passes its return value back. runCases
// ignores that value, because the verdict of a row is read from out. start must be the index of a
// function record the candidate really holds, since its part of speech picks the entry.
int runFrom(MrpH *h, Mrsln *out, Mares *cand, From from, int start)
{
    // Part of speech 11 has an entry of its own; all other content words go to CheckVerb_X, so
    // rows with 7 and 8 share one path.
    if (from == CONTENT) {
        Mrec *cw = LocateMrcln_Mrec(&cand->ci, 0);
        return GetMrcifPumsa(cw) == 11 ? CheckEXIST_X(h, out, cand, cw) : CheckVerb_X(h, out, cand, cw);
    }
    // The entry gets the left record and the index of the next one to link. For {ida, pte(16),
    // e("다", 1)} with start 1, left is the pre-final ending and checking goes on at 2, while ida
    // stays in the candidate as context on the left.
    Mrec *left = LocateMrcln_Mrec(&cand->fi, start);
    switch (GetMrcifPumsa(left)) {
    case 17: return CheckVSF_X(h, out, cand, left, start + 1);
    case 10: return CheckAUX_X(h, out, cand, left, start + 1);
    case 14: return CheckPTE_X(h, out, cand, left, start + 1);
    case 13: return CheckTRE_X(h, out, cand, left, start + 1);
    // The recorded failure matters for rows that expect "-": no entry runs here, so out stays
    // empty and such a row would otherwise pass without testing anything.
    default: ADD_FAILURE() << "no entry for part of speech " << GetMrcifPumsa(left); return 0;
    }
}

// Runs a table row by row with a new pool, handle, candidate and output for each, so an option or
// a bit set by one row cannot reach the next. The comparisons are EXPECT rather than ASSERT, so
// one failing row does not hide the rows after it.
void runCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        // Declared first so that it is destroyed last, after the candidate and the output that
        // were filled from its records.
        Pool pool;
        Handle h;
        // The option is set before the check runs and on this row's handle alone. A null opt
        // leaves the options as the fixture's Handle set them, which includes the missing link
        // being on, as the rows expecting "+c1" show.
        if (c.opt)
            c.opt(&h.h.Opt);
        Cand cand;
        cand.ci(build(pool, c.ci));
        for (const Rec &r : c.fi)
            cand.fi(build(pool, r));
        Out out;
        runFrom(&h.h, out.get(), cand.get(), c.from, c.start);
        // The short outcome is what a row states; the full dump goes into the message so that a
        // mismatch also shows which records were linked.
        EXPECT_EQ(outcome(out.get()), c.expected) << c.name << ": " << dump(out.get());
        // A missing link may put its bit on an accepted reading but not leave it on the candidate.
        // A bit left behind would also mark readings found later from the same candidate. The next
        // check asks the same of the function part.
        EXPECT_EQ(cand.get()->ci.LnErrFlag, 0u) << c.name << ": the candidate keeps its bits";
        EXPECT_EQ(cand.get()->fi.LnErrFlag, 0u) << c.name << ": the candidate keeps its bits";
    }
}

// Used by rows named "the same without MaMissLinkInc": the records equal those of the row before,
// and only this option turns an accepted reading with an error bit into a refusal.
void noMissLink(Maopt *o) { SetMaopt_MaMissLinkInc(o, 0); }
// With this set, auxiliary rows that are otherwise accepted are refused, both at the end of a word
// and before an ending.
void auxExc(Maopt *o) { SetMaopt_AuxVerb_Exc(o, 1); }

// Content words.
const Spec mek = S(7, "먹").sound(32).vw(32);        // regular verb
// flags is what the suffix pairing reads: 128 pairs with 하 but not with 대, which wants 16. The
// same flags also keep this stem from linking to plain endings, auxiliaries and nominal endings,
// so it is no substitute for mek in those rows.
const Spec ga128 = S(7, "가").sound(64).flags(128);  // verb that takes 하다
const Spec gongbu = S(1, "공부").sound(64).flags(128); // noun that takes 하다
// The counterpart of gongbu: same part of speech and sound, but no flags. A row that differs only
// in these two nouns therefore shows the effect of flag 128.
const Spec namu = S(1, "나무").sound(64);            // noun without suffix flags
// The exist state, not the spelling, selects the rules: the rows for state 0 use the same 있
// without exist() and are refused. Rows derive variants such as iss.flags(128) from these
// constants; the constants are const, so they keep their value for later rows.
const Spec iss = S(11, "있").sound(32).exist(EXIST_ISS);
const Spec eobs = S(11, "없").sound(32).exist(EXIST_YEPS);
const Spec gyesi = S(11, "계시").sound(64).exist(EXIST_KIYESI);

// An ending of bound type 0 that suits any left, with END-PRE-LIMIT bits.
Spec e(const char *w, int lim)
{
    // sound(96) is 64 + 32, the values the vowel-final and consonant-final stems above carry,
    // which is why it suits both. Rows that want a DH refusal build their own record with
    // sound(32). With lim 0 no limit bit is set, so a pair that tests LIM refuses the ending.
    Spec s = S(13, w).sound(96);
    return lim ? s.lim(lim) : s;
}
// Bound type 2, chosen by vowel harmony instead of sound. After 하 the value 96 is taken and 64
// refused. Without lim it fits pairs that do not test LIM; the AUX_ISS rows pass one because that
// pair does.
Spec e2(int vw, int lim = 0) { Spec s = S(13, "어").vw(vw); return lim ? s.lim(lim) : s; }
// Bound type 4. Base forms such as 하 refuse it unless the row adds same() or raSame(), while the
// allomorph 해 takes it as it is.
Spec e4(int lim = 0) { Spec s = S(13, "어").bt(4); return lim ? s.lim(lim) : s; }
// Bound type 6, chosen by Y: 64 fits a left ending in a vowel such as 하, 32 one ending in a
// consonant such as 있. A wrong Y can still be accepted as a missing link when the ending is of
// type 32.
Spec e6(int y, int lim = 0) { Spec s = S(13, "으면").y(y); return lim ? s.lim(lim) : s; }
// Pre-final endings: of state p, bound type 0, suiting any left.
Spec pte(int p, int lim = 0, const char *w = "었")
{
    // The state p decides which limit bit the following ending must have: 64 asks for bit 2, 128
    // for bit 4 and 16 for bit 1. lim here is a separate matter, namely what this record needs in
    // order to follow its own left. w is changed where the first jamo is under test.
    Spec s = S(14, w).pre(p).sound(96);
    return lim ? s.lim(lim) : s;
}
// The ending after a pre-final ending of state 64.
const Spec da2 = e("다", 2);
// Auxiliaries.
Spec aux(int state, const char *w = "보") { return S(10, w).aux(state); }
// Predicative suffixes.
Spec vsf(int state, const char *w, int dh) { return S(17, w).vsfix(state).dh(dh); }
// The third argument describes how the suffix ends: 16 for a vowel, 8 for a consonant. It decides
// the sound test for a following ending and the choice between nominal endings: 하 with 16 takes N
// 16 and refuses N 32, while 있 with 8 does the reverse.
const Spec ha = vsf(VSF_HA, "하", 16);
// The allomorph behaves as the opposite of its base in several rows: it may end a word and takes
// bound type 4, but refuses bound types 0 and 6 and nominal endings.
const Spec haAllo = vsf(VSF_HA, "해", 16).allo();
const Spec toi = vsf(VSF_TOI, "되", 16);
// Unlike 해, this allomorph is refused at the end of a word, so being an allomorph is not enough to
// be accepted there; the suffix state counts too.
const Spec toiAllo = vsf(VSF_TOI, "돼", 16).allo();
const Spec ida = vsf(VSF_I, "이", 16);
const Spec issSfx = vsf(VSF_ISS, "있", 8);
// An H-varying record of H state 0 in its allomorph form.
Spec hZero(const Spec &s) { return s.allo().hvary().hstate(0); }

} // namespace

// CheckVerb_X chooses its path by the record after the stem and then hands the chain on, so "+"
// means that all later links held as well. The suffix-flag rows reuse right-hand records that mek
// accepts, which puts a refusal down to the stem's flags rather than to the ending.
TEST(VerbStem, DispatchByWhatFollows)
{
    // In the pre-final row, 먹 takes pte(64, 8) through limit bit 8; the pre-final ending of state
    // 64 then needs an ending with bit 2, which da2 has, and da2 may stand last. Were da2 left
    // out, the row would be refused, because a pre-final ending cannot end a word.
    runCases({
        {"regular stem, ending", CONTENT, mek, {e("고", 8)}, "+"},
        {"regular stem, particle", CONTENT, mek, {S(12, "가").sound(96)}, "-"},
        {"regular stem, auxiliary", CONTENT, mek, {aux(AUX_HAE)}, "+"},
        {"regular stem, nominal ending", CONTENT, mek, {nme(64)}, "+"},
        {"regular stem, pre-final ending", CONTENT, mek, {pte(64, 8), da2}, "+"},

        // a stem that takes a suffix ends only in the SPCHK40 forms
        {"suffix flags, lone ending of SPCHK40 6 after a voiced jamo", CONTENT, ga128,
         {Rec(e("고", 8)).spchk40(6)}, "+"},
        {"suffix flags, lone ending of SPCHK40 4 after a voiced jamo", CONTENT, ga128,
         {Rec(e("고", 8)).spchk40(4)}, "-"},
        {"suffix flags, ending without SPCHK40", CONTENT, ga128, {e("고", 8)}, "-"},
        {"suffix flags, ending not alone", CONTENT, ga128,
         {Rec(e("고", 8)).spchk40(6).type(16), S(17, "이").vsfix(VSF_I), e("다", 32)}, "-"},
        {"suffix flags, auxiliary", CONTENT, ga128, {aux(AUX_HAE)}, "-"},
        {"suffix flags, nominal ending", CONTENT, ga128, {nme(64)}, "-"},
        {"suffix flags, pre-final ending", CONTENT, ga128, {pte(64, 8), da2}, "-"},

        // the suffix-flag pairing
        {"flag 128, 하다", CONTENT, ga128, {haAllo}, "+"},
        {"no flag, 하다", CONTENT, mek, {haAllo}, "-"},
        {"flag 16, 대다", CONTENT, S(7, "덜컹").sound(32).flags(16), {S(17, "대").vsfix(VSF_DAE)}, "+"},
        {"flag 128, 대다", CONTENT, ga128, {S(17, "대").vsfix(VSF_DAE)}, "-"},

        // adverbial suffixes
        {"flag 32, last adverbial suffix of state 32", CONTENT, S(7, "가").flags(32), {asf(32)}, "+"},
        {"flag 16, last adverbial suffix of state 32", CONTENT, S(7, "가").flags(16), {asf(32)}, "+"},
        {"flag 64, adverbial suffix", CONTENT, S(7, "가").flags(64), {asf(32)}, "-"},
        {"flag 32, adverbial suffix of state 16", CONTENT, S(7, "가").flags(32), {asf(16)}, "-"},
        {"flag 32, adverbial suffix not last", CONTENT, S(7, "가").flags(32),
         {asf(32), S(12, "가").sound(96)}, "-"},

        // class 224 goes by its sub-state
        {"regular stem, ending bt 4 without flags", CONTENT, mek, {e4(8)}, "-"},
        {"class 224 A, ending bt 4 without flags", CONTENT,
         S(7, "가").sound(64).irv(IRV_ETC).etc(IRV_ETC_A), {e4(8)}, "+"},
        {"class 224 ANI, ending beginning with 고서 without LIM", CONTENT,
         S(8, "아니").sound(64).irv(IRV_ETC).etc(IRV_ETC_ANI), {e("고서", 0)}, "+"},
        {"class 224 A, ending beginning with 고서 without LIM", CONTENT,
         S(7, "가").sound(64).irv(IRV_ETC).etc(IRV_ETC_A), {e("고서", 0)}, "-"},

        // classes outside the builders
        {"class 224 of an unlisted sub-state, ending", CONTENT,
         S(7, "가").sound(64).irv(IRV_ETC).etc(14), {e("고", 8)}, "-"},
        {"class 224 of an unlisted sub-state, nominal ending", CONTENT,
         S(7, "가").sound(64).irv(IRV_ETC).etc(14), {nme(64)}, "+"},
        {"class 240, ending", CONTENT, S(7, "가").sound(64).irv(240), {e("고", 8)}, "-"},
        {"class 240, nominal ending", CONTENT, S(7, "가").sound(64).irv(240), {nme(64)}, "-"},
    });
}

// The limit bit wanted from an ending follows the state: 64 for ISS, 128 for YEPS and 8 for
// KIYESI. An ending without the right bit is refused, unless it is of type 32 and the missing-link
// option is on; the reading is then accepted with bit 1 on its content part.
TEST(Existential, WhatFollows)
{
    // KIYESI is vowel-final, so it behaves like a regular vowel stem: pte(64, 8) with sound 96
    // passes, while the same ending with sound 32 fails DH although its limit bit is right. Its
    // allomorph wants an allomorph of harmony 96 on the right and refuses the base form of the
    // same ending.
    runCases({
        // endings: LIM, else the missing link
        {"ISS, ending of bit 64", CONTENT, iss, {e("다", 64)}, "+"},
        {"YEPS, ending of bit 128", CONTENT, eobs, {e("다", 128)}, "+"},
        {"KIYESI, ending of bit 8", CONTENT, gyesi, {e("다", 8)}, "+"},
        {"ISS, ending of bit 8", CONTENT, iss, {e("다", 8)}, "-"},
        {"ISS, ending of type 32 failing LIM", CONTENT, iss, {Rec(e("다", 8)).type(32)}, "+c1"},
        {"the same without MaMissLinkInc", CONTENT, iss, {Rec(e("다", 8)).type(32)}, "-",
         noMissLink},

        // pre-final endings
        {"ISS, pre-final ending passing LIM", CONTENT, iss, {pte(64, 64), da2}, "+"},
        {"ISS, pre-final ending failing LIM", CONTENT, iss, {pte(64, 8), da2}, "-"},
        {"existential of state 0, pre-final ending", CONTENT, S(11, "있").sound(32),
         {pte(64, 8), da2}, "-"},
        {"KIYESI, pre-final bt 0 passing LIM and DH", CONTENT, gyesi, {pte(64, 8), da2}, "+"},
        {"KIYESI, pre-final bt 0 failing DH", CONTENT, gyesi,
         {S(14, "었").pre(64).sound(32).lim(8), da2}, "-"},
        {"KIYESI, pre-final bt 2 of harmony 64", CONTENT, gyesi,
         {S(14, "었").pre(64).vw(64), da2}, "+"},
        {"KIYESI, pre-final bt 2 of harmony 32", CONTENT, gyesi,
         {S(14, "었").pre(64).vw(32), da2}, "-"},
        {"KIYESI, pre-final Y 64 beginning with the initial ㅅ", CONTENT, gyesi,
         {S(14, "시").pre(16).y(64), e("다", 1)}, "-"},
        {"KIYESI, pre-final Y 64 beginning otherwise", CONTENT, gyesi,
         {S(14, "으시").pre(16).y(64), e("다", 1)}, "+"},
        {"KIYESI allomorph, pre-final allomorph of harmony 96", CONTENT, gyesi.allo(),
         {S(14, "었").pre(64).vw(96).allo(), da2}, "+"},
        {"KIYESI allomorph, pre-final base of harmony 96", CONTENT, gyesi.allo(),
         {S(14, "었").pre(64).vw(96), da2}, "-"},
        {"KIYESI allomorph, pre-final bt 0", CONTENT, gyesi.allo(), {pte(64, 8), da2}, "-"},

        // nominal endings
        {"ISS, nominal ending 32", CONTENT, iss, {nme(32)}, "+"},
        {"ISS, nominal ending 64", CONTENT, iss, {nme(64)}, "+"},
        {"ISS, nominal ending 16", CONTENT, iss, {nme(16)}, "-"},
        {"KIYESI, nominal ending 16", CONTENT, gyesi, {nme(16)}, "+"},

        // auxiliaries
        {"ISS, auxiliary bt 0", CONTENT, iss, {aux(AUX_HAE)}, "+"},
        {"YEPS, auxiliary of harmony 64", CONTENT, eobs, {aux(AUX_HAE).vw(64)}, "+"},
        {"ISS, auxiliary of harmony 32", CONTENT, iss, {aux(AUX_HAE).vw(32)}, "-"},
        {"ISS, auxiliary of Y 32", CONTENT, iss, {aux(AUX_HAE).y(32)}, "+"},
        {"ISS, auxiliary of Y 64", CONTENT, iss, {aux(AUX_HAE).y(64)}, "-"},
        {"ISS, auxiliary bt 4", CONTENT, iss, {aux(AUX_HAE).bt(4)}, "-"},
        {"KIYESI, auxiliary of Y 64", CONTENT, gyesi, {aux(AUX_HAE).y(64)}, "+"},
        {"KIYESI, auxiliary of Y 32", CONTENT, gyesi, {aux(AUX_HAE).y(32)}, "-"},
        {"KIYESI allomorph, auxiliary bt 0", CONTENT, gyesi.allo(), {aux(AUX_HAE)}, "-"},
        {"KIYESI allomorph, auxiliary allomorph of harmony 96", CONTENT, gyesi.allo(),
         {aux(AUX_HAE).vw(96).allo()}, "+"},
        {"existential of state 0, auxiliary", CONTENT, S(11, "있").sound(32), {aux(AUX_HAE)}, "-"},

        // predicative suffixes by the suffix-flag pairing
        {"ISS of flag 128, 하다", CONTENT, iss.flags(128), {haAllo}, "+"},
        {"ISS without flags, 하다", CONTENT, iss, {haAllo}, "-"},
    });
}

// With a single function record, start + 1 equals the number of records. The entry has to read
// that position as the end of the word and decide by the suffix alone, not refuse it as out of
// range.
TEST(PredicativeSuffix, AtTheEndOfAWord)
{
    // Neither form nor state decides alone: 대 is accepted without being marked as an allomorph, 하
    // needs its allomorph 해, and 되 is refused even as 돼.
    runCases({
        {"대다", FI, gongbu, {S(17, "대").vsfix(VSF_DAE)}, "+"},
        {"하다, base", FI, gongbu, {ha}, "-"},
        {"하다, allomorph", FI, gongbu, {haAllo}, "+"},
        {"당하다, allomorph", FI, gongbu, {vsf(VSF_DANGHA, "당해", 16).allo()}, "+"},
        {"만하다, base", FI, gongbu, {vsf(VSF_MANHA, "만하", 16)}, "-"},
        {"되다, allomorph", FI, gongbu, {toiAllo}, "-"},
        {"이다", FI, gongbu, {ida}, "-"},
    });
}

// The check starts at the suffix, so the link between the content word and the suffix is taken as
// given and the suffix-flag pairing is not tested here. The content word still matters for the
// final ㄴ rule, which is why gongbu, namu and a verb appear side by side.
TEST(PredicativeSuffix, HaGroup)
{
    // For bound type 6, the ending of Y 64 passes after the vowel of 하 if it has limit bit 8. With
    // Y 32, or without the limit bit, it is accepted only as a missing link: type 32 gives "+c1",
    // type 0 gives "-", and switching the option off gives "-" for type 32 too.
    runCases({
        {"bt 0 passing DH and LIM", FI, gongbu, {ha, e("다", 8)}, "+"},
        {"bt 0 failing LIM", FI, gongbu, {ha, e("다", 32)}, "-"},
        {"bt 0 failing DH", FI, gongbu, {ha, S(13, "은").sound(32).lim(8)}, "-"},
        {"bt 2 of harmony 96", FI, gongbu, {ha, e2(96)}, "+"},
        {"bt 2 of harmony 64", FI, gongbu, {ha, e2(64)}, "-"},
        {"bt 4 same-use", FI, gongbu, {ha, e4().same()}, "+"},
        {"bt 4 RA-same-use", FI, gongbu, {ha, e4().raSame()}, "+"},
        {"bt 4 plain", FI, gongbu, {ha, e4(8)}, "-"},
        {"bt 6 of Y 64 passing LIM", FI, gongbu, {ha, e6(64, 8)}, "+"},
        {"bt 6 of Y 64 failing LIM, ending type 32", FI, gongbu, {ha, Rec(e6(64)).type(32)}, "+c1"},
        {"bt 6 of Y 32, ending type 32", FI, gongbu, {ha, Rec(e6(32, 8)).type(32)}, "+c1"},
        {"the same without MaMissLinkInc", FI, gongbu, {ha, Rec(e6(32, 8)).type(32)}, "-",
         noMissLink},
        {"bt 6 of Y 32, ending type 0", FI, gongbu, {ha, e6(32, 8)}, "-"},
        {"allomorph, bt 4", FI, gongbu, {haAllo, e4()}, "+"},
        {"allomorph, bt 0", FI, gongbu, {haAllo, e("다", 8)}, "-"},
        {"allomorph, bt 6 of Y 64", FI, gongbu, {haAllo, e6(64, 8)}, "-"},
        {"당하다 goes like 하다", FI, gongbu, {vsf(VSF_DANGHA, "당하", 16), e2(96)}, "+"},

        // the final ㄴ alone after 하 needs a nominal of flag 128
        {"final ㄴ after a noun of flag 128", FI, gongbu, {ha, SJ(13, "\xC5").sound(96).lim(8)}, "+"},
        {"final ㄴ after a noun without flag 128", FI, namu, {ha, SJ(13, "\xC5").sound(96).lim(8)},
         "-"},
        {"final ㄴ after a verb", FI, S(7, "가").sound(64), {ha, SJ(13, "\xC5").sound(96).lim(8)},
         "+"},
        {"final ㄴ after 당하 and a noun without flag 128", FI, namu,
         {vsf(VSF_DANGHA, "당하", 16), SJ(13, "\xC5").sound(96).lim(8)}, "+"},

        // pre-final endings and auxiliaries
        {"pre-final bt 0", FI, gongbu, {ha, pte(64, 8), da2}, "+"},
        {"pre-final bt 4", FI, gongbu, {ha, S(14, "었").pre(64).bt(4), da2}, "-"},
        {"allomorph, pre-final bt 4", FI, gongbu, {haAllo, S(14, "었").pre(64).bt(4), da2}, "+"},
        {"pre-final of Y 64 passing LIM", FI, gongbu, {ha, S(14, "었").pre(64).y(64).lim(8), da2},
         "+"},
        {"pre-final of Y 64 failing LIM", FI, gongbu, {ha, S(14, "었").pre(64).y(64), da2}, "-"},
        {"auxiliary bt 0", FI, gongbu, {ha, aux(AUX_HAE)}, "+"},
        {"allomorph, auxiliary bt 0", FI, gongbu, {haAllo, aux(AUX_HAE)}, "-"},
        {"allomorph, auxiliary bt 4", FI, gongbu, {haAllo, aux(AUX_HAE).bt(4)}, "+"},
        {"auxiliary of Y 64 without LIM", FI, gongbu, {ha, aux(AUX_HAE).y(64)}, "+"},
        {"auxiliary of Y 32", FI, gongbu, {ha, aux(AUX_HAE).y(32)}, "-"},
    });
}

// The content word is the stem of the END-PRE-LIMIT test after 하다.
TEST(PredicativeSuffix, HaLimitFollowsTheContentWord)
{
    // haPumsa states what the noun becomes with 하: 8 makes the ending need bit 16, 7 makes it need
    // bit 8. So 깨끗 made an adjective takes 다 with bit 16 and refuses 는다 with bit 8. Left unstated,
    // both bits pass.
    const Spec kkaekkeut = S(1, "깨끗").sound(32).flags(128);
    runCases({
        {"made an adjective, ending of bit 16", FI, kkaekkeut.haPumsa(8), {ha, e("다", 16)}, "+"},
        {"made an adjective, ending of bit 8", FI, kkaekkeut.haPumsa(8), {ha, e("는다", 8)}, "-"},
        {"made a verb, ending of bit 16", FI, kkaekkeut.haPumsa(7), {ha, e("다", 16)}, "-"},
        {"made a verb, ending of bit 8", FI, kkaekkeut.haPumsa(7), {ha, e("는다", 8)}, "+"},
        {"unstated, ending of bit 16", FI, kkaekkeut, {ha, e("다", 16)}, "+"},
        {"unstated, ending of bit 8", FI, kkaekkeut, {ha, e("는다", 8)}, "+"},
        {"adjective stem", FI, S(8, "좋").sound(32).flags(128), {ha, e("다", 16)}, "+"},
    });
}

// 되 also looks back to the content word for the limit: after the noun namu an ending needs bit 8
// and bit 16 is refused, while after the adjective bit 16 passes. In contrast to 하, sound(32) does
// not stop a bound type 0 ending here.
TEST(PredicativeSuffix, Toi)
{
    const Spec adj = S(8, "행복").sound(32).flags(64);
    // hZero(pte(64)) has no limit bit and is still accepted after the allomorph, so that pair is
    // decided by H state 0 and not by LIM. The same record after the base form is refused, since
    // the base asks for harmony 64, which the record does not have.
    runCases({
        {"bt 0 passing LIM after a noun", FI, namu, {toi, e("다", 8)}, "+"},
        {"bt 0 failing LIM after a noun", FI, namu, {toi, e("다", 16)}, "-"},
        {"bt 0 after an adjective", FI, adj, {toi, e("다", 16)}, "+"},
        {"bt 0 needs no DH", FI, namu, {toi, S(13, "은").sound(32).lim(8)}, "+"},
        {"bt 4 same-use", FI, namu, {toi, e4().same()}, "+"},
        {"bt 6 of Y 32, ending type 32", FI, namu, {toi, Rec(e6(32, 8)).type(32)}, "+c1"},
        // the allomorph takes only H-state-0 allomorphs (VW) of bound type 0
        {"allomorph, bt 0 of H state 0", FI, namu, {toiAllo, hZero(e("어", 8))}, "+"},
        {"allomorph, bt 0 allomorph without H state", FI, namu, {toiAllo, e("어", 8).allo()}, "-"},
        {"allomorph, bt 2", FI, namu, {toiAllo, e2(64)}, "-"},
        // the pre-final and auxiliary pairs go by the right's form; VW then
        // asks the base suffix for harmony 64, the allomorph for H state 0
        {"pre-final base bt 0", FI, namu, {toi, pte(64, 8), da2}, "+"},
        {"pre-final base bt 0 after the allomorph", FI, namu, {toiAllo, pte(64, 8), da2}, "+"},
        {"pre-final allomorph bt 0 of H state 0", FI, namu, {toiAllo, hZero(pte(64)), da2}, "+"},
        {"pre-final allomorph of H state 0 after the base", FI, namu, {toi, hZero(pte(64)), da2},
         "-"},
        {"pre-final allomorph without H state", FI, namu, {toiAllo, pte(64, 8).allo(), da2}, "-"},
        {"auxiliary base bt 0", FI, namu, {toi, aux(AUX_HAE)}, "+"},
        {"auxiliary allomorph bt 0 of H state 0", FI, namu, {toiAllo, hZero(aux(AUX_HAE))}, "+"},
        {"auxiliary allomorph without H state", FI, namu, {toiAllo, aux(AUX_HAE).allo()}, "-"},
        {"auxiliary allomorph bt 2", FI, namu, {toi, aux(AUX_HAE).vw(64).allo()}, "-"},
    });
}

// Suffixes with their own limits: 이 needs bit 32, 있 bit 64, 스럽 bit 16, and 대 and 받 bit 8. A state
// outside the list links to nothing, even when the ending would suit 하.
TEST(PredicativeSuffix, OtherStates)
{
    // 이다 gives no missing link to an ending of type 32 that fails LIM, unlike 하다 and 있다. Its
    // relaxed link is for a pre-final ending of harmony 96 without the limit bit, and it sets bit
    // 2 instead of bit 1. Harmony 64 in the same place is refused.
    runCases({
        // 이다
        {"이다, ending passing LIM", FI, namu, {ida, e("다", 32)}, "+"},
        {"이다, ending of type 32 failing LIM", FI, namu, {ida, Rec(e("다", 8)).type(32)}, "-"},
        {"이다, pre-final passing LIM", FI, namu, {ida, pte(64, 32), da2}, "+"},
        {"이다, pre-final of harmony 96 failing LIM", FI, namu,
         {ida, S(14, "였").pre(64).vw(96), da2}, "+c2"},
        {"the same without MaMissLinkInc", FI, namu, {ida, S(14, "였").pre(64).vw(96), da2}, "-",
         noMissLink},
        {"이다, pre-final of harmony 64 failing LIM", FI, namu,
         {ida, S(14, "었").pre(64).vw(64), da2}, "-"},
        {"이다, nominal ending", FI, namu, {ida, nme(64)}, "+"},

        // 있다 and 없다
        {"있다, ending passing LIM", FI, namu, {issSfx, e("다", 64)}, "+"},
        {"있다, ending of type 32 failing LIM", FI, namu, {issSfx, Rec(e("다", 8)).type(32)}, "+c1"},
        {"있다, pre-final passing LIM", FI, namu, {issSfx, pte(64, 64), da2}, "+"},
        {"있다, pre-final failing LIM", FI, namu, {issSfx, pte(64, 8), da2}, "-"},
        {"없다, auxiliary of Y 32", FI, namu, {vsf(VSF_EOBS, "없", 8), aux(AUX_HAE).y(32)}, "+"},
        {"없다, auxiliary of Y 64", FI, namu, {vsf(VSF_EOBS, "없", 8), aux(AUX_HAE).y(64)}, "-"},

        // suffixes that alternate like a class
        {"스럽다, ending bt 0", FI, namu, {vsf(VSF_SEULEOB, "스럽", 8), e("다", 16)}, "+"},
        {"대다, ending bt 0", FI, namu, {vsf(VSF_DAE, "대", 16), e("고", 8)}, "+"},
        {"받다, ending bt 0", FI, namu, {vsf(VSF_BAD, "받", 8), e("고", 8)}, "+"},

        {"unlisted state, ending", FI, namu, {Rec(S(17, "하")).raw(224), e("다", 8)}, "-"},
        {"하다, particle", FI, namu, {ha, S(12, "가").sound(96)}, "-"},
    });
}

// The noun has no suffix flags, yet 하 is accepted after it, because starting at the suffix skips
// the pairing test. What varies is the nominal ending: 64 goes by the form of the suffix, 16 and
// 32 by whether it ends in a vowel or a consonant.
TEST(PredicativeSuffix, NominalEnding)
{
    runCases({
        {"하다, N 64", FI, namu, {ha, nme(64)}, "+"},
        {"하다 allomorph, N 64", FI, namu, {haAllo, nme(64)}, "-"},
        {"vowel-final suffix, N 16", FI, namu, {ha, nme(16)}, "+"},
        {"vowel-final suffix, N 32", FI, namu, {ha, nme(32)}, "-"},
        {"consonant-final suffix, N 32", FI, namu, {issSfx, nme(32)}, "+"},
        {"consonant-final suffix, N 16", FI, namu, {issSfx, nme(16)}, "-"},
        {"unlisted state, N 64", FI, namu, {Rec(S(17, "하")).raw(224), nme(64)}, "-"},
        {"스럽다 goes to its class", FI, namu, {vsf(VSF_SEULEOB, "스럽", 8), nme(64)}, "+"},
    });
}

// NON and R need something after them, whereas the other states shown can close a word.
TEST(Auxiliary, AtTheEndOfAWord)
{
    // The last row differs from an accepted row of the Ending test by the option alone, which
    // shows that AuxVerb_Exc refuses the auxiliary itself and not just its use at the end of a
    // word.
    runCases({
        {"HAE", FI, mek, {aux(AUX_HAE)}, "+"},
        {"ETC_A", FI, mek, {aux(AUX_ETC_A)}, "+"},
        {"ETC_AE", FI, mek, {aux(AUX_ETC_AE)}, "+"},
        {"144", FI, mek, {aux(144)}, "+"},
        {"NON", FI, mek, {aux(AUX_NON)}, "-"},
        {"R", FI, mek, {aux(AUX_R)}, "-"},
        {"HAE with AuxVerb_Exc", FI, mek, {aux(AUX_HAE)}, "-", auxExc},
        {"NON and an ending with AuxVerb_Exc", FI, mek, {aux(AUX_NON), e("고", 8)}, "-", auxExc},
    });
}

// Each state has its own pair function, so the same ending can pass after one auxiliary and fail
// after another: 고 with bit 8 passes after NON and R but fails after HAE and IAVOID, which want
// bound type 4 and bound type 2 of harmony 96.
TEST(Auxiliary, Ending)
{
    // The RAVOID rows agree with the table for IsJscRDropOnset_Ending below: 나 and final ㄹ are
    // taken, 는데 and 니 are not, and 나 must also pass LIM. For RA-same-use endings after NON, dh 16
    // passes and dh 8 fails, so the end of the auxiliary decides.
    runCases({
        {"NON, bt 0 passing LIM and DH", FI, mek, {aux(AUX_NON), e("고", 8)}, "+"},
        {"NON, bt 0 failing LIM", FI, mek, {aux(AUX_NON), e("고", 32)}, "-"},
        {"NON, bt 4 same-use", FI, mek, {aux(AUX_NON), e4().same()}, "+"},
        {"NON ending in a vowel, bt 4 RA-same-use", FI, mek, {aux(AUX_NON).dh(16), e4().raSame()},
         "+"},
        {"NON ending in a consonant, bt 4 RA-same-use", FI, mek,
         {aux(AUX_NON).dh(8), e4().raSame()}, "-"},
        {"HA, bt 0 of bit 16", FI, mek, {aux(AUX_HA), e("고", 16)}, "+"},
        {"HA, bt 0 of bit 32", FI, mek, {aux(AUX_HA), e("고", 32)}, "-"},
        {"HAE, bt 4", FI, mek, {aux(AUX_HAE), e4()}, "+"},
        {"HAE, bt 0", FI, mek, {aux(AUX_HAE), e("고", 8)}, "-"},
        {"IAVOID, bt 2 of harmony 96", FI, mek, {aux(AUX_IAVOID), e2(96)}, "+"},
        {"IAVOID, bt 0", FI, mek, {aux(AUX_IAVOID), e("고", 8)}, "-"},
        {"RAVOID, 나", FI, mek, {aux(AUX_RAVOID), e("나", 8)}, "+"},
        {"RAVOID, 나 failing LIM", FI, mek, {aux(AUX_RAVOID), e("나", 32)}, "-"},
        {"RAVOID, 는데", FI, mek, {aux(AUX_RAVOID), e("는데", 8)}, "-"},
        {"RAVOID, 니", FI, mek, {aux(AUX_RAVOID), e("니", 8)}, "-"},
        {"RAVOID, final ㄹ", FI, mek, {aux(AUX_RAVOID), SJ(13, "\xC9").sound(96).lim(8)}, "+"},
        {"ISS, bt 2 passing LIM", FI, mek, {aux(AUX_ISS), e2(32, 64)}, "+"},
        {"ISS, bt 2 failing LIM", FI, mek, {aux(AUX_ISS), e2(32, 8)}, "-"},
        {"R, bt 0 beginning with the initial ㄴ", FI, mek, {aux(AUX_R), e("니", 8)}, "-"},
        {"R, bt 0 beginning with the initial ㅅ", FI, mek, {aux(AUX_R), e("세", 8)}, "-"},
        {"R, bt 0 beginning otherwise", FI, mek, {aux(AUX_R), e("고", 8)}, "+"},
        {"R, bt 4 same-use failing LIM", FI, mek, {aux(AUX_R), e4().same()}, "-"},
        {"R, bt 4 same-use passing LIM", FI, mek, {aux(AUX_R), e4(8).same()}, "+"},
        {"ETC_A goes to its class", FI, mek, {aux(AUX_ETC_A).dh(16), e("고", 8)}, "+"},
        {"144, ending", FI, mek, {aux(144), e("고", 8)}, "-"},
        {"NON, particle", FI, mek, {aux(AUX_NON), S(12, "가").sound(96)}, "-"},
    });
}

// In the R row with 시, e("다", 1) would be a fitting ending for a pre-final ending of state 16
// after a verb. The refusal therefore comes from the initial ㅅ after R and not from the end of the
// chain.
TEST(Auxiliary, PreFinalAndNominalEnding)
{
    // A final ㄹ counts with the vowels for nominal endings: dh 24 contains both 16 and 8, and N 16
    // is accepted, while plain dh 8 takes N 32 and refuses N 16.
    runCases({
        {"NON, pre-final bt 0", FI, mek, {aux(AUX_NON), pte(64, 8), da2}, "+"},
        {"NON, pre-final bt 4", FI, mek, {aux(AUX_NON), S(14, "었").pre(64).bt(4), da2}, "-"},
        {"HAE, pre-final bt 4", FI, mek, {aux(AUX_HAE), S(14, "었").pre(64).bt(4), da2}, "+"},
        {"R, pre-final beginning with the initial ㅅ", FI, mek,
         {aux(AUX_R), pte(16, 8, "시"), e("다", 1)}, "-"},
        {"R, pre-final beginning otherwise", FI, mek, {aux(AUX_R), pte(64, 8), da2}, "+"},
        {"144, pre-final", FI, mek, {aux(144), pte(64, 8), da2}, "-"},

        {"R, N 16", FI, mek, {aux(AUX_R), nme(16)}, "+"},
        {"R, N 32", FI, mek, {aux(AUX_R), nme(32)}, "-"},
        {"NON ending in ㄹ, N 16", FI, mek, {aux(AUX_NON).dh(24), nme(16)}, "+"},
        {"NON ending in a consonant, N 16", FI, mek, {aux(AUX_NON).dh(8), nme(16)}, "-"},
        {"NON ending in a consonant, N 32", FI, mek, {aux(AUX_NON).dh(8), nme(32)}, "+"},
        {"ISS, N 64", FI, mek, {aux(AUX_ISS), nme(64)}, "+"},
        {"HAE, N 64", FI, mek, {aux(AUX_HAE), nme(64)}, "-"},
    });
}

// State 16 needs a predicate before it. After a noun it is refused unless the ending is marked
// honor() or a suffix such as 이 stands between, which is why that row starts at index 1 with 이
// kept on the left.
TEST(PreFinal, Ending)
{
    // P 64 lets an ending of type 32 without bit 2 through as a missing link and marks the
    // function part, hence "+f1"; P 16 has no such relaxation. P 32 asks for two things at once,
    // an ending that begins with ㅕ and harmony 96, and the rows break one at a time.
    runCases({
        {"last", FI, mek, {pte(64)}, "-"},
        {"P 64, ending passing LIM", FI, mek, {pte(64), da2}, "+"},
        {"P 64, ending of type 32 failing LIM", FI, mek, {pte(64), Rec(e("다", 1)).type(32)}, "+f1"},
        {"the same without MaMissLinkInc", FI, mek, {pte(64), Rec(e("다", 1)).type(32)}, "-",
         noMissLink},
        {"P 64, ending not last", FI, mek, {pte(64), da2, e("고", 8)}, "-"},
        {"P 128, ending of bit 4", FI, mek, {pte(128), e("다", 4)}, "+"},
        {"P 16 after a verb", FI, mek, {pte(16), e("다", 1)}, "+"},
        {"P 16 failing LIM", FI, mek, {pte(16), Rec(e("다", 2)).type(32)}, "-"},
        {"P 16 after a noun", FI, namu, {pte(16), e("다", 1)}, "-"},
        {"P 16 after a noun, honorific-body ending", FI, namu, {pte(16), Rec(e("다", 1)).honor()},
         "+"},
        {"P 16 after a noun and 이다", FI, namu, {ida, pte(16), e("다", 1)}, "+", nullptr, 1},
        {"P 32, ending of ㅕ, bt 2, harmony 96", FI, mek, {pte(32), SJ(13, "\xAB").vw(96)}, "+"},
        {"P 32 after a noun", FI, namu, {pte(32), SJ(13, "\xAB").vw(96)}, "-"},
        {"P 32 after a noun, honorific-body ending", FI, namu,
         {pte(32), Rec(SJ(13, "\xAB").vw(96)).honor()}, "+"},
        {"P 32, ending of harmony 96 beginning otherwise", FI, mek, {pte(32), e2(96)}, "-"},
        {"P 32, ending of ㅕ and harmony 64", FI, mek, {pte(32), SJ(13, "\xAB").vw(64)}, "-"},
        {"no state", FI, mek, {S(14, "었").sound(96), da2}, "-"},
    });
}

// The nominal test looks through a nominal suffix to the pre-final ending.
TEST(PreFinal, NominalTestLooksThroughANominalSuffix)
{
    // Written out by hand because the suffix state is set on the finished record through the
    // accessor, which a Case has no place for.
    Pool pool;
    Mrec *bsf = pool(S(16, "들").dh(16));
    // The setter reports success with 1. Stopping here matters, because a suffix without its state
    // would no longer be the nominal suffix that the test has to look through.
    ASSERT_EQ(SetMrcifBSFIXState(bsf, 16), 1);
    Mrec *p16 = pool(pte(16));
    Mrec *end = pool(e("다", 1));
    // The same function records serve both rounds and only the content word changes. With 들 at
    // index 0, the pre-final ending is at index 1 and checking goes on at 2. After the noun the
    // reading must be refused exactly as it is without 들; after the verb one reading remains.
    for (bool noun : {true, false}) {
        Handle h;
        Cand cand;
        cand.ci(pool(noun ? namu : mek)).fi(bsf).fi(p16).fi(end);
        Out out;
        CheckPTE_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->fi, 1), 2);
        EXPECT_EQ(out.get()->LinkNum, noun ? 0 : 1) << (noun ? "noun" : "verb");
    }
}

// State 16 keeps its need for a predicate here too: N 16 and N 64 pass after a verb and fail after
// a noun. State 64 has no such condition and takes N 64 even after namu.
TEST(PreFinal, NominalEnding)
{
    runCases({
        {"P 16, N 16 after a verb", FI, mek, {pte(16), nme(16)}, "+"},
        {"P 16, N 16 after a noun", FI, namu, {pte(16), nme(16)}, "-"},
        {"P 64, N 32", FI, mek, {pte(64), nme(32)}, "+"},
        {"P 128, N 32", FI, mek, {pte(128), nme(32)}, "+"},
        {"P 16, N 32", FI, mek, {pte(16), nme(32)}, "-"},
        {"P 64, N 64", FI, namu, {pte(64), nme(64)}, "+"},
        {"P 16, N 64 after a verb", FI, mek, {pte(16), nme(64)}, "+"},
        {"P 16, N 64 after a noun", FI, namu, {pte(16), nme(64)}, "-"},
        {"P 32, N 64", FI, mek, {pte(32), nme(64)}, "-"},
    });
}

// An ending of type 16 may be followed by 이다 or by a pre-final ending of harmony 96, while types 0
// and 32 must be last. This is what makes a path die in the homograph test below, where a type 32
// ending stands before 이다.
TEST(Ending, WhatFollows)
{
    // In the first row the ending is itself the starting record and nothing follows, so its limit
    // bit plays no part; only whether it may stand last is tested.
    runCases({
        {"last", FI, mek, {e("고", 8)}, "+"},
        {"type 16, 이다", FI, mek, {Rec(e("지", 8)).type(16), ida, e("다", 32)}, "+"},
        {"type 0, 이다", FI, mek, {e("지", 8), ida, e("다", 32)}, "-"},
        {"type 32, 이다", FI, mek, {Rec(e("지", 8)).type(32), ida, e("다", 32)}, "-"},
        {"type 16, 하다", FI, mek, {Rec(e("지", 8)).type(16), haAllo}, "-"},
        {"type 16, pre-final of harmony 96", FI, mek,
         {Rec(e("지", 8)).type(16), S(14, "였").pre(64).vw(96), da2}, "+"},
        {"type 16, pre-final of harmony 64", FI, mek,
         {Rec(e("지", 8)).type(16), S(14, "었").pre(64).vw(64), da2}, "-"},
        {"type 16, ending", FI, mek, {Rec(e("지", 8)).type(16), e("고", 8)}, "-"},
    });
}

// The answer depends on more than the first jamo. After an initial ㄴ the vowel decides, as 나 and 니
// differ, and 는 needs a look at the next syllable: 는 alone and 는거 count, 는다 and 는데 do not.
TEST(IsJscRDropOnset_Ending, OnsetsAndTheNeunExclusion)
{
    // The strings are jamo codes as bytes, with separate codes for initial and final consonants,
    // so a final ㄴ and an initial ㄴ are different entries. A lone initial ㄴ, an empty string and a
    // null pointer give 0, which pins down that the function stops at the end of a short string.
    struct {
        const char *jsc;
        int expected;
    } cases[] = {
        {"\xC9", 1},                 // final ㄹ
        {"\xD3\x8B\x89\xBD", 1},     // final ㅂ, 시
        {"\xC5", 1},                 // final ㄴ
        {"\x84\xA3", 1},             // 나
        {"\x84\xAA", 1},             // 네
        {"\x84\xAD", 1},             // 노
        {"\x84\xBB\xC5\x85\xAA", 0}, // 는데
        {"\x84\xBB\xC5\x85\xA3", 0}, // 는다
        {"\x84\xBB\xC5", 1},         // 는 alone
        {"\x84\xBB\xC5\x82\xA7", 1}, // 는거
        {"\x84\xBD", 0},             // 니
        {"\x84", 0},                 // a lone initial ㄴ
        {"\x8B\xAA", 1},             // 세
        {"\x8B\xAD", 1},             // 소
        {"\x8B\xA7", 0},             // 서
        {"\x8D\xBB", 0},             // 으
        {"", 0},
        {nullptr, 0},
    };
    // The nullptr row is passed to the function as it is, but the label uses an empty string in
    // its place so that hex is not given a null pointer.
    for (const auto &c : cases)
        EXPECT_EQ(IsJscRDropOnset_Ending(c.jsc), c.expected) << ksptest::hex(c.jsc ? c.jsc : "");
}

// Homographs of a function record are tried in dictionary order, and a
// link-error bit set on one path marks only the readings of that path.
TEST(PredicateHomographs, EachReadingCarriesOnlyItsOwnBits)
{
    // The order of the add calls is the order in which the homographs are tried, and it gives the
    // numbers in the dump: ml is 13@0 and the plain ending 13@1. The relaxed link comes first on
    // purpose, so that a bit left behind would show up on the second reading.
    Dic bnd;
    Mrec *ml = bnd.add(S(13, "지").y(32).lim(8)); // missing link after 하다
    bnd.add(e("지", 8));                          // taken plainly
    // Type 32 is what allows the missing link. It is set on the stored record, and the assertion
    // stops the test if that fails, since the first reading could then not arise.
    ASSERT_EQ(SetMrcifTREState(ml, 32, 1), 1);
    Pool pool;
    Handle h;
    Cand cand;
    // The candidate is given only the first homograph; the check has to reach the second one
    // through the dictionary.
    cand.ci(pool(gongbu)).fi(pool(ha)).fi(ml);
    Out out;
    CheckVSF_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->fi, 0), 1);
    // Readings are separated by a semicolon, and a slash divides the content part from the
    // function part. [1] follows the content word of the reading that uses 13@0 and is missing
    // from the one with 13@1. Records from the pool, not the dictionary, show -1.
    EXPECT_EQ(dump(out.get()), "1@-1[1] / 17@-1 13@0 ; 1@-1 / 17@-1 13@1");
    EXPECT_EQ(cand.get()->ci.LnErrFlag, 0u);
}

// A missing link after a pre-final ending marks the function part.
TEST(PredicateHomographs, PreFinalMissingLinkMarksTheFunctionPart)
{
    Dic bnd;
    // State 64 asks for bit 2 and this ending has bit 1, so it gets through only as a missing
    // link. da2 has bit 2 and links without a mark.
    Mrec *ml = bnd.add(e("다", 1)); // fails LIM after P 64
    bnd.add(da2);
    ASSERT_EQ(SetMrcifTREState(ml, 32, 1), 1);
    Pool pool;
    Handle h;
    Cand cand;
    cand.ci(pool(mek)).fi(pool(pte(64))).fi(ml);
    Out out;
    CheckPTE_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->fi, 0), 1);
    // Here [1] stands after the slash: the left of the relaxed link is a pre-final ending, so the
    // mark goes to the function part, whereas after 하 it goes to the content part.
    EXPECT_EQ(dump(out.get()), "7@-1 / 14@-1 13@0[1] ; 7@-1 / 14@-1 13@1");
    EXPECT_EQ(cand.get()->fi.LnErrFlag, 0u);
}

// The first ending takes the missing link and then dies, being of type 32
// and not last; the second goes on through 이다. The reading accepted on the
// second path carries no bit of the first.
TEST(PredicateHomographs, MissingLinkOfAFailedPathDoesNotMarkAnother)
{
    Dic bnd;
    // Y 64 wants a vowel before it and 먹 ends in a consonant, so with type 32 this links only as a
    // missing link.
    Mrec *e1 = bnd.add(S(13, "지").y(64).lim(8));
    Mrec *e2 = bnd.add(S(13, "지").sound(96).lim(8));
    ASSERT_EQ(SetMrcifTREState(e1, 32, 1), 1);
    ASSERT_EQ(SetMrcifTREState(e2, 16, 1), 1);
    // The expected dump is the same with the option on and off. With it on, the first path sets a
    // bit and then fails; with it off, that path never begins. A difference between the rounds
    // would mean that the failed path had left something behind.
    for (int missLink : {1, 0}) {
        Pool pool;
        Handle h;
        SetMaopt_MaMissLinkInc(&h.h.Opt, missLink);
        Cand cand;
        cand.ci(pool(mek)).fi(e1).fi(pool(ida)).fi(pool(e("다", 32)));
        Out out;
        CheckVerb_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->ci, 0));
        // 13@1 is the second homograph, which has type 16 and so may go on to 이다; the last 13@-1
        // is the closing ending from the pool. No brackets may appear on either side of the slash.
        EXPECT_EQ(dump(out.get()), "7@-1 / 13@1 17@-1 13@-1") << "MaMissLinkInc " << missLink;
    }
}

// A pair that takes a right by a relaxed limit marks the accepted copy and
// leaves the candidate's bits as it found them, also outside a homograph loop.
TEST(PredicateHomographs, PairsLeaveTheCandidateBitsAlone)
{
    // The pair functions are called directly here, so no homograph loop around them can restore
    // the bits. The pair itself must put them back.
    struct {
        const char *name;
        MaresPairFn pair;
        Spec left;
        Rec right;
        const char *expected;
    } cases[] = {
        {"missing link after 하다", CheckVSF_HA_TRE, ha, Rec(e6(32, 8)).type(32), "+c1"},
        {"missing link after a pre-final ending", CheckPTE_TRE, pte(64), Rec(e("다", 1)).type(32),
         "+f1"},
    };
    for (const auto &c : cases) {
        Pool pool;
        Handle h;
        Cand cand;
        cand.ci(pool(gongbu)).fi(pool(c.left)).fi(build(pool, c.right));
        Out out;
        Mares *m = cand.get();
        // The last argument is the index of the right-hand record itself, here 1, whereas the
        // entries take the index of the next record to link.
        c.pair(&h.h, out.get(), m, LocateMrcln_Mrec(&m->fi, 0), LocateMrcln_Mrec(&m->fi, 1), 1);
        EXPECT_EQ(outcome(out.get()), c.expected) << c.name;
        EXPECT_EQ(m->ci.LnErrFlag | m->fi.LnErrFlag, 0u) << c.name;
    }
    // 이다 and a pre-final ending of harmony 96, which has no pair of its own
    Pool pool;
    Handle h;
    Cand cand;
    // The pre-final ending has harmony 96 but no limit bit, so it fails the test for bit 32 after
    // 이 and is taken by the relaxed link. da2 then has to close the chain, because a pre-final
    // ending cannot stand last.
    cand.ci(pool(namu)).fi(pool(ida)).fi(pool(S(14, "였").pre(64).vw(96))).fi(pool(da2));
    Out out;
    CheckVSF_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->fi, 0), 1);
    EXPECT_EQ(outcome(out.get()), "+c2");
    EXPECT_EQ(cand.get()->ci.LnErrFlag, 0u);
}

// Arguments are spoiled one at a time while the others stay valid, so a result of 0 can be put
// down to the one that was changed.
TEST(PredicateFamilies, RefuseNullArgumentsAndBadPositions)
{
    Pool pool;
    Handle h;
    Cand cand;
    cand.ci(pool(mek)).fi(pool(e("고", 8)));
    Out out;
    MrpH *hh = &h.h;
    Mrsln *o = out.get();
    Mares *c = cand.get();
    Mrec *l = LocateMrcln_Mrec(&c->ci, 0);
    Mrec *r = LocateMrcln_Mrec(&c->fi, 0);
    EXPECT_EQ(CheckVerb_X(nullptr, o, c, l), 0);
    EXPECT_EQ(CheckVerb_X(hh, nullptr, c, l), 0);
    EXPECT_EQ(CheckVerb_X(hh, o, nullptr, l), 0);
    EXPECT_EQ(CheckVerb_X(hh, o, c, nullptr), 0);
    EXPECT_EQ(CheckEXIST_X(hh, o, c, nullptr), 0);
    MaresNextFn entries[] = {CheckVSF_X, CheckAUX_X, CheckPTE_X, CheckTRE_X};
    // The function part holds one record, so 5 lies beyond its end as well as beyond position 1,
    // which would mean the end of the word. The two must not be confused: one is a refusal, the
    // other can accept a reading.
    for (MaresNextFn fn : entries) {
        EXPECT_EQ(fn(nullptr, o, c, r, 1), 0);
        EXPECT_EQ(fn(hh, o, c, nullptr, 1), 0);
        EXPECT_EQ(fn(hh, o, c, r, -1), 0);
        EXPECT_EQ(fn(hh, o, c, r, 5), 0) << "past the function part";
    }
    MaresPairFn pairs[] = {
        CheckCENW_ASF,        CheckEXIST_NME,      CheckEXIST_KIYESI_PTE, CheckEXIST_ISS_AUX,
        CheckEXIST_YEPS_AUX,  CheckEXIST_KIYESI_AUX, CheckVSF_NME,        CheckVSF_HA_TRE,
        CheckVSF_HA_PTE,      CheckVSF_HA_AUX,     CheckVSF_TOI_TRE,      CheckVSF_TOI_PTE,
        CheckVSF_TOI_AUX,     CheckAUX_NME,        CheckAUX_NON_TRE,      CheckAUX_NON_PTE,
        CheckAUX_HA_TRE,      CheckAUX_HA_PTE,     CheckAUX_HAE_TRE,      CheckAUX_HAE_PTE,
        CheckAUX_IAVOID_TRE,  CheckAUX_IAVOID_PTE, CheckAUX_RAVOID_TRE,   CheckAUX_RAVOID_PTE,
        CheckAUX_ISS_TRE,     CheckAUX_ISS_PTE,    CheckAUX_R_TRE,        CheckAUX_R_PTE,
        CheckPTE_TRE,         CheckPTE_NME,
    };
    // The pair functions are tested for null and negative arguments alone. l and r are not suited
    // to every pair, but that does not matter, since the refusal has to come before the records
    // are looked at as a link.
    for (MaresPairFn fn : pairs) {
        EXPECT_EQ(fn(nullptr, o, c, l, r, 0), 0);
        EXPECT_EQ(fn(hh, nullptr, c, l, r, 0), 0);
        EXPECT_EQ(fn(hh, o, nullptr, l, r, 0), 0);
        EXPECT_EQ(fn(hh, o, c, nullptr, r, 0), 0);
        EXPECT_EQ(fn(hh, o, c, l, nullptr, 0), 0);
        EXPECT_EQ(fn(hh, o, c, l, r, -1), 0);
    }
    // The return value alone would not show a reading that was stored before the refusal, so the
    // output is checked for all the calls together.
    EXPECT_EQ(o->LinkNum, 0);
    EXPECT_EQ(IsJscRDropOnset_Ending(nullptr), 0);
}

// Under failed allocations a chain loses readings but neither crashes nor
// leaks.
TEST(PredicateFamilies, SurviveFailedAllocations)
{
    Dic bnd;
    // Bound type 4 without same() or raSame() does not link to the base form 하, so the loop has to
    // go on to the next homograph even when an allocation fails on the way.
    Mrec *first = bnd.add(S(13, "어").bt(4)); // refused after 하다
    bnd.add(S(13, "어").vw(96));              // taken
    Pool pool;
    Mrec *noun = pool(gongbu);
    Mrec *suffix = pool(ha);
    // Raises the failure point by one per round until the whole check succeeds, so the failure
    // falls on successive allocations without the test having to know how many there are.
    for (int n = 0;; ++n) {
        // Keeps the loop finite: if the full result never appears, the test stops here instead of
        // running on.
        ASSERT_LT(n, 100);
        Handle h;
        Cand cand;
        cand.ci(noun).fi(suffix).fi(first);
        Out out;
        // Armed after the handle, candidate and output are built, so that failures hit the check
        // and not the set-up, and disarmed right after the call so that dump and the destructors
        // work normally.
        HGMemFailAfter(n);
        CheckVSF_X(&h.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->fi, 0), 1);
        HGMemFailAfter(-1);
        // The full result, with the second homograph chosen, means that the failure point no
        // longer gets in the way. Before that, a round must leave no reading at all; a partial or
        // different one would fail the check below.
        if (dump(out.get()) == "1@-1 / 17@-1 13@1")
            break;
        EXPECT_EQ(out.get()->LinkNum, 0) << n;
    }
}
