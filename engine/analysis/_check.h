// Connection check of a candidate reading: the entry that tries every
// homograph of a single content word and hands it to the rule family of its
// part of speech, and two queries over result lists.
#ifndef KSP_ANALYSIS__CHECK_H
#define KSP_ANALYSIS__CHECK_H

#include "analysis/_x_fun.h"

// Runs the rules over the candidate and appends a copy of each accepted
// reading to out. 1 when the candidate went through the rules (whether or
// not a reading was accepted); 0 for a NULL argument, an empty content part
// or a failed list operation. The candidate ends holding the last homographs
// tried.
int CheckMares(MrpH *h, Mrsln *out, Mares *cand);
// Fills list with the homographs to try for the content part (left empty
// when it does not hold exactly one record); a user word's are followed by
// the free dictionary's. 1/0.
int CatchFreeWord_MrecClone(MrpH *h, Mrcln *list, Mrcln *ci);

// The records CatchFreeWord_MrecClone copies for a single content record,
// borrowed: the homograph run from First (First alone when One), then the
// records of More's word from More on.
struct MrecRun {
    const Mrec *First;
    const Mrec *More;
    bool One;
};
// The run of rec (the content record, or a dictionary record it copies).
// First may be rec itself. 0 for a NULL argument.
int CatchFreeWord_MrecRun(MrpH *h, const Mrec *rec, MrecRun *run);
// CheckMares with the content part holding one record, over a run found
// for it. *held is the record the content part holds or holds a copy of: it
// is not copied again, and it ends as the last record put in place.
int CheckMares_Run(MrpH *h, Mrsln *out, Mares *cand, const MrecRun *run, const Mrec **held);
// A candidate without a function part.
int CheckMares_CenOnly(MrpH *h, Mrsln *out, Mares *cand);
// The rule family of the content word, over the function part.
int CheckMares_CenAndFun(MrpH *h, Mrsln *out, Mares *cand);
// A verb or adjective stem standing alone.
int CheckMares_VerbNonTerminate(Mrsln *out, Mares *cand);

// The reading to report as a non-standard word, or NULL; *flag is 1 when the
// reading's content part is the non-standard one.
Mares *CheckMrsln_NonStdMares(Mrsln *list, int *flag);
// The first reading when its content part holds a refined-term type that the
// caller asks for (administrative, Korean-language, Japanese-style), else
// NULL.
Mares *CheckMrsln_SoftWordMares(Mrsln *list, int admin, int koLang, int jpLang);

#endif
