// Options of the morphological analyser: 22 integer switches.
#ifndef KSP_ANALYSIS_MA_OPT_H
#define KSP_ANALYSIS_MA_OPT_H

struct Maopt {
    int Guess_Inc;
    int OnePho_Inc;
    int AuxVerb_Exc;
    int CpNoun_Inc;
    int Prefix_Inc;        // read as 0 while CpNoun_Inc is 0
    int Prefix_SoloIDN;    // read as 0 while Prefix_Inc reads 0
    int BodyAndTre_Exc;
    int BodyAndTre_OnePhoExc;
    int BodyTre_JongInc;   // read as 0 while BodyAndTre_Exc is 1
    int BodyPar_JongExc;
    int VerbSfx_Strict;
    int BodySfx_Strict;
    int BodySfx_CpNoun_Inc;
    int BodySfx_PrePhoOne_Exc;
    int Body_NoTre_Exc;
    int User_Use;
    int Adsf_Use;
    int Klsf_Use;
    int Jlsf_Use;
    int SfnSpcType_Exc;
    int MaMissLinkInc;
    int WordLevel_Stop;
};

Maopt *CreateMaopt();
int InitMaopt(Maopt *opt);   // SetMaopt_Default
int ResetMaopt(Maopt *opt);  // InitMaopt
int FreeMaopt(Maopt **popt);

// The defaults, set through the setters in field order.
int SetMaopt_Default(Maopt *opt);
// The 22 stored fields of src passed through dst's setters in field order,
// so the dependent options are forced again against dst's new values.
int SetMaopt_Maopt(Maopt *dst, const Maopt *src);

// Saves the options and puts them back through SetMaopt_Maopt when the scope
// is left, whichever way.
class MaoptKeep {
public:
    explicit MaoptKeep(Maopt *opt) : opt_(opt), saved_(*opt) {}
    ~MaoptKeep() { SetMaopt_Maopt(opt_, &saved_); }
    MaoptKeep(const MaoptKeep &) = delete;
    MaoptKeep &operator=(const MaoptKeep &) = delete;

private:
    Maopt *opt_;
    Maopt saved_;
};

// Setters answer 1 (0 for NULL options); getters answer the value (0 for
// NULL options).
int SetMaopt_Guess_Inc(Maopt *opt, int v);
int GetMaopt_Guess_Inc(const Maopt *opt);
int SetMaopt_OnePho_Inc(Maopt *opt, int v);
int GetMaopt_OnePho_Inc(const Maopt *opt);
int SetMaopt_AuxVerb_Exc(Maopt *opt, int v);
int GetMaopt_AuxVerb_Exc(const Maopt *opt);
int SetMaopt_CpNoun_Inc(Maopt *opt, int v);
int GetMaopt_CpNoun_Inc(const Maopt *opt);
// Stores 0 while CpNoun_Inc is 0.
int SetMaopt_Prefix_Inc(Maopt *opt, int v);
int GetMaopt_Prefix_Inc(const Maopt *opt);
// Stores 0 while GetMaopt_Prefix_Inc is 0.
int SetMaopt_Prefix_SoloIDN(Maopt *opt, int v);
int GetMaopt_Prefix_SoloIDN(const Maopt *opt);
int SetMaopt_BodyAndTre_Exc(Maopt *opt, int v);
int GetMaopt_BodyAndTre_Exc(const Maopt *opt);
int SetMaopt_BodyAndTre_OnePhoExc(Maopt *opt, int v);
int GetMaopt_BodyAndTre_OnePhoExc(const Maopt *opt);
// Stores 0 while BodyAndTre_Exc is 1.
int SetMaopt_BodyTre_JongInc(Maopt *opt, int v);
int GetMaopt_BodyTre_JongInc(const Maopt *opt);
int SetMaopt_BodyPar_JongExc(Maopt *opt, int v);
int GetMaopt_BodyPar_JongExc(const Maopt *opt);
int SetMaopt_VerbSfx_Strict(Maopt *opt, int v);
int GetMaopt_VerbSfx_Strict(const Maopt *opt);
int SetMaopt_BodySfx_Strict(Maopt *opt, int v);
int GetMaopt_BodySfx_Strict(const Maopt *opt);
int SetMaopt_BodySfx_CpNoun_Inc(Maopt *opt, int v);
int GetMaopt_BodySfx_CpNoun_Inc(const Maopt *opt);
int SetMaopt_BodySfx_PrePhoOne_Exc(Maopt *opt, int v);
int GetMaopt_BodySfx_PrePhoOne_Exc(const Maopt *opt);
int SetMaopt_Body_NoTre_Exc(Maopt *opt, int v);
int GetMaopt_Body_NoTre_Exc(const Maopt *opt);
int SetMaopt_User_Use(Maopt *opt, int v);
int GetMaopt_User_Use(const Maopt *opt);
int SetMaopt_Adsf_Use(Maopt *opt, int v);
int GetMaopt_Adsf_Use(const Maopt *opt);
int SetMaopt_Klsf_Use(Maopt *opt, int v);
int GetMaopt_Klsf_Use(const Maopt *opt);
int SetMaopt_Jlsf_Use(Maopt *opt, int v);
int GetMaopt_Jlsf_Use(const Maopt *opt);
int SetMaopt_SfnSpcType_Exc(Maopt *opt, int v);
int GetMaopt_SfnSpcType_Exc(const Maopt *opt);
int SetMaopt_MaMissLinkInc(Maopt *opt, int v);
int GetMaopt_MaMissLinkInc(const Maopt *opt);
int SetMaopt_WordLevel_Stop(Maopt *opt, int v);
int GetMaopt_WordLevel_Stop(const Maopt *opt);

#endif
