// All readings of one word.
#ifndef KSP_ANALYSIS_MR_MRSLN_H
#define KSP_ANALYSIS_MR_MRSLN_H

#include "analysis/mr_mares.h"

// Readings hold borrowed links into the analyser's dictionaries: a list
// must not outlive its MrpH.
struct Mrsln {
    char *JscWord; // owned copy of the analysed word
    int LinkNum;
    Mares *Head;
    Mares *Tail;
};

Mrsln *CreateMrsln();
int InitMrsln(Mrsln *l);
int FreeMrsln(Mrsln **pl);
// Frees every reading; the word stays.
int FreeMrsln_Mares(Mrsln *l);
int ResetMrsln(Mrsln *l);
Mrsln *MakeMrsln_JscWord(const char *jsc);
Mrsln *MakeMrsln(const Mares *r);
Mrsln *DupMrsln(const Mrsln *l);
int SetMrsln_JscWord(Mrsln *l, const char *jsc);
char *DragMrsln_JscWord(const Mrsln *l);
int SetMrsln_LinkNum(Mrsln *l, int n);
int GetMrsln_LinkNum(const Mrsln *l);
Mares *DragMrsln_Head(const Mrsln *l);
Mares *DragMrsln_Tail(const Mrsln *l);

// Appends the caller's reading (the list owns it); its MaID becomes the new
// count.
int AddMrsln_Mares(Mrsln *l, Mares *r);
// Appends a copy: the way an accepted reading is delivered.
int AdoptMrsln_Mares(Mrsln *l, const Mares *r);
int GrowMrsln_Mares(Mrsln *dst, const Mrsln *src);
// 0-based; NULL outside 0..LinkNum-1.
Mares *LocateMrsln_Mares(const Mrsln *l, int index);
// 1-based position, 0 when absent.
int FindMrsln_Order(const Mrsln *l, const Mares *r);
// NULL outside 1..LinkNum.
Mares *FindMrsln_Mares_MaID(const Mrsln *l, int id);
int ControlMrsln_Mares_MaID(Mrsln *l);
// Removes the reading without freeing it and renumbers the list.
int UnlinkMrsln_Mares(Mrsln *l, Mares *r);
int DelMrsln_Mares(Mrsln *l, Mares **pr);

int CheckMrsln_SynID(const Mrsln *l, int *ciSyn, int *fiSyn);
Mares *CheckMrsln_AttachFormMares(Mrsln *l);
// Delete the readings whose last function record is an attaching ending
// (13), particle (12), either, or a particle of the space type.
int CompactMrsln_Mares_AttachTre(Mrsln *l);
int CompactMrsln_Mares_AttachPar(Mrsln *l);
int CompactMrsln_Mares_AttachFunword(Mrsln *l);
int CompactMrsln_Mares_SpacePar(Mrsln *l);
// *found 1 when the last content record of some reading has honorific
// type 16.
int CheckMrsln_HonorLxm(const Mrsln *l, int *found);

#endif
