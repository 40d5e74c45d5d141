// A substitution dictionary: the fields of its file's header, laid out as a
// morpheme dictionary's up to its output context, and its state in memory
// (open file, loaded records, record-position index).
#ifndef KSP_DICT__MRRD_H_H
#define KSP_DICT__MRRD_H_H

#include "dict/_dic_h.h"
#include "dict/_msrec.h"

// Bytes 996..1251 of the file: reserved, never read.
constexpr int MSDIC_RESERVED_SIZE = 256;

// The text fields keep one byte more than their size, so they always end.
struct MsdicH {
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
    Msrec *TopRec;       // root of the record tree
    Msrec *HeadMsrec;    // the sorted list of records in memory
    Msrec *TailMsrec;
    struct MdicFkey *MdicFkey; // record-position index (dictionaries on disk)
    struct MdicOpt MdicOpt;
    struct MdicStt MdicStt;
    char DicCheck[MDIC_CHECK_SIZE + 1];
    HGUic Uic;
    unsigned char Reserved[MSDIC_RESERVED_SIZE]; // zero
};

// The check string of a substitution dictionary file (KS C 5601).
extern const char MSDIC_CHECK_STRING[];

MsdicH *CreateMsdicH();
int InitMsdicH(MsdicH *h);
// Closes the file and frees the records, the index and the handle.
int FreeMsdicH(MsdicH **h);
int ResetMsdicH(MsdicH *h);
int InitMsdicH_Msrec(MsdicH *h);
int FreeMsdicH_Msrec(MsdicH *h);

int SetMsdicH_MaSt(MsdicH *h, int c);
int GetMsdicH_MaSt(const MsdicH *h);
int AutoMsdicH_MaSt(MsdicH *h);
int IsValidMsdicH_MaSt(const MsdicH *h);
// 1 when both codes belong to one byte-order group.
int IsCoupleMsdicH_MaSt(int a, int b);
int IsComportableMsdicH_MaSt(const MsdicH *a, const MsdicH *b);

// Texts: cleared, then at most the field's size copied; NULL leaves it empty.
int SetMsdicH_Discription(MsdicH *h, const char *text);
int SetMsdicH_DicName(MsdicH *h, const char *text);
int SetMsdicH_UserName(MsdicH *h, const char *text);
int SetMsdicH_DicFileName(MsdicH *h, const char *text);
char *DragMsdicH_Discription(MsdicH *h);
char *DragMsdicH_DicName(MsdicH *h);
char *DragMsdicH_UserName(MsdicH *h);
char *DragMsdicH_DicFileName(MsdicH *h);

int SetMsdicH_DicType(MsdicH *h, int type);
int GetMsdicH_DicType(const MsdicH *h);
int GetMsdicH_Major(const MsdicH *h);
int GetMsdicH_Minor(const MsdicH *h);
int SetMsdicH_DicID(MsdicH *h, int id);
int GetMsdicH_DicID(const MsdicH *h);
int GetMsdicH_hDicFile(const MsdicH *h);
int GetMsdicH_RecDataPos(const MsdicH *h);
int GetMsdicH_RecInfoPos(const MsdicH *h);
int GetMsdicH_DynamicLoadFlag(const MsdicH *h);
int GetMsdicH_RecNum(const MsdicH *h);
Msrec *DragMsdicH_TopRec(const MsdicH *h);
Msrec *DragMsdicH_HeadMsrec(const MsdicH *h);
Msrec *DragMsdicH_TailMsrec(const MsdicH *h);
MdicFkey *DragMsdicH_MdicFkey(const MsdicH *h);
MdicOpt *DragMsdicH_Opt(MsdicH *h);
MdicStt *DragMsdicH_DocStat(MsdicH *h);

int InitMsdicOpt(MdicOpt *o);
int ResetMsdicOpt(MdicOpt *o);
int InitMsdicStt(MdicStt *s);
int ResetMsdicStt(MdicStt *s);

#endif
