// This engine against hunspell with its Korean dictionary, in one process, on
// running Korean text: the Korean messages of Debian packages (tools/mo2txt.py,
// written at build time). Each measure runs on both, their repetitions
// interleaved at random; the ratio of the medians of words per second
// (this engine's over hunspell's) is printed at the end.
//
//   analyse  word analysis (AnalMrp_KscHng) against Hunspell_spell
//   check    the word check as the service makes it (RunSpc_KscString)
//            against Hunspell_spell
//   suggest  the alternatives of a misspelt word (the check with candidates)
//            against Hunspell_suggest, on bad.txt of the sample
//
// analyse and check run on all words of the text, on the words with a reading
// and on those without (by this engine's analyser on the dictionaries
// measured), for each dictionary set that is built: the sample and data/ko.
// suggest3 times the alternatives of each misspelt word of three syllables
// and gives the median time of one request as the counter median_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <hunspell/hunspell.h>
#include <unistd.h>

#include "analysis/ma_anal.h"
#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "kit/hgk_mem.h"
#include "spell/sp_run.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "spell/sp_srcln.h"
#include "text/_toc_doc.h"
#include "text_words.h"
#include "textconv.h"

namespace {

// Runs the same words through this engine and through hunspell and compares the median rates.
// main() collects the words, opens a DicSet for each dictionary directory present, and registers
// benchmarks in pairs whose names differ only in the last part, "/ksp" or "/hunspell".
// RatioReporter relies on that naming to find the partners again. The registered lambdas hold
// plain pointers to the handles and word lists, so main() must keep those alive until the
// benchmarks have run. The runs of one set share a checker whose options persist between them, so
// each run sets the options it needs before its loop.
const char kHunAff[] = "/usr/share/hunspell/ko.aff";
const char kHunDic[] = "/usr/share/hunspell/ko.dic";

// One word in both encodings, since this engine takes KS C 5601 and hunspell is given UTF-8.
// Converting beforehand keeps the conversion out of the timings.
struct Word {
    std::string utf8;
    std::string ksc;
};

bool hasHangul(const std::string &utf8)
{
    // U+AC00..U+D7A3 are EA B0 80 .. ED 9E A3 in UTF-8.
    for (size_t i = 0; i + 2 < utf8.size(); i++) {
        // Testing single bytes is enough to find a lead byte, because UTF-8 continuation bytes lie
        // in 80 to BF. Writing the bound as i + 2 also keeps texts shorter than three bytes from
        // wrapping the unsigned size.
        auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0xEA && b <= 0xED)
            return true;
    }
    return false;
}

// The words of a UTF-8 text that hold hangul and convert to KS C 5601.
std::vector<Word> textWords(const std::string &path)
{
    std::vector<Word> out;
    std::ifstream in(path);
    std::string line, ksc;
    std::vector<ksphost::TextWord> words;
    while (std::getline(in, line)) {
        ksphost::cutWords(line, &words);
        // Repeated words are kept, so common words weigh in the timings as often as they occur in
        // the text.
        for (const ksphost::TextWord &w : words) {
            std::string utf8(w.text);
            if (hasHangul(utf8) && ksphost::utf8ToKsc(utf8, &ksc) && !ksc.empty())
                out.push_back({utf8, ksc});
        }
    }
    return out;
}

// Takes each whole line as one word, leaving out empty lines, '#' lines and words that do not
// convert.
std::vector<Word> listWords(const std::string &path)
{
    std::vector<Word> out;
    std::ifstream in(path);
    std::string line, ksc;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#' && ksphost::utf8ToKsc(line, &ksc) && !ksc.empty())
            out.push_back({line, ksc});
    return out;
}

// Counts the bytes that are not continuation bytes, which is the number of code points. For
// precomposed hangul that equals the syllables: a word of 9 bytes gives 3.
int syllables(const std::string &utf8)
{
    int n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

// h stays null when either file is unreadable, and main() then skips the whole comparison.
struct Hunspell {
    Hunhandle *h = nullptr;
    Hunspell()
    {
        if (access(kHunAff, R_OK) == 0 && access(kHunDic, R_OK) == 0)
            h = Hunspell_create(kHunAff, kHunDic);
    }
    ~Hunspell()
    {
        if (h)
            Hunspell_destroy(h);
    }
};

// One dictionary set, the words of the text split by whether they read on it.
struct DicSet {
    std::string name;
    MrpH *analyser = nullptr;
    SpcH *checker = nullptr;
    std::vector<Word> all, read, unread;

    // If either handle fails to open, the words are left unsplit and ok() is false; the destructor
    // still releases the handle that did open.
    DicSet(std::string n, const std::string &dir, const std::vector<Word> &words)
        : name(std::move(n)), all(words)
    {
        const std::string profile = dir + "/kspprof.ini";
        analyser = MakeMrpH_Ext(profile.c_str(), (dir + "/").c_str(), 2);
        checker = LoadSpcH_Ext(profile.c_str(), (dir + "/").c_str());
        if (!analyser || !checker)
            return;
        // The split uses the handle that is timed later, and it is made once, so each part holds
        // the same words in all repetitions.
        for (const Word &w : all) {
            Mrsln *out = nullptr;
            (AnalMrp_KscHng(analyser, w.ksc.c_str(), &out) > 0 ? read : unread).push_back(w);
            FreeMrsln(&out);
        }
    }
    ~DicSet()
    {
        FreeMrpH(&analyser);
        FreeSpcH(&checker);
    }
    bool ok() const { return analyser && checker; }
};

// Sets the rate that the library publishes as the counter items_per_second, which RatioReporter
// reads. One iteration is a pass over all n words.
void perWord(benchmark::State &state, size_t n)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
}

void analyse(benchmark::State &state, MrpH *h, const std::vector<Word> *words)
{
    long readings = 0;
    for (auto _ : state)
        for (const Word &w : *words) {
            // Freeing the readings belongs to the measured cost of an analysis.
            Mrsln *out = nullptr;
            readings += AnalMrp_KscHng(h, w.ksc.c_str(), &out);
            FreeMrsln(&out);
        }
    benchmark::DoNotOptimize(readings);
    perWord(state, words->size());
}

// The service's check of one word: 1 when it is reported.
int checkWord(SpcH *h, const char *ksc)
{
    HGTocDoc *doc = RunSpc_KscString(h, ksc, 0, 1);
    // The result is reached through the checker and is not freed here; only the document is
    // released.
    const Srcln *r = DragSpcH_Srcln(h);
    int bad = !doc || GetSrcln_LinkNum(r) > 0 || GetSrcln_ErrorSt(r) == 1;
    // The document's analyses are released through the document, so this must come before
    // FreeHGTocDoc.
    FreeSpc_TocMrsln(doc);
    FreeHGTocDoc(&doc);
    return bad;
}

void check(benchmark::State &state, SpcH *h, const std::vector<Word> *words)
{
    // A suggest run on the same checker leaves candidates switched on, and random interleaving can
    // put one before this, so the options are set again on each run.
    SetScopt_RunTimeCheck(h, 0);
    SetScopt_NonReplaceDo(h, 0);
    long bad = 0;
    for (auto _ : state)
        for (const Word &w : *words)
            bad += checkWord(h, w.ksc.c_str());
    // Divided by the passes, this is the number of words reported in one pass over the list.
    state.counters["reported"] = static_cast<double>(bad) / static_cast<double>(state.iterations());
    perWord(state, words->size());
}

// Serves as the partner of both analyse and check.
void hunSpell(benchmark::State &state, Hunhandle *h, const std::vector<Word> *words)
{
    long good = 0;
    for (auto _ : state)
        for (const Word &w : *words)
            good += Hunspell_spell(h, w.utf8.c_str()) != 0;
    // Accepted words are subtracted from all words tried: 100 words in 10 passes with 900 accepted
    // give (1000 - 900) / 10 = 10 reported per pass.
    state.counters["reported"] =
        static_cast<double>(static_cast<long>(words->size()) * state.iterations() - good) /
        static_cast<double>(state.iterations());
    perWord(state, words->size());
}

// The alternatives request of the service: the check with candidates on.
int suggestOne(SpcH *h, const char *ksc)
{
    // Gives candidates only under the options set by candidatesOn(), which the caller must have
    // applied to h. The count is read before the document is freed.
    HGTocDoc *doc = RunSpc_KscString(h, ksc, 0, 1);
    int n = GetSrcln_LinkNum(DragSpcH_Srcln(h));
    FreeSpc_TocMrsln(doc);
    FreeHGTocDoc(&doc);
    return n;
}

// Stops at the first option that is refused and returns false, and the benchmark is then skipped
// instead of timing a check under other options.
bool candidatesOn(SpcH *h)
{
    return SetScopt_RunTimeCheck(h, 0) && SetScopt_NonReplaceDo(h, 1) &&
           SetScopt_LowLevelRep_Exc(h, 0) && SetScopt_CharRep_Exc(h, 0);
}

// Hunspell allocates the list, and it has to be released with the same count; that release is
// timed, as the release of the document is in suggestOne().
int hunSuggestOne(Hunhandle *h, const char *utf8)
{
    char **list = nullptr;
    int n = Hunspell_suggest(h, &list, utf8);
    Hunspell_free_list(h, &list, n);
    return n;
}

// The engine comes in as a callable that returns its number of suggestions, so both sides are
// timed by the same loop.
template <typename F>
void suggest(benchmark::State &state, const std::vector<Word> *words, F one)
{
    long listed = 0;
    for (auto _ : state)
        for (const Word &w : *words)
            listed += one(w);
    state.counters["suggestions_per_word"] =
        static_cast<double>(listed) /
        static_cast<double>(state.iterations() * static_cast<long>(words->size()));
    perWord(state, words->size());
}

// One request per word, timed alone; the median of the times in ms.
template <typename F>
void latency(benchmark::State &state, const std::vector<Word> *words, F one)
{
    std::vector<double> ms;
    for (auto _ : state)
        for (const Word &w : *words) {
            // The clock is read around each request, because the library's own timing only gives a
            // mean over the passes.
            auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(one(w));
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    // Only the middle element is needed, so a partial ordering does instead of a sort. With an
    // even count it is the upper of the two middle values: index 2 of 4.
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    perWord(state, words->size());
}

// Console output as usual, then the ratio of each pair's medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps only the median aggregates, by benchmark name, and passes everything on to the
    // console. Aggregates need repetitions; without them no ratios are printed.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median")
                continue;
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end())
                medians_[r.run_name.function_name] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nwords per second, this engine / hunspell (medians):\n");
        for (const auto &[name, rate] : medians_) {
            const std::string tail = "/ksp";
            // The length test comes first because the unsigned subtraction would wrap for a name
            // shorter than the suffix.
            if (name.size() <= tail.size() || name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
                continue;
            // "check/sample/all/ksp" becomes "check/sample/all", whose partner is looked up as
            // "check/sample/all/hunspell". A pair with a missing or zero partner is left out.
            std::string base = name.substr(0, name.size() - tail.size());
            auto other = medians_.find(base + "/hunspell");
            if (other != medians_.end() && other->second > 0)
                std::printf("  %-28s %6.2f\n", base.c_str(), rate / other->second);
        }
    }

private:
    // Ordered by name, so the ratios print in a steady order even though the runs are interleaved
    // at random.
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> args(argv, argv + argc);
    bool repetitions = false;
    // Looks for the flag as a prefix. A caller who chooses the repetitions gets none of the three
    // defaults below.
    for (int i = 1; i < argc; i++)
        repetitions |= std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    // Named strings, because args stores pointers into their characters and these must outlive
    // Initialize.
    std::string reps = "--benchmark_repetitions=7", mix = "--benchmark_enable_random_interleaving=true",
                only = "--benchmark_report_aggregates_only=true";
    if (!repetitions) {
        args.push_back(&reps[0]);
        args.push_back(&mix[0]);
        args.push_back(&only[0]);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());

    Hunspell hun;
    if (!hun.h) {
        std::printf("bench_hunspell: no Korean dictionary for hunspell at %s, skipped\n", kHunDic);
        // A missing hunspell dictionary counts as a skip, not as a failure.
        return 0;
    }
    std::vector<Word> text = textWords(KSP_KOTEXT);
    std::printf("text: %zu words with hangul, from %s\n", text.size(), KSP_KOTEXT);
    if (text.size() < 50000)
        std::printf("  (under 50,000 words: some of the Korean catalogues are missing)\n");
    std::vector<Word> bad = listWords(std::string(KSP_SAMPLE_SRC) + "/bad.txt"), bad3;
    for (const Word &w : bad)
        if (syllables(w.utf8) == 3)
            bad3.push_back(w);

    // The lambdas keep the addresses of vectors inside each DicSet. Holding the sets by pointer
    // leaves those addresses unchanged as this vector grows, and leaves one owner for the handles.
    std::vector<std::unique_ptr<DicSet>> sets;
    for (const auto &[name, dir] : {std::pair<const char *, const char *>{"sample", KSP_SAMPLE_DIR},
                                    {"ko", KSP_KO_DIR}}) {
        // A set whose profile is absent is passed over silently; one that is present but does not
        // open is reported below.
        if (access((std::string(dir) + "/kspprof.ini").c_str(), R_OK) != 0)
            continue;
        auto set = std::make_unique<DicSet>(name, dir, text);
        if (!set->ok()) {
            std::printf("dictionaries %s in %s do not open, skipped\n", name, dir);
            continue;
        }
        std::printf("%s: %zu words read, %zu do not\n", name, set->read.size(), set->unread.size());
        sets.push_back(std::move(set));
    }

    Hunhandle *hh = hun.h;
    for (const auto &set : sets) {
        const std::pair<const char *, const std::vector<Word> *> parts[] = {
            {"all", &set->all}, {"read", &set->read}, {"unread", &set->unread}};
        for (const auto &[part, words] : parts) {
            // An empty part would have no words to time, so neither side of the pair is
            // registered.
            if (words->empty())
                continue;
            std::string base = set->name + "/" + part;
            // The handles are copied into locals so that the lambdas can capture them by value;
            // they run long after this loop has ended.
            MrpH *a = set->analyser;
            SpcH *c = set->checker;
            benchmark::RegisterBenchmark(("analyse/" + base + "/ksp").c_str(),
                                         [a, words](benchmark::State &s) { analyse(s, a, words); });
            benchmark::RegisterBenchmark(("analyse/" + base + "/hunspell").c_str(),
                                         [hh, words](benchmark::State &s) { hunSpell(s, hh, words); });
            benchmark::RegisterBenchmark(("check/" + base + "/ksp").c_str(),
                                         [c, words](benchmark::State &s) { check(s, c, words); });
            benchmark::RegisterBenchmark(("check/" + base + "/hunspell").c_str(),
                                         [hh, words](benchmark::State &s) { hunSpell(s, hh, words); });
        }
        SpcH *c = set->checker;
        auto ours = [c](const Word &w) { return suggestOne(c, w.ksc.c_str()); };
        auto theirs = [hh](const Word &w) { return hunSuggestOne(hh, w.utf8.c_str()); };
        const std::vector<Word> *b = &bad, *b3 = &bad3;
        benchmark::RegisterBenchmark(("suggest/" + set->name + "/ksp").c_str(),
                                     [c, b, ours](benchmark::State &s) {
                                         // Set on each run, since a check run turns candidates
                                         // off, and before suggest() starts its loop, so it is not
                                         // timed.
                                         if (!candidatesOn(c))
                                             s.SkipWithError("options refused");
                                         else
                                             suggest(s, b, ours);
                                     });
        benchmark::RegisterBenchmark(("suggest/" + set->name + "/hunspell").c_str(),
                                     [b, theirs](benchmark::State &s) { suggest(s, b, theirs); });
        if (!bad3.empty()) {
            benchmark::RegisterBenchmark(("suggest3/" + set->name + "/ksp").c_str(),
                                         [c, b3, ours](benchmark::State &s) {
                                             if (!candidatesOn(c))
                                                 s.SkipWithError("options refused");
                                             else
                                                 latency(s, b3, ours);
                                         });
            benchmark::RegisterBenchmark(("suggest3/" + set->name + "/hunspell").c_str(),
                                         [b3, theirs](benchmark::State &s) { latency(s, b3, theirs); });
        }
    }

    RatioReporter reporter;
    // The lambdas run inside this call, while the sets and word lists are still in scope.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
