// The directory-entry tree: entries added in order, found by id or name, their fields and paths.
#include "kit/hgk_dir.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"

namespace {
// Keeps directory entries in a tree linked by parent, sibling and child pointers. CreateHGFindData
// makes a blank entry, the setters fill it, and AddHGFindData hangs it under a parent, which from
// then on owns it: freeing an entry frees all below it. Searches and HGFindNextFile look below the
// entry they are given, never at that entry itself. Fill an entry before a sorted add, since its
// place is chosen from DirFlag and FileName at that moment and not revised later.
HGFindData *findId(HGFindData *dir, int id)
{
    for (HGFindData *c = dir->First; c; c = c->Next) {
        // Descendants of c are tested before c itself, so when an id occurs twice on one branch
        // the deeper entry is returned.
        if (c->First) {
            if (HGFindData *r = findId(c, id))
                return r;
        }
        if (c->HgFndtID == id)
            return c;
    }
    return nullptr;
}

HGFindData *findName(HGFindData *dir, const char *name)
{
    for (HGFindData *c = dir->First; c; c = c->Next) {
        if (c->First) {
            if (HGFindData *r = findName(c, name))
                return r;
        }
        if (HGStrCmp(c->FileName, name) == 0)
            return c;
    }
    return nullptr;
}

// Takes e out of its parent's child list.
void unlinkChild(HGFindData *e)
{
    HGFindData *dir = e->Parent;
    if (e->Prev)
        e->Prev->Next = e->Next;
    else if (dir->First == e)
        dir->First = e->Next;
    if (e->Next)
        e->Next->Prev = e->Prev;
    else if (dir->Last == e)
        dir->Last = e->Prev;
    // A cursor left on e would dangle once e is freed. Clearing it makes the next HGFindNextFile
    // start again at the first child.
    if (dir->Cursor == e)
        dir->Cursor = nullptr;
    if (dir->ChildNum > 0)
        --dir->ChildNum;
    InitHGFindData_SibLink(e);
}

int setTime(HGTime *field, const HGTime *t)
{
    if (!t)
        return 0;
    *field = *t;
    return 1;
}
} // namespace

HGFindData *CreateHGFindData()
{
    HGFindData *e = static_cast<HGFindData *>(HGMemAlloc(sizeof(HGFindData)));
    if (e)
        InitHGFindData(e);
    return e;
}

int InitHGFindData(HGFindData *e)
{
    if (!e)
        return 0;
    InitHGFindData_FindData(e);
    InitHGFindData_Link(e);
    return 1;
}

int InitHGFindData_FindData(HGFindData *e)
{
    if (!e)
        return 0;
    // The tree links are left alone, so an entry can be blanked without leaving its parent or
    // losing its children.
    e->DirFlag = 0;
    e->HgFndtID = 0;
    e->Reserved = 0;
    HGInitTime(&e->CTime);
    HGInitTime(&e->ATime);
    HGInitTime(&e->WTime);
    e->HFileSize = 0;
    e->LFileSize = 0;
    HGMemSet(e->FileName, 0, sizeof e->FileName);
    HGMemSet(e->DOS83Name, 0, sizeof e->DOS83Name);
    HGMemSet(e->Reserved2, 0, sizeof e->Reserved2);
    return 1;
}

int InitHGFindData_Link(HGFindData *e)
{
    if (!e)
        return 0;
    InitHGFindData_SibLink(e);
    InitHGFindData_SubLink(e);
    return 1;
}

int InitHGFindData_SibLink(HGFindData *e)
{
    if (!e)
        return 0;
    e->Parent = nullptr;
    e->Prev = nullptr;
    e->Next = nullptr;
    return 1;
}

int InitHGFindData_SubLink(HGFindData *e)
{
    if (!e)
        return 0;
    // Children are forgotten here, not freed; FreeHGFindData_SubLink frees them before it calls
    // this.
    e->ChildNum = 0;
    e->Cursor = nullptr;
    e->First = nullptr;
    e->Last = nullptr;
    return 1;
}

int FreeHGFindData(HGFindData **e)
{
    if (!e)
        return 0;
    if (!*e)
        return 1;
    FreeHGFindData_SubLink(*e);
    // The entry must leave its parent's list before its memory goes, or the parent and siblings
    // would keep pointers to a freed block.
    if ((*e)->Parent)
        unlinkChild(*e);
    FreeHGFindData_FindData(*e);
    HGMemFree(*e);
    *e = nullptr;
    return 1;
}

int FreeHGFindData_FindData(HGFindData *e)
{
    // An entry owns no data apart from its children.
    return InitHGFindData_FindData(e);
}

int FreeHGFindData_SubLink(HGFindData *e)
{
    if (!e)
        return 0;
    HGFindData *c = e->First;
    while (c) {
        // Next has to be read before c is freed. The children need no unlinkChild, because the
        // whole list goes and e's links are reset after the loop.
        HGFindData *next = c->Next;
        FreeHGFindData_SubLink(c);
        HGMemFree(c);
        c = next;
    }
    InitHGFindData_SubLink(e);
    return 1;
}

int HGFindClose(HGFindData **root)
{
    return FreeHGFindData(root);
}

int AddHGFindData(HGFindData *dir, HGFindData *e, int sorted, int order)
{
    if (!dir || !e || dir == e)
        return 0;
    // First and Last must be both NULL or both set; a half-linked list is refused before anything
    // changes.
    if (!dir->First != !dir->Last)
        return 0;
    // Earlier links of e are overwritten without telling its old neighbours, so e must not be in a
    // list when it is added.
    InitHGFindData_SibLink(e);
    e->Parent = dir;
    ++dir->ChildNum;
    if (!dir->First) {
        dir->First = dir->Last = e;
        return 1;
    }
    if (sorted == 1) {
        for (HGFindData *c = dir->First; c; c = c->Next) {
            // An equal child also stops the walk, so a new entry lands before one of the same kind
            // and name. With files a and c, adding b passes a and goes in front of c. This relies
            // on the list having been kept sorted with the same order value.
            if (CompHGFindData(c, e, order) >= 0) {
                e->Next = c;
                e->Prev = c->Prev;
                if (c->Prev)
                    c->Prev->Next = e;
                else
                    dir->First = e;
                c->Prev = e;
                return 1;
            }
        }
    }
    e->Prev = dir->Last;
    dir->Last->Next = e;
    dir->Last = e;
    return 1;
}

int CompHGFindData(const HGFindData *a, const HGFindData *b, int order)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    const bool da = a->DirFlag != 0, db = b->DirFlag != 0;
    if (da != db) {
        if (order == 1)
            return da ? 1 : -1;
        return da ? -1 : 1;
    }
    return HGStrCmp(a->FileName, b->FileName);
}

HGFindData *FindHGFindData_HgFndtID(HGFindData *dir, int id)
{
    // 0 is the id of an entry that was never given one, so it cannot be searched for.
    if (!dir || id < 1)
        return nullptr;
    return findId(dir, id);
}

HGFindData *FindHGFindData_FileName(HGFindData *dir, const char *name)
{
    if (!dir || !name)
        return nullptr;
    return findName(dir, name);
}

char *CatchHGFindData_FullPathFileName(const HGFindData *e)
{
    if (!e)
        return nullptr;
    // First pass: check the walk and measure; second: fill from the end.
    int total = HGStrLen(e->FileName);
    int rootPart = 0;
    for (const HGFindData *p = e->Parent; p; p = p->Parent) {
        total += 1;
        if (p->DirFlag) {
            total += HGStrLen(p->FileName);
            continue;
        }
        if (p->Parent)
            return nullptr;
        const char *slash = HGStrRChr(p->FileName, '/');
        if (!slash)
            return nullptr;
        rootPart = static_cast<int>(slash - p->FileName);
        total += rootPart;
        break;
    }
    // out[total] is not written below, so the terminator relies on HGMemAlloc handing out zeroed
    // memory. The caller owns the block.
    char *out = static_cast<char *>(HGMemAlloc(static_cast<unsigned int>(total) + 1));
    if (!out)
        return nullptr;
    int at = total - HGStrLen(e->FileName);
    HGMemCpy(out + at, e->FileName, static_cast<size_t>(total - at));
    for (const HGFindData *p = e->Parent; p; p = p->Parent) {
        out[--at] = '/';
        int n = p->DirFlag ? HGStrLen(p->FileName) : rootPart;
        at -= n;
        HGMemCpy(out + at, p->FileName, static_cast<size_t>(n));
        // When all ancestors are directories the loop ends at the top instead, and the path begins
        // with that directory's name, with no "/" put in front.
        if (!p->DirFlag)
            break;
    }
    return out;
}

int SetHGFindData_FileName(HGFindData *e, const char *name)
{
    if (!e || !name)
        return 0;
    HGStrNCpy(e->FileName, name, static_cast<int>(sizeof e->FileName));
    return 1;
}

int SetHGFindData_DOS83Name(HGFindData *e, const char *name)
{
    if (!e || !name)
        return 0;
    HGStrNCpy(e->DOS83Name, name, static_cast<int>(sizeof e->DOS83Name));
    return 1;
}

// The Drag functions return pointers into the entry itself: writing through them changes it, and
// they die with it.
HG_PLAIN_GET(char *, DragHGFindData_FileName, HGFindData, FileName, nullptr)
HG_PLAIN_GET(char *, DragHGFindData_DOS83Name, HGFindData, DOS83Name, nullptr)
HG_PLAIN_ADDR(HGTime *, DragHGFindData_CTime, HGFindData, CTime)
HG_PLAIN_ADDR(HGTime *, DragHGFindData_ATime, HGFindData, ATime)
HG_PLAIN_ADDR(HGTime *, DragHGFindData_WTime, HGFindData, WTime)
HG_PLAIN_SET(SetHGFindData_DirFlag, HGFindData, int, DirFlag)
HG_PLAIN_GET(int, GetHGFindData_DirFlag, const HGFindData, DirFlag, 0)

int SetHGFindData_HgFndtID(HGFindData *e, int id)
{
    if (!e || id < 1)
        return 0;
    e->HgFndtID = id;
    return 1;
}

HG_PLAIN_GET(int, GetHGFindData_HgFndtID, const HGFindData, HgFndtID, 0)

int SetHGFindData_CTime(HGFindData *e, const HGTime *t)
{
    return e ? setTime(&e->CTime, t) : 0;
}

int SetHGFindData_ATime(HGFindData *e, const HGTime *t)
{
    return e ? setTime(&e->ATime, t) : 0;
}

int SetHGFindData_WTime(HGFindData *e, const HGTime *t)
{
    return e ? setTime(&e->WTime, t) : 0;
}

HG_PLAIN_SET(SetHGFindData_HFileSize, HGFindData, unsigned int, HFileSize)
HG_PLAIN_GET(unsigned int, GetHGFindData_HFileSize, const HGFindData, HFileSize, 0)
HG_PLAIN_SET(SetHGFindData_LFileSize, HGFindData, unsigned int, LFileSize)
HG_PLAIN_GET(unsigned int, GetHGFindData_LFileSize, const HGFindData, LFileSize, 0)

HGFindData *HGFindNextFile(HGFindData *dir)
{
    if (!dir)
        return nullptr;
    // A cursor that is NULL (not started, or past the end) moves to the first child.
    dir->Cursor = dir->Cursor ? dir->Cursor->Next : dir->First;
    // The NULL at the end also resets the enumeration, so a loop run to its end can be followed by
    // a fresh one. After a loop left early, the next call goes on from the child it stopped at.
    return dir->Cursor;
}

HG_PLAIN_GET(HGFindData *, HGFindCurFile, HGFindData, Cursor, nullptr)

HGFindData *HGFindFile(const char *, int, int *err)
{
    if (err)
        *err = 4;
    return nullptr;
}

int HGFindFile_FindData(HGFindData *, const char *, int, int *err)
{
    if (err)
        *err = 4;
    return 0;
}

int TransFindDateToHGFindData(const void *, HGFindData *)
{
    return 0;
}
