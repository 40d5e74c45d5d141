// Dictionaries in memory: records in a sorted list and a search tree that is
// rebuilt balanced every 1,500 additions.
#ifndef KSP_DICT__DIC_MEM_H
#define KSP_DICT__DIC_MEM_H

#include "dict/_dic_h.h"

constexpr int MDIC_CENTERING_STEP = 1500;

// Links rec in CompMrec order (ownership passes).
int AddMdicH_Mrec(MdicH *h, Mrec *rec);
int CenteringMdicH_TopMrec(MdicH *h);
int UnlinkMdicH_BinLink(MdicH *h);
// Root of a balanced tree over the n records from first to end.
Mrec *BinizeMdicH(Mrec *first, Mrec *end, int n);
// The k-th record from first, k = n / 2 + 1 (also given back through k).
Mrec *GetMdicH_MidTopMrec(Mrec *first, Mrec *end, int n, int *k);
// First record of the word's homographs; NULL when absent.
Mrec *FindMdicH_Word(const MdicH *h, const char *word);
// Record i (0-based) of the list and its word.
char *DragMdicH_LocWord(const MdicH *h, int i);
Mrec *LocateMdicH_Mrec(const MdicH *h, int i);
// 1-based place of rec in the list; -1 when absent.
int FindMdicH_MrecOrder(const MdicH *h, const Mrec *rec);
int UnlinkMdicH_Mrec(MdicH *h, Mrec *rec);
int DelMdicH_Mrec(MdicH *h, Mrec **rec);
// New in-memory dictionary of copies whose words are reversed by character.
MdicH *MakeMdicH_RevMrec(const MdicH *h);

#endif
