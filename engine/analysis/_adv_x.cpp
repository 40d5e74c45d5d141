// Adverbs: what may follow them.
#include "analysis/_idn_x.h"

#include "analysis/mr_mrsln.h"
#include "codes/_cd_func.h"
#include "dict/__expn_.h"

namespace {
// Adverbs enter through the ADV row of the nominal check; a particle or a BSF suffix must be the
// last morpheme and completes the analysis, while a VSF suffix lets the word go on.
inline int twoSyllables(const Mrec *adv) { return adv->Word && GetJscSyllableNum(adv->Word) >= 2; }
} // namespace

int CheckADV_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left)
{
    return CheckNominal_Row(NOMINAL_ROW_ADV, h, out, cand, left, 0);
}

int CheckADV_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || !IsNominal_Last(cand, pos))
        return 0;
    // All three must hold: an adverb of one syllable is refused before its sound or the particle's
    // type is looked at.
    if (!twoSyllables(left) || !CheckDotHolConnect(left, right) || !IsMrcifParTypeAdvConnect(right))
        return 0;
    return AdoptMrsln_Mares(out, cand);
}

int CheckADV_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || !IsNominal_Last(cand, pos))
        return 0;
    if (!twoSyllables(left) || GetMrcifBSFIXState(right) != 64)
        return 0;
    return AdoptMrsln_Mares(out, cand);
}

int CheckADV_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    // No syllable minimum applies here, unlike in the other two checks.
    if (!CheckVSFFlagConnect(left, right))
        return 0;
    return CheckVSF_X(h, out, cand, right, pos + 1);
}
