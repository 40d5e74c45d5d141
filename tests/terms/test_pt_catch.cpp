// Term catchers on hand-built readings: dictionary forms by irregular class,
// auxiliary, suffix and existential state, compound units under the options,
// the noun-and-suffix terms, guesses, the duplicate test and the filters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/_x_fun.h"
#include "analysis/mr_mrsln.h"
#include "codes/_jscode.h"
#include "terms/_gmf_opt.h"
#include "terms/pt_catch.h"
#include "term_fixture.h"

using ksptest::jsc;
using termfix::Rec;
using termfix::S;
using termfix::SJ;
using termfix::T;
using Terms = std::vector<std::string>;

namespace {

// Appended to jsc() text for a stem that breaks off inside a syllable: 흘 and this byte are what is
// left of 흐르 in 흘러.
const std::string kRyeu = std::string(1, static_cast<char>(JSC_CHO_R)); // a lone initial ㄹ

// A fresh handle without dictionaries, freed with the object.
struct Handle {
    PttH *h = CreatePttH();
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot
    // stand in a constructor. Options set on a handle stay set, so the table tests that change
    // options make a new one for each case.
    Handle() { EXPECT_NE(h, nullptr); }
    ~Handle() { FreePttH(&h); }
};

// Without allo() the stem counts as the basic form. The flag matters as much as the bytes: 걸 with
// IRV_T gives 걸다 as a basic stem, but 걷다 as an allomorph.
rulefix::Spec verb(const std::string &jamo, int irv, int pumsa = PUMSA_VERB)
{
    return SJ(pumsa, jamo).irv(irv);
}

// The default 다 serves where the ending does not matter and a reading merely has to have one.
rulefix::Spec ending(const char *utf8 = "다")
{
    return S(PUMSA_ENDING, utf8);
}

// A basic stem just gets 다, while an allomorph first has its altered end put back: 사 with IRV_R
// becomes 살다, 흘ㄹ with IRV_RY becomes 흐르다. Where the stem is too short for the change, or the state
// that selects the form is missing, the wanted list is empty. The catcher must still return 1
// then, since caught() expects that for each row.
TEST(CatchPtt_KscVerb, DictionaryFormsByIrregularClass)
{
    termfix::Readings reads;
    struct Case {
        const char *name;
        rulefix::Spec stem;
        Terms want;
    } cases[] = {
        {"regular", verb(jsc("먹"), IRV_NON), {T("먹다", 7)}},
        {"regular allomorph", verb(jsc("먹"), IRV_NON).allo(), {T("먹다", 7)}},
        {"ㄷ allomorph", verb(jsc("걸"), IRV_T).allo(), {T("걷다", 7)}},
        {"ㄷ basic stem", verb(jsc("걸"), IRV_T), {T("걸다", 7)}},
        {"ㄹ", verb(jsc("사"), IRV_R).allo(), {T("살다", 7)}},
        {"ㅂ", verb(jsc("도오"), IRV_P).allo(), {T("돕다", 7)}},
        {"ㅂ from one byte", verb("\x8D", IRV_P).allo(), {}},
        {"ㅅ", verb(jsc("이"), IRV_S).allo(), {T("잇다", 7)}},
        {"ㅎ + ㅎ", verb(jsc("파라"), IRV_H, PUMSA_ADJ).allo().hallo(2),
         {T("파랗다", 8)}},
        {"ㅎ with ㅓ", verb(jsc("누") + kRyeu, IRV_H, PUMSA_ADJ).allo()
                           .hallo(4).hstate(32),
         {T("누렇다", 8)}},
        {"ㅎ with ㅑ", verb(jsc("하") + "\x8D", IRV_H, PUMSA_ADJ).allo()
                           .hallo(4).hstate(64),
         {T("하얗다", 8)}},
        {"ㅎ with ㅕ", verb(jsc("부") + "\x8D", IRV_H, PUMSA_ADJ).allo()
                           .hallo(4).hstate(96),
         {T("부옇다", 8)}},
        {"ㅎ, H state 0 and no bound dictionary", verb(jsc("누") + kRyeu, IRV_H, PUMSA_ADJ).allo()
                           .hallo(4),
         {}},
        {"ㅎ without an H allomorph state", verb(jsc("파라"), IRV_H, PUMSA_ADJ).allo(), {}},
        {"ㅎ basic stem", verb(jsc("파랗"), IRV_H, PUMSA_ADJ), {T("파랗다", 8)}},
        {"러", verb(jsc("이르") + "\xC9", IRV_RYE).allo(), {T("이르다", 7)}},
        {"르", verb(jsc("흘") + kRyeu, IRV_RY).allo(), {T("흐르다", 7)}},
        {"르 from one byte", verb(kRyeu, IRV_RY).allo(), {}},
        {"거라", verb(jsc("가"), IRV_KYERA).allo(), {T("가다", 7)}},
        {"너라", verb(jsc("오"), IRV_NYERA).allo(), {T("오다", 7)}},
        {"우", verb("\x93", IRV_U).allo(), {T("푸다", 7)}},
        {"여", verb(jsc("해"), IRV_IYE).allo(), {T("하다", 7)}},
        {"으", verb(jsc("예") + "\x8A", IRV_Y, PUMSA_ADJ).allo(), {T("예쁘다", 8)}},
        {"이", verb(jsc("가") + "\x8E", IRV_I).allo(), {T("가지다", 7)}},
        {"기타 아니", verb(jsc("아니"), IRV_ETC, PUMSA_ADJ).etc(2),
         {T("아니다", 8)}},
        {"기타 놓 allomorph", verb(jsc("노"), IRV_ETC).allo().etc(10),
         {T("놓다", 7)}},
        {"기타 놓 basic", verb(jsc("놓"), IRV_ETC).etc(10),
         {T("놓다", 7)}},
        {"기타 ㅚ allomorph", verb(jsc("도"), IRV_ETC).allo().etc(12),
         {T("되다", 7)}},
        {"기타 without a sub-state", verb(jsc("가"), IRV_ETC), {}},
        {"기타 allomorph without a sub-state", verb(jsc("가"), IRV_ETC).allo(), {}},
    };
    // No row changes an option, so one handle serves them all.
    Handle t;
    for (const Case &c : cases) {
        const Mares *r = reads({c.stem}, {ending()});
        // caught() starts from an empty list each time. With one shared list the second 먹다 row
        // would be dropped as a duplicate of the first.
        EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscVerb, r), c.want) << c.name;
    }
}

// Looks at the fields behind the text: the irregular class becomes the term's sub-state, and the
// reading's id, 4 here, is carried into the term.
TEST(CatchPtt_KscVerb, SubStatesAndTheirTerms)
{
    termfix::Readings reads;
    Handle t;
    const Mares *r = reads({verb(jsc("도오"), IRV_P).allo()}, {ending()}, 4);
    Prcln *l = CreatePrcln();
    ASSERT_EQ(CatchPtt_KscVerb(t.h, "", r, l), 1);
    ASSERT_EQ(GetPrcln_LinkNum(l), 1);
    // Borrowed from the list, so the checks on p have to come before FreePrcln.
    const Prec *p = DragPrcln_Head(l);
    EXPECT_EQ(GetPrcif_Pme(p), IRV_P);
    EXPECT_EQ(GetPrcif_Ps(p), PTT_PS_ANAL);
    EXPECT_EQ(GetPrcif_Pse(p), PTT_PSE_SINGLE);
    EXPECT_EQ(GetPrec_MaID(p), 4);
    FreePrcln(&l);

    // Not a predicate stem, or no stem: not taken.
    const Mares *noun = reads({S(PUMSA_NOUN, "책")}, {});
    l = CreatePrcln();
    EXPECT_EQ(CatchPtt_KscVerb(t.h, "", noun, l), 0);
    // The text argument may be empty, as the call above that succeeds shows, but not null: the
    // same reading r is refused here and nothing is added.
    EXPECT_EQ(CatchPtt_KscVerb(t.h, nullptr, r, l), 0);
    EXPECT_EQ(GetPrcln_LinkNum(l), 0);
    FreePrcln(&l);
}

// Pins the longest stem that still gives a term. The 250-byte stem is an allomorph, so it goes
// through rebuilding; the 251-byte one is regular and still gives nothing.
TEST(CatchPtt_KscVerb, LongStemsAndAuxiliariesGiveNoTerm)
{
    Handle t;
    std::string g250(250, static_cast<char>(JSC_CHO_G)), g251(251, static_cast<char>(JSC_CHO_G));
    termfix::Readings reads;
    const Mares *at = reads({verb(g250, IRV_P).allo()}, {ending()});
    const Mares *past = reads({verb(g251, IRV_NON)}, {ending()});
    Terms got = termfix::caught(t.h, CatchPtt_KscVerb, at);
    ASSERT_EQ(got.size(), 1u) << "250 bytes are rebuilt";
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscVerb, past), Terms{});
    // A too long auxiliary costs only its own term. The stem's 먹다 has to stay in the list.
    const Mares *aux = reads({verb(jsc("먹"), IRV_NON)}, {SJ(PUMSA_AUX, g251), ending()});
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscVerb, aux), Terms{T("먹다", 7)});
}

rulefix::Spec aux(const std::string &jamo, int state)
{
    // Inside Case the field of the same name hides this function, but the table rows stand outside
    // the struct and still call it.
    return SJ(PUMSA_AUX, jamo).aux(state);
}

// A reading with an auxiliary gives two terms, the stem's and then that of stem and auxiliary
// together. The second keeps the altered stem: 도오 gives 돕다 by itself, yet with 와주 the word is
// 도와주다. The state says how the auxiliary's end is restored, so 게하 with AUX_HA and 게해 with AUX_HAE
// both end as 먹게하다.
TEST(CatchPtt_KscVerb, AuxiliariesInTheirDictionaryForm)
{
    termfix::Readings reads;
    struct Case {
        const char *name;
        rulefix::Spec stem, aux;
        const char *want; // the auxiliary term's word; nullptr for none
    } cases[] = {
        {"NON", verb(jsc("도오"), IRV_P).allo(), aux("\xA3" + jsc("주"), AUX_NON), "도와주다"},
        {"HA", verb(jsc("먹"), IRV_NON), aux(jsc("게하"), AUX_HA), "먹게하다"},
        {"HAE", verb(jsc("먹"), IRV_NON), aux(jsc("게해"), AUX_HAE), "먹게하다"},
        {"IAVOID", verb(jsc("예") + "\x8A", IRV_Y, PUMSA_ADJ).allo(), aux("\xA7\x8E", AUX_IAVOID),
         "예뻐지다"},
        {"RAVOID", verb(jsc("먹"), IRV_NON), aux(jsc("지마"), AUX_RAVOID), "먹지말다"},
        {"ETC_A", verb(jsc("먹"), IRV_NON), aux(jsc("어보"), AUX_ETC_A), "먹어보다"},
        {"ETC_AE", verb(jsc("먹"), IRV_NON), aux(jsc("어보"), AUX_ETC_AE), "먹어보다"},
        {"ETC_O", verb(jsc("먹"), IRV_NON), aux(jsc("어보"), AUX_ETC_O), "먹어보다"},
        {"ISS", verb(jsc("먹"), IRV_NON), aux(jsc("고있"), AUX_ISS), "먹고있다"},
        {"R", verb(jsc("먹"), IRV_NON), aux(jsc("어버리"), AUX_R), "먹어버리다"},
        {"SHAPE: final 고", verb(jsc("먹"), IRV_NON), aux(jsc("어보고"), AUX_SHAPE), "먹어보다"},
        {"SHAPE: final 오", verb(jsc("먹"), IRV_NON), aux(jsc("어보오"), AUX_SHAPE), "먹어볼다"},
        {"SHAPE: another ㅗ", verb(jsc("먹"), IRV_NON), aux(jsc("어보"), AUX_SHAPE), "먹어보"},
        {"SHAPE: ㅗ alone", verb(jsc("먹"), IRV_NON), aux("\xAD", AUX_SHAPE), nullptr},
        {"SHAPE: final ㅐ", verb(jsc("먹"), IRV_NON), aux(jsc("어대"), AUX_SHAPE), "먹어다다"},
        {"SHAPE: final ㄴ", verb(jsc("먹"), IRV_NON), aux(jsc("어보는"), AUX_SHAPE), "먹어보다"},
        {"SHAPE: ㄴ in two bytes", verb(jsc("먹"), IRV_NON), aux("\x84\xC5", AUX_SHAPE), nullptr},
        {"SHAPE: another end", verb(jsc("먹"), IRV_NON), aux(jsc("어가"), AUX_SHAPE), nullptr},
    };
    Handle t;
    for (const Case &c : cases) {
        const Mares *r = reads({c.stem}, {c.aux, ending()});
        Terms got = termfix::caught(t.h, CatchPtt_KscVerb, r);
        // Must be fatal, because front() below is undefined on an empty vector.
        ASSERT_FALSE(got.empty()) << c.name;
        // The stem's term is taken as it came, since the dictionary forms have their own test.
        // Comparing whole lists still shows a missing auxiliary term or one too many.
        Terms want{got.front()};
        if (c.want)
            want.push_back(T(c.want, PUMSA_AUX));
        EXPECT_EQ(got, want) << c.name;
    }
}

// The form follows the state and not the text: the same 있 gives 있다 with EXIST_ISS and no term
// without a state. The prefinal 었 stands in every row to show that what follows the stem leaves
// the term unchanged.
TEST(CatchPtt_KscExist, ExistentialsByState)
{
    termfix::Readings reads;
    auto exist = [](const std::string &jamo, int state) {
        return SJ(PUMSA_EXIST, jamo).exist(state);
    };
    struct Case {
        const char *name;
        rulefix::Spec stem;
        Terms want;
    } cases[] = {
        {"있다", exist(jsc("있"), EXIST_ISS), {T("있다", 11)}},
        {"없다", exist(jsc("없"), EXIST_YEPS), {T("없다", 11)}},
        {"계시다, allomorph", exist(jsc("계") + "\x8B", EXIST_KIYESI).allo(), {T("계시다", 11)}},
        {"계시다", exist(jsc("계시"), EXIST_KIYESI), {T("계시다", 11)}},
        {"no state", S(PUMSA_EXIST, "있"), {}},
    };
    Handle t;
    for (const Case &c : cases) {
        const Mares *r = reads({c.stem}, {S(PUMSA_PREFINAL, "었"), ending()});
        EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscExist, r), c.want) << c.name;
    }
    const Mares *noun = reads({S(PUMSA_NOUN, "책")}, {});
    Prcln *l = CreatePrcln();
    // Returning 0 means the reading is not this catcher's. That differs from the row without a
    // state, where the reading is taken, the result is 1 and the list stays empty.
    EXPECT_EQ(CatchPtt_KscExist(t.h, "", noun, l), 0);
    FreePrcln(&l);
}

rulefix::Spec suffix(const std::string &jamo, int state)
{
    return SJ(PUMSA_PSUFFIX, jamo).vsfix(state);
}

// This function writes the form into a buffer and needs neither handle nor list. Each suffix is
// tried as basic form and as allomorph, and both must end in the same dictionary form: 스럽 and 스러우
// both give 스럽다. For 대, 있, 없 and 받 the bytes are equal in both, so there the flag alone must not
// change anything.
TEST(CatchPtt_JscVsf, SuffixFormsByStateAndAllomorph)
{
    struct Case {
        int state;
        const char *word, *plain;
        std::string allo; // the allomorph's jamo bytes
        const char *altered;
    } cases[] = {
        {VSF_HA, "하", "하다", jsc("해"), "하다"},
        {VSF_TOI, "되", "되다", jsc("도"), "되다"},
        {VSF_SEULEOB, "스럽", "스럽다", jsc("스러우"), "스럽다"},
        {VSF_I, "이", "이다", "\x8D", "이다"},
        {VSF_DAB, "답", "답다", jsc("다우"), "답다"},
        {VSF_SIKI, "시키", "시키다", jsc("시") + "\x91", "시키다"},
        {VSF_DAE, "대", "대다", jsc("대"), "대다"},
        {VSF_GEORI, "거리", "거리다", jsc("거") + "\x87", "거리다"},
        {VSF_ISS, "있", "있다", jsc("있"), "있다"},
        {VSF_EOBS, "없", "없다", jsc("없"), "없다"},
        {VSF_DANGHA, "당하", "당하다", jsc("당해"), "당하다"},
        {VSF_MANHA, "만하", "만하다", jsc("만해"), "만하다"},
        {VSF_BAD, "받", "받다", jsc("받"), "받다"},
    };
    for (const Case &c : cases) {
        char out[PTT_FORM_SIZE];
        // Records from make() belong to the test and are freed with FreeMrec below, unlike those
        // that Readings builds in its pool.
        Mrec *plain = rulefix::make(suffix(jsc(c.word), c.state));
        Mrec *allo = rulefix::make(suffix(c.allo, c.state).allo());
        ASSERT_EQ(CatchPtt_JscVsf(plain, out, sizeof out), 1) << c.word;
        EXPECT_EQ(ksptest::jscText(out), c.plain) << c.word;
        ASSERT_EQ(CatchPtt_JscVsf(allo, out, sizeof out), 1) << c.word << ", allomorph";
        EXPECT_EQ(ksptest::jscText(out), c.altered) << c.word << ", allomorph";
        FreeMrec(&plain);
        FreeMrec(&allo);
    }
}

// The form and its terminating NUL must fit into the size, or nothing is written. 다 takes two
// bytes and ㅣ one, so 252 + 1 + 2 = 255 just fits into 256, while 253 + 1 + 2 = 256 leaves no room
// for the NUL. A cut longer than the word is refused as well: two bytes off two leave 0, and the
// restored end with 다 makes 3.
TEST(CatchPtt_JscVsf, WritesOnlyWhatFitsAndWhatIsCut)
{
    std::string i = std::string(1, static_cast<char>(JSC_JUNG_I));
    struct Case {
        const char *name;
        std::string word;
        int state;
        bool allo;
        int size;
        int want; // bytes of the form, -1 for none
    } cases[] = {
        {"252 bytes and ㅣ다", std::string(252, 'a'), VSF_I, true, 256, 255},
        {"253 bytes and ㅣ다", std::string(253, 'a'), VSF_I, true, 256, -1},
        {"253 bytes and 다", std::string(253, 'a'), VSF_I, false, 256, 255},
        {"254 bytes and 다", std::string(254, 'a'), VSF_I, false, 256, -1},
        {"the buffer's size, less one", std::string(3, 'a'), VSF_HA, false, 4, -1},
        {"a word as long as the buffer", std::string(4, 'a'), VSF_HA, false, 4, -1},
        {"a cut of two from one byte", i, VSF_SEULEOB, true, 256, -1},
        {"a cut of two from two bytes", i + i, VSF_SEULEOB, true, 256, 3},
        {"no state", jsc("하"), 0, false, 256, -1},
    };
    for (const Case &c : cases) {
        // For state 0 vsfix() is not called at all, so the record is one that never had a suffix
        // state.
        rulefix::Spec m = c.state ? suffix(c.word, c.state) : SJ(PUMSA_PSUFFIX, c.word);
        Mrec *rec = rulefix::make(c.allo ? m.allo() : m);
        std::vector<char> out(static_cast<size_t>(c.size) + 8, 'x'); // room to see a spill
        int got = CatchPtt_JscVsf(rec, out.data(), c.size);
        EXPECT_EQ(got, c.want >= 0 ? 1 : 0) << c.name;
        // Reading the buffer as a C string also checks the refusals: the 'x' filling must have
        // been replaced by an empty string, not left as it was.
        EXPECT_EQ(static_cast<int>(std::string(out.data()).size()), c.want >= 0 ? c.want : 0)
            << c.name;
        // The first byte after the given size. A NUL written one place too far would show up here.
        EXPECT_EQ(out[static_cast<size_t>(c.size)], 'x') << c.name << ": written past the size";
        FreeMrec(&rec);
    }
    Mrec *noun = rulefix::make(S(PUMSA_NOUN, "하"));
    char out[8] = "x";
    // A record that is no suffix is refused, but the buffer is still emptied, so a caller never
    // sees its old content.
    EXPECT_EQ(CatchPtt_JscVsf(noun, out, sizeof out), 0);
    EXPECT_EQ(*out, '\0');
    EXPECT_EQ(CatchPtt_JscVsf(nullptr, out, sizeof out), 0);
    EXPECT_EQ(CatchPtt_JscVsf(noun, nullptr, 8), 0);
    FreeMrec(&noun);
}

rulefix::Spec noun(const char *utf8, int pumsa = PUMSA_NOUN)
{
    return S(pumsa, utf8);
}

// An ending marked this way is treated as if 하다 stood before it: 공부 and 게 give 공부하다, as in 공부하게
// shortened to 공부게.
Rec sp40()
{
    return Rec(ending("게")).spchk40(4);
}

// The list normally gets the noun's term and then the noun with the suffix's dictionary form.
// Turning the first option off drops the noun, except before 이, where the noun stays and 학생이다
// goes. In strict mode a noun of one syllable needs flag 128 to form the longer term: 일 gives 일하다
// with it and just 일 without it. 없다 is exempt, and two syllables are enough by themselves.
TEST(CatchPtt_KscVerbSfx, NounAndSuffixTerms)
{
    termfix::Readings reads;
    struct Case {
        const char *name;
        std::vector<Rec> ci, fi;
        int preCatch, strict;
        Terms want;
    } cases[] = {
        {"noun + 하다", {noun("공부")}, {suffix(jsc("하"), VSF_HA), ending()}, 1, 0,
         {T("공부", 1), T("공부하다", 17)}},
        {"noun + 해, allomorph", {noun("공부")}, {suffix(jsc("해"), VSF_HA).allo(), ending()}, 1, 0,
         {T("공부", 1), T("공부하다", 17)}},
        {"without the noun", {noun("공부")}, {suffix(jsc("하"), VSF_HA), ending()}, 0, 0,
         {T("공부하다", 17)}},
        {"noun + 이다", {noun("학생")}, {suffix(jsc("이"), VSF_I), ending()}, 1, 0,
         {T("학생", 1), T("학생이다", 17)}},
        {"noun + 이다 without the noun option", {noun("학생")}, {suffix(jsc("이"), VSF_I), ending()},
         0, 0, {T("학생", 1)}},
        {"a compound before the suffix", {noun("한국"), noun("음식")},
         {suffix(jsc("하"), VSF_HA), ending()}, 1, 0,
         {T("한국", 1, "분석어-복합-단위어"), T("한국음식하다", 17)}},
        {"an ending with SPCHK40", {noun("공부")}, {sp40()}, 1, 0,
         {T("공부", 1), T("공부하다", 17)}},
        {"an ending with SPCHK40 without the noun", {noun("공부")}, {sp40()}, 0, 0, {}},
        {"strict: a one-syllable noun without the flag", {noun("일")},
         {suffix(jsc("하"), VSF_HA), ending()}, 1, 1, {T("일", 1)}},
        {"strict: with the flag", {noun("일").flags(128)},
         {suffix(jsc("하"), VSF_HA), ending()}, 1, 1, {T("일", 1), T("일하다", 17)}},
        {"strict: 없다 always", {noun("일")}, {suffix(jsc("없"), VSF_EOBS), ending()}, 1, 1,
         {T("일", 1), T("일없다", 17)}},
        {"strict: two syllables", {noun("공부")}, {suffix(jsc("하"), VSF_HA), ending()}, 1, 1,
         {T("공부", 1), T("공부하다", 17)}},
        {"strict: an ending", {noun("일")}, {sp40()}, 1, 1, {T("일", 1)}},
        {"a verb stem and a suffix", {verb(jsc("먹"), IRV_NON)},
         {suffix(jsc("되"), VSF_TOI), ending()}, 1, 0, {T("먹되다", 17)}},
        {"a verb stem and an ending", {verb(jsc("먹"), IRV_NON)}, {sp40()}, 1, 0, {}},
    };
    for (const Case &c : cases) {
        // Both options are kept in the handle, so a new one per row keeps the rows independent of
        // their order.
        Handle t;
        ASSERT_EQ(SetPtopt_PreCatchFromVsf(t.h, c.preCatch), 1);
        ASSERT_EQ(SetPtopt_VerbSfx_Strict(t.h, c.strict), 1);
        const Mares *r = reads(c.ci, c.fi);
        EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscVerbSfx, r), c.want) << c.name;
    }
    // The suffix state is the term's sub-state; 16 for an ending.
    Handle t;
    // The handle has its default options here, under which the noun comes first. That is why two
    // terms are expected and the tail is the one with the suffix.
    const Mares *r = reads({noun("공부")}, {suffix(jsc("되"), VSF_TOI), ending()});
    const Mares *e = reads({noun("공부")}, {sp40()});
    for (const Mares *x : {r, e}) {
        Prcln *l = CreatePrcln();
        ASSERT_EQ(CatchPtt_KscVerbSfx(t.h, "", x, l), 1);
        ASSERT_EQ(GetPrcln_LinkNum(l), 2);
        // An ending has no suffix state of its own, so its term gets that of 하다, the suffix it
        // stands for.
        EXPECT_EQ(GetPrcif_Pme(DragPrcln_Tail(l)), x == r ? VSF_TOI : VSF_HA);
        FreePrcln(&l);
    }
    // Not taken without a suffix or an SPCHK40 ending first.
    const Mares *none = reads({noun("공부")}, {ending("를")});
    Prcln *l = CreatePrcln();
    EXPECT_EQ(CatchPtt_KscVerbSfx(t.h, "", none, l), 0);
    FreePrcln(&l);
}

// The verb catcher hands a reading on when a suffix follows the stem, and 먹 with 되 then gives 먹되다
// without a separate 먹다. Before an SPCHK40 ending, flag 128 on the stem decides: with it the
// suffix catcher takes the reading and finds no term for a verb stem, without it the ordinary 먹다
// results.
TEST(CatchPtt_KscVerb, SuffixesFirstGoToTheSuffixCatcher)
{
    termfix::Readings reads;
    Handle t;
    rulefix::Spec flagged = verb(jsc("공부"), IRV_NON).flags(128);
    // A stem with suffix flag 128 before an SPCHK40 ending: no term at all.
    const Mares *spchk = reads({flagged}, {sp40()});
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscVerb, spchk), Terms{});
    const Mares *plain = reads({verb(jsc("먹"), IRV_NON)}, {sp40()});
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscVerb, plain), Terms{T("먹다", 7)});
    const Mares *sfx = reads({verb(jsc("먹"), IRV_NON)}, {suffix(jsc("되"), VSF_TOI), ending()});
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscVerb, sfx), Terms{T("먹되다", 17)});
}

// By default only the first unit is enrolled, with a leading prefix joined to it. With that option
// off come the whole, the single units, and then the shorter spans ordered by where they start. A
// compound takes its part of speech from its last unit: 신기술 is 1 like 기술, but 기술들 is 19 like 들.
TEST(EnrollPtt_CpNounPrec, CompoundsUnderTheOptions)
{
    termfix::Readings reads;
    using Opts = std::vector<std::pair<int (*)(PttH *, int), int>>;
    std::vector<Rec> abc = {noun("한국"), noun("전통"), noun("음식")};
    std::vector<Rec> prefixed = {noun("신", PUMSA_PREFIX), noun("기술"), noun("들", PUMSA_SUFFIXNOUN)};
    const std::string unit = "분석어-복합-단위어", whole = "분석어-복합-단어",
                      comb = "분석어-복합-결합어";
    struct Case {
        const char *name;
        std::vector<Rec> ci;
        Opts opts;
        // With 0 the whole is not enrolled as a word of its own. When all spans are wanted it then
        // appears among them as a combination, between 한국전통 and 전통음식.
        int wholeFlag;
        Terms want;
    } cases[] = {
        {"the first unit", abc, {}, 1, {T("한국", 1, unit)}},
        {"a prefix and its unit", prefixed, {}, 1, {T("신기술", 1, unit)}},
        {"a prefix alone", {noun("신", PUMSA_PREFIX)}, {}, 1, {}},
        {"undivided", abc, {{SetPtopt_CpNoun_Div, 0}}, 1, {T("한국전통음식", 1, whole)}},
        {"undivided without the whole", abc, {{SetPtopt_CpNoun_Div, 0}}, 0, {}},
        {"every unit and span", abc, {{SetPtopt_CpNoun_FirstUnit, 0}}, 1,
         {T("한국전통음식", 1, whole), T("한국", 1, unit), T("전통", 1, unit), T("음식", 1, unit),
          T("한국전통", 1, comb), T("전통음식", 1, comb)}},
        {"every unit and span, no whole", abc, {{SetPtopt_CpNoun_FirstUnit, 0}}, 0,
         {T("한국", 1, unit), T("전통", 1, unit), T("음식", 1, unit), T("한국전통", 1, comb),
          T("한국전통음식", 1, comb), T("전통음식", 1, comb)}},
        {"prefix and suffix noun units", prefixed, {{SetPtopt_CpNoun_FirstUnit, 0}}, 1,
         {T("신기술들", 19, whole), T("신", 20, unit), T("기술", 1, unit), T("들", 19, unit),
          T("신기술", 1, comb), T("기술들", 19, comb)}},
        {"without prefix and suffix-noun units", prefixed,
         {{SetPtopt_CpNoun_FirstUnit, 0}, {SetPtopt_Prefix_Inc, 0}, {SetPtopt_SfxNoun_Inc, 0}}, 1,
         {T("신기술들", 19, whole), T("기술", 1, unit), T("신기술", 1, comb), T("기술들", 19, comb)}},
        {"verbs only", abc, {{SetPtopt_OnlyVerb, 1}}, 1, {}},
    };
    for (const Case &c : cases) {
        Handle t;
        // Applied in the order written, each pair being a setter and its value. An empty list
        // leaves the defaults.
        for (const auto &[set, v] : c.opts)
            ASSERT_EQ(set(t.h, v), 1) << c.name;
        const Mares *r = reads(c.ci, {});
        Prcln *l = CreatePrcln();
        EXPECT_EQ(EnrollPtt_CpNounPrec(t.h, l, r, c.wholeFlag), 1) << c.name;
        EXPECT_EQ(termfix::texts(l), c.want) << c.name;
        FreePrcln(&l);
    }
}

// Checks where this catcher sends a reading: one unit becomes a plain term, several go through the
// compound rules, and a noun with a suffix gives the same two terms as the suffix catcher. A verb
// stem is refused with 0, so that the verb catcher can have it.
TEST(CatchPtt_KscNonVerb, NounsAndCompounds)
{
    termfix::Readings reads;
    Handle t;
    const Mares *one = reads({noun("책")}, {ending("을")});
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscNonVerb, one), Terms{T("책", 1)});
    const Mares *adverb = reads({noun("정말", PUMSA_ADVERB)}, {});
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscNonVerb, adverb), Terms{T("정말", 6)});
    const Mares *two = reads({noun("한국"), noun("음식")}, {});
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscNonVerb, two),
              Terms{T("한국", 1, "분석어-복합-단위어")});
    const Mares *sfx = reads({noun("공부")}, {suffix(jsc("하"), VSF_HA), ending()});
    EXPECT_EQ(termfix::caught(t.h, CatchPtt_KscNonVerb, sfx),
              (Terms{T("공부", 1), T("공부하다", 17)}));
    const Mares *verbStem = reads({verb(jsc("먹"), IRV_NON)}, {ending()});
    Prcln *l = CreatePrcln();
    EXPECT_EQ(CatchPtt_KscNonVerb(t.h, "", verbStem, l), 0);
    FreePrcln(&l);
}

// The main guess gets the word style and the others the part style. The longest stem is the main
// one, and of 서울 and 마을, equally long, the last. With the minimum size option on, a single term is
// left, the shortest stem, and there a tie goes to the first.
TEST(CatchPtt_KscThinkMrsln, MainAndShortGuesses)
{
    // Guessed readings of 서울으로: 서울 | 으로, 서울으 | 로, 서울으로 (the stems).
    termfix::Readings reads;
    // Builds the readings in the order of the stems and marks them as guessed; the last can be
    // left unmarked to end the run of guesses. The caller frees the result.
    auto guesses = [&reads](std::vector<const char *> stems, bool lastGuessed = true) {
        Mrsln *l = MakeMrsln_JscWord(jsc("서울으로").c_str());
        for (size_t i = 0; i < stems.size(); ++i) {
            bool guessed = i + 1 < stems.size() || lastGuessed;
            const Mares *r = reads({noun(stems[i])}, {}, 0, guessed ? 1 : 0);
            EXPECT_EQ(AdoptMrsln_Mares(l, r), 1);
        }
        return l;
    };
    const std::string word = "추론어-단어", part = "추론어-분리어";
    struct Case {
        const char *name;
        std::vector<const char *> stems;
        int minSize;
        Terms want;
        bool lastGuessed = true;
    } cases[] = {
        {"the longer last stem is the main guess", {"서울", "서울으", "서울으로"}, 0,
         {T("서울", 1, part), T("서울으", 1, part), T("서울으로", 1, word)}},
        {"the longer first stem", {"서울으로", "서울"}, 0,
         {T("서울으로", 1, word), T("서울", 1, part)}},
        {"equal lengths: the last", {"서울", "마을"}, 0, {T("서울", 1, part), T("마을", 1, word)}},
        {"the short guess only", {"서울", "서울으", "서울으로"}, 1, {T("서울", 1, part)}},
        {"the short guess only, first longer", {"서울으로", "서울"}, 1, {T("서울", 1, part)}},
        {"equal lengths: the first", {"서울", "마을"}, 1, {T("서울", 1, part)}},
        {"one guess", {"서울으로"}, 0, {T("서울으로", 1, word)}},
        {"up to the first that is not guessed", {"서울", "서울으", "서울으로"}, 0,
         {T("서울", 1, part), T("서울으", 1, part)}, false},
    };
    for (const Case &c : cases) {
        Handle t;
        ASSERT_EQ(SetPtopt_Guess_MinSize(t.h, c.minSize), 1);
        Mrsln *m = guesses(c.stems, c.lastGuessed);
        Prcln *l = CreatePrcln();
        // The return value is the number of terms added, unlike the catchers of a single reading,
        // which return 1 even when they add none.
        EXPECT_EQ(CatchPtt_KscThinkMrsln(t.h, "", m, l), static_cast<int>(c.want.size())) << c.name;
        EXPECT_EQ(termfix::texts(l), c.want) << c.name;
        FreePrcln(&l);
        ASSERT_EQ(SetPtopt_Guess_Inc(t.h, 0), 1);
        // A new list, so that the 0 comes from the option and not from duplicates of the terms
        // just caught.
        l = CreatePrcln();
        EXPECT_EQ(CatchPtt_KscThinkMrsln(t.h, "", m, l), 0) << c.name << ", guessing off";
        FreePrcln(&l);
        FreeMrsln(&m);
    }
}

// Readings as the analyser gives them: a noun with a particle, a verb, a
// guess after them.
TEST(CatchPtt_KscAnalMrsln, DispatchesByStemUpToTheFirstGuess)
{
    Handle t;
    Mrsln *m = MakeMrsln_JscWord(jsc("x").c_str());
    termfix::Readings reads;
    // The fourth reading is a guess and ends the walk, so 뒤 after it gives no term although it is
    // not guessed. All are built with id 0.
    for (const Mares *r : {reads({noun("책")}, {ending("을")}, 0),
                           reads({verb(jsc("걸"), IRV_T).allo()}, {ending()}, 0),
                           reads({S(PUMSA_EXIST, "있").exist(EXIST_ISS)}, {ending()}, 0),
                           reads({noun("추측")}, {}, 0, 1), reads({noun("뒤")}, {}, 0)})
        ASSERT_EQ(AdoptMrsln_Mares(m, r), 1);
    // InitPgmopt has to run before use. Its defaults filter nothing, so the three terms depend on
    // the stems alone.
    Pgmopt f;
    InitPgmopt(&f);
    Prcln *l = CreatePrcln();
    EXPECT_EQ(CatchPtt_KscAnalMrsln(t.h, "", m, &f, l), 3);
    EXPECT_EQ(termfix::texts(l), (Terms{T("책", 1), T("걷다", 7), T("있다", 11)}));
    std::vector<int> ids;
    for (const Prec *p = DragPrcln_Head(l); p; p = p->Next)
        ids.push_back(GetPrec_MaID(p));
    // Since the readings were built with id 0, these numbers come from their places in the list
    // and not from the fixture.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "each term's reading";
    FreePrcln(&l);
    EXPECT_EQ(CatchPtt_KscAnalMrsln(t.h, "", m, nullptr, nullptr), 0);
    FreeMrsln(&m);
}

// A filter judges a reading by its endings, so one without any ending passes whatever is asked: 가
// alone and 가 with 을 both give 1. Once there is an ending, the feature must be found. The same 었
// passes for its own kind of past and for the group, but not for another kind.
TEST(IsValidPtt_Pgmopt, ReadingsByTheFeaturesOfTheirEndings)
{
    termfix::Readings reads;
    auto past = [] { return S(PUMSA_PREFINAL, "었").tense(64); };
    auto honor = [] { return S(PUMSA_PREFINAL, "시").honorFunc(1); };
    auto quest = [] { return ending("니").endFunc(3); };
    auto adn = [] { return ending("은").adnominal(); };
    struct Case {
        const char *name;
        std::vector<Rec> fi;
        int (*ask)(Pgmopt *, int); // nullptr: NormCheck 1
        int want;
    } cases[] = {
        {"no filter", {past()}, nullptr, 1},
        {"no function part", {}, SetPgmopt_T_Past_n, 1},
        {"no ending", {S(PUMSA_PARTICLE, "을")}, SetPgmopt_T_Past_n, 1},
        {"the past asked for", {past(), ending()}, SetPgmopt_T_Past_n, 1},
        {"another past", {past(), ending()}, SetPgmopt_T_Past_d, 0},
        {"the past group", {past(), ending()}, SetPgmopt_Past, 1},
        {"honorific", {honor(), past(), ending()}, SetPgmopt_H_Subject, 1},
        {"honorific missing", {past(), ending()}, SetPgmopt_Honor, 0},
        {"a question", {quest()}, SetPgmopt_E_Quest_l, 1},
        {"adnominal", {adn()}, SetPgmopt_Adnominal, 1},
        {"adnominal missing", {quest()}, SetPgmopt_Adnominal, 0},
    };
    for (const Case &c : cases) {
        const Mares *r = reads({noun("가")}, c.fi);
        Pgmopt f;
        InitPgmopt(&f);
        if (c.ask) {
            // The normal check lets every reading through, so it has to be off before the single
            // feature counts.
            SetPgmopt_NormCheck(&f, 0);
            c.ask(&f, 1);
        }
        EXPECT_EQ(IsValidPtt_Pgmopt(r, &f), c.want) << c.name;
    }
    const Mares *r = reads({noun("가")}, {});
    // A valid reading without options is refused, not treated as unfiltered.
    EXPECT_EQ(IsValidPtt_Pgmopt(r, nullptr), 0);
    EXPECT_EQ(IsValidPtt_Pgmopt(nullptr, nullptr), 0);
}

// The same word is a duplicate depending on both parts of speech. A verb or adjective (7, 8)
// replaces a listed auxiliary term (10) and brings its sub-state and reading id, while an
// auxiliary arriving second changes nothing. Two verbs must also agree in sub-state, so 7/16 and
// 7/0 both stay. For 1, 11 and 17 the sub-state is ignored.
TEST(TunePrec_MultiState, DuplicatesByPartOfSpeech)
{
    struct Case {
        int listedPm, listedPme, newPm, newPme;
        int dup;
        bool takesOver;
    } cases[] = {
        {10, 0, 10, 16, 1, false}, {10, 0, 7, 0, 1, true},   {10, 0, 8, 48, 1, true},
        {10, 0, 1, 0, 0, false},   {7, 0, 10, 0, 1, false},  {7, 16, 7, 16, 1, false},
        {7, 16, 7, 0, 0, false},   {7, 0, 8, 0, 0, false},   {8, 0, 1, 0, 0, false},
        {1, 0, 1, 5, 1, false},    {1, 0, 17, 0, 0, false},  {17, 16, 17, 32, 1, false},
        {11, 32, 11, 64, 1, false},
    };
    for (const Case &c : cases) {
        Prcln *l = CreatePrcln();
        Prec *listed = MakePrec_Word(jsc("좋아하다").c_str());
        SetPrcif_Pm(listed, c.listedPm);
        SetPrcif_Pme(listed, c.listedPme);
        // Different ids in the two terms show afterwards whose reading the listed one carries.
        listed->MaID = 1;
        // From here the list owns this term and frees it. The pointer stays usable for the checks
        // below, because a takeover changes the listed term in place.
        ASSERT_EQ(AddPrcln_Prec(l, listed), 1);
        Prec *fresh = MakePrec_Word(jsc("좋아하다").c_str());
        SetPrcif_Pm(fresh, c.newPm);
        SetPrcif_Pme(fresh, c.newPme);
        fresh->MaID = 2;
        // Starts at a value the function never reports, so a result it failed to set would be
        // noticed.
        int dup = -1;
        EXPECT_EQ(TunePrec_MultiState(l, fresh, &dup), 1);
        std::string row = std::to_string(c.listedPm) + "/" + std::to_string(c.listedPme) + " " +
                          std::to_string(c.newPm) + "/" + std::to_string(c.newPme);
        EXPECT_EQ(dup, c.dup) << row;
        EXPECT_EQ(GetPrcif_Pm(listed), c.takesOver ? c.newPm : c.listedPm) << row;
        EXPECT_EQ(GetPrcif_Pme(listed), c.takesOver ? c.newPme : c.listedPme) << row;
        EXPECT_EQ(GetPrec_MaID(listed), c.takesOver ? 2 : 1) << row;
        // Another word never decides.
        SetPrec_Word(fresh, jsc("좋다").c_str());
        EXPECT_EQ(TunePrec_MultiState(l, fresh, &dup), 1);
        EXPECT_EQ(dup, 0) << row;
        // The function only compares and never puts the new term into the list, so it is freed
        // separately.
        FreePrec(&fresh);
        FreePrcln(&l);
    }
    int dup;
    EXPECT_EQ(TunePrec_MultiState(nullptr, nullptr, &dup), 0);
}

// 좋아하다 read as 좋 with the auxiliary 아하, then as the verb 좋아하: one
// term, the verb's, with the verb's reading.
TEST(CatchPtt_KscVerb, AnAuxiliaryTermMergesWithTheVerbsTerm)
{
    termfix::Readings reads;
    Handle t;
    const Mares *asAux =
        reads({verb(jsc("좋"), IRV_NON, PUMSA_ADJ)}, {aux(jsc("아하"), AUX_HA), ending()}, 1);
    const Mares *asVerb = reads({verb(jsc("좋아하"), IRV_NON)}, {ending()}, 2);
    Prcln *l = CreatePrcln();
    // Leaves 좋다 and 좋아하다 in the list, the second as an auxiliary's term with reading 1. The next
    // call finds that word and turns it into the verb's term, without adding a third or changing
    // the order.
    ASSERT_EQ(CatchPtt_KscVerb(t.h, "", asAux, l), 1);
    ASSERT_EQ(CatchPtt_KscVerb(t.h, "", asVerb, l), 1);
    EXPECT_EQ(termfix::texts(l), (Terms{T("좋다", 8), T("좋아하다", 7)}));
    EXPECT_EQ(GetPrec_MaID(DragPrcln_Tail(l)), 2);
    FreePrcln(&l);
}

// Enrolling stores a copy and leaves the original with the caller, so p can be given a new word
// and used again, and is freed here at the end.
TEST(EnrollPtt_Prec, VerbsOnlyAndDuplicates)
{
    Handle t;
    Prcln *l = CreatePrcln();
    Prec *p = MakePrec_Word(jsc("책").c_str());
    SetPrcif_Pm(p, 1);
    EXPECT_EQ(EnrollPtt_Prec(t.h, l, p), 1);
    EXPECT_EQ(EnrollPtt_Prec(t.h, l, p), 0) << "a duplicate";
    EXPECT_EQ(GetPrcln_LinkNum(l), 1);
    EXPECT_NE(DragPrcln_Head(l), p) << "a copy";
    ASSERT_EQ(SetPtopt_OnlyVerb(t.h, 1), 1);
    // A new word, so that the refusal below comes from the verbs-only option and not from the
    // duplicate test.
    SetPrec_Word(p, jsc("사과").c_str());
    EXPECT_EQ(EnrollPtt_Prec(t.h, l, p), 0) << "a noun, verbs only";
    // Runs through all values from 0 to 31, so that a part of speech wrongly let through is found
    // as well as one wrongly shut out.
    for (int pm = 0; pm <= 31; ++pm) {
        bool verb = pm == 7 || pm == 8 || pm == 10 || pm == 11 || pm == 17;
        EXPECT_EQ(IsValidPttH_VerbType(t.h, pm), verb ? 1 : 0) << pm;
    }
    ASSERT_EQ(SetPtopt_OnlyVerb(t.h, 2), 1);
    EXPECT_EQ(IsValidPttH_VerbType(t.h, 1), 1) << "only 1 limits";
    EXPECT_EQ(IsValidPttH_VerbType(nullptr, 7), 0);
    EXPECT_EQ(IsValidPttH_PrecVerbType(t.h, nullptr), 0);
    FreePrec(&p);
    FreePrcln(&l);
}

} // namespace
