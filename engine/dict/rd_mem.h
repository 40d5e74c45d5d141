// Substitution dictionaries in memory: records in a sorted list and a search
// tree that is rebuilt balanced every 1,500 additions.
#ifndef KSP_DICT_RD_MEM_H
#define KSP_DICT_RD_MEM_H

#include "dict/_mrrd_h.h"

// Links rec in CompMsrec order (ownership passes).
int AddMsdicH_Msrec(MsdicH *h, Msrec *rec);
int CenteringMsdicH_TopMsrec(MsdicH *h);
int UnlinkMsdicH_BinLink(MsdicH *h);
// Root of a balanced tree over the n records from first to end.
Msrec *BinizeMsdicH(Msrec *first, Msrec *end, int n);
// The k-th record from first, k = n / 2 + 1 (also given back through k).
Msrec *GetMsdicH_MidTopMsrec(Msrec *first, Msrec *end, int n, int *k);
// A record of the word: the first met on the tree's search path, not
// necessarily the first of its run; NULL when absent.
Msrec *FindMsdicH_Word(const MsdicH *h, const char *word);
// Record i (0-based) of the list and its word.
char *DragMsdicH_LocWord(const MsdicH *h, int i);
Msrec *LocateMsdicH_Msrec(const MsdicH *h, int i);
// 1-based place of rec in the list; -1 when absent.
int FindMsdicH_MsrecOrder(const MsdicH *h, const Msrec *rec);
int UnlinkMsdicH_Msrec(MsdicH *h, Msrec *rec);
int DelMsdicH_Msrec(MsdicH *h, Msrec **rec);
// New in-memory dictionary of copies whose words are reversed by character;
// the substitutes are copied as they are.
MsdicH *MakeMsdicH_RevMsrec(const MsdicH *h);

#endif
