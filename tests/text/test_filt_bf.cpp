// Buffered text reader over files of known lines: window cuts, the line cursor, handle ownership.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "support/tempdir.h"
#include "text/filt_bf.h"

namespace {

std::string lines(int count, int width)
{
    // The width includes the line end, so width 100 means 99 letters and "\n". The letter changes
    // from line to line, so a lost or repeated line shows in the joined text.
    std::string s;
    for (int i = 0; i < count; ++i)
        s += std::string(width - 1, static_cast<char>('a' + i % 26)) + "\n";
    return s;
}

// Every window of the usual reading cycle, after trimming.
std::vector<std::string> windows(HGKFiltBf *r)
{
    std::vector<std::string> out;
    // The guard stops the loop after 1000 windows in case the reader never reports the end.
    for (int guard = 0; !IsEOF_HGKFiltBf(r) && guard < 1000; ++guard) {
        EXPECT_EQ(ReadHGKFiltBf(r), 1);
        // Trimming has to follow each read: it cuts the window back to its last line end, and the
        // next read goes on from there.
        EXPECT_EQ(TuneCRLF_HGKFiltBf(r), 1);
        // The size is taken only now because trimming changes it.
        int n = GetHGKFiltBf_BfSize(r);
        EXPECT_EQ(DragHGKFiltBf_Buff(r)[n], 0) << "window terminated after its text";
        out.emplace_back(DragHGKFiltBf_Buff(r), n);
    }
    return out;
}

// Every line of the cursor with Unit 2.
std::vector<std::string> paragraphs(HGKFiltBf *r, std::vector<int> *sizes)
{
    // With Unit 1 the cursor stops as soon as the file has been read to its end, even if lines are
    // still waiting in the window.
    SetHGKFiltBf_Unit(r, 2);
    std::vector<std::string> out;
    char *p = nullptr;
    for (int guard = 0; guard < 1000; ++guard) {
        if (!ForwardHGKFiltBf_ParaData(r, &p))
            break;
        // Copied at once, since the next call replaces the string in p.
        out.emplace_back(p);
        sizes->push_back(GetHGKFiltBf_ParaSize(r));
    }
    HGMemFree(p);
    return out;
}

bool isOpen(int fd)
{
    // F_GETFD only asks for the descriptor's flags and fails with -1 once it is closed, so the
    // test does not disturb the handle.
    return fcntl(fd, F_GETFD) != -1;
}

} // namespace

TEST(HGKFiltBf, WindowsEndAfterTheirLastLineEnd)
{
    struct Case {
        const char *what;
        std::string text;
        std::vector<size_t> sizes;
    } cases[] = {
        {"100-byte lines", lines(400, 100), {32700, 7300}},
        {"one line longer than a window", std::string(40000, 'x'), {32767, 7233}},
        {"last line without its end", "ab\ncd\nef", {6, 2}},
        {"CR LF split by the window edge", std::string(32766, 'a') + "\r\nb\n", {32768, 2}},
        {"CR alone at the window edge", std::string(32766, 'a') + "\rb\n", {32767, 2}},
        {"CR at the window edge, then the end", std::string(32766, 'a') + "\r", {32767}},
        {"empty file", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ksptest::TempDir dir;
        HGKFiltBf *r = OpenHGKFiltBf(dir.write("f.txt", c.text).c_str());
        ASSERT_NE(r, nullptr);
        std::vector<std::string> w = windows(r);
        // Stops the test on a wrong number of windows, because the loop below indexes c.sizes by
        // window.
        ASSERT_EQ(w.size(), c.sizes.size());
        std::string joined;
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].size(), c.sizes[i]) << i;
            joined += w[i];
        }
        EXPECT_EQ(joined, c.text);
        EXPECT_EQ(IsEOF_HGKFiltBf(r), 1);
        CloseHGKFiltBf(&r);
    }
}

TEST(HGKFiltBf, ZeroByteDoesNotStallTheReading)
{
    ksptest::TempDir dir;
    // The length is given because the string would otherwise end at the first zero byte.
    std::string text("ab\0cd\nef\n\0\0", 11);
    HGKFiltBf *r = OpenHGKFiltBf(dir.write("f.txt", text).c_str());
    ASSERT_NE(r, nullptr);
    std::vector<std::string> w = windows(r);
    ASSERT_FALSE(w.empty());
    // The zero byte inside the text reads as a blank, so it does not cut the window short. The two
    // at the end come after the last line end and fall outside this window, but must still be
    // passed to reach the end of the file.
    EXPECT_EQ(w[0], "ab cd\nef\n");
    EXPECT_EQ(IsEOF_HGKFiltBf(r), 1);
    CloseHGKFiltBf(&r);
}

// Sizes include the line end. The line of 40000 bytes comes in two pieces, 32767 and then the
// remaining 7233 plus its "\n", which is 7234.
TEST(HGKFiltBf, ParagraphCursorDeliversEachLineWithItsEnd)
{
    struct Case {
        const char *what;
        std::string text;
        std::vector<int> sizes;
    } cases[] = {
        {"CR LF and LF", "a\r\nbc\n", {3, 3}},
        {"CR LF split by the window edge", std::string(32766, 'a') + "\r\nb\n", {32768, 2}},
        {"CR alone at the window edge", std::string(32766, 'a') + "\rb\n", {32767, 2}},
        {"line longer than a window", std::string(40000, 'x') + "\nz\n", {32767, 7234, 2}},
        {"last line without its end", "a\nbc", {2, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ksptest::TempDir dir;
        HGKFiltBf *r = OpenHGKFiltBf(dir.write("f.txt", c.text).c_str());
        ASSERT_NE(r, nullptr);
        std::vector<int> sizes;
        std::vector<std::string> p = paragraphs(r, &sizes);
        EXPECT_EQ(sizes, c.sizes);
        std::string joined;
        for (const std::string &s : p)
            joined += s;
        EXPECT_EQ(joined, c.text) << "no byte lost or repeated";
        EXPECT_EQ(IsEOF_HGKFiltBf(r), 1);
        CloseHGKFiltBf(&r);
    }
}

TEST(HGKFiltBf, ParagraphCursorNeedsUnit2ToGoOn)
{
    ksptest::TempDir dir;
    HGKFiltBf *r = OpenHGKFiltBf(dir.write("f.txt", "a\r\nbc\n").c_str());
    ASSERT_NE(r, nullptr);
    char *p = nullptr;
    ASSERT_EQ(ForwardHGKFiltBf_ParaData(r, &p), 1);
    EXPECT_STREQ(p, "a\r\n");
    // All 6 bytes were read for the first line, so CurPos is already at the end although "bc\n"
    // has not been delivered.
    EXPECT_EQ(ForwardHGKFiltBf_ParaData(r, &p), 0) << "Unit 1 tests CurPos, at the end";
    EXPECT_EQ(p, nullptr);

    SetHGKFiltBf_Unit(r, 2);
    // The refused call did not move the cursor, so the second line follows after the switch to
    // Unit 2.
    ASSERT_EQ(ForwardHGKFiltBf_ParaData(r, &p), 1);
    EXPECT_STREQ(p, "bc\n");
    // The cursor stands after the line just delivered, so one step back gives that same line
    // again. It starts at 3, after the 3 bytes of "a\r\n".
    ASSERT_EQ(BackwardHGKFiltBf_ParaData(r, &p), 1);
    EXPECT_STREQ(p, "bc\n");
    EXPECT_EQ(GetHGKFiltBf_ParaPos(r), 3);
    HGMemFree(p);
    CloseHGKFiltBf(&r);
}

TEST(HGKFiltBf, FreeLeavesTheHandleOpenAndCloseClosesIt)
{
    ksptest::TempDir dir;
    std::string path = dir.write("f.txt", "abc\n");
    int fd = HGFileOpen(path.c_str(), O_RDONLY);
    ASSERT_NE(fd, -1);
    HGKFiltBf *r = MakeHGKFiltBf(fd);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetHGKFiltBf_FileSize(r), 4);
    // A reader made from a handle has no name; only opening by path records one.
    EXPECT_EQ(DragHGKFiltBf_FileName(r), nullptr);
    FreeHGKFiltBf(&r);
    EXPECT_EQ(r, nullptr);
    EXPECT_TRUE(isOpen(fd));

    // The same descriptor can be used again because freeing the first reader left it open.
    r = MakeHGKFiltBf(fd);
    ASSERT_NE(r, nullptr);
    CloseHGKFiltBf(&r);
    EXPECT_FALSE(isOpen(fd));

    r = OpenHGKFiltBf(path.c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(DragHGKFiltBf_FileName(r), path);
    CloseHGKFiltBf(&r);
    EXPECT_EQ(OpenHGKFiltBf(dir.file("missing").c_str()), nullptr);
}

TEST(HGKFiltBf, MovesAndAccessorsWithoutAHandleOrRecord)
{
    ksptest::TempDir dir;
    HGKFiltBf *r = OpenHGKFiltBf(dir.write("f.txt", "abcdef").c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(MoveHGKFiltBf_CurPos(r, 2, 0), 2);
    // The last argument says where to count from. 0 is the start of the file, and 3 is not
    // accepted.
    EXPECT_EQ(MoveHGKFiltBf_CurPos(r, 0, 3), -1);
    EXPECT_EQ(GetHGKFiltBf_CurPos(r), 2) << "a refused move keeps CurPos";
    ASSERT_EQ(ReadHGKFiltBf(r), 1);
    EXPECT_STREQ(DragHGKFiltBf_Buff(r), "cdef");
    char *copy = nullptr;
    EXPECT_EQ(PushHGKFiltBf_Buff(r, &copy), 1);
    EXPECT_STREQ(copy, "cdef");
    HGMemFree(copy);
    EXPECT_EQ(SetHGKFiltBf_Unit(r, 7), 1);
    // Setting Unit 7 answers 1, but the value read back is 1, so the return value does not show
    // whether it was taken.
    EXPECT_EQ(GetHGKFiltBf_Unit(r), 1);
    SetHGKFiltBf_BfSize(r, -5);
    // A negative size is stored as 0.
    EXPECT_EQ(GetHGKFiltBf_BfSize(r), 0);
    CloseHGKFiltBf(&r);

    HGKFiltBf *none = CreateHGKFiltBf();
    ASSERT_NE(none, nullptr);
    // A reader without a handle, like a null one, reports the end of the file, so a reading loop
    // stops before its first read.
    EXPECT_EQ(IsEOF_HGKFiltBf(none), 1);
    EXPECT_EQ(ReadHGKFiltBf(none), 0);
    EXPECT_EQ(MoveHGKFiltBf_CurPos(none, 0, 0), -1);
    SetHGKFiltBf_CurPos(none, 9);
    EXPECT_EQ(GetHGKFiltBf_CurPos(none), 0) << "cleared without a handle";
    FreeHGKFiltBf(&none);

    EXPECT_EQ(IsEOF_HGKFiltBf(nullptr), 1);
    EXPECT_EQ(GetHGKFiltBf_FD(nullptr), -1);
    EXPECT_EQ(GetHGKFiltBf_CurPos(nullptr), -1);
    EXPECT_EQ(GetHGKFiltBf_Unit(nullptr), 1);
    EXPECT_EQ(ReadHGKFiltBf(nullptr), 0);
    EXPECT_EQ(TuneCRLF_HGKFiltBf(nullptr), 0);
    EXPECT_EQ(FreeHGKFiltBf(nullptr), 0);
    char *out = nullptr;
    EXPECT_EQ(PushHGKFiltBf_ParaData(nullptr, &out), 0);
}

TEST(HGKFiltBf, AllocationFailuresGiveNull)
{
    for (int n = 0;; ++n) {
        HGMemFailAfter(n);
        // Output is captured around the failing call to keep whatever it prints out of the test
        // log.
        testing::internal::CaptureStdout();
        HGKFiltBf *r = CreateHGKFiltBf();
        testing::internal::GetCapturedStdout();
        HGMemFailAfter(-1);
        if (r) {
            // Success needs at least two allocations, so with n at 0 or 1 the result has to be
            // null.
            EXPECT_GE(n, 2);
            FreeHGKFiltBf(&r);
            break;
        }
    }
}
