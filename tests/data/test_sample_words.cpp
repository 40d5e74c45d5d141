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
        Mrsln *list = nullptr;
        AnalMrp_KscHng(h, ksptest::ksc(w).c_str(), &list);
        std::vector<std::string> got;
        for (const Mares *r = list ? list->Head : nullptr; r; r = r->Next)
            got.push_back(ksptest::readingText(r));
        FreeMrsln(&list);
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

} // namespace
