// The semantic block: made, reset, copied and freed whole.
#include "dict/_semif.h"

#include "kit/hgk_mem.h"

// Handles the block as one opaque run of bytes: creation and reset both zero it through InitSemif,
// and a duplicate is a new block overwritten with the source, which its caller must free.
Semif *CreateSemif()
{
    Semif *s = static_cast<Semif *>(HGMemAlloc(sizeof(Semif)));
    if (s)
        InitSemif(s);
    return s;
}

int InitSemif(Semif *s)
{
    if (!s)
        return 0;
    HGMemSet(s, 0, sizeof(Semif));
    return 1;
}

int FreeSemif(Semif **ps)
{
    if (!ps)
        return 0;
    HGMemFree(*ps);
    *ps = nullptr;
    return 1;
}

int ResetSemif(Semif *s)
{
    return InitSemif(s);
}

Semif *DupSemif(const Semif *s)
{
    if (!s)
        return nullptr;
    Semif *d = CreateSemif();
    if (d)
        HGMemCpy(d, s, sizeof(Semif));
    return d;
}
