// One morpheme of an analysis reading: an owned copy of a dictionary record.
#ifndef KSP_ANALYSIS_MR_MAREC_H
#define KSP_ANALYSIS_MR_MAREC_H

struct Mrec;

// The copy keeps the dictionary record's list and tree links and owner as
// borrowed pointers, so its homographs stay reachable.
struct Marec {
    struct Mrec *Mrec; // owned, DupMrec_Full
    Marec *Prev;
    Marec *Next;
};

Marec *CreateMarec();
int InitMarec(Marec *m);
int InitMarec_Link(Marec *m);
int FreeMarec(Marec **pm);
int ResetMarec(Marec *m);
// Replaces the held record by a copy of rec (NULL leaves none, answer 1),
// in the held record's blocks where they serve; 0 leaves none.
int SetMarec_Mrec(Marec *m, const Mrec *rec);
Marec *MakeMarec(const Mrec *rec);
// Unlinked element with a copy of the held record.
Marec *DupMarec(const Marec *m);
Mrec *DragMarec_Mrec(const Marec *m);
Marec *DragMarec_Prev(const Marec *m);
Marec *DragMarec_Next(const Marec *m);

#endif
