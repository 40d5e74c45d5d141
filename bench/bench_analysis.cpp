// Word analysis, items per second being words per second: every word of the
// analysis test fixture's pass and fail lists over that fixture, and every
// word of the sample text over the sample dictionaries.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <iconv.h>
#include <unistd.h>

#include "analysis/ma_anal.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "dicwriter.h"

namespace {

// Times AnalMrp_KscHng on two word lists, each with its own analyser handle. Fixture compiles
// dictionary sources into a temporary directory and opens a profile written beside them, while
// Sample opens a profile that already exists. Both constructors convert their words from UTF-8 to
// CP949, so neither file reading nor conversion falls inside the timed loop. The two objects are
// function-local statics, built on first use and kept for later calls of the same benchmark; run()
// does the measuring for both.
std::string readFile(const std::string &name, const char *dir = KSP_ANA_DATA)
{
    std::ifstream in(std::string(dir) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One iconv call must take the whole word, so the buffer is sized generously at twice the input
// plus one. A converter that does not open or a character that does not convert gives an empty
// string, and the callers drop such words.
std::string toKsc(const std::string &utf8)
{
    iconv_t cd = iconv_open("CP949", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "";
    std::string out(utf8.size() * 2 + 1, '\0');
    char *in = const_cast<char *>(utf8.data());
    size_t inLeft = utf8.size(), outLeft = out.size();
    char *o = &out[0];
    size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return "";
    // outLeft is the unused part: one hangul syllable of 3 bytes gets a buffer of 7, fills 2,
    // leaves 5, and the string shrinks to 2.
    out.resize(out.size() - outLeft);
    return out;
}

struct Fixture {
    std::string dir;
    MrpH *h = nullptr;
    std::vector<std::string> words;

    Fixture()
    {
        char tmpl[] = "/tmp/bench_analysis.XXXXXX";
        dir = mkdtemp(tmpl) ? tmpl : "/tmp";
        std::string err;
        if (!dicwriter::writeFile(dir + "/free.dic", readFile("free.src"), dicwriter::Options(), &err) ||
            !dicwriter::writeFile(dir + "/bnd.dic", readFile("bnd.src"), dicwriter::Options(), &err)) {
            // Returning here leaves h null and words empty, which run() turns into a skipped
            // benchmark.
            std::fprintf(stderr, "%s\n", err.c_str());
            return;
        }
        // The unnamed stream closes at the end of this statement, so the profile is complete on
        // disk before MakeMrpH_Ext is given its path.
        std::ofstream(dir + "/kspprof.ini") << "[DICMAN]\nFREE=free.dic\nBND=bnd.dic\n";
        h = MakeMrpH_Ext((dir + "/kspprof.ini").c_str(), (dir + "/").c_str(), 2);
        for (const char *list : {"pass.txt", "fail.txt"}) {
            std::istringstream in(readFile(list));
            std::string line;
            while (std::getline(in, line)) {
                if (line.empty() || line[0] == '#')
                    continue;
                // The word ends at the first tab; without one, find gives npos and substr takes
                // the whole line.
                std::string w = toKsc(line.substr(0, line.find('\t')));
                if (!w.empty())
                    words.push_back(w);
            }
        }
    }
    ~Fixture()
    {
        FreeMrpH(&h);
        for (const char *f : {"/free.dic", "/bnd.dic", "/kspprof.ini"})
            std::remove((dir + f).c_str());
        // rmdir removes only an empty directory, so the files have to go first.
        rmdir(dir.c_str());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The sample dictionaries and the words of the sample text.
struct Sample {
    MrpH *h = nullptr;
    std::vector<std::string> words;

    Sample()
    {
        std::string dir = std::string(KSP_SAMPLE_DIR) + "/";
        h = MakeMrpH_Ext((dir + "kspprof.ini").c_str(), dir.c_str(), 2);
        std::istringstream in(readFile("words.txt", KSP_SAMPLE_SRC));
        std::string w;
        while (in >> w) {
            std::string k = toKsc(w);
            if (!k.empty())
                words.push_back(k);
        }
    }
    ~Sample() { FreeMrpH(&h); }
};

void run(benchmark::State &state, MrpH *h, const std::vector<std::string> &words)
{
    if (!h || words.empty()) {
        state.SkipWithError("no dictionaries or words");
        return;
    }
    long readings = 0;
    for (auto _ : state) {
        for (const std::string &w : words) {
            // Each word starts with a null result and frees it inside the loop, so the time
            // includes releasing the readings.
            Mrsln *out = nullptr;
            readings += AnalMrp_KscHng(h, w.c_str(), &out);
            FreeMrsln(&out);
        }
    }
    benchmark::DoNotOptimize(readings);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(words.size()));
}

void BM_AnalMrp_KscHng(benchmark::State &state)
{
    Fixture &f = fixture();
    run(state, f.h, f.words);
}
BENCHMARK(BM_AnalMrp_KscHng);

void BM_AnalMrp_KscHng_Sample(benchmark::State &state)
{
    static Sample s;
    run(state, s.h, s.words);
}
BENCHMARK(BM_AnalMrp_KscHng_Sample);

} // namespace
