// Word lists of the end-to-end tests: one word a line, optionally followed
// by a tab and what the word must give.
#ifndef KSP_TESTS_SUPPORT_WORDLIST_H
#define KSP_TESTS_SUPPORT_WORDLIST_H

#include <string>
#include <vector>

namespace ksptest {

struct WordLine {
    std::string word;
    std::string rest; // after the first tab, "" without one
};

// The lines of a UTF-8 list with trailing blanks and CR cut off; blank lines
// and lines starting with '#' are left out. An unreadable or empty list fails
// the running test.
std::vector<WordLine> wordList(const std::string &path);

} // namespace ksptest

#endif
