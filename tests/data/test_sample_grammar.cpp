// End to end on the sample dictionaries: each text of grammar.txt, checked in the list's
// order on one handle with every grammar option on, gives the findings written beside it
// (code, span and suggestions), or none for "-".
#include <string>

#include <gtest/gtest.h>

#include "grammar_text.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "support/wordlist.h"

namespace {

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
    }
    FreeSpcH(&h);
    EXPECT_EQ(wrong, "") << "grammar.txt (text, findings, what it gave):";
}

} // namespace
