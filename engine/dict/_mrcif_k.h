// Code-name tables of the attribute block: parts of speech, irregular
// classes, verb-forming suffixes and part-of-speech expansions, with their
// KS C 5601 names. Positions count from 0; ids come back as their low byte.
// A position outside a table gives id 0 and name NULL; an unknown id or name
// gives NULL and 0.
#ifndef KSP_DICT__MRCIF_K_H
#define KSP_DICT__MRCIF_K_H

int GetStrnInfo_PosPumID(int pos);
const char *GetStrnInfo_PumIDPumStrn(int id);
const char *GetStrnInfo_PosPumStrn(int pos);
int GetStrnInfo_StrnPumID(const char *name);

int GetStrnInfo_PosIrvID(int pos);
const char *GetStrnInfo_IrvIDIrvStrn(int id);
const char *GetStrnInfo_PosIrvIDStrn(int pos);
int GetStrnInfo_StrnIrvID(const char *name);

int GetStrnInfo_PosVsfID(int pos);
const char *GetStrnInfo_VsfIDVsfStrn(int id);
const char *GetStrnInfo_PosVsfStrn(int pos);
int GetStrnInfo_StrnVsfID(const char *name);

int GetStrnInfo_PosPmexpID(int pos);
const char *GetStrnInfo_PmexpIDPmexpStrn(int id);
const char *GetStrnInfo_PosPmexpStrn(int pos);
int GetStrnInfo_StrnPmexpID(const char *name);

#endif
