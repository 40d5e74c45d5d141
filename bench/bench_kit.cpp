// Kit primitives: zero-filled allocation, case-folding comparison and the paragraph-break search.
#include <benchmark/benchmark.h>

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

// Times each primitive in a loop of its own, on sizes or texts fixed beforehand.
static void BM_HGMemAllocFree(benchmark::State &state)
{
    for (auto _ : state) {
        void *p = HGMemAlloc(static_cast<unsigned int>(state.range(0)));
        benchmark::DoNotOptimize(p);
        HGMemFree(p);
    }
}
BENCHMARK(BM_HGMemAllocFree)->Arg(16)->Arg(1024);

static void BM_HGStrCmpEx(benchmark::State &state)
{
    // With case folded, the texts first differ in their last letter, so nearly the whole length is
    // compared.
    const char *a = "\xc7\xd1\xb1\xb9\xbe\xee Spelling CHECKER";
    const char *b = "\xc7\xd1\xb1\xb9\xbe\xee spelling checkex";
    for (auto _ : state)
        benchmark::DoNotOptimize(HGStrCmpEx(a, b, 1));
}
BENCHMARK(BM_HGStrCmpEx);

static void BM_HGStrParaBrk(benchmark::State &state)
{
    char text[1024];
    HGMemSet(text, 'a', sizeof text - 2);
    // The only line break is the last character, so the search has to cross 1022 letters.
    text[sizeof text - 2] = '\n';
    text[sizeof text - 1] = 0;
    int pos, cls;
    for (auto _ : state)
        benchmark::DoNotOptimize(HGStrParaBrk(text, 1, &pos, &cls));
}
BENCHMARK(BM_HGStrParaBrk);
