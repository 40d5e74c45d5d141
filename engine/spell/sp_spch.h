// The spelling checker's handle: the analyser with its dictionaries, the
// in-memory word lists, the checker options, the result of the last check
// and the ignore-once list.
#ifndef KSP_SPELL_SP_SPCH_H
#define KSP_SPELL_SP_SPCH_H

#include "analysis/ma_mrph.h"
#include "dict/_dic_h.h"
#include "spell/_igrln.h"
#include "spell/sp_scopt.h"
#include "spell/sp_srcln.h"

// Begins with a whole analyser handle, so a SpcH* is also an MrpH*. It owns
// every member; the word lists live only in memory, as long as the handle.
struct SpcH : MrpH {
    MdicH Attach; // compounds the document writes joined (grammar checker)
    MdicH Space;  // the same written apart
    MdicH Ignore; // words to pass over everywhere
    Scopt Options;
    Srcln Result;      // the error of the last check
    Igrln IgnoreOnce;  // spans to pass over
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

// Borrowed members; NULL for a NULL handle.
MrpH *DragSpcH_MrpH(SpcH *h);
MdicH *DragSpcH_MdicH_Attach(SpcH *h);
MdicH *DragSpcH_MdicH_Space(SpcH *h);
MdicH *DragSpcH_MdicH_Ignore(SpcH *h);
Scopt *DragSpcH_Scopt(SpcH *h);
Srcln *DragSpcH_Srcln(SpcH *h);
Igrln *DragSpcH_Igrln(SpcH *h);

#endif
