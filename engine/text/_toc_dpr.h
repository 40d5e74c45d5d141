// Paragraphs of a document: by index, by byte position, and the text between
// two paragraphs.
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

#endif
