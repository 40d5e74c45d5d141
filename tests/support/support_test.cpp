#include <gtest/gtest.h>

#include "support/ksc.h"
#include "support/tempdir.h"

using ksptest::ksc;

TEST(KscHelper, ConvertsHangulAndAsciiToCp949)
{
    EXPECT_EQ(ksc("가"), "\xb0\xa1");
    EXPECT_EQ(ksc("a가b"), "a\xb0\xa1" "b");
    EXPECT_EQ(ksc("갂"), "\x81\x41"); // extension syllable
    EXPECT_EQ(ksptest::utf8("\xbf\xc0\xb7\xf9"), "오류");
    EXPECT_EQ(ksptest::hex("\xb0\x0a"), "b0 0a");
}

TEST(TempDirHelper, WritesAndReadsBack)
{
    ksptest::TempDir dir;
    std::string f = dir.write("x.txt", std::string("a\0b", 3));
    EXPECT_EQ(ksptest::TempDir::read(f), std::string("a\0b", 3));
}
