// Records in memory: sorted insertion, the balanced search tree, look-ups and removal.
#include "dict/_dic_mem.h"

#include "dict/_dic_tpl.h"

int AddMdicH_Mrec(MdicH *h, Mrec *rec) { return DicAdd(h, rec); }
int CenteringMdicH_TopMrec(MdicH *h) { return DicCentering(h); }
int UnlinkMdicH_BinLink(MdicH *h) { return DicUnlinkTree(h); }
Mrec *BinizeMdicH(Mrec *first, Mrec *end, int n) { return DicBinize(first, end, n); }

Mrec *GetMdicH_MidTopMrec(Mrec *first, Mrec *end, int n, int *k)
{
    return DicMidTop(first, end, n, k);
}

Mrec *FindMdicH_Word(const MdicH *h, const char *word)
{
    Mrec *node = DicFindInTree(h, word);
    // Equal words can lie on either side of a node once the tree has been rebalanced, so the
    // search may stop at a later homograph. Three homographs alone in the list have the second as
    // root (3 / 2 + 1 = 2), and one step back reaches the first.
    while (node && node->Prev && HGStrCmp(node->Prev->Word, word) == 0)
        node = node->Prev;
    return node;
}

char *DragMdicH_LocWord(const MdicH *h, int i)
{
    Mrec *r = DicLocate(h, i);
    // The text stays the record's own, so callers must not free it.
    return r ? r->Word : nullptr;
}

Mrec *LocateMdicH_Mrec(const MdicH *h, int i) { return DicLocate(h, i); }
int FindMdicH_MrecOrder(const MdicH *h, const Mrec *rec) { return DicOrder(h, rec); }
int UnlinkMdicH_Mrec(MdicH *h, Mrec *rec) { return DicUnlink(h, rec); }
int DelMdicH_Mrec(MdicH *h, Mrec **rec) { return DicDel(h, rec); }
MdicH *MakeMdicH_RevMrec(const MdicH *h) { return DicMakeRev(h); }
