// A small list of records in insertion order; it owns them.
#ifndef KSP_DICT__DIC_SEMI_H
#define KSP_DICT__DIC_SEMI_H

#include "dict/_mrec.h"

struct MdicSemiH {
    int MrecNum;
    Mrec *HeadMrec;
    Mrec *TailMrec;
};

MdicSemiH *CreateMdicSemiH();
int InitMdicSemiH(MdicSemiH *s);
int FreeMdicSemiH(MdicSemiH **s);
int FreeMdicSemiH_Mrec(MdicSemiH *s);
int ResetMdicSemiH(MdicSemiH *s);
// pos 0..count-1 inserts before that record, any other pos appends.
int InsMdicSemiH_Mrec(MdicSemiH *s, Mrec *rec, int pos);
int AdoptMdicSemiH_Mrec(MdicSemiH *s, const Mrec *rec);
MdicSemiH *MakeMdicSemiH(const Mrec *rec);

#endif
