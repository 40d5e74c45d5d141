// Confusable words: each check by the ids of its word and of its neighbour,
// the rules of neighbourhood, the order of readings and the odd ids.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mrcln.h"
#include "grammar/_s_chaos.h"
#include "syn_fixture.h"

using synfix::check;
using synfix::Checker;
using synfix::Doc;
using synfix::found;
using synfix::Reading;
using synfix::S;
using synfix::Word;

namespace {
// A content morpheme with its id, alone or before a function morpheme with
// its id (0: none).
Reading word(int pumsa, const std::string &stem, int syn, const std::string &fun = "",
             int funSyn = 0, int funPumsa = 12)
{
    // The braces fill the content part and leave the function part empty, so a word built without
    // a particle or ending has no function morpheme at all.
    Reading r{{S(pumsa, stem).synId(syn)}, {}};
    // The text decides here, not funSyn: a particle passed with id 0 still becomes a function
    // morpheme. That lets two rows hold the same text, once with the id a check asks for and once
    // without it.
    if (!fun.empty())
        r.fi.push_back(S(funPumsa, fun).synId(funSyn));
    return r;
}
Reading noun(const std::string &stem, int syn, const std::string &particle = "", int parSyn = 0)
{
    // The stem gets pumsa 1 and the particle the default 12. A row that depends on the kind of
    // particle must pass its id, as 을 with 5; left out, the id is 0.
    return word(1, stem, syn, particle, parSyn);
}
Reading verb(const std::string &stem, int syn, const std::string &ending = "다")
{
    // The ending has id 0, so only the stem of such a word can select a check. deonji is the
    // reverse, with 0 on the stem and 1 on the ending.
    return word(7, stem, syn, ending, 0, 13);
}
// A verb stem and the ending 던지 (id 1).
Reading deonji(const std::string &stem) { return word(7, stem, 0, "던지", 1, 13); }
} // namespace

// Positions and lengths count bytes of KS C text, two for a Hangul syllable and one for a blank,
// and the span covers the word and the neighbour that decided. 거름이 느리다 is 6 + 1 + 6, hence 0 and
// 13. In 서울 거치다 안개 the neighbour follows, so the span starts at 5, after 서울 and its blank, and
// runs 6 + 1 + 4 = 11 bytes. A verdict of "-" stands for no finding.
TEST(LookupSpcSyn_Chaos, EachCheckByItsNeighbour)
{
    // Ids decide, not the text: 활을 겨누다 is reported when 을 has id 5 and passes when it has 0. (으)로서
    // and (으)로써 are judged inside one word, where the particle's id selects the check and the
    // noun's id, 10151 or 10161, decides. Three 던지 words give a single finding over the first two,
    // 6 + 1 + 6 = 13 bytes.
    synfix::expectCases({
        {"거름 before a word of speed", "거름이 느리다",
         {{"거름이", {noun("거름", 3, "이")}}, {"느리다", {verb("느리", 10032)}}},
         found(0, 13, "[거름] => [걸음]", 510002)},
        {"two blanks are no neighbourhood", "거름이  느리다",
         {{"거름이", {noun("거름", 3, "이")}}, {"느리다", {verb("느리", 10032)}}}, "-"},
        {"nor is a comma", "거름이, 느리다",
         {{"거름이", {noun("거름", 3, "이")}}, {"느리다", {verb("느리", 10032)}}}, "-"},
        {"걸음 with an object particle before 주다", "걸음을 주다",
         {{"걸음을", {noun("걸음", 4, "을", 5)}}, {"주다", {verb("주", 10051)}}},
         found(0, 11, "[걸음] => [거름]", 510002)},
        {"걸음 without one", "걸음이 주다",
         {{"걸음이", {noun("걸음", 4, "이", 32)}}, {"주다", {verb("주", 10051)}}}, "-"},
        {"거치다 after 안개", "안개가 거치다",
         {{"안개가", {noun("안개", 10061, "가")}}, {"거치다", {verb("거치", 10)}}},
         found(0, 13, "[거치다] => [걷히다]로 바꾸십시오.", 510002)},
        {"거치다 before 안개", "서울 거치다 안개",
         {{"서울", {noun("서울", 10062)}}, {"거치다", {verb("거치", 10)}}, {"안개", {noun("안개", 10061)}}},
         found(5, 11, "[거치다] => [걷히다]로 바꾸십시오.", 510002)},
        {"걷히다 after a direction as an object", "남쪽을 걷히다",
         {{"남쪽을", {noun("남쪽", 10003, "을", 5)}}, {"걷히다", {verb("걷히", 11)}}},
         found(0, 13, "[걷히다] => [거치다]로 바꾸십시오.", 510002)},
        {"겨누다 after 활 as an object", "활을 겨누다",
         {{"활을", {noun("활", 10080, "을", 5)}}, {"겨누다", {verb("겨누", 12)}}},
         found(0, 11, "[겨누다] => [겨루다]로 바꾸십시오.", 510002)},
        {"the same without the object particle", "활을 겨누다",
         {{"활을", {noun("활", 10080, "을")}}, {"겨누다", {verb("겨누", 12)}}}, "-"},
        {"겨루다 after 총 as an object", "총을 겨루다",
         {{"총을", {noun("총", 10083, "을", 5)}}, {"겨루다", {verb("겨루", 13)}}},
         found(0, 11, "[겨루다] => [겨누다]로 바꾸십시오.", 510002)},
        {"너비 after 땅", "땅 너비",
         {{"땅", {noun("땅", 10091)}}, {"너비", {noun("너비", 14)}}},
         found(0, 7, "[너비] => [넓이]로 바꾸십시오.", 510003)},
        {"늘이다 after a word of speed", "속도를 늘이다",
         {{"속도를", {noun("속도", 10101, "를")}}, {"늘이다", {verb("늘이", 17)}}},
         found(0, 13, "[늘이다] => [느리다]로 바꾸십시오.", 510003)},
        {"늘이다 after a word of quantity", "수출을 늘이다",
         {{"수출을", {noun("수출", 10105, "을")}}, {"늘이다", {verb("늘이", 17)}}},
         found(0, 13, "[늘이다] => [늘리다]로 바꾸십시오.", 510003)},
        {"다리다 after 약", "약을 다리다",
         {{"약을", {noun("약", 10120, "을")}}, {"다리다", {verb("다리", 18)}}},
         found(0, 11, "[다리다] => [달이다]로 바꾸십시오.", 510004)},
        {"달이다 after 옷", "옷을 달이다",
         {{"옷을", {noun("옷", 10115, "을")}}, {"달이다", {verb("달이", 19)}}},
         found(0, 11, "[달이다] => [다리다]로 바꾸십시오.", 510004)},
        {"다치다 after 문", "문을 다치다",
         {{"문을", {noun("문", 10141, "을")}}, {"다치다", {verb("다치", 20)}}},
         found(0, 11, "[다치다] => [닫히다]로 바꾸십시오.", 510004)},
        {"다치다 after 마음", "마음을 다치다",
         {{"마음을", {noun("마음", 10145, "을")}}, {"다치다", {verb("다치", 20)}}}, "-"},
        {"닫히다 after 다리", "다리가 닫히다",
         {{"다리가", {noun("다리", 10125, "가")}}, {"닫히다", {verb("닫히", 21)}}},
         found(0, 13, "[닫히다] => [다치다]로 바꾸십시오.", 510004)},
        {"느리다 after a word of quantity", "인원이 느리다",
         {{"인원이", {noun("인원", 10105, "이")}}, {"느리다", {verb("느리", 10031)}}},
         found(0, 13, "[느리다] => [늘리다]로 바꾸십시오.", 510003)},
        {"느리다 after a word of length", "엿가락이 느리다",
         {{"엿가락이", {noun("엿가락", 10111, "이")}}, {"느리다", {verb("느리", 10031)}}},
         found(0, 15, "[느리다] => [늘이다]로 바꾸십시오.", 510003)},
        {"느리다 after a word of speed", "속도가 느리다",
         {{"속도가", {noun("속도", 10101, "가")}}, {"느리다", {verb("느리", 10031)}}}, "-"},
        {"가르치다 after a direction: two suggestions", "북쪽을 가르쳤다",
         {{"북쪽을", {noun("북쪽", 10001, "을", 5)}}, {"가르쳤다", {verb("가르치", 2, "었다")}}},
         found(0, 15, "[가르치다] => [가리키다]", 510002) + " | " +
             "[가르치다] => 교육 대상이나 내용을 목적어로 취한다 #501 1/4/510002"},
        {"(으)로서 after a tool", "칼로서",
         {{"칼로서", {noun("칼", 10151, "로서", 101)}}},
         "0 6 | [-(으)로서<자격> => [-(으)로써<도구>]로 바꾸십시오. #501 1/1/100057"},
        {"(으)로서 after a person", "학생으로서",
         {{"학생으로서", {noun("학생", 10161, "으로서", 102)}}}, "-"},
        {"(으)로써 after a person", "학생으로써",
         {{"학생으로써", {noun("학생", 10161, "으로써", 104)}}},
         "0 10 | [-(으)로써<도구> => [-(으)로서<자격>]로 바꾸십시오. #501 1/1/100057"},
        {"(으)로써 after a tool", "칼로써", {{"칼로써", {noun("칼", 10151, "로써", 103)}}}, "-"},
        {"던지 twice: once, over both", "먹던지 자던지 먹던지",
         {{"먹던지", {deonji("먹")}}, {"자던지", {deonji("자")}}, {"먹던지", {deonji("먹")}}},
         found(0, 13, "[~던지 ~던지 ] => [~던지], [~든지 ~든지]", 510001)},
        {"던지 once", "먹던지 잔다", {{"먹던지", {deonji("먹")}}, {"잔다", {verb("자", 0)}}}, "-"},
        {"an id without a check", "먹던지", {{"먹던지", {verb("먹", 15)}}}, "-"},
    });
}

// 던지 is the id of its ending; the ids of the other checks are those of
// content morphemes, 던지's of the function part.
TEST(LookupSpcSyn_Chaos, DeonjiIsAFunctionId)
{
    // One checker serves both documents, so the second verdict also shows that the first finding
    // is not carried over.
    Checker c;
    Doc doc("먹던지 자던지", {{"먹던지", {deonji("먹")}}, {"자던지", {deonji("자")}}});
    EXPECT_EQ(check(c.h, doc), found(0, 13, "[~던지 ~던지 ] => [~던지], [~든지 ~든지]", 510001));
    // The text is the same, but id 1 now sits on 먹 and the ending has none. 먹던지 then no longer
    // counts for the check, and 자던지 alone makes no pair.
    Reading asContent = {{S(7, "먹").synId(1)}, {S(13, "던지")}};
    Doc content("먹던지 자던지", {{"먹던지", {asContent}}, {"자던지", {deonji("자")}}});
    EXPECT_EQ(check(c.h, content), "-");
}

// Where two sets decide, the neighbour's first matching reading chooses.
TEST(LookupSpcSyn_Chaos, FirstMatchingReadingDecides)
{
    // Id 10110 leads to 늘이다, id 4 leads to 느리다, and id 0 is in neither set. The stem of step does
    // not even match the text 고무줄을, since the check goes by the ids.
    const Reading rubber = noun("고무줄", 10110, "을");
    const Reading step = noun("걸음", 4, "을");
    const Reading plain = noun("고무", 0, "줄을");
    // The first two rows hold the same readings in swapped order, and the suggestion changes with
    // them. In the third, plain matches neither set and is skipped instead of ending the search,
    // so rubber decides.
    struct Row {
        std::vector<Reading> prev;
        std::string want;
    } rows[] = {
        {{rubber, step}, "[늘리다] => [늘이다]로 바꾸십시오."},
        {{step, rubber}, "[늘리다] => [느리다]로 바꾸십시오."},
        {{plain, rubber}, "[늘리다] => [늘이다]로 바꾸십시오."},
    };
    for (const Row &row : rows) {
        Checker c;
        // The text stays the same in each row, 8 + 1 + 6 = 15 bytes, so only the suggestion may
        // vary.
        Doc doc("고무줄을 늘리다", {{"고무줄을", row.prev}, {"늘리다", {verb("늘리", 16)}}});
        EXPECT_EQ(check(c.h, doc), found(0, 15, row.want, 510003));
    }
}

// Only the group switch counts; the members are read by nobody.
TEST(LookupSpcSyn_Chaos, OnlyTheGroupSwitch)
{
    // This pair is reported in EachCheckByItsNeighbour, so a "-" further down can come only from a
    // switch.
    const std::vector<Word> words = {{"거름이", {noun("거름", 3, "이")}},
                                     {"느리다", {verb("느리", 10032)}}};
    Checker c;
    // The four member switches go off while the group stays on, and the finding below must still
    // appear.
    for (auto set : {SetScopt_Chaos_Body, SetScopt_Chaos_Verb, SetScopt_Chaos_Deco,
                     SetScopt_Chaos_Fun})
        ASSERT_EQ(set(c.h, 0), 1);
    Doc doc("거름이 느리다", words);
    EXPECT_EQ(check(c.h, doc), found(0, 13, "[거름] => [걸음]", 510002));
    // Checker and document are the ones just used, which leaves the group switch as the only
    // difference between the two verdicts.
    ASSERT_EQ(SetScopt_Choas_Do(c.h, 0), 1);
    EXPECT_EQ(check(c.h, doc), "-");
}

// A neighbour or a later atom holding a single morpheme sequence fails the
// check; the driver never gets there, the pass called alone does.
TEST(LookupSpcSyn_Chaos, SequencesAndArguments)
{
    // The atom named by sequenceOn gets no readings in words, because the sequence takes their
    // place. Each row puts it where another step meets it: the look at the next word, the look at
    // the previous one, the scan from 먹던지 towards 자던지, and the walk over the atoms itself.
    struct Row {
        const char *name;
        std::string text;
        std::vector<Word> words;
        const char *sequenceOn;
    } rows[] = {
        {"the word after", "거름이 느리다", {{"거름이", {noun("거름", 3, "이")}}}, "느리다"},
        {"the word before", "활을 겨누다", {{"겨누다", {verb("겨누", 12)}}}, "활을"},
        {"a later atom for 던지", "먹던지 밥 자던지", {{"먹던지", {deonji("먹")}}},
         "밥"},
        {"the atom itself", "밥", {}, "밥"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Checker c;
        Doc doc(row.text, row.words);
        ASSERT_EQ(ControlMrsln2AtomSig(doc.find(row.sequenceOn), CreateMrcln(), MA_SIG_MRCLN), 1);
        // The pass is called directly because the driver turns away a whole document that holds a
        // sequence. Its "-" would not tell a failure from a check without findings.
        EXPECT_EQ(LookupSpcSyn_Chaos(c.h, doc.d), 0);
    }
    Checker c;
    Doc doc("칼로서", {{"칼로서", {noun("칼", 10151, "로서", 101)}}});
    // The cast holds only because this atom was given readings; an atom given a sequence has no
    // Mrsln here. The list is borrowed from the document, so the test does not free it.
    Mrsln *list = static_cast<Mrsln *>(GetHGTocAtomSig(doc.find("칼로서"))->Void);
    HGTocAtom *atom = doc.find("칼로서");
    // Ids of zero and below are refused with 0, while 15, which has no check, answers 1 and leaves
    // the result empty. A 1 therefore means that the call ran, not that it found something.
    EXPECT_EQ(AnalSpcSyn_KscHtca(c.h, list, atom, 0), 0);
    EXPECT_EQ(AnalSpcSyn_KscHtca(c.h, list, atom, -1), 0);
    EXPECT_EQ(AnalSpcSyn_KscHtca(c.h, list, atom, 15), 1);
    EXPECT_EQ(synfix::verdict(c.h), "-");
    // The argument selects the check: the list still holds particle id 101 while 102 is asked for,
    // and the tool noun 10151 brings the finding.
    EXPECT_EQ(AnalSpcSyn_KscHtca(c.h, list, atom, 102), 1);
    EXPECT_NE(synfix::verdict(c.h), "-") << "the check of 101 also serves 102";
    EXPECT_EQ(LookupSpcSyn_Chaos(nullptr, doc.d), 0);
    EXPECT_EQ(LookupSpcSyn_Chaos(c.h, nullptr), 0);
    EXPECT_EQ(CheckSpcSyn_KYERYm(c.h, nullptr, atom), 0);
    EXPECT_EQ(CheckSpcSyn_ROSYE(c.h, list, nullptr), 0);
}
