// Honorifics: the particle after an honorific noun and the predicate after
// a subject with 께서.
#include "grammar/_s_honor.h"

#include "analysis/_x_fun.h"
#include "analysis/ma_find.h"
#include "dict/__usrl_.h"
#include "grammar/_s_fun.h"
#include "grammar/_s_run.h"
#include "kit/hgk_str.h"
#include "phrase/_phr_sub.h"
#include "phrase/_phr_vsf.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"
#include "text/_toc_dwd.h"
#include "text/hcct_fn.h"

using spcsyn::firstRec;
using spcsyn::Held;
using spcsyn::lastRec;
using spcsyn::Owned;
using spcsyn::synId;

namespace {
// Function ids: 께서, and one the pass leaves alone.
constexpr int kKkeseo = 41;
constexpr int kPassedOver = 42;
// Ids met on the way to the predicate after 께서: 밥, which becomes 진지, and
// the object and subject particles, which end the search.
constexpr int kBap = 10210;
constexpr int kEndingParticles[] = {5, 31, 32};
// The honorific type of a noun that is owed 께서.
constexpr int kHonorNoun = 16;
// The generator writes into a buffer of this size.
constexpr int kFormSize = 256;

// The honorific particle for a particle's id: a whole word (cut 0), or 께 in
// place of the particle's first `cut` bytes.
struct HonorParticle {
    int lo, hi;
    const char *word;
    int cut;
};
const HonorParticle kHonorParticles[] = {
    {31, 32, JSCW_KKESEO, 0},     {33, 34, JSCW_KKESEONEUN, 0}, {35, 35, JSCW_KKESEODO, 0},
    {36, 36, JSCW_KKESEOMAN, 0},  {120, 159, JSCW_KKE, 4},      {220, 259, JSCW_KKE, 5},
};

// The row of the particle's id; NULL when it has none or the particle is too
// short for its cut.
const HonorParticle *honorRow(const Mrec *particle)
{
    const int id = synId(particle);
    for (const HonorParticle &p : kHonorParticles)
        if (id >= p.lo && id <= p.hi)
            return HGStrLen(DragMrec_Word(particle)) >= p.cut ? &p : nullptr;
    return nullptr;
}

// A reading that is one honorific noun and one particle with a synonym block.
bool honorNounWithParticle(const Mares *r)
{
    const Mrec *noun = firstRec(r->ci), *particle = firstRec(r->fi);
    return r->ci.LinkNum == 1 && GetMrcifPumsa(noun) == PUMSA_NOUN &&
           GetMrcifHonorType(noun) == kHonorNoun && r->fi.LinkNum == 1 &&
           GetMrcifPumsa(particle) == PUMSA_PARTICLE && DragMrec_Synif(particle);
}

// Double quotes: their class, or the two-byte codes of the curly and the
// full-width ones.
bool isQuote(HGTocAtom *atom)
{
    if (spcsyn::atomClass(atom) == HCCT_DQT)
        return true;
    const unsigned char *t = reinterpret_cast<const unsigned char *>(DragHGTocAtomData(atom));
    if (!t || GetHGTocAtomLen(atom) != 2)
        return false;
    const int code = t[0] << 8 | t[1];
    return code == 0xA1B0 || code == 0xA1B1 || code == 0xA3A2;
}

bool isSentenceEnd(HGTocAtom *atom)
{
    const int c = spcsyn::atomClass(atom);
    return c == HCCT_EXC || c == HCCT_QST || c == HCCT_PRD;
}

bool endsTheSearch(const Mrec *particle)
{
    for (int id : kEndingParticles)
        if (synId(particle) == id)
            return true;
    return false;
}

// The form as the finding over the atom.
int reportForm(SpcH *h, const char *form, HGTocAtom *atom)
{
    const int len = HGStrLen(form);
    if (len < 1 || len >= kFormSize)
        return 0;
    return spcsyn::record(h, AdoptSrcln_JscItem, form, SPCUIM_HONORIFIC, SPCSYN_RULE_GRAMMAR,
                          SPCSYN_HONORIFIC, atom, atom);
}
} // namespace

int LookupSpcSyn_Honor(SpcH *h, HGTocDoc *doc)
{
    if (!h || !doc)
        return 0;
    if (!GetScopt_Honor_Do(h))
        return 1;
    return spcsyn::walkReadings(h, doc, [h](Mrsln *list, HGTocAtom *a) {
        int ciSyn = 0, fiSyn = 0, honorific = 0;
        if (!CheckMrsln_SynID(list, &ciSyn, &fiSyn))
            return 0;
        if (fiSyn == kKkeseo)
            return CheckSpcSyn_Honor_KKESYE(h, list, a);
        if (fiSyn == kPassedOver)
            return 1;
        if (!CheckMrsln_HonorLxm(list, &honorific))
            return 0;
        return honorific ? CheckSpcSyn_HonorLxm(h, list, a) : 1;
    });
}

int CheckSpcSyn_HonorLxm(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    if (!h || !list || !atom)
        return 0;
    for (const Mares *r = list->Head; r; r = r->Next) {
        if (!honorNounWithParticle(r))
            continue;
        const Mrec *given = firstRec(r->fi);
        const HonorParticle *row = honorRow(given);
        if (!row)
            continue;
        const char *kept = row->cut ? DragMrec_Word(given) + row->cut : "";
        Owned particle(HGMergeStr(row->word, kept));
        if (!particle.s)
            return 0;
        if (!FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, particle.s, PUMSA_PARTICLE))
            return 1;
        Owned form(ExtractMrcln_JscString(&r->ci, particle.s));
        return form.s ? spcsyn::record(h, AdoptSrcln_JscItem, form.s, SPCUIM_HONORIFIC,
                                       SPCSYN_RULE_GRAMMAR, SPCSYN_HONORIFIC, atom, atom)
                      : 0;
    }
    return 1;
}

int CheckSpcSyn_Honor_KKESYE(SpcH *h, Mrsln *list, HGTocAtom *atom)
{
    if (!h || !list || !atom)
        return 0;
    HGTocAtom *end = GetHGTocDocNextAtom(atom);
    int quotes = 0;
    for (; end && !isSentenceEnd(end); end = GetHGTocDocNextAtom(end))
        quotes += isQuote(end);
    if (!end || (quotes > 0 && quotes % 2 == 0))
        return 1;
    char form[kFormSize];
    for (HGTocAtom *a = GetHGTocDocNextAtom(atom); a != end; a = GetHGTocDocNextAtom(a)) {
        Mrsln *l = nullptr;
        if (spcsyn::held(a, &l) == Held::Sequence)
            return 0;
        for (Mares *r = l ? l->Head : nullptr; r; r = r->Next) {
            const Mrec *particle = lastRec(r->fi);
            if (GetMrcifPumsa(particle) == PUMSA_PARTICLE) {
                Mrec *noun = r->ci.LinkNum == 1 ? r->ci.Head->Mrec : nullptr;
                if (synId(noun) == kBap) {
                    if (ReplacePhr__Special_PAp(r, noun, h, form, kFormSize))
                        return reportForm(h, form, a);
                } else if (endsTheSearch(particle)) {
                    return 1;
                }
            }
            if (ReplacePhr_Mares_Sub(r, h, form, kFormSize))
                return reportForm(h, form, a);
        }
    }
    return 1;
}
