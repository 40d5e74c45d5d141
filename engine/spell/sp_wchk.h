// The checks of a word the analyser knows: words the dictionaries write
// apart, confusable links, compound nouns and auxiliary predicates divided.
// Each adds its suggestions to the handle's result and answers 1 when it ran,
// with or without a suggestion; 0 only when it cannot run (NULL arguments, no
// memory, a text over its limit), which fails the check of the whole text.
// Only the first reading of a list is corrected.
#ifndef KSP_SPELL_SP_WCHK_H
#define KSP_SPELL_SP_WCHK_H

struct SpcH;
struct Mrsln;

// The six checks in order (attach form, confusable links, compound nouns,
// auxiliaries, refined words, non-standard words), up to the first after
// which the result holds a suggestion.
int CheckSpc_Mrsln(SpcH *h, Mrsln *list);

// What the dictionaries write apart, with comment 1: a blank before a suffix
// noun of the space type and before a particle of the space type, and one
// inside a morpheme at its Attav offset (before it too, in a content part of
// two or more such morphemes). An offset that is not above 0, below the
// word's length and between two jamo groups is no cut. A text of 256 bytes or
// more fails.
int CheckSpc_AttachForm(SpcH *h, Mrsln *list);

// The form the connection rules admitted only with a link-error bit on either
// part: bit MA_LNERR_MISSLINK puts 느 before every ending of type 32 (comment
// 201, rule 4 / 510003); else MA_LNERR_PREHARMONY makes the second byte of a
// function morpheme of harmony 96 the medial ㅓ (201, 4 / 510008); else
// MA_LNERR_YULRYUL trades the initials ㅇ and ㄹ of a nominal suffix of state
// 112 (202, 4 / 510008). A morpheme too short for its change, or a suffix
// beginning otherwise, is left as it is. An empty content part or a text of
// 256 bytes or more fails.
int CheckSpc_ChaosLink(SpcH *h, Mrsln *list);

// A compound noun divided into its units, then insert (NULL: none) and the
// function words, with comment 1. While CpNounDiv is 0 only a compound
// followed by a predicative suffix other than 이다, or by 적, is divided.
// Every further unit begins with a blank, but a suffix noun and a unit right
// after a prefix. Of a list of several readings, each must be a compound
// ending in a noun or suffix noun.
int CheckSpc_OptCpNounDiv(SpcH *h, Mrsln *list, const char *insert);

// With AuxVerbDiv on and a single reading, the auxiliary predicates of its
// function part written apart, with comment 15: a blank at the auxiliary's
// ending length (GetMrcifAuxTreLen), or before it when that is no cut. The
// auxiliary 지 (alone or after 어 and its kin) stays attached. A function
// text longer than 257 bytes fails.
int CheckSpc_OptAuxDiv(SpcH *h, Mrsln *list);

#endif
