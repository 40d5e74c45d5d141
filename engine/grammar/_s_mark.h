// The sentence-mark pass: a period, question mark or exclamation mark after
// a sentence-final ending of the matching kind, brackets in pairs, and the
// ellipsis doubled and followed by a period. Its findings have comment 501
// and rule type 4; each check answers 1 when it ran, with or without a
// finding, and 0 for NULL arguments or when the finding cannot be recorded.
#ifndef KSP_GRAMMAR__S_MARK_H
#define KSP_GRAMMAR__S_MARK_H

struct SpcH;
struct Mrsln;
struct HGTocAtom;
struct HGTocDoc;

// The pass, while SenMark_Do is on. An atom holding readings is checked by
// the kind of its ending (6 declarative under SenMark_Prd, 7 and 8
// interrogative under SenMark_Qst, 9 exclamative under SenMark_Exc); one
// holding a single morpheme sequence fails the pass. Under SenMark_Bind an
// opening bracket without its closing one after it, up to the document's
// end, is reported from it to the next atom (alone when it is the last
// atom), and a closing bracket before any accepted opening one alone; once
// a bracket type has an accepted pair its brackets are not examined again.
// Under SenMark_Omt a single ellipsis is reported alone (550007), and two
// without a period after them from the first to the second (550001).
int LookupSpcSyn_SenMark(SpcH *h, HGTocDoc *doc);
// *id := the synonym id of the last function morpheme of the first reading
// when it is 6, 7, 8 or 9, else 0. 0 for NULL arguments.
int AnalSpcSyn_TermEndSynID(Mrsln *list, int *id);
// The mark after a sentence-final ending: none, a line or document end, or a
// word after a blank want it (550001, 550002, 550003, over the atom or the
// atom through the word); a mark written after a blank wants attaching; the
// mark of another kind wants changing, and after a question or exclamation
// ending an attached period also gets the note that it may stand when the
// question or exclamation is weak. The declarative check runs only under
// SenMark_Prd on a single reading, where an attached comma wants the period;
// the others under their option whatever the readings.
int CheckSpcSyn_TermEnd_TA(SpcH *h, Mrsln *list, HGTocAtom *atom);
int CheckSpcSyn_TermEnd_KKA(SpcH *h, Mrsln *list, HGTocAtom *atom);
int CheckSpcSyn_TermEnd_KUNA(SpcH *h, Mrsln *list, HGTocAtom *atom);

#endif
