// The checker handle: made empty, emptied again and freed.
#include <string>

#include <gtest/gtest.h>

#include "dict/_dic_mem.h"
#include "kit/hgk_mem.h"
#include "spell/sp_spch.h"
#include "support/jamo.h"

using ksptest::jsc;

namespace {

// An in-memory list of the handle holding one word.
void addWord(MdicH *list, const char *utf8)
{
    Mrec *rec = MakeMrec_JscString(jsc(utf8).c_str());
    ASSERT_NE(rec, nullptr);
    ASSERT_EQ(AddMdicH_Mrec(list, rec), 1);
}

// No dictionaries, empty lists, default options.
void expectEmpty(SpcH *h)
{
    const MdcsH *set = DragMrpH_MdcsH(DragSpcH_MrpH(h));
    EXPECT_EQ(set->Free, nullptr);
    EXPECT_EQ(set->Bnd, nullptr);
    EXPECT_EQ(set->User, nullptr);
    for (MdicH *list : {DragSpcH_MdicH_Attach(h), DragSpcH_MdicH_Space(h),
                        DragSpcH_MdicH_Ignore(h)}) {
        EXPECT_EQ(GetMdicH_RecNum(list), 0);
        EXPECT_EQ(DragMdicH_HeadMrec(list), nullptr);
    }
    const Srcln *result = DragSpcH_Srcln(h);
    EXPECT_EQ(GetSrcln_LinkNum(result), 0);
    EXPECT_EQ(GetSrcln_ErrorSt(result), 0);
    EXPECT_EQ(GetSrcln_SPos(result), -1);
    EXPECT_EQ(GetIgrln_LinkNum(DragSpcH_Igrln(h)), 0);
    EXPECT_EQ(DragIgrln_Head(DragSpcH_Igrln(h)), nullptr);
    EXPECT_EQ(GetScopt_LowLevelRep_Exc(h), 1);
    EXPECT_EQ(GetScopt_CpNounDiv(h), 0);
    EXPECT_EQ(GetMaopt_Guess_Inc(DragMrpH_Maopt(h)), 0);
}

TEST(SpcH, CreatedEmptyAndFreed)
{
    SpcH *h = CreateSpcH();
    ASSERT_NE(h, nullptr);
    expectEmpty(h);
    EXPECT_EQ(static_cast<void *>(DragSpcH_MrpH(h)), static_cast<void *>(h))
        << "the handle begins with its analyser";
    EXPECT_EQ(DragSpcH_Scopt(h), &h->Options);

    EXPECT_EQ(FreeSpcH(&h), 1);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(FreeSpcH(&h), 1) << "already free";
    EXPECT_EQ(FreeSpcH(nullptr), 0);
    EXPECT_EQ(InitSpcH(nullptr), 0);
    EXPECT_EQ(ResetSpcH(nullptr), 0);
    EXPECT_EQ(DragSpcH_MrpH(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_MdicH_Attach(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_MdicH_Space(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_MdicH_Ignore(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_Scopt(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_Srcln(nullptr), nullptr);
    EXPECT_EQ(DragSpcH_Igrln(nullptr), nullptr);
}

TEST(SpcH, ResetEmptiesTheListsAndRestoresTheDefaults)
{
    SpcH *h = CreateSpcH();
    ASSERT_NE(h, nullptr);
    addWord(DragSpcH_MdicH_Attach(h), "학교생활");
    addWord(DragSpcH_MdicH_Space(h), "학교 생활");
    addWord(DragSpcH_MdicH_Ignore(h), "사과");
    ASSERT_EQ(AddSrcln_Word(DragSpcH_Srcln(h), jsc("사과").c_str(), 0), 1);
    ASSERT_EQ(AddIgrln_PosLen(DragSpcH_Igrln(h), 4, 2), 1);
    SetScopt_NonReplaceDo(h, 1);
    SetScopt_LowLevelRep_Exc(h, 0);
    SetScopt_CpNounDiv(h, 1);
    SetMaopt_Guess_Inc(DragMrpH_Maopt(h), 1);

    EXPECT_EQ(ResetSpcH(h), 1);
    expectEmpty(h);
    FreeSpcH(&h);
}

TEST(SpcH, CreateFailsCleanlyWithoutMemory)
{
    for (int n = 0;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        SpcH *h = CreateSpcH();
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (h) {
            expectEmpty(h);
            FreeSpcH(&h);
            break;
        }
        ASSERT_LT(n, 1000);
    }
}

} // namespace
