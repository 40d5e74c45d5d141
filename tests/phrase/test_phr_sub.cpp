// The honorific forms of predicates: every conjugation class with every kind
// of first function morpheme, the refusals of the entry, the builders by
// their names, and the bounds of the caller's buffer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/_x_fun.h"
#include "phr_fixture.h"
#include "phrase/_phr_sub.h"
#include "support/jamo.h"

using ksptest::jsc;
using phrfix::answer;
using phrfix::Case;
using phrfix::end;
using phrfix::expectForms;
using phrfix::Gen;
using phrfix::kDa, phrfix::kDaWord, phrfix::kEoss, phrfix::kGi, phrfix::kGo, phrfix::kReul,
    phrfix::kSeo4;
using phrfix::nme;
using phrfix::Reading;
using phrfix::Rec;
using phrfix::S;
using phrfix::SJ;
using phrfix::Spec;

namespace {

// These codes tell the rows apart by kind of morpheme: V, A and X are stems, while E, P and N are
// the three kinds that can come first after a stem, each with its own set of builders further
// down. V against A also changes results for the same spelling: 걷 of the ㄷ class with 다 gives 걸으시다
// as a verb and no form as an adjective.
constexpr int V = PUMSA_VERB, A = PUMSA_ADJ, X = PUMSA_EXIST, E = PUMSA_ENDING,
              P = PUMSA_PREFINAL, N = PUMSA_NOMENDING;

// Stems. A regular stem's sound picks its connector.
const Spec kJap = S(V, "잡").sound(32), kGa = S(V, "가").sound(64);
// Kept apart from kJap because 먹 is replaced as a whole, although it is set up as a regular stem:
// with 다 it gives 드시다, not 먹으시다. A row that wants to see the plain connector 으시 must use kJap.
const Spec kMeok = S(V, "먹").sound(32);

// Endings 시 may precede.
const Rec kNeunda = end("는다").sound(32);              // rule C
// The opening 어 fuses with 시 into 셔 and the rest is copied: 잡 + 으시 + 어서 gives 잡으셔서. The harmony
// value is needed for this; the row that builds 어서 without one expects no form.
const Rec kEoseo = end("어서").bt(2).vw(64);            // ㅕ and 서
// 시 ends in a vowel, so 면 follows it unchanged: 잡으시면.
const Rec kMyeon = end("면").bt(6).y(64);               // ㅣ and 면
// 으 cannot stay after 시, so the answer is again 잡으시면, reached through a separate entry for 면. The
// 으러 row shows the other side: where no entry for the shorter form is found, the result is no form
// at all, not one with 으 left in.
const Rec kEumyeon = end("으면").bt(6).y(32);           // ㅣ and the 면 of the bound dictionary
// A bare vowel with no fixed part after it, so the form ends right at the fused syllable: 가 + 시 +
// ㅓ gives 가셔.
const Rec kEo = SJ(E, "\xa7").allo().bt(2).vw(64).subHonor(); // ㅓ
// Pre-final endings.
const Rec kGess = S(P, "겠").pre(128).subHonor();
// Nominal endings besides 기 (64): ㅁ (16), 음 (32).
const Rec kMieum = nme(SJ(N, "\xd1"), 16), kEum = nme(S(N, "음"), 32);

} // namespace

// The first function morpheme after a regular stem, by kind and bound type.
TEST(ReplacePhr_Mares_Sub, EndingsAfterARegularStem)
{
    // In a row the first braces hold the content morphemes, the second the function morphemes, and
    // an empty answer means that no honorific form is made. Rule C drops the first consonant and
    // vowel of the ending and joins what is left to 시: 는다 leaves ㄴ다, so 잡으신다; 습니다 leaves ㅂ니다, so
    // 잡으십니다; 사오니 leaves 오니, so 잡으시오니. Any new ending added to rule C needs a row here, since 고
    // with the same sound value is refused.
    expectForms({
        {"after a consonant 으시", {{kJap}, {kDa}}, "잡으시다"},
        {"after a vowel 시", {{kGa}, {kDa}}, "가시다"},
        {"a stem after final ㄹ", {{S(V, "살").sound(96)}, {kDa}}, ""},
        {"a stem without a final sound", {{S(V, "잡")}, {kDa}}, ""},
        {"an ending 시 may not precede", {{kJap}, {S(E, "다").lim(1)}}, ""},
        // bound type 0 that may not follow 시: rule C rewrites it
        {"C 는다", {{kJap}, {kNeunda}}, "잡으신다"},
        {"C 는대", {{kJap}, {end("는대").sound(32)}}, "잡으신대"},
        {"C 사오니", {{kJap}, {end("사오니").sound(32)}}, "잡으시오니"},
        {"C 습니다", {{kJap}, {end("습니다").sound(32)}}, "잡으십니다"},
        {"C 습디다", {{kJap}, {end("습디다").sound(32)}}, "잡으십디다"},
        {"C 습지요", {{kJap}, {end("습지요").sound(32)}}, "잡으십지요"},
        {"C needs an ending after a consonant", {{kJap}, {end("는다")}}, ""},
        {"C needs five bytes", {{kJap}, {end("사오").sound(32)}}, ""},
        {"C rewrites no other ending", {{kJap}, {end("고").sound(32)}}, ""},
        // type 0 allomorphs, as type 2 when they vary as ㅎ변격 does
        {"allomorph with H variation", {{kGa}, {SJ(E, "\xa4").allo().hvary().subHonor()}}, "가셔"},
        {"allomorph without", {{kGa}, {SJ(E, "\xa4").allo().subHonor()}}, ""},
        {"type 2", {{kJap}, {kEoseo}}, "잡으셔서"},
        {"type 2 allomorph ㅓ", {{kGa}, {kEo}}, "가셔"},
        {"type 2 without a harmony", {{kJap}, {end("어서").bt(2)}}, ""},
        {"type 6", {{kJap}, {kMyeon}}, "잡으시면"},
        {"type 6, its form without 으", {{kJap}, {kEumyeon}}, "잡으시면"},
        {"type 6, no such form", {{kJap}, {end("으러").bt(6).y(32)}}, ""},
        // type 4 by rule A
        {"A as type 2", {{kGa}, {kSeo4}}, "가셔서"},
        {"A same-use as type 0", {{kGa}, {end("서").bt(4).same().lim(1)}}, "가시서"},
        {"A RA same-use as type 6", {{kGa}, {end("라").bt(4).raSame()}}, "가시라"},
        // what follows the ending
        {"a terminal ending ends the form", {{kJap}, {kGo, kReul}}, "잡으시고"},
        {"a particle first", {{kJap}, {kReul}}, ""},
        {"nothing after the stem", {{kJap}, {}}, ""},
    });
}

// A pre-final or nominal ending carries the words behind it into the form, where a terminal ending
// cuts them off: 잡 + 었 + 고 + 를 gives 잡으셨고를, but 잡 + 고 + 를 in the table above stops at 잡으시고.
TEST(ReplacePhr_Mares_Sub, PreFinalAndNominalEndings)
{
    // 느 depends on both neighbours. 었 before 냐 of type 32 gives 잡으셨느냐; with 냐 of type 16, or with
    // 었 of state 16, the form is 잡으셨냐. The choice is made anew for each word, hence 느냐느냐 for two
    // of them. Among the nominal endings ㅁ and 음 both close 시 as 심, whatever the stem's connector
    // was, while 기 is added whole; a nominal ending of state 0 matches none of these and is
    // refused.
    expectForms({
        {"type 2 었", {{kJap}, {kEoss, kDaWord}}, "잡으셨다"},
        {"type 0 겠", {{kJap}, {kGess, kDaWord}}, "잡으시겠다"},
        {"type 4 ㅆ", {{kGa}, {SJ(P, "\xd6").bt(4).subHonor(), kDaWord}}, "가셨다"},
        {"type 2 allomorph ㅓㅆ", {{kGa}, {SJ(P, "\xa7\xd6").allo().bt(2).subHonor(), kDaWord}},
         "가셨다"},
        {"type 0 allomorph with H variation",
         {{kGa}, {SJ(P, "\xa4\xd6").allo().hvary().subHonor(), kDaWord}}, "가셨다"},
        {"type 0 allomorph without", {{kGa}, {SJ(P, "\xa4\xd6").allo().subHonor(), kDaWord}}, ""},
        {"type 6", {{kGa}, {S(P, "옵").bt(6).y(64).subHonor(), S(E, "니다")}}, "가시옵니다"},
        {"a pre-final ending 시 may not precede", {{kJap}, {S(P, "었").bt(2).vw(64), kDaWord}}, ""},
        {"the words after it as they are", {{kJap}, {kEoss, S(E, "고"), kReul}}, "잡으셨고를"},
        // 느 before each ending of type 32 after a pre-final ending of state 64 or 128
        {"느 after 었", {{kJap}, {kEoss, Rec(S(E, "냐")).type(32)}}, "잡으셨느냐"},
        {"느 after 겠", {{kJap}, {kGess, Rec(S(E, "냐")).type(32)}}, "잡으시겠느냐"},
        {"느 before each",
         {{kJap}, {kEoss, Rec(S(E, "냐")).type(32), Rec(S(E, "냐")).type(32)}}, "잡으셨느냐느냐"},
        {"no 느 before another type", {{kJap}, {kEoss, Rec(S(E, "냐")).type(16)}}, "잡으셨냐"},
        {"no 느 after state 16",
         {{kJap}, {S(P, "었").bt(2).vw(64).pre(16).subHonor(), Rec(S(E, "냐")).type(32)}},
         "잡으셨냐"},
        // nominal endings: no flag is needed
        {"ㅁ", {{kGa}, {kMieum}}, "가심"},
        {"음 as final ㅁ", {{kJap}, {kEum}}, "잡으심"},
        {"기", {{kJap}, {kGi}}, "잡으시기"},
        {"the words after it", {{kJap}, {kGi, kReul}}, "잡으시기를"},
        {"a nominal ending without a state", {{kJap}, {nme(S(N, "기"), 0)}}, ""},
    });
}

// Each class's stem, its altered stem and its rules.
TEST(ReplacePhr_Mares_Sub, EveryConjugationClass)
{
    // These are the unaltered stems; the rows add the altered spellings with allo(). Both
    // spellings of a verb have to reach the same honorific stem: 걷 and 걸 both lead to 걸으시, 돕 and
    // 도오 both to 도우시. The class matters as much as the spelling, since 살 gives 사시다 here but has no
    // form in the first table, where it is set up without a class.
    const Spec t = S(V, "걷").irv(IRV_T), r = S(V, "살").irv(IRV_R), p = S(V, "돕").irv(IRV_P);
    const Spec h = S(A, "파랗").irv(IRV_H), rye = S(V, "이르").irv(IRV_RYE);
    // 부르 keeps its spelling before 시, but its altered stem 불ㄹ has to be taken apart again, moving
    // ㄹ back to the next syllable. That needs something in front of the ㄹ, so an altered stem of
    // one byte is refused.
    const Spec ry = S(V, "부르").irv(IRV_RY), kye = S(V, "가").irv(IRV_KYERA);
    // 오 and 하 both end in a vowel and still differ on the same ending 서: 오 goes by rule B and
    // gives 오시서, 하 by rule A and gives 하셔서.
    const Spec nye = S(V, "오").irv(IRV_NYERA), iye = S(V, "하").irv(IRV_IYE);
    const Spec i = S(V, "마시").irv(IRV_I);
    // For IRV_ETC the class alone decides nothing, and 아니 without a sub-state gets no form. The
    // sub-state picks both the rules and the repair of an altered stem: 노 becomes 놓 under
    // IRV_ETC_NOH, and 도 becomes 되 under IRV_ETC_OI.
    auto etc = [](const char *w, int sub) { return S(V, w).irv(IRV_ETC).etc(sub); };
    auto etcAllo = [](const char *w, int sub) { return S(V, w).irv(IRV_ETC).allo().etc(sub); };
    // Takes jamo, not text, because a stem such as 하ㅇ ends in half a syllable. With sub 2 the last
    // vowel is overwritten, so 파래 becomes 파라 for state 0 and 파러 for state 32. With sub 4 a vowel
    // is appended instead, so 하ㅇ becomes 하야 for state 64 and 하여 for state 96.
    auto hAllo = [](const std::string &jamo, int sub, int state) {
        return SJ(A, jamo).allo().irv(IRV_H).hallo(sub).hstate(state);
    };
    // Two endings are enough to tell the rules apart. With 서, rule A fuses (하셔서) and rule B does
    // not (걸으시서). With 는다, rule C shortens the ending (도우신다), rule D refuses it, and rule E keeps
    // it whole (사시는다). Word class is checked differently per class: a ㄷ adjective or a ㅎ verb
    // loses only the terminal ending and still takes 었, whereas an adjective of the 거라 or 너라 class
    // is refused with 다 as well. For 있 the existential state decides and not the word, so even 이
    // with EXIST_ISS becomes 계.
    expectForms({
        {"먹 as 드", {{kMeok}, {kDa}}, "드시다"},
        {"먹 with 었", {{kMeok}, {kEoss, kDaWord}}, "드셨다"},
        {"먹 by rule C", {{kMeok}, {end("습니다").sound(32)}}, "드십니다"},
        {"먹 with 음", {{kMeok}, {kEum}}, "드심"},
        {"먹 with 기", {{kMeok}, {kGi}}, "드시기"},
        {"ㄷ 걷 as 걸", {{t}, {kDa}}, "걸으시다"},
        {"ㄷ altered 걸", {{S(V, "걸").allo().irv(IRV_T)}, {kEoseo}}, "걸으셔서"},
        {"ㄷ rule B", {{t}, {kSeo4}}, "걸으시서"},
        {"ㄷ rule C", {{t}, {kNeunda}}, "걸으신다"},
        {"ㄷ adjective, terminal ending", {{S(A, "걷").irv(IRV_T)}, {kDa}}, ""},
        {"ㄷ adjective, pre-final ending", {{S(A, "걷").irv(IRV_T)}, {kEoss, kDaWord}}, "걸으셨다"},
        {"ㄹ 살 as 사", {{r}, {kDa}}, "사시다"},
        {"ㄹ altered 사", {{S(V, "사").allo().irv(IRV_R)}, {kEoss, kDaWord}}, "사셨다"},
        {"ㄹ rule E", {{r}, {kNeunda}}, "사시는다"},
        {"ㅂ 돕 as 도우", {{p}, {kDa}}, "도우시다"},
        {"ㅂ altered 도오 as 도우", {{S(V, "도오").allo().irv(IRV_P)}, {kEoss, kDaWord}}, "도우셨다"},
        {"ㅂ rule C", {{p}, {kNeunda}}, "도우신다"},
        {"ㅅ 낫 as 나", {{S(V, "낫").irv(IRV_S)}, {kDa}}, "나으시다"},
        {"ㅎ 파랗 as 파라", {{h}, {kDa}}, "파라시다"},
        {"ㅎ verb, terminal ending", {{S(V, "파랗").irv(IRV_H)}, {kDa}}, ""},
        {"ㅎ verb, pre-final ending", {{S(V, "파랗").irv(IRV_H)}, {kEoss, kDaWord}}, "파라셨다"},
        {"ㅎ 파래, last byte as ㅏ", {{hAllo(jsc("파래"), 2, 0)}, {kDa}}, "파라시다"},
        {"ㅎ 파래, last byte as ㅓ", {{hAllo(jsc("파래"), 2, 32)}, {kDa}}, "파러시다"},
        {"ㅎ 하ㅇ, ㅑ appended", {{hAllo(jsc("하") + "\x8d", 4, 64)}, {kEoseo}}, "하야셔서"},
        {"ㅎ 하ㅇ, ㅕ appended", {{hAllo(jsc("하") + "\x8d", 4, 96)}, {kDa}}, "하여시다"},
        {"ㅎ altered without a sub-state", {{SJ(A, jsc("파래")).allo().irv(IRV_H)}, {kDa}}, ""},
        {"러 이르", {{rye}, {kDa}}, "이르시다"},
        {"러 이르ㄹ as 이르", {{SJ(V, jsc("이르") + "\x87").allo().irv(IRV_RYE)}, {kEoss, kDaWord}},
         "이르셨다"},
        {"러 이르ㄹ with ㅓ", {{SJ(V, jsc("이르") + "\x87").allo().irv(IRV_RYE)}, {kEo}}, "이르셔"},
        {"러 rule D", {{rye}, {kNeunda}}, ""},
        {"르 부르", {{ry}, {kDa}}, "부르시다"},
        {"르 불ㄹ as 부르", {{SJ(V, jsc("불") + "\x87").allo().irv(IRV_RY)}, {kEoss, kDaWord}},
         "부르셨다"},
        {"르 altered stem of one byte", {{SJ(V, "\x87").allo().irv(IRV_RY)}, {kEoss, kDaWord}}, ""},
        {"거라 rule A", {{kye}, {kSeo4}}, "가셔서"},
        {"거라 rule D", {{kye}, {kNeunda}}, ""},
        {"거라 adjective", {{S(A, "가").irv(IRV_KYERA)}, {kDa}}, ""},
        {"너라 rule B", {{nye}, {kSeo4}}, "오시서"},
        {"너라 adjective", {{S(A, "오").irv(IRV_NYERA)}, {kDa}}, ""},
        {"우 푸", {{S(V, "푸").irv(IRV_U)}, {kDa}}, "푸시다"},
        {"우 ㅍ takes ㅜ back", {{SJ(V, "\x93").allo().irv(IRV_U)}, {kEoss, kDaWord}}, "푸셨다"},
        {"으 ㅋ takes ㅡ back", {{SJ(A, "\x91").allo().irv(IRV_Y)}, {kEoss, kDaWord}}, "크셨다"},
        {"으 rule D", {{S(A, "크").irv(IRV_Y)}, {kNeunda}}, ""},
        {"여 하", {{iye}, {kDa}}, "하시다"},
        {"여 해 as 하", {{S(V, "해").allo().irv(IRV_IYE)}, {kEoss, kDaWord}}, "하셨다"},
        {"여 rule A", {{iye}, {kSeo4}}, "하셔서"},
        {"이 마시", {{i}, {kDa}}, "마시시다"},
        {"이 마ㅅ as 마시", {{SJ(V, jsc("마") + "\x8b").allo().irv(IRV_I)}, {kEoss, kDaWord}},
         "마시셨다"},
        {"이 rule B", {{i}, {kSeo4}}, "마시시서"},
        {"기타 ㅏ", {{etc("자", IRV_ETC_A)}, {kDa}}, "자시다"},
        {"기타 ㅐ", {{etc("내", IRV_ETC_AE)}, {kSeo4}}, "내셔서"},
        {"기타 ㅗ", {{etc("보", IRV_ETC_O)}, {kEoss, kDaWord}}, "보셨다"},
        {"기타 ㅗ rule D", {{etc("보", IRV_ETC_O)}, {kNeunda}}, ""},
        {"기타 놓", {{etc("놓", IRV_ETC_NOH)}, {kDa}}, "놓으시다"},
        {"기타 노 as 놓", {{etcAllo("노", IRV_ETC_NOH)}, {kEoss, kDaWord}}, "놓으셨다"},
        {"기타 놓 rule C", {{etc("놓", IRV_ETC_NOH)}, {kNeunda}}, "놓으신다"},
        {"기타 되", {{etc("되", IRV_ETC_OI)}, {kDa}}, "되시다"},
        {"기타 도 as 되", {{etcAllo("도", IRV_ETC_OI)}, {kEoss, kDaWord}}, "되셨다"},
        {"기타 nominal ending", {{etc("되", IRV_ETC_OI)}, {kGi}}, "되시기"},
        {"기타 아니", {{etc("아니", IRV_ETC_ANI)}, {kDa}}, ""},
        {"기타 without a sub-state", {{S(V, "아니").irv(IRV_ETC)}, {kDa}}, ""},
        {"no class 240", {{S(V, "잡").sound(32).irv(240)}, {kDa}}, ""},
        {"있 as 계", {{S(X, "있").exist(EXIST_ISS)}, {kDa}}, "계시다"},
        {"있 as 계, whatever its word", {{S(X, "이").exist(EXIST_ISS)}, {kEoss, kDaWord}}, "계셨다"},
        {"있 with its fixed part", {{S(X, "있").exist(EXIST_ISS)}, {kEoseo}}, "계셔서"},
        {"없 keeps its stem", {{S(X, "없").exist(EXIST_YEPS)}, {kDa}}, "없으시다"},
        {"없 rule C", {{S(X, "없").exist(EXIST_YEPS)}, {kNeunda}}, "없으신다"},
        {"계시", {{S(X, "계시").exist(EXIST_KIYESI)}, {kDa}}, ""},
        {"an existential without a state", {{S(X, "있")}, {kDa}}, ""},
    });
}

// What the entry refuses before any class is asked.
TEST(ReplacePhr_Mares_Sub, Refusals)
{
    // The rows start from readings that would otherwise succeed, such as 잡 + 다 for 잡으시다, and spoil
    // one thing, so a lost check shows up as an unexpected form. The honorific pre-final 시 is
    // tried both first and behind 었: looking at the first function morpheme alone would let the
    // second reading through and put a second 시 into the word. 이다 and 답다 are refused for the state
    // of their suffix, not for being suffixes.
    expectForms({
        {"a non-standard stem", {{kJap.nonStd()}, {kDa}}, ""},
        {"a non-standard ending", {{kJap}, {kDa.s.nonStd()}}, ""},
        {"attach form", {{kJap}, {kDa.s.attav(1)}}, ""},
        {"two content morphemes", {{kJap, kGa}, {kDa}}, ""},
        {"no content morpheme", {{}, {kDa}}, ""},
        {"an honorific word", {{kGa.honorWord()}, {kDa}}, ""},
        {"an auxiliary predicate", {{kJap}, {S(E, "어").bt(2).vw(64), S(PUMSA_AUX, "보"), kDa}}, ""},
        {"a pre-final ending of honorific function", {{kGa}, {S(P, "시").honorFunc(1), kDa}}, ""},
        {"one after the first", {{kJap}, {kEoss, S(P, "시").honorFunc(1), kDaWord}}, ""},
        {"an adverbial suffix", {{kJap}, {kGi, S(PUMSA_ASUFFIX, "이")}}, ""},
        {"a predicative suffix without a state",
         {{S(PUMSA_NOUN, "공부")}, {S(PUMSA_PSUFFIX, "하")}}, ""},
        {"이다", {{S(PUMSA_NOUN, "학생")}, {S(PUMSA_PSUFFIX, "이").vsfix(VSF_I), kDa}}, ""},
        {"답다", {{S(PUMSA_NOUN, "꽃")}, {S(PUMSA_PSUFFIX, "답").vsfix(VSF_DAB), kDa}}, ""},
        {"a noun", {{S(PUMSA_NOUN, "책").sound(32)}, {kDa}}, ""},
    });
}

// Separates the two kinds of bad input. A missing reading or handle returns 0 and leaves an empty
// string in a usable buffer; a missing or zero-sized buffer returns 0 and nothing is written.
TEST(ReplacePhr_Mares_Sub, NullArguments)
{
    Gen g;
    Mares *r = g.reading({{kJap}, {kDa}});
    // Starts non-empty so that the check of buf[0] below proves the function cleared it.
    char buf[64] = "x";
    EXPECT_EQ(ReplacePhr_Mares_Sub(nullptr, g.h(), buf, sizeof buf), 0);
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(ReplacePhr_Mares_Sub(r, nullptr, buf, sizeof buf), 0);
    EXPECT_EQ(ReplacePhr_Mares_Sub(r, g.h(), nullptr, sizeof buf), 0);
    // The calls above may have emptied the buffer, so the marker has to be set again before the
    // zero-size case.
    buf[0] = 'x';
    EXPECT_EQ(ReplacePhr_Mares_Sub(r, g.h(), buf, 0), 0);
    EXPECT_EQ(buf[0], 'x') << "a buffer of no bytes is not written";
    // The same reading and handle with a proper buffer do give a form, which shows that the zeros
    // above came from the missing arguments and not from the reading.
    EXPECT_EQ(answer([&](char *b, int n) { return ReplacePhr_Mares_Sub(r, g.h(), b, n); }), "잡으시다");
}

// A class function takes only stems of its class; a builder by its name
// builds its class's stem.
TEST(ReplacePhr_Classes, FunctionsTakeTheirClassOnly)
{
    Gen g;
    // Hides phrfix::Case inside this test, because a row here also names the function to call. The
    // rows pair acceptance with a near miss: ReplacePhr__IRV_Y serves both the 우 and the 으 class
    // but not 여, and 먹 is answered with 드 by the regular class function, while the function for 먹
    // refuses the equally regular 잡.
    struct Case {
        const char *name;
        int (*fn)(Mares *, Mrec *, MrpH *, char *, int);
        Spec stem;
        const char *want;
    } cases[] = {
        {"T regular", ReplacePhr__IRV_T, kJap, ""},
        {"NON ㄷ", ReplacePhr__IRV_NON, S(V, "걷").irv(IRV_T), ""},
        {"NON 먹 to 드", ReplacePhr__IRV_NON, kMeok, "드시다"},
        {"Y 우", ReplacePhr__IRV_Y, S(V, "푸").irv(IRV_U), "푸시다"},
        {"Y 으", ReplacePhr__IRV_Y, S(V, "끄").irv(IRV_Y), "끄시다"},
        {"Y 여", ReplacePhr__IRV_Y, S(V, "하").irv(IRV_IYE), ""},
        {"ETC ㅏ", ReplacePhr__IRV_ETC, S(V, "자").irv(IRV_ETC).etc(IRV_ETC_A), "자시다"},
        {"ISS 없", ReplacePhr__EXT_ISS, S(X, "없").exist(EXIST_YEPS), ""},
        {"YEPS 없", ReplacePhr__EXT_YEPS, S(X, "없").exist(EXIST_YEPS), "없으시다"},
        {"MYEkTA 잡", ReplacePhr__Special_MYEkTA, kJap, ""},
    };
    for (const Case &c : cases) {
        Mares *r = g.reading({{c.stem}, {kDa}});
        // The stem handed over is the record at the head of the reading's own list, so the reading
        // and the stem argument agree.
        Mrec *stem = r->ci.Head->Mrec;
        EXPECT_EQ(answer([&](char *b, int n) { return c.fn(r, stem, g.h(), b, n); }), c.want)
            << c.name;
    }
    // The entry refuses a reading with nothing after the stem, but a class function called
    // directly has no such filter in front of it and must notice the empty part by itself.
    Mares *bare = g.reading({{kJap}, {}});
    Mrec *stem = bare->ci.Head->Mrec;
    auto non = [&](char *b, int n) { return ReplacePhr__IRV_NON(bare, stem, g.h(), b, n); };
    EXPECT_EQ(answer(non), "") << "an empty function part";
}

// Goes one level below the class functions: a builder gets a single ending and a stem, with no
// reading around them. That is why the 었 column stops at 잡으셨, while the same stem through the
// entry goes on to 잡으셨다.
TEST(ReplacePhr_Builders, EachNameBuildsItsClass)
{
    Gen g;
    typedef int (*Builder)(MrpH *, Mrec *, Mrec *, char *, int);
    // One row holds the builders for terminal, pre-final and nominal endings, in that order. The
    // five ETC rows have their own first two but share ReplacePhr__IRV_ETC_NME, so there the
    // sub-state on the stem must steer the result: 노 has to come out as 놓으시기 and 도 as 되시기 from the
    // same function.
    struct Case {
        const char *name;
        Builder tre, pte, nme;
        Spec stem;
        const char *da, *eoss, *gi; // with 다, 었 and 기
    } cases[] = {
        {"NON", ReplacePhr__IRV_NON_TRE, ReplacePhr__IRV_NON_PTE, ReplacePhr__IRV_NON_NME, kJap,
         "잡으시다", "잡으셨", "잡으시기"},
        {"T", ReplacePhr__IRV_T_TRE, ReplacePhr__IRV_T_PTE, ReplacePhr__IRV_T_NME,
         S(V, "걷").irv(IRV_T), "걸으시다", "걸으셨", "걸으시기"},
        {"R", ReplacePhr__IRV_R_TRE, ReplacePhr__IRV_R_PTE, ReplacePhr__IRV_R_NME,
         S(V, "살").irv(IRV_R), "사시다", "사셨", "사시기"},
        {"P", ReplacePhr__IRV_P_TRE, ReplacePhr__IRV_P_PTE, ReplacePhr__IRV_P_NME,
         S(V, "돕").irv(IRV_P), "도우시다", "도우셨", "도우시기"},
        {"S", ReplacePhr__IRV_S_TRE, ReplacePhr__IRV_S_PTE, ReplacePhr__IRV_S_NME,
         S(V, "낫").irv(IRV_S), "나으시다", "나으셨", "나으시기"},
        {"H", ReplacePhr__IRV_H_TRE, ReplacePhr__IRV_H_PTE, ReplacePhr__IRV_H_NME,
         S(A, "파랗").irv(IRV_H), "파라시다", "파라셨", "파라시기"},
        {"RYE", ReplacePhr__IRV_RYE_TRE, ReplacePhr__IRV_RYE_PTE, ReplacePhr__IRV_RYE_NME,
         SJ(V, jsc("이르") + "\x87").allo().irv(IRV_RYE), "이르시다", "이르셨", "이르시기"},
        {"RY", ReplacePhr__IRV_RY_TRE, ReplacePhr__IRV_RY_PTE, ReplacePhr__IRV_RY_NME,
         SJ(V, jsc("불") + "\x87").allo().irv(IRV_RY), "부르시다", "부르셨", "부르시기"},
        {"KYE", ReplacePhr__IRV_KYE_TRE, ReplacePhr__IRV_KYE_PTE, ReplacePhr__IRV_KYE_NME,
         S(V, "가").irv(IRV_KYERA), "가시다", "가셨", "가시기"},
        {"NYE", ReplacePhr__IRV_NYE_TRE, ReplacePhr__IRV_NYE_PTE, ReplacePhr__IRV_NYE_NME,
         S(V, "오").irv(IRV_NYERA), "오시다", "오셨", "오시기"},
        {"Y", ReplacePhr__IRV_Y_TRE, ReplacePhr__IRV_Y_PTE, ReplacePhr__IRV_Y_NME,
         SJ(V, "\x93").allo().irv(IRV_U), "푸시다", "푸셨", "푸시기"},
        {"IYE", ReplacePhr__IRV_IYE_TRE, ReplacePhr__IRV_IYE_PTE, ReplacePhr__IRV_IYE_NME,
         S(V, "해").allo().irv(IRV_IYE), "하시다", "하셨", "하시기"},
        {"I", ReplacePhr__IRV_I_TRE, ReplacePhr__IRV_I_PTE, ReplacePhr__IRV_I_NME,
         SJ(V, jsc("마") + "\x8b").allo().irv(IRV_I), "마시시다", "마시셨", "마시시기"},
        {"ETC A", ReplacePhr__IRV__A_TRE, ReplacePhr__IRV__A_PTE, ReplacePhr__IRV_ETC_NME,
         S(V, "자").irv(IRV_ETC).etc(IRV_ETC_A), "자시다", "자셨", "자시기"},
        {"ETC AE", ReplacePhr__IRV__AE_TRE, ReplacePhr__IRV__AE_PTE, ReplacePhr__IRV_ETC_NME,
         S(V, "내").irv(IRV_ETC).etc(IRV_ETC_AE), "내시다", "내셨", "내시기"},
        {"ETC O", ReplacePhr__IRV__O_TRE, ReplacePhr__IRV__O_PTE, ReplacePhr__IRV_ETC_NME,
         S(V, "보").irv(IRV_ETC).etc(IRV_ETC_O), "보시다", "보셨", "보시기"},
        {"ETC NOH", ReplacePhr__IRV__NOH_TRE, ReplacePhr__IRV__NOH_PTE, ReplacePhr__IRV_ETC_NME,
         S(V, "노").allo().irv(IRV_ETC).etc(IRV_ETC_NOH), "놓으시다", "놓으셨", "놓으시기"},
        {"ETC OI", ReplacePhr__IRV__OI_TRE, ReplacePhr__IRV__OI_PTE, ReplacePhr__IRV_ETC_NME,
         S(V, "도").allo().irv(IRV_ETC).etc(IRV_ETC_OI), "되시다", "되셨", "되시기"},
        {"ISS", ReplacePhr__EXT_ISS_TRE, ReplacePhr__EXT_ISS_PTE, ReplacePhr__EXT_ISS_NME,
         S(X, "있").exist(EXIST_ISS), "계시다", "계셨", "계시기"},
        {"YEPS", ReplacePhr__EXT_YEPS_TRE, ReplacePhr__EXT_YEPS_PTE, ReplacePhr__EXT_YEPS_NME,
         S(X, "없").exist(EXIST_YEPS), "없으시다", "없으셨", "없으시기"},
        {"MYEkTA", ReplacePhr__Special_MYEkTA_TRE, ReplacePhr__Special_MYEkTA_PTE,
         ReplacePhr__Special_MYEkTA_NME, kMeok, "드시다", "드셨", "드시기"},
    };
    // Made once and reused for each row, so a builder that changed its ending record could spoil
    // the rows after it.
    Mrec *da = g.rec(kDa), *eoss = g.rec(kEoss), *gi = g.rec(kGi);
    for (const Case &c : cases) {
        Mrec *stem = g.rec(c.stem);
        // The ending comes before the stem in a builder's arguments. Both are Mrec pointers, so
        // swapping them would still compile.
        auto call = [&](Builder b, Mrec *ending) {
            return answer([&](char *buf, int n) { return b(g.h(), ending, stem, buf, n); });
        };
        EXPECT_EQ(call(c.tre, da), c.da) << c.name;
        EXPECT_EQ(call(c.pte, eoss), c.eoss) << c.name;
        EXPECT_EQ(call(c.nme, gi), c.gi) << c.name;
        // each builder takes only its own kind of ending
        EXPECT_EQ(call(c.tre, eoss), "") << c.name;
        // The wrong kinds go round in a circle: 었 to the terminal builder, 기 to the pre-final one,
        // 다 to the nominal one.
        EXPECT_EQ(call(c.pte, gi), "") << c.name;
        EXPECT_EQ(call(c.nme, da), "") << c.name;
        // With a null handle, a null buffer and size 0 together, the builder has to return before
        // it writes even an empty string.
        EXPECT_EQ(c.tre(nullptr, da, stem, nullptr, 0), 0) << c.name;
    }
    // The nominal builder of class 224 goes by the stem's sub-state.
    Mrec *ani = g.rec(S(V, "아니").irv(IRV_ETC).etc(IRV_ETC_ANI));
    // 기 is a valid nominal ending and the class is right, so the empty answer can come only from
    // the sub-state of 아니.
    auto etc = [&](char *b, int n) { return ReplacePhr__IRV_ETC_NME(g.h(), gi, ani, b, n); };
    EXPECT_EQ(answer(etc), "");
}

// A form is written only when it fits the caller's buffer whole.
TEST(ReplacePhr_Mares_Sub, FormsFitTheBuffer)
{
    Gen g;
    // The rows are chosen to finish in different ways, because each place that adds text needs its
    // own length check: a copied word, a shortened ending, a fixed part, a replaced ending, 느 with
    // the words behind it, and the 계 stem.
    struct Case {
        const char *name;
        Reading r;
    } cases[] = {
        {"ㅣ and the word", {{kJap}, {kDa}}},
        {"rule C", {{kJap}, {kNeunda}}},
        {"the fixed part of a harmony ending", {{kJap}, {kEoseo}}},
        {"the form without 으", {{kJap}, {kEumyeon}}},
        {"a pre-final ending and 느", {{kJap}, {kEoss, Rec(S(E, "냐")).type(32), kReul}}},
        {"a nominal ending", {{kJap}, {kGi, kReul}}},
        {"계", {{S(X, "있").exist(EXIST_ISS)}, {kEoss, kDaWord}}},
    };
    for (const Case &c : cases) {
        Mares *r = g.reading(c.r);
        auto sub = [&](char *b, int n) { return ReplacePhr_Mares_Sub(r, g.h(), b, n); };
        std::string full = answer(sub);
        // Must stop the test. With an empty form the length would be 0, the loop would not run,
        // and the last comparison would match empty with empty and pass.
        ASSERT_NE(full, "") << c.name;
        // The buffer holds jamo codes and answer() gives back readable text, so the length is
        // taken after converting again. 잡으시다 counts nine bytes: three for 잡 and two for each of
        // the other syllables.
        int len = static_cast<int>(jsc(full).size());
        // Runs up to and including len, where the text itself would fit but its closing zero would
        // not. For 잡으시다 that refuses sizes 1 to 9.
        for (int size = 1; size <= len; ++size)
            EXPECT_EQ(answer(sub, size), "") << c.name << " in " << size << " bytes";
        // One byte for the closing zero is all that is needed on top; a stricter check in the
        // builders would fail here.
        EXPECT_EQ(answer(sub, len + 1), full) << c.name;
    }
}

// A stem as long as a packed dictionary allows overflows no buffer.
TEST(ReplacePhr_Mares_Sub, LongStems)
{
    // The danger is in working buffers between the stem and the caller, so the stem is made far
    // longer than any ordinary word.
    Gen g;
    std::string word;
    // At two bytes for 가 the loop stops at exactly 1000 bytes, which is 500 syllables.
    while (word.size() < 1000)
        word += jsc("가");
    Mares *r = g.reading({{SJ(V, word).sound(64)}, {kEoss, kDaWord}});
    auto sub = [&](char *b, int n) { return ReplacePhr_Mares_Sub(r, g.h(), b, n); };
    // Far too small for the stem, so the answer must be no form, not a cut one.
    EXPECT_EQ(answer(sub, 256), "");
    // 셨다 adds five bytes, so 1005 and the closing zero fit into 1024. The comparison is made in
    // jamo because word is kept that way.
    EXPECT_EQ(jsc(answer(sub, 1024)), word + jsc("셨다"));
}
