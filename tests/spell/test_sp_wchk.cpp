// The checks of a known word on hand-built readings: what the dictionaries
// write apart, the confusable links by their bits, compound nouns and
// auxiliaries divided under their options; the sample words they correct;
// and the checks under failing allocations.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/_x_fun.h"
#include "dict/__atta_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__inxi_.h"
#include "kit/hgk_mem.h"
#include "sp_fixture.h"
#include "spell/sp_wchk.h"

using ksptest::jsc;
using spfix::Checker;
using spfix::List;
using spfix::Pool;
using spfix::reading;
using spfix::readings;
using spfix::suggestions;
using spfix::with;

namespace {

// Records with one attribute set, for the rows below.
Mrec *spaced(Mrec *r)
{
    // The space type has a separate setter for particles and for suffix nouns, so the word class
    // of the record picks which one is called. A record of another class would get the suffix noun
    // setter.
    return with(
        r, GetMrcifPumsa(r) == PUMSA_PARTICLE ? SetMrcifParSpaceType : SetMrcifSfxNounSpaceType, 1);
}
// k is a byte offset into the jamo code, not a count of syllables. 한번 is 94 A3 C5 89 A7 C5, so 3
// cuts after 한 and gives "한 번".
Mrec *attav(Mrec *r, int k) { return with(r, SetMrcifAttav, k); }
Mrec *treType(Mrec *r, int type)
{
    // This setter takes a type and a state; the lambda fixes the state at 1 so that it fits the
    // setter-and-value shape the other helpers pass to with().
    return with(
        r, [](Mrcif *m, int t) { return SetMrcifTREState(m, t, 1); }, type);
}
Mrec *harmony(Mrec *r, int vw) { return with(r, SetMrcifVWHarmony, vw); }
Mrec *bsf(Mrec *r, int state) { return with(r, SetMrcifBSFIXState, state); }
Mrec *vsfix(Mrec *r, int state) { return with(r, SetMrcifVSFIXState, state); }
// k is the number of leading bytes of the auxiliary that stay with the verb before it. In 어주 (8D
// A7 8E B4) a length of 2 keeps 어 on the verb and puts the blank before 주; 0 puts the blank before
// the whole auxiliary.
Mrec *trelen(Mrec *r, int k) { return with(r, SetMrcifAuxTreLen, k); }

// The answer tells whether the check could run, not whether it found something: 1 with no
// suggestion is the normal result for a correct word, and 0 means failure. CheckSpc_OptCpNounDiv
// has a third argument and is wrapped in a lambda to fit.
typedef int (*Check)(SpcH *h, Mrsln *list);

// A case of one check: the list it gets, with the handle's options set
// first; the answer and the suggestions it must leave.
struct Case {
    const char *name;
    // A function rather than a finished list, because the records have to come from the pool that
    // runCases makes for each case.
    std::function<List(Pool &)> list;
    int answer;
    // The suggestions as one string, empty for none. The number after # matches the comment ids
    // tested in test_sp_uim.cpp: #1 is spacing, #15 a divided auxiliary, #201 and #202 expressions
    // easily mistaken.
    std::string expected;
    std::function<void(SpcH *)> options = nullptr;
};

// Each case gets its own checker and pool, so neither an option nor a suggestion carries over to
// the next. The options are set before the check runs, as the optional checks depend on them.
void runCases(Check check, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Checker k;
        Pool pool;
        if (c.options)
            c.options(k.h);
        // Declared after the pool so that it is destroyed first, while the records it was built
        // from still exist.
        List l = c.list(pool);
        EXPECT_EQ(check(k.h, l.get()), c.answer);
        EXPECT_EQ(suggestions(k.result()), c.expected);
    }
}

// A noun of n bytes (ASCII, which the jamo code keeps as it is).
Mrec *longNoun(Pool &p, int n) { return spfix::jamoRec(p, std::string(n, 'a'), PUMSA_NOUN); }

// The rows fix where blanks go. A space-type suffix noun or particle gets one before it, and an
// Attav offset puts one inside the morpheme. A content morpheme with an Attav cut gets a blank
// before it as well, but only when another marked content morpheme precedes it. Without any blank
// there is no suggestion, and the answer is still 1.
TEST(CheckSpc_AttachForm, WritesApartWhatTheDictionariesMark)
{
    // The long noun of the length limit: 252 bytes, one blank and the two bytes of 씨 make 255, the
    // longest text that still passes.
    const std::string kLong = std::string(252, 'a');
    runCases(
        CheckSpc_AttachForm,
        {
            {"a suffix noun of the space type",
             [](Pool &p) {
                 return readings(
                     {reading({{p.rec("김", PUMSA_NOUN), spaced(p.rec("씨", PUMSA_SUFFIXNOUN))}})});
             },
             1, "김 씨 #1"},
            {"an Attav cut in a content morpheme",
             [](Pool &p) { return readings({reading({{attav(p.rec("한번", PUMSA_NOUN), 3)}})}); },
             1, "한 번 #1"},
            {"the second of two cut content morphemes gets a blank before it",
             [](Pool &p) {
                 // The offsets differ because the first syllables do: 한 has a final consonant and
                 // takes three bytes, 두 has none and takes two. Both morphemes are cut, so 두번 also
                 // gets a blank before it.
                 return readings({reading({{attav(p.rec("한번", PUMSA_NOUN), 3),
                                            attav(p.rec("두번", PUMSA_NOUN), 2)}})});
             },
             1, "한 번 두 번 #1"},
            {"a space-type suffix noun counts among the cut morphemes",
             [](Pool &p) {
                 // 씨 and 한번 make two marked morphemes, so 한번 is set off from 씨. In the row that
                 // follows, the plain noun 김 does not count and 한번 stays attached to it.
                 return readings(
                     {reading({{p.rec("김", PUMSA_NOUN), spaced(p.rec("씨", PUMSA_SUFFIXNOUN)),
                                attav(p.rec("한번", PUMSA_NOUN), 3)}})});
             },
             1, "김 씨 한 번 #1"},
            {"a single cut morpheme after another gets no blank before it",
             [](Pool &p) {
                 return readings(
                     {reading({{p.rec("김", PUMSA_NOUN), attav(p.rec("한번", PUMSA_NOUN), 3)}})});
             },
             1, "김한 번 #1"},
            {"a particle of the space type",
             [](Pool &p) {
                 return readings({reading({{p.rec("학교", PUMSA_NOUN)}},
                                          {{spaced(p.rec("처럼", PUMSA_PARTICLE))}})});
             },
             1, "학교 처럼 #1"},
            {"a particle of the space type with an Attav cut",
             [](Pool &p) {
                 // Both marks apply to one particle: the space type puts a blank before it, and
                 // the offset 4 cuts after 에서, two syllables of two bytes each.
                 return readings(
                     {reading({{p.rec("학교", PUMSA_NOUN)}},
                              {{attav(spaced(p.rec("에서부터", PUMSA_PARTICLE)), 4)}})});
             },
             1, "학교 에서 부터 #1"},
            {"a function morpheme with an Attav cut",
             [](Pool &p) {
                 return readings({reading({{p.rec("먹", PUMSA_VERB)}},
                                          {{attav(p.rec("을수", PUMSA_ENDING), 3)}})});
             },
             1, "먹을 수 #1"},
            {"only the first reading",
             [](Pool &p) {
                 // The second reading alone would give "김 씨", as in the first row, so an empty
                 // result shows that it was not used.
                 return readings(
                     {reading({{p.rec("김씨", PUMSA_NOUN)}}),
                      reading({{p.rec("김", PUMSA_NOUN), spaced(p.rec("씨", PUMSA_SUFFIXNOUN))}})});
             },
             1, ""},
            {"nothing marked",
             [](Pool &p) {
                 return readings(
                     {reading({{p.rec("학교", PUMSA_NOUN)}}, {{p.rec("에", PUMSA_PARTICLE)}})});
             },
             1, ""},
            {"no reading", [](Pool &) { return readings({}); }, 1, ""},
            {"a text of 255 bytes",
             [](Pool &p) {
                 return readings(
                     {reading({{longNoun(p, 252), spaced(p.rec("씨", PUMSA_SUFFIXNOUN))}})});
             },
             1, kLong + " 씨 #1"},
            {"a text of 256 bytes fails",
             [](Pool &p) {
                 // One byte more than the row before: 253 + 1 + 2 = 256. The check answers 0 and
                 // leaves no suggestion rather than a shortened one.
                 return readings(
                     {reading({{longNoun(p, 253), spaced(p.rec("씨", PUMSA_SUFFIXNOUN))}})});
             },
             0, ""},
        });
}

// Offsets from the dictionary that do not cut the word: the morpheme is
// written whole and counts as no cut.
TEST(CheckSpc_AttachForm, OffsetsThatAreNoCutLeaveTheWordWhole)
{
    // 한번 is 94 A3 C5 89 A7 C5: offsets 1 and 2 lie inside 한, 6 is its length.
    for (int k : {1, 2, 6, 7, 127, 200, 255}) {
        // Offsets from 7 up run past the end of 한번, and 200 and 255 would turn negative if the
        // value were read as a signed byte.
        SCOPED_TRACE(k);
        Checker c;
        Pool p;
        // The function part carries a bad offset too: 을수 is five bytes long, so 9 lies beyond it.
        // Content and function morphemes are thus both tried in one list.
        List l = readings({reading({{attav(p.rec("한번", PUMSA_NOUN), k)}},
                                   {{attav(p.rec("을수", PUMSA_ENDING), 9)}})});
        EXPECT_EQ(CheckSpc_AttachForm(c.h, l.get()), 1);
        EXPECT_EQ(suggestions(c.result()), "");
    }
    // An offset that is no cut does not count: the other cut morpheme gets no
    // blank before it.
    Checker c;
    Pool p;
    // 김 is three bytes, so offset 2 falls before its final consonant and is no cut. That leaves 한번
    // as the single cut morpheme, hence "김한 번" and not "김 한 번".
    List l = readings(
        {reading({{attav(p.rec("김", PUMSA_NOUN), 2), attav(p.rec("한번", PUMSA_NOUN), 3)}})});
    EXPECT_EQ(CheckSpc_AttachForm(c.h, l.get()), 1);
    EXPECT_EQ(suggestions(c.result()), "김한 번 #1");
}

// The bits are tried in the order 1, 2, 16, and the first that changes the text gives the one
// suggestion. A bit that finds no morpheme to work on passes to the next. Bits 1 and 2 count on
// either part of the reading; the rows set bit 16 on the function part.
TEST(CheckSpc_ChaosLink, CorrectsTheFormOfEachLinkErrorBit)
{
    // ㄴ다, an ending the missing link admits before 느; 였 of the 여 form.
    const std::string kNda = ksptest::bytes({0xC5, 0x85, 0xA3});
    // A verb and one ending of type 32, with the link error bits of the content part and the
    // function part given separately, so that the rows can show that either place is enough.
    auto eat = [](Pool &p, unsigned ciBits, unsigned fiBits, const std::string &ending) {
        return readings(
            {reading({{p.rec("먹", PUMSA_VERB)}, ciBits},
                     {{treType(spfix::jamoRec(p, ending, PUMSA_ENDING), 32)}, fiBits})});
    };
    // 학생 + 이 + 였 + 다 has no ending of type 32, so bit 1 finds nothing to do here. Bit 2 turns 였,
    // marked through its vowel harmony, into 었 and gives 학생이었다.
    auto yeo = [](Pool &p, unsigned ciBits, unsigned fiBits) {
        return readings(
            {reading({{p.rec("학생", PUMSA_NOUN)}, ciBits},
                     {{vsfix(p.rec("이", PUMSA_PSUFFIX), VSF_I),
                       harmony(p.rec("였", PUMSA_PREFINAL), 96), p.rec("다", PUMSA_ENDING)},
                      fiBits})});
    };
    // The suffix is chosen by the last sound of the noun: 경쟁 ends in a consonant and takes 률, 비
    // ends in a vowel and takes 율. A suffix that begins with neither of these initials, such as 가,
    // is kept.
    auto rate = [](Pool &p, const char *noun, const char *suffix) {
        return readings({reading({{p.rec(noun, PUMSA_NOUN)}},
                                 {{bsf(p.rec(suffix, PUMSA_NSUFFIX), 112)}, MA_LNERR_YULRYUL})});
    };
    runCases(
        CheckSpc_ChaosLink,
        {
            {"bit 1 on the content part",
             [&](Pool &p) { return eat(p, MA_LNERR_MISSLINK, 0, kNda); }, 1,
             "먹는다 #201 1/4/510003"},
            {"bit 1 on the function part",
             [&](Pool &p) { return eat(p, 0, MA_LNERR_MISSLINK, kNda); }, 1,
             "먹는다 #201 1/4/510003"},
            {"bit 1 before every ending of type 32",
             [&](Pool &p) {
                 // Both endings have type 32, and 느 is put before each of them: 먹 + 느 + ㄴ다 + 느 +
                 // 고. The result is no real word; it shows that the insertion does not stop at the
                 // first match.
                 return readings({reading({{p.rec("먹", PUMSA_VERB)}, MA_LNERR_MISSLINK},
                                          {{treType(spfix::jamoRec(p, kNda, PUMSA_ENDING), 32),
                                            treType(p.rec("고", PUMSA_ENDING), 32)}})});
             },
             1, "먹는다느고 #201 1/4/510003"},
            {"bit 1 without an ending of type 32 goes on to bit 2",
             [&](Pool &p) { return yeo(p, MA_LNERR_MISSLINK | MA_LNERR_PREHARMONY, 0); }, 1,
             "학생이었다 #201 1/4/510008"},
            {"bit 1 without an ending of type 32 alone",
             [&](Pool &p) { return yeo(p, MA_LNERR_MISSLINK, 0); }, 1, ""},
            {"bit 1 before bit 2",
             [&](Pool &p) { return eat(p, MA_LNERR_MISSLINK | MA_LNERR_PREHARMONY, 0, kNda); }, 1,
             "먹는다 #201 1/4/510003"},
            {"bit 2", [&](Pool &p) { return yeo(p, MA_LNERR_PREHARMONY, 0); }, 1,
             "학생이었다 #201 1/4/510008"},
            {"bit 2 on the function part", [&](Pool &p) { return yeo(p, 0, MA_LNERR_PREHARMONY); },
             1, "학생이었다 #201 1/4/510008"},
            {"bit 2 leaves a one-byte morpheme as it is",
             [](Pool &p) {
                 // The morpheme is the vowel ㅕ alone, without the initial that 였 begins with, so
                 // bit 2 finds nothing to replace and makes no suggestion.
                 return readings(
                     {reading({{p.rec("학생", PUMSA_NOUN)}, MA_LNERR_PREHARMONY},
                              {{harmony(spfix::jamoRec(p, "\xAB", PUMSA_PREFINAL), 96)}})});
             },
             1, ""},
            {"bit 16 after a consonant: 률", [&](Pool &p) { return rate(p, "경쟁", "율"); }, 1,
             "경쟁률 #202 0/4/510008"},
            {"bit 16 after a vowel: 율", [&](Pool &p) { return rate(p, "비", "률"); }, 1,
             "비율 #202 0/4/510008"},
            {"bit 16 leaves a suffix of another initial as it is",
             [&](Pool &p) { return rate(p, "경쟁", "가"); }, 1, ""},
            {"bits 4 and 8 ask for nothing", [&](Pool &p) { return eat(p, 4 | 8, 4 | 8, kNda); }, 1,
             ""},
            {"no bit", [&](Pool &p) { return eat(p, 0, 0, kNda); }, 1, ""},
            {"an empty content part fails",
             [&](Pool &p) {
                 // The bit and the ending are the same as in the rows that succeed; only the
                 // content part has no morphemes, and that is answered as a failure, not as a word
                 // without errors.
                 return readings({reading({{}, MA_LNERR_MISSLINK},
                                          {{treType(spfix::jamoRec(p, kNda, PUMSA_ENDING), 32)}})});
             },
             0, ""},
            {"a text of 256 bytes fails",
             [&](Pool &p) {
                 // The inserted 느 counts towards the limit: 251 bytes of noun, 2 of 느 and 3 of ㄴ다
                 // make 256, one too many.
                 return readings({reading({{longNoun(p, 251)}, MA_LNERR_MISSLINK},
                                          {{treType(spfix::jamoRec(p, kNda, PUMSA_ENDING), 32)}})});
             },
             0, ""},
            {"only the first reading",
             [&](Pool &p) {
                 List l = eat(p, 0, 0, kNda);
                 // The reading with the error bit is added behind one without any bit. The empty
                 // result shows that the bits of later readings are not looked at.
                 AddMrsln_Mares(l.get(),
                                reading({{p.rec("먹", PUMSA_VERB)}, MA_LNERR_MISSLINK},
                                        {{treType(spfix::jamoRec(p, kNda, PUMSA_ENDING), 32)}}));
                 return l;
             },
             1, ""},
        });
}

// With the option at 0 a compound is divided only before a predicative suffix other than 이다, or
// before 적; with the option at 1 it is divided whatever follows, even nothing. In both cases each
// reading must be a compound that ends in a noun, and the first reading supplies the text.
TEST(CheckSpc_OptCpNounDiv, DividesCompoundNounsUnderItsOption)
{
    // Passes no insert, so the suggestion holds just the words of the reading and its blanks.
    auto cpNounDiv = [](SpcH *h, Mrsln *l) { return CheckSpc_OptCpNounDiv(h, l, nullptr); };
    auto divide = [](SpcH *h) { SetScopt_CpNounDiv(h, 1); };
    auto compound = [](Pool &p) {
        return std::vector<const Mrec *>{p.rec("한국어", PUMSA_NOUN), p.rec("공부", PUMSA_NOUN)};
    };
    auto ha = [](Pool &p) {
        return std::vector<const Mrec *>{vsfix(p.rec("하", PUMSA_PSUFFIX), VSF_HA),
                                         p.rec("다", PUMSA_ENDING)};
    };
    runCases(
        cpNounDiv,
        {
            {"CpNounDiv 0: before a predicative suffix",
             [&](Pool &p) { return readings({reading({compound(p)}, {ha(p)})}); }, 1,
             "한국어 공부하다 #1"},
            {"CpNounDiv 0: not before 이다",
             [&](Pool &p) {
                 // 이 has the same word class as 하 in the rows above; the VSF_I state is what tells
                 // the two apart and keeps the compound whole.
                 return readings({reading({compound(p)}, {{vsfix(p.rec("이", PUMSA_PSUFFIX), VSF_I),
                                                           p.rec("다", PUMSA_ENDING)}})});
             },
             1, ""},
            {"CpNounDiv 0: before 적",
             [&](Pool &p) {
                 return readings({reading({compound(p)}, {{p.rec("적", PUMSA_NSUFFIX)}})});
             },
             1, "한국어 공부적 #1"},
            {"CpNounDiv 0: not before another nominal suffix",
             [&](Pool &p) {
                 return readings({reading({compound(p)}, {{p.rec("들", PUMSA_NSUFFIX)}})});
             },
             1, ""},
            {"CpNounDiv 0: not before a particle",
             [&](Pool &p) {
                 return readings({reading({compound(p)}, {{p.rec("을", PUMSA_PARTICLE)}})});
             },
             1, ""},
            {"CpNounDiv 0: not alone", [&](Pool &p) { return readings({reading({compound(p)})}); },
             1, ""},
            {"CpNounDiv 0: not a single noun",
             [&](Pool &p) { return readings({reading({{p.rec("공부", PUMSA_NOUN)}}, {ha(p)})}); },
             1, ""},
            {"CpNounDiv 1: before a particle",
             [&](Pool &p) {
                 return readings({reading({compound(p)}, {{p.rec("을", PUMSA_PARTICLE)}})});
             },
             1, "한국어 공부을 #1", divide},
            {"CpNounDiv 1: alone", [&](Pool &p) { return readings({reading({compound(p)})}); }, 1,
             "한국어 공부 #1", divide},
            {"CpNounDiv 1: a compound ending in a verb",
             [&](Pool &p) {
                 // The option is on and there are two content morphemes, so the verb at the end is
                 // what prevents the division.
                 return readings({reading({{p.rec("공부", PUMSA_NOUN), p.rec("하", PUMSA_VERB)}})});
             },
             1, "", divide},
            {"several readings, each a compound: the first divided",
             [&](Pool &p) {
                 // The two readings split the compound differently but would lead to the same
                 // text. A single suggestion is expected, not one for each reading.
                 return readings(
                     {reading({compound(p)}, {ha(p)}),
                      reading({{p.rec("한국", PUMSA_NOUN), p.rec("어", PUMSA_SUFFIXNOUN),
                                p.rec("공부", PUMSA_NOUN)}},
                              {ha(p)})});
             },
             1, "한국어 공부하다 #1"},
            {"several readings, one not a compound",
             [&](Pool &p) {
                 // The first reading alone would be divided under this option, as the row
                 // "CpNounDiv 1: alone" shows. The second, which takes the word as one noun, is
                 // enough to block it.
                 return readings(
                     {reading({compound(p)}), reading({{p.rec("한국어공부", PUMSA_NOUN)}})});
             },
             1, "", divide},
            {"a suffix noun follows without a blank",
             [&](Pool &p) {
                 return readings(
                     {reading({{p.rec("한국", PUMSA_NOUN), p.rec("어", PUMSA_SUFFIXNOUN),
                                p.rec("공부", PUMSA_NOUN)}},
                              {ha(p)})});
             },
             1, "한국어 공부하다 #1"},
            {"a compound of a noun and a suffix noun has no blank",
             [&](Pool &p) {
                 // Two morphemes but a single unit: 어 joins 한국 without a blank, so the text would
                 // not change and nothing is suggested.
                 return readings({reading(
                     {{p.rec("한국", PUMSA_NOUN), p.rec("어", PUMSA_SUFFIXNOUN)}}, {ha(p)})});
             },
             1, ""},
            {"the unit after a prefix follows it, the prefix begins with a blank",
             [&](Pool &p) {
                 // The blank goes before the prefix 맨 and not between it and 손, which gives the
                 // units 한국, 맨손 and 공부.
                 return readings({reading({{p.rec("한국", PUMSA_NOUN), p.rec("맨", PUMSA_PREFIX),
                                            p.rec("손", PUMSA_NOUN), p.rec("공부", PUMSA_NOUN)}},
                                          {ha(p)})});
             },
             1, "한국 맨손 공부하다 #1"},
        });
}

TEST(CheckSpc_OptCpNounDiv, PutsTheInsertBeforeTheFunctionWords)
{
    Checker c;
    Pool p;
    List l = readings(
        {reading({{p.rec("한국어", PUMSA_NOUN), p.rec("공부", PUMSA_NOUN)}},
                 {{vsfix(p.rec("하", PUMSA_PSUFFIX), VSF_HA), p.rec("다", PUMSA_ENDING)}})});
    // The insert goes directly after the last noun, without a blank: 공부 + 를 + 하다. It is given in
    // jamo code like the morphemes, and the temporary string lives until the call has returned.
    EXPECT_EQ(CheckSpc_OptCpNounDiv(c.h, l.get(), jsc("를").c_str()), 1);
    EXPECT_EQ(suggestions(c.result()), "한국어 공부를하다 #1");
}

// Division needs the option, a single reading and a function part that begins with an auxiliary.
// Then every auxiliary in that part gets a blank, at its ending length or, without one, before it.
TEST(CheckSpc_OptAuxDiv, WritesAuxiliariesApartUnderItsOption)
{
    auto divide = [](SpcH *h) { SetScopt_AuxVerbDiv(h, 1); };
    // 먹 with a function part that begins with the auxiliary.
    auto eat = [](Pool &p, Mrec *aux, std::vector<const Mrec *> rest = {}) {
        // rest is a copy, so putting the auxiliary in front does not change the vector of the
        // caller. The auxiliary must come first, since a function part that begins otherwise is
        // left alone.
        rest.insert(rest.begin(), aux);
        return readings({reading({{p.rec("먹", PUMSA_VERB)}}, {rest})});
    };
    auto aux = [](Pool &p, const std::string &bytes, int len) {
        return trelen(spfix::jamoRec(p, bytes, PUMSA_AUX), len);
    };
    // 어버ㄹ, 어지, 어주.
    const std::string kEobeor = ksptest::bytes({0x8D, 0xA7, 0x89, 0xA7, 0x87});
    const std::string kEoji = ksptest::bytes({0x8D, 0xA7, 0x8E, 0xBD});
    const std::string kEoju = ksptest::bytes({0x8D, 0xA7, 0x8E, 0xB4});
    auto past = [](Pool &p) {
        return std::vector<const Mrec *>{spfix::jamoRec(p, "\xAB\xD6", PUMSA_PREFINAL),
                                         p.rec("다", PUMSA_ENDING)};
    };
    runCases(
        CheckSpc_OptAuxDiv,
        {
            {"a blank at the ending length",
             [&](Pool &p) { return eat(p, aux(p, kEobeor, 2), past(p)); }, 1, "먹어 버렸다 #15",
             divide},
            {"AuxVerbDiv 0", [&](Pool &p) { return eat(p, aux(p, kEobeor, 2), past(p)); }, 1, ""},
            {"a blank before an auxiliary without ending length",
             [&](Pool &p) { return eat(p, aux(p, jsc("버리"), 0), {p.rec("다", PUMSA_ENDING)}); },
             1, "먹 버리다 #15", divide},
            {"every auxiliary",
             [&](Pool &p) {
                 // Each auxiliary is cut at its own ending length: 어 stays with 먹, 아 joins 보, and
                 // so two blanks appear in one suggestion.
                 return eat(p, aux(p, jsc("어보"), 2),
                            {aux(p, jsc("아주"), 2), p.rec("다", PUMSA_ENDING)});
             },
             1, "먹어 보아 주다 #15", divide},
            {"another auxiliary after -어",
             [&](Pool &p) { return eat(p, aux(p, kEoju, 2), {p.rec("다", PUMSA_ENDING)}); }, 1,
             "먹어 주다 #15", divide},
            {"two readings",
             [&](Pool &p) {
                 // The first reading is the one divided in the first row under the same option.
                 // Adding a second reading is the only difference, and it stops the division.
                 List l = eat(p, aux(p, kEobeor, 2), past(p));
                 AddMrsln_Mares(l.get(), reading({{p.rec("먹어버렸다", PUMSA_NOUN)}}));
                 return l;
             },
             1, "", divide},
            {"a function part that does not begin with an auxiliary",
             [&](Pool &p) {
                 // The auxiliary 버리 would take a blank if it came first, but here the ending 어
                 // stands before it, and the check looks at how the function part begins.
                 return readings({reading({{p.rec("먹", PUMSA_VERB)}},
                                          {{p.rec("어", PUMSA_ENDING), aux(p, jsc("버리"), 0),
                                            p.rec("다", PUMSA_ENDING)}})});
             },
             1, "", divide},
            {"no function part",
             [&](Pool &p) { return readings({reading({{p.rec("먹", PUMSA_VERB)}})}); }, 1, "",
             divide},
        });
}

// The auxiliary 지 stays attached, alone or after 어 and its kin, whatever
// its ending length; other words of the same bytes are divided.
TEST(CheckSpc_OptAuxDiv, LeavesTheAuxiliaryJiAttached)
{
    struct Row {
        // Held as int because values above 127 would be a narrowing error in a braced list of char
        // where char is signed; the loop casts them one by one.
        std::vector<int> word;
        bool attached;
    };
    const Row rows[] = {
        {{0x8E, 0xBD}, true},                    // 지
        {{0x8E}, true},                          // ㅈ
        {{0x8D, 0xA7, 0x8E, 0xBD}, true},        // 어지
        {{0x8D, 0xA3, 0x8E}, true},              // 아ㅈ
        {{0x8D, 0xAC, 0x8E, 0xBD}, true},        // 예지
        {{0xA7, 0x8E, 0xBD}, true},              // ㅓ지
        {{0xA6, 0x8E}, true},                    // ㅒㅈ
        {{0x8E, 0xB4}, false},                   // 주
        {{0x8D, 0xAD, 0x8E, 0xBD}, false},       // 오지: ㅗ is not of the kin
        {{0x8D, 0xA7, 0x8E, 0xA3}, false},       // 어자
        {{0xAD, 0x8E, 0xBD}, false},             // ㅗ지
        {{0x8D, 0xA7, 0x89, 0xA7, 0x8E}, false}, // 어버ㅈ
    };
    for (const Row &row : rows) {
        std::string w;
        for (int b : row.word)
            w += static_cast<char>(b);
        SCOPED_TRACE(ksptest::hex(w));
        Checker c;
        // Without the option there would be no suggestion for any row, and the attached rows would
        // pass for the wrong reason.
        SetScopt_AuxVerbDiv(c.h, 1);
        Pool p;
        // Every word gets the ending length 1, even where that falls inside 어. Whether the word is
        // 지 has to be decided from its bytes alone.
        List l = readings(
            {reading({{p.rec("먹", PUMSA_VERB)}},
                     {{trelen(spfix::jamoRec(p, w, PUMSA_AUX), 1), p.rec("다", PUMSA_ENDING)}})});
        EXPECT_EQ(CheckSpc_OptAuxDiv(c.h, l.get()), 1);
        // Only the number of suggestions is compared: none when the auxiliary stays attached, one
        // when a blank was written. Where the blank goes is left to the other tests.
        EXPECT_EQ(GetSrcln_LinkNum(c.result()), row.attached ? 0 : 1);
    }
}

// An ending length that is no cut puts the blank before the auxiliary; a
// function text over 257 bytes fails.
TEST(CheckSpc_OptAuxDiv, EndingLengthsThatAreNoCut)
{
    // 어버리 is 8D A7 89 A7 87 BD: 1 lies inside 어, 6 is its length.
    for (int k : {1, 6, 7, 15}) {
        // 7 and 15 lie past the end of 어버리. All four lengths give the same text as a length of 0
        // would, so a bad length moves the blank but does not fail the word.
        SCOPED_TRACE(k);
        Checker c;
        SetScopt_AuxVerbDiv(c.h, 1);
        Pool p;
        List l = readings(
            {reading({{p.rec("먹", PUMSA_VERB)}},
                     {{trelen(p.rec("어버리", PUMSA_AUX), k), p.rec("다", PUMSA_ENDING)}})});
        EXPECT_EQ(CheckSpc_OptAuxDiv(c.h, l.get()), 1);
        EXPECT_EQ(suggestions(c.result()), "먹 어버리다 #15");
    }
    for (int n : {254, 255}) {
        SCOPED_TRACE(n);
        Checker c;
        SetScopt_AuxVerbDiv(c.h, 1);
        Pool p;
        // A blank, the auxiliary and n ASCII bytes after it.
        List l = readings({reading(
            {{p.rec("먹", PUMSA_VERB)}},
            {{p.rec("버", PUMSA_AUX), spfix::jamoRec(p, std::string(n, 'a'), PUMSA_ENDING)}})});
        // The blank and 버 take three bytes, so 254 more reach the limit of 257 and pass, while 255
        // more make 258 and fail without leaving a suggestion.
        EXPECT_EQ(CheckSpc_OptAuxDiv(c.h, l.get()), n == 254 ? 1 : 0);
        EXPECT_EQ(GetSrcln_LinkNum(c.result()), n == 254 ? 1 : 0);
    }
}

TEST(WordChecks, NullArguments)
{
    Checker c;
    List l = readings({});
    // Each call has one null argument and one good one, so that neither null can hide behind the
    // other. The answer is 0, unlike that for a list without readings, which CheckSpc_AttachForm
    // answers with 1.
    for (Check check : {CheckSpc_AttachForm, CheckSpc_ChaosLink, CheckSpc_OptAuxDiv}) {
        EXPECT_EQ(check(nullptr, l.get()), 0);
        EXPECT_EQ(check(c.h, nullptr), 0);
    }
    // The insert is null here too, but that is allowed, as the tests of this check pass it; the 0
    // comes from the missing handle or list.
    EXPECT_EQ(CheckSpc_OptCpNounDiv(nullptr, l.get(), nullptr), 0);
    EXPECT_EQ(CheckSpc_OptCpNounDiv(c.h, nullptr, nullptr), 0);
}

// Every check that builds a suggestion answers 0 and leaves the result
// empty while an allocation fails, and succeeds once they do not.
TEST(WordChecks, AllocationFailures)
{
    Pool p;
    // Each entry pairs a check with a reading it is known to correct, so that it has to build and
    // store a suggestion. The lambdas hold the pool by reference, which is why it is declared
    // before them.
    std::vector<std::pair<Check, std::function<List()>>> builds = {
        {CheckSpc_AttachForm,
         [&] {
             return readings(
                 {reading({{p.rec("김", PUMSA_NOUN), spaced(p.rec("씨", PUMSA_SUFFIXNOUN))}})});
         }},
        {CheckSpc_ChaosLink,
         [&] {
             return readings({reading({{p.rec("경쟁", PUMSA_NOUN)}},
                                      {{bsf(p.rec("율", PUMSA_NSUFFIX), 112)}, MA_LNERR_YULRYUL})});
         }},
        {[](SpcH *h, Mrsln *l) { return CheckSpc_OptCpNounDiv(h, l, nullptr); },
         [&] {
             return readings({reading({{p.rec("한국어", PUMSA_NOUN), p.rec("공부", PUMSA_NOUN)}},
                                      {{p.rec("적", PUMSA_NSUFFIX)}})});
         }},
        {CheckSpc_OptAuxDiv,
         [&] {
             return readings(
                 {reading({{p.rec("먹", PUMSA_VERB)}},
                          {{trelen(p.rec("어주", PUMSA_AUX), 2), p.rec("다", PUMSA_ENDING)}})});
         }},
    };
    for (size_t i = 0; i < builds.size(); ++i) {
        SCOPED_TRACE(i);
        Checker c;
        // Needed by the auxiliary check alone. The compound entry ends in 적, which is divided
        // without its option.
        SetScopt_AuxVerbDiv(c.h, 1);
        // Built before any failure is switched on, so the allocations that fail are those of the
        // check and not those of the list.
        List l = builds[i].second();
        int answer = 0;
        // Lets n allocations through before they fail, one more each round, so that every
        // allocation of the check has its turn to be the failing one. The loop ends at the first
        // success; 20 is just a bound. The same checker is used throughout, so a failed round must
        // leave it fit for the next.
        for (int n = 0; n < 20 && !answer; ++n) {
            testing::internal::CaptureStdout(); // the memory message
            HGMemFailAfter(n);
            answer = builds[i].first(c.h, l.get());
            // Switches the failures off before the test goes on, since the calls that follow are
            // not under test for lack of memory.
            HGMemFailAfter(-1);
            testing::internal::GetCapturedStdout();
            // The answer doubles as the expected count: 0 with no suggestion after a failure, 1
            // with exactly one after a success. A half-built suggestion left behind would show
            // here.
            EXPECT_EQ(GetSrcln_LinkNum(c.result()), answer) << "after " << n << " allocations";
        }
        // Catches a check that still fails when the bound is reached, which the comparison in the
        // loop would accept.
        EXPECT_EQ(answer, 1);
    }
}

// The six checks in order: of a reading that several would correct, only
// the first offers its suggestion; a check that cannot run fails the word.
TEST(CheckSpc_Mrsln, StopsAtTheFirstCheckThatSuggests)
{
    // Both options are on so that the later checks would act if they were reached; otherwise their
    // silence would prove nothing about the order.
    auto divide = [](SpcH *h) {
        SetScopt_CpNounDiv(h, 1);
        SetScopt_AuxVerbDiv(h, 1);
    };
    auto compound = [](Pool &p) {
        return std::vector<const Mrec *>{p.rec("한국어", PUMSA_NOUN), p.rec("공부", PUMSA_NOUN)};
    };
    runCases(
        CheckSpc_Mrsln,
        {
            {"the attach form before a confusable link",
             [](Pool &p) {
                 return readings(
                     {reading({{p.rec("김", PUMSA_NOUN), spaced(p.rec("씨", PUMSA_SUFFIXNOUN))}},
                              {{bsf(p.rec("율", PUMSA_NSUFFIX), 112)}, MA_LNERR_YULRYUL})});
             },
             1, "김 씨율 #1"},
            {"a confusable link before the compound",
             [&](Pool &p) {
                 // Three morphemes follow a compound that the next check would divide before 하.
                 // The suggestion corrects 였 to 었 but leaves 한국어공부 joined, so the compound check
                 // did not add its own.
                 return readings(
                     {reading({compound(p)}, {{vsfix(p.rec("하", PUMSA_PSUFFIX), VSF_HA),
                                               harmony(p.rec("였", PUMSA_PREFINAL), 96),
                                               p.rec("다", PUMSA_ENDING)},
                                              MA_LNERR_PREHARMONY})});
             },
             1, "한국어공부하었다 #201 1/4/510008", divide},
            {"the compound before the auxiliary",
             [&](Pool &p) {
                 // The suggestion divides the nouns and leaves 어주 attached, although the auxiliary
                 // option is on and its ending length would allow a cut.
                 return readings({reading({compound(p)}, {{trelen(p.rec("어주", PUMSA_AUX), 2),
                                                           p.rec("다", PUMSA_ENDING)}})});
             },
             1, "한국어 공부어주다 #1", divide},
            {"the auxiliary",
             [](Pool &p) {
                 // A single verb stem has no compound to divide, and nothing is marked for the
                 // earlier checks, so the word gets through to the auxiliary check.
                 return readings(
                     {reading({{p.rec("먹", PUMSA_VERB)}},
                              {{trelen(p.rec("어주", PUMSA_AUX), 2), p.rec("다", PUMSA_ENDING)}})});
             },
             1, "먹어 주다 #15", divide},
            {"nothing to correct",
             [](Pool &p) {
                 return readings(
                     {reading({{p.rec("학교", PUMSA_NOUN)}}, {{p.rec("에", PUMSA_PARTICLE)}})});
             },
             1, "", divide},
            {"a check that cannot run",
             [](Pool &p) {
                 // The blank before 씨 brings the text to 253 + 1 + 2 = 256 bytes, and the first
                 // check fails. The 0 is passed on at once, without a suggestion from the link
                 // check, whose bit is also set.
                 return readings(
                     {reading({{longNoun(p, 253), spaced(p.rec("씨", PUMSA_SUFFIXNOUN))}},
                              {{bsf(p.rec("율", PUMSA_NSUFFIX), 112)}, MA_LNERR_YULRYUL})});
             },
             0, ""},
        });
    Checker c;
    EXPECT_EQ(CheckSpc_Mrsln(nullptr, readings({}).get()), 0);
    EXPECT_EQ(CheckSpc_Mrsln(c.h, nullptr), 0);
}

// Words of the sample dictionaries through the whole word check on a
// checker over the sample profile: the corrections the checks make, and
// the correct forms they leave alone.
TEST(CheckSpc_Mrsln, SampleWords)
{
    struct Row {
        const char *word;
        std::string expected; // a suggestion that must be among the results; "" none
        // When false, expected may stand among other suggestions. An empty expected demands an
        // empty result whatever this field says.
        bool only = false;    // the only suggestion
        std::function<void(SpcH *)> options = nullptr;
    };
    auto auxDiv = [](SpcH *h) { SetScopt_AuxVerbDiv(h, 1); };
    auto admin = [](SpcH *h) { SetScopt_AdsfWord_Inc(h, 1); };
    // Most wrong forms are paired with the correct form, or with the same word under another
    // option, so that a check that corrects too much fails as well as one that corrects too
    // little.
    const Row rows[] = {
        {"학생이였다", "학생이었다 #201 1/4/510008", true},
        {"학생이었다", ""},
        {"경쟁율", "경쟁률 #202 0/4/510008", true},
        {"경쟁률", ""},
        {"한국어공부하다", "한국어 공부하다 #1", true},
        {"한국어공부를", ""},
        {"먹어버렸다", "먹어 버렸다 #15", true, auxDiv},
        {"먹어버렸다", ""},
        {"먹어지다", "", false, auxDiv},
        // The auxiliary written apart before the non-standard stem is corrected.
        {"가르켜주다", "가르켜 주다 #15", true, auxDiv},
        {"가르켜주다", "가리켜주다 #2 1/0/0"},
        {"내역", "명세 #57 5/0/0", true, admin},
        {"내역", ""},
        {"삭월세", "사글세 #2 1/0/0", true},
    };
    // One checker serves all the rows, so the loop has to undo what each row leaves behind. The
    // handle is tested first because every step below uses it.
    Checker c(KSP_SAMPLE_DIR);
    ASSERT_NE(c.h, nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.word);
        // Removes the suggestions of the previous row, which would otherwise be counted as results
        // of this word.
        ResetSrcln(c.result());
        // Puts both options back to 0 before the row sets its own. 먹어버렸다, for instance, is divided
        // in one row and must stay whole in the next.
        ASSERT_TRUE(SetScopt_AuxVerbDiv(c.h, 0) && SetScopt_AdsfWord_Inc(c.h, 0));
        if (row.options)
            row.options(c.h);
        List l = c.analyse(row.word);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(CheckSpc_Mrsln(c.h, l.get()), 1);
        const std::string got = suggestions(c.result());
        // An exact comparison for rows that allow nothing else. The other rows search with the
        // separator " | " added at both ends, so that a whole suggestion has to match: "명세 #5"
        // would not be found in "명세 #57 5/0/0".
        if (row.expected.empty() || row.only)
            EXPECT_EQ(got, row.expected);
        else
            EXPECT_NE((" | " + got + " | ").find(" | " + row.expected + " | "), std::string::npos)
                << got;
    }
}

} // namespace
