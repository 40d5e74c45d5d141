// Connections after nominals and modifiers: candidates built from records
// whose attributes are set through the accessors, checked through the family
// entries; the outcome lists each accepted reading with its link-error bits.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/_idn_x.h"
#include "dict/__inxi_.h"
#include "dict/_dic_rd.h"
#include "kit/hgk_mem.h"
#include "rule_fixture.h"
#include "support/dicfile.h"
#include "support/tempdir.h"

namespace {

using rulefix::jsc;
using rulefix::outcome;

// A record description: part of speech, jamo word and setters.
struct R {
    // R is a plain value. A record is built from it by make() only when a case runs, so the
    // constants below can be shared between cases.
    int pumsa = 0;
    std::string word;
    // Setters in the order they were chained, each with the name to print if it is refused. make()
    // applies them in this order.
    std::vector<std::pair<std::string, std::function<int(Mrec *)>>> sets;

    // Works on a copy, so kNamu.noTre() leaves kNamu unchanged and calls can be chained on a
    // constant.
    R with(const std::string &what, std::function<int(Mrec *)> f) const
    {
        R c = *this;
        c.sets.emplace_back(what, std::move(f));
        return c;
    }
    R sound(int v) const { return with("sound", [v](Mrec *r) { return SetMrcifSound(r, v); }); }
    R allo() const { return with("allo", [](Mrec *r) { return SetMrcifAlloState(r, 1); }); }
    // Bits on the stem that admit suffixes: the cases use 128 with 하다, 16 with 대다, and 32 or 16
    // with an adverbial suffix of state 32.
    R flags(int b) const { return with("flags", [b](Mrec *r) { return SetMrcifVSFState(r, b, 1); }); }
    R bsf(int v) const { return with("bsf", [v](Mrec *r) { return SetMrcifBSFIXState(r, v); }); }
    R vsf(int v) const { return with("vsf", [v](Mrec *r) { return SetMrcifVSFIXState(r, v); }); }
    R asf(int v) const { return with("asf", [v](Mrec *r) { return SetMrcifASFIXState(r, v); }); }
    // a state byte the setters refuse, as a dictionary may hold it
    R rawState(int v) const
    {
        // Writes the upper four bits of Expn directly and keeps the lower four: with v = 224
        // (0xe0), 0x05 becomes 0xe5. v must be a multiple of 16 up to 240, or it would disturb the
        // bits that are kept. The 1 stands for a setter's success, which make() checks.
        return with("raw state", [v](Mrec *r) {
            r->Expn = static_cast<unsigned char>((r->Expn & 0x0f) | v);
            return 1;
        });
    }
    R nme(int v) const { return with("nme", [v](Mrec *r) { return SetMrcifNMEState(r, v); }); }
    R pre(int v) const { return with("pre", [v](Mrec *r) { return SetMrcifPREState(r, v, 1); }); }
    R vw(int v) const { return with("vw", [v](Mrec *r) { return SetMrcifVWHarmony(r, v); }); }
    R dh(int v) const { return with("dh", [v](Mrec *r) { return SetMrcifDHDISPSound(r, v); }); }
    R lim(int b) const
    {
        return with("lim", [b](Mrec *r) { return SetMrcifENDPRELIMITState(r, b, 1); });
    }
    R body() const { return with("body", [](Mrec *r) { return SetMrcifBodyConnectType(r, 1); }); }
    R spchk(int v) const
    {
        return with("spchk", [v](Mrec *r) { return SetMrcifSPCHK40TEREnd(r, v); });
    }
    R noTre() const { return with("notre", [](Mrec *r) { return SetMrcifBody_NoTreState(r, 1); }); }
    R space() const { return with("space", [](Mrec *r) { return SetMrcifParSpaceType(r, 1); }); }
    R advConn() const { return with("advconn", [](Mrec *r) { return SetMrcifParType(r, 16); }); }
    R cpv4() const
    {
        return with("cpv", [](Mrec *r) { return SetMrcifCompoundVerbType(r, 4); });
    }
    R esp(int state) const
    {
        // The pronoun is marked as special before its state is set, and && stops at the first
        // refusal, so either failure reaches make() as 0.
        return with("esp", [state](Mrec *r) {
            return SetMrcifEspProNoun(r, 1) && SetMrcifEspProNounState(r, state);
        });
    }
};

R rec(int pumsa, const std::string &utf8) { return R{pumsa, jsc(utf8), {}}; }
// Takes jamo bytes as they are, for words such as a final ㄴ standing alone.
R recJ(int pumsa, const std::string &jamo) { return R{pumsa, jamo, {}}; }

// Builds a record that the caller frees with FreeMrec() or passes to a dictionary. The part of
// speech goes in first, then the word, then the setters, whose failure message names the part of
// speech. A refused setter is reported but does not stop the build; null comes back only when the
// record cannot be created.
Mrec *make(const R &d)
{
    Mrec *r = CreateMrec();
    EXPECT_NE(r, nullptr);
    if (!r)
        return nullptr;
    EXPECT_EQ(SetMrcifPumsa(r, d.pumsa), 1);
    // An empty word is not set at all; the empty-word row of the CheckSpChk40 test runs on such a
    // record.
    if (!d.word.empty()) {
        EXPECT_EQ(SetMrec_Word(r, d.word.c_str()), 1);
    }
    for (const auto &[what, f] : d.sets)
        EXPECT_EQ(f(r), 1) << "setter " << what << " refused on part of speech " << d.pumsa;
    return r;
}

// Content words.
R noun(const std::string &w, int s) { return rec(1, w).sound(s); }
// 나무 and 책 differ in length as well as in last sound. Rows that must separate the two use 차, one
// syllable with a vowel, or 학생, two syllables with a consonant.
const R kNamu = noun("나무", 64); // two syllables, vowel
const R kChaek = noun("책", 32);  // one syllable, consonant
// Function words.
R par(const std::string &w, int need) { return rec(12, w).sound(need); }
R tre(const std::string &w) { return rec(13, w); }
// dhSound is the sound the suffix shows to what follows: 16 for a vowel as in 네, 8 for a consonant
// as in 님, 24 for a final ㄹ as in 들.
R bsf(const std::string &w, int state, int dhSound)
{
    R r = rec(16, w).dh(dhSound);
    // States 16 to 176 go through the setter. Others, such as 0 and 192, are written raw, because
    // a refusing setter would fail the check in make().
    return state >= 16 && state <= 176 ? r.bsf(state) : r.rawState(state);
}
const R kIda = rec(17, "이").vsf(VSF_I);           // 이다
// Limit bit 32 lets this 다 follow 이다; after 있다 the cases use an ending with bit 64.
const R kDa32 = tre("다").lim(32);                 // an ending after 이다
const R kHaAllo = rec(17, "하").vsf(VSF_HA).allo(); // 하다, may end a word

// The values index kEntry, so the two lists must keep the same order.
enum Entry { IDN, DPN, PRN, NUM, ADN, ADV };
int (*const kEntry[])(MrpH *, Mrsln *, Mares *, Mrec *) = {
    CheckIDN_X, CheckDPN_X, CheckPRN_X, CheckNUM_X, CheckADN_X, CheckADV_X,
};

struct Case {
    const char *name;
    Entry entry;
    // Content records in word order. The last of them meets the function records.
    std::vector<R> ci;
    std::vector<R> fi;
    // For example "+" is one clean reading, "-" is none, "+f16" is one with bit 16 on the function
    // side, and "+ +" is two readings.
    std::string expected; // see outcome()
    // Changes options on a fresh handle; null leaves the handle's defaults.
    std::function<void(Maopt *)> opt = nullptr;
    // 1 makes the candidate a guessed reading, as in the rows whose names begin with that word.
    int think = 0;
};

// The case's records, copied into the candidate.
void fill(rulefix::Cand &cand, const Case &c)
{
    for (const R &d : c.ci) {
        Mrec *r = make(d);
        cand.ci(r);
        // The local record can go at once, since the candidate holds a copy.
        FreeMrec(&r);
    }
    for (const R &d : c.fi) {
        Mrec *r = make(d);
        cand.fi(r);
        FreeMrec(&r);
    }
}

// Runs one case on a handle that the caller supplies, so a test can first put a dictionary into
// it.
std::string check(const Case &c, MrpH *h)
{
    rulefix::Cand cand;
    fill(cand, c);
    SetMares_ThinkMode(cand.get(), c.think);
    rulefix::Out out;
    // The last content record is the one at the seam: with 국어 and 학생 it is position 1, 학생. A case
    // needs at least one content record, or the position would be -1.
    Mrec *left = LocateMrcln_Mrec(&cand.get()->ci, cand.get()->ci.LinkNum - 1);
    kEntry[c.entry](h, out.get(), cand.get(), left);
    return outcome(out.get());
}

// A new handle for each case keeps an option switched on in one row from reaching the next.
void runCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        rulefix::Handle fx;
        // Calling an empty std::function throws, so rows without options have to skip this.
        if (c.opt)
            c.opt(&fx.h.Opt);
        EXPECT_EQ(check(c, &fx.h), c.expected) << c.name;
    }
}

// Rows named VerbSfx_Strict 0 pass no option and so rely on the handle's default.
auto strict = [](Maopt *o) { SetMaopt_VerbSfx_Strict(o, 1); };

} // namespace

TEST(NominalParticle, AfterNoun)
{
    // The number is the sound a particle asks for: 64 after a vowel, 32 after a consonant, 96
    // after either.
    const R ga = par("가", 64), i = par("이", 32), e = par("에", 96);
    const R ham = noun("함", 32);
    const R butSpace = par("부터", 96).space();
    const R nJong = recJ(12, "\xC5").sound(64); // ㄴ written as a final
    auto jongExc = [](Maopt *o) { SetMaopt_BodyPar_JongExc(o, 1); };
    // 책 has sound 32, so 가, which asks for 64, gives "-" and 이 gives "+". After 함 both 께 and 에
    // pass the sound test with 96, yet only 께 is refused, so that refusal rests on the pair of
    // words. In guessed rows the one-syllable rule of the space type and BodyPar_JongExc still
    // refuse.
    runCases({
        {"vowel + vowel form", IDN, {kNamu}, {ga}, "+"},
        {"consonant + vowel form", IDN, {kChaek}, {ga}, "-"},
        {"consonant + consonant form", IDN, {kChaek}, {i}, "+"},
        {"not last", IDN, {kNamu}, {ga, ga}, "-"},
        {"함 + 께", IDN, {ham}, {par("께", 96)}, "-"},
        {"함 + another particle", IDN, {ham}, {e}, "+"},
        {"께 after another noun", IDN, {kNamu}, {par("께", 96)}, "+"},
        {"space type after one syllable", IDN, {kChaek}, {butSpace}, "-"},
        {"space type after two syllables", IDN, {kNamu}, {butSpace}, "+"},
        {"final consonant, default", IDN, {kNamu}, {nJong}, "+"},
        {"final consonant, BodyPar_JongExc", IDN, {kNamu}, {nJong}, "-", jongExc},
        {"suffix noun as a noun", IDN, {rec(19, "씨").sound(64)}, {ga}, "+"},
        // a guessed reading skips the sound test and the 께 rule
        {"guessed: consonant + vowel form", IDN, {kChaek}, {ga}, "+", nullptr, 1},
        {"guessed: 함 + 께", IDN, {ham}, {par("께", 96)}, "+", nullptr, 1},
        {"guessed: space type after one syllable", IDN, {kChaek}, {butSpace}, "-", nullptr, 1},
        {"guessed: BodyPar_JongExc", IDN, {kNamu}, {nJong}, "-", jongExc, 1},
        {"dependent noun", DPN, {rec(2, "것").sound(32)}, {i}, "+"},
        {"dependent noun, sound test", DPN, {rec(2, "것").sound(32)}, {ga}, "-"},
        {"numeral, BodyPar_JongExc", NUM, {rec(4, "하나").sound(64)}, {nJong}, "-", jongExc},
        {"numeral", NUM, {rec(4, "하나").sound(64)}, {ga}, "+"},
    });
}

TEST(NominalParticle, AfterSpecialPronoun)
{
    const R ga = par("가", 64), ge = par("게", 64), neun = par("는", 64), i = par("이", 32);
    // The sound need not match the spelling. 저 with sound 32 could not take 가 by the sound test,
    // so a "+" there shows that it was accepted earlier.
    auto prn = [](const std::string &w, int s, int state) { return rec(3, w).sound(s).esp(state); };
    // The pronoun's state picks the rule and its spelling the branch. At state 0, 나 with ㅏ refuses
    // 가 and takes 는, while 저 takes 가 and 게 but not 는. State 2 singles out ㅔ; state 6 singles out
    // ㅓ. State 4 reads the fourth jamo byte: 누 has only two and is refused, 누가 has ㅏ there and is
    // refused, 누구 has ㅜ and goes on to the common steps.
    runCases({
        {"plain pronoun: common steps", PRN, {rec(3, "그").sound(64)}, {ga}, "+"},
        {"plain pronoun: sound test", PRN, {rec(3, "그").sound(64)}, {i}, "-"},
        {"0, ㅏ: 가 refused", PRN, {prn("나", 64, 0)}, {ga}, "-"},
        {"0, ㅏ: others by the common steps", PRN, {prn("나", 64, 0)}, {neun}, "+"},
        {"0, ㅏ: common steps refuse", PRN, {prn("나", 64, 0)}, {i}, "-"},
        // accepted at once: no sound test
        {"0, other: 가 at once", PRN, {prn("저", 32, 0)}, {ga}, "+"},
        {"0, other: 게 at once", PRN, {prn("저", 32, 0)}, {ge}, "+"},
        {"0, other: anything else", PRN, {prn("저", 64, 0)}, {neun}, "-"},
        {"2, ㅔ: 가 at once", PRN, {prn("네", 32, 2)}, {ga}, "+"},
        {"2, ㅔ: anything else", PRN, {prn("네", 64, 2)}, {neun}, "-"},
        {"2, other: common steps", PRN, {prn("너", 64, 2)}, {ga}, "+"},
        {"2, other: sound test", PRN, {prn("너", 64, 2)}, {i}, "-"},
        {"4, shorter than four bytes", PRN, {prn("누", 64, 4)}, {neun}, "-"},
        {"4, fourth byte ㅏ", PRN, {prn("누가", 64, 4)}, {neun}, "-"},
        {"4, other: 가 refused", PRN, {prn("누구", 64, 4)}, {ga}, "-"},
        {"4, other: common steps", PRN, {prn("누구", 64, 4)}, {neun}, "+"},
        {"6, not ㅓ: 가 at once", PRN, {prn("제", 32, 6)}, {ga}, "+"},
        {"6, not ㅓ: anything else", PRN, {prn("제", 64, 6)}, {neun}, "-"},
        {"6, ㅓ: 가 refused", PRN, {prn("저", 64, 6)}, {ga}, "-"},
        {"6, ㅓ: common steps", PRN, {prn("저", 64, 6)}, {neun}, "+"},
        {"at once still needs last", PRN, {prn("저", 32, 0)}, {ga, ga}, "-"},
    });
}

TEST(NominalParticle, AfterDeterminerAndAdverb)
{
    // Accepted because something stands before 적; the word 적 by itself is refused with the same
    // sound and particle.
    const R jeok = rec(5, "인간적").sound(32);
    // The adverb asks for particle type 16: the same 요 with the same sound but without advConn()
    // is refused.
    const R yo = par("요", 96).advConn();
    // The refusing rows are kept clear of the sound test: 새 is given an 으로 of sound 96, and 꼭 a 요
    // of sound 96. Their "-" is thus owed to the missing 적 and to the single syllable.
    runCases({
        {"적 + 으로", ADN, {jeok}, {par("으로", 32)}, "+"},
        {"적 + begins with 으로", ADN, {jeok}, {par("으로서", 32)}, "+"},
        {"적 + other particle", ADN, {jeok}, {par("이", 32)}, "-"},
        {"적 alone is too short", ADN, {rec(5, "적").sound(32)}, {par("으로", 32)}, "-"},
        {"other determiner", ADN, {rec(5, "새").sound(64)}, {par("으로", 96)}, "-"},
        {"determiner + ending", ADN, {jeok}, {tre("다").body()}, "-"},
        {"adverb-connecting particle", ADV, {rec(6, "빨리").sound(64)}, {yo}, "+"},
        {"other particle", ADV, {rec(6, "빨리").sound(64)}, {par("요", 96)}, "-"},
        {"one-syllable adverb", ADV, {rec(6, "꼭").sound(32)}, {yo}, "-"},
        {"sound test", ADV, {rec(6, "빨리").sound(64)}, {par("이", 32).advConn()}, "-"},
        {"adverb + ending", ADV, {rec(6, "빨리").sound(64)}, {tre("다").body()}, "-"},
    });
}

TEST(NominalEnding, AfterNominal)
{
    // After a consonant an ending needs both the initial 이 and the body-connect flag: 책 takes 이라
    // with body(), but neither 이라 without it nor 라 with it.
    const R ira = tre("이라").body();
    const R ra = tre("라").body();
    const R nJong = recJ(13, "\xC5").body();
    // SPCHK40 value 6 needs flag 128 as well as the voiced last jamo. 나무 also ends in ㅜ but has no
    // flag 128, and it is refused with the same ending.
    const R flagged = noun("공부", 64).flags(128); // last jamo ㅜ, voiced
    // Has no body-connect flag, so a "+" with this ending can come only from the SPCHK40 step.
    const R spc6 = recJ(13, "\xC5").spchk(6);
    // BodyTre_JongInc is the one switched off rather than on: by default an ending written as a
    // final consonant is accepted, and 0 takes that away.
    auto opt = [](int which) {
        return [which](Maopt *o) {
            switch (which) {
            case 0: SetMaopt_BodyAndTre_Exc(o, 1); break;
            case 1: SetMaopt_BodyAndTre_OnePhoExc(o, 1); break;
            case 2: SetMaopt_BodyTre_JongInc(o, 0); break;
            case 3: SetMaopt_Body_NoTre_Exc(o, 1); break;
            }
        };
    };
    // The combined rows fix the order of the steps. With Body_NoTre_Exc on and the no-ending flag
    // set, even spc6 after the flagged noun is refused, so that test comes before SPCHK40.
    // BodyAndTre_OnePhoExc refuses 라 after 차, which has one syllable, and leaves 나무 with two
    // alone. Guessing drops the SPCHK40 step but keeps the body-connect rule.
    runCases({
        {"consonant + 이 with the flag", IDN, {kChaek}, {ira}, "+"},
        {"consonant + 이 without the flag", IDN, {kChaek}, {tre("이라")}, "-"},
        {"consonant + other ending", IDN, {kChaek}, {ra}, "-"},
        {"vowel + ending with the flag", IDN, {kNamu}, {ra}, "+"},
        {"vowel + ending without the flag", IDN, {kNamu}, {tre("라")}, "-"},
        {"not last", IDN, {kNamu}, {ra, ra}, "-"},
        {"final onset, default", IDN, {kNamu}, {nJong}, "+"},
        {"final onset, BodyTre_JongInc 0", IDN, {kNamu}, {nJong}, "-", opt(2)},
        {"BodyAndTre_Exc", IDN, {kNamu}, {ra}, "-", opt(0)},
        {"BodyAndTre_OnePhoExc, one syllable", IDN, {noun("차", 64)}, {ra}, "-", opt(1)},
        {"BodyAndTre_OnePhoExc, two syllables", IDN, {kNamu}, {ra}, "+", opt(1)},
        {"no-ending flag, option off", IDN, {kNamu.noTre()}, {ra}, "+"},
        {"no-ending flag, Body_NoTre_Exc", IDN, {kNamu.noTre()}, {ra}, "-", opt(3)},
        // SPCHK40 admits the ending before the option and flag tests
        {"SPCHK40 6 after a voiced jamo", IDN, {flagged}, {spc6}, "+", opt(0)},
        {"SPCHK40 4 after a voiced jamo", IDN, {flagged}, {recJ(13, "\xC5").spchk(4)}, "-"},
        {"SPCHK40 without flag 128", IDN, {kNamu}, {spc6}, "-"},
        {"SPCHK40, no-ending flag first", IDN, {flagged.noTre()}, {spc6}, "-", opt(3)},
        {"guessed: no SPCHK40", IDN, {flagged}, {spc6}, "-", nullptr, 1},
        {"guessed: other steps", IDN, {kNamu}, {ra}, "+", nullptr, 1},
        {"dependent noun", DPN, {rec(2, "것").sound(32)}, {ira}, "+"},
        {"numeral", NUM, {rec(4, "하나").sound(64)}, {ra}, "+"},
    });
}

TEST(NominalEnding, AfterSpecialPronoun)
{
    const R ra = tre("라").body();
    // Sound 64 is the vowel case, in which a plain pronoun takes 라, so a refusal below comes from
    // the special state and the spelling.
    auto prn = [](const std::string &w, int state) { return rec(3, w).sound(64).esp(state); };
    const R flagged32 = rec(3, "저").sound(64).flags(32);
    // 내 at state 0, 네 at 2 and 제 at 6 are refused, while 나, 너 and 저 at the same states pass. State
    // 4 again reads the fourth jamo byte. State 6 divides differently from the particle rule:
    // there ㅓ is the special vowel, here ㅔ is, so 그 passes like 저.
    runCases({
        {"plain pronoun", PRN, {rec(3, "그").sound(64)}, {ra}, "+"},
        {"0, ㅐ", PRN, {prn("내", 0)}, {ra}, "-"},
        {"0, other", PRN, {prn("나", 0)}, {ra}, "+"},
        {"2, ㅔ", PRN, {prn("네", 2)}, {ra}, "-"},
        {"2, other", PRN, {prn("너", 2)}, {ra}, "+"},
        {"4, short", PRN, {prn("누", 4)}, {ra}, "-"},
        {"4, fourth byte ㅏ", PRN, {prn("누가", 4)}, {ra}, "-"},
        {"4, other", PRN, {prn("누구", 4)}, {ra}, "+"},
        {"6, ㅔ", PRN, {prn("제", 6)}, {ra}, "-"},
        {"6, ㅓ", PRN, {prn("저", 6)}, {ra}, "+"},
        {"6, neither ㅔ nor ㅓ", PRN, {prn("그", 6)}, {ra}, "+"},
        // the same refusals before an adverbial suffix
        {"adverbial suffix, plain", PRN, {flagged32}, {rec(18, "히").asf(32)}, "+"},
        {"adverbial suffix, 6 ㅔ", PRN, {prn("제", 6)}, {rec(18, "히").asf(16)}, "-"},
        {"adverbial suffix, 6 other", PRN, {prn("저", 6)}, {rec(18, "히").asf(16)}, "+"},
    });
}

// The ending's value has to be the one that belongs to the stem's last jamo; carrying some SPCHK40
// value is not enough. 공부 ends in ㅜ, voiced: 6 gives 1 and 4 gives 0. 깨끗 ends in ㅅ, unvoiced: 4
// gives 1 and 6 gives 0. Flag 64 does not replace 128, and a compound verb of type 4 is refused
// even with the matching value.
TEST(CheckSpChk40, VoicedLastJamoNeedsSix)
{
    struct {
        const char *name;
        R stem;
        R ending;
        int expected;
    } cases[] = {
        {"voiced + 6", rec(7, "공부").flags(128), recJ(13, "\xC5").spchk(6), 1},
        {"voiced + 4", rec(7, "공부").flags(128), recJ(13, "\xC5").spchk(4), 0},
        {"final ㄹ is voiced", rec(7, "말").flags(128), recJ(13, "\xC5").spchk(6), 1},
        {"unvoiced + 4", rec(7, "깨끗").flags(128), recJ(13, "\xC5").spchk(4), 1},
        {"unvoiced + 6", rec(7, "깨끗").flags(128), recJ(13, "\xC5").spchk(6), 0},
        {"no SPCHK40 value", rec(7, "공부").flags(128), recJ(13, "\xC5"), 0},
        {"no flag 128", rec(7, "공부").flags(64), recJ(13, "\xC5").spchk(6), 0},
        {"compound verb of type 4", rec(7, "공부").flags(128).cpv4(), recJ(13, "\xC5").spchk(6), 0},
        {"empty word", recJ(7, "").flags(128), recJ(13, "\xC5").spchk(4), 0},
    };
    for (const auto &c : cases) {
        Mrec *s = make(c.stem), *e = make(c.ending);
        EXPECT_EQ(CheckSpChk40(s, e), c.expected) << c.name;
        // make() leaves both records to this loop, which has to free them in each round.
        FreeMrec(&s);
        FreeMrec(&e);
    }
    EXPECT_EQ(CheckSpChk40(nullptr, nullptr), 0);
}

TEST(NominalPreFinal, AfterNominalAndAdverb)
{
    // 였 and 었: pre-final state 64, harmony 96; 다 takes what follows state 64
    const R yeoss = rec(14, "였").pre(64).vw(96).body();
    // Has the same attributes as 였, so where the two differ in the option rows the word itself
    // decides.
    const R eoss = rec(14, "었").pre(64).vw(96).body();
    // Limit bit 2 lets 다 follow pre-final state 64. It is needed for a reading: 나무 + 였 without it
    // is refused.
    const R da = tre("다").lim(2);
    auto exc = [](Maopt *o) { SetMaopt_BodyAndTre_Exc(o, 1); };
    auto onePho = [](Maopt *o) { SetMaopt_BodyAndTre_OnePhoExc(o, 1); };
    // Under BodyAndTre_Exc and BodyAndTre_OnePhoExc 였 still goes on and 었 is refused, which
    // differs from the endings, where 라 is refused outright. A noun needs the body-connect flag on
    // 였, but the adverb 빨리 takes it without. 내, special at state 0, is refused, while the plain
    // pronoun 그 with the same sound 64 passes.
    runCases({
        {"vowel + 였 + 다", IDN, {kNamu}, {yeoss, da}, "+"},
        {"consonant + 였 + 다", IDN, {kChaek}, {yeoss, da}, "-"},
        {"without the body-connect flag", IDN, {kNamu}, {rec(14, "였").pre(64).vw(96), da}, "-"},
        {"pre-final ending last", IDN, {kNamu}, {yeoss}, "-"},
        {"BodyAndTre_Exc: 였 goes on", IDN, {kNamu}, {yeoss, da}, "+", exc},
        {"BodyAndTre_Exc: others refused", IDN, {kNamu}, {eoss, da}, "-", exc},
        {"BodyAndTre_OnePhoExc: 였 goes on", IDN, {noun("차", 64)}, {yeoss, da}, "+", onePho},
        {"BodyAndTre_OnePhoExc: others refused", IDN, {noun("차", 64)}, {eoss, da}, "-", onePho},
        {"no-ending flag", IDN, {kNamu.noTre()}, {yeoss, da}, "-",
         [](Maopt *o) { SetMaopt_Body_NoTre_Exc(o, 1); }},
        {"guessed reading: no pre-final ending", IDN, {kNamu}, {yeoss, da}, "-", nullptr, 1},
        {"adverb: harmony 96, no flag needed", ADV, {rec(6, "빨리").sound(64)},
         {rec(14, "였").pre(64).vw(96), da}, "+"},
        {"adverb: one syllable", ADV, {rec(6, "또").sound(64)}, {yeoss, da}, "-"},
        {"special pronoun refused", PRN, {rec(3, "내").sound(64).esp(0)}, {yeoss, da}, "-"},
        {"plain pronoun", PRN, {rec(3, "그").sound(64)}, {yeoss, da}, "+"},
    });
}

TEST(NominalSuffix, AfterNoun)
{
    const R deul = bsf("들", 16, 24);
    const R kkun = bsf("꾼", 16, 8); // not a listed word
    const R hakSaeng = noun("학생", 32);
    // 0 and 2 switch an option on, while 1 switches BodySfx_CpNoun_Inc off; by default a suffix
    // after two nouns is accepted.
    auto opt = [](int which) {
        return [which](Maopt *o) {
            if (which == 0)
                SetMaopt_BodySfx_Strict(o, 1);
            else if (which == 1)
                SetMaopt_BodySfx_CpNoun_Inc(o, 0);
            else
                SetMaopt_BodySfx_PrePhoOne_Exc(o, 1);
        };
    };
    // BodySfx_Strict looks the word up under its own state: 들 passes at 16 but not at 32, and 님
    // does not pass at 96. BodySfx_PrePhoOne_Exc is milder: the unlisted 꾼 fails after 책 and
    // passes after 학생, and the listed 들 passes even after 책. States 0 and 192 fail under it,
    // although state 0 is accepted by default. The two-syllable rule of state 176 needs no option
    // and also holds for guessed readings.
    runCases({
        {"suffix ends the word", IDN, {hakSaeng}, {deul}, "+"},
        {"suffix + particle", IDN, {hakSaeng}, {deul, par("이", 32)}, "+"},
        {"suffix + particle, sound test", IDN, {hakSaeng}, {bsf("님", 16, 8), par("가", 64)}, "-"},
        {"BodySfx_Strict: listed word", IDN, {hakSaeng}, {deul}, "+", opt(0)},
        {"BodySfx_Strict: unlisted word", IDN, {hakSaeng}, {kkun}, "-", opt(0)},
        {"BodySfx_Strict: 32 lists only 님", IDN, {hakSaeng}, {bsf("들", 32, 24)}, "-", opt(0)},
        {"BodySfx_Strict: 끼리 at 48", IDN, {hakSaeng}, {bsf("끼리", 48, 16)}, "+", opt(0)},
        {"BodySfx_Strict: no listed words at 96", IDN, {hakSaeng}, {bsf("님", 96, 8)}, "-", opt(0)},
        {"176 after one syllable", IDN, {kChaek}, {bsf("상", 176, 8)}, "-"},
        {"176 after two syllables", IDN, {hakSaeng}, {bsf("상", 176, 8)}, "+"},
        {"two nouns, default", IDN, {noun("국어", 64), hakSaeng}, {deul}, "+"},
        {"two nouns, BodySfx_CpNoun_Inc 0", IDN, {noun("국어", 64), hakSaeng}, {deul}, "-", opt(1)},
        {"one noun, BodySfx_CpNoun_Inc 0", IDN, {hakSaeng}, {deul}, "+", opt(1)},
        {"PrePhoOne: listed word after one syllable", IDN, {kChaek}, {deul}, "+", opt(2)},
        {"PrePhoOne: unlisted after one syllable", IDN, {kChaek}, {kkun}, "-", opt(2)},
        {"PrePhoOne: unlisted after two syllables", IDN, {hakSaeng}, {kkun}, "+", opt(2)},
        {"PrePhoOne: state 0", IDN, {hakSaeng}, {bsf("꾼", 0, 8)}, "-", opt(2)},
        {"PrePhoOne: state 192", IDN, {hakSaeng}, {bsf("꾼", 192, 8)}, "-", opt(2)},
        {"state 0, default", IDN, {hakSaeng}, {bsf("꾼", 0, 8)}, "+"},
        {"guessed reading", IDN, {kChaek}, {bsf("상", 176, 8)}, "-", nullptr, 1},
        {"guessed reading, listed word", IDN, {hakSaeng}, {deul}, "+", nullptr, 1},
    });
}

TEST(NominalSuffix, YulRyulChoice)
{
    const R yul = bsf("율", 112, 24), ryul = bsf("률", 112, 24);
    // The unsuitable form is marked rather than refused: 비 ends in a vowel and calls for 율, so 률
    // gives "+f16", bit 16 on the suffix. Final ㄴ also calls for 율, while 합격 calls for 률. An onset
    // that is neither, as in 가, gives no reading. Since a marked reading still counts in the list,
    // the bits have to be checked to tell the two apart.
    runCases({
        {"vowel + ㅇ", IDN, {noun("비", 64)}, {yul}, "+"},
        {"vowel + ㄹ: bit 16", IDN, {noun("비", 64)}, {ryul}, "+f16"},
        {"final ㄴ + ㅇ", IDN, {noun("손", 32)}, {yul}, "+"},
        {"final ㄴ + ㄹ: bit 16", IDN, {noun("손", 32)}, {ryul}, "+f16"},
        {"other final + ㄹ", IDN, {noun("합격", 32)}, {ryul}, "+"},
        {"other final + ㅇ: bit 16", IDN, {noun("합격", 32)}, {yul}, "+f16"},
        {"other onset", IDN, {noun("비", 64)}, {bsf("가", 112, 16)}, "-"},
        {"bit kept through a particle", IDN, {noun("비", 64)}, {ryul, par("이", 32)}, "+f16"},
    });
}

TEST(NominalSuffix, FamilyFilters)
{
    const R deul = bsf("들", 16, 24);
    const R dpn = rec(2, "것").sound(32), num = rec(4, "하나").sound(64), prn = rec(3, "그").sound(64);
    // The same suffix meets different filters: state 16 passes after a dependent noun, a numeral
    // and a pronoun but not after an adverb. State 96 passes after 것 and fails after 그. The adverb
    // takes state 64, but only after more than one syllable and with nothing behind the suffix; 꼭
    // and the row with 이 fail on those two points.
    runCases({
        {"dependent noun + 16", DPN, {dpn}, {deul}, "+"},
        {"dependent noun + 80", DPN, {dpn}, {bsf("답", 80, 8)}, "-"},
        {"dependent noun + 96", DPN, {dpn}, {bsf("답", 96, 8)}, "+"},
        {"dependent noun + 176", DPN, {dpn}, {bsf("상", 176, 8)}, "-"},
        {"numeral + 16", NUM, {num}, {deul}, "+"},
        {"numeral + 32", NUM, {num}, {bsf("님", 32, 8)}, "-"},
        {"numeral + 144", NUM, {num}, {bsf("째", 144, 16)}, "+"},
        {"pronoun + 16", PRN, {prn}, {deul}, "+"},
        {"pronoun + 96", PRN, {prn}, {bsf("답", 96, 8)}, "-"},
        {"pronoun + 64", PRN, {prn}, {bsf("들", 64, 24)}, "+"},
        {"adverb + 64, last", ADV, {rec(6, "빨리").sound(64)}, {bsf("들", 64, 24)}, "+"},
        {"adverb + 16", ADV, {rec(6, "빨리").sound(64)}, {deul}, "-"},
        {"adverb + 64, one syllable", ADV, {rec(6, "꼭").sound(32)}, {bsf("들", 64, 24)}, "-"},
        {"adverb + 64, not last", ADV, {rec(6, "빨리").sound(64)},
         {bsf("들", 64, 24), par("이", 32)}, "-"},
        {"determiner + suffix", ADN, {rec(5, "인간적").sound(32)}, {deul}, "-"},
    });
}

TEST(NominalSuffix, AfterSpecialPronoun)
{
    auto prn = [](const std::string &w, int state) { return rec(3, w).sound(64).esp(state); };
    const R jeok = bsf("적", 160, 8);
    // The rows with state 160 go on with 이다 and 다, because without them the "-" would come from
    // the suffix ending the word and say nothing about the pronoun. At state 6 저 passes and 제 does
    // not, although the suffix and what follows are the same.
    runCases({
        // only state 160 is left, and it never ends a word
        {"special + 16", PRN, {prn("저", 6)}, {bsf("들", 16, 24)}, "-"},
        {"special + 176", PRN, {prn("저", 6)}, {bsf("상", 176, 8)}, "-"},
        {"special 6 ㅓ + 160 + 이다", PRN, {prn("저", 6)}, {jeok, kIda, kDa32}, "+"},
        {"special 6 not ㅓ + 160 + 이다", PRN, {prn("제", 6)}, {jeok, kIda, kDa32}, "-"},
        {"special 0 ㅐ + 160 + 이다", PRN, {prn("내", 0)}, {jeok, kIda, kDa32}, "-"},
        {"special 4 short + 160 + 이다", PRN, {prn("누", 4)}, {jeok, kIda, kDa32}, "-"},
        {"special 2 other + 160 + 이다", PRN, {prn("너", 2)}, {jeok, kIda, kDa32}, "+"},
    });
}

TEST(NominalSuffix, WhatFollowsTheSuffix)
{
    const R hakSaeng = noun("학생", 32);
    // With this state a bare suffix or a particle after it gives no reading; 이다 with an ending
    // does.
    const R jeok = bsf("적", 160, 8);
    const R ne = bsf("네", 16, 16); // shows a vowel
    const R nim = bsf("님", 16, 8);
    // Behind a suffix the seam is judged by the suffix, not by the noun: 학생 is the same
    // throughout, yet 네 takes 라 and 였 + 다 while 님 refuses both and takes 이라. A second suffix or an
    // adverbial suffix after 님 gives no reading.
    runCases({
        {"160 never ends a word", IDN, {noun("역사", 64)}, {jeok}, "-"},
        {"160 takes no particle", IDN, {noun("역사", 64)}, {jeok, par("이", 32)}, "-"},
        {"160 + 이다", IDN, {noun("역사", 64)}, {jeok, kIda, kDa32}, "+"},
        {"suffix + 이 ending with the flag", IDN, {hakSaeng}, {nim, tre("이라").body()}, "+"},
        {"consonant suffix + other ending", IDN, {hakSaeng}, {nim, tre("라").body()}, "-"},
        {"vowel suffix + ending", IDN, {hakSaeng}, {ne, tre("라").body()}, "+"},
        {"vowel suffix + pre-final ending", IDN, {hakSaeng},
         {ne, rec(14, "였").pre(64).vw(96).body(), tre("다").lim(2)}, "+"},
        {"consonant suffix + pre-final ending", IDN, {hakSaeng},
         {nim, rec(14, "였").pre(64).vw(96).body(), tre("다").lim(2)}, "-"},
        {"suffix + suffix is skipped", IDN, {hakSaeng}, {nim, bsf("들", 16, 24)}, "-"},
        {"suffix + adverbial suffix is skipped", IDN, {hakSaeng}, {nim, rec(18, "히").asf(16)}, "-"},
    });
}

TEST(NominalSuffix, PredicativeSuffixAfterSuffix)
{
    const R noun2 = noun("학생", 32);
    // Only the state b changes and the word stays 들, so the state alone decides which predicative
    // suffix may follow.
    auto s = [](int b) { return bsf("들", b, 24); };
    const R manhaAllo = rec(17, "만하").vsf(VSF_MANHA).allo();
    // State 16 takes 이다 and refuses 하다. State 32 takes both, but 하다 only while VerbSfx_Strict is
    // off. State 64 takes 이다 even in strict mode, 만하다 only in loose mode, and 하다 not at all. State
    // 96 takes 하다 even in strict mode and refuses 만하다. States 112 and 0 refuse 이다, which the
    // others shown with it accept.
    runCases({
        {"16 + 이다", IDN, {noun2}, {s(16), kIda, kDa32}, "+"},
        {"16 + 하다", IDN, {noun2}, {s(16), kHaAllo}, "-"},
        {"32 + 하다, VerbSfx_Strict 0", IDN, {noun2}, {s(32), kHaAllo}, "+"},
        {"32 + 하다, VerbSfx_Strict 1", IDN, {noun2}, {s(32), kHaAllo}, "-", strict},
        {"32 + 이다, VerbSfx_Strict 1", IDN, {noun2}, {s(32), kIda, kDa32}, "+", strict},
        {"64 + 이다, VerbSfx_Strict 1", IDN, {noun2}, {s(64), kIda, kDa32}, "+", strict},
        {"64 + 만하다, VerbSfx_Strict 0", IDN, {noun2}, {s(64), manhaAllo}, "+"},
        {"64 + 만하다, VerbSfx_Strict 1", IDN, {noun2}, {s(64), manhaAllo}, "-", strict},
        {"64 + 하다", IDN, {noun2}, {s(64), kHaAllo}, "-"},
        {"96 + 하다, VerbSfx_Strict 1", IDN, {noun2}, {s(96), kHaAllo}, "+", strict},
        {"96 + 만하다", IDN, {noun2}, {s(96), manhaAllo}, "-"},
        {"112 takes none", IDN, {noun2}, {bsf("률", 112, 24), kIda, kDa32}, "-"},
        {"0 takes none", IDN, {noun2}, {s(0), kIda, kDa32}, "-"},
    });
}

TEST(NominalPredicativeSuffix, AfterNominal)
{
    const R haAlloEnd = kHaAllo;
    const R dae = rec(17, "대").vsf(VSF_DAE);          // ends a word
    const R danghaAllo = rec(17, "당하").vsf(VSF_DANGHA).allo();
    const R iss = rec(17, "있").vsf(VSF_ISS);
    // 있다 is closed by an ending with limit bit 64, unlike 이다, whose ending carries 32.
    const R da64 = tre("다").lim(64);
    // One dependent noun of one syllable and one of two, because loose 하다 without flag 128 depends
    // on the length of the stem.
    const R dpn = rec(2, "척").sound(32), dpn2 = rec(2, "모양").sound(32);
    // Loose 하다 passes after 나무 with two syllables, but 책 with one needs flag 128; under
    // VerbSfx_Strict 나무 needs the flag too. 대다 needs flag 16 even in loose mode. 당하다 after 책
    // depends on the option alone, yet a dependent noun refuses it with the option off. An adverb
    // takes 하다 only with flag 128, while the determiner refuses 하다 even with that flag and takes
    // 이다 after 적.
    runCases({
        {"하다: two syllables, loose", IDN, {kNamu}, {haAlloEnd}, "+"},
        {"하다: one syllable", IDN, {kChaek}, {haAlloEnd}, "-"},
        {"하다: one syllable with flag 128", IDN, {kChaek.flags(128)}, {haAlloEnd}, "+"},
        {"하다: VerbSfx_Strict", IDN, {kNamu}, {haAlloEnd}, "-", strict},
        {"하다: VerbSfx_Strict with flag 128", IDN, {kNamu.flags(128)}, {haAlloEnd}, "+", strict},
        {"하다: flag 64 is not 128", IDN, {kChaek.flags(64)}, {haAlloEnd}, "-"},
        {"이다 always", IDN, {kChaek}, {kIda, kDa32}, "+", strict},
        {"대다 needs flag 16", IDN, {kNamu}, {dae}, "-"},
        {"대다 with flag 16", IDN, {kChaek.flags(16)}, {dae}, "+", strict},
        {"당하다: VerbSfx_Strict 0", IDN, {kChaek}, {danghaAllo}, "+"},
        {"당하다: VerbSfx_Strict 1", IDN, {kChaek}, {danghaAllo}, "-", strict},
        {"있다: VerbSfx_Strict 0", IDN, {kChaek}, {iss, da64}, "+"},
        {"state without a row", IDN, {kNamu}, {rec(17, "하").rawState(224).allo()}, "-"},
        {"dependent noun: 당하다 refused", DPN, {dpn}, {danghaAllo}, "-"},
        {"dependent noun: 있다", DPN, {dpn}, {iss, da64}, "+"},
        {"dependent noun: 있다, VerbSfx_Strict", DPN, {dpn}, {iss, da64}, "-", strict},
        {"dependent noun: 하다, loose", DPN, {dpn2}, {haAlloEnd}, "+"},
        {"dependent noun: 이다", DPN, {dpn}, {kIda, kDa32}, "+", strict},
        {"numeral: 당하다", NUM, {rec(4, "하나").sound(64)}, {danghaAllo}, "+"},
        // a pronoun and a noun behave alike
        {"pronoun: 하다, loose", PRN, {rec(3, "우리").sound(64)}, {haAlloEnd}, "+"},
        {"pronoun: 하다, VerbSfx_Strict", PRN, {rec(3, "우리").sound(64)}, {haAlloEnd}, "-", strict},
        {"guessed reading: none", IDN, {kNamu.flags(128)}, {haAlloEnd}, "-", nullptr, 1},
        {"determiner 적 + 이다", ADN, {rec(5, "인간적").sound(32)}, {kIda, kDa32}, "+"},
        {"other determiner + 이다", ADN, {rec(5, "새").sound(64)}, {kIda, kDa32}, "-"},
        {"determiner 적 + 하다", ADN, {rec(5, "인간적").sound(32).flags(128)}, {haAlloEnd}, "-"},
        {"adverb with flag 128 + 하다", ADV, {rec(6, "반짝").sound(32).flags(128)}, {haAlloEnd}, "+"},
        {"adverb without flag + 하다", ADV, {rec(6, "빨리").sound(64)}, {haAlloEnd}, "-"},
        {"adverb + 이다", ADV, {rec(6, "빨리").sound(64)}, {kIda, kDa32}, "-"},
    });
}

TEST(NominalAdverbialSuffix, AfterNominalAndAdverb)
{
    const R hi32 = rec(18, "히").asf(32), hi16 = rec(18, "히").asf(16);
    // State 32 needs flag 32 or 16 on the stem, and 128 does not do. State 16 needs no flag, only
    // VerbSfx_Strict off. In a guessed reading state 32 is refused even with its flag, while state
    // 16 keeps its rule. The adverb is the other way round from that: it takes 32 with the flag
    // and refuses 16.
    runCases({
        {"32 with flag 32", IDN, {kNamu.flags(32)}, {hi32}, "+"},
        {"32 with flag 16", IDN, {kNamu.flags(16)}, {hi32}, "+"},
        {"32 without flag", IDN, {kNamu.flags(128)}, {hi32}, "-"},
        {"16, VerbSfx_Strict 0", IDN, {kNamu}, {hi16}, "+"},
        {"16, VerbSfx_Strict 1", IDN, {kNamu}, {hi16}, "-", strict},
        {"not last", IDN, {kNamu.flags(32)}, {hi32, par("가", 64)}, "-"},
        {"guessed: 32 refused", IDN, {kNamu.flags(32)}, {hi32}, "-", nullptr, 1},
        {"guessed: 16", IDN, {kNamu}, {hi16}, "+", nullptr, 1},
        {"guessed: 16, VerbSfx_Strict", IDN, {kNamu}, {hi16}, "-", strict, 1},
        {"dependent noun", DPN, {rec(2, "것").sound(32)}, {hi16}, "+"},
        {"numeral", NUM, {rec(4, "하나").sound(64).flags(32)}, {hi32}, "+"},
        {"adverb: 32 with flag 32", ADV, {rec(6, "조용").sound(32).flags(32)}, {hi32}, "+"},
        {"adverb: 16", ADV, {rec(6, "조용").sound(32).flags(32)}, {hi16}, "-"},
        {"determiner", ADN, {rec(5, "인간적").sound(32).flags(32)}, {hi32}, "-"},
    });
}

// Homographs of the function morpheme come from a dictionary, in LocPos
// order.
class NominalHomographs : public ::testing::Test {
protected:
    // The record stays with the dictionary and is not freed here. The returned pointer can be
    // passed to run() as the first homograph.
    Mrec *add(const R &d)
    {
        Mrec *r = make(d);
        // Positions count up from 0 in the order of the calls; they are the numbers after @ in the
        // expected dumps.
        EXPECT_EQ(SetMrcif_LocPos(r, n_++), 1);
        EXPECT_EQ(AddMdicH_Mrec(dic_.get(), r), 1);
        return r;
    }
    // Returns the outcome, a blank and the dump. Without a reading the dump is empty and the
    // result is "- ", blank included.
    std::string run(const R &content, const Mrec *first, int think = 0)
    {
        rulefix::Cand cand;
        Mrec *c = make(content);
        cand.ci(c);
        FreeMrec(&c);
        // Only the first homograph goes into the candidate; the others can be reached only through
        // the dictionary.
        cand.fi(first);
        SetMares_ThinkMode(cand.get(), think);
        rulefix::Out out;
        CheckIDN_X(&fx_.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->ci, 0));
        return outcome(out.get()) + " " + rulefix::dump(out.get());
    }
    rulefix::Dic dic_;
    rulefix::Handle fx_;
    // Starts at 0 in each test, because gtest creates a new fixture object for each one.
    int n_ = 0;
};

TEST_F(NominalHomographs, EachHomographInDictionaryOrder)
{
    Mrec *first = add(par("가", 32));
    add(par("가", 64));
    add(par("가", 96));
    // 나무 has sound 64. Position 0 asks for 32 and drops out, position 1 asks for 64 and position 2
    // accepts either, so two readings come out in the order of their positions.
    EXPECT_EQ(run(kNamu, first), "+ + 1@-1 / 12@1 ; 1@-1 / 12@2");
}

TEST_F(NominalHomographs, GuessedReadingEndsAtPreFinalEnding)
{
    // the particle after the pre-final ending is never tried
    Mrec *first = add(rec(14, "가").pre(64));
    add(par("가", 64));
    // Guessing stops at the pre-final ending at position 0 and gives nothing, while the normal run
    // goes past it and accepts the particle at 1. For a guessed reading the order of the
    // homographs therefore affects the result.
    EXPECT_EQ(run(kNamu, first, 1), "- ");
    EXPECT_EQ(run(kNamu, first, 0), "+ 1@-1 / 12@1");
}

TEST_F(NominalHomographs, GuessedReadingTriesWhatComesBefore)
{
    Mrec *first = add(par("하", 64));
    add(rec(17, "하").vsf(VSF_HA).allo());
    // The particle at position 0 passes in both runs. 하다 at position 1 is added only in the normal
    // run, although 나무 has the two syllables that loose 하다 asks for.
    EXPECT_EQ(run(kNamu, first, 1), "+ 1@-1 / 12@0");
    EXPECT_EQ(run(kNamu, first, 0), "+ + 1@-1 / 12@0 ; 1@-1 / 17@1");
}

TEST_F(NominalHomographs, LinkErrorBitOnlyOnItsOwnReading)
{
    Mrec *first = add(bsf("률", 112, 24)); // after a vowel: bit 16
    add(bsf("률", 16, 24));
    // At state 112 the ㄹ after a vowel earns position 0 bit 16. Position 1 has the same word at
    // state 16, where no such mark is due, so a bit there would have leaked from the homograph
    // before it.
    EXPECT_EQ(run(noun("비", 64), first), "+f16 + 1@-1 / 16@0[16] ; 1@-1 / 16@1");
}

TEST(NominalEndingFamily, WhatFollows)
{
    // The stem stands in ci only to complete the word: the entry under test is given the nominal
    // ending as its left side, so the ending's sound counts and not that of 먹.
    const R meok = rec(7, "먹").sound(32);
    // dh 16 makes 기 end in a vowel and dh 8 makes 음 end in a consonant, so 기 takes 가 and refuses
    // 이, and 음 does the reverse.
    const R gi = rec(15, "기").nme(64).dh(16), eum = rec(15, "음").nme(32).dh(8);
    struct {
        const char *name;
        std::vector<R> fi;
        std::string expected;
    } cases[] = {
        {"ends the word", {gi}, "+"},
        {"vowel + vowel form", {gi, par("가", 64)}, "+"},
        {"vowel + consonant form", {gi, par("이", 32)}, "-"},
        {"consonant + consonant form", {eum, par("이", 32)}, "+"},
        {"consonant + vowel form", {eum, par("가", 64)}, "-"},
        {"particle not last", {gi, par("가", 64), par("가", 64)}, "-"},
        {"이다", {gi, kIda, kDa32}, "+"},
        {"other predicative suffix", {gi, kHaAllo}, "-"},
        {"ending is skipped", {gi, tre("다").body()}, "-"},
    };
    for (const auto &c : cases) {
        rulefix::Handle fx;
        rulefix::Cand cand;
        rulefix::Out out;
        Mrec *v = make(meok);
        cand.ci(v);
        FreeMrec(&v);
        for (const R &d : c.fi) {
            Mrec *r = make(d);
            cand.fi(r);
            FreeMrec(&r);
        }
        Mrec *nme = LocateMrcln_Mrec(&cand.get()->fi, 0);
        // nme is at position 0 of fi, and 1 is the position after it. With 기 alone that position
        // is just past the end, which means the word is complete and gives "+".
        CheckNME_X(&fx.h, out.get(), cand.get(), nme, 1);
        EXPECT_EQ(outcome(out.get()), c.expected) << c.name;
    }
}

// The no-ending rule looks the particle up among the endings of the bound
// dictionary on disk.
TEST(NominalParticle, NoEndingRuleAsksTheBoundDictionary)
{
    ksptest::TempDir dir;
    // The dictionary lists 도 as an ending and 요 as a particle only, so of two particles with the
    // same sound 96 just 도 falls under the rule.
    const std::string path = ksptest::writeDic(dir.file("bnd.dic"), "도 ending\n요 particle\n");
    MdicH *bnd = OpenMdicH(path.c_str());
    ASSERT_NE(bnd, nullptr);
    auto on = [](Maopt *o) { SetMaopt_Body_NoTre_Exc(o, 1); };
    const R noTre = kNamu.noTre();
    struct {
        const char *name;
        Entry entry;
        R content;
        R particle;
        bool option;
        std::string expected;
    } cases[] = {
        {"also an ending", IDN, noTre, par("도", 96), true, "-"},
        {"option off", IDN, noTre, par("도", 96), false, "+"},
        {"no flag", IDN, kNamu, par("도", 96), true, "+"},
        {"not an ending", IDN, noTre, par("요", 96), true, "+"},
        {"guessed reading", IDN, noTre, par("도", 96), true, "-"},
        {"dependent noun", DPN, rec(2, "것").sound(32).noTre(), par("도", 96), true, "-"},
        {"numeral", NUM, rec(4, "하나").sound(64).noTre(), par("도", 96), true, "-"},
        {"pronoun", PRN, rec(3, "그").sound(64).noTre(), par("도", 96), true, "-"},
    };
    for (const auto &c : cases) {
        rulefix::Handle fx;
        // The rule reads the bound dictionary through the handle, so it has to be set before
        // check() runs; this is why the rows do not go through runCases().
        fx.h.Mdcs.Bnd = bnd;
        if (c.option)
            on(&fx.h.Opt);
        // The case carries no option function, as the option has already been set on this handle.
        Case one{c.name, c.entry, {c.content}, {c.particle}, c.expected};
        // The row is recognised by its name, so the two strings must be changed together.
        // Otherwise the row would run as a normal reading, and its expected "-" would still hold.
        one.think = std::string(c.name) == "guessed reading";
        EXPECT_EQ(check(one, &fx.h), c.expected) << c.name;
    }
    // The rows share one open dictionary, so it is freed once, after the last of them.
    FreeMdicH(&bnd);
}

TEST(NominalFamilies, NullArgumentsAndPositions)
{
    rulefix::Handle fx;
    rulefix::Out out;
    rulefix::Cand cand;
    Mrec *n = make(kNamu), *p = make(par("가", 64));
    cand.ci(n).fi(p);
    Mares *m = cand.get();
    Mrec *left = LocateMrcln_Mrec(&m->ci, 0), *right = LocateMrcln_Mrec(&m->fi, 0);
    // These functions share one signature, so a single loop can spoil each argument in turn; a new
    // pair builder can be covered by adding it here.
    MaresPairFn pairs[] = {
        CheckIDN_PAR, CheckIDN_PAR_BodyStyle, CheckIDN_BSF, CheckIDN_BSF_BodyStyle, CheckIDN_VSF,
        CheckIDN_ASF, CheckIDN_ASF_BodyStyle, CheckIDN_TRE_Think, CheckDPN_PAR, CheckDPN_BSF,
        CheckDPN_VSF, CheckDPN_ASF, CheckPRN_PAR, CheckPRN_TRE, CheckPRN_PTE, CheckPRN_BSF,
        CheckPRN_VSF, CheckPRN_ASF, CheckNUM_PAR, CheckNUM_BSF, CheckNUM_VSF, CheckNUM_ASF,
        CheckADN_PAR, CheckADN_VSF, CheckADV_PAR, CheckADV_BSF, CheckADV_VSF, CheckBSF_PAR,
        CheckBSF_VSF, CheckBODY_TRE, CheckBODY_PTE,
    };
    // The pair is a noun and a particle whichever builder is called, so a 0 shows that the bad
    // argument is refused and says nothing about the builder's own rules.
    for (MaresPairFn f : pairs) {
        EXPECT_EQ(f(nullptr, out.get(), m, left, right, 0), 0);
        EXPECT_EQ(f(&fx.h, nullptr, m, left, right, 0), 0);
        EXPECT_EQ(f(&fx.h, out.get(), nullptr, left, right, 0), 0);
        EXPECT_EQ(f(&fx.h, out.get(), m, nullptr, right, 0), 0);
        EXPECT_EQ(f(&fx.h, out.get(), m, left, nullptr, 0), 0);
        EXPECT_EQ(f(&fx.h, out.get(), m, left, right, -1), 0);
    }
    // The entries find the function record themselves, so only the handle and the left record are
    // spoiled here.
    for (auto e : kEntry) {
        EXPECT_EQ(e(nullptr, out.get(), m, left), 0);
        EXPECT_EQ(e(&fx.h, out.get(), m, nullptr), 0);
    }
    EXPECT_EQ(CheckBSF_X(&fx.h, out.get(), m, right, -1), 0);
    EXPECT_EQ(CheckNME_X(&fx.h, out.get(), m, nullptr, 1), 0);
    // -1 and 8 both lie outside the rows and have to be refused before they are used as an index.
    EXPECT_EQ(CheckNominal_Row(-1, &fx.h, out.get(), m, left, 0), 0);
    EXPECT_EQ(CheckNominal_Row(8, &fx.h, out.get(), m, left, 0), 0);
    // 나무 + 가 is accepted when the arguments are good, so a call that let a bad argument through
    // could have left a reading here.
    EXPECT_EQ(out.get()->LinkNum, 0);
    FreeMrec(&n);
    FreeMrec(&p);
}

// Failed allocations lose readings but nothing leaks or breaks.
TEST(NominalFamilies, AllocationFailures)
{
    // The suffix and the particle make the entry go on past its first seam, so a failure can also
    // strike after the suffix has been joined. 들 with 24 suits 이, which asks for 32.
    const Case c{"noun + suffix + particle", IDN, {noun("학생", 32)},
                 {bsf("들", 16, 24), par("이", 32)}, "+"};
    // Each round allows one more allocation before the failure, and the loop ends with the first
    // round that gives the whole reading.
    for (int n = 0;; ++n) {
        rulefix::Handle fx;
        rulefix::Cand cand;
        // Done before failing is armed, because building and copying the records allocates too.
        fill(cand, c);
        rulefix::Out out;
        testing::internal::CaptureStdout(); // the allocator's messages
        HGMemFailAfter(n);
        CheckIDN_X(&fx.h, out.get(), cand.get(), LocateMrcln_Mrec(&cand.get()->ci, 0));
        HGMemFailAfter(-1);
        // Ends the capture before the loop can break or go round again, as gtest allows only one
        // capture of stdout at a time.
        testing::internal::GetCapturedStdout();
        if (outcome(out.get()) == "+")
            break;
        // A failed round must leave no reading at all: the suffix without its particle would not
        // be the word that was asked for.
        EXPECT_EQ(outcome(out.get()), "-") << n;
        // Stops the loop if the whole reading never comes.
        ASSERT_LT(n, 50);
    }
}
