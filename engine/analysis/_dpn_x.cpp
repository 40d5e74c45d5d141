// Dependent nouns: what may follow them, by the nominal rules.
#include "analysis/_idn_x.h"

// Sends what follows a dependent noun through the shared nominal dispatch, starting at position 0.
// The nominal and predicative suffix checks pass the DPN row along, which selects the refused
// suffix states and the dependent-noun column; particles and adverbial suffixes use rowless common
// checks.
int CheckDPN_X(MrpH *h, Mrsln *out, Mares *cand, Mrec *left)
{
    return CheckNominal_Row(NOMINAL_ROW_DPN, h, out, cand, left, 0);
}

int CheckDPN_PAR(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckNominal_Par(h, out, cand, left, right, pos);
}

int CheckDPN_BSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckNominal_BSF(NOMINAL_ROW_DPN, h, out, cand, left, right, pos);
}

int CheckDPN_VSF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckNominal_VSF(NOMINAL_ROW_DPN, h, out, cand, left, right, pos);
}

int CheckDPN_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos)
{
    return CheckNominal_ASF(h, out, cand, left, right, pos);
}
