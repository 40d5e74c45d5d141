// The dictionary handle: its texts, made, reset and freed, its machine state and header fields.
#include "dict/_dic_h.h"

#include "dict/_dic_tpl.h"
#include "kit/hgk_field.h"

// 이것은 형태사전을 식별하기 위한 값입니다.\n
const char MDIC_CHECK_STRING[] = "\xc0\xcc\xb0\xcd\xc0\xba \xc7\xfc\xc5\xc2\xbb\xe7\xc0\xfc\xc0\xbb "
                                 "\xbd\xc4\xba\xb0\xc7\xcf\xb1\xe2 \xc0\xa7\xc7\xd1 \xb0\xaa\xc0\xd4"
                                 "\xb4\xcf\xb4\xd9.\n";

// 사전을 읽는데 오류가 발생하였습니다.
const char MDIC_MSG_READ_ERROR[] = "\xbb\xe7\xc0\xfc\xc0\xbb \xc0\xd0\xb4\xc2\xb5\xa5 \xbf\xc0\xb7\xf9"
                                   "\xb0\xa1 \xb9\xdf\xbb\xfd\xc7\xcf\xbf\xb4\xbd\xc0\xb4\xcf\xb4\xd9.";
// 데이터를 읽는데 오류가 발생하였습니다.
const char MDIC_MSG_DATA_READ[] = "\xb5\xa5\xc0\xcc\xc5\xcd\xb8\xa6 \xc0\xd0\xb4\xc2\xb5\xa5 \xbf\xc0"
                                  "\xb7\xf9\xb0\xa1 \xb9\xdf\xbb\xfd\xc7\xcf\xbf\xb4\xbd\xc0\xb4\xcf\xb4\xd9.";
// 데이터를 기록하는데 오류가 발생하였습니다.
const char MDIC_MSG_DATA_WRITE[] = "\xb5\xa5\xc0\xcc\xc5\xcd\xb8\xa6 \xb1\xe2\xb7\xcf\xc7\xcf\xb4\xc2"
                                   "\xb5\xa5 \xbf\xc0\xb7\xf9\xb0\xa1 \xb9\xdf\xbb\xfd\xc7\xcf\xbf\xb4\xbd"
                                   "\xc0\xb4\xcf\xb4\xd9.";

// These calls only bind the Dic templates to MdicH, so their logic has to be changed there. Here
// the type is spelled out because there is no argument to deduce it from.
MdicH *CreateMdicH() { return DicCreateH<MdicH>(); }
int InitMdicH(MdicH *h) { return DicInit(h); }
// Takes the address of the caller's pointer, while the neighbouring calls take the handle itself.
int FreeMdicH(MdicH **h) { return DicFree(h); }
int ResetMdicH(MdicH *h) { return DicReset(h); }
int InitMdicH_Mrec(MdicH *h) { return DicInitRecs(h); }
int FreeMdicH_Mrec(MdicH *h) { return DicFreeRecs(h); }

HG_PLAIN_SET(SetMdicH_MaSt, MdicH, int, MaSt)
HG_PLAIN_GET(int, GetMdicH_MaSt, const MdicH, MaSt, 0)

int AutoMdicH_MaSt(MdicH *h) { return DicAutoMaSt(h); }
int IsValidMdicH_MaSt(const MdicH *h) { return DicIsValidMaSt(h); }

// Compares two state values by group, and the result does not depend on their order.
int IsCoupleMdicH_MaSt(int a, int b)
{
    int g = DicMaStGroup(a);
    // Group 0 means no group, so it is tested first; otherwise two ungrouped states would match as
    // 0 == 0. Groups 2 and 2 give 1, while 2 and 1 or 0 and 0 give 0.
    return g && g == DicMaStGroup(b) ? 1 : 0;
}

// Takes two handles, unlike IsCoupleMdicH_MaSt, which takes bare state values.
int IsComportableMdicH_MaSt(const MdicH *a, const MdicH *b) { return DicIsComportable(a, b); }

int SetMdicH_Discription(MdicH *h, const char *text)
{
    // The handle is tested before its field is reached, so a null handle gives 0. The text is
    // passed on unchecked, and how it is stored and what is returned are up to DicSetField; the
    // three setters below work the same way.
    return h ? DicSetField(h->Discription, text) : 0;
}

int SetMdicH_DicName(MdicH *h, const char *text)
{
    return h ? DicSetField(h->DicName, text) : 0;
}

int SetMdicH_UserName(MdicH *h, const char *text)
{
    return h ? DicSetField(h->UserName, text) : 0;
}

int SetMdicH_DicFileName(MdicH *h, const char *text)
{
    // Only the name field is handed over, so hDicFile and a file already open are not affected.
    return h ? DicSetField(h->DicFileName, text) : 0;
}

// These return a plain char *, so a caller can change the text in place without going through the
// setters above.
HG_PLAIN_GET(char *, DragMdicH_Discription, MdicH, Discription, nullptr)
HG_PLAIN_GET(char *, DragMdicH_DicName, MdicH, DicName, nullptr)
HG_PLAIN_GET(char *, DragMdicH_UserName, MdicH, UserName, nullptr)
HG_PLAIN_GET(char *, DragMdicH_DicFileName, MdicH, DicFileName, nullptr)

HG_PLAIN_SET(SetMdicH_DicType, MdicH, int, DicType)
HG_PLAIN_GET(int, GetMdicH_DicType, const MdicH, DicType, 'n')
HG_PLAIN_GET(int, GetMdicH_Major, const MdicH, Major, 0)
HG_PLAIN_GET(int, GetMdicH_Minor, const MdicH, Minor, 0)
HG_PLAIN_SET(SetMdicH_DicID, MdicH, int, DicID)
HG_PLAIN_GET(int, GetMdicH_DicID, const MdicH, DicID, 0)
HG_PLAIN_GET(int, GetMdicH_hDicFile, const MdicH, hDicFile, -1)
HG_PLAIN_GET(int, GetMdicH_RecDataPos, const MdicH, RecDataPos, -1)
HG_PLAIN_GET(int, GetMdicH_RecInfoPos, const MdicH, RecInfoPos, -1)
HG_PLAIN_GET(int, GetMdicH_DynamicLoadFlag, const MdicH, DynamicLoadFlag, -1)
HG_PLAIN_GET(int, GetMdicH_RecNum, const MdicH, RecNum, 0)
HG_PLAIN_GET(Mrec *, DragMdicH_TopRec, const MdicH, TopRec, nullptr)
HG_PLAIN_GET(Mrec *, DragMdicH_HeadMrec, const MdicH, HeadMrec, nullptr)
HG_PLAIN_GET(Mrec *, DragMdicH_TailMrec, const MdicH, TailMrec, nullptr)
HG_PLAIN_GET(MdicFkey *, DragMdicH_MdicFkey, const MdicH, MdicFkey, nullptr)
HG_PLAIN_ADDR(MdicOpt *, DragMdicH_Opt, MdicH, MdicOpt)
HG_PLAIN_ADDR(MdicStt *, DragMdicH_DocStat, MdicH, MdicStt)
HG_PLAIN_SET(SetMdicH_ETyear, MdicH, int, ETyear)
HG_PLAIN_GET(int, GetMdicH_ETyear, const MdicH, ETyear, 0)
HG_PLAIN_SET(SetMdicH_ETmonth, MdicH, int, ETmonth)
HG_PLAIN_GET(int, GetMdicH_ETmonth, const MdicH, ETmonth, 0)
HG_PLAIN_SET(SetMdicH_ETdate, MdicH, int, ETdate)
HG_PLAIN_GET(int, GetMdicH_ETdate, const MdicH, ETdate, 0)
HG_PLAIN_SET(SetMdicH_EditFreq, MdicH, int, EditFreq)
HG_PLAIN_GET(int, GetMdicH_EditFreq, const MdicH, EditFreq, 0)

int SetMdicH_CodeType(MdicH *h, int v)
{
    if (!h)
        return 0;
    // Codes 1 to 4 are kept, and another value, such as 5 or -1, is stored as 0 instead of being
    // refused.
    h->CodeType = v >= 1 && v <= 4 ? v : 0;
    // Success means only that there was a handle; read the value back with GetMdicH_CodeType to
    // learn whether the code was accepted.
    return 1;
}

HG_PLAIN_GET(int, GetMdicH_CodeType, const MdicH, CodeType, 0)

int SetMdicH_DicIOMode(MdicH *h, int v)
{
    if (!h)
        return 0;
    // The accepted modes are -2, -1, 0 and 2. They are not a continuous range: 1 falls in the gap
    // and, like 3, is stored as MDIC_IOMODE_NONE. The call still returns 1, so a caller cannot
    // tell from the result that its mode was replaced.
    h->DicIOMode = v == -2 || v == -1 || v == 0 || v == 2 ? v : MDIC_IOMODE_NONE;
    return 1;
}

HG_PLAIN_GET(int, GetMdicH_DicIOMode, const MdicH, DicIOMode, MDIC_IOMODE_NONE)
HG_PLAIN_SET(SetMdicH_CpArchivePos, MdicH, int, CpArchivePos)
HG_PLAIN_GET(int, GetMdicH_CpArchivePos, const MdicH, CpArchivePos, -1)
HG_PLAIN_SET(SetMdicH_CpWordNum, MdicH, int, CpWordNum)
HG_PLAIN_GET(int, GetMdicH_CpWordNum, const MdicH, CpWordNum, 0)
HG_PLAIN_SET(SetMdicH_CpMrcifNum, MdicH, int, CpMrcifNum)
HG_PLAIN_GET(int, GetMdicH_CpMrcifNum, const MdicH, CpMrcifNum, 0)
HG_PLAIN_GET(char *, DragMdicH_CpWordData, const MdicH, CpWordData, nullptr)
HG_PLAIN_GET(char *, DragMdicH_CpMrcifData, const MdicH, CpMrcifData, nullptr)

int InitMdicOpt(MdicOpt *o)
{
    if (!o)
        return 0;
    // Overwrites the whole structure without releasing anything first, so a member that owns
    // memory would have to be freed before this point.
    HGMemSet(o, 0, sizeof(MdicOpt));
    return 1;
}

int ResetMdicOpt(MdicOpt *o)
{
    // Reset and first set-up are the same operation, so a non-zero default belongs in InitMdicOpt,
    // where both pick it up.
    return InitMdicOpt(o);
}

int InitMdicStt(MdicStt *s)
{
    if (!s)
        return 0;
    // Has to run before the two time calls, because clearing afterwards would wipe what HGInitTime
    // wrote into MakeTime and EditTime.
    HGMemSet(s, 0, sizeof(MdicStt));
    HGInitTime(&s->MakeTime);
    HGInitTime(&s->EditTime);
    return 1;
}

int ResetMdicStt(MdicStt *s)
{
    // A reset also sets MakeTime back along with the other statistics, so a caller that wants to
    // keep the creation time must save it first. A null pointer gives 0 through InitMdicStt.
    return InitMdicStt(s);
}
