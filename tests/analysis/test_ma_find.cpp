// Look-ups across the dictionary set, and the result-list operations that
// follow dictionary records: homograph alignment and compound expansion.
#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_find.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrcln.h"
#include "dict/__bres_.h"
#include "dict/__expn_.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "kit/hgk_mem.h"
#include "ma_fixture.h"
#include "mr_fixture.h"
#include "support/jamo.h"
#include "support/lexicon.h"

using ksptest::jsc;
using ksptest::ksc;
using mrfix::text;
using mrfix::words;

namespace {

// A mode-2 handle over the fixture with every refined-term dictionary and
// the user list (+키보드, 가).
struct Loaded : mafix::DicDir, ksptest::Lexicon {
    // DicDir is the first base, so its files, base and profile() are ready when the Lexicon
    // argument is computed from them. With the bases swapped, the initialiser would read a DicDir
    // that is not yet constructed.
    Loaded()
        : Lexicon(ksptest::Profile{
              profile("PATH=" + base +
                      "\nFREE=free.dic\nBND=bnd.dic\nADSF=adsf.dic\nKLSF=klsf.dic\nJLSF=jlsf.dic\n"
                      "USERNUM=1\nUSER1=user.txt\n"),
              ""})
    {
    }
};

TEST(FindFreeWord, FirstDictionaryHoldingTheWordWins)
{
    Loaded t;
    ASSERT_NE(t.h, nullptr);
    // 책 is in Adsf (bRes 2), Klsf (4), Jlsf (16) and Free (0).
    struct Case {
        int adsf, klsf, jlsf, bres;
    } cases[] = {
        {0, 0, 0, 0}, {1, 0, 0, 2}, {0, 1, 0, 4}, {0, 0, 1, 16}, {1, 1, 1, 2}, {0, 1, 1, 4},
        {2, 2, 2, 0}, // the switches are tested against 1
    };
    // One handle serves every row, because the switches take effect at the next look-up without a
    // reload. Each row sets all three so that no value stays over from the row before. With {0, 1,
    // 1} Adsf is passed over and Klsf answers with 4, ahead of Jlsf's 16.
    for (const Case &c : cases) {
        SetMaopt_Adsf_Use(t.opt(), c.adsf);
        SetMaopt_Klsf_Use(t.opt(), c.klsf);
        SetMaopt_Jlsf_Use(t.opt(), c.jlsf);
        const Mrec *r = FindFreeWord_JscSingle(t.h, jsc("책").c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(GetMrcif_bRes(r), c.bres) << c.adsf << c.klsf << c.jlsf;
    }
}

TEST(FindFreeWord, UserWordsComeFirstAndKeepFreeWords)
{
    Loaded t;
    ASSERT_NE(t.h, nullptr);
    MdicH *user = t.set()->User;
    // 가 is a user noun and a free verb.
    const Mrec *ga = FindFreeWord_JscSingle(t.h, jsc("가").c_str());
    ASSERT_NE(ga, nullptr);
    EXPECT_EQ(DragMrec_MdicH(ga), user);
    EXPECT_EQ(GetMrcifPumsa(ga), 1);
    EXPECT_EQ(FindMrpDic_JscPumsa(t.h, jsc("가").c_str(), 1), ga);
    // With a part of speech given, a user record of another kind does not end the search: 1 stops
    // at the user noun, 7 goes on to the free verb.
    const Mrec *verb = FindMrpDic_JscPumsa(t.h, jsc("가").c_str(), 7);
    ASSERT_NE(verb, nullptr) << "the free dictionary's homographs follow the user record's";
    EXPECT_NE(DragMrec_MdicH(verb), user);
    EXPECT_EQ(GetMrcifPumsa(verb), 7);
    EXPECT_EQ(FindMrpDic_JscPumsa(t.h, jsc("키보드").c_str(), 7), nullptr);
    EXPECT_NE(FindFreeWord_JscSingle(t.h, jsc("키보드").c_str()), nullptr);

    // Switching the option off hides the user dictionary without unloading it. 가 then starts at
    // the verb, the same record that was found behind the user noun.
    SetMaopt_User_Use(t.opt(), 0);
    ga = FindFreeWord_JscSingle(t.h, jsc("가").c_str());
    ASSERT_NE(ga, nullptr);
    EXPECT_EQ(GetMrcifPumsa(ga), 7);
    EXPECT_EQ(FindMrpDic_JscPumsa(t.h, jsc("가").c_str(), 7), verb);
    EXPECT_EQ(FindFreeWord_JscSingle(t.h, jsc("키보드").c_str()), nullptr)
        << "the user dictionary is never consulted";
    // Like the refined-term switches, this one counts as on at exactly 1, so 2 behaves like 0.
    SetMaopt_User_Use(t.opt(), 2);
    EXPECT_EQ(FindFreeWord_JscSingle(t.h, jsc("키보드").c_str()), nullptr);

    EXPECT_EQ(FindFreeWord_JscSingle(t.h, jsc("없는말").c_str()), nullptr);
    EXPECT_EQ(FindFreeWord_JscSingle(nullptr, "a"), nullptr);
    EXPECT_EQ(FindFreeWord_JscSingle(t.h, nullptr), nullptr);

    SetMaopt_User_Use(t.opt(), 1);
    const Mrec *k = FindFreeWord_KscSingle(t.h, ksc("키보드").c_str());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(text(k->Word), "키보드");
    EXPECT_EQ(FindFreeWord_KscSingle(t.h, nullptr), nullptr);
}

TEST(FindMrpDic, PartOfSpeechChoosesTheDictionaryAndTheHomograph)
{
    Loaded t;
    ASSERT_NE(t.h, nullptr);
    // With the user list off, the user noun 가 plays no part in the rows below.
    SetMaopt_User_Use(t.opt(), 0);
    struct Case {
        const char *word;
        int pumsa;
        bool found;
    } cases[] = {
        {"나", 3, true},  {"나", 7, true},   {"나", 1, false},  {"신", 1, true},
        {"가", 7, true},  {"가", 12, true},  {"는", 12, true},  {"는", 13, true},
        {"다", 13, true}, {"다", 7, false},  {"책", 1, true},   {"책", 12, false},
        {"책", 0, false}, {"책", 21, false}, {"책", 30, false}, {"책", 32, false},
        {"님", 19, true}, {"가", 10, false}, {"힘", 8, true},   {"힘", 31, false},
    };
    // One spelling can be several records: 나 is found as 3 and as 7 but not as 1, and 가 as 7 and
    // as 12.
    for (const Case &c : cases) {
        const Mrec *r = FindMrpDic_JscPumsa(t.h, jsc(c.word).c_str(), c.pumsa);
        EXPECT_EQ(r != nullptr, c.found) << c.word << " " << c.pumsa;
        if (r) {
            // The found record must itself carry the requested part of speech, so returning the
            // head of a run of homographs would fail here.
            EXPECT_EQ(GetMrcifPumsa(r), c.pumsa);
            EXPECT_EQ(text(r->Word), c.word);
        }
        EXPECT_EQ(FindMrpDic_KscPumsa(t.h, ksc(c.word).c_str(), c.pumsa), r) << c.word;
    }
    // The ending ㄴ, a lone final.
    EXPECT_NE(FindMrpDic_JscPumsa(t.h, "\xc5", 13), nullptr);
}

TEST(FindMrpDic, SpacedSuffixNounIsRefusedWhileExcluded)
{
    Loaded t;
    ASSERT_NE(t.h, nullptr);
    std::string nim = jsc("님");
    const Mrec *r = FindMrpDic_JscPumsa(t.h, nim.c_str(), 19);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(IsMrcifSfxNounSpaceType(r), 1) << "the first suffix noun of the run";
    SetMaopt_SfnSpcType_Exc(t.opt(), 1);
    EXPECT_EQ(FindMrpDic_JscPumsa(t.h, nim.c_str(), 19), nullptr);
    SetMaopt_SfnSpcType_Exc(t.opt(), 2);
    EXPECT_EQ(FindMrpDic_JscPumsa(t.h, nim.c_str(), 19), r);
    // The bound look-up has no options.
    SetMaopt_SfnSpcType_Exc(t.opt(), 1);
    // This function is given the dictionary, not the handle, so it cannot see the switch and still
    // returns r while the exclusion is 1.
    EXPECT_EQ(FindBndMrpDic_JscPumsa(t.set()->Bnd, nim.c_str(), 19), r);
}

TEST(FindBndMrpDic, OnlyBoundPartsOfSpeech)
{
    Loaded t;
    ASSERT_NE(t.h, nullptr);
    MdicH *bnd = t.set()->Bnd;
    struct Case {
        const char *word;
        int pumsa;
        bool found;
    } cases[] = {
        {"는", 12, true}, {"는", 13, true}, {"는", 14, false}, {"가", 12, true},
        {"가", 7, false}, {"님", 19, true}, {"님", 9, false},  {"님", 21, false},
    };
    // 가 with 7 is a miss although the free dictionary has that verb, because the search stays in
    // the dictionary passed in. 는 has records for both 12 and 13, and the code must pick the right
    // one.
    for (const Case &c : cases) {
        const Mrec *r = FindBndMrpDic_KscPumsa(bnd, ksc(c.word).c_str(), c.pumsa);
        EXPECT_EQ(r != nullptr, c.found) << c.word << " " << c.pumsa;
        if (r) {
            EXPECT_EQ(GetMrcifPumsa(r), c.pumsa);
        }
        EXPECT_EQ(FindBndMrpDic_JscPumsa(bnd, jsc(c.word).c_str(), c.pumsa), r);
    }
    EXPECT_EQ(FindBndMrpDic_JscPumsa(nullptr, jsc("는").c_str(), 12), nullptr);
    EXPECT_EQ(FindBndMrpDic_KscPumsa(bnd, nullptr, 12), nullptr);
}

TEST(ControlIDNoun, FirstNounOfTheRun)
{
    Loaded t;
    ASSERT_NE(t.h, nullptr);
    SetMaopt_User_Use(t.opt(), 0);
    // 신 is a run of a verb followed by a noun, so the look-up lands on the verb and ControlIDNoun
    // has to move on to the next record.
    Mrec *sin = FindFreeWord_JscSingle(t.h, jsc("신").c_str());
    ASSERT_NE(sin, nullptr);
    ASSERT_EQ(GetMrcifPumsa(sin), 7);
    const Mrec *noun = ControlIDNoun(sin);
    ASSERT_NE(noun, nullptr);
    EXPECT_EQ(noun, sin->Next);
    EXPECT_EQ(GetMrcifPumsa(noun), 1);
    EXPECT_EQ(ControlIDNoun(FindFreeWord_JscSingle(t.h, jsc("나").c_str())), nullptr)
        << "pronoun and verb only";
    EXPECT_EQ(ControlIDNoun(nullptr), nullptr);
}

TEST(AlignMrcln, HomographsOfACopyFromADictionaryOnDisk)
{
    Loaded t;
    ASSERT_NE(t.h, nullptr);
    // 힘 (noun, adjective) is the last run of the file.
    Mrec *rec = FindMrpDic_JscPumsa(t.h, jsc("힘").c_str(), 8);
    ASSERT_NE(rec, nullptr);
    Marec *held = MakeMarec(rec);
    ASSERT_NE(held, nullptr);
    Mrcln l;
    InitMrcln(&l);
    // The call starts from a copy of the second homograph, yet the list must hold the whole run in
    // dictionary order: noun 1, then adjective 8.
    ASSERT_EQ(AlignMrcln_MrecClone(&l, held->Mrec), 1);
    ASSERT_EQ(l.LinkNum, 2);
    EXPECT_EQ(GetMrcifPumsa(l.Head->Mrec), 1);
    EXPECT_EQ(GetMrcifPumsa(l.Tail->Mrec), 8);
    EXPECT_EQ(words(&l), "힘|힘");

    // A run in the middle of the file: 나 (pronoun, verb).
    ASSERT_EQ(AlignMrcln_MrecClone(&l, FindMrpDic_JscPumsa(t.h, jsc("나").c_str(), 7)), 1);
    // The list was not reset between the two calls. A count of 2 instead of 4 shows that aligning
    // replaces the earlier entries.
    EXPECT_EQ(l.LinkNum, 2);
    EXPECT_EQ(GetMrcifPumsa(l.Head->Mrec), 3);
    FreeMarec(&held);
    ResetMrcln(&l);
}

TEST(ExpandMrcln, CompoundNounsBecomeTheirUnits)
{
    Loaded t;
    ASSERT_NE(t.h, nullptr);
    // The units differ in coded length, 5 + 4 for 사과나무 and 5 + 2 for 사과배, so cutting a compound
    // into equal parts could not give the expected words.
    ASSERT_EQ(jsc("사과").size(), 5u);
    ASSERT_EQ(jsc("나무").size(), 4u);
    ASSERT_EQ(jsc("배").size(), 2u);
    Mrec *tree = FindMrpDic_JscPumsa(t.h, jsc("사과나무").c_str(), 1);
    Mrec *pear = FindMrpDic_JscPumsa(t.h, jsc("사과배").c_str(), 1);
    Mrec *ga = FindMrpDic_JscPumsa(t.h, jsc("가").c_str(), 12);
    ASSERT_TRUE(tree && pear && ga);

    Mrcln src;
    InitMrcln(&src);
    AdoptMrcln_Mrec(&src, tree);
    AdoptMrcln_Mrec(&src, pear);
    AdoptMrcln_Mrec(&src, ga);
    // Set by hand so that the check on out below proves the flag is carried over to the new list.
    src.LnErrFlag = 2;
    // The result is a separate list that the caller frees; src keeps its three entries and is
    // expanded again below.
    Mrcln *out = ExpandMrcln_CpnounUnit(t.h, &src);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(words(out), "사과|나무|사과|배|가");
    EXPECT_EQ(out->LnErrFlag, 2u);
    // Found units are the dictionary's nouns; 배 is not in any dictionary and
    // keeps the compound's record under the unit's word.
    const Mrec *namu = LocateMrcln_Mrec(out, 1);
    EXPECT_EQ(GetMrcifCpnounNum(namu), 0);
    const Mrec *bae = LocateMrcln_Mrec(out, 3);
    EXPECT_EQ(GetMrcifCpnounNum(bae), 2);
    EXPECT_EQ(GetMrcifPumsa(bae), 1);
    FreeMrcln(&out);

    // Allocation failures give NULL and leak nothing.
    testing::internal::CaptureStdout();
    // n moves the failing allocation further on with each pass, until the expansion gets through.
    // src is reused, so a failed pass must leave it intact, which the word list after the loop
    // confirms.
    for (int n = 0;; ++n) {
        HGMemFailAfter(n);
        out = ExpandMrcln_CpnounUnit(t.h, &src);
        HGMemFailAfter(-1);
        if (out)
            break;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(words(out), "사과|나무|사과|배|가");
    FreeMrcln(&out);

    // A count of exactly 1 fails the whole expansion.
    SetMrcifCpnounNum(src.Head->Mrec, 1);
    // The other two entries are as before, but no partial list is returned: one bad count makes
    // the whole result NULL.
    EXPECT_EQ(ExpandMrcln_CpnounUnit(t.h, &src), nullptr);
    ResetMrcln(&src);
    EXPECT_EQ(ExpandMrcln_CpnounUnit(t.h, &src), nullptr) << "an empty list";
    EXPECT_EQ(ExpandMrcln_CpnounUnit(nullptr, &src), nullptr);
}

} // namespace
