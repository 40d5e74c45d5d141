// A list of substitution patterns: the rebuilt words a non-standard or
// refined-word check goes on to offer.
#ifndef KSP_SPELL__SBTLN_H
#define KSP_SPELL__SBTLN_H

#include "spell/_sbtpl.h"

// It owns its patterns, in the order they were made.
struct Sbtln {
    int LinkNum;
    Sbtpl *Head;
    Sbtpl *Tail;
};

Sbtln *CreateSbtln();
int InitSbtln(Sbtln *l); // frees nothing
// Patterns and record; 1 also when *pl is already NULL.
int FreeSbtln(Sbtln **pl);
int FreeSbtln_Sbtpl(Sbtln *l);
int ResetSbtln(Sbtln *l);
// A new list holding a copy of the pattern, or copies of every pattern of l.
Sbtln *MakeSbtln(const Sbtpl *p);
Sbtln *DupSbtln(const Sbtln *l);
int SetSbtln_LinkNum(Sbtln *l, int n);
int GetSbtln_LinkNum(const Sbtln *l);
Sbtpl *DragSbtln_Head(const Sbtln *l);
Sbtpl *DragSbtln_Tail(const Sbtln *l);

// Links the caller's pattern at the tail (the list owns it then); 0, the
// pattern left with the caller, for a list whose head and count disagree.
int AddSbtln_Sbtpl(Sbtln *l, Sbtpl *p);
// Adds a copy; the argument stays with the caller.
int AdoptSbtln_Sbtpl(Sbtln *l, const Sbtpl *p);
// Adds copies of every pattern of src (src may be dst); on failure dst is as
// it was.
int GrowSbtln_Sbtpl(Sbtln *dst, const Sbtln *src);
// 1-based position of the pattern, 0 when absent.
int FindSbtln_Order(const Sbtln *l, const Sbtpl *p);
// 0-based; NULL outside 0..LinkNum-1.
Sbtpl *LocateSbtln_Sbtpl(const Sbtln *l, int index);
// Takes a pattern out of the list; the caller owns it again.
int UnlinkSbtln_Sbtpl(Sbtln *l, Sbtpl *p);
// Takes a pattern out and frees it; *pp is cleared.
int DelSbtln_Sbtpl(Sbtln *l, Sbtpl **pp);

#endif
