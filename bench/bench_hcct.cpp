// Character classes of mixed KS C 5601 text, bytes per second: a forward scan, the last character.
#include <string>

#include <benchmark/benchmark.h>

#include "text/hcct_fn.h"

namespace {

// Mixed text: hangul, an extension syllable, ASCII, hanja, a line end.
std::string sampleText(int bytes)
{
    // 가나 똠 ab 漢 CR LF
    const std::string unit = "\xb0\xa1\xb3\xaa \x8c\x63 ab \xf9\xd3\r\n";
    std::string s;
    while (static_cast<int>(s.size()) < bytes)
        s += unit;
    return s;
}

} // namespace

static void BM_ScanByHGGetOneCharState(benchmark::State &state)
{
    const std::string text = sampleText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int sum = 0;
        for (const char *p = text.c_str(); *p;) {
            int len;
            sum += HGGetOneCharState(p, &len, 1);
            p += len;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_ScanByHGGetOneCharState)->Arg(256)->Arg(16384);

static void BM_HGGetLastOneCharState(benchmark::State &state)
{
    const std::string text = sampleText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int off, len;
        benchmark::DoNotOptimize(HGGetLastOneCharState(text.c_str(), &off, &len, 1));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_HGGetLastOneCharState)->Arg(256)->Arg(16384);
