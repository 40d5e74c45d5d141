// A substitution pattern: a word rebuilt with some of its morphemes replaced
// by their substitutes, and the substitution rules that were applied.
#ifndef KSP_SPELL__SBTPL_H
#define KSP_SPELL__SBTPL_H

#include "dict/_sbrule.h"

struct Mares;
struct Sprec;

// It owns its reading and its rule nodes; Prev and Next are the links of the
// pattern list that holds it (_sbtln.h).
struct Sbtpl {
    struct Mares *Mares; // the rebuilt word; NULL before one is set
    int LinkNum;         // rules
    Sbrln *Head;
    Sbrln *Tail;
    Sbtpl *Prev;
    Sbtpl *Next;
};

Sbtpl *CreateSbtpl();
// No reading, no rules, no links; frees nothing.
int InitSbtpl(Sbtpl *p);
int InitSbtpl_Sbrln(Sbtpl *p);
int InitSbtpl_Link(Sbtpl *p);
// Reading, rules and record; 1 also when *pp is already NULL.
int FreeSbtpl(Sbtpl **pp);
// Frees the rules; the list is empty then.
int FreeSbtpl_Sbrln(Sbtpl *p);
// Frees the reading and the rules, then InitSbtpl (the links are cleared
// too: not for a pattern that a list holds).
int ResetSbtpl(Sbtpl *p);
// Unlinked copy of the reading and of every rule.
Sbtpl *DupSbtpl(const Sbtpl *p);
// A new pattern without a reading, holding a copy of the rule.
Sbtpl *MakeSbtpl_Sbrule(const Sbrule *r);

// Replaces the reading by a copy (NULL leaves none and answers 1); 0, the
// old reading kept, on failure.
int SetSbtpl_Mares(Sbtpl *p, const struct Mares *r);
// Takes the caller's reading over in place of the old one; *pr is cleared.
int PostSbtpl_Mares(Sbtpl *p, struct Mares **pr);
// Appends copies of the pattern's rules to the suggestion's, in order; on
// failure the suggestion keeps only the rules it had.
int FeedSbtpl_Sprec(const Sbtpl *p, Sprec *s);

// The rule list, in the order the rules were applied.
// Links the caller's node at the tail (the pattern owns it then); 0, the node
// left with the caller, for a list whose head and count disagree.
int AddSbtpl_Sbrln(Sbtpl *p, Sbrln *n);
// Adds a copy of the node, or a node holding a copy of the rule; the argument
// stays with the caller.
int AdoptSbtpl_Sbrln(Sbtpl *p, const Sbrln *n);
int AdoptSbtpl_Sbrule(Sbtpl *p, const Sbrule *r);
// Adds copies of every rule of src, in order (src may be dst); on failure dst
// keeps only the rules it had.
int GrowSbtpl_Sbrln(Sbtpl *dst, const Sbtpl *src);
// 1-based position of the node, 0 when absent.
int FindSbtpl_Order(const Sbtpl *p, const Sbrln *n);
// 0-based; NULL outside 0..LinkNum-1.
Sbrln *LocateSbtpl_Sbrln(const Sbtpl *p, int index);
// Takes a node out of the list; the caller owns it again.
int UnlinkSbtpl_Sbrln(Sbtpl *p, Sbrln *n);
// Takes a node out and frees it; *pn is cleared.
int DelSbtpl_Sbrln(Sbtpl *p, Sbrln **pn);

// Borrowed; NULL or 0 for NULL.
struct Mares *DragSbtpl_Mares(const Sbtpl *p);
int GetSbtpl_LinkNum(const Sbtpl *p);
Sbrln *DragSbtpl_Head(const Sbtpl *p);
Sbrln *DragSbtpl_Tail(const Sbtpl *p);
Sbtpl *DragSbtpl_Prev(const Sbtpl *p);
Sbtpl *DragSbtpl_Next(const Sbtpl *p);

#endif
