// The grammar check: the passes in order, each finding through the user's lists.
#include "grammar/_s_run.h"

#include "grammar/_s_attr.h"
#include "grammar/_s_chaos.h"
#include "grammar/_s_fun.h"
#include "grammar/_s_honor.h"
#include "grammar/_s_mark.h"
#include "grammar/_s_verb.h"
#include "spell/sp_filt.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"
#include "text/_toc_dwd.h"

namespace {
// The passes in the order they run.
typedef int (*Pass)(SpcH *h, HGTocDoc *doc);
// The order decides which finding the user sees, since the first one that the lists let through
// ends the run.
const Pass kPasses[] = {
    LookupSpcSyn_AttachRel, LookupSpcSyn_Chaos, LookupSpcSyn_VerbType,
    LookupSpcSyn_SenMark,   LookupSpcSyn_Honor,
};
} // namespace

int RunSpcSyn_KscHtcDoc(SpcH *h, HGTocDoc *doc)
{
    if (!h || !doc || !ResetSrcln_ResInfo(&h->Result))
        return 0;
    // Set before the document is tested, so that a refused document also leaves a result marked as
    // grammar.
    h->Result.SyntaxType = SRCLN_GRAMMAR;
    if (!IsEnableSpcSyn_Check(doc))
        return 1;
    for (Pass pass : kPasses) {
        if (!pass(h, doc))
            return 0;
        if (!spcsyn::pending(h))
            continue;
        if (!FilterSpc_KscHtcDoc_Srcln(h, doc))
            return 0;
        // Tested a second time because the filter may have dropped the finding. If it is still
        // there the run ends; if not, the next pass gets its turn.
        if (spcsyn::pending(h))
            return 1;
    }
    return 1;
}

int IsEnableSpcSyn_Check(HGTocDoc *doc)
{
    bool readings = false;
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a)) {
        const spcsyn::Held held = spcsyn::held(a);
        // One such atom refuses the document whatever came before it. The passes would otherwise
        // fail on it and turn the run into an error.
        if (held == spcsyn::Held::Sequence)
            return 0;
        readings = readings || held == spcsyn::Held::Readings;
    }
    return readings;
}

int AdoptSpcSyn_KscItem(SpcH *h, const char *ksc, int code, HGTocAtom *first, HGTocAtom *last)
{
    if (!h || !ksc || !first || !last)
        return 0;
    // Differs from AdoptSpcSyn_JscItem only in the function handed to record, which settles the
    // code the suggestion is read in.
    return spcsyn::record(h, AdoptSrcln_KscItem, ksc, SPCUIM_GRAMMAR, SPCSYN_RULE_GRAMMAR, code,
                          first, last);
}

int AdoptSpcSyn_JscItem(SpcH *h, const char *jsc, int code, HGTocAtom *first, HGTocAtom *last)
{
    if (!h || !jsc || !first || !last)
        return 0;
    return spcsyn::record(h, AdoptSrcln_JscItem, jsc, SPCUIM_GRAMMAR, SPCSYN_RULE_GRAMMAR, code,
                          first, last);
}
