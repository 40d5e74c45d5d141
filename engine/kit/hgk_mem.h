// Zero-filled memory: every allocation of the engine goes through here.
#ifndef KSP_KIT_HGK_MEM_H
#define KSP_KIT_HGK_MEM_H

#include <cstddef>

void *HGMemAlloc(unsigned int size);
void HGMemFree(void *p);
void *HGMemSet(void *p, int c, size_t n);
void *HGMemCpy(void *dst, const void *src, size_t n);
int HGMemCmp(const void *a, const void *b, size_t n);
unsigned int HGMemSize(void *p);

// Test seam: after `n` more successful allocations the next HGMemAlloc fails
// once (as if the system were out of memory); a negative `n` turns it off.
void HGMemFailAfter(int n);
// Whether a failure is asked for and still to come. Blocks kept outside this
// allocator for reuse are not handed out meanwhile, so the failure falls where
// it would without them.
bool HGMemFailArmed();
// Number of HGMemAlloc calls so far (successful or not), for the same tests.
unsigned long HGMemAllocCount();

#endif
