// Connections after predicates and endings: what may follow a verb or
// adjective stem, an existential, a predicative suffix, an auxiliary
// predicate, a pre-final ending and an ending.
#ifndef KSP_ANALYSIS__VERB_X_H
#define KSP_ANALYSIS__VERB_X_H

#include "analysis/_x_fun.h"
#include "analysis/mr_mares.h"
#include "dict/__expn_.h"

// ㄹ-drop onset of an ending (after the auxiliary state RAVOID and in the
// pre-final and auxiliary cells of a ㄹ-class allomorph): the final ㄹ, ㅂ or
// ㄴ; the initial ㄴ before ㅏ, ㅔ, ㅗ or ㅡ, except 는 with the initial ㄷ;
// the initial ㅅ before ㅔ or ㅗ.
int IsJscRDropOnset_Ending(const char *jsc);

// Shared by the predicate families (not called from outside them).

// One connection under test; the content word serves as the stem of the
// END-PRE-LIMIT test.
struct VerbPair {
    const Mrec *stem;
    const Mrec *left;
    const Mrec *right;
};
// A cell of a connection table answers one of these.
constexpr int VERB_CELL_NO = 0;
constexpr int VERB_CELL_YES = 1;
constexpr int VERB_CELL_MISSLINK = 2; // refused unless the missing link admits it
typedef int (*VerbCell)(const VerbPair &p);

// Cells shared by several tables (LIM, DH, VW, YH, SU and RSU as named in
// _x_fun.h).
int VerbCell_Yes(const VerbPair &p);
int VerbCell_Lim(const VerbPair &p);
int VerbCell_LimDh(const VerbPair &p);
int VerbCell_Vw(const VerbPair &p);
int VerbCell_Yh(const VerbPair &p);
int VerbCell_SuRsu(const VerbPair &p);      // same-use or RA-same-use
int VerbCell_SuRsuLim(const VerbPair &p);   // same-use or RA-same-use, and LIM
int VerbCell_NotNS(const VerbPair &p);      // not beginning with the initial ㄴ or ㅅ
int VerbCell_NotNSLim(const VerbPair &p);   // not beginning with the initial ㄴ or ㅅ, and LIM
int VerbCell_RDropLim(const VerbPair &p);   // an ending's ㄹ-drop onset, and LIM
int VerbCell_Y64(const VerbPair &p);        // Y harmony 64
int VerbCell_Y64Lim(const VerbPair &p);     // Y harmony 64 and LIM
int VerbCell_Y64LimMl(const VerbPair &p);   // Y harmony 64 and LIM, else the missing link

// Bound types 0, 2, 4, 6 as the columns 0 to 3 of a table.
inline int GetVerb_Column(const Mrec *right) { return GetMrcifBoundMorpType(right) >> 1; }
// The content word (last record of the content part), or NULL.
inline Mrec *DragVerb_ContentWord(const Mares *cand)
{
    return cand && cand->ci.Tail ? cand->ci.Tail->Mrec : nullptr;
}
// 1 when right is the function part's last morpheme.
inline int IsVerb_Last(const Mares *cand, int pos)
{
    return cand && pos >= 0 && pos + 1 == cand->fi.LinkNum;
}

// Goes on after right by its part of speech: an ending with CheckTRE_X, a
// pre-final ending with CheckPTE_X, an auxiliary with CheckAUX_X, a nominal
// ending with CheckNME_X (each at pos + 1); 0 for anything else.
int CheckVerb_Take(MrpH *h, Mrsln *out, Mares *cand, Mrec *right, int pos);
// The missing link: when option MaMissLinkInc is 1 and right is an ending of
// ending type 32, takes right with link-error bit 1 set on part (the
// candidate's content or function part) for that path alone; else 0.
int CheckVerb_MissLink(MrpH *h, Mrsln *out, Mares *cand, Mrcln *part, Mrec *right, int pos);
// Applies a cell (NULL refuses) to (content word, left, right) and takes
// right on its answer: yes takes it, the missing link takes it with bit 1 on
// the content part.
int CheckVerb_Cell(VerbCell cell, MrpH *h, Mrsln *out, Mares *cand, Mrec *left, Mrec *right,
                   int pos);

#endif
