// Options of the spelling checker and of the grammar checker that shares its
// handle: 46 integer switches reached through the handle.
#ifndef KSP_SPELL_SP_SCOPT_H
#define KSP_SPELL_SP_SCOPT_H

struct SpcH;

struct Scopt {
    int Hcdm;             // code mode of the text; the check takes KS C 5601 whatever it is
    int RunTimeCheck;
    int NonReplaceDo;     // 0: words missing from the dictionaries get no suggestions
    int LowLevelRep_Exc;  // no spacing or character candidates for an unknown word
    // Group switches of the grammar passes.
    int AttRel_Do;
    int Choas_Do;
    int VerbTran_Do;
    int SenMark_Do;
    int Honor_Do;
    int EngAndParCheck;   // a particle after Latin letters, digits or symbols
    int WordRepeatCheck;
    int CpNounDiv;        // suggest compound nouns divided
    int AuxVerbDiv;       // suggest auxiliary predicates written apart
    int SpaceAttach;      // the checks that look at the next word
    int NonHngSpaceAttach;
    // Also pushed into the handle's Maopt.
    int AdsfWord_Inc;
    int KlsfWord_Inc;
    int JlsfWord_Inc;
    int UserWord_Exc;
    int MA_BodyAndTre_Exc;
    int BodyTre_JongInc;
    int Prefix_SoloIDN;
    int BodySfx_CpNoun_Inc;
    // Candidate search.
    int TuneSpaceRepType;
    int SpaceRep_BodyAndTre_Inc;
    int SpaceRep_CpNoun_Inc;
    int SpaceRep_Prefix_Exc;
    int CharRep_Exc;      // no character candidates
    int CharRep_BodyAndTre_Inc;
    int CharRep_CpNoun_Inc;
    int CharRep_Prefix_Exc;
    // Members of the grammar groups.
    int Chaos_Body;
    int Chaos_Verb;
    int Chaos_Deco;
    int Chaos_Fun;
    int Verb_Intran;
    int Verb_Tran;
    int SenMark_Prd;
    int SenMark_Qst;
    int SenMark_Exc;
    int SenMark_Omt;
    int SenMark_Call;
    int SenMark_Bind;
    int AttRel_CpNoun;
    int AttRel_AuxVerb;
    int AttRel_AdnNoun;
};

// A standalone record with the default values written directly (no forcing,
// Hcdm 0). The checker only uses the record inside its handle.
Scopt *CreateScopt();
int InitScopt(Scopt *opt);
int FreeScopt(Scopt **popt); // 1 also when *popt is already NULL

// Guessing off in the handle's Maopt, options 1 to 31 through their setters
// with their defaults, then InitScopt_GrmOpt.
int SetScopt_Default(SpcH *h);
// The 20 grammar options through their setters, switches before members:
// with their defaults, or all with v. Both stop with 0 at the first failure.
int InitScopt_GrmOpt(SpcH *h);
int TurnScopt_GrmOpt(SpcH *h, int v);

// Setters answer 1 (0 for a NULL handle); getters answer the effective
// value (0 for a NULL handle). A dependent option reads its forced value
// while its condition holds, and its setter then stores the forced value;
// what is stored stays when the condition ends. Conditions compare with 0
// or 1 exactly (a value of 2 forces nothing).

// 0 and 1 store 1, 2 and 3 are stored; 4 shows that Unicode is not
// supported and answers 0; any other value answers 0. Nothing is stored on 0.
int SetScopt_Hcdm(SpcH *h, int v);
int GetScopt_Hcdm(const SpcH *h);
int SetScopt_RunTimeCheck(SpcH *h, int v);
int GetScopt_RunTimeCheck(const SpcH *h);
int SetScopt_NonReplaceDo(SpcH *h, int v);
int GetScopt_NonReplaceDo(const SpcH *h);
// 1 while NonReplaceDo reads 0.
int SetScopt_LowLevelRep_Exc(SpcH *h, int v);
int GetScopt_LowLevelRep_Exc(const SpcH *h);
int SetScopt_AttRel_Do(SpcH *h, int v);
int GetScopt_AttRel_Do(const SpcH *h);
int SetScopt_Choas_Do(SpcH *h, int v);
int GetScopt_Choas_Do(const SpcH *h);
int SetScopt_VerbTran_Do(SpcH *h, int v);
int GetScopt_VerbTran_Do(const SpcH *h);
int SetScopt_SenMark_Do(SpcH *h, int v);
int GetScopt_SenMark_Do(const SpcH *h);
int SetScopt_Honor_Do(SpcH *h, int v);
int GetScopt_Honor_Do(const SpcH *h);
int SetScopt_EngAndParCheck(SpcH *h, int v);
int GetScopt_EngAndParCheck(const SpcH *h);
int SetScopt_WordRepeatCheck(SpcH *h, int v);
int GetScopt_WordRepeatCheck(const SpcH *h);
int SetScopt_CpNounDiv(SpcH *h, int v);
int GetScopt_CpNounDiv(const SpcH *h);
int SetScopt_AuxVerbDiv(SpcH *h, int v);
int GetScopt_AuxVerbDiv(const SpcH *h);
int SetScopt_SpaceAttach(SpcH *h, int v);
int GetScopt_SpaceAttach(const SpcH *h);
// 0 while SpaceAttach reads 0.
int SetScopt_NonHngSpaceAttach(SpcH *h, int v);
int GetScopt_NonHngSpaceAttach(const SpcH *h);

// These eight also write the Maopt, before they store; a failed write
// stores nothing and answers 0. Maopt Adsf_Use, Klsf_Use, Jlsf_Use,
// BodyAndTre_Exc, BodyTre_JongInc, Prefix_SoloIDN and BodySfx_CpNoun_Inc
// become 1 for a stored 1 and 0 otherwise; User_Use becomes 0 for a stored
// 1 and 1 otherwise.
int SetScopt_AdsfWord_Inc(SpcH *h, int v);
int GetScopt_AdsfWord_Inc(const SpcH *h);
int SetScopt_KlsfWord_Inc(SpcH *h, int v);
int GetScopt_KlsfWord_Inc(const SpcH *h);
int SetScopt_JlsfWord_Inc(SpcH *h, int v);
int GetScopt_JlsfWord_Inc(const SpcH *h);
int SetScopt_UserWord_Exc(SpcH *h, int v);
int GetScopt_UserWord_Exc(const SpcH *h);
int SetScopt_MA_BodyAndTre_Exc(SpcH *h, int v);
int GetScopt_MA_BodyAndTre_Exc(const SpcH *h);
// 0 while MA_BodyAndTre_Exc reads 1.
int SetScopt_BodyTre_JongInc(SpcH *h, int v);
int GetScopt_BodyTre_JongInc(const SpcH *h);
int SetScopt_Prefix_SoloIDN(SpcH *h, int v);
int GetScopt_Prefix_SoloIDN(const SpcH *h);
int SetScopt_BodySfx_CpNoun_Inc(SpcH *h, int v);
int GetScopt_BodySfx_CpNoun_Inc(const SpcH *h);

int SetScopt_TuneSpaceRepType(SpcH *h, int v);
int GetScopt_TuneSpaceRepType(const SpcH *h);
// 0 while TuneSpaceRepType or MA_BodyAndTre_Exc reads 1.
int SetScopt_SpaceRep_BodyAndTre_Inc(SpcH *h, int v);
int GetScopt_SpaceRep_BodyAndTre_Inc(const SpcH *h);
int SetScopt_SpaceRep_CpNoun_Inc(SpcH *h, int v);
int GetScopt_SpaceRep_CpNoun_Inc(const SpcH *h);
int SetScopt_SpaceRep_Prefix_Exc(SpcH *h, int v);
int GetScopt_SpaceRep_Prefix_Exc(const SpcH *h);
// 1 while LowLevelRep_Exc reads 1.
int SetScopt_CharRep_Exc(SpcH *h, int v);
int GetScopt_CharRep_Exc(const SpcH *h);
// 0 while CharRep_Exc or MA_BodyAndTre_Exc reads 1.
int SetScopt_CharRep_BodyAndTre_Inc(SpcH *h, int v);
int GetScopt_CharRep_BodyAndTre_Inc(const SpcH *h);
// These two: 0 while CharRep_Exc reads 1.
int SetScopt_CharRep_CpNoun_Inc(SpcH *h, int v);
int GetScopt_CharRep_CpNoun_Inc(const SpcH *h);
int SetScopt_CharRep_Prefix_Exc(SpcH *h, int v);
int GetScopt_CharRep_Prefix_Exc(const SpcH *h);

// Each grammar member reads 0 while its group switch (Choas_Do, VerbTran_Do,
// SenMark_Do, AttRel_Do) reads 0.
int SetScopt_Chaos_Body(SpcH *h, int v);
int GetScopt_Chaos_Body(const SpcH *h);
int SetScopt_Chaos_Verb(SpcH *h, int v);
int GetScopt_Chaos_Verb(const SpcH *h);
int SetScopt_Chaos_Deco(SpcH *h, int v);
int GetScopt_Chaos_Deco(const SpcH *h);
int SetScopt_Chaos_Fun(SpcH *h, int v);
int GetScopt_Chaos_Fun(const SpcH *h);
int SetScopt_Verb_Intran(SpcH *h, int v);
int GetScopt_Verb_Intran(const SpcH *h);
int SetScopt_Verb_Tran(SpcH *h, int v);
int GetScopt_Verb_Tran(const SpcH *h);
int SetScopt_SenMark_Prd(SpcH *h, int v);
int GetScopt_SenMark_Prd(const SpcH *h);
int SetScopt_SenMark_Qst(SpcH *h, int v);
int GetScopt_SenMark_Qst(const SpcH *h);
int SetScopt_SenMark_Exc(SpcH *h, int v);
int GetScopt_SenMark_Exc(const SpcH *h);
int SetScopt_SenMark_Omt(SpcH *h, int v);
int GetScopt_SenMark_Omt(const SpcH *h);
int SetScopt_SenMark_Call(SpcH *h, int v);
int GetScopt_SenMark_Call(const SpcH *h);
int SetScopt_SenMark_Bind(SpcH *h, int v);
int GetScopt_SenMark_Bind(const SpcH *h);
int SetScopt_AttRel_CpNoun(SpcH *h, int v);
int GetScopt_AttRel_CpNoun(const SpcH *h);
int SetScopt_AttRel_AuxVerb(SpcH *h, int v);
int GetScopt_AttRel_AuxVerb(const SpcH *h);
int SetScopt_AttRel_AdnNoun(SpcH *h, int v);
int GetScopt_AttRel_AdnNoun(const SpcH *h);

#endif
