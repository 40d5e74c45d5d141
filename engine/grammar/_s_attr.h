// The spacing-consistency pass: compound nouns and auxiliary predicates
// written joined in one place and apart in another. The forms seen are kept
// in the handle's Attach (joined) and Space (spaced, one blank) dictionaries
// for the handle's life, so a form written one way in one document is
// reported when a later one writes it the other way. Each form is a record
// of part of speech 1 (compound noun) or 10 (auxiliary predicate) whose
// Attav is the byte length of its first part; a form whose first part is 256
// bytes or more is neither kept nor looked up, and a form already kept is not
// added again. A finding has the text of comment 1001 as its suggestion,
// with comment 602 (compound noun) or 603 (auxiliary predicate).
//
// Every function answers 1 when it ran, with or without a finding, and 0 for
// NULL arguments, when a form cannot be made or kept, when a kept record of
// the part of speech looked for has an Attav below 1, and for a form over the
// length allowed below.
#ifndef KSP_GRAMMAR__S_ATTR_H
#define KSP_GRAMMAR__S_ATTR_H

struct SpcH;
struct Mrsln;
struct HGTocAtom;
struct HGTocDoc;

// The pass, while AttRel_Do and AttRel_CpNoun or AttRel_AuxVerb are on: for
// each atom with readings the two joined checks, then, when a single blank
// and an atom with readings follow, the two spaced checks on the pair. An
// atom holding a single morpheme sequence fails it.
int LookupSpcSyn_AttachRel(SpcH *h, HGTocDoc *doc);

// Under AttRel_CpNoun. Joined: the first reading's two content morphemes A
// and B when every reading of a list of several is a compound of a noun or
// suffix noun; AB is kept, and A B kept in Space with B's part of speech is a
// finding over the atom.
int AnalSpcSyn_CpNounAttachRel(SpcH *h, Mrsln *list, HGTocAtom *atom);
// Apart, the first atom a hangul one: A is the first reading of the first
// list that is one noun alone; for each reading of the second list that is
// one noun with what follows it, A B is kept and AB kept in Attach is a
// finding over both atoms.
int AnalSpcSyn_CpNounSpaceRel(SpcH *h, Mrsln *first, Mrsln *second, HGTocAtom *a1,
                              HGTocAtom *a2);

// Under AttRel_AuxVerb. Joined: every reading up to the first whose function
// part begins with an auxiliary predicate must end its content part in a
// predicate. For each reading of that kind, X is the content words and the
// auxiliary's connecting ending (its ending length, when that cuts the
// auxiliary's word between two jamo groups), Y the rest of the auxiliary:
// X Y (at most 257 bytes) kept in Space is a finding over the atom;
// otherwise XY is kept.
int AnalSpcSyn_AuxVerbAttachRel(SpcH *h, Mrsln *list, HGTocAtom *atom);
// Apart, the first atom a hangul one: every reading of both lists ends its
// content part in a predicate, the first list has a reading whose function
// part is one ending, and no reading of the second begins its function part
// with an auxiliary. X is the first reading of the first list; for each
// reading of the second with a function part, Y is its content words: XY (at
// most 255 bytes) kept in Attach is a finding over both atoms; otherwise
// X Y is kept.
int AnalSpcSyn_AuxVerbSpaceRel(SpcH *h, Mrsln *first, Mrsln *second, HGTocAtom *a1,
                               HGTocAtom *a2);

#endif
