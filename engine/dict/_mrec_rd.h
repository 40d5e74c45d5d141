// Words derived from a record: compound-noun units and the altered and basic
// stems of irregular verbs and adjectives. Results are new jamo-code strings.
#ifndef KSP_DICT__MREC_RD_H
#define KSP_DICT__MREC_RD_H

#include "dict/_mrec.h"

// Unit k (1..6) of a compound noun; units from..to (from 0 and 1 both mean
// the first).
char *MakeMrec_CpnounUnitWord(const Mrec *rec, int k);
char *MakeMrec_CpnounUnitGabWord(const Mrec *rec, int from, int to);
// Frees *out and stores unit k there (NULL and 1 for a record without a word
// or without units).
int PushMrec_CpnounUnitWord(const Mrec *rec, char **out, int k);

// 1 when a basic stem of its irregular class has an altered form.
int IsExistMrec_VerbAlloClone(const Mrec *rec);
// The altered stem of a basic stem; variant picks the form of classes 48
// (harmony 32 or 64) and 80 (H-allomorph state 2 or 4).
char *MakeMrec_VerbAlloWord(const Mrec *rec, int variant);
// The basic stem of an altered stem (allomorph flag set).
char *MakeMrec_VerbBasicWord(const Mrec *rec);

#endif
