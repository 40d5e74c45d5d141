// End to end on the sample dictionaries: each word of honorific.txt gives the honorific
// form written beside it, or none for "-"; each find word of honorific-replace.txt, in the
// text beside it, gives the occurrence, replacement and status written after them.
#include <string>

#include <gtest/gtest.h>

#include "honorific_text.h"
#include "phrase/phr_phrh.h"
#include "support/lexicon.h"
#include "support/wordlist.h"

namespace {

TEST(SampleHonorific, WordsGiveTheirForms)
{
    ksptest::Lexicon lx(KSP_SAMPLE_DIR);
    ASSERT_NE(lx.h, nullptr);
    std::string wrong;
    std::string list = std::string(KSP_SAMPLE_SRC) + "honorific.txt";
    for (const ksptest::WordLine &wl : ksptest::wordList(list)) {
        EXPECT_NE(wl.rest, "") << "honorific.txt: no form beside " << wl.word;
        std::string got = ksphost::honorificText(lx.h, wl.word);
        if (got != wl.rest)
            wrong += "\n  " + wl.word + "\t" + wl.rest + "\tgot " + got;
    }
    EXPECT_EQ(wrong, "") << "honorific.txt (word, form, what it gave):";
}

TEST(SampleHonorific, FindWordsAreReplacedInTexts)
{
    PhrH *h = LoadPhrH(KSP_SAMPLE_DIR "kspprof.ini");
    ASSERT_NE(h, nullptr);
    std::string wrong;
    std::string list = std::string(KSP_SAMPLE_SRC) + "honorific-replace.txt";
    for (const ksptest::WordLine &wl : ksptest::wordList(list)) {
        size_t tab = wl.rest.find('\t');
        if (tab == std::string::npos) {
            ADD_FAILURE() << "honorific-replace.txt: no outcome beside " << wl.word;
            continue;
        }
        std::string text = wl.rest.substr(0, tab), want = wl.rest.substr(tab + 1);
        std::string got = ksphost::replaceText(h, wl.word, text);
        if (got != want)
            wrong += "\n  " + wl.word + "\t" + text + "\t" + want + "\n    got " + got;
    }
    EXPECT_EQ(wrong, "") << "honorific-replace.txt (find word, text, outcome, what it gave):";
    FreePhrH(&h);
}

} // namespace
