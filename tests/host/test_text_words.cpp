// Words of a line as kspcheck checks them: each word and its offset in characters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text_words.h"

namespace {

// The words as "word@offset", joined by blanks.
std::string cut(const std::string &line)
{
    std::vector<ksphost::TextWord> words;
    ksphost::cutWords(line, &words);
    std::string out;
    // The separator depends on out being empty, so the result has no leading or trailing blank and
    // a line without words gives "".
    for (const ksphost::TextWord &w : words)
        out += (out.empty() ? "" : " ") + std::string(w.text) + "@" + std::to_string(w.offset);
    return out;
}

// Offsets are positions in the whole line, so blanks and punctuation that are dropped still count.
// In " 학교\t가" the blank is 0, 학교 takes 1 and 2, the tab is 3, and 가 starts at 4.
TEST(TextWords, CutsAtBlanksAndSetsEndPunctuationAside)
{
    // Punctuation is dropped at the ends of a word but kept within it: "학교(學校)" loses its closing
    // bracket and keeps the opening one. A byte that is not valid UTF-8 counts as one character,
    // so in "a\xFF b" the b is at 3.
    struct Case {
        const char *name, *line, *want;
    } cases[] = {
        {"empty", "", ""},
        {"one word", "학교", "학교@0"},
        {"blanks of every kind", " 학교\t가\xC2\xA0나\xE3\x80\x80다\r", "학교@1 가@4 나@6 다@8"},
        {"blanks in a row", "가   나", "가@0 나@4"},
        {"quotes and commas", "\"Hello,\" said qqqzx.", "Hello@1 said@9 qqqzx@14"},
        {"brackets", "(학교에)", "학교에@1"},
        {"punctuation inside stays", "don't 학교(學校) a.b", "don't@0 학교(學校@6 a.b@13"},
        {"punctuation only is no word", "-- ... 가 !?", "가@7"},
        {"Korean punctuation", "「학교」, 『책』… ※주의 〈가〉。",
         "학교@1 책@7 주의@12 가@16"},
        {"full-width punctuation", "！학교？", "학교@1"},
        {"digits are letters", "(123) 3.14", "123@1 3.14@6"},
        {"offsets count characters, not bytes", "Étude naïve ffoo", "Étude@0 naïve@6 ffoo@12"},
        {"a character beyond 16 bits counts once", "\xF0\x9F\x98\x80 가", "\xF0\x9F\x98\x80@0 가@2"},
        {"a stray byte is one letter", "a\xFF b", "a\xFF@0 b@3"},
        {"a cut-off character is one letter a byte", "\xE3\x80 가", "\xE3\x80@0 가@3"},
        {"an overlong space is no blank", "a\xC0\xA0" "b", "a\xC0\xA0" "b@0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cut(c.line), c.want) << c.name;
}

} // namespace
