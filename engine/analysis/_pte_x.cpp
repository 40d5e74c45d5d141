// Pre-final endings: what may follow them (never the end of a word).
#include "analysis/_verb_x.h"

#include "analysis/_idn_x.h"
#include "analysis/mr_mrsln.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"

namespace {
inline int isNominal(const Mrec *rec)
{
    switch (GetMrcifPumsa(rec)) {
    case PUMSA_NOUN: case PUMSA_DEPNOUN: case PUMSA_PRONOUN: case PUMSA_NUMERAL:
    case PUMSA_SUFFIXNOUN:
        return 1;
    default:
        return 0;
    }
}

// The nominal test: fails when a nominal content word is followed by a
// pre-final ending, straight or after a nominal suffix.
int nominalTest(const Mares *cand)
{
    // Only a nominal content word can fail this test; a verb, adjective or other stem passes
    // before the function part is read.
    if (!isNominal(DragVerb_ContentWord(cand)))
        return 1;
    int p0 = GetMrcifPumsa(LocateMrcln_Mrec(&cand->fi, 0));
    if (p0 == PUMSA_PREFINAL)
        return 0;
    // Just the first two positions of the function part are read. A noun, a nominal suffix and a
    // pre-final ending in a row fail here at position 1.
    return !(p0 == PUMSA_NSUFFIX &&
             GetMrcifPumsa(LocateMrcln_Mrec(&cand->fi, 1)) == PUMSA_PREFINAL);
}

// Callback of the homograph loop. The pair's answer is dropped and 1 returned, so a refused
// homograph does not keep the later ones from being tried.
int pteNext(MrpH *h, Mrsln *out, Mares *cand, Mrec *pte, Mrec *right, int pos)
{
    switch (GetMrcifPumsa(right)) {
    case PUMSA_ENDING: CheckPTE_TRE(h, out, cand, pte, right, pos); break;
    case PUMSA_NOMENDING: CheckPTE_NME(h, out, cand, pte, right, pos); break;
    default: break;
    }
    return 1;
}
} // namespace

int CheckPTE_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int next)
{
    if (!h || !out || !cand || !left || next < 0)
        return 0;
    // Nothing is left after the pre-final ending, so the path is refused here, where CheckTRE_X
    // and CheckNME_X would accept it.
    if (next == cand->fi.LinkNum)
        return 0;
    return CheckMares_FiHomograph(h, out, cand, left, next, pteNext);
}

int CheckPTE_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    // The ending must close the word, which is why this function adopts the candidate itself
    // instead of going on with CheckTRE_X. With three function morphemes only pos 2 gets through.
    if (!IsVerb_Last(cand, pos))
        return 0;
    switch (GetMrcifPREState(left)) {
    case 64: case 128:
        if (CheckTREPreLimitConnect(DragVerb_ContentWord(cand), left, right))
            return AdoptMrsln_Mares(out, cand);
        // the missing link marks the function part here
        return CheckVerb_MissLink(h, out, cand, &cand->fi, right, pos);
    case 16:
        if (!CheckTREPreLimitConnect(DragVerb_ContentWord(cand), left, right))
            return 0;
        break;
    case 32:
        // State 32 skips the END-PRE-LIMIT test and goes by the ending's own data: bound type 2,
        // vowel harmony 96 and ㅕ as its first byte.
        if (GetMrcifBoundMorpType(right) != 2 || GetMrcifVWHarmony(right) != 96 ||
            GetJscByteAt(right->Word, 0) != JSC_JUNG_YEO)
            return 0;
        break;
    default:
        return 0;
    }
    // Reached by states 16 and 32 only, since 64 and 128 have returned above.
    if (!nominalTest(cand) && !IsMrcifTRESiBodyType(right))
        return 0;
    return AdoptMrsln_Mares(out, cand);
}

int CheckPTE_NME(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    int p = GetMrcifPREState(left);
    int taken;
    // The nominal ending's state picks the pre-final states it accepts. State 64, for example,
    // takes a left of 64 outright but a left of 16 only when nominalTest passes, and it refuses
    // 128.
    switch (GetMrcifNMEState(right)) {
    case 16:
        taken = p == 16 && nominalTest(cand);
        break;
    case 32:
        taken = p == 64 || p == 128;
        break;
    case 64:
        taken = p == 64 || (p == 16 && nominalTest(cand));
        break;
    default:
        taken = 0;
        break;
    }
    if (!taken)
        return 0;
    return CheckNME_X(h, out, cand, right, pos + 1);
}
