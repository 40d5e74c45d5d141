// The bundled sample dictionaries: they open through the profile beside them with every
// record of their sources, their irregular stems come with the altered stems the rules
// need, and their closed-class records read back with the attributes the rules test.
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_mdcs.h"
#include "analysis/ma_mrph.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/_dic_h.h"
#include "dict/_dic_rd.h"
#include "dict/_mrcif.h"
#include "dict/_mrec.h"
#include "dict/_mrec_rd.h"
#include "kit/hgk_mem.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/lexicon.h"

using ksptest::jsc;

namespace {

const std::string kDir = KSP_SAMPLE_DIR;
const std::string kSrc = KSP_SAMPLE_SRC;

// Record lines of a dictionary source: neither blank, nor a comment, nor a header line.
int sourceRecords(const std::string &name)
{
    std::ifstream in(kSrc + name);
    int n = 0;
    std::string line;
    while (std::getline(in, line)) {
        size_t b = line.find_first_not_of(" \t\r");
        if (b != std::string::npos && line[b] != '#' && line[b] != '!')
            ++n;
    }
    return n;
}

// A dictionary read whole, its records by word in file order.
struct Loaded {
    MdicH *d = nullptr;
    std::multimap<std::string, const Mrec *> byWord;
    explicit Loaded(const std::string &file)
    {
        d = LoadMdicH((kDir + file).c_str());
        for (const Mrec *r = DragMdicH_HeadMrec(d); r; r = DragMrec_Next(r))
            byWord.emplace(DragMrec_Word(r), r);
    }
    ~Loaded() { FreeMdicH(&d); }
    std::vector<const Mrec *> run(const std::string &word, int pos) const
    {
        std::vector<const Mrec *> out;
        auto range = byWord.equal_range(word);
        for (auto it = range.first; it != range.second; ++it)
            if (GetMrcifPumsa(it->second) == pos)
                out.push_back(it->second);
        return out;
    }
};

TEST(SampleDictionaries, OpenThroughTheirProfileWithEveryRecord)
{
    ksptest::Lexicon lx(kDir);
    ASSERT_NE(lx.h, nullptr);
    MdcsH *set = lx.set();
    EXPECT_EQ(IsActiveMdcsH(set), 1);
    int free = GetMdicH_RecNum(DragMdcsH_Free(set));
    EXPECT_EQ(free, sourceRecords("free.src"));
    EXPECT_GE(free, 2000);
    EXPECT_EQ(GetMdicH_RecNum(DragMdcsH_Bnd(set)), sourceRecords("bnd.src"));
}

// Every basic stem of an irregular class has its altered stems as records of the same class
// and part of speech, and every altered stem has its basic stem; all fourteen classes occur.
TEST(SampleDictionaries, IrregularStemsComeWithTheirAlteredStems)
{
    Loaded f("free.dic");
    ASSERT_NE(f.d, nullptr);
    std::set<std::tuple<std::string, int, int, int>> recs; // word, pos, class, allo
    for (const auto &e : f.byWord)
        recs.emplace(e.first, GetMrcifPumsa(e.second), GetMrcifIrrVerbState(e.second),
                     IsMrcifAlloState(e.second));
    std::set<int> classes;
    for (const auto &e : f.byWord) {
        const Mrec *r = e.second;
        int pos = GetMrcifPumsa(r), cls = GetMrcifIrrVerbState(r);
        if (pos != 7 && pos != 8)
            continue;
        classes.insert(cls);
        std::string shown = ksptest::utf8(e.first);
        if (IsMrcifAlloState(r)) {
            // The H state of the ㅓ stems that take ㅐ (그렇: 그래) is that of their endings,
            // so their state-4 stem does not give the basic stem back.
            if (cls == 80 && GetMrcifIRVHALLOState(r) == 4)
                continue;
            char *basic = MakeMrec_VerbBasicWord(r);
            ASSERT_NE(basic, nullptr) << shown;
            EXPECT_TRUE(recs.count({basic, pos, cls, 0})) << shown << " has no basic stem";
            HGMemFree(basic);
            continue;
        }
        if (!IsExistMrec_VerbAlloClone(r))
            continue;
        std::vector<int> variants = {0};
        if (cls == 48)
            variants = GetMrcifVWHarmony(r) == 32 ? std::vector<int>{32, 64} : std::vector<int>{64};
        if (cls == 80)
            variants = {2, 4};
        for (int v : variants) {
            char *alt = MakeMrec_VerbAlloWord(r, v);
            ASSERT_NE(alt, nullptr) << shown << " " << v;
            EXPECT_TRUE(recs.count({alt, pos, cls, 1})) << shown << " lacks altered stem " << v;
            HGMemFree(alt);
        }
    }
    for (int cls = 0; cls <= 224; cls += 16)
        EXPECT_TRUE(classes.count(cls)) << "no stem of class " << cls;
}

// Both forms of every particle that changes with the final sound it follows.
TEST(SampleDictionaries, ParticlesHaveTheirCounterparts)
{
    Loaded b("bnd.dic");
    ASSERT_NE(b.d, nullptr);
    const char *const pairs[][2] = {
        {"이", "가"},     {"은", "는"},         {"을", "를"},     {"과", "와"},
        {"으로", "로"},   {"이나", "나"},       {"이며", "며"},   {"이야", "야"},
        {"아", "야"},     {"이라고", "라고"},   {"이랑", "랑"},   {"이든지", "든지"},
        {"이라도", "라도"}, {"으로서", "로서"}, {"으로써", "로써"}, {"이여", "여"},
    };
    for (const auto &p : pairs) {
        std::vector<const Mrec *> c = b.run(jsc(p[0]), 12), v = b.run(jsc(p[1]), 12);
        ASSERT_FALSE(c.empty()) << p[0];
        ASSERT_FALSE(v.empty()) << p[1];
        EXPECT_EQ(GetMrcifSound(c[0]), 32) << p[0];
        EXPECT_EQ(GetMrcifSound(v[0]), 64) << p[1];
    }
    // 을랑 has its vowel form written from the final ㄹ: ㄹ랑.
    EXPECT_FALSE(b.run(std::string("\xC9\x87\xA3\xD7"), 12).empty());
}

// What the connection rules read of a few records of each closed class.
TEST(SampleDictionaries, ClosedClassesReadBackAsTheRulesNeedThem)
{
    Loaded b("bnd.dic");
    ASSERT_NE(b.d, nullptr);
    enum Field { Sound, Bound, VW, YH, PRE, VSFIX, NME, BSF, AUX, DHDISP, Lim, Body };
    struct Case {
        const char *word; // UTF-8, or jamo bytes when raw
        bool raw;
        int pos;
        Field field;
        int value; // for Lim: the bits that must all be set
        int absent; // for Lim: bits that must be clear
    } cases[] = {
        {"으로", false, 12, YH, 32, 0},       {"로", false, 12, YH, 64, 0},
        {"으로", false, 12, Bound, 6, 0},     {"이", false, 17, VSFIX, 64, 0},
        {"하", false, 17, VSFIX, 16, 0},      {"하", false, 17, DHDISP, 16, 0},
        {"스럽", false, 17, DHDISP, 8, 0},    {"었", false, 14, PRE, 64, 0},
        {"었", false, 14, VW, 64, 0},         {"았", false, 14, VW, 32, 0},
        {"였", false, 14, VW, 96, 0},         {"였", false, 14, Body, 1, 0},
        {"시", false, 14, PRE, 16, 0},        {"겠", false, 14, PRE, 128, 0},
        {"었", false, 14, Lim, 32 | 64 | 128, 0}, {"았", false, 14, Lim, 0, 32 | 64 | 128},
        {"다", false, 13, Lim, 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128, 0},
        {"다", false, 13, Body, 1, 0},        {"는다", false, 13, Sound, 32, 0},
        {"는다", false, 13, Lim, 8, 16 | 32}, {"는데", false, 13, Lim, 8 | 64 | 128, 16 | 32},
        {"어", false, 13, VW, 64, 0},         {"어", false, 13, Lim, 64 | 128 | 2, 0},
        {"아", false, 13, Lim, 0, 64 | 128 | 2}, {"은", false, 13, YH, 32, 0},
        {"은", false, 13, Lim, 8 | 16, 32},   {"\xC5", true, 13, YH, 64, 0},
        {"\xC5", true, 13, Lim, 8 | 16 | 32, 0}, {"으면", false, 13, Lim, 64 | 128 | 2, 32},
        {"기", false, 15, NME, 64, 0},        {"음", false, 15, NME, 32, 0},
        {"\xD1", true, 15, NME, 16, 0},       {"기", false, 15, DHDISP, 16, 0},
        {"들", false, 16, BSF, 16, 0},        {"들", false, 16, DHDISP, 24, 0},
        {"님", false, 16, BSF, 64, 0},        {"어지", false, 10, AUX, 0, 0},
        {"어해", false, 10, AUX, 32, 0},
    };
    for (const Case &c : cases) {
        std::string w = c.raw ? std::string(c.word) : jsc(c.word);
        std::vector<const Mrec *> run = b.run(w, c.pos);
        ASSERT_FALSE(run.empty()) << ksptest::hex(w) << " " << c.pos;
        const Mrec *r = run[0];
        std::string at = ksptest::hex(w) + " field " + std::to_string(c.field);
        switch (c.field) {
        case Sound: EXPECT_EQ(GetMrcifSound(r), c.value) << at; break;
        case Bound: EXPECT_EQ(GetMrcifBoundMorpType(r), c.value) << at; break;
        case VW: EXPECT_EQ(GetMrcifVWHarmony(r), c.value) << at; break;
        case YH: EXPECT_EQ(GetMrcifYHarmony(r), c.value) << at; break;
        case PRE: EXPECT_EQ(GetMrcifPREState(r), c.value) << at; break;
        case VSFIX: EXPECT_EQ(GetMrcifVSFIXState(r), c.value) << at; break;
        case NME: EXPECT_EQ(GetMrcifNMEState(r), c.value) << at; break;
        case BSF: EXPECT_EQ(GetMrcifBSFIXState(r), c.value) << at; break;
        case AUX: EXPECT_EQ(GetMrcifAUXState(r), c.value) << at; break;
        case DHDISP: EXPECT_EQ(GetMrcifDHDISPSound(r), c.value) << at; break;
        case Lim:
            EXPECT_EQ(GetMrcifENDPRELIMITState(r) & c.value, c.value) << at;
            EXPECT_EQ(GetMrcifENDPRELIMITState(r) & c.absent, 0) << at;
            break;
        case Body: EXPECT_EQ(IsMrcifBodyConnectType(r), c.value) << at; break;
        }
    }
    // The particle 이 comes before the suffix 이 in its run (guessing stops at a suffix).
    auto range = b.byWord.equal_range(jsc("이"));
    ASSERT_NE(range.first, range.second);
    EXPECT_EQ(GetMrcifPumsa(range.first->second), 12);
}

} // namespace
