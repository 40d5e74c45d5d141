// Tokenizer paragraphs: one line of the text with its line end, split into
// words and break words.
#ifndef KSP_TEXT__TOC_PAR_H
#define KSP_TEXT__TOC_PAR_H

#include "text/_toc_wrd.h"

struct HGTocPara {
    char *Data;           // owned text: one line with its line end
    int ID;               // 1-based index in the document; 0 when unset
    int Len;              // sum of the Len of its words
    int Pos;              // offset in the whole text, from the base position; -1 unset
    int Style;            // 1
    int CustSt;           // caller's state; -1 when unset
    int ChildNum;         // number of words
    HGTocWord *ChildHead; // owned words, linked through Prev/Next
    HGTocWord *ChildTail;
    int AtomNum;          // atoms of all its words (EvalHGTocParaAtomNum)
    HGTocPara *Prev;      // neighbours in the document
    HGTocPara *Next;
    HGTocDoc *Origin;     // owning document
    HGTocSig *Sig;        // owned annotation
};

// --- life cycle ---
HGTocPara *CreateHGTocPara();
int InitHGTocPara(HGTocPara *para);
HGTocPara *MakeHGTocPara(const char *text);
int FreeHGTocPara(HGTocPara **para);
int ResetHGTocPara(HGTocPara *para);
int FreeHGTocParaWord(HGTocPara *para);
int FreeHGTocParaData(HGTocPara *para);

// --- text ---
// Stores a copy of text and splits its first line into words; 1 when it has
// a word.
int SetHGTocParaData(HGTocPara *para, const char *text);
// Copies at most Len bytes of the text into buf (Len + 1 bytes), terminated.
int GetHGTocParaData(HGTocPara *para, char *buf);
char *DragHGTocParaData(HGTocPara *para);
int PushHGTocParaData(HGTocPara *para, char **out);
// *out = the paragraph's text without its line end.
int PushHGTocParaData_NotParaBreak(HGTocPara *para, char **out);

// --- fields ---
int SetHGTocParaID(HGTocPara *para, int id);
int GetHGTocParaID(HGTocPara *para);
int SetHGTocParaLen(HGTocPara *para, int len);
int GetHGTocParaLen(HGTocPara *para);
int CalcHGTocParaLen(HGTocPara *para, int n, int flag);
int SetHGTocParaPos(HGTocPara *para, int pos);
int GetHGTocParaPos(HGTocPara *para);
int SetHGTocParaStyle(HGTocPara *para, int style);
int GetHGTocParaStyle(HGTocPara *para); // 1 for NULL
int SetHGTocParaCustSt(HGTocPara *para, int st);
int GetHGTocParaCustSt(HGTocPara *para);
int SetHGTocParaChildNum(HGTocPara *para, int num);
int GetHGTocParaChildNum(HGTocPara *para);
int CalcHGTocParaChildNum(HGTocPara *para, int flag);
int EvalHGTocParaChildNum(HGTocPara *para);
int SetHGTocParaAtomNum(HGTocPara *para, int num);
int GetHGTocParaAtomNum(HGTocPara *para);
int CalcHGTocParaAtomNum(HGTocPara *para, int n, int flag);
int EvalHGTocParaAtomNum(HGTocPara *para);
HGTocWord *GetHGTocParaChildHead(HGTocPara *para);
HGTocWord *GetHGTocParaChildTail(HGTocPara *para);
HGTocPara *GetHGTocParaPrev(HGTocPara *para);
HGTocPara *GetHGTocParaNext(HGTocPara *para);
int SetHGTocParaOrigin(HGTocPara *para, HGTocDoc **doc);
HGTocDoc *GetHGTocParaOrigin(HGTocPara *para);

// --- annotation ---
HGTocSig *MakeHGTocParaSig(HGTocPara *para);
int SetHGTocParaSig(HGTocPara *para, HGTocSig **sig);
HGTocSig *GetHGTocParaSig(HGTocPara *para);
int FreeHGTocParaSig(HGTocPara *para);

// --- words of the paragraph (1-based signed 16-bit indices) ---
// Appends (index below 1 or above ChildNum) or inserts before; the word's ID
// becomes the new ChildNum and Len grows by the word's Len.
int InsertHGTocParaChild(HGTocPara *para, HGTocWord *word, short index);
int DeleteHGTocParaChild(HGTocPara *para, short index);
int ChangeHGTocParaWord(HGTocPara *para, HGTocWord *word, short index);
HGTocWord *GetHGTocParaWord(HGTocPara *para, short index);
// The index-th atom across the words (counted by their ChildNum).
HGTocAtom *GetHGTocParaAtom(HGTocPara *para, int index);

// --- navigation inside the paragraph ---
HGTocAtom *GetHGTocParaHeadAtom(HGTocPara *para);
HGTocAtom *GetHGTocParaTailAtom(HGTocPara *para);
HGTocAtom *GetHGTocParaNextAtom(HGTocAtom *atom);
HGTocAtom *GetHGTocParaPrevAtom(HGTocAtom *atom);

// --- searches (from NULL: the first node; to never met: to the end) ---
// First word (atom) from `from` through `to` whose text equals text; a given
// from or to must belong to para.
HGTocWord *FindHGTocParaWordData(HGTocPara *para, HGTocWord *from, HGTocWord *to,
                                 const char *text);
HGTocAtom *FindHGTocParaAtomData(HGTocPara *para, HGTocAtom *from, HGTocAtom *to,
                                 const char *text);
// First word (atom) A from `from` through `to` where the n nodes from A carry
// the texts of the n nodes from pattern along its own links; from and to
// required, both of para.
HGTocWord *FindHGTocParaWordBlock(HGTocPara *para, HGTocWord *from, HGTocWord *to,
                                  HGTocWord *pattern, int n);
HGTocAtom *FindHGTocParaAtomBlock(HGTocPara *para, HGTocAtom *from, HGTocAtom *to,
                                  HGTocAtom *pattern, int n);

#endif
