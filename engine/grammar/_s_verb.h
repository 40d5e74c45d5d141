// The transitivity pass: a sentence-final predicate and the objects before
// it. An intransitive one (verb type 64: every adjective and existential,
// and the intransitive verbs) takes none, a transitive one (128) exactly
// one. Findings have code 0, comment 501 and rule type 4; the checks answer
// 1 when they ran, with or without a finding, and 0 for NULL arguments, for
// a word before that holds a single morpheme sequence and when the finding
// cannot be recorded.
#ifndef KSP_GRAMMAR__S_VERB_H
#define KSP_GRAMMAR__S_VERB_H

struct SpcH;
struct Mrsln;
struct HGTocAtom;
struct HGTocDoc;

// The pass, while VerbTran_Do is on: every atom holding a single reading. An
// atom holding a single morpheme sequence fails it.
int LookupSpcSyn_VerbType(SpcH *h, HGTocDoc *doc);
// The check of the verb type of a reading that ends its content part in a
// verb, adjective or existential; 0 for a list of more or less than one
// reading.
int CheckSpcSyn_VerbType(SpcH *h, Mrsln *list, HGTocAtom *atom);
// Under Verb_Intran, for the last word: an object just before it is
// reported from the object to the predicate.
int CheckSpcSyn_VerbIntran(SpcH *h, Mrsln *list, HGTocAtom *atom);
// Under Verb_Tran, for the last word: no object anywhere before it is
// reported over the predicate, two objects just before it from the first of
// them to the predicate.
int CheckSpcSyn_VerbTran(SpcH *h, Mrsln *list, HGTocAtom *atom);

// 1 when the atom or a later one of the document has a keyword class.
int IsIncSpcSyn_KwdStyle(HGTocAtom *atom);
// The word before the atom (across a single blank) when it is an object:
// it holds readings, each with a function part that ends in the object
// particle (id 5). NULL otherwise, and for a word without readings.
HGTocAtom *IsAllObjCaseSpcSyn_HtcaPrev(HGTocAtom *atom);
// 1 when no earlier atom holds a reading whose function part ends in the
// object particle, or a single morpheme sequence; 0 otherwise.
int IsNoneObjCaseSpcSyn_HtcDoc_Back(HGTocAtom *atom);

#endif
