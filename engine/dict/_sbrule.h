// Substitution rules: the 24-byte rule a substitution record and a suggestion
// carry, and the list node that chains the rules of one suggestion.
#ifndef KSP_DICT__SBRULE_H
#define KSP_DICT__SBRULE_H

// Substitution categories (Sbst).
constexpr int SBST_NONE = 0;      // 초기값
constexpr int SBST_SPELLING = 1;  // 맞춤법용
constexpr int SBST_JAMO = 2;      // 닿-홀소리용
constexpr int SBST_VOWEL = 3;     // 모음조화용(고정형)
constexpr int SBST_EU = 4;        // 으류조화(고정형)
constexpr int SBST_REFINED = 5;   // 순화용어용
constexpr int SBST_END = -1;      // ends the code-name table

// Also the file layout inside a substitution record (big-endian there,
// native here). A fresh rule is all zero.
struct Sbrule {
    int Sbst;      // substitution category, SBST_SPELLING .. SBST_REFINED
    int Stst;
    int RuleID;
    int IntRuleID;
    int Res[2];    // reserved, carried whole
};

static_assert(sizeof(Sbrule) == 24, "Sbrule is a 24-byte file block");

// A node of a suggestion's rule list: an owned copy of one rule. The
// neighbours are the list's; freeing a node leaves them alone.
struct Sbrln {
    Sbrule Rule;
    Sbrln *Prev;
    Sbrln *Next;
};

Sbrule *CreateSbrule();
int InitSbrule(Sbrule *r);
int FreeSbrule(Sbrule **pr); // 1 also when *pr is already NULL
int ResetSbrule(Sbrule *r);
int SetSbrule_Sbst(Sbrule *r, int v);
int SetSbrule_Stst(Sbrule *r, int v);
int SetSbrule_RuleID(Sbrule *r, int v);
int SetSbrule_IntRuleID(Sbrule *r, int v);
inline int GetSbrule_Sbst(const Sbrule *r) { return r ? r->Sbst : 0; }
inline int GetSbrule_Stst(const Sbrule *r) { return r ? r->Stst : -1; }
inline int GetSbrule_RuleID(const Sbrule *r) { return r ? r->RuleID : 0; }
inline int GetSbrule_IntRuleID(const Sbrule *r) { return r ? r->IntRuleID : 0; }

Sbrln *CreateSbrln();
int InitSbrln(Sbrln *n);      // zero rule, no links
int InitSbrln_Link(Sbrln *n); // no links, the rule kept
int FreeSbrln(Sbrln **pn);    // the node only; 1 also when *pn is already NULL
int ResetSbrln(Sbrln *n);
// A new node holding a copy of the whole rule, without links.
Sbrln *MakeSbrln_Sbrule(const Sbrule *r);
// A new node with a copy of the node's rule; the links are not copied.
Sbrln *DupSbrln(const Sbrln *n);
inline Sbrule *DragSbrln_Sbrule(Sbrln *n) { return n ? &n->Rule : nullptr; }
inline Sbrln *DragSbrln_Prev(const Sbrln *n) { return n ? n->Prev : nullptr; }
inline Sbrln *DragSbrln_Next(const Sbrln *n) { return n ? n->Next : nullptr; }

// Code-name table of the categories, with their KS C 5601 names. Positions
// count from 0; ids come back whole. A position or id outside the table
// gives -1 or NULL, an unknown name -1.
int GetStrnInfo_PosSubCatID(int pos);
const char *GetStrnInfo_SubCatIDStrn(int id);
const char *GetStrnInfo_PosSubCatStrn(int pos);
int GetStrnInfo_StrnSubCatID(const char *name);

#endif
