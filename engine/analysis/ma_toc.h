// The analyser's text driver: analyses hang on the atoms of a tokenized
// document as the atoms' annotation records, and are freed from there.
#ifndef KSP_ANALYSIS_MA_TOC_H
#define KSP_ANALYSIS_MA_TOC_H

struct MrpH;
struct HGTocAtom;
struct HGTocDoc;

// What an atom's annotation record holds, by its Style. The analyser frees
// the data of MA_SIG_MRCLN and MA_SIG_MRSLN only; every other style belongs
// to whoever set it.
constexpr int MA_SIG_MRCLN = 0; // an Mrcln
constexpr int MA_SIG_MRSLN = 1; // an Mrsln
constexpr int MA_SIG_SEEN = 2;  // no data: the atom was seen
constexpr int MA_SIG_TERMS = 3; // a term list of the term extractor

// Frees what the atom's record holds and installs data of the kind (0 an
// Mrcln, 1 an Mrsln or, with NULL data, nothing new, 2 a marker, -1 no
// record). The atom owns the data on success. 0 when the record holds data
// of a style the analyser does not own.
int ControlMrsln2AtomSig(HGTocAtom *atom, void *data, int kind);
// Frees the data of styles 0 and 1; the record stays with Void NULL.
int FreeMrp_AtomSig(HGTocAtom *atom);
// Analyses (or guesses) a hangul atom and attaches the list (an atom without
// either gets no record; an old one stays, empty); drops an old analysis
// from atoms of Latin letters, hanja, digits, kana and Cyrillic.
int RunMrp_KscAtom(MrpH *h, HGTocAtom *atom);
// Tokenizes the text and analyses its atoms up to the first failure; the
// caller frees the analyses (FreeMrp_TocMrsln), then the document.
HGTocDoc *RunMrp_KscString(MrpH *h, const char *ksc, int basePos);
int FreeMrp_TocMrsln(HGTocDoc *doc);

#endif
