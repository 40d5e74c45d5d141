// The term extractor's text driver: the term lists of a tokenized document
// hang on its atoms and on its runs of hangul and hanja, as the nodes'
// annotation records, and are freed from there.
#ifndef KSP_TERMS_PT_RUN_H
#define KSP_TERMS_PT_RUN_H

struct PttH;
struct Pgmopt;
struct Prcln;
struct HGTocAtom;
struct HGTocWord;
struct HGTocDoc;

// Tokenizes the text and takes the terms of its atoms, then of its words, each
// pass up to its first failure; NULL for a NULL argument, a base position
// below 0, an empty text or a failed tokenization. The caller frees the lists
// (FreePtt_TocPrcln), then the document.
HGTocDoc *RunPtt_KscString(PttH *h, const char *ksc, const Pgmopt *opt, int basePos);
// Frees the term lists that atoms and words hold; the records stay, their
// data NULL.
int FreePtt_TocPrcln(HGTocDoc *doc);
// The terms of a hangul atom (AnalPtt_KscHng) or of an atom of Latin
// letters, hanja, digits, kana or Cyrillic (MakePtt_KscWord), attached when
// there are any; any other atom is passed over. 0 for an atom without text
// or when the list cannot be attached.
int RunPtt_KscAtom(PttH *h, HGTocAtom *atom, const Pgmopt *opt);
// The terms of each run of two or more adjacent hangul and hanja atoms of
// the word (MakePtt_KscHngHnjWord), attached to the word; a later run's list
// replaces an earlier one's. 0 for a word without text, a failed join or a
// list that cannot be attached.
int RunPtt_KscWord(PttH *h, HGTocWord *word, const Pgmopt *opt);

// A new annotation record of the node holds the list (MA_SIG_TERMS); a NULL
// list removes the record. What the old record holds is freed first: a term
// list, or the analyser's data on an atom; a record holding data of anyone
// else is left alone and the answer is 0. The node owns the list on success.
int ControlPrcln2AtomSig(HGTocAtom *atom, Prcln *list);
int ControlPrcln2WordSig(HGTocWord *word, Prcln *list);
// The term list the node's record holds; NULL for none.
Prcln *DragHtcAtomSig_Prcln(HGTocAtom *atom);
Prcln *DragHtcWordSig_Prcln(HGTocWord *word);

#endif
