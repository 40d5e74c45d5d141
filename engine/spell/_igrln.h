// The ignore-once list: spans of the caller's text that the user chose to
// pass over, in the coordinates of a result's SPos and SLen.
#ifndef KSP_SPELL__IGRLN_H
#define KSP_SPELL__IGRLN_H

struct Ignrc {
    int Pos; // -1 unset
    int Len;
    Ignrc *Prev;
    Ignrc *Next;
};

// It owns its entries. An entry is not looked for before it is added, so a
// span may stand twice.
struct Igrln {
    int LinkNum;
    Ignrc *Head;
    Ignrc *Tail;
};

Ignrc *CreateIgnrc();
// InitIgnrc_Info (Pos -1, Len 0) and InitIgnrc_Link.
int InitIgnrc(Ignrc *e);
int InitIgnrc_Info(Ignrc *e);
int InitIgnrc_Link(Ignrc *e);
// 1 also when *pe is already NULL.
int FreeIgnrc(Ignrc **pe);
int ResetIgnrc(Ignrc *e);
// A new entry; NULL unless pos >= 0 and len >= 1.
Ignrc *MakeIgnrc_PosLen(int pos, int len);
// Unlinked copy of the span.
Ignrc *DupIgnrc(const Ignrc *e);
Ignrc *DragIgnrc_Prev(const Ignrc *e);
Ignrc *DragIgnrc_Next(const Ignrc *e);

Igrln *CreateIgrln();
int InitIgrln(Igrln *l); // frees nothing
// Entries and record; 1 also when *pl is already NULL.
int FreeIgrln(Igrln **pl);
int FreeIgrln_Ignrc(Igrln *l);
int ResetIgrln(Igrln *l);
// A new list holding a copy of the entry, one new entry, or copies of every
// entry of l.
Igrln *MakeIgrln(const Ignrc *e);
Igrln *MakeIgrln_PosLen(int pos, int len);
Igrln *DupIgrln(const Igrln *l);
int SetIgrln_LinkNum(Igrln *l, int n);
int GetIgrln_LinkNum(const Igrln *l);
Ignrc *DragIgrln_Head(const Igrln *l);
Ignrc *DragIgrln_Tail(const Igrln *l);

// Appends a new entry (pos >= 0, len >= 1).
int AddIgrln_PosLen(Igrln *l, int pos, int len);
// Links the caller's entry at the tail (the list owns it then); 0, the entry
// left with the caller, for a list whose head and count disagree.
int AddIgrln_Ignrc(Igrln *l, Ignrc *e);
// Adds a copy; the argument stays with the caller.
int AdoptIgrln_Ignrc(Igrln *l, const Ignrc *e);
// Adds copies of every entry of src (src may be dst); on failure dst is as
// it was.
int GrowIgrln_Ignrc(Igrln *dst, const Igrln *src);
// The first entry with exactly this position and length (a span that only
// overlaps is not one); NULL when none or when pos < 0 or len < 1.
Ignrc *FindIgrln_Ignrc(const Igrln *l, int pos, int len);
// 1-based position of the entry, 0 when absent.
int FindIgrln_Order(const Igrln *l, const Ignrc *e);
// 0-based; NULL outside 0..LinkNum-1.
Ignrc *LocateIgrln_Ignrc(const Igrln *l, int index);
// Takes an entry out of the list; the caller owns it again.
int UnlinkIgrln_Ignrc(Igrln *l, Ignrc *e);
// Takes an entry out and frees it; *pe is cleared.
int DelIgrln_Ignrc(Igrln *l, Ignrc **pe);

#endif
