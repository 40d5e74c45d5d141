// One substitution record: a word, the word that should replace it, their
// block Msrif with the substitution rule, list and tree links and its owner.
#ifndef KSP_DICT__MSREC_H
#define KSP_DICT__MSREC_H

#include "dict/_msrif.h"

struct MsdicH;

// It owns Word and SubWord (jamo code); the links and the owner are borrowed.
struct Msrec {
    char *Word;
    char *SubWord;
    struct Msrif Msrif;
    Msrec *Prev;
    Msrec *Next;
    Msrec *Parent;
    Msrec *Left;
    Msrec *Right;
    struct MsdicH *MsdicH;
};

Msrec *CreateMsrec();
int InitMsrec(Msrec *rec);
int FreeMsrec(Msrec **prec); // 1 also when *prec is already NULL
int ResetMsrec(Msrec *rec);

// Copies of both texts, the block and the owner; _LinInfo also copies Prev
// and Next, _Full the tree links as well. A word or substitute that is an
// empty string cannot be copied.
Msrec *DupMsrec(const Msrec *rec);
Msrec *DupMsrec_LinInfo(const Msrec *rec);
Msrec *DupMsrec_Full(const Msrec *rec);

// A record whose word is the KS C 5601 text in the jamo code (form 1
// converts with MakeKsc2Jsc_EX, any other with MakeKsc2Jsc), or a copy of the
// non-empty jamo-code text. No substitute; no sound mark is read.
Msrec *MakeMsrec_KscString(const char *ksc, int form);
Msrec *MakeMsrec_JscString(const char *jsc);

// Replace the text by a copy (the source may lie in the old text); NULL
// clears it and answers 1, an empty text clears it and answers 0.
int SetMsrec_Word(Msrec *rec, const char *jsc);
int SetMsrec_SubWord(Msrec *rec, const char *jsc);
// Free *out and store a fresh copy of the text there.
int PushMsrec_Word(const Msrec *rec, char **out);
int PushMsrec_SubWord(const Msrec *rec, char **out);
inline char *DragMsrec_Word(const Msrec *rec) { return rec ? rec->Word : nullptr; }
inline char *DragMsrec_SubWord(const Msrec *rec) { return rec ? rec->SubWord : nullptr; }
int SetMsrec_Msrif(Msrec *rec, const Msrif *m);
inline Msrif *DragMsrec_Msrif(Msrec *rec) { return rec ? &rec->Msrif : nullptr; }

inline Msrec *DragMsrec_Prev(const Msrec *rec) { return rec ? rec->Prev : nullptr; }
inline Msrec *DragMsrec_Next(const Msrec *rec) { return rec ? rec->Next : nullptr; }
inline Msrec *DragMsrec_Parent(const Msrec *rec) { return rec ? rec->Parent : nullptr; }
inline Msrec *DragMsrec_Left(const Msrec *rec) { return rec ? rec->Left : nullptr; }
inline Msrec *DragMsrec_Right(const Msrec *rec) { return rec ? rec->Right : nullptr; }
inline MsdicH *DragMsrec_MsdicH(const Msrec *rec) { return rec ? rec->MsdicH : nullptr; }
int SetMsrec_MsdicH(Msrec *rec, MsdicH *dic);
int InitMsrec_LinLink(Msrec *rec);
int InitMsrec_BinLink(Msrec *rec);
int InitMsrec_LinkInfo(Msrec *rec); // both groups and the owner

// Order of a dictionary: word (unsigned bytes, a record without a word
// first), then LocPos, then Pm_o, then Pme_o. Only the sign counts.
int CompMsrec_Word(const Msrec *a, const Msrec *b);
int CompMsrec(const Msrec *a, const Msrec *b);

#endif
