// Records for the connection-rule tests, described as a part of speech, a
// word and a list of attribute values, each set through its accessor (a
// setter that refuses fails the test, so a fixture means what it says).
#ifndef KSP_TESTS_ANALYSIS_RULE_FIXTURE_H
#define KSP_TESTS_ANALYSIS_RULE_FIXTURE_H

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "dict/__atta_.h"
#include "dict/__bres_.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__inxi_.h"
#include "dict/__usrh_.h"
#include "dict/__usrl_.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "dict/_mrec.h"
#include "mr_fixture.h"

namespace rulefix {

using ksptest::jsc;

enum class F {
    Sound, Allo, Irv, Etc, Vw, Y, Bt, SameUse, RaSameUse, Lim, Aux, Vsfix, Dh, Need,
    HState, HVary, HAllo, Exist, Pre, VsfFlag, HaPumsa, NonStd, Soft, LocPos,
    SubHonor, HonorWord, HonorFunc, Attav, AuxLen, VerbType, Tense, EndFunc, Adnominal,
};

// A record description; each method returns a copy with one more value.
struct Spec {
    int pumsa = 0;
    std::string word; // jamo code
    std::vector<std::pair<F, int>> sets;
    int syn = 0; // a synonym block with this id when above 0

    Spec with(F f, int v) const
    {
        Spec c = *this;
        c.sets.emplace_back(f, v);
        return c;
    }
    Spec sound(int v) const { return with(F::Sound, v); }
    Spec allo() const { return with(F::Allo, 1); }
    Spec irv(int v) const { return with(F::Irv, v); }
    Spec etc(int v) const { return with(F::Etc, v); }
    Spec vw(int v) const { return with(F::Vw, v); }
    Spec y(int v) const { return with(F::Y, v); }
    Spec bt(int v) const { return with(F::Bt, v); }
    Spec same() const { return with(F::SameUse, 1); }
    Spec raSame() const { return with(F::RaSameUse, 1); }
    Spec lim(int bits) const { return with(F::Lim, bits); }
    Spec aux(int v) const { return with(F::Aux, v); }
    Spec vsfix(int v) const { return with(F::Vsfix, v); }
    Spec dh(int v) const { return with(F::Dh, v); }
    Spec need(int v) const { return with(F::Need, v); }
    Spec hstate(int v) const { return with(F::HState, v); }
    Spec hvary() const { return with(F::HVary, 1); }
    Spec hallo(int v) const { return with(F::HAllo, v); }
    Spec exist(int v) const { return with(F::Exist, v); }
    Spec pre(int v) const { return with(F::Pre, v); }
    Spec flags(int bits) const { return with(F::VsfFlag, bits); }
    Spec haPumsa(int v) const { return with(F::HaPumsa, v); }
    Spec nonStd() const { return with(F::NonStd, 1); }
    Spec soft(int v) const { return with(F::Soft, v); }
    Spec loc(int v) const { return with(F::LocPos, v); }
    Spec subHonor() const { return with(F::SubHonor, 1); } // 시 may come before it
    Spec honorWord() const { return with(F::HonorWord, 16); }
    Spec honorFunc(int v) const { return with(F::HonorFunc, v); }
    Spec attav(int v) const { return with(F::Attav, v); }
    Spec auxLen(int v) const { return with(F::AuxLen, v); }
    Spec verbType(int v) const { return with(F::VerbType, v); }
    Spec synId(int id) const
    {
        Spec c = *this;
        c.syn = id;
        return c;
    }
    Spec tense(int v) const { return with(F::Tense, v); }     // tense function
    Spec endFunc(int v) const { return with(F::EndFunc, v); } // ending function
    Spec adnominal() const { return with(F::Adnominal, 1); }
};

// A record of the part of speech with a UTF-8 word, or with jamo bytes.
inline Spec S(int pumsa, const std::string &utf8 = "")
{
    Spec s;
    s.pumsa = pumsa;
    s.word = utf8.empty() ? "" : jsc(utf8);
    return s;
}
inline Spec SJ(int pumsa, const std::string &jamo)
{
    Spec s;
    s.pumsa = pumsa;
    s.word = jamo;
    return s;
}

inline int apply(Mrec *r, F f, int v)
{
    switch (f) {
    case F::Sound: return SetMrcifSound(r, v);
    case F::Allo: return SetMrcifAlloState(r, v);
    case F::Irv: return SetMrcifIrrVerbState(r, v);
    case F::Etc: return SetMrcifIRVETCState(r, v);
    case F::Vw: return SetMrcifVWHarmony(r, v);
    case F::Y: return SetMrcifYHarmony(r, v);
    case F::Bt: return SetMrcifBoundMorpType(r, v);
    case F::SameUse: return SetMrcifTRESameUse(r, v);
    case F::RaSameUse: return SetMrcifTRERASameUse(r, v);
    case F::Lim: return SetMrcifENDPRELIMITState(r, v, 1);
    case F::Aux: return SetMrcifAUXState(r, v);
    case F::Vsfix: return SetMrcifVSFIXState(r, v);
    case F::Dh: return SetMrcifDHDISPSound(r, v);
    case F::Need: return SetMrcifVWNEEDHarmony(r, v);
    case F::HState: return SetMrcifIRVHState(r, v);
    case F::HVary: return SetMrcifBNM_HVary(r, v);
    case F::HAllo: return SetMrcifIRVHALLOState(r, v);
    case F::Exist: return SetMrcifExistState(r, v);
    case F::Pre: return SetMrcifPREState(r, v, 1);
    case F::VsfFlag: return SetMrcifVSFState(r, v, 1);
    case F::HaPumsa: return SetMrcifVSFHaPumsa(r, v);
    case F::NonStd: return SetMrcifNonStandard(r, v);
    case F::Soft: return SetMrcifSoftAdminType(r, v & 0x03) &&
                         SetMrcifSoftKoLangType(r, v & 0x0c) &&
                         SetMrcifSoftJpLangType(r, v & 0x30);
    case F::LocPos: return SetMrcif_LocPos(r, v);
    case F::SubHonor: return SetMrcifTre_SubHonorAble(r, v);
    case F::HonorWord: return SetMrcifHonorType(r, v);
    case F::HonorFunc: return SetMrcifGrmFuncType_Honor(r, v);
    case F::AuxLen: return SetMrcifAuxTreLen(r, v);
    case F::VerbType: return SetMrcifVerbType(r, v);
    case F::Attav: return SetMrcifAttav(r, v);
    case F::Tense: return SetMrcifGrmFuncType_Tense(r, v);
    case F::EndFunc: return SetMrcifGrmFuncType_Ending(r, v);
    case F::Adnominal: return SetMrcifAdnominalTreType(r, v);
    }
    return 0;
}

// A new record (the caller frees it); its sound is 0 unless set.
inline Mrec *make(const Spec &s)
{
    Mrec *r = CreateMrec();
    EXPECT_NE(r, nullptr);
    if (!r)
        return nullptr;
    EXPECT_EQ(SetMrcifPumsa(r, s.pumsa), 1) << "part of speech " << s.pumsa;
    if (!s.word.empty()) {
        EXPECT_EQ(SetMrec_Word(r, s.word.c_str()), 1);
    }
    for (const auto &[f, v] : s.sets) {
        EXPECT_EQ(apply(r, f, v), 1) << "setter " << static_cast<int>(f) << " value " << v
                                     << " refused on part of speech " << s.pumsa;
    }
    if (s.syn > 0) {
        r->Synif = CreateSynif();
        EXPECT_EQ(SetSynif_SynID(r->Synif, s.syn), 1);
    }
    return r;
}

// Records freed at the end of a test.
class Pool : public mrfix::Pool {
public:
    Mrec *operator()(const Spec &s) { return keep(make(s)); }
};

// An in-memory dictionary; records added in turn get LocPos 0, 1, 2 ...
// (unless the description sets one), so that homographs keep that order.
class Dic {
public:
    Dic() : h_(CreateMdicH()) { EXPECT_NE(h_, nullptr); }
    Dic(const Dic &) = delete;
    Dic &operator=(const Dic &) = delete;
    ~Dic() { FreeMdicH(&h_); }
    Mrec *add(const Spec &s)
    {
        Mrec *r = make(locFirst(s));
        ++n_;
        EXPECT_EQ(AddMdicH_Mrec(h_, r), 1);
        return r;
    }
    MdicH *get() const { return h_; }

private:
    Spec locFirst(const Spec &s) const
    {
        Spec c = s;
        c.sets.insert(c.sets.begin(), {F::LocPos, n_});
        return c;
    }
    MdicH *h_;
    int n_ = 0;
};

// A handle with default options over the given free dictionary (borrowed).
struct Handle {
    MrpH h{};
    explicit Handle(MdicH *free = nullptr)
    {
        SetMaopt_Default(&h.Opt);
        h.Mdcs.Free = free;
    }
};

// A candidate reading built from copies of records.
class Cand {
public:
    Cand() { InitMares(&m_); }
    Cand(const Cand &) = delete;
    Cand &operator=(const Cand &) = delete;
    ~Cand() { ResetMares(&m_); }
    Cand &ci(const Mrec *r)
    {
        EXPECT_EQ(AdoptMrcln_Mrec(&m_.ci, r), 1);
        return *this;
    }
    Cand &fi(const Mrec *r)
    {
        EXPECT_EQ(AdoptMrcln_Mrec(&m_.fi, r), 1);
        return *this;
    }
    Mares *get() { return &m_; }

private:
    Mares m_;
};

// A result list freed at the end of a test.
class Out {
public:
    Out() { InitMrsln(&l_); }
    Out(const Out &) = delete;
    Out &operator=(const Out &) = delete;
    ~Out() { ResetMrsln(&l_); }
    Mrsln *get() { return &l_; }

private:
    Mrsln l_;
};

// A function record with the values Spec has no setter for.
struct Rec {
    Spec s;
    int treType = 0; // ending type
    int nme = 0;     // nominal-ending state
    int asf = 0;     // adverbial-suffix state
    int spchk = 0;   // SPCHK40 value
    bool siBody = false;
    int rawHigh = -1; // high half of byte 9 as a dictionary may hold it

    Rec(const Spec &spec) : s(spec) {} // a Spec is a Rec without extras
    Rec type(int t) const { Rec c = *this; c.treType = t; return c; }
    Rec raw(int v) const { Rec c = *this; c.rawHigh = v; return c; }
    Rec spchk40(int v) const { Rec c = *this; c.spchk = v; return c; }
    Rec honor() const { Rec c = *this; c.siBody = true; return c; }
};

inline Mrec *build(Pool &pool, const Rec &r)
{
    Mrec *m = pool(r.s);
    if (r.treType) {
        EXPECT_EQ(SetMrcifTREState(m, r.treType, 1), 1);
    }
    if (r.nme) {
        EXPECT_EQ(SetMrcifNMEState(m, r.nme), 1);
    }
    if (r.asf) {
        EXPECT_EQ(SetMrcifASFIXState(m, r.asf), 1);
    }
    if (r.spchk) {
        EXPECT_EQ(SetMrcifSPCHK40TEREnd(m, r.spchk), 1);
    }
    if (r.siBody) {
        EXPECT_EQ(SetMrcifTRESiBodyType(m, 1), 1);
    }
    if (r.rawHigh >= 0)
        m->Expn = static_cast<unsigned char>((m->Expn & 0x0f) | r.rawHigh);
    return m;
}

// A nominal ending (기) and an adverbial suffix (이) of the given state.
inline Rec nme(int state)
{
    Rec r(S(15, "기"));
    r.nme = state;
    return r;
}
inline Rec asf(int state)
{
    Rec r(S(18, "이"));
    r.asf = state;
    return r;
}

// "-" without a reading, else "+" per reading, followed by "c<bits>" and
// "f<bits>" for link-error bits set on the content and function parts.
inline std::string outcome(const Mrsln *out)
{
    if (!out->Head)
        return "-";
    std::string s;
    for (const Mares *r = out->Head; r; r = r->Next) {
        if (!s.empty())
            s += " ";
        s += "+";
        if (r->ci.LnErrFlag)
            s += "c" + std::to_string(r->ci.LnErrFlag);
        if (r->fi.LnErrFlag)
            s += "f" + std::to_string(r->fi.LnErrFlag);
    }
    return s;
}

// Parts of speech and LocPos of a list's records ("1@0 13@4"), and its bits
// when set ("[1]").
inline std::string dump(const Mrcln *l)
{
    std::string s;
    for (const Marec *m = l->Head; m; m = m->Next) {
        if (!s.empty())
            s += " ";
        s += std::to_string(GetMrcifPumsa(m->Mrec)) + "@" + std::to_string(m->Mrec->LocPos);
    }
    if (l->LnErrFlag)
        s += "[" + std::to_string(l->LnErrFlag) + "]";
    return s;
}
// Every reading as "ci / fi", joined by " ; ".
inline std::string dump(const Mrsln *l)
{
    std::string s;
    for (const Mares *r = l->Head; r; r = r->Next) {
        if (!s.empty())
            s += " ; ";
        s += dump(&r->ci) + " / " + dump(&r->fi);
    }
    return s;
}

} // namespace rulefix

#endif
