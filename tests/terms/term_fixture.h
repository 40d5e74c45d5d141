// Hand-built readings for the term tests, term lists shown as text, and term
// extractors over dictionaries written from sources.
#ifndef KSP_TESTS_TERMS_TERM_FIXTURE_H
#define KSP_TESTS_TERMS_TERM_FIXTURE_H

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mares.h"
#include "dict/_mrec.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/tempdir.h"
#include "term_text.h"
#include "terms/_ptrec.h"
#include "terms/pt_ptth.h"

namespace termfix {

// A morpheme: its jamo-code word, its part of speech and the attributes set
// on it, in the order given (each setter must take its value).
class Morph {
public:
    Morph(std::string jamo, int pumsa) : word_(std::move(jamo)), pumsa_(pumsa) {}
    Morph &set(const char *what, int (*setter)(Mrcif *, int), int v)
    {
        sets_.push_back([=](Mrec *m) { EXPECT_EQ(setter(m, v), 1) << what << " " << v; });
        return *this;
    }
    Morph &allo() { return set("allo", SetMrcifAlloState, 1); }
    Mrec *make() const
    {
        Mrec *m = MakeMrec_JscString(word_.c_str());
        EXPECT_NE(m, nullptr);
        EXPECT_EQ(SetMrcifPumsa(m, pumsa_), 1);
        for (const auto &s : sets_)
            s(m);
        return m;
    }

private:
    std::string word_;
    int pumsa_;
    std::vector<std::function<void(Mrec *)>> sets_;
};

// A reading of copies of the morphemes, freed with the object.
struct Reading {
    Mares r;
    Reading(const std::vector<Morph> &ci, const std::vector<Morph> &fi, int maid = 1,
            int think = 0)
    {
        InitMares(&r);
        r.MaID = maid;
        r.ThinkMode = think;
        for (auto [part, list] : {std::pair{&r.ci, &ci}, std::pair{&r.fi, &fi}})
            for (const Morph &m : *list) {
                Mrec *rec = m.make();
                EXPECT_EQ(AdoptMrcln_Mrec(part, rec), 1);
                FreeMrec(&rec);
            }
    }
    ~Reading() { ResetMares(&r); }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;
};

// "word<TAB>Pm<TAB>style", as termText writes a term.
inline std::string T(const std::string &word, int pm, const std::string &style = "분석어-단일어")
{
    return word + "\t" + std::to_string(pm) + "\t" + style;
}

// The terms of a list as text; every term must have a style name.
inline std::vector<std::string> texts(const Prcln *l)
{
    std::vector<std::string> out;
    for (const Prec *p = DragPrcln_Head(l); p; p = p->Next) {
        char style[PTT_STYLE_MSG_SIZE];
        EXPECT_EQ(GetPtt_KscStyleMsg(p, style), 1) << ksptest::jscText(p->Word);
        out.push_back(ksphost::termText(p));
    }
    return out;
}

// What a catcher of one reading puts into a fresh list.
inline std::vector<std::string> caught(PttH *h, int (*catcher)(PttH *, const char *, const Mares *,
                                                               Prcln *),
                                       const Reading &r)
{
    Prcln *l = CreatePrcln();
    EXPECT_EQ(catcher(h, "", &r.r, l), 1);
    std::vector<std::string> out = texts(l);
    FreePrcln(&l);
    return out;
}

// A term extractor over a free and a bound dictionary written from sources
// into a fresh directory; the profile names it as PATH. NULL h when it does
// not open (the test has failed).
struct Extractor {
    ksptest::TempDir dir;
    PttH *h = nullptr;
    Extractor(const std::string &freeSource, const std::string &bndSource)
    {
        std::string base = dir.path() + "/";
        ksptest::writeDic(base + "free.dic", freeSource);
        ksptest::writeDic(base + "bnd.dic", bndSource);
        std::string profile =
            ksptest::writeProfile(dir, "PATH=" + base + "\nFREE=free.dic\nBND=bnd.dic\n");
        h = LoadPttH(profile.c_str());
        EXPECT_NE(h, nullptr);
    }
    ~Extractor() { FreePttH(&h); }
    Extractor(const Extractor &) = delete;
    Extractor &operator=(const Extractor &) = delete;
};

} // namespace termfix

#endif
