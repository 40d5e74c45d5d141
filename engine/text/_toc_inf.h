// One-line descriptions of the nodes of the tokenizer tree, for tracing.
#ifndef KSP_TEXT__TOC_INF_H
#define KSP_TEXT__TOC_INF_H

#include "text/_toc_doc.h"

// Each empties dst (size bytes) and writes the node's line into it; mode 1
// asks for the bare text ("WBrk" for a break). 1, or 0 for NULL arguments, a
// failed allocation or a line that does not fit (dst then empty). A class
// without a name prints "??".

// "[ID/paraID] text (Pos/absPos)<Len>"; a break word
// "[ID/paraID] WBrk[class](Pos/absPos)<Len>"; "???" for a word of Style 1.
int GetHGTocWordInfoString(HGTocWord *word, char *dst, int mode, int size);
// "[ID/wordID/paraID] text (Pos/absPos)<Len-CharNum>[class]"; a break atom
// "[ID/wordID/paraID] WBrk[class](Pos/absPos)<Len>".
int GetHGTocAtomInfoString(HGTocAtom *atom, char *dst, int mode, int size);
// "[ID] first ~ beforeLast (Pos-Len)" with the bare texts of the first word
// and of the word before the last (three words or more); mode 1 the
// paragraph's text.
int GetHGTocParaInfoString(HGTocPara *para, char *dst, int mode, int size);

#endif
