// Fixtures of the checks' tests: checker handles over written or sample
// dictionaries, readings built by hand from records, and results as text.
#ifndef KSP_TESTS_SPELL_SP_FIXTURE_H
#define KSP_TESTS_SPELL_SP_FIXTURE_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/ma_opt.h"
#include "analysis/ma_toc.h"
#include "analysis/mr_fixture.h"
#include "spell/sp_spch.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/tempdir.h"
#include "text/_toc_atm.h"

namespace spfix {

using mrfix::Pool;

struct ListFree {
    void operator()(Mrsln *l) const { FreeMrsln(&l); }
};
// A list of readings the test owns.
using List = std::unique_ptr<Mrsln, ListFree>;

// One part of a hand-built reading: copies of its records, and link-error
// bits set directly.
struct Part {
    std::vector<const Mrec *> recs;
    unsigned bits = 0;
};

inline Mares *reading(const Part &ci, const Part &fi = {})
{
    Mares *r = CreateMares();
    for (const Mrec *m : ci.recs)
        EXPECT_EQ(AdoptMrcln_Mrec(&r->ci, m), 1);
    for (const Mrec *m : fi.recs)
        EXPECT_EQ(AdoptMrcln_Mrec(&r->fi, m), 1);
    r->ci.LnErrFlag = ci.bits;
    r->fi.LnErrFlag = fi.bits;
    return r;
}

// A list holding the readings (taken over) of the word.
inline List readings(const std::vector<Mares *> &rs, const std::string &utf8Word = "")
{
    List l(MakeMrsln_JscWord(ksptest::jsc(utf8Word).c_str()));
    if (!l)
        l.reset(CreateMrsln());
    for (Mares *r : rs)
        EXPECT_EQ(AddMrsln_Mares(l.get(), r), 1);
    return l;
}

// A record of jamo-code bytes with the part of speech, owned by the pool.
inline Mrec *jamoRec(Pool &pool, const std::string &jscBytes, int pumsa)
{
    Mrec *r = MakeMrec_JscString(jscBytes.c_str());
    SetMrcifPumsa(r, pumsa);
    return pool.keep(r);
}

// The record with one attribute set through its setter.
inline Mrec *with(Mrec *r, int (*set)(Mrcif *, int), int v)
{
    EXPECT_EQ(set(r, v), 1);
    return r;
}

// Each suggestion as its word, " #" and its comment id, then each rule as
// " sbst/stst/ruleid"; joined by " | ".
inline std::string suggestions(const Srcln *l)
{
    std::string s;
    for (const Sprec *p = DragSrcln_Head(l); p; p = DragSprec_Next(p)) {
        s += (s.empty() ? "" : " | ") + ksptest::jscText(DragSprec_Word(p)) + " #" +
             std::to_string(GetSprec_CmtID(p));
        for (const Sbrln *n = DragSprec_Head(p); n; n = n->Next)
            s += " " + std::to_string(n->Rule.Sbst) + "/" + std::to_string(n->Rule.Stst) + "/" +
                 std::to_string(n->Rule.RuleID);
    }
    return s;
}

// An atom of a UTF-8 text, holding a list of readings (taken over) when one
// is given; freed with its analysis.
struct Atom {
    explicit Atom(const std::string &utf8, List readings = nullptr)
        : a(MakeHGTocAtom(ksptest::ksc(utf8).c_str()))
    {
        EXPECT_NE(a, nullptr);
        if (readings) {
            EXPECT_EQ(ControlMrsln2AtomSig(a, readings.release(), MA_SIG_MRSLN), 1);
        }
    }
    ~Atom()
    {
        FreeMrp_AtomSig(a);
        FreeHGTocAtom(&a);
    }
    Atom(const Atom &) = delete;
    Atom &operator=(const Atom &) = delete;

    HGTocAtom *a;
};

// A checker handle, freed with the object: empty, over free, bound and
// substitution dictionaries written from sources, or over the profile
// "kspprof.ini" of a directory (ending in "/"). A handle that does not open
// fails the running test.
class Checker {
public:
    Checker() : h(CreateSpcH()) { EXPECT_NE(h, nullptr); }
    Checker(const std::string &freeSource, const std::string &bndSource,
            const std::string &subSource)
        : written_(new ksptest::TempDir)
    {
        ksptest::writeDic(written_->file("free.dic"), freeSource);
        ksptest::writeDic(written_->file("bnd.dic"), bndSource);
        ksptest::writeDic(written_->file("sub.dic"), subSource, ksptest::subDic());
        open(ksptest::writeProfile(*written_, "FREE=free.dic\nBND=bnd.dic\nSUB=sub.dic\n"),
             written_->path() + "/");
    }
    explicit Checker(const std::string &dir) { open(dir + "kspprof.ini", dir); }
    ~Checker() { FreeSpcH(&h); }
    Checker(const Checker &) = delete;
    Checker &operator=(const Checker &) = delete;

    Srcln *result() const { return DragSpcH_Srcln(h); }
    // The readings of a UTF-8 word; none when it has no reading.
    List analyse(const std::string &utf8) const
    {
        Mrsln *l = nullptr;
        AnalMrp_JscHng(h, ksptest::jsc(utf8).c_str(), &l);
        if (l && l->LinkNum == 0)
            FreeMrsln(&l);
        return List(l);
    }

    SpcH *h = nullptr;

private:
    void open(const std::string &profile, const std::string &dir)
    {
        h = LoadSpcH_Ext(profile.c_str(), dir.c_str());
        EXPECT_NE(h, nullptr) << "no checker over " << profile;
    }
    std::unique_ptr<ksptest::TempDir> written_;
};

// The options of a request for alternatives: candidates for unknown words.
inline void candidatesOn(SpcH *h)
{
    EXPECT_EQ(SetScopt_NonReplaceDo(h, 1), 1);
    EXPECT_EQ(SetScopt_LowLevelRep_Exc(h, 0), 1);
    EXPECT_EQ(SetScopt_CharRep_Exc(h, 0), 1);
}

// The 22 analysis options as their getters read them.
inline std::vector<int> maopt(const Maopt *o)
{
    return {GetMaopt_Guess_Inc(o),          GetMaopt_OnePho_Inc(o),
            GetMaopt_AuxVerb_Exc(o),        GetMaopt_CpNoun_Inc(o),
            GetMaopt_Prefix_Inc(o),         GetMaopt_Prefix_SoloIDN(o),
            GetMaopt_BodyAndTre_Exc(o),     GetMaopt_BodyAndTre_OnePhoExc(o),
            GetMaopt_BodyTre_JongInc(o),    GetMaopt_BodyPar_JongExc(o),
            GetMaopt_VerbSfx_Strict(o),     GetMaopt_BodySfx_Strict(o),
            GetMaopt_BodySfx_CpNoun_Inc(o), GetMaopt_BodySfx_PrePhoOne_Exc(o),
            GetMaopt_Body_NoTre_Exc(o),     GetMaopt_User_Use(o),
            GetMaopt_Adsf_Use(o),           GetMaopt_Klsf_Use(o),
            GetMaopt_Jlsf_Use(o),           GetMaopt_SfnSpcType_Exc(o),
            GetMaopt_MaMissLinkInc(o),      GetMaopt_WordLevel_Stop(o)};
}

} // namespace spfix

#endif
