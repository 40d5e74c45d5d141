// Connections after nominals and modifiers: what may follow a noun or suffix
// noun, a dependent noun, a pronoun, a numeral, a determiner or an adverb,
// and what may follow a nominal suffix or a nominal ending.
#ifndef KSP_ANALYSIS__IDN_X_H
#define KSP_ANALYSIS__IDN_X_H

#include "analysis/_verb_x.h"
#include "analysis/_x_fun.h"
#include "analysis/mr_mares.h"

// Shared by the nominal families (not called from outside them).
// Rows of the dispatch table of the entries.
constexpr int NOMINAL_ROW_IDN = 0;
constexpr int NOMINAL_ROW_IDN_THINK = 1; // a guessed reading (ThinkMode 1)
constexpr int NOMINAL_ROW_DPN = 2;
constexpr int NOMINAL_ROW_PRN = 3;
constexpr int NOMINAL_ROW_NUM = 4;
constexpr int NOMINAL_ROW_ADN = 5;
constexpr int NOMINAL_ROW_ADV = 6;
constexpr int NOMINAL_ROW_BSF = 7;
// The homograph loop over position pos, each homograph handed to the pair
// that the row gives for its part of speech; 0 for a row outside the table.
int CheckNominal_Row(int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, int pos);
// The no-ending rule: 1 when the nominal refuses the particle (a word that
// is also an ending of the bound dictionary).
int IsNominal_NoTreRefused(MrpH *h, const Mrec *left, const Mrec *right);
// The last steps of a particle after a nominal: final-sound agreement, the
// initial-consonant rule, accept.
int CheckNominal_ParTail(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right);
// A particle after a nominal without rules of its own (dependent noun,
// numeral): the last position, the no-ending rule, then the last steps.
int CheckNominal_Par(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
// Nominal suffix, predicative suffix and adverbial suffix after a nominal;
// row is the nominal's (IDN, DPN, PRN or NUM).
int CheckNominal_BSF(int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckNominal_VSF(int row, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
int CheckNominal_ASF(MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right, int pos);
// 1 when pos is the function part's last position.
inline int IsNominal_Last(const Mares *cand, int pos)
{
    return cand && pos >= 0 && pos + 1 == cand->fi.LinkNum;
}

#endif
