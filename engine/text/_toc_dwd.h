// Words and atoms of a document in document order: heads and tails, next
// and previous, by index, by byte position, the text between two nodes,
// searches by text, class and style, and context windows around a position.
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
// Where a pass over the document's atoms starts: the head atom when its
// class is a keyword class, else the first atom after it that is not a break.
HGTocAtom *GetHGTocDocHeadKwdAtom(HGTocDoc *doc);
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

// --- searches in document order (from NULL: the first node; to never met:
// to the end) ---
// First word (atom) from `from` through `to` whose text equals text.
HGTocWord *FindHGTocDocWordData(HGTocDoc *doc, HGTocWord *from, HGTocWord *to,
                                const char *text);
HGTocAtom *FindHGTocDocAtomData(HGTocDoc *doc, HGTocAtom *from, HGTocAtom *to,
                                const char *text);
// First word (atom) A from `from` through `to` where the n nodes from A carry
// the texts of the n nodes from pattern along its own links (a pattern of
// words lies in one paragraph, of atoms in one word); every argument
// required.
HGTocWord *FindHGTocDocWordBlock(HGTocDoc *doc, HGTocWord *from, HGTocWord *to,
                                 HGTocWord *pattern, int n);
HGTocAtom *FindHGTocDocAtomBlock(HGTocDoc *doc, HGTocAtom *from, HGTocAtom *to,
                                 HGTocAtom *pattern, int n);
// 1 when every atom from `from` through `to` has atom's class; with flag
// other than 1 break atoms of another class are passed over (such a `to`
// ends the walk with 1). When the document ends before `to`: 1 when an atom
// matched.
int IsSameStyleHGTocDocAtom(HGTocAtom *atom, HGTocAtom *from, HGTocAtom *to, int flag);
// First atom from `from` through limit (a NULL limit, like one never met:
// to the end) whose whole Style, custom bits included, equals style.
HGTocAtom *FindHGTocDocAtomStyle(HGTocDoc *doc, HGTocAtom *from, HGTocAtom *limit, int style);

// --- context windows (new strings; the caller frees them) ---
// The whole atoms around the keyLen bytes at pos with *before bytes before
// and *after after them, trimmed to whole words where the window was not
// widened, *before and *after set to what was kept. NULL on bad arguments,
// no text, or a window of 32,767 - 10 bytes or more (with a message).
char *CatchHGTocDocContent(HGTocDoc *doc, int pos, int keyLen, int *before, int *after);
// The same with paragraph breaks shown as marks.
char *CatchHGTocDocVisualContent(HGTocDoc *doc, int pos, int keyLen, int *before, int *after);

// The document of the text (TransHGTocDocBf), passed over: step is called
// with the atom GetHGTocDocHeadKwdAtom gives and each following atom that is
// not a break, up to the first for which it answers 0. NULL for NULL or
// empty text, a base position below 0 or a failed tokenization.
template <typename Step>
HGTocDoc *PassHGTocDocBf_Atoms(const char *text, int basePos, Step step)
{
    if (!text || !*text || basePos < 0)
        return nullptr;
    HGTocDoc *doc = TransHGTocDocBf(text, basePos);
    HGTocAtom *last = GetHGTocDocTailAtom(doc);
    for (HGTocAtom *atom = GetHGTocDocHeadKwdAtom(doc); atom;
         atom = GetHGTocDocNextRealAtom(atom, last))
        if (!step(atom))
            break;
    return doc;
}

#endif
