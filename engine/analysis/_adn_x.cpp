// Determiners: only one ending in 적 takes a particle beginning with 으로 or the suffix 이다.
#include "analysis/_idn_x.h"

#include "analysis/mr_mrsln.h"
#include "dict/__expn_.h"

namespace {
// Determiners pass through the ADN row of the nominal check, and both follow-up checks hang on
// endsInJeok: a particle closes the word, while a suffix hands over to CheckVSF_X.
int endsInJeok(const Mrec *adn)
{
    const char *w = adn->Word;
    // The byte at offset 3 must be nonzero, which turns away a word whose terminator sits there.
    return w && GetJscByteAt(w, 3) != 0 && IsJscEndWith(w, JSCW_JEOK);
}
} // namespace

int CheckADN_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left)
{
    return CheckNominal_Row(NOMINAL_ROW_ADN, h, out, cand, left, 0);
}

int CheckADN_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || !IsNominal_Last(cand, pos))
        return 0;
    if (!endsInJeok(left) || !IsJscBeginWith(right->Word, JSCW_EURO))
        return 0;
    return AdoptMrsln_Mares(out, cand);
}

int CheckADN_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    if (!h || !out || !cand || !left || !right || pos < 0)
        return 0;
    if (GetMrcifVSFIXState(right) != VSF_I || !endsInJeok(left))
        return 0;
    return CheckVSF_X(h, out, cand, right, pos + 1);
}
