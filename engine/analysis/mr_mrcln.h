// A morpheme sequence of a reading, with its link-error bits.
#ifndef KSP_ANALYSIS_MR_MRCLN_H
#define KSP_ANALYSIS_MR_MRCLN_H

#include "analysis/mr_marec.h"

struct MrpH;

// Doubly linked list of owned elements; usually embedded by value.
struct Mrcln {
    int LinkNum;
    unsigned int LnErrFlag; // bits 1, 2, 4, 8, 16
    Marec *Head;
    Marec *Tail;
};

Mrcln *CreateMrcln();
int InitMrcln(Mrcln *l);
int FreeMrcln(Mrcln **pl);
// Frees every element; LnErrFlag stays.
int FreeMrcln_Marec(Mrcln *l);
// Frees every element and clears LnErrFlag.
int ResetMrcln(Mrcln *l);
Mrcln *MakeMrcln(const Marec *m);

int SetMrcln_LinkNum(Mrcln *l, int n);
int GetMrcln_LinkNum(const Mrcln *l);
unsigned int GetMrcln_LnErrFlag(const Mrcln *l);
Marec *DragMrcln_Head(const Mrcln *l);
Marec *DragMrcln_Tail(const Mrcln *l);
// bit 0 does nothing (1); 1, 2, 4, 8, 16 set with on 1, else clear (1);
// any other bit 0.
int SetMrcln_LnErrFlag(Mrcln *l, int bit, int on);
// A NULL list answers 1; bit 0 is never set; bits other than 0, 1, 2, 4,
// 8, 16 answer 0.
int IsMrcln_LnErrFlag(const Mrcln *l, int bit);
int ResetMrcln_LnErrFlag(Mrcln *l);

// Appends the caller's element (the list owns it); 0 for an inconsistent
// list (head and count disagree).
int AddMrcln_Marec(Mrcln *l, Marec *m);
// Appends an element holding a copy of rec.
int AdoptMrcln_Mrec(Mrcln *l, const Mrec *rec);
// dst takes src's LnErrFlag, then copies of src's elements; not atomic.
int GrowMrcln_Marec(Mrcln *dst, const Mrcln *src);

// 0-based; NULL outside 0..LinkNum-1.
Marec *LocateMrcln_Marec(const Mrcln *l, int index);
Mrec *LocateMrcln_Mrec(const Mrcln *l, int index);
// SetMarec_Mrec on the element at the 0-based index.
int ChangeMrcln_Mrec(Mrcln *l, const Mrec *rec, int index);
// 1-based position of the element, 0 when absent.
int FindMrcln_Order(const Mrcln *l, const Marec *m);
Marec *FindMrcln_JscWord(const Mrcln *l, const char *jsc);
// Removes the element without freeing it.
int UnlinkMrcln_Marec(Mrcln *l, Marec *m);
int DelMrcln_Marec(Mrcln *l, Marec **pm);
// Resets the list and fills it with copies of every homograph of rec, in
// dictionary order.
int AlignMrcln_MrecClone(Mrcln *l, const Mrec *rec);

// New strings: the words of the elements (head to tail, or first through
// last) followed by the optional jamo-code suffix.
char *ExtractMrcln_JscString(const Mrcln *l, const char *suffix);
char *SubExtractMrcln_JscString(const Mrcln *l, const Marec *first, const Marec *last,
                                const char *suffix);
// Resets the list to one made-up noun of the word; mode 1 also gives it
// the predicative-suffix flags 128, 64 and 32.
int NewImportMrcln_KscString(Mrcln *l, const char *ksc, int mode);
int NewImportMrcln_JscString(Mrcln *l, const char *jsc, int mode);

int IsNonStdMrcln(const Mrcln *l);
int FetchMrcln_SoftType(const Mrcln *l, int *admin, int *koLang, int *jpLang);
// First SynID above 0 among the records' synonym blocks, else 0.
int CheckMrcln_SynID(const Mrcln *l, int *synId);
int IsMrcln_AttachForm(const Mrcln *l);
int GetMrcln_PumsaNum(const Mrcln *l, int pumsa);
int CompMrcln_MrecWord(const Mrcln *a, const Mrcln *b);
int GetMrcln_JscSyllableNum(const Mrcln *l);
int GetMrcln_KscLen(const Mrcln *l);
// New list with every compound noun replaced by its units.
Mrcln *ExpandMrcln_CpnounUnit(MrpH *h, const Mrcln *l);

#endif
