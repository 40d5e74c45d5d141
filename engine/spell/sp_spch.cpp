// The checker handle: made, emptied and freed member by member, and opened from a profile.
#include "spell/sp_spch.h"

#include "dict/rd_file.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "spell/sp_lst.h"

namespace {
// 맞춤법 검사에서 사용하는 형태소 치환 사전이 지정되지 않았습니다.
const char kNoSub[] = "\xb8\xc2\xc3\xe3\xb9\xfd \xb0\xcb\xbb\xe7\xbf\xa1\xbc\xad \xbb\xe7\xbf\xeb"
                      "\xc7\xcf\xb4\xc2 \xc7\xfc\xc5\xc2\xbc\xd2 \xc4\xa1\xc8\xaf \xbb\xe7\xc0\xfc"
                      "\xc0\xcc \xc1\xf6\xc1\xa4\xb5\xc7\xc1\xf6 \xbe\xca\xbe\xd2\xbd\xc0\xb4\xcf"
                      "\xb4\xd9.";
// 맞춤법 검사에서 사용하는 형태소 치환 사전을 읽을 수 없습니다.
const char kSubUnreadable[] = "\xb8\xc2\xc3\xe3\xb9\xfd \xb0\xcb\xbb\xe7\xbf\xa1\xbc\xad "
                              "\xbb\xe7\xbf\xeb\xc7\xcf\xb4\xc2 \xc7\xfc\xc5\xc2\xbc\xd2 "
                              "\xc4\xa1\xc8\xaf \xbb\xe7\xc0\xfc\xc0\xbb \xc0\xd0\xc0\xbb "
                              "\xbc\xf6 \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9.";

// The members in order; false at the first that cannot be released.
bool releaseMembers(SpcH *h)
{
    return ResetMrpH(h) && ResetMsdicH(&h->Sub) && ResetMdicH(&h->Attach) &&
           ResetMdicH(&h->Space) && ResetMdicH(&h->Ignore) && ResetMsdicH(&h->Replace) &&
           ResetSrcln(&h->Result) && ResetIgrln(&h->IgnoreOnce);
}

// The substitution dictionary named by "SUB" in the directory the analyser
// was opened in; NULL after the message that says why.
MsdicH *openSub(const char *profile, const char *dir)
{
    char base[DICMAN_VALUE_SIZE], value[DICMAN_VALUE_SIZE], name[DICMAN_NAME_SIZE];
    if (!ReadDicman_Base(profile, dir, base))
        return nullptr; // the analyser has refused this directory already
    ReadDicman_Value(profile, "SUB", value);
    if (!*value) {
        HGMsgConBox(kNoSub, HGMSG_TITLE_ERROR, 0);
        return nullptr;
    }
    MsdicH *sub = JoinDicman_Name(base, value, name) ? OpenMsdicH(name) : nullptr;
    if (!sub)
        HGMsgConBox(kSubUnreadable, HGMSG_TITLE_ERROR, 0);
    return sub;
}
} // namespace

SpcH *CreateSpcH()
{
    return SpCreateSound(InitSpcH, FreeSpcH);
}

int InitSpcH(SpcH *h)
{
    if (!h)
        return 0;
    return InitMrpH(h) && InitMsdicH(&h->Sub) && InitMdicH(&h->Attach) &&
           InitMdicH(&h->Space) && InitMdicH(&h->Ignore) && InitMsdicH(&h->Replace) &&
           SetScopt_Default(h) && InitSrcln(&h->Result) && InitIgrln(&h->IgnoreOnce);
}

int FreeSpcH(SpcH **ph)
{
    return SpFreeSound(ph, releaseMembers);
}

int ResetSpcH(SpcH *h)
{
    return h && releaseMembers(h) && InitSpcH(h);
}

SpcH *LoadSpcH_Ext(const char *profile, const char *dir)
{
    if (!profile)
        return nullptr;
    MrpH *mrp = MakeMrpH_Ext(profile, dir, 2);
    if (!mrp)
        return nullptr;
    MsdicH *sub = openSub(profile, dir);
    SpcH *h = sub ? CreateSpcH() : nullptr;
    if (!h || !SetMaopt_BodyAndTre_Exc(&mrp->Opt, GetScopt_MA_BodyAndTre_Exc(h)) ||
        !SetMaopt_BodyTre_JongInc(&mrp->Opt, GetScopt_BodyTre_JongInc(h))) {
        FreeSpcH(&h);
        FreeMrpH(&mrp);
        FreeMsdicH(&sub);
        return nullptr;
    }
    // The members take over what the two blocks hold (the empty members own
    // nothing); no record has been read, so none names the old blocks.
    static_cast<MrpH &>(*h) = *mrp;
    HGMemFree(mrp);
    h->Sub = *sub;
    HGMemFree(sub);
    return h;
}

SpcH *LoadSpcH(const char *profile)
{
    return profile ? LoadSpcH_Ext(profile, nullptr) : nullptr;
}

int UnLoadSpcH(SpcH *h)
{
    return ResetSpcH(h);
}

int IsActiveSpcH(const SpcH *h)
{
    return h && IsActiveMdcsH(&h->Mdcs) && GetMsdicH_RecNum(&h->Sub) > 0 ? 1 : 0;
}

MrpH *DragSpcH_MrpH(SpcH *h)
{
    return h;
}

HG_PLAIN_ADDR(MsdicH *, DragSpcH_MsdicH, SpcH, Sub)
HG_PLAIN_ADDR(MdicH *, DragSpcH_MdicH_Attach, SpcH, Attach)
HG_PLAIN_ADDR(MdicH *, DragSpcH_MdicH_Space, SpcH, Space)
HG_PLAIN_ADDR(MdicH *, DragSpcH_MdicH_Ignore, SpcH, Ignore)
HG_PLAIN_ADDR(MsdicH *, DragSpcH_MsdicH_Replace, SpcH, Replace)
HG_PLAIN_ADDR(Scopt *, DragSpcH_Scopt, SpcH, Options)
HG_PLAIN_ADDR(Srcln *, DragSpcH_Srcln, SpcH, Result)
HG_PLAIN_ADDR(Igrln *, DragSpcH_Igrln, SpcH, IgnoreOnce)
