// Checks of non-standard words and of words with a refined term: the word
// rebuilt with its marked morphemes replaced from the substitution
// dictionary, offered when the connection rules accept it.
#ifndef KSP_SPELL_SP_NSTD_H
#define KSP_SPELL_SP_NSTD_H

#include "spell/_sbtln.h"

struct Mares;
struct Mrcln;
struct Mrec;
struct Mrsln;
struct Msrec;
struct SpcH;

// Suggestions for the reading of list that has non-standard morphemes go
// to h->Result. 1 when the check ran, found something or not; 0 for NULL,
// without memory or when a connection check fails.
int CheckSpc_NonStd(SpcH *h, Mrsln *list);
// The same for refined terms of the kinds the options select; 1 and
// nothing offered when they select none.
int CheckSpc_SoftWord(SpcH *h, Mrsln *list);

// Patterns of the reading's content part, each a copy of it with marked
// morphemes replaced: the non-standard ones from their category-1 records,
// or the refined terms of the kinds whose argument is 1 from their
// category-5 records. NULL when no pattern was made (or without memory).
Sbtln *ReplaceSbtln_CenWord(SpcH *h, const Mares *r);
Sbtln *ReplaceSbtln_SoftCenWord(SpcH *h, const Mares *r, int adsf, int klsf, int jlsf);
// Extends list for the morpheme at the 0-based index of the reading's
// content part, with every record of first's word, from first on, that has
// the morpheme's part of speech, first's category and a substitute whose
// first homograph in the free dictionary has the record's part of speech
// (the refined builder also asks a predicate substitute for the record's
// irregular class and the record for a rule id of a selected kind). An empty
// list gains one pattern per record; otherwise each pattern the list held on
// entry gives one per record, appended. Each new pattern carries a copy of
// its record's rule. 1 when the list grew; 0 otherwise, the list as it was
// when memory fails.
int ControlSbtln_Mares_CenWord_Std(SpcH *h, const Msrec *first, Sbtln *list, const Mares *r,
                                   int index, const Mrec *morpheme);
int ControlSbtln_Mares_CenWord_Soft(SpcH *h, const Msrec *first, Sbtln *list, const Mares *r,
                                    int index, const Mrec *morpheme, int adsf, int klsf,
                                    int jlsf);

// Offering patterns to h->Result: a suggestion is the surface form of the
// rebuilt word with copies of the pattern's rules. Function parts are joined
// to copies of the patterns' readings, and non-standard function morphemes
// are replaced in copies, so the patterns and fi stay as they are. These
// answer 1 when they ran, offering or not, and 0 for NULL or without memory.
//
// Every pattern the connection rules accept, comment 2.
int CheckSpc_RepSbtln_CenWord(SpcH *h, Sbtln *pats);
// Every pattern's content part re-analysed with the particle in the form its
// last sound takes; the first reading is offered. With replace 1 a particle
// that has a standard form in the bound dictionary is replaced by it: its
// rule follows the pattern's and the comment is 10; otherwise 2.
int CheckSpc_RepSbtln_Par(SpcH *h, Sbtln *pats, Mrec *particle, int replace);
// Every pattern with fi joined, when the connection rules accept it,
// comment 2; with replace 1 the non-standard morphemes of fi are replaced
// first, and nothing is offered when none can be.
int CheckSpc_RepSbtln_FunWord(SpcH *h, Sbtln *pats, const Mrcln *fi, int replace);
// The reading with the non-standard morphemes of its function part replaced,
// when one could be and the connection rules accept it, comment 2 and the
// rule of the last morpheme replaced.
int CheckSpc_Mares_FunWord(SpcH *h, const Mares *r);
// fi beginning with an ending of the 여 form: after a pattern ending in a
// consonant or ㄹ, the word rebuilt with 이 (ControlSpc_RepSbtln_VsfLee),
// offered as it is; after one ending in a vowel, the pattern with fi joined
// when the connection rules accept it. The non-standard morphemes after the
// first are replaced; comment 2. 1 when a suggestion was offered; 0
// otherwise.
int CheckSpc_RepSbtln_VsfLee(SpcH *h, Sbtln *pats, const Mrcln *fi);

// The refined twins, without replacing function morphemes. A lone content
// word whose pattern has one rule takes the comment of its rule id, every
// other refined suggestion comment 55.
int CheckSpc_RepSbtln_SoftWord(SpcH *h, Sbtln *pats);
int CheckSpc_RepSbtln_Soft_Par(SpcH *h, Sbtln *pats, Mrec *particle);
int CheckSpc_RepSbtln_SoftFunWord(SpcH *h, Sbtln *pats, const Mrcln *fi);
// 1 when a suggestion was offered; 0 otherwise.
int CheckSpc_RepSbtln_SoftVsfLee(SpcH *h, Sbtln *pats, const Mrcln *fi);

// A new reading in *out: ci, the predicative suffix 이, fi's first morpheme
// in its ㅓ form, then the rest of fi. Only for fi beginning with an ending
// or pre-final ending of the 여 form (bound type 2, harmony 96) of at least
// two bytes whose ㅓ form is in the bound dictionary, after a ci ending in a
// consonant or ㄹ, and while 이 is a predicative suffix there. 1 when built;
// 0 otherwise (*out NULL).
int ControlSpc_RepSbtln_VsfLee(SpcH *h, const Mrcln *ci, const Mrcln *fi, Mares **out);

#endif
