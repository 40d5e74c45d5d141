// Connection check of a candidate reading: each content homograph to its family, and list queries.
#include "analysis/_check.h"

#include "analysis/ma_mrph.h"
#include "analysis/mr_mrsln.h"
#include "dict/__bres_.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/_dic_mem.h"
#include "dict/_mr_fkey.h"

namespace {
inline Mrec *contentWord(const Mares *cand)
{
    return cand->ci.Tail ? cand->ci.Tail->Mrec : nullptr;
}

// Family entry of each content word's part of speech (0 to the suffix noun);
// a NULL row accepts nothing.
constexpr int kCenEntryNum = PUMSA_SUFFIXNOUN + 1;
const MaresEntryFn kCenEntry[kCenEntryNum] = {
    nullptr,      // 0
    CheckIDN_X,   // PUMSA_NOUN
    CheckDPN_X,   // PUMSA_DEPNOUN
    CheckPRN_X,   // PUMSA_PRONOUN
    CheckNUM_X,   // PUMSA_NUMERAL
    CheckADN_X,   // PUMSA_DET
    CheckADV_X,   // PUMSA_ADVERB
    CheckVerb_X,  // PUMSA_VERB
    CheckVerb_X,  // PUMSA_ADJ
    nullptr,      // PUMSA_INTERJ: see checkInterjection
    nullptr,      // PUMSA_AUX
    CheckEXIST_X, // PUMSA_EXIST
    nullptr,      // PUMSA_PARTICLE to PUMSA_ASUFFIX: bound morphemes
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    CheckIDN_X,   // PUMSA_SUFFIXNOUN
};

// An interjection takes only a predicative suffix that its suffix flags
// admit, as the first function morpheme without its homographs.
int checkInterjection(MrpH *h, Mrsln *out, Mares *cand, Mrec *word)
{
    Mrec *suffix = LocateMrcln_Mrec(&cand->fi, 0);
    if (!suffix || GetMrcifPumsa(suffix) != PUMSA_PSUFFIX ||
        !CheckVSFFlagConnect(word, suffix))
        return 1;
    CheckVSF_X(h, out, cand, suffix, 1);
    return 1;
}

// Look-up in the free dictionary: the on-disk search when it has an index,
// else the in-memory tree, which then holds every record.
Mrec *findFreeWord(MrpH *h, const char *jsc)
{
    MdicH *free = h->Mdcs.Free;
    if (!free || !jsc)
        return nullptr;
    return IsMdicFkeyLoaded(free) ? FindMdicH_FkeyWord(free, jsc) : FindMdicH_Word(free, jsc);
}

// The record after cur in the run; *more turns on once it enters More's.
const Mrec *runNext(const MrecRun *run, const Mrec *cur, bool *more)
{
    if (run->One)
        return nullptr;
    if (cur->Next && CompMrec_Word(cur->Next, cur) == 0)
        return cur->Next;
    if (*more)
        return nullptr;
    *more = true;
    return run->More;
}

int checkContent(MrpH *h, Mrsln *out, Mares *cand)
{
    return cand->fi.LinkNum > 0 ? CheckMares_CenAndFun(h, out, cand)
                                : CheckMares_CenOnly(h, out, cand);
}
} // namespace

int CatchFreeWord_MrecRun(MrpH *h, const Mrec *rec, MrecRun *run)
{
    if (!h || !rec || !run)
        return 0;
    run->First = FirstMrec_Homograph(rec);
    run->One = false;
    // A user word adds its readings to the free dictionary's.
    run->More = h->Mdcs.User && DragMrec_MdicH(rec) == h->Mdcs.User
                    ? findFreeWord(h, rec->Word)
                    : nullptr;
    if (GetMaopt_WordLevel_Stop(&h->Opt) == 1) {
        bool more = false;
        for (const Mrec *r = run->First; r; r = runNext(run, r, &more))
            if (GetMrcifPumsa(r) == PUMSA_WORD) {
                *run = {r, nullptr, true}; // the whole word's record alone
                return 1;
            }
    }
    if (IsMrcifSoftType(rec)) {
        if (const Mrec *found = findFreeWord(h, rec->Word))
            *run = {FirstMrec_Homograph(found), nullptr, false};
    }
    return 1;
}

int CatchFreeWord_MrecClone(MrpH *h, Mrcln *list, Mrcln *ci)
{
    if (!h || !list || !ci)
        return 0;
    if (!ResetMrcln(list))
        return 0;
    if (ci->LinkNum != 1)
        return 1;
    MrecRun run;
    if (!CatchFreeWord_MrecRun(h, LocateMrcln_Mrec(ci, 0), &run))
        return 0;
    bool more = false;
    for (const Mrec *r = run.First; r; r = runNext(&run, r, &more))
        if (!AdoptMrcln_Mrec(list, r))
            return 0;
    return 1;
}

int CheckMares_Run(MrpH *h, Mrsln *out, Mares *cand, const MrecRun *run, const Mrec **held)
{
    if (!h || !out || !cand || !run || !held || cand->ci.LinkNum != 1)
        return 0;
    // Each homograph starts from the candidate's bits as they came in.
    unsigned int ciBits = cand->ci.LnErrFlag, fiBits = cand->fi.LnErrFlag;
    int ok = 1;
    bool more = false;
    for (const Mrec *cur = run->First; cur;) {
        // taken before the record in place is replaced: cur may be it
        const Mrec *next = runNext(run, cur, &more);
        if (cur != *held) {
            if (!ChangeMrcln_Mrec(&cand->ci, cur, 0)) {
                ok = 0;
                break;
            }
            *held = cur;
        }
        cand->ci.LnErrFlag = ciBits;
        cand->fi.LnErrFlag = fiBits;
        checkContent(h, out, cand);
        cur = next;
    }
    cand->ci.LnErrFlag = ciBits;
    cand->fi.LnErrFlag = fiBits;
    return ok;
}

int CheckMares(MrpH *h, Mrsln *out, Mares *cand)
{
    if (!h || !out || !cand || cand->ci.LinkNum < 1)
        return 0;
    if (cand->ci.LinkNum != 1) {
        checkContent(h, out, cand);
        return 1;
    }
    const Mrec *held = LocateMrcln_Mrec(&cand->ci, 0);
    MrecRun run;
    if (!CatchFreeWord_MrecRun(h, held, &run))
        return 0;
    return CheckMares_Run(h, out, cand, &run, &held);
}

int CheckMares_CenOnly(MrpH *h, Mrsln *out, Mares *cand)
{
    if (!h || !out || !cand)
        return 0;
    Mrec *word = contentWord(cand);
    if (!word)
        return 0;
    switch (GetMrcifPumsa(word)) {
    case PUMSA_NOUN: case PUMSA_DEPNOUN: case PUMSA_PRONOUN: case PUMSA_NUMERAL: case PUMSA_DET:
    case PUMSA_ADVERB: case PUMSA_INTERJ: case PUMSA_SUFFIXNOUN: case PUMSA_WORD:
    case PUMSA_SPECIAL:
        return AdoptMrsln_Mares(out, cand);
    case PUMSA_VERB: case PUMSA_ADJ:
        return CheckMares_VerbNonTerminate(out, cand);
    default:
        return 1;
    }
}

int CheckMares_VerbNonTerminate(Mrsln *out, Mares *cand)
{
    if (!out || !cand)
        return 0;
    Mrec *stem = contentWord(cand);
    if (!stem)
        return 0;
    if (IsMrcifVerbVSFType(stem))
        return 1;
    int alone;
    switch (GetMrcifIrrVerbState(stem)) {
    case IRV_KYERA:
        alone = 1;
        break;
    case IRV_IYE:
        alone = IsMrcifAlloState(stem);
        break;
    case IRV_ETC: {
        int sub = GetMrcifIRVETCState(stem);
        alone = sub == IRV_ETC_A || sub == IRV_ETC_AE;
        break;
    }
    default:
        alone = 0;
        break;
    }
    return alone ? AdoptMrsln_Mares(out, cand) : 1;
}

int CheckMares_CenAndFun(MrpH *h, Mrsln *out, Mares *cand)
{
    if (!h || !out || !cand)
        return 0;
    Mrec *word = contentWord(cand);
    if (!word)
        return 0;
    int pumsa = GetMrcifPumsa(word);
    if (pumsa == PUMSA_INTERJ)
        return checkInterjection(h, out, cand, word);
    if (pumsa < kCenEntryNum && kCenEntry[pumsa])
        kCenEntry[pumsa](h, out, cand, word);
    return 1;
}

Mares *CheckMrsln_NonStdMares(Mrsln *list, int *flag)
{
    if (flag)
        *flag = 0;
    if (!list || !flag)
        return nullptr;
    Mares *first = list->Head;
    Mares *remembered = nullptr;
    int n = 0;
    for (Mares *r = first; r; r = r->Next) {
        ++n;
        if (IsNonStdMrcln(&r->ci)) {
            if (n == 1) {
                *flag = 1;
                return r;
            }
            if (n == 2) {
                Mrec *word = contentWord(r);
                Mrec *firstWord = contentWord(first);
                int firstPumsa = GetMrcifPumsa(firstWord);
                if (GetMrcifPumsa(word) == PUMSA_NOUN &&
                    ((first->ci.LinkNum >= 2 && firstPumsa == PUMSA_NOUN) ||
                     firstPumsa == PUMSA_SUFFIXNOUN)) {
                    *flag = 1;
                    return r;
                }
            }
        }
        if (!remembered && IsNonStdMrcln(&r->fi))
            remembered = r;
        if (n >= 2) // nothing later can be the answer
            break;
    }
    return remembered == first ? first : nullptr;
}

Mares *CheckMrsln_SoftWordMares(Mrsln *list, int admin, int koLang, int jpLang)
{
    if (!list || !list->Head)
        return nullptr;
    Mares *first = list->Head;
    int a = 0, k = 0, j = 0;
    if (!FetchMrcln_SoftType(&first->ci, &a, &k, &j))
        return nullptr;
    if ((admin == 1 && a) || (koLang == 1 && k) || (jpLang == 1 && j))
        return first;
    return nullptr;
}
