// The result of a check: whether there is an error, its span in the caller's
// text and atoms, and its suggestions. Every function answers 0 or NULL for
// NULL arguments (the getters as said below).
#ifndef KSP_SPELL_SP_SRCLN_H
#define KSP_SPELL_SP_SRCLN_H

#include "spell/_sprec.h"

struct HGTocAtom;
struct Mares;

// ErrType and SyntaxType.
enum {
    SRCLN_ERR_ORDINARY = 1,
    SRCLN_ERR_REPLACED = 2, // the suggestion is the user's replacement
    SRCLN_SPELLING = 0,
    SRCLN_GRAMMAR = 1,
};

// It owns its suggestions; the atoms are borrowed from the checked document.
// ErrorSt is 1 whenever LinkNum is above 0; no two suggestions have the same
// word.
struct Srcln {
    // the result part (InitSrcln_ResInfo)
    int LinkNum; // suggestions
    Sprec *Head;
    Sprec *Tail;
    int ErrorSt;    // 1: an error, with or without suggestions
    int ErrType;    // SRCLN_ERR_ORDINARY or SRCLN_ERR_REPLACED
    int SPos;       // the span in the caller's coordinates; -1 none
    int SLen;       // its length in the KS C 5601 text
    int SyntaxType; // SRCLN_SPELLING or SRCLN_GRAMMAR
    // the work part (InitSrcln_WorkInfo)
    HGTocAtom *Htca_b; // first atom of the span
    HGTocAtom *Htca_e; // last atom; the next check of the document resumes after it
};

Srcln *CreateSrcln();
// Every field initial (no suggestions, ErrType 1, SPos -1); frees nothing.
int InitSrcln(Srcln *l);
int InitSrcln_ResInfo(Srcln *l);
int InitSrcln_WorkInfo(Srcln *l);
// Suggestions and record; 1 also when *pl is already NULL.
int FreeSrcln(Srcln **pl);
// Frees the suggestions and empties the list; the other fields stay.
int FreeSrcln_Sprec(Srcln *l);
// Frees the suggestions and initialises every field, the atoms included.
int ResetSrcln(Srcln *l);
// Frees the suggestions and initialises the result part; the atoms stay.
int ResetSrcln_ResInfo(Srcln *l);

// A NULL list answers 1 for ErrorSt and ErrType, -1 for SPos, 0 or NULL
// otherwise.
int GetSrcln_LinkNum(const Srcln *l);
int SetSrcln_LinkNum(Srcln *l, int n);
Sprec *DragSrcln_Head(const Srcln *l);
Sprec *DragSrcln_Tail(const Srcln *l);
int GetSrcln_ErrorSt(const Srcln *l);
int GetSrcln_ErrType(const Srcln *l);
int GetSrcln_SPos(const Srcln *l);
int GetSrcln_SLen(const Srcln *l);
int GetSrcln_SyntaxType(const Srcln *l);
HGTocAtom *DragSrcln_Htca_b(const Srcln *l);
HGTocAtom *DragSrcln_Htca_e(const Srcln *l);

// The one way into the list. *duplicate is set to 0, or to 1 when a
// suggestion with the same word is listed already: then the answer is 1 and
// *ps stays with the caller, who frees it. Otherwise the comment rules of its
// first rule apply (IntRuleID 101..200: CmtID 1; 201..300: CmtID 51; else
// CmtID 501 with a RuleID above 0: Sbst 1 and a Stst of -1 becomes 4; else
// CmtID 201 with a RuleID above 0: Sbst 1, Stst 4), it is linked at the tail,
// ErrorSt becomes 1 and *ps is cleared: the list owns it. 0, *ps left with
// the caller as it was, for a suggestion without a word and for a list whose
// head and count disagree.
int AddSrcln_Sprec(Srcln *l, Sprec **ps, int *duplicate);
// A suggestion without rules, with the comment id, made from a jamo word, a
// KS C 5601 word or the surface form of a reading. A duplicate is dropped and
// answers 1; an empty word answers 0.
int AddSrcln_Word(Srcln *l, const char *jsc, int cmtId);
int AddSrcln_KscWord(Srcln *l, const char *ksc, int cmtId);
int AddSrcln_Mares(Srcln *l, const Mares *r, int cmtId);
// A suggestion of the text with one rule: Stst the rule type when it lies in
// 0..5 and 0 otherwise, RuleID the rule code; then the comment rules as
// above. A duplicate answers 1.
int AdoptSrcln_JscItem(Srcln *l, const char *jsc, int cmtId, int ruleType, int ruleCode);
int AdoptSrcln_KscItem(Srcln *l, const char *ksc, int cmtId, int ruleType, int ruleCode);
// Adds a copy (the argument stays with the caller); a duplicate answers 1.
int AdoptSrcln_Sprec(Srcln *l, const Sprec *s);
// Adds copies of every suggestion of src, duplicates dropped (src may be
// dst); on failure dst is as it was.
int GrowSrcln_Sprec(Srcln *dst, const Srcln *src);
// A new list holding a copy of the suggestion.
Srcln *MakeSrcln(const Sprec *s);
// Keeps only the given member of the list: a copy of it replaces every
// suggestion (a list of one is left as it is); the error, its span and the
// atoms stay. 0, the list unchanged, for an empty list, a suggestion not in
// it or a failed copy.
int AppointSrcln_SprecSolo(Srcln *l, const Sprec *s);
// ResetSrcln (span and atoms cleared too), then for a non-empty word one
// suggestion of it without comment. The word may be one the list holds; on
// failure the list is unchanged.
int NewImportSrcln_JscString(Srcln *l, const char *jsc);
int NewImportSrcln_KscString(Srcln *l, const char *ksc);
// The first suggestion whose word is byte-equal, or NULL.
Sprec *FindSrcln_JscWord(const Srcln *l, const char *jsc);
Sprec *FindSrcln_KscWord(const Srcln *l, const char *ksc);

// 1-based position of the suggestion, 0 when absent.
int FindSrcln_Order(const Srcln *l, const Sprec *s);
// 0-based; NULL outside 0..LinkNum-1.
Sprec *LocateSrcln_Sprec(const Srcln *l, int index);
// Takes a suggestion out of the list; the caller owns it again.
int UnlinkSrcln_Sprec(Srcln *l, Sprec *s);
// Takes a suggestion out and frees it; *ps is cleared.
int DelSrcln_Sprec(Srcln *l, Sprec **ps);

#endif
