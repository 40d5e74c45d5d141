// Sentence marks: what must follow each kind of sentence-final ending,
// brackets in pairs and doubled ellipses.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mrcln.h"
#include "grammar/_s_mark.h"
#include "syn_fixture.h"

using synfix::check;
using synfix::Checker;
using synfix::Doc;
using synfix::found;
using synfix::Reading;
using synfix::S;

namespace {
// A verb with an ending of the kind (6 declarative, 7 interrogative, 9
// exclamative).
Reading ending(const std::string &stem, const std::string &end, int kind)
{
    // The kind goes on the ending and the stem has none. Besides the kinds named above, the tests
    // use 8, which is also answered with a question mark, and 10, which ends no sentence.
    return {{S(7, stem)}, {S(13, end).synId(kind)}};
}

struct Row {
    const char *name;
    std::string text;
    std::string want;
};

// Each text holds the word at its start with the readings given.
void runRows(const std::string &word, const std::vector<Reading> &readings,
             const std::vector<Row> &rows,
             const std::function<void(SpcH *)> &options = nullptr)
{
    // Each row gets a fresh check, so no finding or option reaches the next one. The readings
    // belong to word alone; whatever follows it in the text has none.
    for (const Row &row : rows)
        EXPECT_EQ(synfix::checkFresh(row.text, {{word, readings}}, options), row.want) << row.name;
}

// Verdicts are compared as whole strings, so these texts must change together with the messages of
// the check, down to the particle.
const std::string kPrdMissing = "문장부호 [.]이 생략되었습니다.";
const std::string kQstMissing = "문장부호 [?]가 생략되었습니다.";
const std::string kExcMissing = "문장부호 [!]가 생략되었습니다.";
const std::string kAttach = "문장부호을 붙여 사용하십시오.";
} // namespace

// A declarative ending accepts a period or an exclamation mark directly after it. After blanks, a
// mark is only asked to be attached, even a question mark.
TEST(CheckSpcSyn_TermEnd, Declarative)
{
    // The span runs to the end of what was judged: 간다 and a period after one blank is 4 + 1 + 1 =
    // 6 bytes, after two blanks 7. Blanks or a line end with nothing behind them are not counted,
    // which leaves 4. A following word is included, so 간다 OK gives 7.
    const std::vector<Row> rows = {
        {"nothing after it", "간다", found(0, 4, kPrdMissing, 550001)},
        {"a period", "간다.", "-"},
        {"a line end", "간다\r\n", found(0, 4, kPrdMissing, 550001)},
        {"a blank and nothing", "간다 ", found(0, 4, kPrdMissing, 550001)},
        {"a period after a blank", "간다 .", found(0, 6, kAttach, 550001)},
        {"a period after two blanks", "간다  .", found(0, 7, kAttach, 550001)},
        {"a question mark after a blank", "간다 ?", found(0, 6, kAttach, 550001)},
        {"a word after a blank", "간다 OK", found(0, 7, kPrdMissing, 550001)},
        {"a bracket after a blank", "간다 )", "-"},
        {"a comma", "간다,", found(0, 5, "문장부호를 [.]으로 바꾸십시오.", 550001)},
        {"a word right after it", "간다OK", found(0, 6, kPrdMissing, 550001)},
        {"an exclamation mark", "간다!", "-"},
    };
    runRows("간다", {ending("가", "ㄴ다", 6)}, rows);
    // Both readings have kind 6 and would agree, yet the declarative check wants a single reading
    // and stays silent.
    runRows("간다", {ending("가", "ㄴ다", 6), ending("갈", "ㄴ다", 6)},
            {{"two readings are not examined", "간다", "-"}});
    runRows("간다", {ending("가", "ㄴ다", 6)}, {{"without SenMark_Prd", "간다", "-"}},
            [](SpcH *h) { ASSERT_EQ(SetScopt_SenMark_Prd(h, 0), 1); });
}

// Stricter than the declarative check: a period or exclamation mark after a blank must be both
// changed and attached. A comma directly after the word is let through here, while after 간다 it is
// reported.
TEST(CheckSpcSyn_TermEnd, Interrogative)
{
    const std::string change = "문장부호를 [?]로 바꾸십시오.";
    const std::vector<Row> rows = {
        {"nothing after it", "먹니", found(0, 4, kQstMissing, 550002)},
        {"a question mark", "먹니?", "-"},
        {"a blank and nothing", "먹니 ", found(0, 4, kQstMissing, 550002)},
        {"a question mark after a blank", "먹니 ?", found(0, 6, kAttach, 550002)},
        {"a period after a blank", "먹니 .",
         found(0, 6, "문장부호를 [?]로 바꾸고 붙여쓰십시오.", 550002)},
        {"an exclamation mark after a blank", "먹니 !",
         found(0, 6, "문장부호를 [?]로 바꾸고 붙여쓰십시오.", 550002)},
        {"a word after a blank", "먹니 OK", found(0, 7, kQstMissing, 550002)},
        {"a period: two suggestions", "먹니.",
         found(0, 5, change, 550002) +
             " | 의문의 정도가 약할 때에는 온점을 사용할 수도 있습니다. #501 1/4/550002"},
        {"an exclamation mark", "먹니!", found(0, 5, change, 550002)},
        {"a comma", "먹니,", "-"},
    };
    runRows("먹니", {ending("먹", "니", 7)}, rows);
    // Kind 8 comes first and asks for the question mark. If the second reading decided, kind 6
    // would bring the period message instead.
    runRows("먹니", {ending("먹", "니", 8), ending("먹", "니", 6)},
            {{"two readings, the first decides", "먹니", found(0, 4, kQstMissing, 550002)}});
    runRows("먹니", {ending("먹", "니", 7)}, {{"without SenMark_Qst", "먹니", "-"}},
            [](SpcH *h) { ASSERT_EQ(SetScopt_SenMark_Qst(h, 0), 1); });
}

// A period directly after the ending brings two suggestions, the change and the note that a period
// may do for weak feeling. A question mark brings only the change.
TEST(CheckSpcSyn_TermEnd, Exclamative)
{
    const std::string change = "문장부호를 [!]로 바꾸십시오.";
    const std::vector<Row> rows = {
        {"nothing after it", "먹네", found(0, 4, kExcMissing, 550003)},
        {"an exclamation mark", "먹네!", "-"},
        {"an exclamation mark after a blank", "먹네 !", found(0, 6, kAttach, 550003)},
        {"a question mark after a blank", "먹네 ?",
         found(0, 6, "문장부호를 [!]로 바꾸고 붙여쓰십시오.", 550003)},
        {"a period: two suggestions", "먹네.",
         found(0, 5, change, 550003) +
             " | 감탄의 정도가 약할 때에는 온점을 사용할 수도 있습니다. #501 1/4/550003"},
        {"a question mark", "먹네?", found(0, 5, change, 550003)},
    };
    runRows("먹네", {ending("먹", "네", 9)}, rows);
    // The same doubling that silences the declarative check makes no difference for this kind.
    runRows("먹네", {ending("먹", "네", 9), ending("먹", "네", 9)},
            {{"examined whatever the readings", "먹네", found(0, 4, kExcMissing, 550003)}});
    runRows("먹네", {ending("먹", "네", 9)}, {{"without SenMark_Exc", "먹네", "-"}},
            [](SpcH *h) { ASSERT_EQ(SetScopt_SenMark_Exc(h, 0), 1); });
    // The option is on and nothing follows the word, so the silence comes from the id alone.
    runRows("먹네", {ending("먹", "네", 10)}, {{"an id of no sentence end", "먹네", "-"}});
}

// Brackets and ellipses after a word with a reading (a document without any
// is not checked at all).
TEST(LookupSpcSyn_SenMark, BracketsAndEllipses)
{
    // Brackets are tracked by type. Once a type has made a pair, later marks of that type are not
    // looked at, but another type still is: in 「가」 『 the last mark is found at 6 + 1 = 7.
    const std::string knf = "문장부호 「 」가 짝을 이루지 않습니다.";
    // Each bracket and each ellipsis takes two bytes. Two ellipses without a period form one
    // finding of 4 bytes under 550001, the code of the period, while a single one has 2 bytes and
    // its own code. In the last row the scan resumes after the period and finds the lone ellipsis
    // at 2 + 4 + 1 + 1 = 8.
    const std::vector<Row> rows = {
        {"a pair", "「가」", "-"},
        {"an opening one without its pair", "「가", found(0, 4, knf, 550004)},
        {"the last atom", "가「", found(2, 2, knf, 550004)},
        {"a closing one before any opening one", "」가", found(0, 2, knf, 550004)},
        {"a second opening one after a pair is not examined", "「가」 「", "-"},
        {"nor a stray closing one", "「가」 」", "-"},
        {"another type is", "「가」 『",
         found(7, 2, "문장부호 『 』가 짝을 이루지 않습니다.", 550005)},
        {"【", "가【", found(2, 2, "문장부호 【 】가 짝을 이루지 않습니다.", 550006)},
        {"《", "가《", found(2, 2, "문장부호 《 》가 짝을 이루지 않습니다.", 550006)},
        {"two ellipses and a period", "가…….", "-"},
        {"one ellipsis", "가…", found(2, 2, "문장부호 …는 연이어 두 개를 사용합니다.", 550007)},
        {"one before a word", "가…가", found(2, 2, "문장부호 …는 연이어 두 개를 사용합니다.", 550007)},
        {"two without a period", "가……",
         found(2, 4, "문장부호 줄임표(…) 다음에 마침표를(.)를 사용하지 않았습니다.", 550001)},
        {"two before a word", "가……가",
         found(2, 4, "문장부호 줄임표(…) 다음에 마침표를(.)를 사용하지 않았습니다.", 550001)},
        {"the scan goes on after the period", "가……. …",
         found(8, 2, "문장부호 …는 연이어 두 개를 사용합니다.", 550007)},
    };
    // The reading has no function part, so the checks of sentence endings have nothing to report
    // and the verdicts come from the marks alone.
    runRows("가", {{{S(1, "가")}, {}}}, rows);
    runRows("가", {{{S(1, "가")}, {}}}, {{"without SenMark_Bind", "「가", "-"}},
            [](SpcH *h) { ASSERT_EQ(SetScopt_SenMark_Bind(h, 0), 1); });
    runRows("가", {{{S(1, "가")}, {}}}, {{"without SenMark_Omt", "가…", "-"}},
            [](SpcH *h) { ASSERT_EQ(SetScopt_SenMark_Omt(h, 0), 1); });
    // The text is one that SenMark_Omt reports, so the silence shows that the group switch
    // overrides a member left on.
    runRows("가", {{{S(1, "가")}, {}}}, {{"without SenMark_Do", "가…", "-"}},
            [](SpcH *h) { ASSERT_EQ(SetScopt_SenMark_Do(h, 0), 1); });
    Checker c;
    // The same text is reported above once 가 has a reading.
    Doc none("「가");
    EXPECT_EQ(check(c.h, none), "-") << "without any reading the check does not run";
}

TEST(LookupSpcSyn_SenMark, SequencesAndArguments)
{
    Checker c;
    Doc doc("가 간다", {{"간다", {ending("가", "ㄴ다", 6)}}});
    // The sequence is on the first atom, so the pass fails although 간다 after it would be reported
    // for its period.
    ASSERT_EQ(ControlMrsln2AtomSig(doc.find("가"), CreateMrcln(), MA_SIG_MRCLN), 1);
    EXPECT_EQ(LookupSpcSyn_SenMark(c.h, doc.d), 0);
    EXPECT_EQ(LookupSpcSyn_SenMark(nullptr, doc.d), 0);
    EXPECT_EQ(LookupSpcSyn_SenMark(c.h, nullptr), 0);
    Mrsln *list = static_cast<Mrsln *>(GetHGTocAtomSig(doc.find("간다"))->Void);
    // The start value is neither 6 nor 0, so both expected ids must have been written by the call.
    int id = -1;
    EXPECT_EQ(AnalSpcSyn_TermEndSynID(list, &id), 1);
    EXPECT_EQ(id, 6);
    EXPECT_EQ(AnalSpcSyn_TermEndSynID(list, nullptr), 0);
    EXPECT_EQ(CheckSpcSyn_TermEnd_TA(c.h, list, nullptr), 0);
    EXPECT_EQ(CheckSpcSyn_TermEnd_KKA(nullptr, list, doc.find("간다")), 0);
    // This list is made outside any document, so the test owns it and frees it below, unlike the
    // one borrowed from the atom.
    Mrsln *none = synfix::makeList("가", {{{S(1, "가")}, {}}});
    // A reading without an ending is no failure: the call answers 1 and overwrites the earlier 6
    // with 0.
    EXPECT_EQ(AnalSpcSyn_TermEndSynID(none, &id), 1);
    EXPECT_EQ(id, 0) << "no function part";
    FreeMrsln(&none);
}
