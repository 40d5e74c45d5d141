// A morpheme dictionary: the fields of its file's 1,252-byte header and its
// state in memory (open file, loaded records, record-position index and the
// packed tables).
#ifndef KSP_DICT__DIC_H_H
#define KSP_DICT__DIC_H_H

#include <cstdint>

#include "dict/_mrec.h"
#include "kit/hgk_time.h"
#include "text/filt_uic.h"

struct MdicFkey;
struct MdicLook;

constexpr int MDIC_HEAD_SIZE = 1252;
constexpr int MDIC_DISCRIPTION_SIZE = 256;
constexpr int MDIC_NAME_SIZE = 80;
constexpr int MDIC_CHECK_SIZE = 60;
// Record layouts (DicIOMode).
constexpr int MDIC_IOMODE_NONE = -2;
constexpr int MDIC_IOMODE_EDIT = 0;
constexpr int MDIC_IOMODE_PACKED = 2;
// Sizes of one word piece and one attribute entry of the packed tables.
constexpr int MDIC_CPWORD_SIZE = 5;
constexpr int MDIC_CPMRCIF_SIZE = 19;

// Option block: carried and copied, never read.
struct MdicOpt {
    unsigned char OptRes[80];
};
static_assert(sizeof(MdicOpt) == 80, "MdicOpt is 80 bytes");

// Statistics block; Stat[4] counts the openings.
struct MdicStt {
    int32_t Stat[6];
    HGTime MakeTime;
    HGTime EditTime;
    unsigned char SttRes1[2];
    unsigned char SttRes2[64];
};
static_assert(sizeof(MdicStt) == 112, "MdicStt is 112 bytes");

// The text fields keep one byte more than their size, so they always end.
struct MdicH {
    int HeadSize;
    unsigned char MaSt;
    unsigned char DicType;
    unsigned char Major;
    unsigned char Minor;
    char Discription[MDIC_DISCRIPTION_SIZE + 1];
    char DicName[MDIC_NAME_SIZE + 1];
    char UserName[MDIC_NAME_SIZE + 1];
    char DicFileName[MDIC_DISCRIPTION_SIZE + 1];
    int DicID;
    int hDicFile;        // the open file, -1 when none
    int RecDataPos;
    int RecInfoPos;
    int DynamicLoadFlag;
    int RecNum;
    Mrec *TopRec;        // root of the record tree
    Mrec *HeadMrec;      // the sorted list of records in memory
    Mrec *TailMrec;
    struct MdicFkey *MdicFkey; // record-position index (dictionaries on disk)
    struct MdicOpt MdicOpt;
    struct MdicStt MdicStt;
    char DicCheck[MDIC_CHECK_SIZE + 1];
    HGUic Uic;
    unsigned char ETyear;
    unsigned char ETmonth;
    unsigned char ETdate;
    int EditFreq;
    int CodeType;
    int DicIOMode;
    int CpArchivePos;
    int CpWordNum;
    int CpMrcifNum;
    char *CpWordData;    // CpWordNum pieces of MDIC_CPWORD_SIZE bytes
    char *CpMrcifData;   // CpMrcifNum entries of MDIC_CPMRCIF_SIZE bytes
    struct MdicLook *Look; // look-ups on disk answered before (dict/_mr_look.h)
    int LookRefused;       // 1 once the cache could not be made
};

// The check string of a morpheme dictionary file (KS C 5601).
extern const char MDIC_CHECK_STRING[];
// Messages of the dictionary readers (KS C 5601).
extern const char MDIC_MSG_READ_ERROR[];  // the dictionary cannot be read
extern const char MDIC_MSG_DATA_READ[];   // data cannot be read
extern const char MDIC_MSG_DATA_WRITE[];  // data cannot be written

MdicH *CreateMdicH();
int InitMdicH(MdicH *h);
int FreeMdicH(MdicH **h);
int ResetMdicH(MdicH *h);
int InitMdicH_Mrec(MdicH *h);
int FreeMdicH_Mrec(MdicH *h);

int SetMdicH_MaSt(MdicH *h, int c);
int GetMdicH_MaSt(const MdicH *h);
int AutoMdicH_MaSt(MdicH *h);
int IsValidMdicH_MaSt(const MdicH *h);
// 1 when both codes belong to one byte-order group.
int IsCoupleMdicH_MaSt(int a, int b);
int IsComportableMdicH_MaSt(const MdicH *a, const MdicH *b);

// Texts: cleared, then at most the field's size copied; NULL leaves it empty.
int SetMdicH_Discription(MdicH *h, const char *text);
int SetMdicH_DicName(MdicH *h, const char *text);
int SetMdicH_UserName(MdicH *h, const char *text);
int SetMdicH_DicFileName(MdicH *h, const char *text);
char *DragMdicH_Discription(MdicH *h);
char *DragMdicH_DicName(MdicH *h);
char *DragMdicH_UserName(MdicH *h);
char *DragMdicH_DicFileName(MdicH *h);

int SetMdicH_DicType(MdicH *h, int type);
int GetMdicH_DicType(const MdicH *h);
int GetMdicH_Major(const MdicH *h);
int GetMdicH_Minor(const MdicH *h);
int SetMdicH_DicID(MdicH *h, int id);
int GetMdicH_DicID(const MdicH *h);
int GetMdicH_hDicFile(const MdicH *h);
int GetMdicH_RecDataPos(const MdicH *h);
int GetMdicH_RecInfoPos(const MdicH *h);
int GetMdicH_DynamicLoadFlag(const MdicH *h);
int GetMdicH_RecNum(const MdicH *h);
Mrec *DragMdicH_TopRec(const MdicH *h);
Mrec *DragMdicH_HeadMrec(const MdicH *h);
Mrec *DragMdicH_TailMrec(const MdicH *h);
MdicFkey *DragMdicH_MdicFkey(const MdicH *h);
MdicOpt *DragMdicH_Opt(MdicH *h);
MdicStt *DragMdicH_DocStat(MdicH *h);
int SetMdicH_ETyear(MdicH *h, int v);
int GetMdicH_ETyear(const MdicH *h);
int SetMdicH_ETmonth(MdicH *h, int v);
int GetMdicH_ETmonth(const MdicH *h);
int SetMdicH_ETdate(MdicH *h, int v);
int GetMdicH_ETdate(const MdicH *h);
int SetMdicH_EditFreq(MdicH *h, int v);
int GetMdicH_EditFreq(const MdicH *h);
int SetMdicH_CodeType(MdicH *h, int v); // 1..4, any other value 0
int GetMdicH_CodeType(const MdicH *h);
int SetMdicH_DicIOMode(MdicH *h, int v); // -2, -1, 0, 2; any other value -2
int GetMdicH_DicIOMode(const MdicH *h);
int SetMdicH_CpArchivePos(MdicH *h, int v);
int GetMdicH_CpArchivePos(const MdicH *h);
int SetMdicH_CpWordNum(MdicH *h, int v);
int GetMdicH_CpWordNum(const MdicH *h);
int SetMdicH_CpMrcifNum(MdicH *h, int v);
int GetMdicH_CpMrcifNum(const MdicH *h);
char *DragMdicH_CpWordData(const MdicH *h);
char *DragMdicH_CpMrcifData(const MdicH *h);

int InitMdicOpt(MdicOpt *o);
int ResetMdicOpt(MdicOpt *o);
int InitMdicStt(MdicStt *s);
int ResetMdicStt(MdicStt *s);

#endif
