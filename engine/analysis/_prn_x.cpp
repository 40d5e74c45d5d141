// Pronouns: what may follow them.
#include "analysis/_idn_x.h"

#include "analysis/mr_mrsln.h"
#include "dict/__expn_.h"

// A special pronoun (flag and state 0, 2, 4, 6) is judged by the bytes of
// its word: the second byte (the medial of its first syllable) or the fourth.

namespace {
inline int byteAt(const Mrec *rec, int i) { return GetJscByteAt(rec->Word, i); }

// Byte tests on the pronoun's word.
int secondIsA(const Mrec *p) { return byteAt(p, 1) == JSC_JUNG_A; }
int secondIsAE(const Mrec *p) { return byteAt(p, 1) == JSC_JUNG_AE; }
int secondIsE(const Mrec *p) { return byteAt(p, 1) == JSC_JUNG_E; }
int secondNotEO(const Mrec *p) { return byteAt(p, 1) != JSC_JUNG_EO; }
// the fourth byte is ㅏ, or the word is shorter than four bytes
int fourthIsAOrShort(const Mrec *p)
{
    int b = byteAt(p, 3);
    return b == JSC_JUNG_A || b == 0;
}

// How a special pronoun takes a particle.
enum ParMode {
    PAR_COMMON,    // the common steps
    PAR_NO_GA,     // "가" refused, any other particle the common steps
    PAR_GA_GE,     // "가" or "게" accepted at once, anything else refused
    PAR_REFUSED,   // refused
};

struct SpecialRow {
    int state;
    int (*parTest)(const Mrec *pronoun);
    ParMode parIf;   // particle when parTest holds
    ParMode parElse; // and when it does not
    int (*endingRefused)(const Mrec *pronoun); // ending, pre-final ending, adverbial suffix
    int (*bsfRefused)(const Mrec *pronoun);    // nominal suffix
};

const SpecialRow kSpecial[] = {
    // state  particle test     if            else        ending refused    suffix refused
    {0,       secondIsA,        PAR_NO_GA,    PAR_GA_GE,  secondIsAE,       secondIsAE},
    {2,       secondIsE,        PAR_GA_GE,    PAR_COMMON, secondIsE,        secondIsE},
    {4,       fourthIsAOrShort, PAR_REFUSED,  PAR_NO_GA,  fourthIsAOrShort, fourthIsAOrShort},
    {6,       secondNotEO,      PAR_GA_GE,    PAR_NO_GA,  secondIsE,        secondNotEO},
};

const SpecialRow *specialRow(const Mrec *pronoun)
{
    if (!IsMrcifEspProNoun(pronoun))
        return nullptr;
    int s = GetMrcifEspProNounState(pronoun);
    for (const SpecialRow &r : kSpecial)
        if (r.state == s)
            return &r;
    return nullptr;
}

// A special pronoun refused before an ending, a pre-final ending or an
// adverbial suffix.
int refusedBeforeEnding(const Mrec *pronoun)
{
    const SpecialRow *r = specialRow(pronoun);
    return r && r->endingRefused(pronoun);
}

// Suffix states a special pronoun refuses besides the pronoun filter.
int specialRefusesSuffix(int state)
{
    switch (state) {
    case 0: case 16: case 32: case 48: case 64: case 80: case 128: case 144:
        return 1;
    default:
        return 0;
    }
}
} // namespace

int CheckPRN_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left)
{
    return CheckNominal_Row(NOMINAL_ROW_PRN, h, out, cand, left, 0);
}

int CheckPRN_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || !IsNominal_Last(cand, pos))
        return 0;
    if (IsNominal_NoTreRefused(h, left, right))
        return 0;
    if (const SpecialRow *r = specialRow(left)) {
        int ga = IsJscEqual(right->Word, JSCW_GA);
        int gaGe = ga || IsJscBeginWith(right->Word, JSCW_GE);
        switch (r->parTest(left) ? r->parIf : r->parElse) {
        case PAR_REFUSED:
            return 0;
        case PAR_GA_GE:
            return gaGe ? AdoptMrsln_Mares(out, cand) : 0;
        case PAR_NO_GA:
            if (ga)
                return 0;
            break;
        case PAR_COMMON:
            break;
        }
    }
    return CheckNominal_ParTail(h, out, cand, left, right);
}

int CheckPRN_TRE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!left || refusedBeforeEnding(left))
        return 0;
    return CheckBODY_TRE(h, out, cand, left, right, pos);
}

int CheckPRN_PTE(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!left || refusedBeforeEnding(left))
        return 0;
    return CheckBODY_PTE(h, out, cand, left, right, pos);
}

int CheckPRN_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!left || refusedBeforeEnding(left))
        return 0;
    return CheckNominal_ASF(h, out, cand, left, right, pos);
}

int CheckPRN_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!left || !right)
        return 0;
    if (const SpecialRow *r = specialRow(left)) {
        if (r->bsfRefused(left) || specialRefusesSuffix(GetMrcifBSFIXState(right)))
            return 0;
    }
    return CheckNominal_BSF(NOMINAL_ROW_PRN, h, out, cand, left, right, pos);
}

int CheckPRN_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckNominal_VSF(NOMINAL_ROW_PRN, h, out, cand, left, right, pos);
}
