// End to end on the sample dictionaries: each text of grammar.txt, checked in the list's
// order on one handle with every grammar option on, gives the findings written beside it
// (code, span and suggestions), or none for "-", and its suggestions have the comment of
// their kind.
#include <string>

#include <gtest/gtest.h>

#include "grammar_text.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "support/wordlist.h"

namespace {

// The comment of a finding's suggestions by its code: the honorific ones 502, the spacing
// ones their own (which stands for their code), the others 501.
int commentOf(int code)
{
    return code == 520001 ? 502 : code == 602 || code == 603 ? code : 501;
}

TEST(SampleGrammar, TextsGiveTheirFindings)
{
    const std::string dir = KSP_SAMPLE_DIR;
    SpcH *h = LoadSpcH_Ext((dir + "kspprof.ini").c_str(), dir.c_str());
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(TurnScopt_GrmOpt(h, 1), 1);
    std::string wrong;
    for (const ksptest::WordLine &wl : ksptest::wordList(std::string(KSP_SAMPLE_SRC) + "grammar.txt")) {
        EXPECT_NE(wl.rest, "") << "grammar.txt: nothing beside " << wl.word;
        const std::string got = ksphost::grammarText(h, wl.word);
        if (got != wl.rest)
            wrong += "\n  " + wl.word + "\t" + wl.rest + "\n  got\t" + got;
        // the texts are single sentences: the result still holds the finding
        const int want = wl.rest == "-" ? 0 : commentOf(std::stoi(wl.rest));
        for (const Sprec *p = DragSrcln_Head(DragSpcH_Srcln(h)); p; p = DragSprec_Next(p))
            if (GetSprec_CmtID(p) != want)
                wrong += "\n  " + wl.word + ": comment " + std::to_string(GetSprec_CmtID(p));
    }
    FreeSpcH(&h);
    EXPECT_EQ(wrong, "") << "grammar.txt (text, findings, what it gave):";
}

} // namespace
