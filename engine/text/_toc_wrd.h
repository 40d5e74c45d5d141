// Tokenizer words: the text between word breaks (or a run of breaks), split
// into atoms.
#ifndef KSP_TEXT__TOC_WRD_H
#define KSP_TEXT__TOC_WRD_H

#include "text/_toc_atm.h"

struct HGTocWord {
    char *Data;           // owned text
    int ID;               // 1-based index in its paragraph; 0 when unset
    int Len;              // byte length of Data
    int Pos;              // byte offset in its paragraph's text; -1 when unset
    int Style;            // 1 unset, 2 text, 3 break word, 5 made alone
    int CustSt;           // caller's state; -1 when unset
    int ChildNum;         // number of atoms
    HGTocAtom *ChildHead; // owned atoms, linked through Prev/Next
    HGTocAtom *ChildTail;
    HGTocWord *Prev;      // neighbours in the same paragraph
    HGTocWord *Next;
    HGTocPara *Origin;    // owning paragraph
    HGTocSig *Sig;        // owned annotation
};

// --- life cycle ---
HGTocWord *CreateHGTocWord();
int InitHGTocWord(HGTocWord *word);
HGTocWord *MakeHGTocWord(const char *text);
int FreeHGTocWord(HGTocWord **word);
int ResetHGTocWord(HGTocWord *word);
int FreeHGTocWordAtom(HGTocWord *word);
int FreeHGTocWordData(HGTocWord *word);
// MakeHGTocWord with Style 5.
HGTocWord *TransHGTocWordBf(const char *text);

// --- text ---
// Stores a copy of text and splits it into atoms; 1 when it has an atom.
int SetHGTocWordData(HGTocWord *word, const char *text);
// Copies at most Len bytes of the text into buf (Len + 1 bytes), terminated.
int GetHGTocWordData(HGTocWord *word, char *buf);
char *DragHGTocWordData(HGTocWord *word);
int PushHGTocWordData(HGTocWord *word, char **out);

// --- fields ---
int SetHGTocWordID(HGTocWord *word, int id);
int GetHGTocWordID(HGTocWord *word);
int SetHGTocWordLen(HGTocWord *word, int len);
int GetHGTocWordLen(HGTocWord *word);
int SetHGTocWordPos(HGTocWord *word, int pos);
int GetHGTocWordPos(HGTocWord *word);
int SetHGTocWordStyle(HGTocWord *word, int style);
int GetHGTocWordStyle(HGTocWord *word);
int SetHGTocWordCustSt(HGTocWord *word, int st);
int GetHGTocWordCustSt(HGTocWord *word);
int SetHGTocWordChildNum(HGTocWord *word, int num);
int GetHGTocWordChildNum(HGTocWord *word);
int SetHGTocWordOrigin(HGTocWord *word, HGTocPara **para);
HGTocPara *GetHGTocWordOrigin(HGTocWord *word);
HGTocWord *GetHGTocWordPrev(HGTocWord *word);
HGTocWord *GetHGTocWordNext(HGTocWord *word);
HGTocAtom *GetHGTocWordChildHead(HGTocWord *word);
HGTocAtom *GetHGTocWordChildTail(HGTocWord *word);
// flag 1 adds, otherwise subtracts; the result is floored at 0.
int CalcHGTocWordChildNum(HGTocWord *word, int flag);
int CalcHGTocWordLen(HGTocWord *word, int n, int flag);
int EvalHGTocWordChildNum(HGTocWord *word);
int CalcHGTocWordStyle(HGTocWord *word);

// --- annotation ---
HGTocSig *GetHGTocWordSig(HGTocWord *word);
HGTocSig *MakeHGTocWordSig(HGTocWord *word);
int SetHGTocWordSig(HGTocWord *word, HGTocSig **sig);
int FreeHGTocWordSig(HGTocWord *word);

// --- atoms of the word (1-based signed 16-bit indices) ---
// Index below 1 or above ChildNum appends, otherwise inserts before.
int InsertHGTocWordChild(HGTocWord *word, HGTocAtom *atom, short index);
// Index below 1 or not below ChildNum removes the tail; the atom is freed.
int DeleteHGTocWordChild(HGTocWord *word, short index);
int ChangeHGTocWordAtom(HGTocWord *word, HGTocAtom *atom, short index);
// Index below 1 gives NULL, at or above ChildNum the tail.
HGTocAtom *GetHGTocWordAtom(HGTocWord *word, short index);
// The n-th (0-based) atom of class cls.
HGTocAtom *GetHGTocWordAtom_HccType(HGTocWord *word, int cls, short n);
int EvalHGTocWord_ChildHccType(HGTocWord *word, int cls);
// First atom from `from` (NULL: the head) through `to` (NULL: the tail) whose
// text equals text.
HGTocAtom *FindHGTocWordAtomData(HGTocWord *word, HGTocAtom *from, HGTocAtom *to,
                                 const char *text);
// First atom A from `from` through `to` where the n atoms from A carry the
// texts of the n atoms from pattern.
HGTocAtom *FindHGTocWordAtomBlock(HGTocWord *word, HGTocAtom *from, HGTocAtom *to,
                                  HGTocAtom *pattern, int n);

// --- relatives ---
HGTocDoc *GetHGTocWordRoot(HGTocWord *word);
// Paragraph Pos + word Pos (at most INT_MAX); -1 when the word's Pos is
// unset.
int GetHGTocWordAbsPos(HGTocWord *word);
// 1-based rank in document order from the first word of its tree; 0 when
// not met.
int GetHGTocWordAbsID(HGTocWord *word);

// --- context tests ---
// Nearest keyword-class atom before atom in word.
HGTocAtom *CheckHGTocWordAtom_PreKwdType(HGTocWord *word, HGTocAtom *atom);
// Keyword-class atom right before a "( ... )" group that ends right before atom.
HGTocAtom *CheckHGTocWordAtom_PreKwdParenType(HGTocWord *word, HGTocAtom *atom);
// The word after next when the next word is one blank and that word begins
// with a hangul atom that is not followed by another keyword-class atom.
HGTocWord *CheckHGTocWord_NextSpcHeadHng(HGTocWord *word);
int IsHGTocWord_IncludeKwdTypeAtom(HGTocWord *word);

#endif
