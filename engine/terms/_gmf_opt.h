// The grammar-feature filter of a term-extraction run: which endings and
// pre-final endings a reading must hold for its terms to be taken.
#ifndef KSP_TERMS__GMF_OPT_H
#define KSP_TERMS__GMF_OPT_H

struct Mares;

// Each feature field asks, with the value 1, that a reading be kept when an
// ending or pre-final ending of its function part carries the feature.
struct Pgmopt {
    int NormCheck;   // 1: no filter, every reading passes
    int H_Subject;   // honorific function 1
    int H_Relative;  // honorific function 2
    int T_Present_n; // tense function 16
    int T_Present_q; // 32
    int T_Past_n;    // 64
    int T_Past_d;    // 80
    int T_Past_c;    // 96
    int T_Past_nf;   // 128
    int T_Past_df;   // 144
    int T_Future_n;  // 160
    int E_Norm_l;    // ending function 1
    int E_Norm_h;    // 2
    int E_Quest_l;   // 3
    int E_Quest_h;   // 4
    int Adnominal;   // the adnominal-ending flag
};

// The caller owns the record and passes it to every run.
Pgmopt *CreatePgmopt();
int InitPgmopt(Pgmopt *opt);  // NormCheck 1, every feature 0
int ResetPgmopt(Pgmopt *opt); // InitPgmopt
int FreePgmopt(Pgmopt **popt); // 1 also when *popt is already NULL

// 1 when NormCheck is 1 or any feature field is 1; 0 otherwise and for NULL.
int IsValidPgmopt(const Pgmopt *opt);
// Whether the terms of a reading are taken: 1 when NormCheck is 1, when no
// morpheme of the function part is an ending or a pre-final ending, or when
// one of them carries a feature asked for; 0 otherwise and for NULL.
int IsValidPtt_Pgmopt(const Mares *r, const Pgmopt *opt);

// Setters store the field and answer 1 (0 for NULL). Getters answer 0 while
// NormCheck is 1, else the field (0 for NULL); GetPgmopt_NormCheck answers
// the field itself.
int SetPgmopt_NormCheck(Pgmopt *opt, int v);
int GetPgmopt_NormCheck(const Pgmopt *opt);
int SetPgmopt_H_Subject(Pgmopt *opt, int v);
int GetPgmopt_H_Subject(const Pgmopt *opt);
int SetPgmopt_H_Relative(Pgmopt *opt, int v);
int GetPgmopt_H_Relative(const Pgmopt *opt);
int SetPgmopt_T_Present_n(Pgmopt *opt, int v);
int GetPgmopt_T_Present_n(const Pgmopt *opt);
int SetPgmopt_T_Present_q(Pgmopt *opt, int v);
int GetPgmopt_T_Present_q(const Pgmopt *opt);
int SetPgmopt_T_Past_n(Pgmopt *opt, int v);
int GetPgmopt_T_Past_n(const Pgmopt *opt);
int SetPgmopt_T_Past_d(Pgmopt *opt, int v);
int GetPgmopt_T_Past_d(const Pgmopt *opt);
int SetPgmopt_T_Past_c(Pgmopt *opt, int v);
int GetPgmopt_T_Past_c(const Pgmopt *opt);
int SetPgmopt_T_Past_nf(Pgmopt *opt, int v);
int GetPgmopt_T_Past_nf(const Pgmopt *opt);
int SetPgmopt_T_Past_df(Pgmopt *opt, int v);
int GetPgmopt_T_Past_df(const Pgmopt *opt);
int SetPgmopt_T_Future_n(Pgmopt *opt, int v);
int GetPgmopt_T_Future_n(const Pgmopt *opt);
int SetPgmopt_E_Norm_l(Pgmopt *opt, int v);
int GetPgmopt_E_Norm_l(const Pgmopt *opt);
int SetPgmopt_E_Norm_h(Pgmopt *opt, int v);
int GetPgmopt_E_Norm_h(const Pgmopt *opt);
int SetPgmopt_E_Quest_l(Pgmopt *opt, int v);
int GetPgmopt_E_Quest_l(const Pgmopt *opt);
int SetPgmopt_E_Quest_h(Pgmopt *opt, int v);
int GetPgmopt_E_Quest_h(const Pgmopt *opt);
int SetPgmopt_Adnominal(Pgmopt *opt, int v);
int GetPgmopt_Adnominal(const Pgmopt *opt);

// Groups: the setter stores v into every field of the group; the getter
// answers 0 while NormCheck is 1, else 1 when any field of the group is 1.
// Honor: H_Subject, H_Relative; Present: the two T_Present_ fields; Past:
// the five T_Past_ fields; Future: T_Future_n; Ending: the four E_ fields.
int SetPgmopt_Honor(Pgmopt *opt, int v);
int GetPgmopt_Honor(const Pgmopt *opt);
int SetPgmopt_Present(Pgmopt *opt, int v);
int GetPgmopt_Present(const Pgmopt *opt);
int SetPgmopt_Past(Pgmopt *opt, int v);
int GetPgmopt_Past(const Pgmopt *opt);
int SetPgmopt_Future(Pgmopt *opt, int v);
int GetPgmopt_Future(const Pgmopt *opt);
int SetPgmopt_Ending(Pgmopt *opt, int v);
int GetPgmopt_Ending(const Pgmopt *opt);

#endif
