// Candidates for unknown words, items per second being words per second:
// MakeSpc_JscHng with candidates switched on, over the sample dictionaries,
// for every word of the sample's list of words without a reading.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"
#include "spell/sp_make.h"
#include "spell/sp_spch.h"
#include "textconv.h"

namespace {

struct Sample {
    SpcH *h = nullptr;
    std::vector<std::string> words; // jamo code

    Sample()
    {
        std::string dir = std::string(KSP_SAMPLE_DIR) + "/";
        h = LoadSpcH_Ext((dir + "kspprof.ini").c_str(), dir.c_str());
        if (h) { // as a request for alternatives sets them
            SetScopt_NonReplaceDo(h, 1);
            SetScopt_LowLevelRep_Exc(h, 0);
            SetScopt_CharRep_Exc(h, 0);
        }
        std::ifstream in(std::string(KSP_SAMPLE_SRC) + "/bad.txt");
        std::string line, ksc;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#' || !ksphost::utf8ToKsc(line, &ksc))
                continue;
            char *jsc = MakeKsc2Jsc(ksc.c_str());
            if (jsc && *jsc)
                words.push_back(jsc);
            HGMemFree(jsc);
        }
    }
    ~Sample() { FreeSpcH(&h); }
};

void BM_MakeSpc_JscHng_Sample(benchmark::State &state)
{
    static Sample s;
    if (!s.h || s.words.empty()) {
        state.SkipWithError("no dictionaries or words");
        return;
    }
    Srcln *result = DragSpcH_Srcln(s.h);
    long listed = 0;
    for (auto _ : state) {
        for (const std::string &w : s.words) {
            ResetSrcln(result);
            MakeSpc_JscHng(s.h, w.c_str());
            listed += GetSrcln_LinkNum(result);
        }
    }
    int64_t checked = static_cast<int64_t>(state.iterations()) *
                      static_cast<int64_t>(s.words.size());
    state.SetItemsProcessed(checked);
    state.counters["suggestions_per_word"] =
        checked ? static_cast<double>(listed) / static_cast<double>(checked) : 0;
}
BENCHMARK(BM_MakeSpc_JscHng_Sample);

} // namespace
