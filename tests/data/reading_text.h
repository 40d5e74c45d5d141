// A reading as text, "morpheme/pos + morpheme/pos" in UTF-8, for tests that name
// the readings they expect.
#ifndef KSP_TESTS_DATA_READING_TEXT_H
#define KSP_TESTS_DATA_READING_TEXT_H

#include <string>

#include "analysis/mr_mares.h"
#include "codes/_js2ks.h"
#include "dict/_mrcif.h"
#include "dict/_mrec.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"

namespace ksptest {

// One morpheme as "word/part-of-speech"; a lone jamo is shown as the jamo.
inline std::string morphemeText(const Mrec *rec)
{
    char *ksc = MakeJsc2Ksc_EX(rec->Word);
    std::string word = ksc ? utf8(ksc) : std::string("?");
    HGMemFree(ksc);
    return word + "/" + std::to_string(GetMrcifPumsa(rec));
}

// The content part, then the function part; a guessed reading is marked.
inline std::string readingText(const Mares *r)
{
    std::string s;
    for (const Mrcln *part : {&r->ci, &r->fi})
        for (const Marec *m = part->Head; m; m = m->Next) {
            if (!s.empty())
                s += " + ";
            s += morphemeText(m->Mrec);
        }
    return r->ThinkMode == 1 ? s + " (guessed)" : s;
}

} // namespace ksptest

#endif
