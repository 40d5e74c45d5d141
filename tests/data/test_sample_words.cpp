// End to end on the sample dictionaries: every word of good.txt has a reading, no word
// of bad.txt has one, and the readings named in readings.txt are among the results.
#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "reading_text.h"
#include "support/ksc.h"
#include "support/tempdir.h"

namespace {

const std::string kDir = KSP_SAMPLE_DIR;
const std::string kSrc = KSP_SAMPLE_SRC;

// The words of a list: one a line, '#' lines and blank lines left out.
std::vector<std::string> words(const std::string &name)
{
    std::ifstream in(kSrc + name);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            out.push_back(line);
    }
    return out;
}

// Every reading of a word, as text.
std::vector<std::string> readingsOf(MrpH *h, const std::string &word)
{
    Mrsln *list = nullptr;
    AnalMrp_KscHng(h, ksptest::ksc(word).c_str(), &list);
    std::vector<std::string> got;
    for (const Mares *r = list ? list->Head : nullptr; r; r = r->Next)
        got.push_back(ksptest::readingText(r));
    FreeMrsln(&list);
    return got;
}

TEST(SampleWords, GoodWordsHaveReadingsAndBadWordsNone)
{
    MrpH *h = MakeMrpH_Ext((kDir + "kspprof.ini").c_str(), kDir.c_str(), 2);
    ASSERT_NE(h, nullptr);
    struct List {
        const char *file;
        bool good;
    } lists[] = {{"good.txt", true}, {"bad.txt", false}};
    for (const List &l : lists) {
        std::vector<std::string> ws = words(l.file);
        ASSERT_FALSE(ws.empty()) << l.file;
        std::string wrong;
        for (const std::string &w : ws) {
            Mrsln *list = nullptr;
            int n = AnalMrp_KscHng(h, ksptest::ksc(w).c_str(), &list);
            if ((n > 0) != l.good)
                wrong += " " + w + "(" + std::to_string(n) + ")";
            EXPECT_EQ(list == nullptr, n == 0) << w;
            FreeMrsln(&list);
        }
        EXPECT_EQ(wrong, "") << l.file;
    }
    FreeMrpH(&h);
}

TEST(SampleWords, NamedReadingsAreAmongTheResults)
{
    // Word -> the readings it must have, words in the order of the file.
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> want;
    for (const std::string &line : words("readings.txt")) {
        size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
            ADD_FAILURE() << "readings.txt: not \"word<TAB>reading\": " << line;
            continue;
        }
        std::string w = line.substr(0, tab);
        if (want.find(w) == want.end())
            order.push_back(w);
        want[w].push_back(line.substr(tab + 1));
    }
    ASSERT_FALSE(order.empty());

    MrpH *h = MakeMrpH_Ext((kDir + "kspprof.ini").c_str(), kDir.c_str(), 2);
    ASSERT_NE(h, nullptr);
    std::string misses;
    for (const std::string &w : order) {
        std::vector<std::string> got = readingsOf(h, w);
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
    FreeMrpH(&h);
    EXPECT_TRUE(misses.empty()) << "readings not found (word, reading, results):" << misses;
}

// A user word adds readings and removes none: with stems of the free
// dictionary in a user list, their words keep every reading they had.
TEST(SampleWords, UserWordsKeepTheFreeDictionarysReadings)
{
    ksptest::TempDir dir;
    std::string user = dir.write("user.txt", ksptest::ksc("가\n감\n일\n"));
    std::string profile =
        dir.write("kspprof.ini", "[DICMAN]\nFREE=" + kDir + "free.dic\nBND=" + kDir +
                                     "bnd.dic\nUSERNUM=1\nUSER1=" + user + "\n");
    MrpH *plain = MakeMrpH_Ext((kDir + "kspprof.ini").c_str(), kDir.c_str(), 2);
    MrpH *withUser = MakeMrpH_Ext(profile.c_str(), nullptr, 2);
    if (!plain || !withUser) {
        FreeMrpH(&plain);
        FreeMrpH(&withUser);
        FAIL() << "the sample dictionaries do not load";
    }
    std::string lost;
    for (const char *w : {"갔습니다", "감았다", "일했다", "감", "일"}) {
        std::vector<std::string> before = readingsOf(plain, w), after = readingsOf(withUser, w);
        EXPECT_FALSE(before.empty()) << w;
        for (const std::string &r : before)
            if (std::find(after.begin(), after.end(), r) == after.end())
                lost += "\n  " + std::string(w) + "\t" + r;
    }
    EXPECT_EQ(lost, "") << "readings lost to the user list";
    for (const char *w : {"가", "감", "일"}) {
        std::vector<std::string> got = readingsOf(withUser, w);
        EXPECT_EQ(got.empty() ? "" : got.front(), std::string(w) + "/1") << "the user noun first";
    }
    FreeMrpH(&plain);
    FreeMrpH(&withUser);
}

} // namespace
