// Buffered reader of a text file: windows of at most 32,767 bytes, each cut
// just after its last line end, and a cursor over single lines.
#ifndef KSP_TEXT_FILT_BF_H
#define KSP_TEXT_FILT_BF_H

// Text bytes of a window read; the buffer holds one more for the LF of a
// CR LF pair that the window's edge splits, and one for the terminator.
constexpr int HGKFILTBF_WINDOW = 32767;
constexpr int HGKFILTBF_BUFFER = HGKFILTBF_WINDOW + 2;

struct HGKFiltBf {
    char *FileName; // owned copy of the path when opened by name
    int FD;         // -1 when none
    int FileSize;
    int CurPos;     // where the next window begins
    char *Buff;     // owned, HGKFILTBF_BUFFER bytes, always terminated
    int BfSize;     // text bytes in Buff
    int Unit;       // 1 windows, 2 lines
    int ParaPos;    // file offset of the current line
    int ParaSize;   // bytes (text and line end) of the line last delivered
};

HGKFiltBf *CreateHGKFiltBf();
int InitHGKFiltBf(HGKFiltBf *r);
HGKFiltBf *MakeHGKFiltBf(int fd);
HGKFiltBf *OpenHGKFiltBf(const char *path);
// Frees the record; its file handle stays open.
int FreeHGKFiltBf(HGKFiltBf **r);
// Closes the handle, then frees the record.
int CloseHGKFiltBf(HGKFiltBf **r);

int SetHGKFiltBf_FD(HGKFiltBf *r, int fd);
int GetHGKFiltBf_FD(const HGKFiltBf *r);
int SetHGKFiltBf_FileSize(HGKFiltBf *r, int n);
int GetHGKFiltBf_FileSize(HGKFiltBf *r);
int SetHGKFiltBf_CurPos(HGKFiltBf *r, int pos);
int GetHGKFiltBf_CurPos(HGKFiltBf *r);
// lseek on the handle; the new position (also kept in CurPos), or -1.
int MoveHGKFiltBf_CurPos(HGKFiltBf *r, int offset, int whence);
int SetHGKFiltBf_FileName(HGKFiltBf *r, const char *path);
int ResetHGKFiltBf_FileName(HGKFiltBf *r);
char *DragHGKFiltBf_FileName(const HGKFiltBf *r);
int ResetHGKFiltBf_Buff(HGKFiltBf *r);
char *DragHGKFiltBf_Buff(const HGKFiltBf *r);
// Frees *out and stores a new copy of the window's text there.
int PushHGKFiltBf_Buff(const HGKFiltBf *r, char **out);
int SetHGKFiltBf_BfSize(HGKFiltBf *r, int n);
int GetHGKFiltBf_BfSize(const HGKFiltBf *r);
int SetHGKFiltBf_ParaPos(HGKFiltBf *r, int pos);
int GetHGKFiltBf_ParaPos(const HGKFiltBf *r);
int SetHGKFiltBf_ParaSize(HGKFiltBf *r, int n);
int GetHGKFiltBf_ParaSize(const HGKFiltBf *r);
int SetHGKFiltBf_Unit(HGKFiltBf *r, int unit);
int GetHGKFiltBf_Unit(const HGKFiltBf *r);

int IsEOF_HGKFiltBf(HGKFiltBf *r);
// Reads the window at CurPos; a 0 byte of the file reads as a blank.
int ReadHGKFiltBf(HGKFiltBf *r);
// Cuts the window just after its last line end and moves the file back; a
// window ending in CR takes the LF that follows it in the file.
int TuneCRLF_HGKFiltBf(HGKFiltBf *r);

// Frees *out and stores the line at ParaPos with its line end there.
int PushHGKFiltBf_ParaData(HGKFiltBf *r, char **out);
int ForwardHGKFiltBf_ParaInfo(HGKFiltBf *r);
int BackwardHGKFiltBf_ParaInfo(HGKFiltBf *r);
int ForwardHGKFiltBf_ParaData(HGKFiltBf *r, char **out);
int BackwardHGKFiltBf_ParaData(HGKFiltBf *r, char **out);

// Window drawing: not available on this platform; each answers 0.
int HGDrawCenteringText(void *dc, const char *text, int x, int y, int width);
void *HGCreateDefaultFont(void *dc, int height);
int HGDrawText(void *dc, const char *text, int x, int y);
int HGDrawRightText(void *dc, const char *text, int x, int y, int width);
int HGDrawLeftText(void *dc, const char *text, int x, int y, int width);

#endif
