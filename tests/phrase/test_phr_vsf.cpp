// The honorific forms after predicative suffixes, by suffix state and by
// what follows the suffix, and 밥 with its particle as 진지.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/_x_fun.h"
#include "analysis/ma_find.h"
#include "kit/hgk_mem.h"
#include "phr_fixture.h"
#include "phrase/_phr_sub.h"
#include "phrase/_phr_vsf.h"
#include "support/jamo.h"
#include "support/lexicon.h"

using ksptest::jsc;
using phrfix::answer;
using phrfix::Case;
using phrfix::expectForms;
using phrfix::Gen;
using phrfix::kDa, phrfix::kDaWord, phrfix::kEoss, phrfix::kGi, phrfix::kGo, phrfix::kReul,
    phrfix::kSeo4;
using phrfix::nme;
using phrfix::Rec;
using phrfix::S;
using phrfix::SJ;
using phrfix::Spec;

namespace {

// Here the suffix is itself the first function morpheme: the reading is a noun, then a VS
// morpheme, then the E, P or N morpheme that decides how the form ends. The noun and the suffix
// are merged into one word, which then plays the part the stem has for plain verbs.
constexpr int E = PUMSA_ENDING, P = PUMSA_PREFINAL, N = PUMSA_NOMENDING, VS = PUMSA_PSUFFIX;

Spec noun(const char *w) { return S(PUMSA_NOUN, w); }
// The state, not the spelling, selects the rules, so an altered spelling such as 해 carries the
// same state as 하.
Spec suffix(const std::string &w, int state) { return S(VS, w).vsfix(state); }
// For altered suffixes that end in half a syllable, such as 시ㅋ from 시키, which cannot be written as
// text.
Spec suffixJ(const std::string &jamo, int state) { return SJ(VS, jamo).vsfix(state); }

// Goes with the unaltered 하: 하 + 였 turns into 하셨, the ㅕ now sitting in 시.
const Rec kYeoss = S(P, "였").bt(2).vw(96).pre(64).subHonor();
// Goes with the altered 해, which has already absorbed the vowel. 해 + ㅆ must still come out as 하셨,
// so 해 is first taken back to 하 and the vowel supplied anew.
const Rec kSs = SJ(P, "\xd6").bt(4).pre(64).subHonor(); // ㅆ

const Spec kHa = suffix("하", VSF_HA), kHae = suffix("해", VSF_HA).allo();
const Spec kDoe = suffix("되", VSF_TOI);
// The value 8 makes 받 take 으시, as in 사랑받으셨다. The rows also try 16, which gives 사랑받시다, and no
// value, which gives no form.
const Spec kBad = suffix("받", VSF_BAD).dh(8);

} // namespace

// Through the entry: the suffix states it passes on, each by its dispatcher.
TEST(ReplacePhr__VSF, FormsBySuffixState)
{
    // The groups differ in how they treat a terminal ending. 하다 looks past it, so the last
    // morpheme decides: 하 + 고 + 다 gives 공부하시다 and 하 + 고 + 를 gives nothing. 되다 stops there, so 되 +
    // 고 + 를 gives 운영되시고. A suffix with nothing after it has no form in either group. Altered and
    // unaltered spellings come in pairs that must agree, as 하 + 였 and 해 + ㅆ both give 공부하셨다.
    expectForms({
        {"하다 and 였", {{noun("공부")}, {kHa, kYeoss, kDaWord}}, "공부하셨다"},
        {"해 and ㅆ", {{noun("공부")}, {kHae, kSs, kDaWord}}, "공부하셨다"},
        {"하다 and a terminal ending", {{noun("공부")}, {kHa, kGo}}, "공부하시고"},
        {"해 and 서 by rule A", {{noun("공부")}, {kHae, kSeo4}}, "공부하셔서"},
        {"하다 and 느", {{noun("공부")}, {kHa, kYeoss, Rec(S(E, "냐")).type(32)}}, "공부하셨느냐"},
        {"하다 and a nominal ending", {{noun("공부")}, {kHa, kGi}}, "공부하시기"},
        {"해 and a nominal ending", {{noun("공부")}, {kHae, kGi, kReul}}, "공부하시기를"},
        {"되다", {{noun("운영")}, {kDoe, kEoss, kDaWord}}, "운영되셨다"},
        {"도 and ㅐㅆ",
         {{noun("운영")},
          {suffix("도", VSF_TOI).allo(), SJ(P, "\xa4\xd6").allo().hvary().subHonor(), kDaWord}},
         "운영되셨다"},
        {"스럽다", {{noun("자연")}, {suffix("스럽", VSF_SEULEOB), kDa}}, "자연스러우시다"},
        {"스러우 and ㅓㅆ",
         {{noun("자연")},
          {suffix("스러우", VSF_SEULEOB).allo(), SJ(P, "\xa7\xd6").allo().bt(2).subHonor(), kDaWord}},
         "자연스러우셨다"},
        {"스럽다 and a nominal ending", {{noun("자연")}, {suffix("스럽", VSF_SEULEOB), kGi}},
         "자연스러우시기"},
        {"시키다", {{noun("공부")}, {suffix("시키", VSF_SIKI), kDa}}, "공부시키시다"},
        {"시ㅋ and ㅕㅆ",
         {{noun("공부")},
          {suffixJ(jsc("시") + "\x91", VSF_SIKI).allo(), SJ(P, "\xab\xd6").allo().bt(2).subHonor(),
           kDaWord}},
         "공부시키셨다"},
        {"받다 after a consonant", {{noun("사랑")}, {kBad, S(P, "았").bt(2).vw(32).subHonor(), kDaWord}},
         "사랑받으셨다"},
        {"받다 as after a vowel", {{noun("사랑")}, {suffix("받", VSF_BAD).dh(16), kDa}}, "사랑받시다"},
        {"받다 without a sound", {{noun("사랑")}, {suffix("받", VSF_BAD), kDa}}, ""},
        {"받다 and a nominal ending", {{noun("사랑")}, {kBad, kGi}}, "사랑받으시기"},
        // what follows the suffix
        {"하다 alone", {{noun("공부")}, {kHa}}, ""},
        {"되다 alone", {{noun("운영")}, {kDoe}}, ""},
        {"하다 goes on after a terminal ending", {{noun("공부")}, {kHa, kGo, kDa}}, "공부하시다"},
        {"하다 and a particle after it", {{noun("공부")}, {kHa, kGo, kReul}}, ""},
        {"되다 stops at a terminal ending", {{noun("운영")}, {kDoe, kGo, kReul}}, "운영되시고"},
        {"a second suffix", {{noun("공부")}, {kHa, kHa, kDa}}, ""},
        {"a particle after the suffix", {{noun("공부")}, {kHa, kReul}}, ""},
        {"two content morphemes", {{noun("공부"), noun("사랑")}, {kHa, kDa}}, ""},
    });
}

// ReplacePhr__VSF itself: the states the entry does not pass, and the merged word.
TEST(ReplacePhr__VSF, StatesAndTheMergedWord)
{
    Gen g;
    // The merged word is built first and repaired afterwards: 무시 + 당해 becomes 무시당해, then 무시당하,
    // then 무시당하셨다. Without a noun the suffix stands alone as the merged word; 시키 is long enough
    // for that and 하, with two bytes, is not.
    const Case cases[] = {
        {"대다", {{noun("출렁")}, {suffix("대", VSF_DAE), kDa}}, "출렁대시다"},
        {"거리다", {{noun("출렁")}, {suffix("거리", VSF_GEORI), kDa}}, "출렁거리시다"},
        {"당하다", {{noun("무시")}, {suffix("당해", VSF_DANGHA).allo(), kSs, kDaWord}}, "무시당하셨다"},
        {"만하다", {{noun("먹을")}, {suffix("만하", VSF_MANHA), kDa}}, "먹을만하시다"},
        {"답다", {{noun("정")}, {suffix("답", VSF_DAB), kDa}}, ""},
        {"이다", {{noun("학생")}, {suffix("이", VSF_I), kDa}}, ""},
        {"있다", {{noun("맛")}, {suffix("있", VSF_ISS), kDa}}, ""},
        {"no content morpheme", {{}, {suffix("시키", VSF_SIKI), kDa}}, "시키시다"},
        {"a merged word of two bytes", {{}, {kHa, kDa}}, ""},
        {"two content morphemes", {{noun("공부"), noun("사랑")}, {kHa, kDa}}, ""},
    };
    for (const Case &c : cases) {
        Mares *r = g.reading(c.r);
        // Called directly, the function needs the suffix passed in, and these readings have it at
        // the head of the function morphemes.
        Mrec *sfx = r->fi.Head->Mrec;
        auto vsf = [&](char *b, int n) { return ReplacePhr__VSF(r, sfx, g.h(), b, n); };
        EXPECT_EQ(answer(vsf), c.want) << c.name;
    }
    Mares *r = g.reading({{noun("공부")}, {kHa, kDa}});
    // Left unset on purpose of the check: only the return value is looked at for a missing suffix
    // or handle.
    char buf[16];
    EXPECT_EQ(ReplacePhr__VSF(r, nullptr, g.h(), buf, sizeof buf), 0);
    EXPECT_EQ(ReplacePhr__VSF(r, r->fi.Head->Mrec, nullptr, buf, sizeof buf), 0);
}

// A dispatcher takes the states of its class only; the stand is the suffix
// with the merged word.
TEST(ReplacePhr__VSF, DispatchersTakeTheirStates)
{
    Gen g;
    typedef int (*Dispatcher)(Mares *, Mrec *, MrpH *, char *, int);
    // A stand already contains the noun, as in 가하 for 가 + 하. Each dispatcher is tried with the
    // states it serves and with one of a neighbour: ReplacePhr__VSF_HA takes 하다, 당하다 and 만하다 but
    // not 되다. 답다 does give a form here, 가다우시다, although ReplacePhr__VSF gives none for it.
    struct Row {
        const char *name;
        Dispatcher fn;
        Spec stand;
        const char *want;
    } rows[] = {
        {"HA 하다", ReplacePhr__VSF_HA, suffix("가하", VSF_HA), "가하시다"},
        {"HA 당하다", ReplacePhr__VSF_HA, suffix("가당하", VSF_DANGHA), "가당하시다"},
        {"HA 만하다", ReplacePhr__VSF_HA, suffix("가만하", VSF_MANHA), "가만하시다"},
        {"HA 되다", ReplacePhr__VSF_HA, suffix("가되", VSF_TOI), ""},
        {"TOI 되다", ReplacePhr__VSF_TOI, suffix("가되", VSF_TOI), "가되시다"},
        {"TOI 하다", ReplacePhr__VSF_TOI, suffix("가하", VSF_HA), ""},
        {"SYRYEP 스럽다", ReplacePhr__VSF_SYRYEP, suffix("가스럽", VSF_SEULEOB), "가스러우시다"},
        {"SYRYEP 답다", ReplacePhr__VSF_SYRYEP, suffix("가답", VSF_DAB), "가다우시다"},
        {"SYRYEP 시키다", ReplacePhr__VSF_SYRYEP, suffix("가시키", VSF_SIKI), ""},
        {"SIKHI 시키다", ReplacePhr__VSF_SIKHI, suffix("가시키", VSF_SIKI), "가시키시다"},
        {"SIKHI 거리다", ReplacePhr__VSF_SIKHI, suffix("가거리", VSF_GEORI), "가거리시다"},
        {"SIKHI 대다", ReplacePhr__VSF_SIKHI, suffix("가대", VSF_DAE), ""},
        {"DAE 대다", ReplacePhr__VSF_DAE, suffix("가대", VSF_DAE), "가대시다"},
        {"DAE 받다", ReplacePhr__VSF_DAE, suffix("가받", VSF_BAD), ""},
        {"PAT 받다", ReplacePhr__VSF_PAT, suffix("가받", VSF_BAD).dh(8), "가받으시다"},
        {"PAT 하다", ReplacePhr__VSF_PAT, suffix("가하", VSF_HA), ""},
    };
    for (const Row &row : rows) {
        // The reading holds 가 as well as the merged 가하, and the answer is still 가하시다, not 가가하시다:
        // the dispatcher takes the word from the stand and uses the reading for what follows.
        Mares *r = g.reading({{noun("가")}, {row.stand, kDa}});
        Mrec *stand = g.rec(row.stand);
        EXPECT_EQ(answer([&](char *b, int n) { return row.fn(r, stand, g.h(), b, n); }), row.want)
            << row.name;
        EXPECT_EQ(row.fn(r, nullptr, g.h(), nullptr, 0), 0) << row.name;
    }
}

// The merged word before a nominal ending, by the suffix's state.
TEST(ReplacePhr__VSF_NME, AdjustsTheMergedWord)
{
    Gen g;
    // An altered word is taken back before 시기 is added: 공부해 to 공부하, 운영도 to 운영되, 출렁거ㄹ to 출렁거리. 자연스럽
    // trades its ㅂ for 우, while 자연스러우 already has it and must not gain a second one. 받 needs no
    // sound value here, unlike before other endings.
    struct Row {
        const char *name;
        Spec stand;
        const char *want;
    } rows[] = {
        {"하다", suffix("공부하", VSF_HA), "공부하시기"},
        {"해 as 하", suffix("공부해", VSF_HA).allo(), "공부하시기"},
        {"당해 as 당하", suffix("무시당해", VSF_DANGHA).allo(), "무시당하시기"},
        {"만해 as 만하", suffix("먹을만해", VSF_MANHA).allo(), "먹을만하시기"},
        {"되다", suffix("운영되", VSF_TOI), "운영되시기"},
        {"도 as 되", suffix("운영도", VSF_TOI).allo(), "운영되시기"},
        {"스럽 as 스러우", suffix("자연스럽", VSF_SEULEOB), "자연스러우시기"},
        {"스러우 keeps its ㅜ", suffix("자연스러우", VSF_SEULEOB).allo(), "자연스러우시기"},
        {"답 as 다우", suffix("정답", VSF_DAB), "정다우시기"},
        {"시ㅋ as 시키", suffixJ(jsc("공부시") + "\x91", VSF_SIKI).allo(), "공부시키시기"},
        {"거ㄹ as 거리", suffixJ(jsc("출렁거") + "\x87", VSF_GEORI).allo(), "출렁거리시기"},
        {"대다", suffix("출렁대", VSF_DAE), "출렁대시기"},
        {"받다 with 으시", suffix("사랑받", VSF_BAD), "사랑받으시기"},
        {"이다", suffix("학생이", VSF_I), ""},
        {"있다", suffix("맛있", VSF_ISS), ""},
        {"없다", suffix("맛없", VSF_EOBS), ""},
        {"no word", suffixJ("", VSF_SEULEOB), ""},
    };
    Mrec *gi = g.rec(kGi), *eum = g.rec(nme(S(N, "음"), 32)), *da = g.rec(kDa);
    // Hides the argument order, ending before stand, which the compiler cannot check since both
    // have the same type.
    auto form = [&](Mrec *ending, Mrec *stand) {
        auto nmeForm = [&](char *b, int n) { return ReplacePhr__VSF_NME(g.h(), ending, stand, b, n); };
        return answer(nmeForm);
    };
    for (const Row &row : rows) {
        Mrec *stand = g.rec(row.stand);
        EXPECT_EQ(form(gi, stand), row.want) << row.name;
        EXPECT_EQ(form(da, stand), "") << row.name << ": not a nominal ending";
    }
    // 음 shrinks to a final ㅁ under 시, so the merged word needs no connector of its own for it.
    EXPECT_EQ(form(eum, g.rec(suffix("공부하", VSF_HA))), "공부하심");
}

// The merged word and the suffix's copy are allocated: a failure gives no
// form, never a broken one.
TEST(ReplacePhr__VSF, AllocationFailures)
{
    Gen g;
    // Built before failures are switched on, so only allocations inside ReplacePhr__VSF are hit.
    Mares *r = g.reading({{noun("공부")}, {kHa, kYeoss, kDaWord}});
    bool done = false;
    // Lets one more allocation succeed per round until the call gets through, so each allocation
    // on the way is the failing one once. The bound of 20 keeps a call that fails for another
    // reason from looping for ever.
    for (int n = 0; n < 20 && !done; ++n) {
        char buf[64] = "x";
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        int got = ReplacePhr__VSF(r, r->fi.Head->Mrec, g.h(), buf, sizeof buf);
        // Switched off before the checks, so that neither they nor later tests run with failing
        // allocations.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (got) {
            EXPECT_EQ(mrfix::text(buf), "공부하셨다");
            done = true;
        } else {
            // The buffer began as "x", so an empty string here shows that the failed call cleared
            // it.
            EXPECT_EQ(buf[0], 0);
        }
    }
    // Without this the test would pass even if no round had ever produced a form.
    EXPECT_TRUE(done);
}

// 밥 with the sample's particles: each after a consonant gives way to its
// form after a vowel, one after anything stays.
TEST(ReplacePhr__Special_PAp, BapAsJinji)
{
    // A real dictionary is needed because the particle's other form, 를 for 을, has to be looked up.
    ksptest::Lexicon lx(KSP_SAMPLE_DIR);
    ASSERT_NE(lx.h, nullptr);
    Gen g;
    auto particle = [&](const char *w) {
        // Taken from the dictionary, not made by hand, so the record carries its real sound class.
        // The hand-made 도 of class 0 below shows the difference: it gets no form, while the
        // looked-up 도 gives 진지도.
        Mrec *p = FindBndMrpDic_JscPumsa(lx.h->Mdcs.Bnd, jsc(w).c_str(), PUMSA_PARTICLE);
        EXPECT_NE(p, nullptr) << w;
        return p;
    };
    Mrec *bap = g.rec(noun("밥").sound(32)), *deul = g.rec(S(PUMSA_NSUFFIX, "들"));
    Mrec *eul = particle("을"), *eun = particle("은"), *do_ = particle("도");
    // 밥 ends in a consonant and 진지 in a vowel, so 을 must become 를 and 과 must become 와. With 들
    // between them the particle follows a consonant again and stays: 진지들을. At most one nominal
    // suffix and one particle are accepted, and a particle that already has its vowel form, such
    // as 를, does not belong after 밥 and is refused.
    struct Row {
        const char *name;
        std::vector<const Mrec *> ci, fi;
        const char *want; // "" for no form
    } rows[] = {
        {"을", {bap}, {eul}, "진지를"},
        {"이", {bap}, {particle("이")}, "진지가"},
        {"은", {bap}, {eun}, "진지는"},
        {"과", {bap}, {particle("과")}, "진지와"},
        {"도 of the sample, after anything", {bap}, {do_}, "진지도"},
        {"도 of class 0", {bap}, {g.rec(S(PUMSA_PARTICLE, "도"))}, ""},
        {"를, after a vowel", {bap}, {particle("를")}, ""},
        {"a particle without its other form", {bap}, {g.rec(S(PUMSA_PARTICLE, "께").sound(32))}, ""},
        {"two particles", {bap}, {eun, do_}, ""},
        {"a nominal suffix and a particle", {bap}, {deul, eul}, "진지들을"},
        {"a nominal suffix alone", {bap}, {deul}, ""},
        {"three function morphemes", {bap}, {deul, eun, do_}, ""},
        {"an ending", {bap}, {g.rec(kDa)}, ""},
        {"nothing after it", {bap}, {}, ""},
        {"another noun", {g.rec(noun("떡").sound(32))}, {eul}, ""},
        {"two content morphemes", {bap, bap}, {eul}, ""},
        {"non-standard", {g.rec(noun("밥").sound(32).nonStd())}, {eul}, ""},
        {"attach form", {bap}, {g.rec(SJ(PUMSA_PARTICLE, jsc("을")).sound(32).attav(1))}, ""},
    };
    for (const Row &row : rows) {
        rulefix::Cand c;
        for (const Mrec *m : row.ci)
            c.ci(m);
        for (const Mrec *m : row.fi)
            c.fi(m);
        Mares *r = c.get();
        // Takes the noun from the reading, as the function expects both; the null test keeps a row
        // without content morphemes from being dereferenced.
        Mrec *content = r->ci.Head ? r->ci.Head->Mrec : nullptr;
        EXPECT_EQ(answer([&](char *b, int n) {
                      return content ? ReplacePhr__Special_PAp(r, content, lx.h, b, n) : 0;
                  }),
                  row.want)
            << row.name;
    }
    Mrec *da = g.rec(kDa);
    // The particle comes before the noun in this call. 다 in its place must be refused by word
    // class, even though the noun is right.
    auto par = [&](char *b, int n) { return ReplacePhr__Special_PAp_Par(lx.h, da, bap, b, n); };
    EXPECT_EQ(answer(par), "") << "not a particle";
    EXPECT_EQ(ReplacePhr__Special_PAp_Par(lx.h, nullptr, bap, nullptr, 0), 0);
}
