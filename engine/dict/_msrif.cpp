// The block of a substitution record: made, reset and freed, and its fields.
#include "dict/_msrif.h"

#include "dict/_dic_tpl.h"
#include "kit/hgk_field.h"

// Gives a record block its fresh state and exposes its fields through generated accessors;
// creation passes InitMsrif to the shared template and reset calls it directly, so one function
// defines the starting values.
Msrif *CreateMsrif() { return DicCreate(InitMsrif); }

int InitMsrif(Msrif *m)
{
    if (!m)
        return 0;
    // Clears the whole block, the rule included. The defaults that are not zero have to be set
    // after this, or the fill would wipe them.
    HGMemSet(m, 0, sizeof(Msrif));
    m->RecSt = 'i';
    m->LocPos = -1;
    for (int32_t &r : m->Res)
        r = -1;
    return 1;
}

int FreeMsrif(Msrif **pm) { return DicFreeBlock<Msrif>(pm, nullptr); }
int ResetMsrif(Msrif *m) { return InitMsrif(m); }

HG_PLAIN_SET(SetMsrif_RecSt, Msrif, int, RecSt)
HG_PLAIN_GET(int, GetMsrif_RecSt, const Msrif, RecSt, 'i')
HG_PLAIN_SET(SetMsrif_LocPos, Msrif, int, LocPos)
HG_PLAIN_GET(int, GetMsrif_LocPos, const Msrif, LocPos, -1)
HG_PLAIN_SET(SetMsrif_Pm_o, Msrif, int, Pm_o)
HG_PLAIN_GET(int, GetMsrif_Pm_o, const Msrif, Pm_o, 0)
HG_PLAIN_SET(SetMsrif_Pme_o, Msrif, int, Pme_o)
HG_PLAIN_GET(int, GetMsrif_Pme_o, const Msrif, Pme_o, 0)
HG_PLAIN_SET(SetMsrif_Pm_s, Msrif, int, Pm_s)
HG_PLAIN_GET(int, GetMsrif_Pm_s, const Msrif, Pm_s, 0)
HG_PLAIN_SET(SetMsrif_Pme_s, Msrif, int, Pme_s)
HG_PLAIN_GET(int, GetMsrif_Pme_s, const Msrif, Pme_s, 0)
HG_PLAIN_ADDR(Sbrule *, DragMsrif_Sbrule, Msrif, Sbrule)
