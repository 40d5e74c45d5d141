// The grammar check's driver: what it runs on, how it reports, the order of
// its passes and the user's lists between them.
#include <string>

#include <gtest/gtest.h>

#include "analysis/mr_mrcln.h"
#include "kit/hgk_mem.h"
#include "spell/sp_filt.h"
#include "spell/sp_uim.h"
#include "syn_fixture.h"

using synfix::check;
using synfix::Checker;
using synfix::Doc;
using synfix::Reading;
using synfix::S;

namespace {
// 기말 and 시험 as two nouns or one compound with 을; 간다 a declarative
// sentence-final word.
const Reading kGimal = {{S(1, "기말")}, {}};
const Reading kSiheomEul = {{S(1, "시험")}, {S(12, "을")}};
const Reading kGimalSiheomEul = {{S(1, "기말"), S(1, "시험")}, {S(12, "을")}};
const Reading kGanda = {{S(7, "가")}, {S(13, "ㄴ다").synId(6)}};

// The fixed text of the spacing findings, and a period finding.
const std::string kNoCorrection = "(교정어 없습니다)";
const std::string kPeriodMissing = "문장부호 [.]이 생략되었습니다.";

// Remembers 기말 시험 written apart.
void seeApart(SpcH *h)
{
    Doc apart("기말 시험을", {{"기말", {kGimal}}, {"시험을", {kSiheomEul}}});
    ASSERT_EQ(check(h, apart), "-");
}
} // namespace

TEST(RunSpcSyn_KscHtcDoc, RunsOnlyOnDocumentsWithReadings)
{
    Checker c;
    {
        Doc none("간다");
        EXPECT_EQ(IsEnableSpcSyn_Check(none.d), 0);
        EXPECT_EQ(check(c.h, none), "-") << "nothing to check";
    }
    {
        Doc empty("간다", {{"간다", {}}});
        EXPECT_EQ(IsEnableSpcSyn_Check(empty.d), 1) << "a list without readings is a list";
    }
    // A single morpheme sequence on any atom keeps every pass from running,
    // though another atom would be reported.
    seeApart(c.h);
    Doc doc("기말시험을 밥", {{"기말시험을", {kGimalSiheomEul}}});
    ASSERT_EQ(check(c.h, doc), "0 10 | " + kNoCorrection + " #602");
    Mrcln *seq = CreateMrcln();
    ASSERT_EQ(ControlMrsln2AtomSig(doc.find("밥"), seq, MA_SIG_MRCLN), 1);
    EXPECT_EQ(IsEnableSpcSyn_Check(doc.d), 0);
    EXPECT_EQ(check(c.h, doc), "-");
    EXPECT_EQ(IsEnableSpcSyn_Check(nullptr), 0);
    EXPECT_EQ(RunSpcSyn_KscHtcDoc(nullptr, doc.d), 0);
    EXPECT_EQ(RunSpcSyn_KscHtcDoc(c.h, nullptr), 0);
}

// The result part is cleared and marked a grammar result; the atoms of the
// spelling check's last error, where it resumes, stay.
TEST(RunSpcSyn_KscHtcDoc, ClearsTheResultButNotTheResumePoint)
{
    Checker c;
    Doc doc("기말 시험을", {{"기말", {kGimal}}, {"시험을", {kSiheomEul}}});
    HGTocAtom *atom = doc.find("기말");
    Srcln *l = &c.h->Result;
    ASSERT_EQ(AddSrcln_KscWord(l, ksptest::ksc("기말").c_str(), 1), 1);
    l->SPos = 0;
    l->SLen = 4;
    l->Htca_b = l->Htca_e = atom;
    ASSERT_EQ(RunSpcSyn_KscHtcDoc(c.h, doc.d), 1);
    EXPECT_EQ(GetSrcln_LinkNum(l), 0);
    EXPECT_EQ(GetSrcln_ErrorSt(l), 0);
    EXPECT_EQ(GetSrcln_SPos(l), -1);
    EXPECT_EQ(GetSrcln_SLen(l), 0);
    EXPECT_EQ(GetSrcln_SyntaxType(l), SRCLN_GRAMMAR);
    EXPECT_EQ(DragSrcln_Htca_b(l), atom);
    EXPECT_EQ(DragSrcln_Htca_e(l), atom);
}

// Two passes would report: the first finding the user's lists let through
// ends the check.
TEST(RunSpcSyn_KscHtcDoc, FirstSurvivingFindingWins)
{
    Checker c;
    seeApart(c.h);
    Doc doc("기말시험을 간다", {{"기말시험을", {kGimalSiheomEul}}, {"간다", {kGanda}}});
    ASSERT_EQ(check(c.h, doc), "0 10 | " + kNoCorrection + " #602");
    ASSERT_EQ(AddSpc_KscIgnoreDic(c.h, doc.d), 1);
    EXPECT_EQ(check(c.h, doc), "11 4 | " + kPeriodMissing + " #501 1/4/550001");
}

// The passes the defaults leave on: spacing consistency and confusable
// words; sentence marks only when switched on.
TEST(RunSpcSyn_KscHtcDoc, OnlyThePassesSwitchedOnReport)
{
    spfix::Checker c;
    Doc doc("간다", {{"간다", {kGanda}}});
    EXPECT_EQ(check(c.h, doc), "-") << "sentence marks are off by default";
    seeApart(c.h);
    Doc joined("기말시험을", {{"기말시험을", {kGimalSiheomEul}}});
    EXPECT_EQ(check(c.h, joined), "0 10 | " + kNoCorrection + " #602");
    ASSERT_EQ(TurnScopt_GrmOpt(c.h, 0), 1);
    EXPECT_EQ(check(c.h, joined), "-");
    ASSERT_EQ(SetScopt_SenMark_Do(c.h, 1), 1);
    ASSERT_EQ(SetScopt_SenMark_Prd(c.h, 1), 1);
    EXPECT_EQ(check(c.h, doc), "0 4 | " + kPeriodMissing + " #501 1/4/550001");
}

TEST(AdoptSpcSyn_Item, MessageSpanAndRule)
{
    Checker c;
    Doc doc("밥을 빵을 먹었다");
    HGTocAtom *first = doc.find("밥을"), *last = doc.find("먹었다");
    const std::string msg = "문장을 확인";
    ASSERT_EQ(AdoptSpcSyn_KscItem(c.h, ksptest::ksc(msg).c_str(), 510002, first, last), 1);
    EXPECT_EQ(synfix::verdict(c.h), "0 16 | " + msg + " #501 1/4/510002");
    ASSERT_EQ(ResetSrcln_ResInfo(&c.h->Result), 1);
    // code 0: no positive rule id, so the comment leaves the category alone
    ASSERT_EQ(AdoptSpcSyn_JscItem(c.h, ksptest::jsc(msg).c_str(), 0, last, last), 1);
    EXPECT_EQ(synfix::verdict(c.h), "10 6 | " + msg + " #501 0/4/0");
    EXPECT_EQ(AdoptSpcSyn_KscItem(nullptr, "x", 0, first, last), 0);
    EXPECT_EQ(AdoptSpcSyn_KscItem(c.h, nullptr, 0, first, last), 0);
    EXPECT_EQ(AdoptSpcSyn_JscItem(c.h, "x", 0, nullptr, last), 0);
    EXPECT_EQ(AdoptSpcSyn_JscItem(c.h, "x", 0, first, nullptr), 0);
}

// Every allocation of a check that reports can fail: the check answers 0,
// or it ran and found what it finds without failures.
TEST(RunSpcSyn_KscHtcDoc, SurvivesFailingAllocations)
{
    std::string want;
    {
        Checker c;
        seeApart(c.h);
        Doc doc("기말시험을", {{"기말시험을", {kGimalSiheomEul}}});
        want = check(c.h, doc);
    }
    bool failed = true;
    for (int n = 0; failed && n < 200; ++n) {
        Checker c;
        seeApart(c.h);
        Doc doc("기말시험을", {{"기말시험을", {kGimalSiheomEul}}});
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        const int ok = RunSpcSyn_KscHtcDoc(c.h, doc.d);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        failed = ok == 0;
        if (!failed) {
            EXPECT_EQ(synfix::verdict(c.h), want) << "after " << n << " allocations";
        }
    }
    EXPECT_FALSE(failed);
}
