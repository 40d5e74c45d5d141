// The attributes of one index term: its part of speech and sub-state, its
// style (analysed or guessed, and how), its place in the text; and the
// Korean names of the styles.
#ifndef KSP_TERMS__PRCIF_H
#define KSP_TERMS__PRCIF_H

// Styles (Ps) and their details (Pse).
constexpr int PTT_PS_INVALID = 0;
constexpr int PTT_PS_ANAL = 1;    // taken from a reading
constexpr int PTT_PS_GUESS = 2;   // guessed
constexpr int PTT_PSE_INVALID = 0;
constexpr int PTT_PSE_SINGLE = 1; // analysed: a single word; guessed: a word
constexpr int PTT_PSE_UNIT = 2;   // analysed: a unit of a compound; guessed: a separated word
constexpr int PTT_PSE_WHOLE = 3;  // analysed: a whole compound
constexpr int PTT_PSE_COMB = 4;   // analysed: adjacent units of a compound

// Size of the buffer GetPtt_KscStyleMsg writes: the longest name and its
// terminator.
constexpr int PTT_STYLE_MSG_SIZE = 19;

struct Prcif {
    unsigned char Pm;   // part of speech; 1 for guessed and imported words
    unsigned char Pme;  // its sub-state: irregular class, existential, suffix or auxiliary state
    unsigned char Pmp;  // carried and copied
    unsigned char Pmpe;
    unsigned char Ps;   // style
    unsigned char Pse;  // style detail
    unsigned char Psp;  // carried and copied
    unsigned char Pspe;
    unsigned int Pcs;   // carried and copied
    unsigned int Pcse;
    int Pos;            // place of the term in its text; -1 when none
    int Len;            // its length there
    unsigned int Id;    // carried and copied
};

Prcif *CreatePrcif();
int InitPrcif(Prcif *a);  // every field 0, Pos -1
int ResetPrcif(Prcif *a); // InitPrcif
int FreePrcif(Prcif **pa); // 1 also when *pa is already NULL
Prcif *DupPrcif(const Prcif *a);

// Setters answer 1 (0 for NULL); a byte field stores the low byte of its
// argument. Getters answer the field (0 for NULL).
int SetPrcif_Pm(Prcif *a, int v);
int GetPrcif_Pm(const Prcif *a);
int SetPrcif_Pme(Prcif *a, int v);
int GetPrcif_Pme(const Prcif *a);
int SetPrcif_Pmp(Prcif *a, int v);
int GetPrcif_Pmp(const Prcif *a);
int SetPrcif_Pmpe(Prcif *a, int v);
int GetPrcif_Pmpe(const Prcif *a);
// Accepts 0, 1 and 2 only; a refused value answers 0 and changes nothing.
int SetPrcif_Ps(Prcif *a, int v);
int GetPrcif_Ps(const Prcif *a);
// Accepts by the current Ps: 0 under 0, 0 to 4 under 1, 0 to 2 under 2,
// nothing under any other; a refused value answers 0 and changes nothing.
int SetPrcif_Pse(Prcif *a, int v);
int GetPrcif_Pse(const Prcif *a);
int SetPrcif_Psp(Prcif *a, int v);
int GetPrcif_Psp(const Prcif *a);
int SetPrcif_Pspe(Prcif *a, int v);
int GetPrcif_Pspe(const Prcif *a);
int SetPrcif_Pcs(Prcif *a, unsigned int v);
unsigned int GetPrcif_Pcs(const Prcif *a);
int SetPrcif_Pcse(Prcif *a, unsigned int v);
unsigned int GetPrcif_Pcse(const Prcif *a);
int SetPrcif_Pos(Prcif *a, int v);
int GetPrcif_Pos(const Prcif *a);
int SetPrcif_Len(Prcif *a, int v);
int GetPrcif_Len(const Prcif *a);
int SetPrcif_Id(Prcif *a, unsigned int v);
unsigned int GetPrcif_Id(const Prcif *a);

// An analysed unit, whole compound or combination (Ps 1, Pse 2 to 4).
int IsPrcif_CpNoun(const Prcif *a);
// A guessed word or separated word (Ps 2, Pse 1 or 2).
int IsPrcif_Guess(const Prcif *a);

// The KS C 5601 name of the style (Ps, Pse) into out, which holds
// PTT_STYLE_MSG_SIZE bytes: "무효" for Ps 0, "분석어-..." and "추론어-..."
// for the others. out is emptied first; 1 when a name was written, 0 for an
// unnamed combination and for NULL.
int GetPtt_KscStyleMsg(const Prcif *a, char *out);

#endif
