// End to end on the sample dictionaries: every word of good.txt has a reading, no word
// of bad.txt has one, the words of nonstd.txt read as non-standard, and the readings named
// in readings.txt are among the results.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/_check.h"
#include "analysis/ma_anal.h"
#include "analysis/ma_mrph.h"
#include "analysis/ma_opt.h"
#include "analysis/mr_mrsln.h"
#include "support/dicfile.h"
#include "support/ksc.h"
#include "support/lexicon.h"
#include "support/tempdir.h"
#include "support/wordlist.h"

namespace {

const std::string kDir = KSP_SAMPLE_DIR;
const std::string kSrc = KSP_SAMPLE_SRC;

// A list of the sample data.
std::vector<ksptest::WordLine> wordList(const std::string &name)
{
    return ksptest::wordList(kSrc + name);
}

TEST(SampleWords, GoodWordsHaveReadingsAndBadWordsNone)
{
    ksptest::Lexicon lx(kDir);
    ASSERT_NE(lx.h, nullptr);
    struct List {
        const char *file;
        bool good;
    } lists[] = {{"good.txt", true}, {"bad.txt", false}};
    for (const List &l : lists) {
        std::vector<ksptest::WordLine> ws = wordList(l.file);
        ASSERT_FALSE(ws.empty()) << l.file;
        std::string wrong;
        for (const ksptest::WordLine &wl : ws) {
            const std::string &w = wl.word;
            EXPECT_EQ(wl.rest, "") << l.file << ": more than a word on the line of " << w;
            Mrsln *list = nullptr;
            int n = AnalMrp_KscHng(lx.h, ksptest::ksc(w).c_str(), &list);
            if ((n > 0) != l.good)
                wrong += " " + w + "(" + std::to_string(n) + ")";
            EXPECT_EQ(list == nullptr, n == 0) << w;
            FreeMrsln(&list);
        }
        EXPECT_EQ(wrong, "") << l.file;
    }
}

// Each word of nonstd.txt has readings among which the checker finds the non-standard one
// it corrects.
TEST(SampleWords, NonStandardWordsReadAsNonStandard)
{
    ksptest::Lexicon lx(kDir);
    ASSERT_NE(lx.h, nullptr);
    std::string wrong;
    for (const ksptest::WordLine &wl : wordList("nonstd.txt")) {
        Mrsln *list = nullptr;
        int flag = 0;
        AnalMrp_KscHng(lx.h, ksptest::ksc(wl.word).c_str(), &list);
        if (!list)
            wrong += " " + wl.word + "(no reading)";
        else if (!CheckMrsln_NonStdMares(list, &flag))
            wrong += " " + wl.word;
        FreeMrsln(&list);
    }
    EXPECT_EQ(wrong, "") << "nonstd.txt: not read as non-standard";
}

// The refined-term dictionaries of the profile, consulted, change no reading of the lists:
// their words read as the free dictionary's.
TEST(SampleWords, RefinedTermDictionariesChangeNoReading)
{
    ksptest::Lexicon plain(kDir), refined(kDir);
    ASSERT_TRUE(plain.h && refined.h) << "the sample dictionaries do not load";
    ASSERT_TRUE(SetMaopt_Adsf_Use(refined.opt(), 1) && SetMaopt_Klsf_Use(refined.opt(), 1) &&
                SetMaopt_Jlsf_Use(refined.opt(), 1));
    std::string changed;
    for (const char *file : {"good.txt", "nonstd.txt", "readings.txt"})
        for (const ksptest::WordLine &wl : wordList(file))
            if (ksptest::readingsOf(plain.h, wl.word) != ksptest::readingsOf(refined.h, wl.word))
                changed += " " + wl.word;
    EXPECT_EQ(changed, "") << "readings changed by the refined-term dictionaries";
}

TEST(SampleWords, NamedReadingsAreAmongTheResults)
{
    // Word -> the readings it must have, words in the order of the file.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> want;
    for (const ksptest::WordLine &line : wordList("readings.txt")) {
        if (line.word.empty() || line.rest.empty()) {
            ADD_FAILURE() << "readings.txt: not \"word<TAB>reading\": " << line.word << "\t"
                          << line.rest;
            continue;
        }
        if (want.find(line.word) == want.end())
            order.push_back(line.word);
        want[line.word].push_back(line.rest);
    }
    ASSERT_FALSE(order.empty());

    ksptest::Lexicon lx(kDir);
    ASSERT_NE(lx.h, nullptr);
    std::string misses;
    for (const std::string &w : order) {
        std::vector<std::string> got = ksptest::readingsOf(lx.h, w);
        for (const std::string &r : want[w]) {
            if (std::find(got.begin(), got.end(), r) != got.end())
                continue;
            misses += "\n  " + w + "\t" + r + "\tgot:";
            for (const std::string &g : got)
                misses += " [" + g + "]";
            if (got.empty())
                misses += " none";
        }
    }
    EXPECT_TRUE(misses.empty()) << "readings not found (word, reading, results):" << misses;
}

// A user word adds readings and removes none: with stems of the free
// dictionary in a user list, their words keep every reading they had.
TEST(SampleWords, UserWordsKeepTheFreeDictionarysReadings)
{
    ksptest::TempDir dir;
    std::string user = dir.write("user.txt", ksptest::ksc("가\n감\n일\n"));
    std::string profile = ksptest::writeProfile(
        dir, "FREE=" + kDir + "free.dic\nBND=" + kDir + "bnd.dic\nUSERNUM=1\nUSER1=" + user + "\n");
    ksptest::Lexicon plain(kDir), withUser(ksptest::Profile{profile, ""});
    ASSERT_TRUE(plain.h && withUser.h) << "the sample dictionaries do not load";
    std::string lost;
    for (const char *w : {"갔습니다", "감았다", "일했다", "감", "일"}) {
        std::vector<std::string> before = ksptest::readingsOf(plain.h, w), after = ksptest::readingsOf(withUser.h, w);
        EXPECT_FALSE(before.empty()) << w;
        for (const std::string &r : before)
            if (std::find(after.begin(), after.end(), r) == after.end())
                lost += "\n  " + std::string(w) + "\t" + r;
    }
    EXPECT_EQ(lost, "") << "readings lost to the user list";
    for (const char *w : {"가", "감", "일"}) {
        std::vector<std::string> got = ksptest::readingsOf(withUser.h, w);
        EXPECT_EQ(got.empty() ? "" : got.front(), std::string(w) + "/명사") << "the user noun first";
    }
}

} // namespace
