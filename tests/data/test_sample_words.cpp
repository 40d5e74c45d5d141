// End to end on the sample dictionaries: every word of good.txt has a reading and no word
// of bad.txt has one.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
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

} // namespace
