// File handles on temporary files: creation modes, lengths, loads, copies and a full device.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kit/hgk_fnfl.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "support/tempdir.h"

using ksptest::TempDir;

namespace {

// Restores the process umask when the test ends.
struct UmaskGuard {
    // umask() hands back the mask it replaces, so this one call both installs m and saves the
    // value the destructor needs.
    explicit UmaskGuard(mode_t m) : old(umask(m)) {}
    ~UmaskGuard() { umask(old); }
    mode_t old;
};

// Gives the nine permission bits. When stat fails the result is 07777, which no value masked with
// 0777 can equal, so a file that was never created fails the comparison.
mode_t permissions(const std::string &path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return 07777;
    return st.st_mode & 0777;
}

// Builds n lower-case letters. The i / 251 term shifts the 26-letter cycle by one every 251 bytes:
// at i = 251 the sum is 1757 + 1, giving 'q' where the plain cycle gives 'p'. Blocks copied twice
// or in the wrong order therefore tend to show up as differences.
std::string pattern(int n)
{
    std::string s(static_cast<size_t>(n), '\0');
    for (int i = 0; i < n; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return s;
}

} // namespace

TEST(HGFileCreate, CreatesWithTheCallersModeLessTheUmask)
{
    TempDir dir;
    // Mask 022 leaves 0644 as it is, while 077 cuts it to 0600, so both an ineffective and an
    // effective mask are tried.
    for (mode_t mask : {mode_t(022), mode_t(077)}) {
        UmaskGuard guard(mask);
        // The mask goes into the name so that each pass creates a new file; a file that already
        // exists would keep its old mode.
        std::string path = dir.file("created" + std::to_string(mask));
        int fd = HGFileCreate(path.c_str(), 0644);
        ASSERT_NE(fd, -1);
        EXPECT_EQ(HGFileWrite(fd, "abc", 3), 3);
        EXPECT_EQ(HGFileClose(fd), 0);
        EXPECT_EQ(permissions(path), 0644 & ~mask) << std::oct << mask;

        std::string opened = dir.file("opened" + std::to_string(mask));
        // No mode is passed here, yet O_CREAT is expected to give the same 0644 less the umask as
        // the explicit create above.
        fd = HGFileOpen(opened.c_str(), O_WRONLY | O_CREAT);
        ASSERT_NE(fd, -1);
        HGFileClose(fd);
        EXPECT_EQ(permissions(opened), 0644 & ~mask) << std::oct << mask;
    }
}

TEST(HGFileCreate, TruncatesAnExistingFileAndOpensItForWriting)
{
    TempDir dir;
    // The old text is longer than "new", so without truncation its tail would still be there when
    // the file is read back.
    std::string path = dir.write("f", "old contents");
    int fd = HGFileCreate(path.c_str(), 0644);
    ASSERT_NE(fd, -1);
    char c;
    EXPECT_EQ(HGFileRead(fd, &c, 1), -1) << "write only";
    EXPECT_EQ(HGFileWrite(fd, "new", 3), 3);
    HGFileClose(fd);
    EXPECT_EQ(TempDir::read(path), "new");
}

TEST(HGFileHandles, NullAndMissingPaths)
{
    TempDir dir;
    EXPECT_EQ(HGFileOpen(nullptr, O_RDONLY), -1);
    EXPECT_EQ(HGFileOpen(dir.file("missing").c_str(), O_RDONLY), -1);
    EXPECT_EQ(HGFileCreate(nullptr, 0644), -1);
    // The parent directories do not exist, and creating a file is not expected to make them.
    EXPECT_EQ(HGFileCreate(dir.file("no/such/dir").c_str(), 0644), -1);
    EXPECT_EQ(HGFileExist(nullptr), 0);
    EXPECT_EQ(HGFileExist(dir.file("missing").c_str()), 0);
    EXPECT_EQ(HGFileExist(dir.write("here", "x").c_str()), 1);
    EXPECT_EQ(HGFileLength(-1), -1);
    EXPECT_EQ(HGFileStreamLength(nullptr), -1);
}

TEST(HGFileRead, ADirectoryGivesEisdir)
{
    TempDir dir;
    // A directory can be opened for reading, so the error appears only at the first read.
    int fd = HGFileOpen(dir.path().c_str(), O_RDONLY);
    ASSERT_NE(fd, -1);
    char buf[8];
    // Cleared first, so that EISDIR can only come from the read below.
    errno = 0;
    EXPECT_EQ(HGFileRead(fd, buf, sizeof buf), -1);
    EXPECT_EQ(errno, EISDIR);

    int got = 99;
    // Only the count is checked here. The pointer may be null or a buffer, and HGMemFree takes
    // either.
    char *p = HGFileLoad(fd, 0, 4, &got);
    EXPECT_EQ(got, -1) << "the read's result is passed on";
    HGMemFree(p);
    HGFileClose(fd);
}

TEST(HGFileLength, KeepsThePosition)
{
    TempDir dir;
    std::string path = dir.write("f", "0123456789");
    int fd = HGFileOpen(path.c_str(), O_RDONLY);
    ASSERT_NE(fd, -1);
    // Position 4 is neither the start nor the end, so a length query that seeks and does not
    // return is noticed.
    HGLSeek(fd, 4, SEEK_SET);
    EXPECT_EQ(HGFileLength(fd), 10);
    // Seeking 0 bytes from SEEK_CUR reports the position without moving it.
    EXPECT_EQ(HGLSeek(fd, 0, SEEK_CUR), 4);
    HGFileClose(fd);

    FILE *f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 3, SEEK_SET);
    EXPECT_EQ(HGFileStreamLength(f), 10);
    EXPECT_EQ(std::ftell(f), 3);
    std::fclose(f);
}

TEST(HGFileLoad, ReadsAtTheOffsetAndTerminates)
{
    TempDir dir;
    std::string path = dir.write("f", "abcdef");
    int fd = HGFileOpen(path.c_str(), O_RDONLY);
    ASSERT_NE(fd, -1);

    struct Case {
        int offset, len;
        const char *text; // NULL: no buffer
        int got;
    } cases[] = {
        {0, 6, "abcdef", 6},
        {2, 3, "cde", 3},
        {2, 10, "cdef", 4}, // past the end: zero tail, shorter count
        {6, 2, "", 0},
        {9, 2, "", 0},
        {0, 0, nullptr, 0},
        {0, -1, nullptr, 0},
        {0, INT_MIN, nullptr, 0},
        {0, INT_MAX, nullptr, 0}, // len + 1 overflows
        {-1, 2, nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " len " << c.len);
        // 77 is a value no case expects, so a count that was never stored is caught.
        int got = 77;
        char *p = HGFileLoad(fd, c.offset, c.len, &got);
        // Where no buffer is expected, the count is left unchecked and there is nothing to free.
        if (!c.text) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p, c.text);
        EXPECT_EQ(got, c.got);
        // The range includes c.len because the buffer holds len + 1 bytes. For offset 2 and len
        // 10, four bytes are read and p[4] to p[10] must all be zero.
        for (int i = c.got; i <= c.len; ++i)
            EXPECT_EQ(p[i], 0) << i;
        HGMemFree(p);
    }

    int got = 0;
    EXPECT_EQ(HGFileLoad(-1, 0, 2, &got), nullptr);
    EXPECT_EQ(HGFileLoad(fd, 0, 2, nullptr), nullptr);

    testing::internal::CaptureStdout();
    // With 0, the very next allocation fails. Capture has to start before this, as the failure
    // prints its message to stdout.
    HGMemFailAfter(0);
    EXPECT_EQ(HGFileLoad(fd, 0, 2, &got), nullptr);
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty()) << "the memory message";
    HGFileClose(fd);
}

TEST(HGFileCopy, OffsetAndLengthRules)
{
    TempDir dir;
    std::string src = dir.write("src", "0123456789");
    // A length of -1 asks for the rest, and one that is too long is cut: offset 3 with length 100
    // copies the 7 bytes left and succeeds. At the end of the file a length of 0 succeeds, but
    // asking for anything more fails.
    struct Case {
        int offset, length;
        int result;
        const char *copied;
    } cases[] = {
        {0, -1, 1, "0123456789"},
        {3, -1, 1, "3456789"},
        {3, 4, 1, "3456"},
        {3, 100, 1, "3456789"},
        {0, 0, 1, ""},
        {10, 0, 1, ""},  // offset at the end, nothing asked
        {10, -1, 0, ""}, // offset at the end, the rest asked
        {10, 3, 0, ""},
        {11, 0, 0, ""},
        {-1, -1, 1, "0123456789"}, // from the current position (0)
        {-1, 4, 1, "0123"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " length " << c.length);
        // The source is reopened for each case, so an offset of -1 starts at position 0, and
        // creating dst again empties it of the previous copy.
        int in = HGFileOpen(src.c_str(), O_RDONLY);
        std::string out = dir.file("dst");
        int to = HGFileCreate(out.c_str(), 0644);
        ASSERT_NE(in, -1);
        ASSERT_NE(to, -1);
        EXPECT_EQ(HGFileCopy(in, c.offset, c.length, to), c.result);
        HGFileClose(in);
        HGFileClose(to);
        EXPECT_EQ(TempDir::read(out), c.copied);
    }
}

TEST(HGFileCopy, CopiesManyBlocks)
{
    TempDir dir;
    std::string data = pattern(100000);
    std::string src = dir.write("src", data);
    std::string out = dir.file("dst");
    int in = HGFileOpen(src.c_str(), O_RDONLY);
    int to = HGFileCreate(out.c_str(), 0644);
    // Starting at offset 1 leaves 99999 bytes, so the source blocks do not line up with the start
    // of the file.
    EXPECT_EQ(HGFileCopy(in, 1, -1, to), 1);
    HGFileClose(in);
    HGFileClose(to);
    // Compared inside EXPECT_TRUE so that a failure does not print both 100 KB strings.
    EXPECT_TRUE(TempDir::read(out) == data.substr(1)) << "copy differs";
}

TEST(HGFileCopy, ShortCopiesFail)
{
    TempDir dir;
    std::string src = dir.write("src", pattern(40000));
    std::string out = dir.file("dst");

    // Handles -1.
    int in = HGFileOpen(src.c_str(), O_RDONLY);
    EXPECT_EQ(HGFileCopy(-1, 0, -1, in), 0);
    EXPECT_EQ(HGFileCopy(in, 0, -1, -1), 0);

    // Reads of 0 bytes: from the current position the whole length is asked.
    int to = HGFileCreate(out.c_str(), 0644);
    // With 40000 bytes asked for and only 1000 left from here, the copy writes those 1000, then
    // reads 0 bytes and reports failure. The partial output stays in dst.
    HGLSeek(in, 39000, SEEK_SET);
    EXPECT_EQ(HGFileCopy(in, -1, -1, to), 0);
    HGFileClose(to);
    EXPECT_EQ(TempDir::read(out).size(), 1000u);

    // A read error: src open for writing only.
    int wronly = HGFileOpen(src.c_str(), O_WRONLY);
    to = HGFileCreate(out.c_str(), 0644);
    // src was opened without O_TRUNC, so its contents survive for the steps that follow.
    EXPECT_EQ(HGFileCopy(wronly, 0, -1, to), 0);
    HGFileClose(wronly);
    HGFileClose(to);

    // A write error: dst open for reading only.
    int rdonly = HGFileOpen(src.c_str(), O_RDONLY);
    // The explicit offset 0 matters: the earlier copy left this handle at the end of the file.
    EXPECT_EQ(HGFileCopy(in, 0, -1, rdonly), 0);
    HGFileClose(rdonly);

    // The copy buffer cannot be had.
    to = HGFileCreate(out.c_str(), 0644);
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    EXPECT_EQ(HGFileCopy(in, 0, -1, to), 0);
    testing::internal::GetCapturedStdout();
    HGFileClose(to);
    HGFileClose(in);
}

TEST(HGFileCopy, AFullDeviceFails)
{
    // Writes to this device fail as if the disk were full, which gives a real write error on a
    // valid handle.
    int full = HGFileOpen("/dev/full", O_WRONLY);
    if (full == -1)
        GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    std::string src = dir.write("src", "0123456789");
    int in = HGFileOpen(src.c_str(), O_RDONLY);
    EXPECT_EQ(HGFileCopy(in, 0, -1, full), 0);
    EXPECT_EQ(HGFileWritePBrk(full, "ab", 2), -1);
    HGFileClose(in);
    HGFileClose(full);
}

TEST(HGFileWriteBrk, WritesTheTextAndOneBreak)
{
    TempDir dir;
    struct Case {
        int (*write)(int, const char *, int);
        const char *expected;
    } cases[] = {
        {HGFileWritePBrk, "ab\n"},
        {HGFileWriteWBrk, "ab "},
        {HGFileWriteTBrk, "ab\t"},
    };
    for (const Case &c : cases) {
        std::string out = dir.file("out");
        int fd = HGFileCreate(out.c_str(), 0644);
        ASSERT_NE(fd, -1);
        // The length wins over the terminator: only "ab" of "abc" is written, then the break. The
        // result is 1 for success, not a byte count.
        EXPECT_EQ(c.write(fd, "abc", 2), 1);
        EXPECT_EQ(c.write(fd, "", 0), 1);
        EXPECT_EQ(c.write(fd, nullptr, 2), -1);
        EXPECT_EQ(c.write(-1, "abc", 2), -1);
        HGFileClose(fd);
        // The first call gives the three expected bytes and the empty text adds one more break,
        // for example "ab\n\n". The two refused calls must add nothing.
        EXPECT_EQ(TempDir::read(out), std::string(c.expected) + c.expected[2]);
    }
}
