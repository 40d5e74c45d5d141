// Fixtures of the honorific generator's tests: readings built by hand from
// records, a handle whose bound dictionary holds the forms without 으 that
// the Y-harmony look-ups find, and the generator's answers as text.
#ifndef KSP_TESTS_PHRASE_PHR_FIXTURE_H
#define KSP_TESTS_PHRASE_PHR_FIXTURE_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_fixture.h"
#include "analysis/rule_fixture.h"
#include "dict/_mrcif.h"
#include "phrase/_phr_sub.h"
#include "support/lexicon.h"

namespace phrfix {

using rulefix::Rec;
using rulefix::S;
using rulefix::SJ;
using rulefix::Spec;

// A reading to build: its content and function morphemes.
struct Reading {
    std::vector<Spec> ci;
    std::vector<Rec> fi;
};

// Records, readings and a handle for one test.
class Gen {
public:
    Gen() : lexicon_("가 noun\n", "면 ending sound=v y=v\n") {} // 면: 으면 after a vowel
    MrpH *h() { return lexicon_.h; }
    Mrec *rec(const Rec &r) { return rulefix::build(pool_, r); }
    // A reading of copies of the records; it lives as long as the fixture.
    Mares *reading(const Reading &r)
    {
        cands_.emplace_back(new rulefix::Cand);
        rulefix::Cand &c = *cands_.back();
        for (const Spec &s : r.ci)
            c.ci(pool_(s));
        for (const Rec &f : r.fi)
            c.fi(rec(f));
        return c.get();
    }

private:
    ksptest::Lexicon lexicon_;
    rulefix::Pool pool_;
    std::vector<std::unique_ptr<rulefix::Cand>> cands_;
};

// What a generator function wrote into a buffer of size bytes: the form as
// UTF-8, or "" when it answered 0, which must leave the buffer empty.
inline std::string answer(const std::function<int(char *, int)> &call, int size = 256)
{
    std::vector<char> buf(static_cast<size_t>(size > 0 ? size : 1), 'x');
    int n = call(buf.data(), size);
    if (n != 1) {
        EXPECT_EQ(n, 0);
        if (size > 0) {
            EXPECT_EQ(buf[0], 0) << "a refusal leaves the buffer empty";
        }
        return "";
    }
    EXPECT_NE(buf[0], 0) << "a form is never empty";
    return mrfix::text(buf.data());
}

// Records most readings use.
inline Spec end(const std::string &w) { return S(PUMSA_ENDING, w).subHonor(); } // 시 may precede it
inline const Rec kDa = end("다").lim(1); // may follow 시: ㅣ and the word
inline const Rec kGo = end("고").lim(1);
inline const Rec kSeo4 = end("서").bt(4); // by rule A or B
inline const Rec kEoss = S(PUMSA_PREFINAL, "었").bt(2).vw(64).pre(64).subHonor();
inline Rec nme(const Spec &s, int state)
{
    Rec r(s);
    r.nme = state;
    return r;
}
inline const Rec kGi = nme(S(PUMSA_NOMENDING, "기"), 64);
// Words the forms carry over as they are.
inline const Rec kDaWord = S(PUMSA_ENDING, "다");
inline const Rec kReul = S(PUMSA_PARTICLE, "를");

// A reading and the form the entry must give for it.
struct Case {
    const char *name;
    Reading r;
    const char *want; // "" for no form
};

inline void expectForms(const std::vector<Case> &cases)
{
    Gen g;
    for (const Case &c : cases) {
        Mares *r = g.reading(c.r);
        EXPECT_EQ(answer([&](char *b, int n) { return ReplacePhr_Mares_Sub(r, g.h(), b, n); }),
                  c.want)
            << c.name;
    }
}

} // namespace phrfix

#endif
