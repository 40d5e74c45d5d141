// The caller's choices among equal dictionary forms of a find word: which
// record of the find list a jamo-code find word means.
#ifndef KSP_PHRASE_PHR_NATLN_H
#define KSP_PHRASE_PHR_NATLN_H

// One choice. It owns word; the links are borrowed.
struct PhrNaut {
    char *word; // jamo code; NULL when none
    int index;  // 0-based index into the find list, -1 when none
    PhrNaut *Prev;
    PhrNaut *Next;
};

// Owns its choices; LinkNum, Head and Tail agree.
struct PhrNatln {
    int LinkNum;
    PhrNaut *Head;
    PhrNaut *Tail;
};

// A choice of a copy of the word; NULL for a NULL word, an index below 0 or
// when memory runs out.
PhrNaut *MakePhrNaut(const char *jsc, int index);
PhrNaut *CreatePhrNaut();
int InitPhrNaut(PhrNaut *n);      // no word, index -1, no links
int InitPhrNaut_Link(PhrNaut *n); // Prev and Next NULL
// Free functions answer 1 also when the pointer is already NULL.
int FreePhrNaut(PhrNaut **pn);
int ResetPhrNaut(PhrNaut *n); // frees the word, InitPhrNaut

PhrNatln *CreatePhrNatln(); // empty
int InitPhrNatln(PhrNatln *l);
int FreePhrNatln(PhrNatln **pl); // the choices and the list
int FreePhrNatln_Naut(PhrNatln *l); // every choice; the list stays, empty
int ResetPhrNatln(PhrNatln *l);
// The first choice whose word equals jsc; NULL when none.
PhrNaut *FindPhrNatln_Naut(const PhrNatln *l, const char *jsc);
// Links the caller's choice at the tail; the list owns it then. 0, the
// choice left with the caller, for an unsound list.
int AddPhrNatln_Naut(PhrNatln *l, PhrNaut *n);
// Appends the choice that the jamo-code find word means the find list's
// record at index (0-based, at least 0).
int AdoptPhrNatln_FindWord(PhrNatln *l, const char *jsc, int index);

#endif
