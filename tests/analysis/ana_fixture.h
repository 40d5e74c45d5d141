// The analysis fixture's handle, its sources and result lists.
#ifndef KSP_TESTS_ANALYSIS_ANA_FIXTURE_H
#define KSP_TESTS_ANALYSIS_ANA_FIXTURE_H

#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "mr_fixture.h"
#include "reading_text.h"
#include "support/lexicon.h"
#include "support/tempdir.h"

namespace anafix {

// A source file of tests/data/analysis.
inline std::string source(const std::string &name)
{
    std::string s = ksptest::TempDir::read(std::string(KSP_ANA_DATA) + "/" + name);
    EXPECT_FALSE(s.empty()) << "cannot read " << name;
    return s;
}

// The analyser handle of the test lexicons; by default over the fixture of
// tests/data/analysis.
struct Lexicon : ksptest::Lexicon {
    using ksptest::Lexicon::Lexicon;
    Lexicon() : ksptest::Lexicon(source("free.src"), source("bnd.src")) {}
};

// Whether a reading of the list is written as want.
inline bool hasReading(const Mrsln *l, const std::string &want)
{
    for (const Mares *r = l ? l->Head : nullptr; r; r = r->Next)
        if (ksphost::readingText(r) == want)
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
