// Tokenizing: one word as the spelling checker takes it, and texts of many lines, per byte.
#include <string>

#include <benchmark/benchmark.h>

#include "text/_toc_doc.h"
#include "text/_toc_sen.h"

// One word of a check, as the spelling checker tokenizes it.
static void BM_TransHGTocDocBf_SenUnit(benchmark::State &state)
{
    // 대한민국의 (약)3.5이다.
    const char *word = "\xb4\xeb\xc7\xd1\xb9\xce\xb1\xb9\xc0\xc7 (\xbe\xe0)3.5\xc0\xcc\xb4\xd9.";
    for (auto _ : state) {
        HGTocDoc *doc = TransHGTocDocBf_SenUnit(word, 0, 1);
        benchmark::DoNotOptimize(doc);
        FreeHGTocDoc(&doc);
    }
}
BENCHMARK(BM_TransHGTocDocBf_SenUnit);

// Many lines: the cost per byte must not grow with the text.
static void BM_TransHGTocDocBf(benchmark::State &state)
{
    std::string text;
    while (static_cast<long>(text.size()) < state.range(0))
        // 한글 문장입니다. abc 12
        text += "\xc7\xd1\xb1\xdb \xb9\xae\xc0\xe5\xc0\xd4\xb4\xcf\xb4\xd9. abc 12\r\n";
    for (auto _ : state) {
        HGTocDoc *doc = TransHGTocDocBf(text.c_str(), 0);
        benchmark::DoNotOptimize(doc);
        FreeHGTocDoc(&doc);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}
BENCHMARK(BM_TransHGTocDocBf)->Arg(1 << 10)->Arg(1 << 16);
