// The non-standard and refined-word checks on the sample dictionaries: every word of
// nonstd.txt is corrected, and the corrections that the lists of tests/data/spell name
// are among the suggestions.
#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "spell/sp_nstd.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "support/jamo.h"
#include "support/wordlist.h"

namespace {

const std::string kDir = KSP_SAMPLE_DIR;
const std::string kSrc = KSP_SAMPLE_SRC;

typedef int (*Check)(SpcH *, Mrsln *);

// A checker handle over the sample profile.
struct Checker {
    SpcH *h = LoadSpcH_Ext((kDir + "kspprof.ini").c_str(), kDir.c_str());
    ~Checker() { FreeSpcH(&h); }
    Checker() = default;
    Checker(const Checker &) = delete;
    Checker &operator=(const Checker &) = delete;
};

// The suggestions of the check over the word's readings, each as " word comment " (so
// that a whole one is found); "!" when the check did not run.
std::string offered(SpcH *h, Check check, const std::string &word)
{
    Mrsln *list = nullptr;
    AnalMrp_JscHng(DragSpcH_MrpH(h), ksptest::jsc(word).c_str(), &list);
    ResetSrcln(DragSpcH_Srcln(h));
    std::string s = check(h, list) == 1 ? " " : "!";
    for (const Sprec *p = DragSrcln_Head(DragSpcH_Srcln(h)); p; p = DragSprec_Next(p))
        s += ksptest::jscText(DragSprec_Word(p)) + " " + std::to_string(GetSprec_CmtID(p)) + " ";
    FreeMrsln(&list);
    return s;
}

// Every line of a list of tests/data/spell: its correction among the suggestions.
void expectListed(SpcH *h, Check check, const std::string &name)
{
    std::string missing;
    for (const ksptest::WordLine &wl :
         ksptest::wordList(std::string(KSP_SPELL_DATA) + "/" + name)) {
        std::string got = offered(h, check, wl.word);
        if (got.find(" " + wl.rest + " ") == std::string::npos)
            missing += "\n  " + wl.word + "\t" + wl.rest + " (offered:" + got + ")";
    }
    EXPECT_EQ(missing, "") << name << ": corrections not offered";
}

TEST(SampleNonStd, EveryWordOfTheListIsCorrected)
{
    Checker c;
    ASSERT_NE(c.h, nullptr);
    std::string quiet;
    for (const ksptest::WordLine &wl : ksptest::wordList(kSrc + "nonstd.txt"))
        if (offered(c.h, CheckSpc_NonStd, wl.word) == " ")
            quiet += " " + wl.word;
    EXPECT_EQ(quiet, "") << "nonstd.txt: no suggestion";
    expectListed(c.h, CheckSpc_NonStd, "sample_nonstd.txt");
}

TEST(SampleRefined, RefinedTermsAreOfferedUnderTheirOptions)
{
    Checker c;
    ASSERT_NE(c.h, nullptr);
    EXPECT_EQ(offered(c.h, CheckSpc_SoftWord, "내역"), " ") << "the defaults select no kind";
    ASSERT_TRUE(SetScopt_AdsfWord_Inc(c.h, 1) && SetScopt_KlsfWord_Inc(c.h, 1) &&
                SetScopt_JlsfWord_Inc(c.h, 1));
    expectListed(c.h, CheckSpc_SoftWord, "sample_refined.txt");
}

} // namespace
