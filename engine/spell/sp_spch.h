// The spelling checker's handle: the analyser with its dictionaries, the
// substitution dictionary, the in-memory word lists, the checker options,
// the result of the last check and the ignore-once list; opened from a
// profile.
#ifndef KSP_SPELL_SP_SPCH_H
#define KSP_SPELL_SP_SPCH_H

#include "analysis/ma_mrph.h"
#include "dict/_dic_h.h"
#include "dict/_mrrd_h.h"
#include "spell/_igrln.h"
#include "spell/sp_scopt.h"
#include "spell/sp_srcln.h"

// Begins with a whole analyser handle, so a SpcH* is also an MrpH*. It owns
// every member; the four word lists live only in memory, as long as the
// handle.
struct SpcH : MrpH {
    MsdicH Sub;       // the substitution dictionary named by "SUB"
    MdicH Attach;     // compounds the document writes joined (grammar checker)
    MdicH Space;      // the same written apart
    MdicH Ignore;     // words to pass over everywhere
    MsdicH Replace;   // the user's always-replace list
    Scopt Options;
    Srcln Result;     // the error of the last check
    Igrln IgnoreOnce; // spans to pass over
};

// An empty handle: no dictionaries, the default options. NULL when it
// cannot be made.
SpcH *CreateSpcH();
// Initialises the members in order; 0 at the first that fails.
int InitSpcH(SpcH *h);
// 0 for NULL, 1 when *ph is already NULL; otherwise releases the members in
// order and the block. A member that cannot be released answers 0 and
// leaves the rest.
int FreeSpcH(SpcH **ph);
// Releases every member as FreeSpcH does, then InitSpcH; the block stays.
int ResetSpcH(SpcH *h);

// A handle with the analyser of MakeMrpH_Ext(profile, dir, 2) and the
// substitution dictionary named by "SUB" of section "DICMAN", joined to dir
// (or "PATH" when dir is NULL or empty) with nothing between them. NULL,
// with everything built so far released, when the analyser does not open
// (its own messages; a dir of 254 bytes or more is refused silently), when
// "SUB" is empty (a message), when the dictionary does not open or its name
// would be 256 bytes or more (a message), or without memory. The analyser's
// own options come along, with BodyAndTre_Exc and BodyTre_JongInc from the
// handle's options.
SpcH *LoadSpcH_Ext(const char *profile, const char *dir);
SpcH *LoadSpcH(const char *profile);
// ResetSpcH: no dictionaries and the defaults again; the caller keeps the
// handle.
int UnLoadSpcH(SpcH *h);
// 1 when the dictionary set is active and the substitution dictionary holds
// a record; 0 otherwise and for NULL.
int IsActiveSpcH(const SpcH *h);

// Borrowed members; NULL for a NULL handle.
MrpH *DragSpcH_MrpH(SpcH *h);
MsdicH *DragSpcH_MsdicH(SpcH *h);
MdicH *DragSpcH_MdicH_Attach(SpcH *h);
MdicH *DragSpcH_MdicH_Space(SpcH *h);
MdicH *DragSpcH_MdicH_Ignore(SpcH *h);
MsdicH *DragSpcH_MsdicH_Replace(SpcH *h);
Scopt *DragSpcH_Scopt(SpcH *h);
Srcln *DragSpcH_Srcln(SpcH *h);
Igrln *DragSpcH_Igrln(SpcH *h);

#endif
