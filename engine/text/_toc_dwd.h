// Words and atoms of a document in document order: heads and tails, next
// and previous, by index, by byte position, and the text between two nodes.
#ifndef KSP_TEXT__TOC_DWD_H
#define KSP_TEXT__TOC_DWD_H

#include "text/_toc_doc.h"

HGTocAtom *GetHGTocDocHeadAtom(HGTocDoc *doc);
HGTocAtom *GetHGTocDocTailAtom(HGTocDoc *doc);
HGTocWord *GetHGTocDocHeadWord(HGTocDoc *doc);
HGTocWord *GetHGTocDocTailWord(HGTocDoc *doc);

HGTocAtom *GetHGTocDocNextAtom(HGTocAtom *atom);
HGTocAtom *GetHGTocDocPrevAtom(HGTocAtom *atom);
HGTocWord *GetHGTocDocNextWord(HGTocWord *word);
HGTocWord *GetHGTocDocPrevWord(HGTocWord *word);
// Next (previous) atom that is not a break atom, walking no further than
// limit; NULL at limit or at the end.
HGTocAtom *GetHGTocDocNextRealAtom(HGTocAtom *atom, HGTocAtom *limit);
HGTocAtom *GetHGTocDocPrevRealAtom(HGTocAtom *atom, HGTocAtom *limit);

// 1-based; below 1 gives NULL, at or above WordNum (AtomNum) the last node.
HGTocWord *GetHGTocDocWord(HGTocDoc *doc, int index);
HGTocAtom *GetHGTocDocAtom(HGTocDoc *doc, int index);

// The node covering an absolute position (a node's end belongs to it).
HGTocWord *GotoHGTocDocPosWord(HGTocDoc *doc, int pos);
// Positions before the first paragraph give the first atom, after the last
// paragraph the last atom.
HGTocAtom *GotoHGTocDocPosAtom(HGTocDoc *doc, int pos);

// Atoms from through to: flag 1 every atom, otherwise break atoms skipped
// (from always counts).
int GetHGTocDocAtomStringLen(HGTocAtom *from, HGTocAtom *to, int flag);
int PushHGTocDocAtomString(HGTocAtom *from, HGTocAtom *to, char **out, int flag);
int GetHGTocDocWordStringLen(HGTocWord *from, HGTocWord *to);
int PushHGTocDocWordString(HGTocWord *from, HGTocWord *to, char **out);

#endif
