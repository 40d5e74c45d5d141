// The honorific rewriter's handle: the term extractor it runs, the find word
// prepared as its one dictionary form, the caller's choices, and the outcome
// of the last operation.
#ifndef KSP_PHRASE_PHR_PHRH_H
#define KSP_PHRASE_PHR_PHRH_H

#include "phrase/phr_natln.h"
#include "terms/_ptrec.h"
#include "terms/pt_ptth.h"

// Begins with a whole term-extractor handle, so a PhrH* is also a PttH* and
// an MrpH*. It owns every member.
//
// After each operation Prfrid holds its status (phrase/phr_msg.h). A caller
// replaces the Flen bytes at Fpos of its text with CorrectString (in the jamo
// code; HGJSC2KSC gives the text) only when Prfrid is PHRID_FOUND: the
// outcomes that replace nothing leave CorrectString NULL, also those that
// answer 1.
struct PhrH : PttH {
    Prcln Prcln_f;        // the find word's terms; once prepared its one dictionary form
    PhrNatln PhrNatln_f;  // choices among equal dictionary forms
    Prcln *Prcln_f_res;   // copy of the terms, with readings, of the last occurrence; NULL when none
    char *FindString;     // the find word without blanks around it (KS C 5601); NULL when none
    char *CorrectString;  // the last replacement (jamo code); NULL when none
    int Prfrid;           // status of the last operation; PHRID_RESET after a reset
    int Fpos;             // byte position of the occurrence in the caller's text, -1 when none
    int Flen;             // its length in bytes
    int OnlyFirstAnal;    // 1: only the first term of each word counts
    unsigned char Reserved[80];
};

// A handle over LoadPttH(profile), whose handle it takes over; NULL when
// that does not load or the handle cannot be made (nothing left open).
PhrH *LoadPhrH(const char *profile);
// ResetPhrH: no dictionaries, the caller keeps the handle.
int UnLoadPhrH(PhrH *h);
// 1 when the dictionary set is active; 0 otherwise and for NULL.
int IsActivePhrH(const PhrH *h);

// An empty handle; NULL when it cannot be made.
PhrH *CreatePhrH();
// InitPttH, empty lists, no strings, Prfrid PHRID_RESET, Fpos -1, Flen 0,
// OnlyFirstAnal 1, the reserved area zero.
int InitPhrH(PhrH *h);
// Releases every member and the block; 1 also when *ph is already NULL.
int FreePhrH(PhrH **ph);
// Releases every member, then InitPhrH.
int ResetPhrH(PhrH *h);

// Borrowed members; NULL for a NULL handle.
PttH *DragPhrH_PttH(PhrH *h);
Prcln *DragPhrH_Prcln_f(PhrH *h);
PhrNatln *DragPhrH_PhrNatln_f(PhrH *h);
Prcln *DragPhrH_Prcln_f_res(PhrH *h);
char *DragPhrH_FindString(PhrH *h);
char *DragPhrH_CorrectString(PhrH *h);
// 0 for a NULL handle.
int GetPhrH_Prfrid(const PhrH *h);
int GetPhrH_Fpos(const PhrH *h);
int GetPhrH_Flen(const PhrH *h);
// Stores 1 when given 1, else 0.
int SetPhrH_OnlyFirstAnal(PhrH *h, int v);
// 1 when the field is 1.
int GetPhrH_OnlyFirstAnal(const PhrH *h);

// The find list reset, then copies of src's terms without its readings.
int SetPhrH_Prcln_f(PhrH *h, const Prcln *src);
// The result list freed, then a DupPrcln copy of l stored (NULL: none).
int SetPhrH_Prcln_f_res(PhrH *h, const Prcln *l);
// The old string freed, then a copy stored (NULL: none).
int SetPhrH_FindString(PhrH *h, const char *ksc);
int SetPhrH_CorrectString(PhrH *h, const char *jsc);

// Find list reset, result list and find string freed, then as
// ResetPhrH_FindResInfo.
int ResetPhrH_FindInfo(PhrH *h);
// Prfrid PHRID_RESET, Fpos -1, Flen 0.
int ResetPhrH_FindResInfo(PhrH *h);
// The replacement freed, then ResetPhrH_FindResInfo.
int ResetPhrH_ReplaceInfo(PhrH *h);
int ResetPhrH_ReplaceResInfo(PhrH *h);

#endif
