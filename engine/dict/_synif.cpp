// The synonym block: its id, and the block made, copied and freed whole.
#include "dict/_synif.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

// Hands out blocks already zeroed, so a new or reset one has id 0, the value its getter gives for
// no id.
Synif *CreateSynif()
{
    Synif *s = static_cast<Synif *>(HGMemAlloc(sizeof(Synif)));
    if (s)
        InitSynif(s);
    return s;
}

int InitSynif(Synif *s)
{
    if (!s)
        return 0;
    HGMemSet(s, 0, sizeof(Synif));
    return 1;
}

int FreeSynif(Synif **ps)
{
    if (!ps)
        return 0;
    HGMemFree(*ps);
    *ps = nullptr;
    return 1;
}

int ResetSynif(Synif *s)
{
    return InitSynif(s);
}

Synif *DupSynif(const Synif *s)
{
    if (!s)
        return nullptr;
    Synif *d = CreateSynif();
    // The bytes are copied unchecked, so a SynID below 1 is carried over as it stands.
    if (d)
        HGMemCpy(d, s, sizeof(Synif));
    return d;
}

HG_PLAIN_SET(SetSynif_SynID, Synif, int, SynID)
