// The analyser handle: made, reset and freed, or made with its dictionaries from a profile.
#include "analysis/ma_mrph.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

// Makes, resets and frees the analyser handle, a block holding its dictionary set and options by
// value. A new handle starts empty with default options; the profile route then loads a set and
// copies its pointers in. From then on the handle owns those dictionaries, and resetting or
// freeing it releases them.
MrpH *CreateMrpH()
{
    MrpH *h = static_cast<MrpH *>(HGMemAlloc(sizeof(MrpH)));
    if (h)
        InitMrpH(h);
    return h;
}

int InitMrpH(MrpH *h)
{
    if (!h)
        return 0;
    return InitMdcsH(&h->Mdcs) && InitMaopt(&h->Opt);
}

int FreeMrpH(MrpH **ph)
{
    if (!ph)
        return 0;
    if (!*ph)
        return 1;
    int ok = ResetMdcsH(&(*ph)->Mdcs);
    ResetMaopt(&(*ph)->Opt);
    HGMemFree(*ph);
    *ph = nullptr;
    return ok;
}

int ResetMrpH(MrpH *h)
{
    if (!h)
        return 0;
    int ok = ResetMdcsH(&h->Mdcs);
    ResetMaopt(&h->Opt);
    // InitMrpH stands first in the test so that it runs even when releasing the set failed; that
    // failure still shows in the answer.
    return InitMrpH(h) && ok;
}

MrpH *MakeMrpH_Ext(const char *profile, const char *dir, int mode)
{
    if (!profile)
        return nullptr;
    MrpH *h = CreateMrpH();
    if (!h)
        return nullptr;
    // The look-ups go off before loading, so a failure here has only the bare handle to free.
    if (mode == 3 &&
        !(SetMaopt_User_Use(&h->Opt, 0) && SetMaopt_Adsf_Use(&h->Opt, 0) &&
          SetMaopt_Klsf_Use(&h->Opt, 0) && SetMaopt_Jlsf_Use(&h->Opt, 0))) {
        FreeMrpH(&h);
        return nullptr;
    }
    MdcsH *set = LoadMdcsH_Ext(profile, dir, mode);
    if (!set) {
        FreeMrpH(&h);
        return nullptr;
    }
    // The set's dictionaries move into the handle; only its block is freed.
    h->Mdcs = *set;
    HGMemFree(set);
    return h;
}

MrpH *MakeMrpH(const char *profile, int mode)
{
    return MakeMrpH_Ext(profile, nullptr, mode);
}

HG_PLAIN_ADDR(MdcsH *, DragMrpH_MdcsH, MrpH, Mdcs)
HG_PLAIN_ADDR(Maopt *, DragMrpH_Maopt, MrpH, Opt)
