#include <benchmark/benchmark.h>

#include "kit/hgk_mem.h"

static void BM_HGMemAllocFree(benchmark::State &state)
{
    for (auto _ : state) {
        void *p = HGMemAlloc(static_cast<unsigned int>(state.range(0)));
        benchmark::DoNotOptimize(p);
        HGMemFree(p);
    }
}
BENCHMARK(BM_HGMemAllocFree)->Arg(16)->Arg(1024);
