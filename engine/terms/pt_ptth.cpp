// The term extractor's handle: made, emptied and freed, and opened from a profile with its stop-word lists.
#include "terms/pt_ptth.h"

#include "dict/_dic_h.h"
#include "dict/_dic_txt.h"
#include "kit/hgk_field.h"
#include "kit/hgk_fnfl.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "kit/hgk_str.h"
#include "spell/sp_lst.h"

namespace {
// 처리 전 불용어 사전으로 지정한 파일이 없습니다.
const char kNoPreStop[] = "\xc3\xb3\xb8\xae \xc0\xfc \xba\xd2\xbf\xeb\xbe\xee \xbb\xe7\xc0\xfc"
                          "\xc0\xb8\xb7\xce \xc1\xf6\xc1\xa4\xc7\xd1 \xc6\xc4\xc0\xcf\xc0\xcc "
                          "\xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9.";
// 처리 후 불용어 사전으로 지정한 파일이 없습니다.
const char kNoPostStop[] = "\xc3\xb3\xb8\xae \xc8\xc4 \xba\xd2\xbf\xeb\xbe\xee \xbb\xe7\xc0\xfc"
                           "\xc0\xb8\xb7\xce \xc1\xf6\xc1\xa4\xc7\xd1 \xc6\xc4\xc0\xcf\xc0\xcc "
                           "\xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9.";

// The members in order; false when one cannot be released.
bool releaseMembers(PttH *h)
{
    bool ok = ResetMrpH(h);
    if (h->PrePttStop && !FreeMdicH(&h->PrePttStop))
        ok = false;
    if (h->PostPttStop && !FreeMdicH(&h->PostPttStop))
        ok = false;
    return ok;
}

// The stop-word list that key names, joined to base, into *out (left NULL
// when the value names none); false after the messages that say why.
bool loadStop(const char *profile, const char *base, const char *key, const char *missing,
              MdicH **out)
{
    char value[DICMAN_VALUE_SIZE];
    ReadDicman_Value(profile, key, value);
    if (HGStrLen(value) < 2)
        return true;
    // Joined whole, so that a name too long to open is shown as it is.
    char name[2 * DICMAN_VALUE_SIZE];
    HGStrCat(HGStrCpy(name, base), value);
    if (HGStrLen(name) >= DICMAN_NAME_SIZE || !HGFileExist(name)) {
        HGMsgConBox(missing, HGMSG_TITLE_WARNING, 0);
        HGMsgConBox(name, HGMSG_TITLE_WARNING, 0);
        return false;
    }
    *out = LoadMdicH_TextFile(name, 1, 1);
    if (!*out) {
        HGMsgConBox(HGMsgString(4), HGMSG_TITLE_ERROR, 0);
        HGMsgConBox(name, HGMSG_TITLE_WARNING, 0);
        return false;
    }
    return true;
}
} // namespace

PttH *CreatePttH()
{
    return SpCreateSound(InitPttH, FreePttH);
}

int InitPttH(PttH *h)
{
    if (!h)
        return 0;
    h->PrePttStop = nullptr;
    h->PostPttStop = nullptr;
    return InitMrpH(h) && SetPtopt_Default(h);
}

int FreePttH(PttH **ph)
{
    return SpFreeSound(ph, releaseMembers);
}

int ResetPttH(PttH *h)
{
    return h && releaseMembers(h) && InitPttH(h);
}

PttH *LoadPttH(const char *profile)
{
    if (!profile)
        return nullptr;
    MrpH *mrp = MakeMrpH(profile, 3);
    if (!mrp)
        return nullptr;
    PttH *h = CreatePttH();
    if (!h) {
        FreeMrpH(&mrp);
        return nullptr;
    }
    // The analyser part takes over what the block holds (the empty part
    // owns nothing); no record has been read, so none names the old block.
    static_cast<MrpH &>(*h) = *mrp;
    HGMemFree(mrp);
    char base[DICMAN_VALUE_SIZE];
    ReadDicman_Base(profile, nullptr, base);
    if (!loadStop(profile, base, "PRESTOP", kNoPreStop, &h->PrePttStop) ||
        !loadStop(profile, base, "POSTSTOP", kNoPostStop, &h->PostPttStop)) {
        FreePttH(&h);
        return nullptr;
    }
    return h;
}

int UnLoadPttH(PttH *h)
{
    return ResetPttH(h);
}

int IsActivePttH(const PttH *h)
{
    return h && IsActiveMdcsH(&h->Mdcs) ? 1 : 0;
}

MrpH *DragPttH_MrpH(PttH *h)
{
    return h;
}

HG_PLAIN_GET(MdicH *, DragPttH_PrePttStop, PttH, PrePttStop, nullptr)
HG_PLAIN_GET(MdicH *, DragPttH_PostPttStop, PttH, PostPttStop, nullptr)
HG_PLAIN_ADDR(Ptopt *, DragPttH_Ptopt, PttH, Options)

int IsActivePttH_PrePttStop(const PttH *h)
{
    return h && h->PrePttStop ? 1 : 0;
}

int IsActivePttH_PostPttStop(const PttH *h)
{
    return h && h->PostPttStop ? 1 : 0;
}

int IsActivePttH_PttStop(const PttH *h)
{
    return IsActivePttH_PrePttStop(h) || IsActivePttH_PostPttStop(h) ? 1 : 0;
}
