// A suggestion of a check result: the corrected word in the jamo code, the
// substitution rules that produced it and the id of its comment.
#ifndef KSP_SPELL__SPREC_H
#define KSP_SPELL__SPREC_H

#include "dict/_sbrule.h"

struct Mares;

// It owns Word and its rule nodes; Prev and Next are the links of the result
// list that holds it (sp_srcln.h).
struct Sprec {
    char *Word;  // jamo code; never empty in a result list
    int LinkNum; // rules
    Sbrln *Head;
    Sbrln *Tail;
    int CmtID; // a comment id of the comment table (sp_uim.h); 0 none
    Sprec *Prev;
    Sprec *Next;
};

Sprec *CreateSprec();
// No word, no rules, CmtID 0, no links; frees nothing.
int InitSprec(Sprec *s);
// No rules; frees nothing.
int InitSprec_Sbrln(Sprec *s);
int InitSprec_Link(Sprec *s);
// Word, rules and record; 1 also when *ps is already NULL.
int FreeSprec(Sprec **ps);
// Frees the rules; the list is empty then.
int FreeSprec_Sbrln(Sprec *s);
// Frees the word and the rules, then InitSprec (the links are cleared too:
// not for a suggestion that a list holds).
int ResetSprec(Sprec *s);

// New suggestions without rules or comment; NULL for NULL or an empty word
// and on failure. The KS C 5601 word is converted with MakeKsc2Jsc; a
// reading gives its surface form (ExtractMares_JscString).
Sprec *MakeSprec_Word(const char *jsc);
Sprec *MakeSprec_KscWord(const char *ksc);
Sprec *MakeSprec_Mares(const Mares *r);
// Unlinked copy of the word, of every rule and of CmtID.
Sprec *DupSprec(const Sprec *s);
// Replaces the word by a copy (jsc may be the word itself); NULL or an empty
// word leaves none and answers 1. 0, the old word kept, on failure.
int SetSprec_Word(Sprec *s, const char *jsc);

// The rule list, in the order the rules were applied.
// Links the caller's node at the tail (the suggestion owns it then); 0, the
// node left with the caller, for a list whose head and count disagree.
int AddSprec_Sbrln(Sprec *s, Sbrln *n);
// Adds a copy of the node, or a node holding a copy of the rule; the
// argument stays with the caller.
int AdoptSprec_Sbrln(Sprec *s, const Sbrln *n);
int AdoptSprec_Sbrule(Sprec *s, const Sbrule *r);
// Adds copies of every rule of src, in order (src may be dst); on failure
// dst keeps only the rules it had.
int GrowSprec_Sbrln(Sprec *dst, const Sprec *src);
// 1-based position of the node, 0 when absent.
int FindSprec_Order(const Sprec *s, const Sbrln *n);
// 0-based; NULL outside 0..LinkNum-1.
Sbrln *LocateSprec_Sbrln(const Sprec *s, int index);
// Takes a node out of the list; the caller owns it again.
int UnlinkSprec_Sbrln(Sprec *s, Sbrln *n);
// Takes a node out and frees it; *pn is cleared.
int DelSprec_Sbrln(Sprec *s, Sbrln **pn);

// Borrowed; NULL or 0 for NULL.
char *DragSprec_Word(const Sprec *s);
int GetSprec_LinkNum(const Sprec *s);
Sbrln *DragSprec_Head(const Sprec *s);
Sbrln *DragSprec_Tail(const Sprec *s);
int GetSprec_CmtID(const Sprec *s);
Sprec *DragSprec_Prev(const Sprec *s);
Sprec *DragSprec_Next(const Sprec *s);

#endif
