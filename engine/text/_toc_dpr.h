// Paragraphs of a document: by index, by byte position, the text between two
// paragraphs, searches by text, and a paragraph joined with the next.
#ifndef KSP_TEXT__TOC_DPR_H
#define KSP_TEXT__TOC_DPR_H

#include "text/_toc_doc.h"

// Index below 1 gives NULL, at or above ChildNum the last paragraph.
HGTocPara *GetHGTocDocPara(HGTocDoc *doc, int index);
// First paragraph with pos <= Pos + Len (absolute positions).
HGTocPara *GotoHGTocDocPosPara(HGTocDoc *doc, int pos);
// Sum of Len, and concatenated texts, of the paragraphs from through to.
int GetHGTocDocParaStringLen(HGTocPara *from, HGTocPara *to);
int PushHGTocDocParaString(HGTocPara *from, HGTocPara *to, char **out);

// --- searches (from NULL: the first paragraph; to never met: to the end) ---
// First paragraph from `from` through `to` whose text equals text.
HGTocPara *FindHGTocDocParaData(HGTocDoc *doc, HGTocPara *from, HGTocPara *to,
                                const char *text);
// First paragraph A from `from` through `to` where the n paragraphs from A
// carry the texts of the n paragraphs from pattern; every argument required.
HGTocPara *FindHGTocDocParaBlock(HGTocDoc *doc, HGTocPara *from, HGTocPara *to,
                                 HGTocPara *pattern, int n);

// --- renumbering ---
// IDs 1, 2, ... in list order.
int RemakeHGTocDocParaID(HGTocDoc *doc);
// Each Pos the sum of the Len before it, the first 0; 0 when a position
// would pass INT_MAX.
int RemakeHGTocDocParaPos(HGTocDoc *doc);
// Joins para with the next paragraph of its document: para's text without
// its line end followed by the next one's text, split again (words only up
// to the first line end); the next paragraph is deleted, then IDs,
// positions, the length and the counts are made anew. 1 when the document
// still has an atom.
int FuseHGTocDocParaBreak(HGTocPara *para);

#endif
