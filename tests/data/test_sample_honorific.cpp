// End to end on the sample dictionaries: each word of honorific.txt gives the honorific
// form written beside it, or none for "-".
#include <string>

#include <gtest/gtest.h>

#include "honorific_text.h"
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

} // namespace
