#include "dict/_mrec_k.h"

#include "codes/_ks2js.h"
#include "kit/hgk_mem.h"

Mrec *MakeMrec_KscString(const char *ksc, int form)
{
    if (!ksc || !*ksc)
        return nullptr;
    char *jsc = form == 1 ? MakeKsc2Jsc_EX(ksc) : MakeKsc2Jsc(ksc);
    if (!jsc)
        return nullptr;
    Mrec *rec = MakeMrec_JscString(jsc);
    HGMemFree(jsc);
    return rec;
}
