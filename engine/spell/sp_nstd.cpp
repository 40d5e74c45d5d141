// Non-standard and refined words: patterns of the content part rebuilt with
// substitutes, and the ways their function parts are put back.
#include "spell/sp_nstd.h"

#include <algorithm>

#include "analysis/_check.h"
#include "analysis/_x_fun.h"
#include "analysis/ma_find.h"
#include "analysis/ma_par.h"
#include "analysis/mr_mrsln.h"
#include "codes/_jscode.h"
#include "dict/__bres_.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/_mr_fkey.h"
#include "dict/_msrec.h"
#include "dict/rd_fkey.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "spell/sp_lst.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"

namespace {

// What a step came to: it ran out of memory, did nothing, or made or
// offered something.
enum Outcome { kFailed = -1, kNothing = 0, kDone = 1 };

int combine(int a, int b) { return a == kFailed || b == kFailed ? kFailed : std::max(a, b); }

// Final-sound classes.
constexpr int kSoundConsonant = 32, kSoundVowel = 64, kSoundRieul = 96;
// An ending of the 여 form: bound type 2 (vowel harmony), harmony 96.
constexpr int kBoundHarmony = 2, kHarmonyYeo = 96;

// The refined kinds in option order: the types a word of the kind carries
// and the internal rule ids of its records.
struct SoftKind {
    int (*type)(const Mrcif *);
    int types[3];
    int ruleFirst, ruleLast;
};
constexpr int kSoftKindNum = 3;
const SoftKind kSoftKinds[kSoftKindNum] = {
    {GetMrcifSoftAdminType, {1, 2, 3}, 312, 314},
    {GetMrcifSoftKoLangType, {4, 8, 12}, 322, 324},
    {GetMrcifSoftJpLangType, {16, 32, 48}, 332, 334},
};

// The options of the kinds, 1 selecting; a NULL selection builds the
// non-standard patterns.
struct Selection {
    int on[kSoftKindNum];
};

bool softTyped(const Mrec *rec, const Selection &sel)
{
    for (int k = 0; k < kSoftKindNum; ++k) {
        if (sel.on[k] != 1)
            continue;
        int t = kSoftKinds[k].type(rec);
        const int *types = kSoftKinds[k].types;
        if (std::find(types, types + 3, t) != types + 3)
            return true;
    }
    return false;
}

bool softRule(int intRuleId, const Selection &sel)
{
    for (int k = 0; k < kSoftKindNum; ++k)
        if (sel.on[k] == 1 && intRuleId >= kSoftKinds[k].ruleFirst &&
            intRuleId <= kSoftKinds[k].ruleLast)
            return true;
    return false;
}

// The comment of a refined content word by its rule; any other id gets the
// comment every other refined suggestion takes.
constexpr int kSoftComment = SPCUIM_ADMIN_ONLY;
const struct {
    int intRuleId, cmtId;
} kSoftRuleComments[] = {
    {312, SPCUIM_ADMIN_PREFER}, {313, SPCUIM_ADMIN_EITHER}, {314, SPCUIM_ADMIN_ONLY},
    {322, SPCUIM_LIFE_PREFER},  {323, SPCUIM_LIFE_EITHER},  {324, SPCUIM_LIFE_ONLY},
    {332, SPCUIM_JAPAN_PREFER}, {333, SPCUIM_JAPAN_EITHER}, {334, SPCUIM_JAPAN_ONLY},
};

int softRuleComment(int intRuleId)
{
    for (const auto &row : kSoftRuleComments)
        if (row.intRuleId == intRuleId)
            return row.cmtId;
    return kSoftComment;
}

const Mrec *lastContent(const Mares *r) { return r->ci.Tail ? r->ci.Tail->Mrec : nullptr; }

// An ending or pre-final ending of the 여 form.
bool yeoEnding(const Mrec *rec)
{
    int p = GetMrcifPumsa(rec);
    return (p == PUMSA_ENDING || p == PUMSA_PREFINAL) &&
           GetMrcifBoundMorpType(rec) == kBoundHarmony && GetMrcifVWHarmony(rec) == kHarmonyYeo;
}

// The reading's first function morpheme is such an ending after a content
// part that is no predicate: where 이 may have been left out.
bool copulaLeftOut(const Mares *r)
{
    return r->fi.Head && yeoEnding(r->fi.Head->Mrec) && !IsMrcifVerb(lastContent(r));
}

// The substitute a record gives the morpheme, or NULL when the record does
// not apply.
const Mrec *substituteOf(SpcH *h, const Msrec *rec, const Msrec *first, const Mrec *morpheme,
                         const Selection *sel)
{
    const Msrif &f = rec->Msrif;
    if (GetMrcifPumsa(morpheme) != f.Pm_o || f.Sbrule.Sbst != first->Msrif.Sbrule.Sbst)
        return nullptr;
    if (sel && !softRule(f.Sbrule.IntRuleID, *sel))
        return nullptr;
    const Mrec *sub = FindMdicH_FkeyWord(h->Mdcs.Free, rec->SubWord);
    if (!sub || GetMrcifPumsa(sub) != f.Pm_s)
        return nullptr;
    bool predicate = f.Pm_s == PUMSA_VERB || f.Pm_s == PUMSA_ADJ;
    if (sel && predicate && GetMrcifIrrVerbState(sub) != f.Pme_s)
        return nullptr;
    return sub;
}

// A pattern of the reading (its content part only, or all of it) with the
// morpheme at the index replaced, carrying a copy of the rule.
Sbtpl *replacedPattern(const Mares *from, bool contentOnly, const Mrec *sub, int index,
                       const Sbrule *rule)
{
    Sbtpl *p = from ? MakeSbtpl_Sbrule(rule) : nullptr;
    Mares *r = p ? (contentOnly ? MakeMares_Mrcln_ci(&from->ci) : DupMares(from)) : nullptr;
    if (!r || !ChangeMrcln_Mrec(&r->ci, sub, index) || !PostSbtpl_Mares(p, &r)) {
        FreeMares(&r);
        FreeSbtpl(&p);
    }
    return p;
}

// The records of first's word that apply to the morpheme extend the list:
// the patterns it holds, or the reading when it holds none.
int extendPatterns(SpcH *h, const Msrec *first, Sbtln *list, const Mares *r, int index,
                   const Mrec *morpheme, const Selection *sel)
{
    if (!h || !first || !list || !r || !morpheme || !SpListSound(list))
        return kFailed;
    // Taken once: the patterns made here are not extended again.
    const int had = list->LinkNum;
    Sbtpl *const last = list->Tail;
    for (const Msrec *rec = first; rec && CompMsrec_Word(rec, first) == 0; rec = rec->Next) {
        const Mrec *sub = substituteOf(h, rec, first, morpheme, sel);
        if (!sub)
            continue;
        const Sbrule *rule = &rec->Msrif.Sbrule;
        bool ok = true;
        if (had == 0) {
            ok = SpListTake(list, replacedPattern(r, true, sub, index, rule), FreeSbtpl);
        } else {
            const Sbtpl *p = list->Head;
            for (int i = 0; ok && i < had; ++i, p = p->Next) {
                Sbtpl *made = replacedPattern(p->Mares, false, sub, index, rule);
                ok = SpListTake(list, made, FreeSbtpl);
            }
        }
        if (!ok) {
            SpListCut(list, last, had, FreeSbtpl);
            return kFailed;
        }
    }
    return list->LinkNum > had ? kDone : kNothing;
}

// The patterns of the reading's content part into *out (NULL when none).
int buildPatterns(SpcH *h, const Mares *r, const Selection *sel, Sbtln **out)
{
    *out = nullptr;
    if (!h || !r)
        return kFailed;
    Sbtln *list = CreateSbtln();
    if (!list)
        return kFailed;
    int index = 0;
    for (const Marec *m = r->ci.Head; m; m = m->Next, ++index) {
        const Mrec *rec = m->Mrec;
        if (!(sel ? softTyped(rec, *sel) : IsMrcifNonStandard(rec)))
            continue;
        const Msrec *first = FindMsdicH_FkeyWordAndSbst(&h->Sub, DragMrec_Word(rec),
                                                        sel ? SBST_REFINED : SBST_SPELLING);
        if (first && extendPatterns(h, first, list, r, index, rec, sel) == kFailed) {
            FreeSbtln(&list);
            return kFailed;
        }
    }
    if (list->LinkNum > 0)
        *out = list;
    else
        FreeSbtln(&list);
    return kDone;
}

Sbtln *patternsOrNull(SpcH *h, const Mares *r, const Selection *sel)
{
    Sbtln *list = nullptr;
    buildPatterns(h, r, sel, &list);
    return list;
}

// The standard form of a non-standard bound morpheme: its category-1
// substitute in the bound dictionary with the record's part of speech, and
// the record's rule; NULL when there is none.
Mrec *standardBound(SpcH *h, const Mrec *rec, Sbrule *rule)
{
    const Msrec *s = FindMsdicH_FkeyWordAndSbst(&h->Sub, DragMrec_Word(rec), SBST_SPELLING);
    Mrec *std = s ? FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, s->SubWord, s->Msrif.Pm_s) : nullptr;
    if (std && rule)
        *rule = s->Msrif.Sbrule;
    return std;
}

// Replaces the non-standard function morphemes from `from` on that have a
// standard form; *rule is that of the last one. The count, or kFailed.
int replaceFunctionWords(SpcH *h, Marec *from, Sbrule *rule)
{
    int n = 0;
    for (Marec *m = from; m; m = m->Next) {
        if (!IsMrcifNonStandard(m->Mrec))
            continue;
        Mrec *std = standardBound(h, m->Mrec, rule);
        if (!std)
            continue;
        if (!SetMarec_Mrec(m, std))
            return kFailed;
        ++n;
    }
    return n;
}

// Lists the surface form of the reading with the pattern's rules, then the
// extra rule (each when given), and the comment. A word listed already
// counts as offered.
int offerReading(SpcH *h, const Mares *r, const Sbtpl *p, const Sbrule *extra, int cmtId)
{
    Sprec *s = MakeSprec_Mares(r);
    if (!s || (p && !FeedSbtpl_Sprec(p, s)) || (extra && !AdoptSprec_Sbrule(s, extra))) {
        FreeSprec(&s);
        return kFailed;
    }
    s->CmtID = cmtId;
    int duplicate;
    int ok = AddSrcln_Sprec(&h->Result, &s, &duplicate);
    FreeSprec(&s); // NULL once the list took it
    return ok ? kDone : kFailed;
}

// The same when the connection rules find a reading of it.
int offerAccepted(SpcH *h, Mares *r, const Sbtpl *p, const Sbrule *extra, int cmtId)
{
    Mrsln found;
    InitMrsln(&found);
    int ran = CheckMares(h, &found, r);
    int n = found.LinkNum;
    ResetMrsln(&found);
    if (!ran)
        return kFailed;
    return n > 0 ? offerReading(h, r, p, extra, cmtId) : kNothing;
}

// A copy of the pattern's reading with a copy of fi as its function part.
Mares *joined(const Sbtpl *p, const Mrcln *fi)
{
    Mares *r = DupMares(p->Mares);
    if (r && (!ResetMrcln(&r->fi) || !GrowMrcln_Marec(&r->fi, fi)))
        FreeMares(&r);
    return r;
}

int offerPatterns(SpcH *h, Sbtln *pats, bool byRule)
{
    int res = kNothing;
    for (Sbtpl *p = pats->Head; p && res != kFailed; p = p->Next) {
        int cmt = SPCUIM_NONSTD_WORD;
        if (byRule)
            cmt = p->LinkNum == 1 ? softRuleComment(p->Head->Rule.IntRuleID) : kSoftComment;
        res = combine(res, offerAccepted(h, p->Mares, p, nullptr, cmt));
    }
    return res;
}

int offerWithParticle(SpcH *h, Sbtln *pats, Mrec *particle, int replace, int cmtId)
{
    Sbrule rule;
    Mrec *use = particle;
    bool replaced = false;
    if (replace == 1) {
        if (Mrec *std = standardBound(h, particle, &rule)) {
            use = std;
            replaced = true;
            cmtId = SPCUIM_NONSTD_WORD_PARTICLE;
        }
    }
    int res = kNothing;
    for (Sbtpl *p = pats->Head; p && res != kFailed; p = p->Next) {
        Mrsln *found = nullptr;
        int changed;
        if (p->Mares)
            AnalMrp_Cen_Par(h, &p->Mares->ci, use, &found, &changed);
        if (found && found->Head)
            res = combine(res, offerReading(h, found->Head, p, replaced ? &rule : nullptr, cmtId));
        FreeMrsln(&found);
    }
    return res;
}

int offerWithFunctionPart(SpcH *h, Sbtln *pats, const Mrcln *fi, int replace, int cmtId)
{
    // Replaced in a copy: the reading's own part stays as analysed.
    Mrcln part;
    InitMrcln(&part);
    int res = GrowMrcln_Marec(&part, fi) ? kNothing : kFailed;
    if (res != kFailed && replace == 1) {
        int n = replaceFunctionWords(h, part.Head, nullptr);
        if (n == kFailed)
            res = kFailed;
        else if (n == 0)
            pats = nullptr; // nothing to offer
    }
    for (Sbtpl *p = pats ? pats->Head : nullptr; p && res != kFailed; p = p->Next) {
        Mares *r = joined(p, &part);
        res = r ? combine(res, offerAccepted(h, r, p, nullptr, cmtId)) : kFailed;
        FreeMares(&r);
    }
    ResetMrcln(&part);
    return res;
}

int offerFunctionWords(SpcH *h, const Mares *from)
{
    Mares *r = DupMares(from);
    if (!r)
        return kFailed;
    Sbrule rule;
    int n = replaceFunctionWords(h, r->fi.Head, &rule);
    int res = n == kFailed ? kFailed : kNothing;
    if (n > 0)
        res = offerAccepted(h, r, nullptr, &rule, SPCUIM_NONSTD_WORD);
    FreeMares(&r);
    return res;
}

// ci, 이, the ㅓ form of fi's first morpheme, the rest of fi.
int buildCopula(SpcH *h, const Mrcln *ci, const Mrcln *fi, Mares **out)
{
    *out = nullptr;
    const Mrec *ending = fi->Head ? fi->Head->Mrec : nullptr;
    int sound = GetMrcifSound(ci->Tail ? ci->Tail->Mrec : nullptr);
    const char *word = DragMrec_Word(ending);
    // The ㅓ goes in the second byte: a shorter word has no 여 form to change.
    if (!yeoEnding(ending) || (sound != kSoundConsonant && sound != kSoundRieul) ||
        HGStrLen(word) < 2)
        return kNothing;
    char *eo = HGStrDup(word);
    if (!eo)
        return kFailed;
    eo[1] = static_cast<char>(JSC_JUNG_EO);
    const Mrec *changed = FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, eo, GetMrcifPumsa(ending));
    HGMemFree(eo);
    const Mrec *copula = FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, JSCW_I, PUMSA_PSUFFIX);
    if (!changed || !copula)
        return kNothing;
    Mares *r = MakeMares_Mrcln_ci(ci);
    bool ok = r && AdoptMrcln_Mrec(&r->fi, copula) && AdoptMrcln_Mrec(&r->fi, changed);
    for (const Marec *m = fi->Head->Next; ok && m; m = m->Next)
        ok = AdoptMrcln_Mrec(&r->fi, m->Mrec);
    if (!ok) {
        FreeMares(&r);
        return kFailed;
    }
    *out = r;
    return kDone;
}

// Where the replacing of non-standard function morphemes starts: after the
// first; NULL when none are replaced.
Marec *replacedFrom(Mares *r, bool replace)
{
    return replace && r->fi.Head ? r->fi.Head->Next : nullptr;
}

// fi after each pattern, where 이 may have been left out before its ending.
int offerCopula(SpcH *h, Sbtln *pats, const Mrcln *fi, bool replace, int cmtId)
{
    int res = kNothing;
    for (Sbtpl *p = pats->Head; p && res != kFailed; p = p->Next) {
        if (!p->Mares)
            continue;
        int sound = GetMrcifSound(lastContent(p->Mares));
        Mares *r = nullptr;
        int step = kNothing;
        if (sound == kSoundConsonant || sound == kSoundRieul)
            step = buildCopula(h, &p->Mares->ci, fi, &r);
        else if (sound == kSoundVowel)
            step = (r = joined(p, fi)) ? kDone : kFailed;
        if (step == kDone && replaceFunctionWords(h, replacedFrom(r, replace), nullptr) == kFailed)
            step = kFailed;
        // Rebuilt with 이, the word is offered without a connection check.
        if (step == kDone)
            step = sound == kSoundVowel ? offerAccepted(h, r, p, nullptr, cmtId)
                                        : offerReading(h, r, p, nullptr, cmtId);
        FreeMares(&r);
        res = combine(res, step);
    }
    return res;
}

// The function part of a reading whose content part may have patterns: the
// first non-standard function morpheme decides, else the first morpheme's
// kind, else the whole part is joined to the patterns.
int offerNonStdFunction(SpcH *h, Mares *r, Sbtln *pats)
{
    bool first = true;
    for (Marec *m = r->fi.Head; m; m = m->Next, first = false) {
        Mrec *f = m->Mrec;
        bool particle = GetMrcifPumsa(f) == PUMSA_PARTICLE;
        if (IsMrcifNonStandard(f)) {
            if (!pats)
                return offerFunctionWords(h, r);
            if (first && particle)
                return offerWithParticle(h, pats, f, 1, SPCUIM_NONSTD_WORD);
            return offerWithFunctionPart(h, pats, &r->fi, 1, SPCUIM_NONSTD_WORD);
        }
        if (!first || !pats)
            continue;
        if (particle)
            return offerWithParticle(h, pats, f, 0, SPCUIM_NONSTD_WORD);
        if (copulaLeftOut(r)) {
            int res = offerCopula(h, pats, &r->fi, true, SPCUIM_NONSTD_WORD);
            if (res != kNothing)
                return res;
        }
    }
    return pats ? offerWithFunctionPart(h, pats, &r->fi, 0, SPCUIM_NONSTD_WORD) : kNothing;
}

int ran(int outcome) { return outcome != kFailed; }
int offered(int outcome) { return outcome == kDone; }

} // namespace

int CheckSpc_NonStd(SpcH *h, Mrsln *list)
{
    if (!h || !list)
        return 0;
    int flag = 0;
    Mares *r = CheckMrsln_NonStdMares(list, &flag);
    if (!r)
        return 1;
    Sbtln *pats = nullptr;
    if ((r->fi.LinkNum == 0 || flag == 1) && buildPatterns(h, r, nullptr, &pats) == kFailed)
        return 0;
    int res = kNothing;
    if (r->fi.LinkNum > 0)
        res = offerNonStdFunction(h, r, pats);
    else if (pats)
        res = offerPatterns(h, pats, false);
    FreeSbtln(&pats);
    return ran(res);
}

int CheckSpc_SoftWord(SpcH *h, Mrsln *list)
{
    if (!h || !list)
        return 0;
    Selection sel = {
        {GetScopt_AdsfWord_Inc(h), GetScopt_KlsfWord_Inc(h), GetScopt_JlsfWord_Inc(h)}};
    if (sel.on[0] == 0 && sel.on[1] == 0 && sel.on[2] == 0)
        return 1;
    Mares *r = CheckMrsln_SoftWordMares(list, sel.on[0], sel.on[1], sel.on[2]);
    if (!r)
        return 1;
    Sbtln *pats = nullptr;
    if (buildPatterns(h, r, &sel, &pats) == kFailed)
        return 0;
    int res = kNothing;
    if (!pats)
        return 1;
    if (!r->fi.Head)
        res = offerPatterns(h, pats, true);
    else if (GetMrcifPumsa(r->fi.Head->Mrec) == PUMSA_PARTICLE)
        res = offerWithParticle(h, pats, r->fi.Head->Mrec, 0, kSoftComment);
    else {
        if (copulaLeftOut(r))
            res = offerCopula(h, pats, &r->fi, false, kSoftComment);
        if (res == kNothing)
            res = offerWithFunctionPart(h, pats, &r->fi, 0, kSoftComment);
    }
    FreeSbtln(&pats);
    return ran(res);
}

Sbtln *ReplaceSbtln_CenWord(SpcH *h, const Mares *r) { return patternsOrNull(h, r, nullptr); }

Sbtln *ReplaceSbtln_SoftCenWord(SpcH *h, const Mares *r, int adsf, int klsf, int jlsf)
{
    Selection sel = {{adsf, klsf, jlsf}};
    return patternsOrNull(h, r, &sel);
}

int ControlSbtln_Mares_CenWord_Std(SpcH *h, const Msrec *first, Sbtln *list, const Mares *r,
                                   int index, const Mrec *morpheme)
{
    return offered(extendPatterns(h, first, list, r, index, morpheme, nullptr));
}

int ControlSbtln_Mares_CenWord_Soft(SpcH *h, const Msrec *first, Sbtln *list, const Mares *r,
                                    int index, const Mrec *morpheme, int adsf, int klsf, int jlsf)
{
    Selection sel = {{adsf, klsf, jlsf}};
    return offered(extendPatterns(h, first, list, r, index, morpheme, &sel));
}

int CheckSpc_RepSbtln_CenWord(SpcH *h, Sbtln *pats)
{
    return h && pats ? ran(offerPatterns(h, pats, false)) : 0;
}

int CheckSpc_RepSbtln_Par(SpcH *h, Sbtln *pats, Mrec *particle, int replace)
{
    return h && pats && particle
               ? ran(offerWithParticle(h, pats, particle, replace, SPCUIM_NONSTD_WORD))
               : 0;
}

int CheckSpc_RepSbtln_FunWord(SpcH *h, Sbtln *pats, const Mrcln *fi, int replace)
{
    return h && pats && fi ? ran(offerWithFunctionPart(h, pats, fi, replace, SPCUIM_NONSTD_WORD))
                           : 0;
}

int CheckSpc_Mares_FunWord(SpcH *h, const Mares *r)
{
    return h && r ? ran(offerFunctionWords(h, r)) : 0;
}

int CheckSpc_RepSbtln_VsfLee(SpcH *h, Sbtln *pats, const Mrcln *fi)
{
    return h && pats && fi ? offered(offerCopula(h, pats, fi, true, SPCUIM_NONSTD_WORD)) : 0;
}

int CheckSpc_RepSbtln_SoftWord(SpcH *h, Sbtln *pats)
{
    return h && pats ? ran(offerPatterns(h, pats, true)) : 0;
}

int CheckSpc_RepSbtln_Soft_Par(SpcH *h, Sbtln *pats, Mrec *particle)
{
    return h && pats && particle ? ran(offerWithParticle(h, pats, particle, 0, kSoftComment)) : 0;
}

int CheckSpc_RepSbtln_SoftFunWord(SpcH *h, Sbtln *pats, const Mrcln *fi)
{
    return h && pats && fi ? ran(offerWithFunctionPart(h, pats, fi, 0, kSoftComment)) : 0;
}

int CheckSpc_RepSbtln_SoftVsfLee(SpcH *h, Sbtln *pats, const Mrcln *fi)
{
    return h && pats && fi ? offered(offerCopula(h, pats, fi, false, kSoftComment)) : 0;
}

int ControlSpc_RepSbtln_VsfLee(SpcH *h, const Mrcln *ci, const Mrcln *fi, Mares **out)
{
    if (out)
        *out = nullptr;
    if (!h || !ci || !fi || !out)
        return 0;
    return offered(buildCopula(h, ci, fi, out));
}
