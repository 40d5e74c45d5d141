// The analyser's readings and the checker's verdicts and alternatives on fixed word lists,
// compared byte for byte with outputs recorded from an earlier build: the sample's lists on
// both dictionary sets, and the running text of the benchmarks (KSP_KOTEXT) on both.
//
// The sample lists on the sample dictionaries are kept as full text, so that a change
// shows as a diff of the words it touched; the rest (tens of thousands of words) as one
// digest per block of words, whose failure names the block's words.
//
// With KSP_RECORD_RESULTS=DIR the outputs are written into DIR instead of compared
// (the target record_results writes them into tests/data/recorded).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_mrph.h"
#include "spell/sp_run.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "spell/sp_srcln.h"
#include "support/jamo.h"
#include "support/lexicon.h"
#include "support/wordlist.h"
#include "text/_toc_doc.h"
#include "text_words.h"
#include "textconv.h"

namespace {

const std::string kRecorded = KSP_RECORDED;
const size_t kBlock = 200; // words per digest

struct Word {
    std::string utf8, ksc;
};

// The words of UTF-8 lines as kspcheck cuts them, in order, each once when seen is given;
// those that do not convert to KS C 5601 are left out. With hangulOnly, only words holding
// a syllable.
void addWords(const std::vector<std::string> &lines, bool hangulOnly, std::vector<Word> *out,
              std::set<std::string> *seen)
{
    std::vector<ksphost::TextWord> words;
    std::string ksc;
    for (const std::string &line : lines) {
        ksphost::cutWords(line, &words);
        for (const ksphost::TextWord &w : words) {
            std::string utf8(w.text);
            bool hangul = false;
            for (unsigned char c : utf8)
                hangul |= c >= 0xEA && c <= 0xED; // lead bytes of U+AC00..U+D7A3
            if ((hangul || !hangulOnly) && ksphost::utf8ToKsc(utf8, &ksc) && !ksc.empty() &&
                (!seen || seen->insert(utf8).second))
                out->push_back({utf8, ksc});
        }
    }
}

std::vector<Word> sampleWords()
{
    std::vector<std::string> lines;
    for (const char *file : {"words.txt", "good.txt", "bad.txt", "nonstd.txt", "readings.txt",
                             "honorific.txt", "spell-pass.txt", "spell-fail.txt", "spell-sug.txt"})
        for (const ksptest::WordLine &wl : ksptest::wordList(std::string(KSP_SAMPLE_SRC) + file))
            lines.push_back(wl.word);
    std::vector<Word> out;
    std::set<std::string> seen;
    addWords(lines, false, &out, &seen);
    return out;
}

// Every hangul word of the text in its order, repeats included (a word looked up again must
// read as the first time); empty when the text is missing.
std::vector<Word> textWords()
{
    std::vector<std::string> lines;
    std::ifstream in(KSP_KOTEXT);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::vector<Word> out;
    addWords(lines, true, &out, nullptr);
    return out;
}

// One dictionary set: the analyser, the word check and the alternatives request.
struct Engine {
    explicit Engine(const std::string &dir)
    {
        const std::string profile = dir + "kspprof.ini";
        analyser = MakeMrpH_Ext(profile.c_str(), dir.c_str(), 2);
        check = LoadSpcH_Ext(profile.c_str(), dir.c_str());
        alternatives = LoadSpcH_Ext(profile.c_str(), dir.c_str());
        ok = analyser && check && alternatives && SetScopt_RunTimeCheck(check, 0) &&
             SetScopt_NonReplaceDo(check, 0) && SetScopt_RunTimeCheck(alternatives, 0) &&
             SetScopt_NonReplaceDo(alternatives, 1) && SetScopt_LowLevelRep_Exc(alternatives, 0) &&
             SetScopt_CharRep_Exc(alternatives, 0);
    }
    ~Engine()
    {
        FreeMrpH(&analyser);
        FreeSpcH(&check);
        FreeSpcH(&alternatives);
    }
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    MrpH *analyser = nullptr;
    SpcH *check = nullptr, *alternatives = nullptr;
    bool ok = false;
};

// "ok" or "wrong", with the alternatives when asked for; "failed" when there is no
// document.
std::string verdict(SpcH *h, const std::string &ksc, bool withAlternatives)
{
    HGTocDoc *doc = RunSpc_KscString(h, ksc.c_str(), 0, 1);
    const Srcln *r = DragSpcH_Srcln(h);
    std::string out = !doc ? "failed" : GetSrcln_ErrorSt(r) == 1 ? "wrong" : "ok";
    if (doc && withAlternatives && GetSrcln_LinkNum(r) > 0) {
        out += "\t";
        for (const Sprec *s = DragSrcln_Head(r); s; s = DragSprec_Next(s))
            out += ksptest::jscText(DragSprec_Word(s)) + (DragSprec_Next(s) ? ", " : "");
    }
    FreeSpc_TocMrsln(doc);
    FreeHGTocDoc(&doc);
    return out;
}

// The word, the check's verdict and the alternatives when asked for, then a line for each
// reading in order.
std::string wordOutput(const Engine &e, const Word &w, bool withAlternatives)
{
    std::string out = w.utf8 + "\t" + verdict(e.check, w.ksc, false);
    if (withAlternatives)
        out += "\t" + verdict(e.alternatives, w.ksc, true);
    out += "\n";
    for (const std::string &r : ksptest::readingsOf(e.analyser, w.utf8))
        out += "\t" + r + "\n";
    return out;
}

uint64_t fnv1a(const std::string &s, uint64_t h = 1469598103934665603ull)
{
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string hex64(uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// How many words and their digest: the first line of a block digest.
std::string wordsLine(const std::vector<Word> &words)
{
    uint64_t h = fnv1a("");
    for (const Word &w : words)
        h = fnv1a(w.utf8 + "\n", h);
    return "words " + std::to_string(words.size()) + " " + hex64(h);
}

// The words' line, then one line per block: its first and last words and the digest of
// their outputs.
std::string blockDigests(const Engine &e, const std::vector<Word> &words, bool withAlternatives)
{
    std::string out = wordsLine(words) + "\n";
    for (size_t b = 0; b < words.size(); b += kBlock) {
        const size_t end = std::min(words.size(), b + kBlock);
        uint64_t h = fnv1a("");
        for (size_t i = b; i < end; i++)
            h = fnv1a(wordOutput(e, words[i], withAlternatives), h);
        out += words[b].utf8 + " .. " + words[end - 1].utf8 + " " + hex64(h) + "\n";
    }
    return out;
}

std::string fullText(const Engine &e, const std::vector<Word> &words)
{
    std::string out;
    for (const Word &w : words)
        out += wordOutput(e, w, true);
    return out;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Writes got as NAME in the recording directory, or compares it with the recorded NAME:
// the lines that differ are named, with the first few shown.
void recordOrCompare(const std::string &name, const std::string &got)
{
    if (const char *dir = std::getenv("KSP_RECORD_RESULTS")) {
        std::ofstream(std::string(dir) + "/" + name, std::ios::binary) << got;
        return;
    }
    const std::string want = readFile(kRecorded + name);
    ASSERT_NE(want, "") << "nothing recorded in " << kRecorded << name;
    if (got == want)
        return;
    std::vector<std::string> g = lines(got), w = lines(want);
    std::string diff;
    int shown = 0;
    for (size_t i = 0; i < std::max(g.size(), w.size()) && shown < 20; i++) {
        const std::string a = i < w.size() ? w[i] : "<none>", b = i < g.size() ? g[i] : "<none>";
        if (a != b) {
            diff += "\n  line " + std::to_string(i + 1) + "\n    was: " + a + "\n    now: " + b;
            shown++;
        }
    }
    ADD_FAILURE() << name << " differs from the recorded output:" << diff;
}

struct DicSet {
    const char *name;
    std::string dir;
};

const DicSet kSets[] = {{"sample", KSP_SAMPLE_DIR}, {"ko", KSP_KO_DIR}};

TEST(Recorded, SampleListsReadAndCheckAsRecorded)
{
    const std::vector<Word> words = sampleWords();
    ASSERT_FALSE(words.empty());
    for (const DicSet &set : kSets) {
        SCOPED_TRACE(set.name);
        Engine e(set.dir);
        ASSERT_TRUE(e.ok) << "the dictionaries of " << set.dir << " do not open";
        if (std::string(set.name) == "sample")
            recordOrCompare("lists.sample.txt", fullText(e, words));
        else
            recordOrCompare(std::string("lists.") + set.name + ".sum", blockDigests(e, words, true));
    }
}

// The text is written from the message catalogues installed; it is compared only when its
// words are the recorded ones.
TEST(Recorded, RunningTextReadsAndChecksAsRecorded)
{
    const std::vector<Word> words = textWords();
    if (words.empty())
        GTEST_SKIP() << "no running text at " << KSP_KOTEXT;
    for (const DicSet &set : kSets) {
        SCOPED_TRACE(set.name);
        const std::string name = std::string("text.") + set.name + ".sum";
        const std::vector<std::string> recorded = lines(readFile(kRecorded + name));
        if (!std::getenv("KSP_RECORD_RESULTS") && !recorded.empty() &&
            recorded.front() != wordsLine(words)) {
            std::printf("%s: the text's words are not the recorded ones (%s), not compared\n",
                        name.c_str(), wordsLine(words).c_str());
            continue;
        }
        Engine e(set.dir);
        ASSERT_TRUE(e.ok) << "the dictionaries of " << set.dir << " do not open";
        recordOrCompare(name, blockDigests(e, words, false));
    }
}

} // namespace
