// Small fixtures for the analysis-result tests: records owned by a pool, and
// readable dumps of result lists.
#ifndef KSP_TESTS_ANALYSIS_MR_FIXTURE_H
#define KSP_TESTS_ANALYSIS_MR_FIXTURE_H

#include <string>
#include <vector>

#include "analysis/mr_mrsln.h"
#include "dict/_mrec.h"
#include "reading_text.h"
#include "support/jamo.h"
#include "support/ksc.h"

namespace mrfix {

// A jamo-code word back as UTF-8 (lone jamo as compatibility jamo).
inline std::string text(const char *jscWord)
{
    return jscWord ? ksphost::wordText(jscWord) : "<none>";
}

// The words of a list joined by "|".
inline std::string words(const Mrcln *l)
{
    std::string s;
    for (const Marec *m = l ? l->Head : nullptr; m; m = m->Next) {
        if (!s.empty())
            s += "|";
        s += m->Mrec ? text(m->Mrec->Word) : "<empty>";
    }
    return s;
}

// Every reading as kspcheck writes it, joined by " ; ".
inline std::string readings(const Mrsln *l)
{
    std::string s;
    for (const Mares *r = l ? l->Head : nullptr; r; r = r->Next) {
        if (!s.empty())
            s += " ; ";
        s += ksphost::readingText(r);
    }
    return s;
}

// Records for one test, freed with the pool.
class Pool {
public:
    Pool() = default;
    Pool(const Pool &) = delete;
    Pool &operator=(const Pool &) = delete;
    ~Pool()
    {
        for (Mrec *r : recs_)
            FreeMrec(&r);
    }
    // A record of the word with the part of speech; its sound is the word's.
    Mrec *rec(const std::string &utf8, int pumsa)
    {
        Mrec *r = MakeMrec_JscString(ksptest::jsc(utf8).c_str());
        SetMrcifPumsa(r, pumsa);
        return keep(r);
    }
    // Takes r over: it is freed with the pool.
    Mrec *keep(Mrec *r)
    {
        recs_.push_back(r);
        return r;
    }

private:
    std::vector<Mrec *> recs_;
};

} // namespace mrfix

#endif
