// Look-ups in a substitution dictionary on disk, which load only the records
// on their binary-search paths through the record-position index.
#ifndef KSP_DICT_RD_FKEY_H
#define KSP_DICT_RD_FKEY_H

#include "dict/_mr_fkey.h"
#include "dict/_mrrd_h.h"

int IsMsdicFkeyLoaded(const MsdicH *h);

// Record i read from the file (offset from the index in memory, else from
// the file's own index); NULL on failure. Records read from the file have
// no owner.
Msrec *CatchMdicFkey_Msrec(MsdicH *h, int i);
Msrec *GotoMdicFkey_Msrec(MsdicH *h, int i);
// Frees *out and puts record i read from the file there.
int PushMdicFkey_Msrec(MsdicH *h, int i, Msrec **out);
// Record i in memory, loading it and the records on its search path.
Msrec *LoadMdicFkey_Msrec(MsdicH *h, int i);
// From rec (number i), the last record in direction dir (1 forward, 0
// backward) whose word is word; NULL when a record cannot be loaded.
Msrec *PreloadMsdicH_Fkey(MsdicH *h, const char *word, Msrec *rec, int i, int dir);
// First record of the word's run; NULL when absent.
Msrec *FindMsdicH_FkeyWord(MsdicH *h, const char *word);
// First record of the word's run whose rule category is sbst (1..5); NULL
// when there is none.
Msrec *FindMsdicH_FkeyWordAndSbst(MsdicH *h, const char *word, int sbst);
// 0 when two neighbours of the loaded list carry the same LocPos.
int CheckMsdicH_FkeyValid(const MsdicH *h);

#endif
