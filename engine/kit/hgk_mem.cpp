// Zero-filled allocation, with the allocation count and the failure switch of the tests.
#include "kit/hgk_mem.h"

#include <cstdlib>
#include <cstring>

#include "kit/hgk_msg.h"

namespace {
int g_failAfter = -1;
unsigned long g_allocCount = 0;

bool failThisOne()
{
    if (g_failAfter < 0)
        return false;
    if (g_failAfter == 0) {
        g_failAfter = -1;
        return true;
    }
    --g_failAfter;
    return false;
}
} // namespace

void *HGMemAlloc(unsigned int size)
{
    ++g_allocCount;
    // calloc(0) may answer NULL; a block of one byte keeps that from reading
    // as an allocation failure.
    void *p = failThisOne() ? nullptr : std::calloc(size ? size : 1, 1);
    if (!p)
        // 치명적인 메모리 오류\n메모리가 부족합니다. / 컴퓨터 사용환경 확인
        HGMsgConBox("\xc4\xa1\xb8\xed\xc0\xfb\xc0\xce \xb8\xde\xb8\xf0\xb8\xae \xbf\xc0\xb7\xf9\n"
                    "\xb8\xde\xb8\xf0\xb8\xae\xb0\xa1 \xba\xce\xc1\xb7\xc7\xd5\xb4\xcf\xb4\xd9.",
                    "\xc4\xc4\xc7\xbb\xc5\xcd \xbb\xe7\xbf\xeb\xc8\xaf\xb0\xe6 \xc8\xae\xc0\xce", 0);
    return p;
}

void HGMemFree(void *p)
{
    std::free(p);
}

void *HGMemSet(void *p, int c, size_t n)
{
    return std::memset(p, c, n);
}

void *HGMemCpy(void *dst, const void *src, size_t n)
{
    return std::memcpy(dst, src, n);
}

int HGMemCmp(const void *a, const void *b, size_t n)
{
    return std::memcmp(a, b, n);
}

unsigned int HGMemSize(void *)
{
    return 0;
}

void HGMemFailAfter(int n)
{
    g_failAfter = n;
}

unsigned long HGMemAllocCount()
{
    return g_allocCount;
}
