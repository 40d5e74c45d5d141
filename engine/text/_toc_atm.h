// Tokenizer atoms: a run of one keyword class, a run of blanks or tabs, or a
// single character of any other class, inside a word.
#ifndef KSP_TEXT__TOC_ATM_H
#define KSP_TEXT__TOC_ATM_H

#include "text/_toc_sig.h"

struct HGTocWord;
struct HGTocPara;
struct HGTocDoc;

struct HGTocAtom {
    char *Data;        // owned text; NULL for an empty atom
    int ID;            // 1-based index in its word; 0 when unset
    int Len;           // byte length of Data
    int Pos;           // byte offset in its word's text; -1 when unset
    int Style;         // bits 0-7: class (2 for mixed text); bits 16-31: custom style
    int CustSt;        // caller's state; -1 when unset
    int CharNum;       // characters (CR LF counts one)
    HGTocAtom *Prev;   // neighbours in the same word
    HGTocAtom *Next;
    HGTocWord *Origin; // owning word; NULL for a custom token
    HGTocSig *Sig;     // owned annotation
    HGTocDoc *CusOrigin; // owning document of a custom token, else NULL
};

// --- life cycle ---
HGTocAtom *CreateHGTocAtom();
int InitHGTocAtom(HGTocAtom *atom);
HGTocAtom *MakeHGTocAtom(const char *text);
int FreeHGTocAtom(HGTocAtom **atom);
int ResetHGTocAtom(HGTocAtom *atom);

// --- text ---
int SetHGTocAtomData(HGTocAtom *atom, const char *text);
int CalcHGTocAtom(HGTocAtom *atom);
// Copies at most Len bytes of the text into buf (Len + 1 bytes), terminated.
int GetHGTocAtomData(HGTocAtom *atom, char *buf);
char *DragHGTocAtomData(HGTocAtom *atom);
// Replace *out by a new copy of the atom's (its word's, its paragraph's)
// text; *out NULL when there is no text.
int PushHGTocAtomData(HGTocAtom *atom, char **out);
int PushHGTocAtomWordData(HGTocAtom *atom, char **out);
int PushHGTocAtomParaData(HGTocAtom *atom, char **out);

// --- fields ---
int SetHGTocAtomID(HGTocAtom *atom, int id);
int GetHGTocAtomID(HGTocAtom *atom);
int SetHGTocAtomLen(HGTocAtom *atom, int len);
int GetHGTocAtomLen(HGTocAtom *atom);
int SetHGTocAtomCharNum(HGTocAtom *atom, int num);
int GetHGTocAtomCharNum(HGTocAtom *atom);
int SetHGTocAtomPos(HGTocAtom *atom, int pos);
int GetHGTocAtomPos(HGTocAtom *atom);
int SetHGTocAtomStyle(HGTocAtom *atom, int style);
int GetHGTocAtomStyle(HGTocAtom *atom);
int SetHGTocAtomCustSt(HGTocAtom *atom, int st);
int GetHGTocAtomCustSt(HGTocAtom *atom);
int SetHGTocAtomOrigin(HGTocAtom *atom, HGTocWord **owner);
HGTocWord *GetHGTocAtomOrigin(HGTocAtom *atom);
HGTocAtom *GetHGTocAtomPrev(HGTocAtom *atom);
HGTocAtom *GetHGTocAtomNext(HGTocAtom *atom);

// --- annotation ---
HGTocSig *GetHGTocAtomSig(HGTocAtom *atom);
HGTocSig *MakeHGTocAtomSig(HGTocAtom *atom);
// The atom takes *sig over (the record it already holds is kept).
int SetHGTocAtomSig(HGTocAtom *atom, HGTocSig **sig);
int FreeHGTocAtomSig(HGTocAtom *atom);

// --- relatives (NULL, or 0 for IDs, when a link on the way is missing) ---
HGTocPara *GetHGTocAtomPara(HGTocAtom *atom);
HGTocDoc *GetHGTocAtomRoot(HGTocAtom *atom);
int GetHGTocAtomWordID(HGTocAtom *atom);
int GetHGTocAtomParaID(HGTocAtom *atom);
HGTocAtom *GetHGTocAtomWordBreak(HGTocAtom *atom); // last atom of its word
HGTocAtom *GetHGTocAtomParaBreak(HGTocAtom *atom); // last atom of its paragraph
HGTocAtom *GetHGTocAtomDocBreak(HGTocAtom *atom);  // last atom of its document
// Offset in the whole text (paragraph Pos + word Pos + atom Pos); -1 unset;
// a sum past INT_MAX reads as INT_MAX.
int GetHGTocAtomAbsPos(HGTocAtom *atom);
// 1-based rank in document order from the first atom of its tree; 0 when
// not met.
int GetHGTocAtomAbsID(HGTocAtom *atom);

#endif
