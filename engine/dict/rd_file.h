// Opening a substitution dictionary file, reading its records one at a time
// or all at once, and recognising the file.
#ifndef KSP_DICT_RD_FILE_H
#define KSP_DICT_RD_FILE_H

#include "dict/_mrrd_h.h"

// The file kept open and its index in memory, no record read; NULL on
// failure.
MsdicH *OpenMsdicH(const char *path);
// Every record in memory and the file closed; NULL on failure.
MsdicH *LoadMsdicH(const char *path);
// 1 when the file carries the substitution check string.
int IsMsbDic_FileName(const char *path);
int IsMsbDic_hFile(int fd);

int ReadMsdicH_MsrecInfo(MsdicH *h);
int ReadMsdicH(MsdicH *h);

// The record at the file's current position; NULL (with the message) when it
// cannot be read.
Msrec *ReadMsrec(int fd);

#endif
