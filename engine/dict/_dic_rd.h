// Opening a morpheme dictionary file, reading its records one at a time or
// all at once, and recognising the file.
#ifndef KSP_DICT__DIC_RD_H
#define KSP_DICT__DIC_RD_H

#include "dict/_dic_h.h"

// The file kept open, its packed tables and index in memory; NULL on failure.
MdicH *OpenMdicH(const char *path);
// Every record in memory and the file closed; NULL on failure.
MdicH *LoadMdicH(const char *path);
int IsMrpDic_FileName(const char *path);
int IsMrpDic_hFile(int fd);

int ReadMdicH_DicCpInfo(MdicH *h);
int ReadMdicH_MrecInfo(MdicH *h);
int ReadMdicH(MdicH *h);
int ReadMdicH_FastKeyMode(MdicH *h);

// The record at the file's current position in mode 0 (edit) or 2 (packed).
Mrec *ReadMrec(MdicH *h, int mode);
Mrec *ReadMrec_EditMode(int fd);
Mrec *ReadMrec_DicCpMode(MdicH *h);
// Sets bytes 8..23 of m from attribute entry `entry` (1-based).
int TransCpMrcifData2MrecMrcif(MdicH *h, Mrcif *m, int entry);
// New word made of the w bytes of piece numbers at data; NULL when invalid.
char *TransCpWordData2MrecWord(MdicH *h, const unsigned char *data, int w);

#endif
