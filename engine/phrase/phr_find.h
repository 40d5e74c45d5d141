// Honorific find and replace: a predicate given in its dictionary form is
// found in a KS C 5601 text in any inflected form and replaced by its
// subject-honorific form; a particle after a replaced noun is re-attached in
// the form its new final sound takes.
//
// Every operation leaves its status in the handle's Prfrid (phrase/phr_msg.h);
// NULL arguments answer 0 and leave the handle alone. Fpos and Flen are a
// byte offset and length in the caller's text; CorrectString, once converted
// with HGJSC2KSC, replaces those Flen bytes, and only when Prfrid is
// PHRID_FOUND.
#ifndef KSP_PHRASE_PHR_FIND_H
#define KSP_PHRASE_PHR_FIND_H

struct PhrH;
struct Prcln;
struct Prec;
struct Mrec;

// The term options of finding: OnlyVerb 0 while OnlyFirstAnal reads 1, else
// 1; VerbSfx_Strict 1; no compound division, prefixes, guesses, hanja
// readings or nouns before a predicative suffix.
int SetFindPhr_DefaultOpt(PhrH *h);

// --- the find word ---
// Prepares the find word, the last replacement cleared: its terms
// (TransPhrH_Prcln_f) cut to the one dictionary form that is the word
// itself (AppointPhr_PrclnSolo). 0 with PHRID_FIND_NO_BASE for a word
// without terms, PHRID_CHOOSE_BASE for an inflected word (먹었다 gives 먹다) or one of several equal forms without a
// valid choice.
int ControlPhr_FindString(const char *ksc, PhrH *h);
// The terms of the find word's one atom into the find list and the atom's
// text as the find string. The atoms counted are those a search visits, so
// blanks around the word do not count and a mark does: none gives
// PHRID_FIND_INEXACT, more than one (아름답다.) PHRID_FIND_MANY; an empty
// word answers 0 with Prfrid PHRID_RESET.
int TransPhrH_Prcln_f(PhrH *h, const char *ksc);
// Cuts the find list to the record whose word is the find string: the only
// one, or the one the choice list picks among several (an index into the
// find list below its count); else PHRID_CHOOSE_BASE.
int AppointPhr_PrclnSolo(PhrH *h);

// --- searches (one each, from the beginning of text) ---
// ControlPhr_FindString, then FindPhr_PhrH.
int FindPhr_String(const char *text, const char *ksc, PhrH *h);
// The first atom whose terms hold the find record (same Pm, Pme and word):
// with OnlyFirstAnal 1 only each atom's first term counts, with 0 an atom
// right after a bracket of its own word is passed over. Found: its terms
// with their readings as the result list, Fpos and Flen, PHRID_FOUND and 1;
// else 0 with PHRID_NOT_FOUND. PHRID_PARAM without a prepared find word.
// A search clears the last replacement.
int FindPhr_PhrH(const char *text, PhrH *h);
// The same without a find word: the first atom with terms.
int FindPhr_PhrH_Wildcard(const char *text, PhrH *h);

// --- replaces ---
// ControlPhr_FindString, then ReplacePhr_PhrH.
int ReplacePhr_String(const char *text, const char *ksc, PhrH *h);
// The first occurrence whose honorific form can be made (1 to 59 bytes of
// the jamo code) gives CorrectString, Fpos from the beginning of text,
// PHRID_FOUND and 1; occurrences without a form are passed over. 0 with
// PHRID_NOT_FOUND when none is left, PHRID_STATE for a form of another
// length.
int ReplacePhr_PhrH(const char *text, PhrH *h);
// The same over every atom with terms, each of its terms tried in turn. In
// mode 1 the first term without a form ends the run with 1, PHRID_NO_FORM
// and no CorrectString (Fpos and Flen name the atom).
int ReplacePhr_PhrH_Wildcard(const char *text, PhrH *h, int mode);
// The honorific form of a found term, from its reading in list, into buf (a
// buffer of size bytes): a verb, adjective or existential with its record in
// the free dictionary, or a predicative suffix. 1 when a form was written.
int ReplacePhr_Prec(const Prcln *list, const Prec *p, PhrH *h, char *buf, int size);
// The free dictionary's record of a predicate term: the first of the stem's
// homographs that is no allomorph and is a verb or adjective of the term's
// Pm and irregular class Pme, or an existential of state Pme. NULL when none.
Mrec *LookupPhr_RepMrec(PhrH *h, const Prec *p);

// --- particles ---
// A particle after a replaced noun: the text is the noun's first n bytes
// (n at least 1) and a particle; when the particle does not suit the noun's
// final sound, CorrectString is the noun and the particle's counterpart,
// with PHRID_FOUND. Answers 1 with PHRID_NOT_FOUND and no CorrectString when
// the back part is no particle or already fits. 0 with PHRID_FIND_EMPTY for
// an empty text, PHRID_PARAM for a split outside the text, PHRID_STATE for a
// KS C 5601 split inside a character.
int ReplacePhr_KscWordConnect(const char *ksc, int n, PhrH *h);
int ReplacePhr_JscWordConnect(const char *jsc, int n, PhrH *h);

#endif
