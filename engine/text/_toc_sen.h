// Sentence units: the first sentence of a text, and a document holding only
// it (the spelling checker's way into the tokenizer).
#ifndef KSP_TEXT__TOC_SEN_H
#define KSP_TEXT__TOC_SEN_H

#include "text/_toc_doc.h"

// *len = byte length of the first sentence unit (Ctrl-Z ends it unless mode
// is 0); 0 for NULL or empty text.
int GetHGTocSenUnitInfo(const char *text, int *len, int codeType, int mode);
// A document (Style 3, Pos basePos, Data the unit) with the first sentence
// unit of text as its one paragraph; NULL when the unit's positions would
// pass INT_MAX.
HGTocDoc *TransHGTocDocBf_SenUnit(const char *text, int basePos, int codeType);

#endif
