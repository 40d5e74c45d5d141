// The check driver: the roads of a hangul atom (two words, a particle after
// another script, the word alone) and the walk over a sentence unit.
#include "spell/sp_run.h"

#include "analysis/_x_fun.h"
#include "analysis/ma_anal.h"
#include "analysis/ma_find.h"
#include "analysis/ma_par.h"
#include "analysis/ma_toc.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_ksc.h"
#include "codes/_ks2js.h"
#include "dict/__expn_.h"
#include "dict/rd_fkey.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "spell/sp_attach.h"
#include "spell/sp_filt.h"
#include "spell/sp_make.h"
#include "spell/sp_spch.h"
#include "spell/sp_uim.h"
#include "spell/sp_wchk.h"
#include "text/_toc_dwd.h"
#include "text/_toc_sen.h"
#include "text/hcct_fn.h"

namespace {
// The tokenizer's code type of KS C 5601 text.
constexpr int kKscCodeType = 1;
// The byte length of a one-syllable atom.
constexpr int kSyllableLen = 2;
// The answer of the joining check when it found nothing.
constexpr int kNoJoin = -1;

int atomClass(HGTocAtom *atom)
{
    return static_cast<signed char>(GetHGTocAtomStyle(atom) & 0xff);
}

bool isPending(const Srcln *l) { return l->LinkNum > 0 || l->ErrorSt == 1; }

// The percent, degree, per-mille and currency signs and the unit marks: a
// particle after one of them must fit the sign's reading.
bool isSignClass(int c)
{
    switch (c) {
    case HCCT_PER:
    case HCCT_DGRF:
    case HCCT_DGRC:
    case HCCT_PERM:
    case HCCT_AEN:
    case HCCT_WON:
    case HCCT_DLR:
        return true;
    default:
        return (c >= HCCT_UNML && c <= HCCT_UMKM3) || (c >= HCCT_UMRAD && c <= HCCT_UMTHZ);
    }
}

// Whether the form of the particle is tested against a word part of the
// class: digits take 여 and 건 whatever they read.
bool formTested(SpcH *h, int c, const char *particle)
{
    switch (c) {
    case HCCT_HNG:
    case HCCT_HNJ:
        return true;
    case HCCT_ENG:
        return GetScopt_EngAndParCheck(h) != 0;
    case HCCT_NUM:
        return !IsJscEqual(particle, JSCW_YEO) && !IsJscEqual(particle, JSCW_GEON);
    default:
        return isSignClass(c);
    }
}

// The readings an atom holds, or NULL.
Mrsln *heldReadings(HGTocAtom *atom)
{
    HGTocSig *sig = GetHGTocAtomSig(atom);
    return sig && sig->Style == MA_SIG_MRSLN ? static_cast<Mrsln *>(sig->Void) : nullptr;
}

// The atom takes the list over (NULL drops the readings it held); *list is
// cleared either way, and freed when the atom holds another owner's data.
bool attach(HGTocAtom *atom, Mrsln **list)
{
    if (!ControlMrsln2AtomSig(atom, *list, MA_SIG_MRSLN)) {
        FreeMrsln(list);
        return false;
    }
    *list = nullptr;
    return true;
}

void reportSpan(Srcln *l, HGTocAtom *from, HGTocAtom *to)
{
    l->SPos = GetHGTocAtomAbsPos(from);
    l->SLen = GetHGTocDocAtomStringLen(from, to, 1);
    l->Htca_b = from;
    l->Htca_e = to;
}

// The span from..to when an error is pending; 1.
int reportPending(SpcH *h, HGTocAtom *from, HGTocAtom *to)
{
    if (isPending(&h->Result))
        reportSpan(&h->Result, from, to);
    return 1;
}

// The word checks of a word with readings; suggestions make it an error.
int checkReadings(SpcH *h, Mrsln *list)
{
    if (!CheckSpc_Mrsln(h, list))
        return 0;
    if (GetSrcln_LinkNum(&h->Result) > 0)
        h->Result.ErrorSt = 1;
    return 1;
}

// The word alone, its readings attached to the atom.
int plainRoad(SpcH *h, HGTocAtom *atom)
{
    Mrsln *list = nullptr;
    if (!AnalSpc_KscHng(h, DragHGTocAtomData(atom), &list) || !attach(atom, &list))
        return 0;
    return reportPending(h, atom, atom);
}

// The same for an atom that holds the readings this check attached: they
// are checked as they are.
int heldRoad(SpcH *h, HGTocAtom *atom)
{
    return checkReadings(h, heldReadings(atom)) ? reportPending(h, atom, atom) : 0;
}

// The two atoms joined: 1 with the span reported, kNoJoin when the join
// gave nothing, 0 on failure.
int joinRoad(SpcH *h, HGTocAtom *atom, HGTocAtom *next)
{
    if (!CheckSpc_KscAtomAndAtom(h, atom, next))
        return 0;
    if (!isPending(&h->Result))
        return kNoJoin;
    reportSpan(&h->Result, atom, next);
    return 1;
}

int joinOrHeld(SpcH *h, HGTocAtom *atom, HGTocAtom *next)
{
    const int j = joinRoad(h, atom, next);
    return j == kNoJoin ? heldRoad(h, atom) : j;
}

// A one-atom word followed by a hangul word whose first atom is next.
int twoWordRoad(SpcH *h, HGTocAtom *atom, HGTocAtom *next)
{
    Srcln *res = &h->Result;
    const char *text = DragHGTocAtomData(atom);
    const char *nextText = DragHGTocAtomData(next);
    if (!nextText)
        return 0;
    if (HGStrCmp(text, nextText) == 0) {
        if (!MakeSpc_KscRepeatWord(h, text))
            return 0;
        res->ErrorSt = 1;
        reportSpan(res, atom, next);
        return 1;
    }
    Mrsln *list = nullptr;
    if (AnalMrp_KscHng(h, text, &list) <= 0) {
        const int j = joinRoad(h, atom, next);
        if (j != kNoJoin)
            return j;
        if (!MakeSpc_KscHng(h, text))
            return 0;
        res->ErrorSt = 1; // an unknown word, with or without candidates
        reportSpan(res, atom, atom);
        return 1;
    }
    if (!attach(atom, &list))
        return 0;
    const Mrec *par = FindBndMrpDic_KscPumsa(h->Mdcs.Bnd, nextText, PUMSA_PARTICLE);
    if (par && IsMrcifParAttachNot(par))
        return heldRoad(h, atom);
    AttPreLmt lmt;
    if (!CheckAttachLimit_Cur(atom, &lmt))
        return 0;
    if (lmt.Stop == 1)
        return heldRoad(h, atom);
    if (lmt.Listed == 1)
        return joinOrHeld(h, atom, next);
    if (AnalMrp_KscHng(h, nextText, &list) <= 0)
        return joinOrHeld(h, atom, next);
    if (!attach(next, &list))
        return 0;
    if (GetHGTocAtomLen(atom) != kSyllableLen || GetHGTocAtomLen(next) != kSyllableLen) {
        if (!CheckAttachLimit_Post(h, atom, next, &lmt))
            return 0;
        if (lmt.Stop != 1) {
            const int j = joinRoad(h, atom, next);
            if (j != kNoJoin)
                return j;
        }
    }
    return heldRoad(h, atom);
}

// An atom after the first of a word of several atoms: a particle is checked
// against the word part it belongs to, any other atom alone.
int particleRoad(SpcH *h, HGTocWord *word, HGTocAtom *atom)
{
    HGTocAtom *prev = GetHGTocAtomPrev(atom);
    Mrec *par =
        prev ? FindBndMrpDic_KscPumsa(h->Mdcs.Bnd, DragHGTocAtomData(atom), PUMSA_PARTICLE)
             : nullptr;
    if (!par)
        return plainRoad(h, atom);
    HGTocAtom *w = CheckHGTocWordAtom_PreKwdParenType(word, atom);
    int notAdjacent = 0;
    if (!w && isSignClass(atomClass(prev))) {
        w = prev;
    } else if (!w) {
        w = CheckHGTocWordAtom_PreKwdType(word, atom);
        if (!w || !HGIsKwdTypeCharState(atomClass(w)))
            return plainRoad(h, atom);
        notAdjacent = w != prev;
    }
    if (!AnalSpc_KscAtomX_Par(h, w, atom, par, notAdjacent))
        return 0;
    return reportPending(h, w, atom);
}

// The text from w up to the particle in the jamo code, then tail: a
// suggestion with the rule (when given) and the comment.
int offerAfter(SpcH *h, HGTocAtom *w, HGTocAtom *particle, const char *tail, const Sbrule *rule,
               int cmtId)
{
    char *prefix = nullptr;
    if (!PushHGTocDocAtomString(w, GetHGTocDocPrevAtom(particle), &prefix, 1))
        return 0;
    char *jsc = MakeKsc2Jsc(prefix);
    HGMemFree(prefix);
    char *text = jsc ? HGMergeStr(jsc, tail) : nullptr;
    HGMemFree(jsc);
    Sprec *s = MakeSprec_Word(text);
    HGMemFree(text);
    if (!s || (rule && !AdoptSprec_Sbrule(s, rule))) {
        FreeSprec(&s);
        return 0;
    }
    s->CmtID = cmtId;
    int duplicate = 0;
    const int ok = AddSrcln_Sprec(&h->Result, &s, &duplicate);
    FreeSprec(&s); // NULL once the list took it
    return ok;
}

// The atom after the document's atom last, NULL at the end; *found false
// when last is not among the document's atoms (compared, never read).
HGTocAtom *atomAfter(HGTocDoc *doc, const HGTocAtom *last, bool *found)
{
    HGTocAtom *a = GetHGTocDocHeadAtom(doc);
    while (a && a != last)
        a = GetHGTocDocNextAtom(a);
    *found = a != nullptr;
    return a ? GetHGTocDocNextAtom(a) : nullptr;
}

// AnalSpc_JscHng's readings, or its candidates; tested: the word is known to
// hold no isolated jamo.
int analyseJsc(SpcH *h, const char *jsc, Mrsln **out, bool tested)
{
    Mrsln *list = nullptr;
    int n = tested ? AnalMrp_JscHng_KscTested(h, jsc, &list) : AnalMrp_JscHng(h, jsc, &list);
    if (n > 0) {
        if (!checkReadings(h, list)) {
            FreeMrsln(&list);
            return 0;
        }
        *out = list;
        return 1;
    }
    FreeMrsln(&list); // an empty list: the word has no reading
    if (!MakeSpc_JscHng(h, jsc))
        return 0;
    h->Result.ErrorSt = 1; // with or without candidates
    return 1;
}
} // namespace

HGTocDoc *RunSpc_KscString(SpcH *h, const char *ksc, int basePos, int reset)
{
    if (!h || !ksc || !*ksc || basePos < 0)
        return nullptr;
    ResetSrcln(&h->Result);
    HGTocDoc *doc = TransHGTocDocBf_SenUnit(ksc, basePos, kKscCodeType);
    if (!doc)
        return nullptr;
    if (reset == 1)
        ResetIgrln(&h->IgnoreOnce);
    if (RunSpc_KscHtcDoc(h, doc))
        return doc;
    InitSrcln_WorkInfo(&h->Result); // no atom of the freed document stays
    FreeSpc_TocMrsln(doc);
    FreeHGTocDoc(&doc);
    return nullptr;
}

int RunSpc_KscHtcDoc(SpcH *h, HGTocDoc *doc)
{
    if (!h || !doc)
        return 0;
    Srcln *res = &h->Result;
    ResetSrcln_ResInfo(res);
    HGTocAtom *atom = GetHGTocDocHeadAtom(doc);
    if (!atom)
        return 0;
    if (res->Htca_e) {
        bool found = false;
        atom = atomAfter(doc, res->Htca_e, &found);
        if (!found)
            return 0;
    }
    for (; atom; atom = GetHGTocDocNextAtom(atom)) {
        const int c = atomClass(atom);
        if (c != HCCT_HNG && c != HCCT_HNGE)
            continue;
        HGTocAtom *last = nullptr;
        if (!AnalSpc_KscHtca(h, atom, &last))
            return 0;
        if (!isPending(res))
            continue;
        if (!FilterSpc_KscHtcDoc_Srcln(h, doc))
            return 0;
        if (isPending(res))
            return 1;
        atom = last;
    }
    return 1;
}

int AnalSpc_KscHtca(SpcH *h, HGTocAtom *atom, HGTocAtom **last)
{
    if (!h || !atom || !last)
        return 0;
    *last = atom;
    HGTocWord *word = GetHGTocAtomOrigin(atom);
    if (!word || !DragHGTocAtomData(atom))
        return 0;
    const bool alone = GetHGTocWordChildNum(word) == 1;
    if (alone && GetScopt_SpaceAttach(h) != 0) {
        if (HGTocWord *nextWord = CheckHGTocWord_NextSpcHeadHng(word)) {
            HGTocAtom *next = GetHGTocWordChildHead(nextWord);
            return next ? twoWordRoad(h, atom, next) : 0;
        }
    }
    return alone ? plainRoad(h, atom) : particleRoad(h, word, atom);
}

int AnalSpc_KscHng(SpcH *h, const char *ksc, Mrsln **out)
{
    if (!out)
        return 0;
    FreeMrsln(out);
    if (!h || !ksc || !*ksc)
        return 0;
    // A word without an isolated jamo in KS C 5601 has none in the jamo code.
    const bool tested = !IsIncKscHngEach(ksc);
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) {
        return *jsc ? analyseJsc(h, jsc, out, tested) : 0;
    });
}

int AnalSpc_JscHng(SpcH *h, const char *jsc, Mrsln **out)
{
    if (!out)
        return 0;
    FreeMrsln(out);
    if (!h || !jsc || !*jsc)
        return 0;
    return analyseJsc(h, jsc, out, false);
}

int MakeSpc_KscHng(SpcH *h, const char *ksc)
{
    if (!h || !ksc || !*ksc)
        return 0;
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) { return MakeSpc_JscHng(h, jsc); });
}

int MakeSpc_KscRepeatWord(SpcH *h, const char *ksc)
{
    if (!h || !ksc || !*ksc)
        return 0;
    return WithKsc2Jsc(ksc, 0, [&](const char *jsc) { return MakeSpc_JscRepeatWord(h, jsc); });
}

int MakeSpc_JscRepeatWord(SpcH *h, const char *jsc)
{
    return h && jsc ? AddSrcln_Word(&h->Result, jsc, SPCUIM_REPEAT) : 0;
}

int AnalSpc_KscAtomX_Par(SpcH *h, HGTocAtom *w, HGTocAtom *particle, Mrec *rec, int notAdjacent)
{
    if (!h || !w || !particle || GetMrcifPumsa(rec) != PUMSA_PARTICLE)
        return 0;
    const char *word = DragMrec_Word(rec);
    if (IsMrcifNonStandard(rec)) {
        const Msrec *sub = FindMsdicH_FkeyWordAndSbst(&h->Sub, word, SBST_SPELLING);
        const Mrec *std =
            sub ? FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, DragMsrec_SubWord(sub), PUMSA_PARTICLE)
                : nullptr;
        if (std)
            return offerAfter(h, w, particle, DragMrec_Word(std), &sub->Msrif.Sbrule,
                              SPCUIM_NONSTD_PARTICLE);
    }
    if (notAdjacent == 1 || !formTested(h, atomClass(w), word))
        return 1;
    Mrsln *list = nullptr;
    int changed = 0;
    AnalMrp_KscParRepCheck(h, DragHGTocAtomData(w), rec, &list, &changed);
    const Marec *fit = list && list->Head ? list->Head->fi.Head : nullptr;
    const int ok = changed == 1 && fit && fit->Mrec
                       ? offerAfter(h, w, particle, DragMrec_Word(fit->Mrec), nullptr,
                                    SPCUIM_PARTICLE_SOUND)
                       : 1;
    FreeMrsln(&list);
    return ok;
}

int FreeSpc_TocMrsln(HGTocDoc *doc)
{
    return FreeMrp_TocMrsln(doc);
}
