// The honorific rewriter's handle: made empty, loaded over a term extractor,
// its members set, reset and freed; and the list of choices among equal
// dictionary forms.
#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_mdcs.h"
#include "phrase/phr_msg.h"
#include "phrase/phr_phrh.h"
#include "support/jamo.h"
#include "support/ksc.h"

using ksptest::ksc;

namespace {

// The file name is joined on without a separator, so KSP_SAMPLE_DIR has to end in one.
const std::string kProfile = std::string(KSP_SAMPLE_DIR) + "kspprof.ini";

// The state of a handle with no search behind it. Fpos is -1 and not 0, because 0 is a real hit at
// the start of a text.
void expectNoFind(PhrH *h)
{
    EXPECT_EQ(GetPrcln_LinkNum(DragPhrH_Prcln_f(h)), 0);
    EXPECT_EQ(DragPhrH_Prcln_f_res(h), nullptr);
    EXPECT_EQ(DragPhrH_FindString(h), nullptr);
    EXPECT_EQ(GetPhrH_Prfrid(h), PHRID_RESET);
    EXPECT_EQ(GetPhrH_Fpos(h), -1);
    EXPECT_EQ(GetPhrH_Flen(h), 0);
}

void expectEmpty(PhrH *h)
{
    expectNoFind(h);
    EXPECT_EQ(DragPhrH_CorrectString(h), nullptr);
    EXPECT_EQ(DragPhrH_PhrNatln_f(h)->LinkNum, 0);
    // The default is 1, so fill sets 0 to let a reset be seen restoring it.
    EXPECT_EQ(GetPhrH_OnlyFirstAnal(h), 1);
    EXPECT_EQ(IsActivePhrH(h), 0);
    EXPECT_EQ(GetPtopt_CpNoun_FirstUnit(h), 1) << "the default term options";
    for (unsigned char b : h->Reserved)
        ASSERT_EQ(b, 0);
}

// Every member holding something, for the releases to free.
void fill(PhrH *h)
{
    Prcln *terms = CreatePrcln();
    ASSERT_TRUE(NewImportPrcln_JscString(terms, ksptest::jsc("먹다").c_str()));
    // The list's own head is added to it once more, giving the two terms that the tests count
    // later.
    ASSERT_TRUE(AdoptPrcln_Prec(terms, terms->Head));
    ASSERT_TRUE(SetPhrH_Prcln_f(h, terms));
    ASSERT_TRUE(SetPhrH_Prcln_f_res(h, terms));
    // The handle must hold copies of its own, as the list given to both members is freed here and
    // its terms are still counted afterwards.
    FreePrcln(&terms);
    ASSERT_TRUE(SetPhrH_FindString(h, ksc("먹다").c_str()));
    ASSERT_TRUE(SetPhrH_CorrectString(h, ksptest::jsc("드셨다").c_str()));
    ASSERT_TRUE(AdoptPhrNatln_FindWord(DragPhrH_PhrNatln_f(h), ksptest::jsc("먹다").c_str(), 1));
    h->Prfrid = PHRID_FOUND;
    h->Fpos = 5;
    h->Flen = 6;
    SetPhrH_OnlyFirstAnal(h, 0);
}

TEST(PhrH, CreatedEmptyResetAndFreed)
{
    PhrH *h = CreatePhrH();
    ASSERT_NE(h, nullptr);
    expectEmpty(h);
    EXPECT_EQ(static_cast<void *>(DragPhrH_PttH(h)), static_cast<void *>(h))
        << "the handle begins with its term extractor";
    fill(h);
    EXPECT_EQ(GetPrcln_LinkNum(DragPhrH_Prcln_f(h)), 2);
    EXPECT_EQ(ResetPhrH(h), 1);
    expectEmpty(h);
    fill(h);
    EXPECT_EQ(FreePhrH(&h), 1) << "frees what every member holds";
    EXPECT_EQ(h, nullptr);
    // h is null by now, and freeing it again still answers 1; passing no address at all gives 0.
    EXPECT_EQ(FreePhrH(&h), 1);
    EXPECT_EQ(FreePhrH(nullptr), 0);
}

TEST(PhrH, ResetsOfTheFindAndTheReplace)
{
    PhrH *h = CreatePhrH();
    ASSERT_NE(h, nullptr);
    fill(h);
    EXPECT_EQ(ResetPhrH_FindInfo(h), 1);
    expectNoFind(h);
    EXPECT_NE(DragPhrH_CorrectString(h), nullptr) << "the replacement stays";
    EXPECT_EQ(DragPhrH_PhrNatln_f(h)->LinkNum, 1) << "the choices stay";
    // The replacement and the choice are still there, so this fill replaces the one and appends to
    // the other.
    fill(h);
    // This reset drops the outcome alone, so the find word and its terms remain for another text.
    EXPECT_EQ(ResetPhrH_ReplaceResInfo(h), 1);
    EXPECT_EQ(DragPhrH_CorrectString(h), nullptr);
    EXPECT_EQ(GetPhrH_Prfrid(h), PHRID_RESET);
    EXPECT_EQ(GetPhrH_Fpos(h), -1);
    EXPECT_NE(DragPhrH_FindString(h), nullptr) << "the find word stays";
    EXPECT_EQ(GetPrcln_LinkNum(DragPhrH_Prcln_f(h)), 2);
    EXPECT_EQ(SetPhrH_FindString(h, nullptr), 1);
    EXPECT_EQ(DragPhrH_FindString(h), nullptr);
    EXPECT_EQ(SetPhrH_Prcln_f_res(h, nullptr), 1);
    EXPECT_EQ(DragPhrH_Prcln_f_res(h), nullptr);
    FreePhrH(&h);
}

TEST(PhrH, OnlyFirstAnalIsOneOrZero)
{
    PhrH *h = CreatePhrH();
    ASSERT_NE(h, nullptr);
    struct Case {
        int set, got;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(SetPhrH_OnlyFirstAnal(h, c.set), 1);
        EXPECT_EQ(GetPhrH_OnlyFirstAnal(h), c.got) << c.set;
        // The field is read directly as well, since the setter itself must turn 2 or -1 into 0 and
        // not leave that to the getter.
        EXPECT_EQ(h->OnlyFirstAnal, c.got) << c.set;
    }
    EXPECT_EQ(SetPhrH_OnlyFirstAnal(nullptr, 1), 0);
    EXPECT_EQ(GetPhrH_OnlyFirstAnal(nullptr), 0);
    FreePhrH(&h);
}

TEST(PhrH, LoadedOverTheProfilesTermExtractor)
{
    PhrH *h = LoadPhrH(kProfile.c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(IsActivePhrH(h), 1);
    EXPECT_NE(DragMdcsH_Free(DragMrpH_MdcsH(h)), nullptr);
    EXPECT_EQ(IsActivePttH_PrePttStop(h), 1) << "the stop lists come with it";
    EXPECT_EQ(IsActivePttH_PostPttStop(h), 1);
    expectNoFind(h);
    // Unloading brings back the state of a newly created handle but does not free it, so FreePhrH
    // must still follow.
    EXPECT_EQ(UnLoadPhrH(h), 1);
    expectEmpty(h);
    FreePhrH(&h);
    EXPECT_EQ(LoadPhrH(nullptr), nullptr);
    EXPECT_EQ(LoadPhrH((std::string(KSP_SAMPLE_DIR) + "none.ini").c_str()), nullptr);
}

TEST(PhrNatln, ChoicesByFindWord)
{
    EXPECT_EQ(MakePhrNaut(nullptr, 0), nullptr);
    EXPECT_EQ(MakePhrNaut("a", -1), nullptr);
    std::string word = ksptest::jsc("이르다");
    PhrNaut *n = MakePhrNaut(word.c_str(), 2);
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n->word, word.c_str()) << "a copy";
    EXPECT_EQ(n->index, 2);
    EXPECT_EQ(ResetPhrNaut(n), 1);
    EXPECT_EQ(n->word, nullptr);
    // An index of -1 stands for no choice, since 0 already picks the first entry of a find list.
    EXPECT_EQ(n->index, -1);
    FreePhrNaut(&n);

    PhrNatln *l = CreatePhrNatln();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(FindPhrNatln_Naut(l, word.c_str()), nullptr);
    ASSERT_EQ(AdoptPhrNatln_FindWord(l, word.c_str(), 1), 1);
    // The same word is taken twice and both entries stay. A look-up gives the earlier one, index 1
    // here, so adding a new choice does not override an old one.
    ASSERT_EQ(AdoptPhrNatln_FindWord(l, word.c_str(), 0), 1);
    EXPECT_EQ(AdoptPhrNatln_FindWord(l, word.c_str(), -1), 0);
    PhrNaut *other = MakePhrNaut(ksptest::jsc("먹다").c_str(), 0);
    // Unlike the call that takes a word, this one links the given node itself, as Tail shows. The
    // list then owns it and frees it with its other entries.
    ASSERT_EQ(AddPhrNatln_Naut(l, other), 1);
    EXPECT_EQ(l->LinkNum, 3);
    EXPECT_EQ(l->Tail, other);
    ASSERT_NE(FindPhrNatln_Naut(l, word.c_str()), nullptr);
    EXPECT_EQ(FindPhrNatln_Naut(l, word.c_str())->index, 1) << "the first choice of the word";
    EXPECT_EQ(FindPhrNatln_Naut(l, ksptest::jsc("먹다").c_str()), other);
    // Just the entries go here; the emptied list stays valid until FreePhrNatln.
    EXPECT_EQ(FreePhrNatln_Naut(l), 1);
    EXPECT_EQ(l->LinkNum, 0);
    EXPECT_EQ(l->Head, nullptr);
    EXPECT_EQ(FreePhrNatln(&l), 1);
    EXPECT_EQ(l, nullptr);
}

} // namespace
