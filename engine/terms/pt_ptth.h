// The term extractor's handle: the analyser with its dictionaries, the two
// stop-word lists and the term options; opened from a profile.
#ifndef KSP_TERMS_PT_PTTH_H
#define KSP_TERMS_PT_PTTH_H

#include "analysis/ma_mrph.h"
#include "terms/pt_ptopt.h"

struct MdicH;

// Begins with a whole analyser handle, so a PttH* is also an MrpH*. It owns
// every member. The stop-word lists are kept for the caller; the extraction
// does not consult them.
struct PttH : MrpH {
    MdicH *PrePttStop;  // named by "PRESTOP"; NULL when none
    MdicH *PostPttStop; // named by "POSTSTOP"; NULL when none
    Ptopt Options;
};

// An empty handle: no dictionaries, the default options. NULL when it
// cannot be made.
PttH *CreatePttH();
// The analyser part initialised, no stop lists, SetPtopt_Default.
int InitPttH(PttH *h);
// 0 for NULL, 1 when *ph is already NULL; otherwise releases the analyser
// part, the stop lists and the block. 0 when a release fails.
int FreePttH(PttH **ph);
// Releases what FreePttH releases, then InitPttH; the block stays.
int ResetPttH(PttH *h);

// A handle over the analyser of MakeMrpH(profile, 3) (names joined to the
// profile's "PATH"), with the stop-word lists named by "PRESTOP" and
// "POSTSTOP" of section "DICMAN", each joined to "PATH" with nothing
// between them and loaded as jamo-code whole words; a value shorter than 2
// bytes names no list. NULL, with everything built so far released, for a
// NULL profile, when the analyser does not open, or when a list is missing,
// unreadable or its joined name would be 256 bytes or more (the messages
// say which). The analyser's options are those it opened with; the term
// options are the defaults.
PttH *LoadPttH(const char *profile);
// ResetPttH: no dictionaries and the defaults again; the caller keeps the
// handle.
int UnLoadPttH(PttH *h);
// 1 when the dictionary set is active; 0 otherwise and for NULL.
int IsActivePttH(const PttH *h);

// Borrowed members; NULL for a NULL handle.
MrpH *DragPttH_MrpH(PttH *h);
MdicH *DragPttH_PrePttStop(PttH *h);
MdicH *DragPttH_PostPttStop(PttH *h);
Ptopt *DragPttH_Ptopt(PttH *h);
// 1 when that list is present (either, for PttStop); 0 for NULL.
int IsActivePttH_PrePttStop(const PttH *h);
int IsActivePttH_PostPttStop(const PttH *h);
int IsActivePttH_PttStop(const PttH *h);

#endif
