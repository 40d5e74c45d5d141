// Options of the term extractor: 17 integer switches reached through its
// handle.
#ifndef KSP_TERMS_PT_PTOPT_H
#define KSP_TERMS_PT_PTOPT_H

struct PttH;

struct Ptopt {
    int Hcdm;             // code mode of the text; the extraction takes KS C 5601 whatever it is
    int OnlyVerb;         // 1: only predicate terms (parts of speech 7, 8, 10, 11, 17)
    // Written into the analyser's options as well.
    int BodyAndTre_Exc;
    int BodyTre_JongInc;
    int BodyPar_JongExc;
    // Compound nouns.
    int CpNoun_Div;       // units and combinations become terms
    int CpNoun_FirstUnit; // only the first unit (a prefix with the unit after it)
    // Guessing.
    int Guess_Inc;        // also the analyser's guessing
    int Guess_MinSize;    // 1: only the guess with the shorter stem
    int Ma_Prefix;        // the analyser's Prefix_Inc
    int VerbSfx_Strict;   // a one-syllable noun takes only the suffixes its flags allow
    int Hnj2HngPho;       // hanja read in hangul
    int SfxNoun_Inc;      // suffix-noun units of a compound
    int Prefix_Inc;       // prefix units of a compound
    int PreCatchFromVsf;  // the noun before a predicative suffix
    int HngAndHnjUnit;    // hanja that cannot all be read: the partial reading analysed
    int Ma_AttTre_Inc;    // 0: readings ending in an attached ending are dropped
};

// A standalone record with the defaults written directly (Hcdm 0); the
// extractor only uses the record inside its handle.
Ptopt *CreatePtopt();
int InitPtopt(Ptopt *opt);
int FreePtopt(Ptopt **popt); // 1 also when *popt is already NULL

// Every setter in field order with its default (Hcdm with 0, which stores 1).
int SetPtopt_Default(PttH *h);

// Setters store the value and answer 1 (0 for a NULL handle). Getters answer
// the stored value, or 0 while another option forbids it (0 for a NULL
// handle); what is stored comes back when the condition ends. The setters of
// BodyAndTre_Exc, BodyTre_JongInc, BodyPar_JongExc, Guess_Inc and Ma_Prefix
// first write the analyser's option of that name (Prefix_Inc for Ma_Prefix):
// 1 for a value of 1, 0 for any other.

// 0 and 1 store 1, 2 and 3 are stored; 4 shows that Unicode is not
// supported and answers 0; any other value answers 0. Nothing is stored on 0.
int SetPtopt_Hcdm(PttH *h, int v);
int GetPtopt_Hcdm(const PttH *h);
int SetPtopt_OnlyVerb(PttH *h, int v);
int GetPtopt_OnlyVerb(const PttH *h);
// 0 while OnlyVerb is 1.
int SetPtopt_BodyAndTre_Exc(PttH *h, int v);
int GetPtopt_BodyAndTre_Exc(const PttH *h);
// 0 while BodyAndTre_Exc reads 1.
int SetPtopt_BodyTre_JongInc(PttH *h, int v);
int GetPtopt_BodyTre_JongInc(const PttH *h);
int SetPtopt_BodyPar_JongExc(PttH *h, int v);
int GetPtopt_BodyPar_JongExc(const PttH *h);
// 0 while OnlyVerb is 1.
int SetPtopt_CpNoun_Div(PttH *h, int v);
int GetPtopt_CpNoun_Div(const PttH *h);
// 0 while CpNoun_Div reads 0.
int SetPtopt_CpNoun_FirstUnit(PttH *h, int v);
int GetPtopt_CpNoun_FirstUnit(const PttH *h);
// 0 while OnlyVerb is 1.
int SetPtopt_Guess_Inc(PttH *h, int v);
int GetPtopt_Guess_Inc(const PttH *h);
// 0 while Guess_Inc reads 0.
int SetPtopt_Guess_MinSize(PttH *h, int v);
int GetPtopt_Guess_MinSize(const PttH *h);
// 0 while OnlyVerb is 1 or the analyser's Prefix_Inc reads 0.
int SetPtopt_Ma_Prefix(PttH *h, int v);
int GetPtopt_Ma_Prefix(const PttH *h);
int SetPtopt_VerbSfx_Strict(PttH *h, int v);
int GetPtopt_VerbSfx_Strict(const PttH *h);
int SetPtopt_Hnj2HngPho(PttH *h, int v);
int GetPtopt_Hnj2HngPho(const PttH *h);
// These two: 0 while CpNoun_Div reads 0.
int SetPtopt_SfxNoun_Inc(PttH *h, int v);
int GetPtopt_SfxNoun_Inc(const PttH *h);
int SetPtopt_Prefix_Inc(PttH *h, int v);
int GetPtopt_Prefix_Inc(const PttH *h);
int SetPtopt_PreCatchFromVsf(PttH *h, int v);
int GetPtopt_PreCatchFromVsf(const PttH *h);
int SetPtopt_HngAndHnjUnit(PttH *h, int v);
int GetPtopt_HngAndHnjUnit(const PttH *h);
int SetPtopt_Ma_AttTre_Inc(PttH *h, int v);
int GetPtopt_Ma_AttTre_Inc(const PttH *h);

#endif
