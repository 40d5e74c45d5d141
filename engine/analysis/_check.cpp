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

// Appends the homograph run that starts at first.
bool adoptRun(Mrcln *list, const Mrec *first)
{
    for (const Mrec *r = first; r; r = r->Next) {
        if (!AdoptMrcln_Mrec(list, r))
            return false;
        if (!r->Next || CompMrec_Word(r->Next, r) != 0)
            break;
    }
    return true;
}
} // namespace

int CatchFreeWord_MrecClone(MrpH *h, Mrcln *list, Mrcln *ci)
{
    if (!h || !list || !ci)
        return 0;
    if (!ResetMrcln(list))
        return 0;
    if (ci->LinkNum != 1)
        return 1;
    Mrec *rec = LocateMrcln_Mrec(ci, 0);
    if (!rec || !AlignMrcln_MrecClone(list, rec))
        return 0;
    // A user word adds its readings to the free dictionary's.
    if (h->Mdcs.User && DragMrec_MdicH(rec) == h->Mdcs.User &&
        !adoptRun(list, findFreeWord(h, rec->Word)))
        return 0;
    if (GetMaopt_WordLevel_Stop(&h->Opt) == 1) {
        for (Marec *m = list->Head; m; m = m->Next) {
            if (GetMrcifPumsa(m->Mrec) != PUMSA_WORD)
                continue;
            if (!UnlinkMrcln_Marec(list, m)) // keeps the whole word's record
                return 0;
            FreeMrcln_Marec(list);
            if (!AddMrcln_Marec(list, m)) {
                FreeMarec(&m);
                return 0;
            }
            return 1;
        }
    }
    if (IsMrcifSoftType(rec)) {
        Mrec *found = findFreeWord(h, rec->Word);
        if (found && !AlignMrcln_MrecClone(list, found))
            return 0;
    }
    return 1;
}

int CheckMares(MrpH *h, Mrsln *out, Mares *cand)
{
    if (!h || !out || !cand || cand->ci.LinkNum < 1)
        return 0;
    Mrcln homographs = {};
    if (!CatchFreeWord_MrecClone(h, &homographs, &cand->ci)) {
        FreeMrcln_Marec(&homographs);
        return 0;
    }
    if (homographs.LinkNum == 0) {
        if (cand->fi.LinkNum > 0)
            CheckMares_CenAndFun(h, out, cand);
        else
            CheckMares_CenOnly(h, out, cand);
        return 1;
    }
    // Each homograph starts from the candidate's bits as they came in.
    unsigned int ciBits = cand->ci.LnErrFlag, fiBits = cand->fi.LnErrFlag;
    int ok = 1;
    for (Marec *m = homographs.Head; m; m = m->Next) {
        if (!m->Mrec || !ChangeMrcln_Mrec(&cand->ci, m->Mrec, 0)) {
            ok = 0;
            break;
        }
        cand->ci.LnErrFlag = ciBits;
        cand->fi.LnErrFlag = fiBits;
        if (cand->fi.LinkNum > 0)
            CheckMares_CenAndFun(h, out, cand);
        else
            CheckMares_CenOnly(h, out, cand);
    }
    cand->ci.LnErrFlag = ciBits;
    cand->fi.LnErrFlag = fiBits;
    FreeMrcln_Marec(&homographs);
    return ok;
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
