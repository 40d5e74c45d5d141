// The check driver: the first sentence unit of a KS C 5601 text walked atom
// by atom, each hangul atom checked by the road its neighbours choose, up to
// the first error that the user's lists let through (sp_filt.h).
#ifndef KSP_SPELL_SP_RUN_H
#define KSP_SPELL_SP_RUN_H

struct SpcH;
struct Mrec;
struct Mrsln;
struct HGTocAtom;
struct HGTocDoc;

// Clears the handle's result, tokenizes the first sentence unit of the text
// (positions from basePos), empties the ignore-once list when reset is
// exactly 1 and checks the document. The caller owns the document and frees
// it with FreeSpc_TocMrsln, then FreeHGTocDoc; the error, if any, is in the
// handle's result. NULL for NULL arguments, an empty text, a negative
// basePos, a text that does not tokenize, or a failed check (the document
// freed then, and the result holding no atom of it).
HGTocDoc *RunSpc_KscString(SpcH *h, const char *ksc, int basePos, int reset);
// Checks the hangul atoms of the document from the one after the result's
// last atom (from the first when there is none) up to the first error the
// user's lists leave; an error they drop does not make the walk skip its
// span. 1 with or without an error; 0 for a document without atoms, a last
// atom that is not the document's, or a failed step.
int RunSpc_KscHtcDoc(SpcH *h, HGTocDoc *doc);
// Checks one atom, its next word or the word part before it as the road of
// the atom asks; an error found sets the result's span and atoms. *last is
// the atom. 0 only when a step fails or the atom has no word.
int AnalSpc_KscHtca(SpcH *h, HGTocAtom *atom, HGTocAtom **last);

// The check of one word alone: a word with readings gets the word checks
// (an error when they suggest something), a word without any is an error
// with the candidates found for it. *out gets the readings, NULL without
// any; a list it held is freed first. 0 for NULL arguments, an empty word or
// a failed check.
int AnalSpc_KscHng(SpcH *h, const char *ksc, Mrsln **out);
int AnalSpc_JscHng(SpcH *h, const char *jsc, Mrsln **out);

// The spacing and character candidates of a word without a reading
// (MakeSpc_JscHng); 0 for NULL arguments, an empty word or when a candidate
// cannot be listed.
int MakeSpc_KscHng(SpcH *h, const char *ksc);

// The word itself as the suggestion for a repeated word, with comment 13; a
// suggestion listed already counts as added. 0 for an empty word.
int MakeSpc_KscRepeatWord(SpcH *h, const char *ksc);
int MakeSpc_JscRepeatWord(SpcH *h, const char *jsc);

// The particle atom (rec, a particle of the bound dictionary) after the word
// part that begins at atom w: a non-standard particle gets its standard
// form, with comment 4; otherwise, unless notAdjacent is 1, a particle whose
// form does not fit the final sound of w's reading gets the form that does,
// with comment 9. Both are offered after the text from w to the particle. 1
// with or without a suggestion; 0 for NULL arguments, a record that is no
// particle, or without memory.
int AnalSpc_KscAtomX_Par(SpcH *h, HGTocAtom *w, HGTocAtom *particle, Mrec *rec, int notAdjacent);

// Frees the readings the checks attached to the atoms (styles 0 and 1); the
// data of other owners and the document stay. 0 when one cannot be freed.
int FreeSpc_TocMrsln(HGTocDoc *doc);

#endif
