// One reading of a word: a content part and a function part.
#ifndef KSP_ANALYSIS_MR_MARES_H
#define KSP_ANALYSIS_MR_MARES_H

#include "analysis/mr_mrcln.h"

struct Mares {
    int ThinkMode; // 1 for a guessed reading
    int MaID;      // 1-based place in its Mrsln
    Mrcln ci;      // free morphemes
    Mrcln fi;      // bound morphemes; may be empty
    Mares *Prev;
    Mares *Next;
};

Mares *CreateMares();
int InitMares(Mares *r);
int InitMares_Link(Mares *r);
int FreeMares(Mares **pr);
int ResetMares(Mares *r);
// Unlinked copy: ThinkMode, MaID and both parts with their LnErrFlag.
Mares *DupMares(const Mares *r);
Mares *MakeMares_Mrcln_ci(const Mrcln *ci);
// New string: the content words, then the function words.
char *ExtractMares_JscString(const Mares *r);
int IsNonStdMares(const Mares *r);
int CheckMares_SynID(const Mares *r, int *ciSyn, int *fiSyn);
Mrcln *CheckMares_AttachFormMrcln(Mares *r);

int SetMares_ThinkMode(Mares *r, int mode);
int GetMares_ThinkMode(const Mares *r);
int GetMares_MaID(const Mares *r);
Mrcln *DragMares_ci(Mares *r);
Mrcln *DragMares_fi(Mares *r);
Mares *DragMares_Prev(const Mares *r);
Mares *DragMares_Next(const Mares *r);

#endif
