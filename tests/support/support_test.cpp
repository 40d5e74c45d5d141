// The test helpers themselves: text conversion, temporary files and word-list reading.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ksc.h"
#include "support/tempdir.h"
#include "support/wordlist.h"

using ksptest::ksc;

TEST(KscHelper, ConvertsHangulAndAsciiToCp949)
{
    EXPECT_EQ(ksc("가"), "\xb0\xa1");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xa1 escape.
    EXPECT_EQ(ksc("a가b"), "a\xb0\xa1" "b");
    EXPECT_EQ(ksc("갂"), "\x81\x41"); // extension syllable
    EXPECT_EQ(ksptest::utf8("\xbf\xc0\xb7\xf9"), "오류");
    EXPECT_EQ(ksptest::hex("\xb0\x0a"), "b0 0a");
}

TEST(TempDirHelper, WritesAndReadsBack)
{
    ksptest::TempDir dir;
    // The explicit length keeps the zero byte; a plain literal would end at "a".
    std::string f = dir.write("x.txt", std::string("a\0b", 3));
    EXPECT_EQ(ksptest::TempDir::read(f), std::string("a\0b", 3));
}

TEST(WordListHelper, SplitsAtTheTabAndLeavesOutCommentsAndBlankLines)
{
    ksptest::TempDir dir;
    // Covers both line ends, a line of blanks, a blank after the last span and a final line
    // without an end.
    std::string f = dir.write("w.txt", "# comment\n\n책\r\n  \r\n책이\t책 | 이 \r\n끝");
    std::vector<ksptest::WordLine> got = ksptest::wordList(f);
    // ASSERT leaves the test here on a wrong count, before the indexes below could run past the
    // vector.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].word + "|" + got[0].rest, "책|");
    EXPECT_EQ(got[1].word + "|" + got[1].rest, "책이|책 | 이");
    EXPECT_EQ(got[2].word + "|" + got[2].rest, "끝|");
}
