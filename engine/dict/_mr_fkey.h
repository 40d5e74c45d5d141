// Record-position index of a dictionary on disk, and the look-ups that load
// only the records on their binary-search paths.
#ifndef KSP_DICT__MR_FKEY_H
#define KSP_DICT__MR_FKEY_H

#include "dict/_dic_h.h"
#include "dict/_mr_look.h"
#include "dict/_mr_pos.h"

// Record i's file offset is slot i % MRECPOS_SLOTS of block i / MRECPOS_SLOTS.
struct MdicFkey {
    int PosNum; // blocks
    MrecPos *HeadPos;
    MrecPos *TailPos;
};

MdicFkey *CreateMdicFkey();
int InitMdicFkey(MdicFkey *k);
int FreeMdicFkey(MdicFkey **k);
int FreeMdicFkey_Pos(MdicFkey *k);
int ResetMdicFkey(MdicFkey *k);
// Appends a block (ownership passes).
int AddMdicFkey_Pos(MdicFkey *k, MrecPos *p);
// Fresh blocks (all -1) for n records (n at least 1); 0 leaves it empty.
int RemakeMdicFkey_Pos(MdicFkey *k, int n);
// Empties or creates *k, with blocks for n records when n is above 0.
int RemakeMdicFkey(MdicFkey **k, int n);
int SetMdicFkey_Pos(MdicFkey *k, int offset, int i);
// -1 outside the blocks.
int GetMdicFkey_Pos(const MdicFkey *k, int i);
int IsMdicFkeyLoaded(const MdicH *h);

// Record i read from the file (offset from the index in memory, else from
// the file's own index); NULL on failure.
Mrec *CatchMdicFkey_Mrec(MdicH *h, int i);
Mrec *GotoMdicFkey_Mrec(MdicH *h, int i);
// Frees *out and puts record i read from the file there.
int PushMdicFkey_Mrec(MdicH *h, int i, Mrec **out);
// Record i in memory, loading it and the records on its search path.
Mrec *LoadMdicFkey_Mrec(MdicH *h, int i);
// From rec (number i), the last record in direction dir (1 forward, 0
// backward) whose word is word; NULL when a record cannot be loaded.
Mrec *PreloadMdicH_Fkey(MdicH *h, const char *word, Mrec *rec, int i, int dir);
// First record of the word's homographs; NULL when absent.
Mrec *FindMdicH_FkeyWord(MdicH *h, const char *word);
// The same; *extends is 1 when some longer word of the dictionary begins
// with word (also after a record failed to read), so that a caller trying
// ever longer beginnings of a text knows when to stop.
Mrec *FindMdicH_FkeyWordExtends(MdicH *h, const char *word, int *extends);
// The same, saying too whether a record could not be read: the answer is
// then no answer to keep.
// len: the word's length when the caller knows it, else -1.
Mrec *LookMdicH_FkeyWord(MdicH *h, const char *word, bool *failed, bool *extends,
                         int len = -1);
// LookMdicH_FkeyKey past the cache's answer.
Mrec *AskMdicH_FkeyKey(MdicH *h, const MdicLookKey *k, bool *failed, bool *extends);
// The same for a key's word: the cache's answer is given here, the rest
// asked out of line.
inline Mrec *LookMdicH_FkeyKey(MdicH *h, const MdicLookKey *k, bool *failed, bool *extends)
{
    if (h && h->Look && h->RecNum > 0 && h->MdicFkey && k->Len > 0) {
        const MdicLookSlot *s = &h->Look->Slot[k->Slot];
        if (HoldsMdicLook(s, h->Look->Age, k)) {
            *failed = false;
            *extends = s->Extends;
            return s->Rec;
        }
    }
    return AskMdicH_FkeyKey(h, k, failed, extends);
}
// 0 when two neighbours of the loaded list carry the same LocPos.
int CheckMdicH_FkeyValid(const MdicH *h);

#endif
