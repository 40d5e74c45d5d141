// Honorific find and replace: the find word prepared as one dictionary form, its occurrences found in a text and
// replaced by their honorific forms, and particles re-attached after a replaced noun.
#include "phrase/phr_find.h"

#include "analysis/ma_find.h"
#include "analysis/ma_par.h"
#include "analysis/mr_mrsln.h"
#include "codes/_cd_func.h"
#include "codes/_ks2js.h"
#include "dict/__conn_.h"
#include "dict/__furt_.h"
#include "dict/_mr_fkey.h"
#include "dict/_mrec.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "phrase/_phr_sub.h"
#include "phrase/phr_msg.h"
#include "phrase/phr_phrh.h"
#include "terms/_gmf_opt.h"
#include "terms/pt_run.h"
#include "text/_toc_atm.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"
#include "text/hcct_fn.h"

namespace {

// The buffer a replace makes its forms in, and the longest form it takes.
constexpr int kFormSize = 1024;
constexpr int kFormMax = 59;

// Returns 0 so that a caller can set the status and give its failing answer in one return
// statement.
int fail(PhrH *h, int status)
{
    h->Prfrid = status;
    return 0;
}

// A find list of several terms means that AppointPhr_PrclnSolo has not cut it yet; the searches
// compare with its Head alone, so one record is required.
bool prepared(const PhrH *h)
{
    return h->FindString && h->Prcln_f.LinkNum == 1;
}

// The word alone is not enough: homographs such as regular 묻다 and irregular 묻다 differ only in Pme.
bool sameTerm(const Prec *p, const Prec *find)
{
    return p->Pm == find->Pm && p->Pme == find->Pme && HGStrCmp(p->Word, find->Word) == 0;
}

// An atom right after a bracket atom of its own word.
bool afterBracket(HGTocAtom *atom)
{
    HGTocAtom *prev = GetHGTocAtomPrev(atom);
    return prev && HGIsParenTypeCharState(GetHGTocAtomStyle(prev) & 0xff);
}

// Whether an atom with terms l is the occurrence of find (any atom with
// terms for a NULL find).
bool isOccurrence(const PhrH *h, HGTocAtom *atom, Prcln *l, const Prec *find)
{
    // The cut changes the atom's own list, so the result list that search takes from it later
    // holds just the first term. The caller has checked LinkNum, so Head is there. The bracket
    // test does not apply in this mode.
    if (GetPhrH_OnlyFirstAnal(h)) {
        while (l->LinkNum > 1) {
            Prec *tail = l->Tail;
            DelPrcln_Prec(l, &tail);
        }
        return !find || sameTerm(l->Head, find);
    }
    for (const Prec *p = l->Head; p; p = p->Next)
        if (!find || sameTerm(p, find))
            return !afterBracket(atom);
    return false;
}

// One search from the beginning of text for find (NULL: any term).
int search(PhrH *h, const char *text, const Prec *find)
{
    // The status stays as the caller set it, which is PHRID_NOT_FOUND in both searches.
    if (!*text)
        return 0;
    Pgmopt filter;
    InitPgmopt(&filter);
    bool failed = false;
    HGTocAtom *hit = nullptr;
    // Atoms are analysed one at a time as the pass reaches them, and a 0 from the callback ends
    // it, so text after the hit is not analysed. failed and hit carry the reason for the stop out
    // of the callback.
    HGTocDoc *doc = PassHGTocDocBf_Atoms(text, 0, [&](HGTocAtom *a) {
        if (!RunPtt_KscAtom(h, a, &filter)) {
            failed = true;
            return 0;
        }
        Prcln *l = DragHtcAtomSig_Prcln(a);
        if (l && l->LinkNum > 0 && isOccurrence(h, a, l, find)) {
            hit = a;
            return 0;
        }
        return 1;
    });
    if (!doc)
        return fail(h, PHRID_STATE);
    int found = 0;
    if (failed) {
        h->Prfrid = PHRID_STATE;
    } else if (hit) {
        // hit and its terms belong to doc, so the result list, position and length have to be
        // taken before the two frees below.
        if (!SetPhrH_Prcln_f_res(h, DragHtcAtomSig_Prcln(hit))) {
            h->Prfrid = PHRID_STATE;
        } else {
            h->Fpos = GetHGTocAtomAbsPos(hit);
            h->Flen = GetHGTocAtomLen(hit);
            h->Prfrid = PHRID_FOUND;
            found = 1;
        }
    }
    // The terms hang on the atoms, so they are released while the document still exists.
    FreePtt_TocPrcln(doc);
    FreeHGTocDoc(&doc);
    return found;
}

// A form made at an occurrence found offset bytes into the text.
int takeForm(PhrH *h, const char *form, int offset)
{
    int len = HGStrLen(form);
    // A form of 0 bytes or of 60 and more ends the run with PHRID_STATE; it is not passed over
    // like an occurrence without a form.
    if (len < 1 || len > kFormMax || !SetPhrH_CorrectString(h, form))
        return fail(h, PHRID_STATE);
    // The search counted Fpos from the place it started at. With offset 12 and Fpos 5 the position
    // in the caller's text is 17.
    h->Fpos += offset;
    h->Prfrid = PHRID_FOUND;
    return 1;
}

// The replace runs: occurrences of find (NULL: every atom with terms, by
// mode) from the beginning of text, each search over the text after the
// last occurrence passed over.
int replaceRun(PhrH *h, const char *text, const Prec *find, int mode, char *buf)
{
    int len = HGStrLen(text);
    for (int offset = 0; offset < len;) {
        // Each search resets the replacement and writes Fpos and Flen afresh, relative to text +
        // offset. When it finds nothing, its own status stands as the run's.
        if (!(find ? FindPhr_PhrH(text + offset, h) : FindPhr_PhrH_Wildcard(text + offset, h)))
            return 0;
        const Prcln *res = h->Prcln_f_res;
        if (!res)
            return fail(h, PHRID_STATE);
        h->Prfrid = PHRID_NOT_FOUND;
        for (const Prec *p = res->Head; p; p = p->Next) {
            // The result list holds all terms of the atom, so the ones that are not the find
            // record are skipped; otherwise a homograph's reading could be rewritten.
            if (find && !sameTerm(p, find))
                continue;
            if (ReplacePhr_Prec(res, p, h, buf, kFormSize))
                return takeForm(h, buf, offset);
            // The first term without a form stops the run, even if a later term of the same atom
            // could give one. The answer is 1 here too, so callers tell this stop from a
            // replacement by Prfrid.
            if (!find && mode == 1) {
                SetPhrH_CorrectString(h, nullptr);
                h->Fpos += offset;
                h->Prfrid = PHRID_NO_FORM;
                return 1;
            }
        }
        // A hit at 4 of length 6 moves a first offset of 0 to 10, and the next Fpos counts from
        // there. The loop gets on only because Fpos + Flen is above 0.
        offset += h->Fpos + h->Flen;
    }
    // Reached when the last occurrence passed over ends the text. Its position and terms are still
    // in the handle and would otherwise look like a result.
    ResetPhrH_FindResInfo(h);
    return fail(h, PHRID_NOT_FOUND);
}

// ReplacePhr_PhrH and its wildcard twin: the buffer made and freed around
// the run.
int replace(PhrH *h, const char *text, const Prec *find, int mode)
{
    h->Prfrid = PHRID_NOT_FOUND;
    // One buffer serves all the tries of a run, and there is a single exit after it, so it is
    // freed whatever the run answers.
    char *buf = static_cast<char *>(HGMemAlloc(kFormSize));
    if (!buf)
        return fail(h, PHRID_STATE);
    int answer = *text ? replaceRun(h, text, find, mode, buf) : 0;
    HGMemFree(buf);
    return answer;
}

// The final-sound class of the particle's counterpart that the word before
// it needs, 0 when the particle fits (p its own class, s the word's).
int wantedSound(const Mrec *particle, int s)
{
    int p = GetMrcifSound(particle);
    // A particle of class 64 after a word of class 32, as 를 after 책, asks for the class 32
    // counterpart 을.
    if (p == 64 && s == 32)
        return 32;
    // For a word of class 96 the particle's harmony decides: with 64 it stays as it is, otherwise
    // its class 96 counterpart is wanted.
    if (p == 64 && s == 96)
        return GetMrcifYHarmony(particle) == 64 ? 0 : 96;
    // A class 32 particle fits only a class 32 word; after the two other classes the word's own
    // class is the one to look up.
    if (p == 32 && (s == 64 || s == 96))
        return s;
    // A particle of class 96 ends here whatever the word, since it has no form to change.
    return 0;
}

// The start of a particle re-attachment: the last replacement cleared, then
// an empty text or a split that leaves nothing after it refused.
bool splitTaken(PhrH *h, const char *text, int n)
{
    // Clearing comes before the checks, so a refused call does not leave an older replacement
    // behind.
    ResetPhrH_ReplaceResInfo(h);
    int len = HGStrLen(text);
    if (len == 0)
        return fail(h, PHRID_FIND_EMPTY);
    // Both parts must hold at least one byte: a text of 6 bytes takes splits from 1 to 5.
    if (n < 1 || n >= len)
        return fail(h, PHRID_PARAM);
    return true;
}

// Whether the first n bytes of a KS C 5601 text are whole characters.
bool onBoundary(const char *ksc, int n)
{
    int at = 0;
    // The walk may step past n, and that is how a bad split shows. Over two-byte characters at
    // goes 0, 2, 4, so n = 4 is accepted and n = 3 ends at 4 and is refused.
    while (at < n && ksc[at]) {
        int len = 0;
        HGGetOneCharCode(ksc + at, &len, 1);
        // Without this a character of no length would keep at where it is and the loop would not
        // end.
        if (len < 1)
            return false;
        at += len;
    }
    return at == n;
}

} // namespace

int SetFindPhr_DefaultOpt(PhrH *h)
{
    if (!h)
        return 0;
    int (*const off[])(PttH *, int) = {
        SetPtopt_BodyAndTre_Exc, SetPtopt_CpNoun_Div, SetPtopt_CpNoun_FirstUnit,
        SetPtopt_Ma_Prefix,      SetPtopt_Guess_Inc,  SetPtopt_Guess_MinSize,
        SetPtopt_Hnj2HngPho,     SetPtopt_SfxNoun_Inc, SetPtopt_Prefix_Inc,
        SetPtopt_PreCatchFromVsf,
    };
    // VerbSfx_Strict is set only if OnlyVerb could be set; the loop below runs in either case.
    int ok = SetPtopt_OnlyVerb(h, GetPhrH_OnlyFirstAnal(h) ? 0 : 1) &&
             SetPtopt_VerbSfx_Strict(h, 1);
    // The call stands before ok in the condition, so an earlier failure does not keep the
    // remaining options from being switched off.
    for (auto set : off)
        ok = set(h, 0) && ok;
    return ok ? 1 : 0;
}

int TransPhrH_Prcln_f(PhrH *h, const char *ksc)
{
    if (!h || !ksc)
        return 0;
    // An empty word leaves this status behind, while the options below are set even then.
    h->Prfrid = PHRID_RESET;
    SetFindPhr_DefaultOpt(h);
    if (!*ksc)
        return 0;
    HGTocAtom *only = nullptr;
    int atoms = 0;
    HGTocDoc *doc = PassHGTocDocBf_Atoms(ksc, 0, [&](HGTocAtom *a) {
        only = a;
        // The pass stops at the second atom, as the count only has to tell none, one and more than
        // one apart. only is used just when the count is 1.
        return ++atoms < 2;
    });
    if (!doc)
        return fail(h, PHRID_STATE);
    int ok = 0;
    Pgmopt filter;
    InitPgmopt(&filter);
    if (atoms < 1) {
        h->Prfrid = PHRID_FIND_INEXACT;
    } else if (atoms > 1) {
        // The order of the branches matters: the atom is analysed only once it is known to be the
        // single one, and its term list can be asked for only after that analysis.
        h->Prfrid = PHRID_FIND_MANY;
    } else if (!RunPtt_KscAtom(h, only, &filter)) {
        h->Prfrid = PHRID_STATE;
    } else if (!DragHtcAtomSig_Prcln(only)) {
        // This catches an atom without a list. A list that exists but is empty passes here and is
        // refused by the LinkNum test in ControlPhr_FindString.
        h->Prfrid = PHRID_FIND_NO_BASE;
    } else if (!SetPhrH_Prcln_f(h, DragHtcAtomSig_Prcln(only)) ||
               !SetPhrH_FindString(h, DragHGTocAtomData(only))) {
        h->Prfrid = PHRID_STATE;
    } else {
        ok = 1;
    }
    FreePtt_TocPrcln(doc);
    FreeHGTocDoc(&doc);
    return ok;
}

int AppointPhr_PrclnSolo(PhrH *h)
{
    if (!h || !h->FindString)
        return 0;
    // The terms carry their words in the jamo code while the find string is KS C 5601, so it is
    // converted before any comparison.
    char *jsc = MakeKsc2Jsc(h->FindString);
    if (!jsc)
        return fail(h, PHRID_STATE);
    Prcln *l = &h->Prcln_f;
    const Prec *equal = nullptr;
    int count = 0;
    for (const Prec *p = l->Head; p; p = p->Next)
        if (HGStrCmp(p->Word, jsc) == 0 && !count++)
            equal = p;
    if (count > 1) {
        const PhrNaut *choice = FindPhrNatln_Naut(&h->PhrNatln_f, jsc);
        // The index counts over the whole find list, not over the equal forms. In a list of 3 with
        // equal words at 0 and 2, index 2 names the second of them and index 3 is refused.
        equal = choice && choice->index < l->LinkNum ? LocatePrcln_Prec(l, choice->index) : nullptr;
    }
    HGMemFree(jsc);
    if (!equal)
        return fail(h, PHRID_CHOOSE_BASE);
    return AppointPrcln_PrecSolo(l, equal) ? 1 : fail(h, PHRID_STATE);
}

int ControlPhr_FindString(const char *ksc, PhrH *h)
{
    if (!h || !ksc)
        return 0;
    // Old find data and the old replacement go first, so a word that fails to prepare cannot leave
    // the handle ready to search for the previous one.
    ResetPhrH_FindInfo(h);
    SetPhrH_CorrectString(h, nullptr);
    if (!TransPhrH_Prcln_f(h, ksc))
        return 0;
    if (h->Prcln_f.LinkNum < 1)
        return fail(h, PHRID_FIND_NO_BASE);
    return AppointPhr_PrclnSolo(h);
}

int FindPhr_String(const char *text, const char *ksc, PhrH *h)
{
    if (!text || !ksc || !h)
        return 0;
    return ControlPhr_FindString(ksc, h) && FindPhr_PhrH(text, h);
}

int FindPhr_PhrH(const char *text, PhrH *h)
{
    if (!text || !h)
        return 0;
    // The options are set again at each search, so a change of OnlyFirstAnal after the find word
    // was prepared still takes effect.
    SetFindPhr_DefaultOpt(h);
    ResetPhrH_ReplaceResInfo(h);
    h->Prfrid = PHRID_NOT_FOUND;
    if (!prepared(h))
        return fail(h, PHRID_PARAM);
    return search(h, text, h->Prcln_f.Head);
}

int FindPhr_PhrH_Wildcard(const char *text, PhrH *h)
{
    if (!text || !h)
        return 0;
    SetFindPhr_DefaultOpt(h);
    ResetPhrH_ReplaceResInfo(h);
    h->Prfrid = PHRID_NOT_FOUND;
    return search(h, text, nullptr);
}

int ReplacePhr_String(const char *text, const char *ksc, PhrH *h)
{
    if (!text || !ksc || !h)
        return 0;
    // The steps run left to right and stop at the first 0, so a find word that cannot be prepared
    // keeps its own status and the text is not searched.
    return ControlPhr_FindString(ksc, h) && ResetPhrH_ReplaceInfo(h) && ReplacePhr_PhrH(text, h);
}

int ReplacePhr_PhrH(const char *text, PhrH *h)
{
    if (!text || !h)
        return 0;
    SetFindPhr_DefaultOpt(h);
    ResetPhrH_ReplaceResInfo(h);
    if (!prepared(h))
        return fail(h, PHRID_PARAM);
    return replace(h, text, h->Prcln_f.Head, 0);
}

int ReplacePhr_PhrH_Wildcard(const char *text, PhrH *h, int mode)
{
    if (!text || !h)
        return 0;
    SetFindPhr_DefaultOpt(h);
    ResetPhrH_ReplaceResInfo(h);
    return replace(h, text, nullptr, mode);
}

int ReplacePhr_Prec(const Prcln *list, const Prec *p, PhrH *h, char *buf, int size)
{
    if (!list || !p || !h || !buf || size < 1)
        return 0;
    // MaID ties the term to the reading it came from, so list has to be the one that holds the
    // term together with its readings.
    Mares *r = FindMrsln_Mares_MaID(list->Mrsln, p->MaID);
    if (!r)
        return 0;
    buf[0] = 0;
    switch (p->Pm) {
    case PUMSA_VERB: case PUMSA_ADJ: case PUMSA_EXIST:
        // The lookup serves only as a gate: its record is not passed on, and the form is made from
        // the reading. Predicative suffixes below need no such record.
        if (!LookupPhr_RepMrec(h, p))
            return 0;
        return ReplacePhr_Mares_Sub(r, h, buf, size);
    case PUMSA_PSUFFIX:
        return ReplacePhr_Mares_Sub(r, h, buf, size);
    default:
        return 0;
    }
}

Mrec *LookupPhr_RepMrec(PhrH *h, const Prec *p)
{
    if (!h || !p)
        return nullptr;
    // Each jamo takes a byte, so 다 is 2 bytes. 먹다 has 5 and leaves the stem 먹 with 3; a word of 2
    // bytes or less would leave none.
    int len = HGStrLen(p->Word);
    if (len <= 2)
        return nullptr;
    // The stem: the dictionary form without 다.
    char *stem = HGStrNDup(p->Word, len - 2);
    if (!stem)
        return nullptr;
    Mrec *found = nullptr;
    // The lookup gives the start of a chain in which equal words stand together, so the first
    // different word ends the search. The record returned stays the dictionary's, and only stem is
    // freed.
    for (Mrec *m = FindMdicH_FkeyWord(h->Mdcs.Free, stem); m && !found; m = m->Next) {
        if (HGStrCmp(m->Word, stem) != 0)
            break;
        int pm = GetMrcifPumsa(m);
        bool predicate = (pm == PUMSA_VERB || pm == PUMSA_ADJ) && pm == p->Pm &&
                         GetMrcifIrrVerbState(m) == p->Pme;
        bool exist = pm == PUMSA_EXIST && GetMrcifExistState(m) == p->Pme;
        if (!IsMrcifAlloState(m) && (predicate || exist))
            found = m;
    }
    HGMemFree(stem);
    return found;
}

int ReplacePhr_JscWordConnect(const char *jsc, int n, PhrH *h)
{
    if (!jsc || !h || !splitTaken(h, jsc, n))
        return 0;
    char *front = HGStrNDup(jsc, n);
    if (!front)
        return fail(h, PHRID_STATE);
    // The answer 1 with this status is the result for a back part that is no particle, for one
    // that fits, and for one without a counterpart; only the branch on opp changes it.
    h->Prfrid = PHRID_NOT_FOUND;
    int answer = 1;
    Mrec *particle = FindBndMrpDic_JscPumsa(h->Mdcs.Bnd, jsc + n, PUMSA_PARTICLE);
    // For 책 and 를 the word's class is 32 and the particle's 64, so want is 32 and the result is
    // 책을.
    int want = particle ? wantedSound(particle, GetJscSound(front)) : 0;
    Mrec *opp = want ? GetOppMrec_PAR(h, want, particle) : nullptr;
    if (opp) {
        char *word = HGMergeStr(front, opp->Word);
        answer = word && SetPhrH_CorrectString(h, word);
        h->Prfrid = answer ? PHRID_FOUND : PHRID_STATE;
        HGMemFree(word);
    }
    HGMemFree(front);
    return answer;
}

int ReplacePhr_KscWordConnect(const char *ksc, int n, PhrH *h)
{
    if (!ksc || !h || !splitTaken(h, ksc, n))
        return 0;
    // Each step runs only if the one before it gave a string, so a split inside a character and a
    // failed conversion both end in PHRID_STATE below.
    char *front = onBoundary(ksc, n) ? HGStrNDup(ksc, n) : nullptr;
    char *jscFront = front ? MakeKsc2Jsc(front) : nullptr;
    char *jsc = jscFront ? MakeKsc2Jsc(ksc) : nullptr;
    // The split has to be measured again in the jamo code: 책 is 2 bytes in KS C 5601 but 3 as
    // jamo, so n = 2 becomes 3.
    int split = HGStrLen(jscFront);
    int answer = jsc && split >= n ? ReplacePhr_JscWordConnect(jsc, split, h)
                                   : fail(h, PHRID_STATE);
    HGMemFree(front);
    HGMemFree(jscFront);
    HGMemFree(jsc);
    return answer;
}
