// The bundled sample dictionaries: they open through the profile beside them with every
// record of their sources, their irregular stems come with the altered stems the rules
// need, their closed-class records read back with the attributes the rules test, and
// every non-standard or refined word has the substitutions the checker looks for.
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_find.h"
#include "analysis/ma_mdcs.h"
#include "analysis/ma_mrph.h"
#include "dict/__bres_.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/_dic_h.h"
#include "dict/_dic_rd.h"
#include "dict/_mrcif.h"
#include "dict/_mrec.h"
#include "dict/_mrec_rd.h"
#include "dict/_mrrd_h.h"
#include "dict/_msrec.h"
#include "dict/rd_fkey.h"
#include "kit/hgk_mem.h"
#include "spell/sp_spch.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/lexicon.h"

using ksptest::jsc;

namespace {

const std::string kDir = KSP_SAMPLE_DIR;
const std::string kSrc = KSP_SAMPLE_SRC;
const std::string kProfile = kDir + "kspprof.ini";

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

// The file name a key of the profile's section DICMAN gives ("" for none).
std::string profileName(const char *key)
{
    char buf[DICMAN_VALUE_SIZE];
    ReadDicman_Value(kProfile.c_str(), key, buf);
    return buf;
}

// A checker handle over the profile: its analyser and the substitution dictionary the
// profile names, on disk, its records read as look-ups need them.
struct Checker {
    SpcH *h = LoadSpcH_Ext(kProfile.c_str(), kDir.c_str());
    ~Checker() { FreeSpcH(&h); }
    MrpH *mrp() const { return DragSpcH_MrpH(h); }
    MdcsH *set() const { return DragMrpH_MdcsH(mrp()); }
    MsdicH *sub() const { return DragSpcH_MsdicH(h); }
};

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
    EXPECT_EQ(GetMdicH_RecNum(DragMdcsH_Adsf(set)), sourceRecords("adsf.src"));
    EXPECT_EQ(GetMdicH_RecNum(DragMdcsH_Klsf(set)), sourceRecords("klsf.src"));
    EXPECT_EQ(GetMdicH_RecNum(DragMdcsH_Jlsf(set)), sourceRecords("jlsf.src"));
    Checker spc;
    ASSERT_NE(spc.h, nullptr);
    EXPECT_EQ(IsActiveSpcH(spc.h), 1);
    EXPECT_EQ(GetMsdicH_RecNum(spc.sub()), sourceRecords("sub.src"));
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

bool boundPumsa(int p)
{
    return p == PUMSA_AUX || (p >= PUMSA_PARTICLE && p <= PUMSA_PREFIX);
}

// The refined-term types of a record by kind (administrative, Korean-language,
// Japanese-style), each as 0 to 3.
std::vector<int> refinedTypes(const Mrec *r)
{
    return {GetMrcifSoftAdminType(r), GetMrcifSoftKoLangType(r) >> 2,
            GetMrcifSoftJpLangType(r) >> 4};
}

// Each non-standard word (category 1) and refined term (category 5) with its substitutes
// in the order offered, looked up as the checker does, on a handle over the profile. The
// word carries its mark where the checker reads it (a refined term also in the
// refined-term dictionary of its kind, written alike), and each substitute is what the
// checker takes for a content word (the first record in the free dictionary has the part
// of speech pm_s) or for a particle or an ending (a record of the bound dictionary of that
// part of speech). Every marked record of the dictionaries has its row, and the rows hold
// every substitution record.
TEST(SampleDictionaries, MarkedWordsHaveTheirSubstitutions)
{
    const int N = PUMSA_NOUN, V = PUMSA_VERB, P = PUMSA_PARTICLE, E = PUMSA_ENDING;
    const int S = SBST_SPELLING, R = SBST_REFINED;
    struct Case {
        const char *word; // UTF-8, or jamo bytes when raw (the substitutes too)
        bool raw;
        int sbst, pm_o, pm_s;
        std::vector<const char *> subs;
        int intRule; // of a refined term: 3, the kind (1 to 3), 1 + its type (1 to 3)
    } cases[] = {
        {"삭월세", false, S, N, N, {"사글세"}, 0},
        {"설겆이", false, S, N, N, {"설거지"}, 0},
        {"오랫만", false, S, N, N, {"오랜만"}, 0},
        {"역활", false, S, N, N, {"역할"}, 0},
        {"눈쌀", false, S, N, N, {"눈살"}, 0},
        {"바램", false, S, N, N, {"바람"}, 0},
        {"설레임", false, S, N, N, {"설렘"}, 0},
        {"가르키", false, S, V, V, {"가르치", "가리키"}, 0},
        // 가르ㅋ: 가르ㅊ, 가리ㅋ
        {"\x82\xa3\x87\xbb\x91", true, S, V, V,
         {"\x82\xa3\x87\xbb\x90", "\x82\xa3\x87\xbd\x91"}, 0},
        {"이라구", false, S, P, P, {"이라고"}, 0},
        {"라구", false, S, P, P, {"라고"}, 0},
        {"을께", false, S, E, E, {"을게"}, 0},
        {"\xc9\x83\xaa", true, S, E, E, {"\xc9\x82\xaa"}, 0}, // ㄹ께: ㄹ게
        {"을려고", false, S, E, E, {"으려고"}, 0},
        {"\xc9\x87\xab\x82\xad", true, S, E, E, {"\x87\xab\x82\xad"}, 0}, // ㄹ려고: 려고
        {"내역", false, R, N, N, {"명세"}, 312},
        {"금번", false, R, N, N, {"이번"}, 313},
        {"금일", false, R, N, N, {"오늘"}, 314},
        {"레시피", false, R, N, N, {"조리법"}, 322},
        {"메뉴", false, R, N, N, {"차림표"}, 323},
        {"리플", false, R, N, N, {"댓글"}, 324},
        {"기스", false, R, N, N, {"흠"}, 332},
        {"벤또", false, R, N, N, {"도시락"}, 333},
        {"구좌", false, R, N, N, {"계좌"}, 334},
    };
    Checker spc;
    ASSERT_NE(spc.h, nullptr);
    MdcsH *set = spc.set();
    MsdicH *sub = spc.sub();
    MdicH *refined[] = {DragMdcsH_Adsf(set), DragMdcsH_Klsf(set), DragMdcsH_Jlsf(set)};
    std::set<std::pair<std::string, int>> rows; // word, category
    int records = 0;
    for (const Case &c : cases) {
        auto j = [&](const char *s) { return c.raw ? std::string(s) : jsc(s); };
        std::string w = j(c.word), at = c.raw ? ksptest::hex(w) : c.word;
        rows.emplace(w, c.sbst);
        records += static_cast<int>(c.subs.size());
        // The word's records, all of this row.
        std::vector<Msrec *> run;
        for (Msrec *r = FindMsdicH_FkeyWord(sub, w.c_str()); r && w == DragMsrec_Word(r);
             r = DragMsrec_Next(r))
            run.push_back(r);
        ASSERT_EQ(run.size(), c.subs.size()) << at;
        EXPECT_EQ(FindMsdicH_FkeyWordAndSbst(sub, w.c_str(), c.sbst), run[0]) << at;
        for (size_t i = 0; i < run.size(); ++i) {
            const Msrif *m = DragMsrec_Msrif(run[i]);
            EXPECT_EQ(DragMsrec_SubWord(run[i]), j(c.subs[i])) << at << " " << i;
            EXPECT_EQ(m->Sbrule.Sbst, c.sbst) << at;
            EXPECT_EQ(m->Pm_o, c.pm_o) << at;
            EXPECT_EQ(m->Pm_s, c.pm_s) << at;
            EXPECT_EQ(m->Sbrule.IntRuleID, c.intRule) << at;
        }
        // The word, marked: its record of part of speech pm_o, in the free dictionary (a
        // content word) or the bound one.
        const Mrec *src = FindMrpDic_JscPumsa(spc.mrp(), w.c_str(), c.pm_o);
        ASSERT_NE(src, nullptr) << at;
        if (c.sbst == S) {
            EXPECT_EQ(IsMrcifNonStandard(src), 1) << at;
        } else {
            int kind = c.intRule / 10 - 30, type = c.intRule % 10 - 1;
            ASSERT_TRUE(c.intRule / 100 == 3 && kind >= 1 && kind <= 3 && type >= 1 && type <= 3)
                << at << " " << c.intRule;
            std::vector<int> want(3, 0);
            want[static_cast<size_t>(kind - 1)] = type;
            EXPECT_EQ(refinedTypes(src), want) << at;
            const Mrec *ref = FindMdicH_FkeyWord(refined[kind - 1], w.c_str());
            ASSERT_NE(ref, nullptr) << at << " is not in the refined-term dictionary of its kind";
            EXPECT_EQ(std::memcmp(&ref->Minf, &src->Minf, sizeof(Mrcif) - offsetof(Mrcif, Minf)), 0)
                << at << " is written otherwise in the free dictionary";
        }
        // Its substitutes, standard words.
        for (const char *s : c.subs) {
            std::string sw = j(s);
            const Mrec *t = boundPumsa(c.pm_s)
                                ? FindBndMrpDic_JscPumsa(DragMdcsH_Bnd(set), sw.c_str(), c.pm_s)
                                : FindMdicH_FkeyWord(DragMdcsH_Free(set), sw.c_str());
            std::string to = at + ": " + ksptest::hex(sw);
            ASSERT_NE(t, nullptr) << to;
            EXPECT_EQ(GetMrcifPumsa(t), c.pm_s) << to;
            EXPECT_EQ(IsMrcifNonStandard(t) + IsMrcifSoftType(t), 0) << to << " is marked";
        }
    }
    EXPECT_EQ(GetMsdicH_RecNum(sub), records) << "substitution records without a row";

    for (const char *key : {"FREE", "BND"}) {
        Loaded d(profileName(key));
        ASSERT_NE(d.d, nullptr) << key;
        for (const auto &e : d.byWord) {
            if (IsMrcifNonStandard(e.second)) {
                EXPECT_TRUE(rows.count({e.first, S})) << key << ": " << ksptest::hex(e.first);
            }
            if (IsMrcifSoftType(e.second)) {
                EXPECT_TRUE(rows.count({e.first, R})) << key << ": " << ksptest::hex(e.first);
            }
        }
    }
    const char *kinds[] = {"ADSF", "KLSF", "JLSF"};
    for (size_t k = 0; k < 3; ++k) {
        Loaded d(profileName(kinds[k]));
        ASSERT_NE(d.d, nullptr) << kinds[k];
        EXPECT_FALSE(d.byWord.empty()) << kinds[k];
        for (const auto &e : d.byWord) {
            std::vector<int> types = refinedTypes(e.second);
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ(types[i] != 0, i == k) << kinds[k] << ": " << ksptest::hex(e.first);
            EXPECT_TRUE(rows.count({e.first, R})) << kinds[k] << ": " << ksptest::hex(e.first);
        }
    }
}

} // namespace
