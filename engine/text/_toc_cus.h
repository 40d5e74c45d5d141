// Custom tokens of a document: atoms made from texts of several atoms, with a
// custom style in bits 16-31 of their Style, kept in the document's list.
#ifndef KSP_TEXT__TOC_CUS_H
#define KSP_TEXT__TOC_CUS_H

#include "text/_toc_doc.h"

// 1 when text is more than one atom.
int IsValidateHGTocDocCusData(const char *text);
int FindHGTocDocCus(HGTocDoc *doc, const char *text);
// Appends a token for text; 0 for a single atom or a text already listed.
int MakeHGTocDocCus(HGTocDoc *doc, const char *text, int custStyle);
int SetHGTocDocCusStyle(HGTocAtom *atom, int custStyle); // ORs into bits 16-31
int GetHGTocDocCusStyle(HGTocAtom *atom);
int IsHGTocDocCus(HGTocAtom *atom);

// 1-based indices, the list discipline of the tree.
int InsertHGTocDocCus(HGTocDoc *doc, HGTocAtom *atom, int index);
int DeleteHGTocDocCus(HGTocDoc *doc, int index);
int ChangeHGTocDocCus(HGTocDoc *doc, HGTocAtom *atom, int index);
HGTocAtom *GetHGTocDocCus(HGTocDoc *doc, int index);
HGTocAtom *GetHGTocDocCusHead(HGTocDoc *doc);
HGTocAtom *GetHGTocDocCusTail(HGTocDoc *doc);
int GetHGTocDocCusNum(HGTocDoc *doc);
int SetHGTocDocCusNum(HGTocDoc *doc, int num);
int CalcHGTocDocCusNum(HGTocDoc *doc, int flag);
// The document that owns a custom token.
HGTocDoc *GetHGTocDocCusOrigin(HGTocAtom *atom);
int FreeHGTocDocCus(HGTocDoc *doc);

#endif
