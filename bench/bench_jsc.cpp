// KS C 5601 <-> jamo code over mixed text with an extension syllable, bytes per second.
#include <string>

#include <benchmark/benchmark.h>

#include "codes/_js2ks.h"
#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"

namespace {

// 한글 똠 ab 漢 (KS C 5601 with an extension syllable).
std::string sampleKsc(int bytes)
{
    const std::string unit = "\xc7\xd1\xb1\xdb \x8c\x63 ab \xf9\xd3 ";
    std::string s;
    while (static_cast<int>(s.size()) < bytes)
        s += unit;
    return s;
}

} // namespace

static void BM_MakeKsc2Jsc(benchmark::State &state)
{
    const std::string ksc = sampleKsc(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        char *jsc = MakeKsc2Jsc(ksc.c_str());
        benchmark::DoNotOptimize(jsc);
        HGMemFree(jsc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * ksc.size());
}
BENCHMARK(BM_MakeKsc2Jsc)->Arg(16)->Arg(4096);

static void BM_HGJSC2KSC_N(benchmark::State &state)
{
    const std::string ksc = sampleKsc(static_cast<int>(state.range(0)));
    char *jsc = MakeKsc2Jsc(ksc.c_str());
    std::string out(ksc.size() + 1, '\0');
    for (auto _ : state)
        benchmark::DoNotOptimize(HGJSC2KSC_N(jsc, &out[0], static_cast<int>(out.size())));
    HGMemFree(jsc);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * ksc.size());
}
BENCHMARK(BM_HGJSC2KSC_N)->Arg(16)->Arg(4096);
