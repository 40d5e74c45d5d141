// In-memory tree of directory entries.
#ifndef KSP_KIT_HGK_DIR_H
#define KSP_KIT_HGK_DIR_H

#include "kit/hgk_time.h"

struct HGFindData {
    int DirFlag;  // 1 for a directory
    int HgFndtID; // at least 1 when set
    int Reserved;
    HGTime CTime; // creation
    HGTime ATime; // last access
    HGTime WTime; // last write
    unsigned int HFileSize;
    unsigned int LFileSize;
    char FileName[256];
    char DOS83Name[16];
    char Reserved2[20];
    HGFindData *Parent;
    HGFindData *Prev;
    HGFindData *Next;
    int ChildNum;
    HGFindData *Cursor; // enumeration cursor over the children
    HGFindData *First;
    HGFindData *Last;
};

HGFindData *CreateHGFindData();
int InitHGFindData(HGFindData *e);
int InitHGFindData_FindData(HGFindData *e);
int InitHGFindData_Link(HGFindData *e);
int InitHGFindData_SibLink(HGFindData *e);
int InitHGFindData_SubLink(HGFindData *e);
// Frees the entry with all its children and sets *e to NULL.
int FreeHGFindData(HGFindData **e);
int FreeHGFindData_FindData(HGFindData *e);
// Frees every child (recursively) and clears the child links.
int FreeHGFindData_SubLink(HGFindData *e);
int HGFindClose(HGFindData **root);

// Links e as the last child of dir, or, when sorted is 1, before the first
// child that does not order below it.
int AddHGFindData(HGFindData *dir, HGFindData *e, int sorted, int order);
// Order 1: directories after files; otherwise before. Then by name.
int CompHGFindData(const HGFindData *a, const HGFindData *b, int order);
// Depth-first searches below dir.
HGFindData *FindHGFindData_HgFndtID(HGFindData *dir, int id);
HGFindData *FindHGFindData_FileName(HGFindData *dir, const char *name);
// New path from the root down to e.
char *CatchHGFindData_FullPathFileName(const HGFindData *e);

int SetHGFindData_FileName(HGFindData *e, const char *name);
int SetHGFindData_DOS83Name(HGFindData *e, const char *name);
char *DragHGFindData_FileName(HGFindData *e);
char *DragHGFindData_DOS83Name(HGFindData *e);
HGTime *DragHGFindData_CTime(HGFindData *e);
HGTime *DragHGFindData_ATime(HGFindData *e);
HGTime *DragHGFindData_WTime(HGFindData *e);
int SetHGFindData_DirFlag(HGFindData *e, int flag);
int GetHGFindData_DirFlag(const HGFindData *e);
int SetHGFindData_HgFndtID(HGFindData *e, int id);
int GetHGFindData_HgFndtID(const HGFindData *e);
int SetHGFindData_CTime(HGFindData *e, const HGTime *t);
int SetHGFindData_ATime(HGFindData *e, const HGTime *t);
int SetHGFindData_WTime(HGFindData *e, const HGTime *t);
int SetHGFindData_HFileSize(HGFindData *e, unsigned int size);
unsigned int GetHGFindData_HFileSize(const HGFindData *e);
int SetHGFindData_LFileSize(HGFindData *e, unsigned int size);
unsigned int GetHGFindData_LFileSize(const HGFindData *e);

// Moves dir's cursor to the next child and returns it (NULL at the end).
HGFindData *HGFindNextFile(HGFindData *dir);
HGFindData *HGFindCurFile(HGFindData *dir);

// Not available on this platform: *err = 4, answer NULL / 0.
HGFindData *HGFindFile(const char *path, int attr, int *err);
int HGFindFile_FindData(HGFindData *dir, const char *path, int attr, int *err);
int TransFindDateToHGFindData(const void *findData, HGFindData *e);

#endif
