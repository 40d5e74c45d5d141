// The spelling checker on the sample dictionaries, items per second being words per
// second: the check of one word as the service asks it, on the correct words of good.txt
// and, with the candidates of unknown words on, on the misspelt words of bad.txt and
// nonstd.txt; and the candidates alone (MakeSpc_JscHng) for every word of bad.txt.
#include <benchmark/benchmark.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"
#include "spell/sp_make.h"
#include "spell/sp_run.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "text/_toc_doc.h"
#include "textconv.h"

namespace {

// A checker over the sample profile; with candidates, under the options a request for
// alternatives sets. NULL when it does not open.
SpcH *checker(bool candidates)
{
    const std::string dir = std::string(KSP_SAMPLE_DIR) + "/";
    SpcH *h = LoadSpcH_Ext((dir + "kspprof.ini").c_str(), dir.c_str());
    if (h && candidates &&
        !(SetScopt_NonReplaceDo(h, 1) && SetScopt_LowLevelRep_Exc(h, 0) &&
          SetScopt_CharRep_Exc(h, 0)))
        FreeSpcH(&h);
    return h;
}

// The words of lists of the sample data in KS C 5601, '#' lines left out.
std::vector<std::string> words(std::initializer_list<const char *> lists)
{
    std::vector<std::string> out;
    for (const char *name : lists) {
        std::ifstream in(std::string(KSP_SAMPLE_SRC) + "/" + name);
        std::string line, ksc;
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#' && ksphost::utf8ToKsc(line, &ksc))
                out.push_back(ksc);
    }
    return out;
}

void runChecks(benchmark::State &state, const std::vector<std::string> &ws, bool candidates)
{
    SpcH *h = checker(candidates);
    if (!h || ws.empty()) {
        state.SkipWithError("no checker or no words");
        FreeSpcH(&h);
        return;
    }
    long errors = 0;
    for (auto _ : state) {
        for (const std::string &w : ws) {
            HGTocDoc *doc = RunSpc_KscString(h, w.c_str(), 0, 1);
            errors += GetSrcln_ErrorSt(DragSpcH_Srcln(h));
            FreeSpc_TocMrsln(doc);
            FreeHGTocDoc(&doc);
        }
    }
    benchmark::DoNotOptimize(errors);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ws.size()));
    FreeSpcH(&h);
}

void BM_RunSpc_KscString_Correct(benchmark::State &state)
{
    static const std::vector<std::string> ws = words({"good.txt"});
    runChecks(state, ws, false);
}
BENCHMARK(BM_RunSpc_KscString_Correct);

void BM_RunSpc_KscString_Misspelt(benchmark::State &state)
{
    static const std::vector<std::string> ws = words({"bad.txt", "nonstd.txt"});
    runChecks(state, ws, true);
}
BENCHMARK(BM_RunSpc_KscString_Misspelt);

struct Sample {
    SpcH *h = checker(true);
    std::vector<std::string> words; // jamo code

    Sample()
    {
        for (const std::string &ksc : ::words({"bad.txt"})) {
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
