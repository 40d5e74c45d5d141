// The analysis fixture's handle, and readable dumps of analysis results.
#ifndef KSP_TESTS_ANALYSIS_ANA_FIXTURE_H
#define KSP_TESTS_ANALYSIS_ANA_FIXTURE_H

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "mr_fixture.h"
#include "support/lexicon.h"

namespace anafix {

using mrfix::text;

// A source file of tests/data/analysis.
inline std::string source(const std::string &name)
{
    std::ifstream in(std::string(KSP_ANA_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The analyser handle of the test lexicons; by default over the fixture of
// tests/data/analysis.
struct Lexicon : ksptest::Lexicon {
    using ksptest::Lexicon::Lexicon;
    Lexicon() : ksptest::Lexicon(source("free.src"), source("bnd.src")) {}
};

// "word/pos" of every record, joined by "+".
inline std::string units(const Mrcln *l)
{
    std::string s;
    for (const Marec *m = l ? l->Head : nullptr; m; m = m->Next) {
        if (!s.empty())
            s += "+";
        s += text(m->Mrec ? m->Mrec->Word : nullptr) + "/" +
             std::to_string(m->Mrec ? GetMrcifPumsa(m->Mrec) : -1);
    }
    return s;
}

// "content | function" of one reading ("content" alone without function
// part).
inline std::string reading(const Mares *r)
{
    return r->fi.LinkNum > 0 ? units(&r->ci) + " | " + units(&r->fi) : units(&r->ci);
}

// Every reading, joined by " ; ".
inline std::string readings(const Mrsln *l)
{
    std::string s;
    for (const Mares *r = l ? l->Head : nullptr; r; r = r->Next) {
        if (!s.empty())
            s += " ; ";
        s += reading(r);
    }
    return s;
}

inline bool hasReading(const Mrsln *l, const std::string &want)
{
    for (const Mares *r = l ? l->Head : nullptr; r; r = r->Next)
        if (reading(r) == want)
            return true;
    return false;
}

// Frees the list at the end of a scope.
struct List {
    Mrsln *l = nullptr;
    List() = default;
    ~List() { FreeMrsln(&l); }
    List(const List &) = delete;
    List &operator=(const List &) = delete;
    Mrsln **out() { return &l; }
    Mrsln *operator->() const { return l; }
    Mrsln *get() const { return l; }
};

} // namespace anafix

#endif
