// One dictionary morpheme: its attribute block, its word in the jamo code,
// optional synonym and semantic blocks, list and tree links and its owner.
#ifndef KSP_DICT__MREC_H
#define KSP_DICT__MREC_H

#include "dict/_mrcif.h"
#include "dict/_semif.h"
#include "dict/_synif.h"

struct MdicH;

// A record is its attribute block: every Mrcif accessor takes an Mrec*.
// It owns Word, Synif and Semif; the links and the owner are borrowed.
struct Mrec : Mrcif {
    char *Word;
    struct Synif *Synif;
    struct Semif *Semif;
    Mrec *Prev;
    Mrec *Next;
    Mrec *Parent;
    Mrec *Left;
    Mrec *Right;
    struct MdicH *MdicH;
};

Mrec *CreateMrec();
int InitMrec(Mrec *rec);
int FreeMrec(Mrec **prec);
int ResetMrec(Mrec *rec);

// Copies of the block, the word, the blocks present and the owner; _LinInfo
// also copies Prev and Next, _Full the tree links as well.
Mrec *DupMrec(const Mrec *rec);
Mrec *DupMrec_LinInfo(const Mrec *rec);
Mrec *DupMrec_Full(const Mrec *rec);
// d becomes what DupMrec_Full(s) makes, in d's own blocks: its word buffer is
// kept when s's word fits in it. 0 when an allocation failed (d then holds
// part of both).
int CopyMrec_Full(Mrec *d, const Mrec *s);

// A record of a jamo-code word; a leading "+", "-" or "*" sets the final
// sound 32, 64 or 96 instead of the word's own. Part of speech 0.
Mrec *MakeMrec_JscString(const char *jsc);

int SetMrec_Mrcif(Mrec *rec, const Mrcif *m);
inline Mrcif *DragMrec_Mrcif(Mrec *rec) { return rec; }
int SetMrec_Word(Mrec *rec, const char *jsc);
inline char *DragMrec_Word(const Mrec *rec) { return rec ? rec->Word : nullptr; }
// Frees *out and stores a fresh copy of the word there.
int PushMrec_Word(const Mrec *rec, char **out);
// The jamo byte at index i of the word (the last for i < 0); 0 for a byte
// that is no jamo and for i past the end.
int GetMrec_WordJscode(const Mrec *rec, int i);

inline Synif *DragMrec_Synif(const Mrec *rec) { return rec ? rec->Synif : nullptr; }
inline Semif *DragMrec_Semif(const Mrec *rec) { return rec ? rec->Semif : nullptr; }
inline Mrec *DragMrec_Prev(const Mrec *rec) { return rec ? rec->Prev : nullptr; }
inline Mrec *DragMrec_Next(const Mrec *rec) { return rec ? rec->Next : nullptr; }
inline Mrec *DragMrec_Parent(const Mrec *rec) { return rec ? rec->Parent : nullptr; }
inline Mrec *DragMrec_Left(const Mrec *rec) { return rec ? rec->Left : nullptr; }
inline Mrec *DragMrec_Right(const Mrec *rec) { return rec ? rec->Right : nullptr; }
inline MdicH *DragMrec_MdicH(const Mrec *rec) { return rec ? rec->MdicH : nullptr; }
int SetMrec_MdicH(Mrec *rec, MdicH *dic);
int InitMrec_LinLink(Mrec *rec);
int InitMrec_BinLink(Mrec *rec);
int InitMrec_LinkInfo(Mrec *rec);

// Order of a dictionary: word (unsigned bytes, a record without a word
// first), then LocPos, then part of speech. Only the sign counts.
int CompMrec_Word(const Mrec *a, const Mrec *b);
// The first record of rec's homograph run: rec, or the records of its word
// linked before it.
const Mrec *FirstMrec_Homograph(const Mrec *rec);
inline Mrec *FirstMrec_Homograph(Mrec *rec)
{
    return const_cast<Mrec *>(FirstMrec_Homograph(static_cast<const Mrec *>(rec)));
}
int CompMrec(const Mrec *a, const Mrec *b);

// Final-sound class of the word's last character.
short ThinkMrecSound(const Mrec *rec);

#endif
