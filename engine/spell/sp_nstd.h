// Checks of non-standard words and of words with a refined term: the word
// rebuilt with its marked morphemes replaced from the substitution
// dictionary, offered when the connection rules accept it.
#ifndef KSP_SPELL_SP_NSTD_H
#define KSP_SPELL_SP_NSTD_H

struct Mrsln;
struct SpcH;

// Suggestions for the reading of list that has non-standard morphemes go
// to h->Result. 1 when the check ran, found something or not; 0 for NULL,
// without memory or when a connection check fails.
int CheckSpc_NonStd(SpcH *h, Mrsln *list);
// The same for refined terms of the kinds the options select; 1 and
// nothing offered when they select none.
int CheckSpc_SoftWord(SpcH *h, Mrsln *list);

#endif
