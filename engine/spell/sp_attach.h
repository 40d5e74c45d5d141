// Words that might belong together: whether two neighbouring words are tried
// joined, the join itself, and whether a split of a word may be offered.
#ifndef KSP_SPELL_SP_ATTACH_H
#define KSP_SPELL_SP_ATTACH_H

struct SpcH;
struct Mrsln;
struct HGTocAtom;

// The attachment limits of one atom and the word after it; on the stack of
// the driver.
struct AttPreLmt {
    int Stop;      // 1: the two words are not to be joined
    int Listed;    // 1: the current word is a listed adverb: the join is tried
    int Adnominal; // 1: a reading of the current word ends with an adnominal ending
    int VowelType; // 1: a reading ends with a bound morpheme of the vowel-harmony type
};

int InitAttPreLmt(AttPreLmt *lmt); // all four 0

// The analyses are those the atoms hold as MA_SIG_MRSLN; an atom without
// one answers 0.
// Zeroes the record and fills it from the readings of the atom: a reading
// without function part ending in a determiner without the attach flag, a
// numeral or an adverb stops the join, but 대 and the adverbs beginning with
// 거ㄹ, which are listed when nothing stopped it; a reading ending in 이 stops
// it too.
int CheckAttachLimit_Cur(HGTocAtom *atom, AttPreLmt *lmt);
// Clears Stop and Listed and sets Stop from the readings of the next atom
// (a one-syllable adnominal form, a determiner, adverb or bare predicate
// that may not take the current word, or a join the dictionaries do not
// know as a free word or compound).
int CheckAttachLimit_Post(SpcH *h, HGTocAtom *atom, HGTocAtom *next, AttPreLmt *lmt);

// The two atoms' texts analysed joined, under the analysis options of a
// join (restored before it answers); the join's surface form is added with
// comment 1 unless the join reads in attach form or as a non-standard form
// whose substitute is written apart. No analysis is no error. 0 also when an
// atom holds data other than an analysis list.
int CheckSpc_KscAtomAndAtom(SpcH *h, HGTocAtom *atom, HGTocAtom *next);

// 1 when a split into a left part of ls syllables and a right part of rs
// may be offered: always while TuneSpaceRepType is 0, else as the first
// left reading that decides by its last morpheme and the right readings
// says; 0 when none decides, and for NULL lists or counts below 1.
int CheckSpc_SpaceConnectBothLimit(SpcH *h, Mrsln *left, Mrsln *right, int ls, int rs);

#endif
