// Zero-filled allocation, its failure message, the console message box and the message table.
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "support/ksc.h"
#include "support/msgbox.h"

using ksptest::ksc;

TEST(HGMemAlloc, GivesZeroFilledBlocks)
{
    unsigned char *p = static_cast<unsigned char *>(HGMemAlloc(64));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(p[i], 0) << i;
    HGMemFree(p);
    // A request for 0 bytes still gives a pointer that can be freed, so null from HGMemAlloc
    // stands for failure alone.
    void *z = HGMemAlloc(0);
    EXPECT_NE(z, nullptr);
    HGMemFree(z);
    HGMemFree(nullptr);
}

// Small blocks a thread frees are kept for it; when it ends they go back,
// so threads that come and go do not grow the heap.
TEST(HGMemFree, BlocksKeptByAThreadGoBackWhenItEnds)
{
    // One run takes 1024 blocks of each of 16 sizes, 2,228,224 bytes in all, before freeing any,
    // so the blocks cannot simply be reused within the run.
    auto churn = [] {
        std::vector<void *> blocks;
        for (unsigned int size = 16; size <= 256; size += 16)
            for (int i = 0; i < 1024; ++i)
                blocks.push_back(HGMemAlloc(size));
        for (void *p : blocks)
            HGMemFree(p);
    };
    std::thread(churn).join(); // the heap's high-water mark is reached once
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 8; ++i)
        std::thread(churn).join();
    // uordblks counts bytes in use. Eight more threads may together add less than 1 MiB, which is
    // under half of what a single run asks for.
    EXPECT_LT(mallinfo2().uordblks, before + (1u << 20));
}

TEST(HGMemAlloc, FailureShowsTheMemoryMessageAndGivesNull)
{
    testing::internal::CaptureStdout();
    // With 1, one allocation succeeds and the next one fails.
    HGMemFailAfter(1);
    void *first = HGMemAlloc(8);
    void *second = HGMemAlloc(8);
    void *third = HGMemAlloc(8);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr) << "the seam fails one allocation only";
    HGMemFree(first);
    HGMemFree(third);
    // The whole output is compared, so the two successful allocations must have printed nothing.
    EXPECT_EQ(out, ksptest::box("치명적인 메모리 오류\n메모리가 부족합니다.", "컴퓨터 사용환경 확인"));
}

TEST(HGMsgConBox, WritesBellTitleAndText)
{
    // A null title drops the "::" as well, and a null text is replaced by a default error word in
    // the ksc() encoding.
    struct Case {
        const char *text, *title;
        std::string expected;
    } cases[] = {
        {"x", nullptr, "\a\nx\n"},
        {"x", "t", "\a\nt::x\n"},
        {nullptr, "t", "\a\nt::" + ksc("오류") + "\n"},
        {"%s%n", nullptr, "\a\n%s%n\n"}, // never a format string
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(HGMsgConBox(c.text, c.title, 0), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected);
    }
}

TEST(HGMsgString, FindsTableTextsByCode)
{
    EXPECT_STREQ(HGMsgString(4), ksc("파일을 여는데 이상이 있습니다.").c_str());
    EXPECT_STREQ(HGMsgString(17), ksc("같은 파일이 있습니다.\n덮어쓸까요? (Yes/no)").c_str());
    EXPECT_STREQ(HGMsgString(1), ksc("작업을 끝내시겠습니까? (Yes/no)").c_str());
    // A code without an entry gives null rather than a default text.
    EXPECT_EQ(HGMsgString(9), nullptr);
    EXPECT_EQ(HGMsgString(3), nullptr);
    EXPECT_EQ(HGMsgString(-65536), nullptr) << "the end pair is no message";
}
