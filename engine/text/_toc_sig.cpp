// Annotation records: made for a node, with their style, count, data, owner node and text.
#include "text/_toc_sig.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "text/_toc_lst.h"

// Creates, fills and frees the small record that ties a result to a tree node. The record owns
// only its String, which is copied in and freed on replacement, reset or release; Void and Origin
// are plain pointers that stay the caller's concern.
HGTocSig *NewHGTocSig()
{
    return TocCreate(InitHGTocSig);
}

// Overwrites String without freeing it, so a record already in use must go through ResetHGTocSig.
int InitHGTocSig(HGTocSig *sig)
{
    if (!sig)
        return 0;
    sig->Style = 1;
    sig->String = nullptr;
    sig->Num = 0;
    sig->Void = nullptr;
    sig->Origin = nullptr;
    return 1;
}

// Clears Origin and Void as well, so the owner has to be set again afterwards.
int ResetHGTocSig(HGTocSig *sig)
{
    if (!sig)
        return 0;
    HGMemFree(sig->String);
    return InitHGTocSig(sig);
}

// Returns 1 also when *sig is already NULL; only a NULL sig gives 0.
int FreeHGTocSig(HGTocSig **sig)
{
    if (!sig)
        return 0;
    if (*sig) {
        HGMemFree((*sig)->String);
        HGMemFree(*sig);
        *sig = nullptr;
    }
    return 1;
}

HGTocSig *MakeHGTocSig(void **owner)
{
    if (!owner)
        return nullptr;
    HGTocSig *sig = NewHGTocSig();
    if (sig)
        sig->Origin = *owner;
    return sig;
}

HG_PLAIN_SET(SetHGTocSigStyle, HGTocSig, int, Style)
HG_PLAIN_GET(int, GetHGTocSigStyle, const HGTocSig, Style, 1)
HG_PLAIN_SET(SetHGTocSigNum, HGTocSig, int, Num)
HG_PLAIN_GET(int, GetHGTocSigNum, const HGTocSig, Num, 0)

int SetHGTocSigVoid(HGTocSig *sig, void **p)
{
    // A NULL p is refused, but a p that points to NULL clears the field.
    return sig && p ? TocSet(sig->Void, *p) : 0;
}

HG_PLAIN_GET(void *, GetHGTocSigVoid, const HGTocSig, Void, nullptr)

int SetHGTocSigOrigin(HGTocSig *sig, void **node)
{
    return sig && node ? TocSet(sig->Origin, *node) : 0;
}

HG_PLAIN_GET(void *, GetHGTocSigOrigin, const HGTocSig, Origin, nullptr)

int SetHGTocSigString(HGTocSig *sig, const char *text)
{
    if (!sig)
        return 0;
    char *copy = nullptr;
    if (text) {
        // an empty text is kept as an empty string, not as none
        int n = HGStrLen(text);
        copy = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(n) + 1));
        // On a failed allocation the old String is kept.
        if (!copy)
            return 0;
        HGMemCpy(copy, text, static_cast<size_t>(n));
    }
    HGMemFree(sig->String); // text may be the old String: copied first
    sig->String = copy;
    return 1;
}

int GetHGTocSigString(const HGTocSig *sig, char *buf)
{
    if (!sig || !buf)
        return 0;
    if (sig->String)
        HGStrCpy(buf, sig->String);
    else
        buf[0] = 0;
    return 1;
}
