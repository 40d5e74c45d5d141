// The analyser handle: a dictionary set and the analysis options.
#ifndef KSP_ANALYSIS_MA_MRPH_H
#define KSP_ANALYSIS_MA_MRPH_H

#include "analysis/ma_mdcs.h"
#include "analysis/ma_opt.h"

// The checker's and the term extractor's handles begin with one.
struct MrpH {
    MdcsH Mdcs;
    struct Maopt Opt;
};

MrpH *CreateMrpH();
int InitMrpH(MrpH *h);
int FreeMrpH(MrpH **ph);
int ResetMrpH(MrpH *h);
// A handle with the set of LoadMdcsH_Ext; mode 3 also switches the user and
// refined-term look-ups off.
MrpH *MakeMrpH_Ext(const char *profile, const char *dir, int mode);
MrpH *MakeMrpH(const char *profile, int mode);
MdcsH *DragMrpH_MdcsH(MrpH *h);
Maopt *DragMrpH_Maopt(MrpH *h);

#endif
