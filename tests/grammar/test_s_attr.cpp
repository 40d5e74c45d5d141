// Spacing consistency: a compound noun or an auxiliary predicate written
// joined in one document and apart in another on the same handle, in either
// order, with the forms the handle keeps.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dict/_dic_mem.h"
#include "grammar/_s_attr.h"
#include "syn_fixture.h"

using synfix::check;
using synfix::Checker;
using synfix::Doc;
using synfix::Reading;
using synfix::S;
using synfix::Word;

namespace {
const std::string kCpNoun = " | (교정어 없습니다) #602";
const std::string kAux = " | (교정어 없습니다) #603";

// 기말 and 시험 apart and as one compound.
const std::vector<Word> kNounsApart = {{"기말", {{{S(1, "기말")}, {}}}},
                                       {"시험을", {{{S(1, "시험")}, {S(12, "을")}}}}};
const std::vector<Word> kCompound = {{"기말시험을", {{{S(1, "기말"), S(1, "시험")}, {S(12, "을")}}}}};

// 먹어보다 with the auxiliary 어보 of the given ending length, and 먹어 보다.
std::vector<Word> auxJoined(int trelen)
{
    return {{"먹어보다", {{{S(7, "먹")}, {S(10, "어보").auxLen(trelen), S(13, "다")}}}}};
}
const std::vector<Word> kAuxApart = {{"먹어", {{{S(7, "먹")}, {S(13, "어")}}}},
                                     {"보다", {{{S(7, "보")}, {S(13, "다")}}}}};

struct Text {
    std::string text;
    std::vector<Word> words;
};
} // namespace

TEST(LookupSpcSyn_AttachRel, FormsSeenTheOtherWayBefore)
{
    struct Row {
        const char *name;
        Text before, now;
        std::string want;
        std::function<void(SpcH *)> options = nullptr;
    };
    using synfix::off;
    const Row rows[] = {
        {"a compound apart, then joined: the atom", {"기말 시험을", kNounsApart},
         {"기말시험을", kCompound}, "0 10" + kCpNoun},
        {"joined, then apart: both words", {"기말시험을", kCompound}, {"기말 시험을", kNounsApart},
         "0 11" + kCpNoun},
        {"the same way twice", {"기말 시험을", kNounsApart}, {"기말 시험을", kNounsApart}, "-"},
        {"without AttRel_CpNoun", {"기말 시험을", kNounsApart}, {"기말시험을", kCompound}, "-",
         off(SetScopt_AttRel_CpNoun)},
        {"without AttRel_Do", {"기말 시험을", kNounsApart}, {"기말시험을", kCompound}, "-",
         off(SetScopt_AttRel_Do)},
        {"an auxiliary joined, then apart: both words", {"먹어보다", auxJoined(2)},
         {"먹어 보다", kAuxApart}, "0 9" + kAux},
        {"apart, then joined: the atom", {"먹어 보다", kAuxApart}, {"먹어보다", auxJoined(2)},
         "0 8" + kAux},
        {"without an ending length the split is elsewhere", {"먹어보다", auxJoined(0)},
         {"먹어 보다", kAuxApart}, "-"},
        {"an ending length inside a jamo group is no cut", {"먹어보다", auxJoined(1)},
         {"먹어 보다", kAuxApart}, "-"},
        {"nor one of the whole word", {"먹어보다", auxJoined(4)}, {"먹어 보다", kAuxApart}, "-"},
        {"without AttRel_AuxVerb", {"먹어보다", auxJoined(2)}, {"먹어 보다", kAuxApart}, "-",
         off(SetScopt_AttRel_AuxVerb)},
        {"two blanks are no spacing", {"기말시험을", kCompound}, {"기말  시험을", kNounsApart}, "-"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Checker c;
        if (row.options)
            row.options(c.h);
        Doc before(row.before.text, row.before.words);
        ASSERT_EQ(check(c.h, before), "-");
        Doc now(row.now.text, row.now.words);
        EXPECT_EQ(check(c.h, now), row.want);
    }
}

// Which readings count: a compound only when every reading is one ending in
// a noun, a word apart only as one noun, auxiliaries only after predicates.
TEST(LookupSpcSyn_AttachRel, ReadingsThatCount)
{
    const Reading compound = {{S(1, "기말"), S(1, "시험")}, {S(12, "을")}};
    const Reading other = {{S(7, "기")}, {S(13, "말")}};
    struct Row {
        const char *name;
        Text before, now;
        std::string want;
    } rows[] = {
        {"a compound beside another reading", {"기말 시험을", kNounsApart},
         {"기말시험을", {{"기말시험을", {compound, other}}}}, "-"},
        {"two compound readings: the first decides", {"기말 시험을", kNounsApart},
         {"기말시험을", {{"기말시험을", {compound, {{S(1, "기"), S(19, "말시험")}, {}}}}}},
         "0 10" + kCpNoun},
        {"a first word with a particle is no noun alone", {"기말시험을", kCompound},
         {"기말을 시험을", {{"기말을", {{{S(1, "기말")}, {S(12, "을")}}}}, kNounsApart[1]}},
         "-"},
        {"the first word not hangul",
         {"시험을", {{"시험을", {{{S(1, "ab"), S(1, "시험")}, {S(12, "을")}}}}}},
         {"ab 시험을", {{"ab", {{{S(1, "ab")}, {}}}}, kNounsApart[1]}}, "-"},
        {"an auxiliary after a noun", {"먹어 보다", kAuxApart},
         {"먹어보다", {{"먹어보다", {{{S(1, "먹")}, {S(10, "어보").auxLen(2)}}}}}}, "-"},
        {"an auxiliary reading after one that ends in a predicate", {"먹어 보다", kAuxApart},
         {"먹어보다",
          {{"먹어보다",
            {{{S(7, "먹")}, {S(13, "어"), S(13, "보다")}},
             {{S(7, "먹")}, {S(10, "어보").auxLen(2), S(13, "다")}}}}}},
         "0 8" + kAux},
        {"a second word that begins with an auxiliary", {"먹어보다", auxJoined(2)},
         {"먹어 보다",
          {kAuxApart[0], {"보다", {{{S(7, "보")}, {S(13, "다")}}, {{S(7, "보")}, {S(10, "다")}}}}}},
         "-"},
        {"a first word without a single ending", {"먹어보다", auxJoined(2)},
         {"먹어 보다", {{"먹어", {{{S(7, "먹")}, {S(14, "어")}}}}, kAuxApart[1]}}, "-"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Checker c;
        Doc before(row.before.text, row.before.words);
        ASSERT_EQ(check(c.h, before), "-");
        Doc now(row.now.text, row.now.words);
        EXPECT_EQ(check(c.h, now), row.want);
    }
}

// A form is kept once, whatever the repeats; its split is one unsigned byte,
// so a first part of 128 bytes or more still matches and one of 256 or more
// is not kept.
TEST(LookupSpcSyn_AttachRel, KeptFormsAndTheirSplit)
{
    Checker c;
    Doc apart("기말 시험을", kNounsApart);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(check(c.h, apart), "-");
    EXPECT_EQ(c.h->Attach.RecNum, 0);
    EXPECT_EQ(c.h->Space.RecNum, 1);

    auto longNoun = [](int syllables) {
        std::string s;
        for (int i = 0; i < syllables; ++i)
            s += "가";
        return s;
    };
    for (int syllables : {64, 100, 127}) { // 128, 200 and 254 bytes of jamo code
        SCOPED_TRACE(syllables);
        Checker h;
        const std::string a = longNoun(syllables);
        Doc before(a + " 시험을", {{a, {{{S(1, a)}, {}}}}, kNounsApart[1]});
        ASSERT_EQ(check(h.h, before), "-");
        Doc now(a + "시험을", {{a + "시험을", {{{S(1, a), S(1, "시험")}, {S(12, "을")}}}}});
        EXPECT_EQ(check(h.h, now), "0 " + std::to_string(2 * syllables + 6) + kCpNoun);
    }
    Checker h;
    const std::string a = longNoun(128); // 256 bytes
    Doc before(a + " 시험을", {{a, {{{S(1, a)}, {}}}}, kNounsApart[1]});
    ASSERT_EQ(check(h.h, before), "-");
    EXPECT_EQ(h.h->Space.RecNum, 0);
    Doc now(a + "시험을", {{a + "시험을", {{{S(1, a), S(1, "시험")}, {S(12, "을")}}}}});
    EXPECT_EQ(check(h.h, now), "-");
    EXPECT_EQ(h.h->Attach.RecNum, 0);
}

// A kept record of the part of speech without a split fails the check, as
// an auxiliary form too long to keep does.
TEST(LookupSpcSyn_AttachRel, BrokenRecordsAndOverlongForms)
{
    {
        Checker c;
        Mrec *broken = rulefix::make(S(1).attav(0));
        ASSERT_EQ(SetMrec_Word(broken, (ksptest::jsc("기말") + " " + ksptest::jsc("시험")).c_str()), 1);
        ASSERT_EQ(AddMdicH_Mrec(&c.h->Space, broken), 1);
        Doc doc("기말시험을", kCompound);
        EXPECT_EQ(RunSpcSyn_KscHtcDoc(c.h, doc.d), 0);
    }
    std::string stem;
    for (int i = 0; i < 127; ++i) // 254 bytes and the auxiliary's 4 more
        stem += "가";
    Checker c;
    Doc joined(stem + "어보다",
               {{stem + "어보다", {{{S(7, stem)}, {S(10, "어보").auxLen(2), S(13, "다")}}}}});
    EXPECT_EQ(RunSpcSyn_KscHtcDoc(c.h, joined.d), 0) << "the spaced form is 259 bytes";
    Doc apart(stem + " 보다", {{stem, {{{S(7, stem)}, {S(13, "어")}}}},
                               {"보다", {{{S(7, "보")}, {S(13, "다")}}}}});
    EXPECT_EQ(RunSpcSyn_KscHtcDoc(c.h, apart.d), 0) << "the joined form is 256 bytes";
    EXPECT_EQ(LookupSpcSyn_AttachRel(nullptr, apart.d), 0);
    EXPECT_EQ(AnalSpcSyn_CpNounAttachRel(c.h, nullptr, apart.find("보다")), 0);
}
