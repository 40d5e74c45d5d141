// Substitution records in memory: sorted insertion, the balanced search tree, look-ups and removal.
#include "dict/rd_mem.h"

#include "dict/_dic_tpl.h"

// Gives the shared dictionary templates their names for substitution records, so insertion, tree
// building, search and removal all work on the one list and tree held by the handle. Changing the
// behaviour means changing the templates.
int AddMsdicH_Msrec(MsdicH *h, Msrec *rec) { return DicAdd(h, rec); }
int CenteringMsdicH_TopMsrec(MsdicH *h) { return DicCentering(h); }
int UnlinkMsdicH_BinLink(MsdicH *h) { return DicUnlinkTree(h); }
Msrec *BinizeMsdicH(Msrec *first, Msrec *end, int n) { return DicBinize(first, end, n); }

Msrec *GetMsdicH_MidTopMsrec(Msrec *first, Msrec *end, int n, int *k)
{
    return DicMidTop(first, end, n, k);
}

Msrec *FindMsdicH_Word(const MsdicH *h, const char *word) { return DicFindInTree(h, word); }

char *DragMsdicH_LocWord(const MsdicH *h, int i)
{
    Msrec *r = DicLocate(h, i);
    // This is the record's own Word and not a copy, so it must not be freed and lasts no longer
    // than the record's text.
    return r ? r->Word : nullptr;
}

Msrec *LocateMsdicH_Msrec(const MsdicH *h, int i) { return DicLocate(h, i); }
int FindMsdicH_MsrecOrder(const MsdicH *h, const Msrec *rec) { return DicOrder(h, rec); }
int UnlinkMsdicH_Msrec(MsdicH *h, Msrec *rec) { return DicUnlink(h, rec); }
int DelMsdicH_Msrec(MsdicH *h, Msrec **rec) { return DicDel(h, rec); }
MsdicH *MakeMsdicH_RevMsrec(const MsdicH *h) { return DicMakeRev(h); }
