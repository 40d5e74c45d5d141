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

// 치명적인 메모리 오류\n메모리가 부족합니다. / 컴퓨터 사용환경 확인
void outOfMemory()
{
    HGMsgConBox("\xc4\xa1\xb8\xed\xc0\xfb\xc0\xce \xb8\xde\xb8\xf0\xb8\xae \xbf\xc0\xb7\xf9\n"
                "\xb8\xde\xb8\xf0\xb8\xae\xb0\xa1 \xba\xce\xc1\xb7\xc7\xd5\xb4\xcf\xb4\xd9.",
                "\xc4\xc4\xc7\xbb\xc5\xcd \xbb\xe7\xbf\xeb\xc8\xaf\xb0\xe6 \xc8\xae\xc0\xce", 0);
}

#ifdef KSP_NO_FREE_LIST
// Every block straight from the system, for the sanitizers to watch.
void *allocate(unsigned int size)
{
    // calloc(0) may answer NULL; a block of one byte keeps that from reading
    // as an allocation failure.
    return std::calloc(size ? size : 1, 1);
}

void release(void *p)
{
    std::free(p);
}
#else
// Small blocks freed are kept, per thread, for the next allocation of their
// class: a header before each block names its class (0: not kept).
constexpr unsigned int kStep = 16;    // the classes' sizes step by this
constexpr unsigned int kClasses = 16; // blocks of up to 256 bytes are kept
constexpr unsigned int kKeep = 1024;  // at most this many per class

struct alignas(16) Head {
    unsigned int cls;
};
static_assert(sizeof(Head) == 16, "blocks stay 16-aligned");

struct Kept {
    Kept *next;
};

// A thread's kept blocks go back to the system when it ends; blocks freed
// after that (by destructors that run later) go straight back too.
struct Lists {
    Kept *head[kClasses];
    unsigned int count[kClasses];
    bool closed;

    ~Lists()
    {
        closed = true;
        for (unsigned int c = 0; c < kClasses; ++c)
            while (Kept *k = head[c]) {
                head[c] = k->next;
                std::free(reinterpret_cast<Head *>(k) - 1);
            }
    }
};
thread_local Lists t_lists;

void *allocate(unsigned int size)
{
    const unsigned int n = size ? size : 1;
    const unsigned int cls = (n + kStep - 1) / kStep;
    if (cls > kClasses) {
        Head *h = static_cast<Head *>(std::calloc(1, sizeof(Head) + n));
        if (!h)
            return nullptr;
        h->cls = 0;
        return h + 1;
    }
    Lists &l = t_lists;
    if (Kept *k = l.head[cls - 1]) {
        l.head[cls - 1] = k->next;
        --l.count[cls - 1];
        return std::memset(k, 0, n);
    }
    Head *h = static_cast<Head *>(std::malloc(sizeof(Head) + cls * kStep));
    if (!h)
        return nullptr;
    h->cls = cls;
    return std::memset(h + 1, 0, n);
}

// A kept block for an allocation of size (1 to 256) bytes, zero-filled;
// NULL when the class keeps none.
inline void *takeKept(unsigned int size)
{
    const unsigned int cls = (size + kStep - 1) / kStep;
    if (cls - 1 >= kClasses) // also size 0, which allocate takes as 1
        return nullptr;
    Lists &l = t_lists;
    Kept *k = l.head[cls - 1];
    if (!k)
        return nullptr;
    l.head[cls - 1] = k->next;
    --l.count[cls - 1];
    return std::memset(k, 0, size);
}

void release(void *p)
{
    if (!p)
        return;
    Head *h = static_cast<Head *>(p) - 1;
    const unsigned int cls = h->cls;
    Lists &l = t_lists;
    if (cls == 0 || l.closed || l.count[cls - 1] >= kKeep) {
        std::free(h);
        return;
    }
    Kept *k = static_cast<Kept *>(p);
    k->next = l.head[cls - 1];
    l.head[cls - 1] = k;
    ++l.count[cls - 1];
}
#endif

// Every allocation that takes no kept block: the failure switch, the system.
__attribute__((noinline)) void *allocSlow(unsigned int size)
{
    void *p = failThisOne() ? nullptr : allocate(size);
    if (!p)
        outOfMemory();
    return p;
}
} // namespace

void *HGMemAlloc(unsigned int size)
{
    ++g_allocCount;
#ifndef KSP_NO_FREE_LIST
    // The common case first, in few instructions: a kept block, no failure
    // asked for.
    if (g_failAfter < 0)
        if (void *p = takeKept(size))
            return p;
#endif
    return allocSlow(size);
}

void HGMemFree(void *p)
{
    release(p);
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

bool HGMemFailArmed()
{
    return g_failAfter >= 0;
}

unsigned long HGMemAllocCount()
{
    return g_allocCount;
}
