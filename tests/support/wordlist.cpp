// Word-list reader: skips comments and blank lines, trims line ends, splits at the first tab.
#include "support/wordlist.h"

#include <fstream>

#include <gtest/gtest.h>

namespace ksptest {

std::vector<WordLine> wordList(const std::string &path)
{
    std::vector<WordLine> out;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::string line;
    while (std::getline(in, line)) {
        size_t end = line.find_last_not_of(" \r");
        if (end == std::string::npos || line[0] == '#')
            continue;
        line.erase(end + 1);
        size_t tab = line.find('\t');
        if (tab == std::string::npos)
            out.push_back({line, ""});
        else
            out.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    EXPECT_FALSE(out.empty()) << path << " holds no word";
    return out;
}

} // namespace ksptest
