// Transitivity: the objects before a sentence-final predicate by the verb
// type of its stem.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mrcln.h"
#include "grammar/_s_verb.h"
#include "syn_fixture.h"

using synfix::Checker;
using synfix::Doc;
using synfix::Reading;
using synfix::S;

namespace {
// A noun with the object particle (id 5) or another particle.
Reading object(const std::string &noun) { return {{S(1, noun)}, {S(12, "을").synId(5)}}; }
// Without a synId the particle is not the object particle, so a reading built here does not make
// its word an object.
Reading other(const std::string &noun) { return {{S(1, noun)}, {S(12, "에")}}; }
// A predicate of the part of speech and verb type, and its ending.
Reading pred(int pumsa, const std::string &stem, int type)
{
    // A type of 0 leaves verbType uncalled, which gives a stem that carries no verb type at all.
    return {{type ? S(pumsa, stem).verbType(type) : S(pumsa, stem)}, {S(13, "다")}};
}

const std::string kIntran = "[목적어]를 지우거나 용언을 바꾸십시오.";
const std::string kNoObject = "[목적어]가 빠졌거나 용언을 바꾸십시오.";
const std::string kTwoObjects = "[목적어]를 하나만 사용하거나 연결어미로 바꾸십시오.";

std::string found(int pos, int len, const std::string &msg)
{
    return synfix::found(pos, len, msg, 0);
}
} // namespace

// Positions and lengths count two bytes for a hangul syllable and one for a blank. "공을 울다" is thus
// 4 * 2 + 1 = 9 long, and 먹다 after 학교에 starts at 3 * 2 + 1 = 7 with length 4. An expectation of
// "-" stands for no finding.
TEST(LookupSpcSyn_VerbType, ObjectsBeforeTheLastPredicate)
{
    // Type 64 is reported when an object stands right before the verb. Type 128 is reported when
    // no object precedes it, or when two do.
    const Reading cry = pred(7, "울", 64), eat = pred(7, "먹", 128);
    using synfix::off;
    // The report for an intransitive or a doubled object runs from the first object to the end of
    // the predicate, without the period. A missing object is reported on the predicate alone. The
    // three rows with off() repeat sentences reported above, so their silence comes from the
    // option.
    synfix::expectCases({
        {"an intransitive verb after an object", "공을 울다",
         {{"공을", {object("공")}}, {"울다", {cry}}}, found(0, 9, kIntran)},
        {"before a period it is still the last word", "공을 울다.",
         {{"공을", {object("공")}}, {"울다", {cry}}}, found(0, 9, kIntran)},
        {"not the last word", "공을 울다 아이가",
         {{"공을", {object("공")}}, {"울다", {cry}}}, "-"},
        {"an adjective is intransitive, whatever was stored", "꽃을 예쁘다",
         {{"꽃을", {object("꽃")}}, {"예쁘다", {pred(8, "예쁘", 128)}}}, found(0, 11, kIntran)},
        {"an existential too", "꽃을 있다",
         {{"꽃을", {object("꽃")}}, {"있다", {pred(11, "있", 0)}}}, found(0, 9, kIntran)},
        {"a word before without readings is no object", "공을 울다",
         {{"공을", {}}, {"울다", {cry}}}, "-"},
        {"nor a word without analysis", "공을 울다", {{"울다", {cry}}}, "-"},
        {"nor one where a reading has another particle", "공을 울다",
         {{"공을", {object("공"), other("공")}}, {"울다", {cry}}}, "-"},
        {"nor one where a reading has no function part", "공을 울다",
         {{"공을", {object("공"), {{S(1, "공을")}, {}}}}, {"울다", {cry}}}, "-"},
        {"two blanks keep them apart", "공을  울다",
         {{"공을", {object("공")}}, {"울다", {cry}}}, "-"},
        {"a transitive verb without any object before it", "학교에 먹다",
         {{"학교에", {other("학교")}}, {"먹다", {eat}}}, found(7, 4, kNoObject)},
        {"with one", "밥을 먹다", {{"밥을", {object("밥")}}, {"먹다", {eat}}}, "-"},
        {"with one farther back", "밥을 학교에 먹다",
         {{"밥을", {object("밥")}}, {"학교에", {other("학교")}}, {"먹다", {eat}}}, "-"},
        {"with two", "밥을 빵을 먹었다",
         {{"밥을", {object("밥")}}, {"빵을", {object("빵")}}, {"먹었다", {eat}}},
         found(0, 16, kTwoObjects)},
        {"without a verb type", "공을 울다",
         {{"공을", {object("공")}}, {"울다", {pred(7, "울", 0)}}}, "-"},
        {"a predicate of two readings", "공을 울다",
         {{"공을", {object("공")}}, {"울다", {cry, cry}}}, "-"},
        {"a noun", "공을 울음", {{"공을", {object("공")}}, {"울음", {{{S(1, "울음")}, {}}}}}, "-"},
        {"without Verb_Intran", "공을 울다", {{"공을", {object("공")}}, {"울다", {cry}}}, "-",
         off(SetScopt_Verb_Intran)},
        {"without Verb_Tran", "학교에 먹다", {{"학교에", {other("학교")}}, {"먹다", {eat}}}, "-",
         off(SetScopt_Verb_Tran)},
        {"without VerbTran_Do", "공을 울다", {{"공을", {object("공")}}, {"울다", {cry}}}, "-",
         off(SetScopt_VerbTran_Do)},
    });
}

// The object tests on their own, and a single morpheme sequence where the
// checks look: the driver never gets there, the pass called alone does.
TEST(LookupSpcSyn_VerbType, ObjectTestsAndSequences)
{
    // The last word, 가, gets no readings, so it serves as a word that merely follows the
    // predicate.
    Doc doc("밥을 빵을 먹다 가", {{"밥을", {object("밥")}}, {"빵을", {object("빵")}},
                                 {"먹다", {pred(7, "먹", 128)}}});
    HGTocAtom *bap = doc.find("밥을"), *ppang = doc.find("빵을"), *eat = doc.find("먹다");
    // The word directly before is returned when it is an object: 빵을 from 먹다, 밥을 from 빵을, and null
    // from the first word.
    EXPECT_EQ(IsAllObjCaseSpcSyn_HtcaPrev(eat), ppang);
    EXPECT_EQ(IsAllObjCaseSpcSyn_HtcaPrev(ppang), bap);
    EXPECT_EQ(IsAllObjCaseSpcSyn_HtcaPrev(bap), nullptr);
    // This search goes back over all earlier words and answers 1 when it meets no object, as from
    // 밥을, which has nothing before it. Null gives 0 as well, so 0 alone does not prove that an
    // object was found.
    EXPECT_EQ(IsNoneObjCaseSpcSyn_HtcDoc_Back(eat), 0);
    EXPECT_EQ(IsNoneObjCaseSpcSyn_HtcDoc_Back(bap), 1);
    EXPECT_EQ(IsIncSpcSyn_KwdStyle(doc.find("가")), 1);
    EXPECT_EQ(IsIncSpcSyn_KwdStyle(GetHGTocDocNextAtom(eat)), 1) << "the blank, then 가";
    EXPECT_EQ(IsIncSpcSyn_KwdStyle(nullptr), 0);
    EXPECT_EQ(IsNoneObjCaseSpcSyn_HtcDoc_Back(nullptr), 0);
    EXPECT_EQ(IsAllObjCaseSpcSyn_HtcaPrev(nullptr), nullptr);

    Checker c;
    Doc seq("공을 울다", {{"울다", {pred(7, "울", 64)}}});
    // The atom of 공을 now holds a single morpheme sequence instead of a list of readings. The
    // object tests must notice the kind of analysis before they look into it.
    ASSERT_EQ(ControlMrsln2AtomSig(seq.find("공을"), CreateMrcln(), MA_SIG_MRCLN), 1);
    EXPECT_EQ(LookupSpcSyn_VerbType(c.h, seq.d), 0);
    // A sequence farther back also ends in 0, although no reading there has an object particle.
    EXPECT_EQ(IsNoneObjCaseSpcSyn_HtcDoc_Back(seq.find("울다")), 0);
    // This list belongs to the test and is not attached to the document, so it is freed here after
    // the check. Its two readings make the predicate ambiguous, and the check then reports
    // nothing.
    Mrsln *two = synfix::makeList("울다", {pred(7, "울", 64), pred(7, "울", 64)});
    EXPECT_EQ(CheckSpcSyn_VerbType(c.h, two, seq.find("울다")), 0);
    FreeMrsln(&two);
    EXPECT_EQ(LookupSpcSyn_VerbType(nullptr, seq.d), 0);
    EXPECT_EQ(CheckSpcSyn_VerbTran(c.h, nullptr, seq.find("울다")), 0);
}
