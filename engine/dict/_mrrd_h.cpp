// The substitution dictionary handle: made, reset and freed, its machine state, texts and fields.
#include "dict/_mrrd_h.h"

#include "dict/_dic_tpl.h"
#include "kit/hgk_field.h"

// 이것은 형태소 치환 사전을 식별하기 위한 값입니다.\n
const char MSDIC_CHECK_STRING[] = "\xc0\xcc\xb0\xcd\xc0\xba \xc7\xfc\xc5\xc2\xbc\xd2 \xc4\xa1"
                                  "\xc8\xaf \xbb\xe7\xc0\xfc\xc0\xbb \xbd\xc4\xba\xb0\xc7\xcf"
                                  "\xb1\xe2 \xc0\xa7\xc7\xd1 \xb0\xaa\xc0\xd4\xb4\xcf\xb4\xd9.\n";

// The lifecycle calls forward to templates shared through _dic_tpl.h, which work on the handle's
// members, so renaming a member of MsdicH can break them. The type is spelled out here because
// there is no argument to deduce it from; the calls below take it from h.
MsdicH *CreateMsdicH() { return DicCreateH<MsdicH>(); }
int InitMsdicH(MsdicH *h) { return DicInit(h); }
int FreeMsdicH(MsdicH **h) { return DicFree(h); }
int ResetMsdicH(MsdicH *h) { return DicReset(h); }
int InitMsdicH_Msrec(MsdicH *h) { return DicInitRecs(h); }
int FreeMsdicH_Msrec(MsdicH *h) { return DicFreeRecs(h); }

// The code arrives as an int but is kept in an unsigned char, so only 0..255 reads back unchanged.
// DicType is held the same way.
HG_PLAIN_SET(SetMsdicH_MaSt, MsdicH, int, MaSt)
HG_PLAIN_GET(int, GetMsdicH_MaSt, const MsdicH, MaSt, 0)
int AutoMsdicH_MaSt(MsdicH *h) { return DicAutoMaSt(h); }
int IsValidMsdicH_MaSt(const MsdicH *h) { return DicIsValidMaSt(h); }
// Takes two codes, not handles, and uses the morpheme dictionary's grouping, so both kinds of
// dictionary agree on which codes belong together.
int IsCoupleMsdicH_MaSt(int a, int b) { return IsCoupleMdicH_MaSt(a, b); }
int IsComportableMsdicH_MaSt(const MsdicH *a, const MsdicH *b) { return DicIsComportable(a, b); }

int SetMsdicH_Discription(MsdicH *h, const char *text)
{
    // The array itself is passed, not a pointer, which lets DicSetField know the field's size
    // without being told. A size changed in the header therefore carries through to the copy.
    return h ? DicSetField(h->Discription, text) : 0;
}

int SetMsdicH_DicName(MsdicH *h, const char *text)
{
    return h ? DicSetField(h->DicName, text) : 0;
}

int SetMsdicH_UserName(MsdicH *h, const char *text)
{
    return h ? DicSetField(h->UserName, text) : 0;
}

int SetMsdicH_DicFileName(MsdicH *h, const char *text)
{
    // The limit is MDIC_DISCRIPTION_SIZE, as for Discription, not the MDIC_NAME_SIZE of DicName
    // and UserName.
    return h ? DicSetField(h->DicFileName, text) : 0;
}

HG_PLAIN_GET(char *, DragMsdicH_Discription, MsdicH, Discription, nullptr)
HG_PLAIN_GET(char *, DragMsdicH_DicName, MsdicH, DicName, nullptr)
HG_PLAIN_GET(char *, DragMsdicH_UserName, MsdicH, UserName, nullptr)
HG_PLAIN_GET(char *, DragMsdicH_DicFileName, MsdicH, DicFileName, nullptr)

HG_PLAIN_SET(SetMsdicH_DicType, MsdicH, int, DicType)
HG_PLAIN_GET(int, GetMsdicH_DicType, const MsdicH, DicType, 'n')
HG_PLAIN_GET(int, GetMsdicH_Major, const MsdicH, Major, 0)
HG_PLAIN_GET(int, GetMsdicH_Minor, const MsdicH, Minor, 0)
HG_PLAIN_SET(SetMsdicH_DicID, MsdicH, int, DicID)
HG_PLAIN_GET(int, GetMsdicH_DicID, const MsdicH, DicID, 0)
HG_PLAIN_GET(int, GetMsdicH_hDicFile, const MsdicH, hDicFile, -1)
HG_PLAIN_GET(int, GetMsdicH_RecDataPos, const MsdicH, RecDataPos, -1)
HG_PLAIN_GET(int, GetMsdicH_RecInfoPos, const MsdicH, RecInfoPos, -1)
HG_PLAIN_GET(int, GetMsdicH_DynamicLoadFlag, const MsdicH, DynamicLoadFlag, -1)
HG_PLAIN_GET(int, GetMsdicH_RecNum, const MsdicH, RecNum, 0)
HG_PLAIN_GET(Msrec *, DragMsdicH_TopRec, const MsdicH, TopRec, nullptr)
HG_PLAIN_GET(Msrec *, DragMsdicH_HeadMsrec, const MsdicH, HeadMsrec, nullptr)
HG_PLAIN_GET(Msrec *, DragMsdicH_TailMsrec, const MsdicH, TailMsrec, nullptr)
HG_PLAIN_GET(MdicFkey *, DragMsdicH_MdicFkey, const MsdicH, MdicFkey, nullptr)
HG_PLAIN_ADDR(MdicOpt *, DragMsdicH_Opt, MsdicH, MdicOpt)
HG_PLAIN_ADDR(MdicStt *, DragMsdicH_DocStat, MsdicH, MdicStt)

// The blocks are the morpheme dictionary's.
int InitMsdicOpt(MdicOpt *o) { return InitMdicOpt(o); }
// MsdicH embeds the same MdicOpt type as the morpheme dictionary, so a change to ResetMdicOpt acts
// on both kinds.
int ResetMsdicOpt(MdicOpt *o) { return ResetMdicOpt(o); }
int InitMsdicStt(MdicStt *s) { return InitMdicStt(s); }
// The MdicStt block is shared in the same way.
int ResetMsdicStt(MdicStt *s) { return ResetMdicStt(s); }
