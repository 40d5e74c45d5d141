// Readings built by hand for the term tests (records described as the rule
// tests describe them), term lists shown as text, and term extractors over
// dictionaries written from sources.
#ifndef KSP_TESTS_TERMS_TERM_FIXTURE_H
#define KSP_TESTS_TERMS_TERM_FIXTURE_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/rule_fixture.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/tempdir.h"
#include "term_text.h"
#include "terms/_ptrec.h"
#include "terms/pt_ptth.h"

namespace termfix {

using rulefix::Rec;
using rulefix::S;
using rulefix::SJ;

// Readings of copies of the records, living as long as the object.
class Readings {
public:
    Mares *operator()(const std::vector<Rec> &ci, const std::vector<Rec> &fi, int maid = 1,
                      int think = 0)
    {
        cands_.emplace_back(new rulefix::Cand);
        rulefix::Cand &c = *cands_.back();
        for (const Rec &r : ci)
            c.ci(rulefix::build(pool_, r));
        for (const Rec &r : fi)
            c.fi(rulefix::build(pool_, r));
        c.get()->MaID = maid;
        c.get()->ThinkMode = think;
        return c.get();
    }

private:
    rulefix::Pool pool_;
    std::vector<std::unique_ptr<rulefix::Cand>> cands_;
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
inline std::vector<std::string> caught(PttH *h,
                                       int (*catcher)(PttH *, const char *, const Mares *, Prcln *),
                                       const Mares *r)
{
    Prcln *l = CreatePrcln();
    EXPECT_EQ(catcher(h, "", r, l), 1);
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
