// Index terms and their lists: a term is its attributes and its word in the
// jamo code; a list holds the terms of one atom or word of a document, with
// the readings they were taken from.
#ifndef KSP_TERMS__PTREC_H
#define KSP_TERMS__PTREC_H

#include "terms/_prcif.h"

struct PttH;
struct Mrcln;
struct Marec;
struct Mrsln;

// A term is its attribute block: every Prcif accessor takes a Prec*. It owns
// Word; the links and the handle are borrowed.
struct Prec : Prcif {
    char *Word;         // jamo code; NULL when none
    int MaID;           // the reading it was taken from (1-based), 0 when none
    Prec *Prev;
    Prec *Next;
    struct PttH *PttH;  // cleared when made or linked; only DupPrec_Full copies it
};

// Owns its readings and its terms; LinkNum, Head and Tail agree. Readings
// borrow the analyser's records: a list must not outlive its handle.
struct Prcln {
    struct Mrsln *Mrsln; // NULL when none
    int LinkNum;
    Prec *Head;
    Prec *Tail;
};

// Records. Free functions answer 1 also when the pointer is already NULL.
Prec *CreatePrec();
int InitPrec(Prec *p);      // initial attributes, no word, MaID 0, no links
int InitPrec_Link(Prec *p); // Prev, Next and PttH NULL
int FreePrec(Prec **pp);
int ResetPrec(Prec *p);     // frees the word, InitPrec
// A term of a copy of the word; NULL for NULL or an empty word.
Prec *MakePrec_Word(const char *jsc);
Prec *MakePrec_KscWord(const char *ksc);
// MakePrec_Word with Pos and Len; NULL for a negative position.
Prec *MakePrec_MiniWord(const char *jsc, int pos, int len);
// A term of the words of l from first through last, followed by the suffix
// (NULL for none). NULL when first is not in l or last does not follow it.
Prec *MakePrec_Mrcln(const PttH *h, const Mrcln *l, const Marec *first, const Marec *last,
                     const char *suffix);
// Attributes, MaID and a copy of the word; no links, no handle. NULL for a
// record without a word.
Prec *DupPrec(const Prec *p);
// DupPrec, then Prev, Next and PttH as they are.
Prec *DupPrec_Full(const Prec *p);
// Replaces the word by a copy (NULL or empty: none).
int SetPrec_Word(Prec *p, const char *jsc);
// Frees *out and stores a fresh copy of the word there (NULL for none).
int PushPrec_Word(const Prec *p, char **out);

inline Prcif *DragPrec_Prcif(Prec *p) { return p; }
inline char *DragPrec_Word(const Prec *p) { return p ? p->Word : nullptr; }
inline int GetPrec_MaID(const Prec *p) { return p ? p->MaID : 0; }
inline Prec *DragPrec_Prev(const Prec *p) { return p ? p->Prev : nullptr; }
inline Prec *DragPrec_Next(const Prec *p) { return p ? p->Next : nullptr; }
inline PttH *DragPrec_PttH(const Prec *p) { return p ? p->PttH : nullptr; }
inline int GetPrec_Pos(const Prec *p) { return p ? p->Pos : 0; }
inline int GetPrec_Len(const Prec *p) { return p ? p->Len : 0; }

// Lists.
Prcln *CreatePrcln();
int InitPrcln(Prcln *l);      // no readings, no terms
int FreePrcln(Prcln **pl);    // readings, terms and the list
int FreePrcln_Prec(Prcln *l); // every term; the readings stay
int ResetPrcln(Prcln *l);     // readings and terms freed, InitPrcln
// Replaces the readings by a deep copy of m (NULL: none).
int SetPrcln_Mrsln(Prcln *l, const Mrsln *m);
// Replaces the readings by *pm, which the list takes over: *pm becomes NULL.
int PostPrcln_Mrsln(Prcln *l, Mrsln **pm);
inline Mrsln *DragPrcln_Mrsln(const Prcln *l) { return l ? l->Mrsln : nullptr; }
int SetPrcln_LinkNum(Prcln *l, int n);
int GetPrcln_LinkNum(const Prcln *l);
inline Prec *DragPrcln_Head(const Prcln *l) { return l ? l->Head : nullptr; }
inline Prec *DragPrcln_Tail(const Prcln *l) { return l ? l->Tail : nullptr; }

// Links the caller's term at the tail (its links and handle cleared); the
// list owns it then. 0 for a list whose head and count disagree.
int AddPrcln_Prec(Prcln *l, Prec *p);
// Appends a DupPrec copy; the term stays with the caller.
int AdoptPrcln_Prec(Prcln *l, const Prec *p);
// Appends copies of every term of src in order, without a duplicate test;
// on failure dst is as it was.
int GrowPrcln_Prec(Prcln *dst, const Prcln *src);
// 0-based; NULL outside 0..LinkNum-1.
Prec *LocatePrcln_Prec(const Prcln *l, int index);
// The first term whose word is jsc; a term without a word ends the search.
Prec *FindPrcln_JscWord(const Prcln *l, const char *jsc);
Prec *FindPrcln_KscWord(const Prcln *l, const char *ksc);
// 1-based place of the term, 0 when absent.
int FindPrcln_Order(const Prcln *l, const Prec *p);
// Takes a member out; the caller owns it again, without links.
int UnlinkPrcln_Prec(Prcln *l, Prec *p);
int DelPrcln_Prec(Prcln *l, Prec **pp);
// Leaves only a copy of p, a member, and no readings; a list of one term is
// left as it is (whatever p is); an empty list answers 0.
int AppointPrcln_PrecSolo(Prcln *l, const Prec *p);
// Links the caller's term before the first whose word is longer, or at the
// tail: terms run by word length, equal lengths in the order they came.
int AddPrcln_PrecWordLen(Prcln *l, Prec *p);
// A new list without readings holding copies of the terms by word length
// (equal lengths in list order); NULL on failure.
Prcln *SortPrcln_PrecWordLen(const Prcln *l);
// Resets the list to one term of a copy of the word with Pm 1; 0 (and the
// list as it was) for an empty word.
int NewImportPrcln_JscString(Prcln *l, const char *jsc);
// Copies of the readings (when present) and of every term.
Prcln *DupPrcln(const Prcln *l);
// A new list holding a copy of p.
Prcln *MakePrcln(const Prec *p);

#endif
