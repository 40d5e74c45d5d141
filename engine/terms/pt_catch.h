// Term catchers: the index terms of a reading (nouns and compound units as
// written, predicates in their dictionary form, noun and predicative suffix
// as the derived predicate), of guesses and of hanja read in hangul; their
// enrolment into a term list with the duplicate test.
#ifndef KSP_TERMS_PT_CATCH_H
#define KSP_TERMS_PT_CATCH_H

struct PttH;
struct Pgmopt;
struct Mrec;
struct Mares;
struct Mrsln;
struct Prec;
struct Prcln;

// Longest stem or auxiliary word rebuilt into a dictionary form (bytes).
constexpr int PTT_STEM_MAX = 250;
// The buffer of a dictionary form.
constexpr int PTT_FORM_SIZE = 256;

// Each catcher takes the handle, the word's KS C 5601 text, the reading (or
// readings) and the list that receives the terms. Terms of a reading carry
// its MaID, Ps 1 and Pse 1 unless said otherwise; a term that cannot be made
// is dropped. Catchers of one reading answer 1, or 0 for a NULL argument or a
// reading they do not take.

// The readings from the head up to the first guessed one, those that the
// filter passes, by the part of speech of the stem (the last content
// morpheme): 7, 8 to CatchPtt_KscVerb, 11 to CatchPtt_KscExist, any other to
// CatchPtt_KscNonVerb. Answers the list's number of terms.
int CatchPtt_KscAnalMrsln(PttH *h, const char *ksc, const Mrsln *l, const Pgmopt *opt,
                          Prcln *out);
// Guesses (nothing while Guess_Inc reads 0): of the first and the last
// reading, the one with the longer stem (the last on equal lengths) is the
// main guess. With Guess_MinSize 1 only the other becomes a term, Pse 2;
// otherwise every guessed reading from the head, Pse 1 for the main guess and
// 2 for the others. Answers the list's number of terms.
int CatchPtt_KscThinkMrsln(PttH *h, const char *ksc, const Mrsln *l, Prcln *out);
// One guessed term of the content part: Pm 1, Ps 2 and the given Pse;
// nothing while Guess_Inc reads 0.
int CatchPtt_KscThink(PttH *h, const char *ksc, const Mares *r, Prcln *out, int pse);
// A stem that is no predicate: a predicative suffix, or an ending with the
// SPCHK40 attribute, first in the function part goes to CatchPtt_KscVerbSfx;
// a content part of two or more morphemes is a compound; else one term of
// the content part, Pm the stem's part of speech.
int CatchPtt_KscNonVerb(PttH *h, const char *ksc, const Mares *r, Prcln *out);
// A verb or adjective stem: its dictionary form by its irregular class, Pm
// the stem's part of speech and Pme the class; and, when the function part
// begins with an auxiliary, the stem followed by the auxiliary's dictionary
// form, Pm 10 and Pme the auxiliary's state. A suffix first in the function
// part (an ending with SPCHK40 after a stem with suffix flag 128) goes to
// CatchPtt_KscVerbSfx instead. Stems and auxiliaries above PTT_STEM_MAX
// bytes give no term, nor does a rule that would cut more than the word.
int CatchPtt_KscVerb(PttH *h, const char *ksc, const Mares *r, Prcln *out);
// An existential: the content part and 다 (ㅣ다 for an allomorph of 계시다),
// Pm 11 and Pme the existential state.
int CatchPtt_KscExist(PttH *h, const char *ksc, const Mares *r, Prcln *out);
// A predicative suffix (or an ending with SPCHK40) first in the function
// part. After a predicate: the content part and the suffix's dictionary
// form, Pm 17 and Pme the suffix's state (an ending gives none). After
// anything else: the noun term while PreCatchFromVsf reads non-zero or the
// suffix is 이다, then, when IsValidPtt_Vsf passes, the content part and the
// suffix's form (하다, Pme 16, for an ending), Pm 17; with PreCatchFromVsf 0
// only the suffixes other than 이다 go on to the suffix term.
int CatchPtt_KscVerbSfx(PttH *h, const char *ksc, const Mares *r, Prcln *out);
// The dictionary form of a predicative suffix into out (size bytes): 1 when
// the record is a suffix of 1 to size-1 bytes, its state has a form, the
// word is as long as the form's cut and the form fits with its terminator;
// else 0 and out empty.
int CatchPtt_JscVsf(const Mrec *suffix, char *out, int size);

// A hanja atom's text read in hangul (nothing unless Hnj2HngPho and
// Guess_Inc read non-zero): read to its end, the reading is a guessed term
// and, for more than 4 bytes of text, split as a compound into units;
// otherwise, with HngAndHnjUnit, the reading is guessed and the first guess
// from the shorter-stem end whose content part covers the read part becomes
// a guessed term, Pse 2. Answers the list's number of terms.
int CatchPtt_KscHnj(PttH *h, const char *ksc, Prcln *out);
// A run of hangul and hanja atoms (nothing while Guess_Inc reads 0): a
// guessed term of the whole text; then its hanja read as by CatchPtt_KscHnj,
// except that a partial reading is first analysed as a hangul word (its
// terms appended without the duplicate test) and guessed only when that
// gives none. Answers the list's number of terms.
int CatchPtt_KscHngHnj(PttH *h, const char *ksc, const Pgmopt *opt, Prcln *out);

// The term lists of one word: each frees a list already in *out and hands a
// new one over only when it holds terms; they answer its number of terms.
// A hangul word: its readings (those ending in an attached ending dropped
// while Ma_AttTre_Inc reads 0), or its guesses when none remain, and their
// terms; the list keeps the readings.
int AnalPtt_KscHng(PttH *h, const char *ksc, const Pgmopt *opt, Prcln **out);
// A non-hangul atom of class cls (nothing while Guess_Inc reads 0): a guessed
// term of its text and, for hanja (13), CatchPtt_KscHnj.
int MakePtt_KscWord(PttH *h, const char *ksc, int cls, Prcln **out);
// A run of hangul and hanja atoms: CatchPtt_KscHngHnj.
int MakePtt_KscHngHnjWord(PttH *h, const char *ksc, const Pgmopt *opt, Prcln **out);

// Appends a copy of the term unless OnlyVerb refuses its part of speech or
// the duplicate test finds it; 1 when it was appended.
int EnrollPtt_Prec(PttH *h, Prcln *l, const Prec *p);
// The terms of a compound content part, each with the part of speech of its
// last morpheme. Undivided (CpNoun_Div 0): the whole (Pse 3) when whole is
// 1. CpNoun_FirstUnit 1: the first unit (a prefix with the unit after it),
// Pse 2. Otherwise the whole when whole is 1, every unit (Pse 2; suffix
// nouns and prefixes only while SfxNoun_Inc and Prefix_Inc allow), and every
// span of two or more units not beginning with a suffix noun (Pse 4).
int EnrollPtt_CpNounPrec(PttH *h, Prcln *l, const Mares *r, int whole);
// Whether the list holds the term already, by the first listed term of the
// same word whose part of speech decides: *dup 1 for a duplicate. A listed
// auxiliary term (10) meeting a verb or adjective term (7, 8) takes over its
// attributes and MaID, and the new one is a duplicate.
int TunePrec_MultiState(Prcln *l, const Prec *p, int *dup);
// 1 unless OnlyVerb is 1 and the part of speech is not 7, 8, 10, 11 or 17.
int IsValidPttH_VerbType(const PttH *h, int pm);
int IsValidPttH_PrecVerbType(const PttH *h, const Prec *p);
// Whether a one-syllable hangul noun takes the suffix first in the function
// part: always while VerbSfx_Strict reads 0, for a content part of two or
// more morphemes and for other stems; otherwise by the stem's suffix flags
// (있다 and 없다 always).
int IsValidPtt_Vsf(const PttH *h, const Mares *r);

#endif
