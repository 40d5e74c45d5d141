// A record made from a KS C 5601 word.
#include "dict/_mrec_k.h"

#include "codes/_ks2js.h"

Mrec *MakeMrec_KscString(const char *ksc, int form)
{
    if (!ksc || !*ksc)
        return nullptr;
    return WithKsc2Jsc(ksc, nullptr, MakeMrec_JscString, form == 1 ? MakeKsc2Jsc_EX : MakeKsc2Jsc);
}
