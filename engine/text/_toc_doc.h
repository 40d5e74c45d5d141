// Tokenizer documents: the root of the tree, one paragraph per line.
// Including this header gives the whole tree (atoms, words, paragraphs).
#ifndef KSP_TEXT__TOC_DOC_H
#define KSP_TEXT__TOC_DOC_H

#include "text/_toc_par.h"
#include "text/filt_uic.h"

struct HGTocDoc {
    char *Data;           // owned source: file name, sentence unit, or NULL
    int ID;               // always 0
    int Len;              // sum of the Len of its paragraphs
    int Pos;              // base position of the text's first byte; -1 unset
    int Style;            // 1 initialised, 2 from a file, 3 from a string
    int CustSt;           // caller's state; -1 when unset
    int ChildNum;         // number of paragraphs
    HGTocPara *ChildHead; // owned paragraphs
    HGTocPara *ChildTail;
    int AtomNum;          // atoms of the document
    int WordNum;          // words, break words included
    HGTocSig *Sig;        // owned annotation
    int CusNum;           // custom tokens (owned atoms)
    HGTocAtom *CusHead;
    HGTocAtom *CusTail;
    HGUic Uic;            // progress output; all zero prints nothing
};

// --- life cycle ---
HGTocDoc *CreateHGTocDoc();
int InitHGTocDoc(HGTocDoc *doc);
int FreeHGTocDoc(HGTocDoc **doc);
int ResetHGTocDoc(HGTocDoc *doc);
int FreeHGTocDocPara(HGTocDoc *doc);

// --- builders ---
// One paragraph per line of text; paragraph positions start at basePos.
// NULL when the text's positions would pass INT_MAX.
HGTocDoc *TransHGTocDocBf(const char *text, int basePos);
// Appends the lines of text as paragraphs whose Pos count from basePos; the
// counts are left to the caller. 0 for NULL or empty text, positions past
// INT_MAX or a failure, which leaves the paragraphs appended so far.
int ImportHGTocDocBf(HGTocDoc *doc, const char *text, int basePos);
// A document of the text file at path (Data the path, Style 2), read window
// by window; a 0 byte of the file reads as a blank. NULL for a file that
// cannot be read or holds no text.
HGTocDoc *MakeHGTocDoc(const char *path);
// Fills doc the same way; 1 when it has a word and an atom.
int RunHGTocDoc(HGTocDoc *doc, const char *path);
// Writes the paragraphs' texts to path (NULL: the file a Style 2 document
// was read from; another document gets a message and 0). An existing file
// is replaced only when every byte of the document was written; a new one
// is made 0644. 1 when the bytes written are the document's Len.
int SaveHGTocDoc(HGTocDoc *doc, const char *path);

// --- text ---
int SetHGTocDocData(HGTocDoc *doc, const char *text);
// Copies at most Len bytes of the text into buf (Len + 1 bytes), terminated.
int GetHGTocDocData(HGTocDoc *doc, char *buf);
char *DragHGTocDocData(HGTocDoc *doc);

// --- fields ---
int SetHGTocDocLen(HGTocDoc *doc, int len); // prints the length (output context)
int GetHGTocDocLen(HGTocDoc *doc);
int CalcHGTocDocLen(HGTocDoc *doc, int n, int flag); // prints the length
int EvalHGTocDocLen(HGTocDoc *doc);
int SetHGTocDocPos(HGTocDoc *doc, int pos);
int GetHGTocDocPos(HGTocDoc *doc);
int SetHGTocDocStyle(HGTocDoc *doc, int style);
int GetHGTocDocStyle(HGTocDoc *doc); // 1 for NULL
int SetHGTocDocCustSt(HGTocDoc *doc, int st);
int GetHGTocDocCustSt(HGTocDoc *doc);
int SetHGTocDocChildNum(HGTocDoc *doc, int num);
int GetHGTocDocChildNum(HGTocDoc *doc);
int CalcHGTocDocChildNum(HGTocDoc *doc, int flag);
int EvalHGTocDocChildNum(HGTocDoc *doc);
int SetHGTocDocAtomNum(HGTocDoc *doc, int num);
int GetHGTocDocAtomNum(HGTocDoc *doc);
int CalcHGTocDocAtomNum(HGTocDoc *doc, int n, int flag);
int EvalHGTocDocAtomNum(HGTocDoc *doc); // also refreshes every paragraph's AtomNum
int SetHGTocDocWordNum(HGTocDoc *doc, int num);
int GetHGTocDocWordNum(HGTocDoc *doc);
int CalcHGTocDocWordNum(HGTocDoc *doc, int n, int flag);
int EvalHGTocDocWordNum(HGTocDoc *doc);
HGTocPara *GetHGTocDocChildHead(HGTocDoc *doc);
HGTocPara *GetHGTocDocChildTail(HGTocDoc *doc);

// --- annotation ---
HGTocSig *MakeHGTocDocSig(HGTocDoc *doc);
int SetHGTocDocSig(HGTocDoc *doc, HGTocSig **sig);
HGTocSig *GetHGTocDocSig(HGTocDoc *doc);
int FreeHGTocDocSig(HGTocDoc *doc);

// --- paragraphs of the document (1-based indices) ---
int InsertHGTocDocChild(HGTocDoc *doc, HGTocPara *para, int index);
int DeleteHGTocDocChild(HGTocDoc *doc, int index);
int ChangeHGTocDocPara(HGTocDoc *doc, HGTocPara *para, int index);

#endif
