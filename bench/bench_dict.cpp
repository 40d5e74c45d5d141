// Morpheme dictionaries of 100,000 generated records on disk: opening, and
// look-ups that hit and miss, in both record layouts (0 edit, 2 packed).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "dicwriter.h"
#include "dict/_dic_h.h"
#include "dict/_dic_rd.h"
#include "dict/_mr_fkey.h"

namespace {

// Generates kRecords words, has dicwriter write them once per layout, and times opening and
// searching the two files through MdicH handles. The Fixture is a function-local static, so the
// files are written on first use and shared by the benchmarks until the program exits. A
// benchmark's Arg is both the layout's mode and the index into Fixture::path. The record count
// must stay within 266 * 266 * 266, beyond which syllable() would repeat and words would no longer
// be distinct.
const int kRecords = 100000;

// Maps 0 to 265 to 19 * 14 distinct byte pairs. The second table turns fastest and both tables
// ascend, so the pairs ascend with k: 15 takes entry 1 of each table.
std::string syllable(int k)
{
    static const int inits[] = {0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x8b,
                                0x8c, 0x8d, 0x8e, 0x8f, 0x90, 0x91, 0x92, 0x93, 0x94};
    static const int vowels[] = {0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xaa, 0xab,
                                 0xac, 0xad, 0xb3, 0xb4, 0xba, 0xbb, 0xbd};
    return std::string{static_cast<char>(inits[k / 14 % 19]), static_cast<char>(vowels[k % 14])};
}

// Record k's word: three syllables, ascending with k.
std::string word(int k)
{
    // The three syllables are the digits of k in base 266: 99999 gives 1, 109 and 249.
    return syllable(k / (266 * 266)) + syllable(k / 266 % 266) + syllable(k % 266);
}

struct Fixture {
    std::string dir;
    // Indexed by mode, 0 or 2; slot 1 stays empty.
    std::string path[3];
    std::vector<std::string> hits, misses;

    Fixture()
    {
        char tmpl[] = "/tmp/bench_dict.XXXXXX";
        dir = mkdtemp(tmpl) ? tmpl : "/tmp";
        std::string src;
        for (int k = 0; k < kRecords; ++k) {
            src += "<";
            // The byte must be unsigned: a negative char would be widened and print as eight hex
            // digits, of which b has room for two.
            for (unsigned char c : word(k)) {
                char b[3];
                std::snprintf(b, sizeof b, "%02x", c);
                src += b;
            }
            src += "> noun minf=0x41\n";
        }
        for (int mode : {0, 2}) {
            dicwriter::Options opt;
            opt.mode = mode;
            path[mode] = dir + (mode ? "/packed.dic" : "/edit.dic");
            std::string err;
            // Without both files no benchmark here can run, so a failed write ends the whole
            // process.
            if (!dicwriter::writeFile(path[mode], src, opt, &err)) {
                std::fprintf(stderr, "bench_dict: %s\n", err.c_str());
                std::exit(1);
            }
        }
        unsigned seed = 12345;
        for (int i = 0; i < 4096; ++i) {
            // A fixed seed gives the same words on each run. Unsigned arithmetic wraps by
            // definition, and the shift drops the low bits, which repeat after short periods in
            // such a generator.
            seed = seed * 1103515245u + 12345u;
            int k = static_cast<int>((seed >> 8) % kRecords);
            hits.push_back(word(k));
            misses.push_back(word(k) + "\xc2"); // the word with a final: absent
        }
    }

    ~Fixture()
    {
        std::remove(path[0].c_str());
        std::remove(path[2].c_str());
        rmdir(dir.c_str());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_OpenMdicH(benchmark::State &state)
{
    // Fetched before the loop, so building the fixture is not timed.
    const std::string &path = fixture().path[state.range(0)];
    for (auto _ : state) {
        MdicH *h = OpenMdicH(path.c_str());
        benchmark::DoNotOptimize(h);
        FreeMdicH(&h);
    }
}
BENCHMARK(BM_OpenMdicH)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// One handle for the whole run: records loaded once stay in memory.
void lookUps(benchmark::State &state, const std::vector<std::string> &words, bool hit)
{
    MdicH *h = OpenMdicH(fixture().path[state.range(0)].c_str());
    size_t i = 0;
    for (auto _ : state) {
        Mrec *r = FindMdicH_FkeyWord(h, words[i++ % words.size()].c_str());
        // A wrong answer would mean the other path was being timed, so the run is marked as
        // failed.
        if ((r != nullptr) != hit)
            state.SkipWithError("unexpected look-up result");
        benchmark::DoNotOptimize(r);
    }
    FreeMdicH(&h);
}

void BM_FindHit(benchmark::State &state)
{
    lookUps(state, fixture().hits, true);
}
BENCHMARK(BM_FindHit)->Arg(0)->Arg(2);

void BM_FindMiss(benchmark::State &state)
{
    lookUps(state, fixture().misses, false);
}
BENCHMARK(BM_FindMiss)->Arg(0)->Arg(2);

// A fresh handle for every look-up: every record on the path is read.
void BM_FindHitCold(benchmark::State &state)
{
    const Fixture &f = fixture();
    size_t i = 0;
    for (auto _ : state) {
        // Opening and freeing are timed too; BM_OpenMdicH gives their share.
        MdicH *h = OpenMdicH(f.path[state.range(0)].c_str());
        benchmark::DoNotOptimize(FindMdicH_FkeyWord(h, f.hits[i++ % f.hits.size()].c_str()));
        FreeMdicH(&h);
    }
}
BENCHMARK(BM_FindHitCold)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
