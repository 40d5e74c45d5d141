// The analyser's switches: one row per plain option, bodies for the dependent ones, the defaults.
#include "analysis/ma_opt.h"

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

// A plain option is one row: its setter and getter (0 for NULL options).
#define MAOPT_PLAIN(F)                                                                             \
    HG_PLAIN_SET(SetMaopt_##F, Maopt, int, F)                                                      \
    HG_PLAIN_GET(int, GetMaopt_##F, const Maopt, F, 0)

// Keeps the analyser's switches. Each row below becomes a plain setter and getter, while three
// dependent switches are checked against their governing switch both when stored and when read.
// Defaults and copying run through one table of setters, so the same forcing applies there, and
// the table's order decides the outcome.
MAOPT_PLAIN(Guess_Inc)
MAOPT_PLAIN(OnePho_Inc)
MAOPT_PLAIN(AuxVerb_Exc)
MAOPT_PLAIN(CpNoun_Inc)
MAOPT_PLAIN(BodyAndTre_Exc)
MAOPT_PLAIN(BodyAndTre_OnePhoExc)
MAOPT_PLAIN(BodyPar_JongExc)
MAOPT_PLAIN(VerbSfx_Strict)
MAOPT_PLAIN(BodySfx_Strict)
MAOPT_PLAIN(BodySfx_CpNoun_Inc)
MAOPT_PLAIN(BodySfx_PrePhoOne_Exc)
MAOPT_PLAIN(Body_NoTre_Exc)
MAOPT_PLAIN(User_Use)
MAOPT_PLAIN(Adsf_Use)
MAOPT_PLAIN(Klsf_Use)
MAOPT_PLAIN(Jlsf_Use)
MAOPT_PLAIN(SfnSpcType_Exc)
MAOPT_PLAIN(MaMissLinkInc)
MAOPT_PLAIN(WordLevel_Stop)

#undef MAOPT_PLAIN

int SetMaopt_Prefix_Inc(Maopt *opt, int v)
{
    if (!opt)
        return 0;
    // The value is lost, not postponed: storing 1 while CpNoun_Inc is 0 keeps 0, and raising
    // CpNoun_Inc later does not bring the 1 back.
    opt->Prefix_Inc = GetMaopt_CpNoun_Inc(opt) ? v : 0;
    return 1;
}

int GetMaopt_Prefix_Inc(const Maopt *opt)
{
    // CpNoun_Inc may have been cleared after Prefix_Inc was stored, so the reader checks again. A
    // stored 1 then reads 0, and reads 1 again once CpNoun_Inc is nonzero.
    return opt && opt->CpNoun_Inc ? opt->Prefix_Inc : 0;
}

int SetMaopt_Prefix_SoloIDN(Maopt *opt, int v)
{
    if (!opt)
        return 0;
    opt->Prefix_SoloIDN = GetMaopt_Prefix_Inc(opt) ? v : 0;
    return 1;
}

int GetMaopt_Prefix_SoloIDN(const Maopt *opt)
{
    return GetMaopt_Prefix_Inc(opt) ? opt->Prefix_SoloIDN : 0;
}

int SetMaopt_BodyTre_JongInc(Maopt *opt, int v)
{
    if (!opt)
        return 0;
    // Only exactly 1 blocks the value; with BodyAndTre_Exc at 2, v is stored as given.
    opt->BodyTre_JongInc = GetMaopt_BodyAndTre_Exc(opt) == 1 ? 0 : v;
    return 1;
}

int GetMaopt_BodyTre_JongInc(const Maopt *opt)
{
    return opt && opt->BodyAndTre_Exc != 1 ? opt->BodyTre_JongInc : 0;
}

namespace {
// The setters in field order.
typedef int (*Setter)(Maopt *, int);
// A governing switch must come before its dependents: CpNoun_Inc, Prefix_Inc, Prefix_SoloIDN, and
// BodyAndTre_Exc before BodyTre_JongInc. Index i must also mean the same switch in kDefaults and
// storedFields.
const Setter kSetters[22] = {
    SetMaopt_Guess_Inc,         SetMaopt_OnePho_Inc,          SetMaopt_AuxVerb_Exc,
    SetMaopt_CpNoun_Inc,        SetMaopt_Prefix_Inc,          SetMaopt_Prefix_SoloIDN,
    SetMaopt_BodyAndTre_Exc,    SetMaopt_BodyAndTre_OnePhoExc, SetMaopt_BodyTre_JongInc,
    SetMaopt_BodyPar_JongExc,   SetMaopt_VerbSfx_Strict,      SetMaopt_BodySfx_Strict,
    SetMaopt_BodySfx_CpNoun_Inc, SetMaopt_BodySfx_PrePhoOne_Exc, SetMaopt_Body_NoTre_Exc,
    SetMaopt_User_Use,          SetMaopt_Adsf_Use,            SetMaopt_Klsf_Use,
    SetMaopt_Jlsf_Use,          SetMaopt_SfnSpcType_Exc,      SetMaopt_MaMissLinkInc,
    SetMaopt_WordLevel_Stop,
};
// Prefix_Inc (index 4) can be 1 because CpNoun_Inc (index 3) is set to 1 just before it; likewise
// index 8 keeps its 1 because index 6 is 0.
const int kDefaults[22] = {1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0};

// The stored fields in field order.
void storedFields(const Maopt *o, int out[22])
{
    // Raw fields are read, not the getters, but the setters still force them: a Prefix_Inc of 1
    // stored under a CpNoun_Inc of 0 arrives as 0.
    const int v[22] = {
        o->Guess_Inc,       o->OnePho_Inc,          o->AuxVerb_Exc,
        o->CpNoun_Inc,      o->Prefix_Inc,          o->Prefix_SoloIDN,
        o->BodyAndTre_Exc,  o->BodyAndTre_OnePhoExc, o->BodyTre_JongInc,
        o->BodyPar_JongExc, o->VerbSfx_Strict,      o->BodySfx_Strict,
        o->BodySfx_CpNoun_Inc, o->BodySfx_PrePhoOne_Exc, o->Body_NoTre_Exc,
        o->User_Use,        o->Adsf_Use,            o->Klsf_Use,
        o->Jlsf_Use,        o->SfnSpcType_Exc,      o->MaMissLinkInc,
        o->WordLevel_Stop,
    };
    for (int i = 0; i < 22; ++i)
        out[i] = v[i];
}
} // namespace

int SetMaopt_Default(Maopt *opt)
{
    if (!opt)
        return 0;
    for (int i = 0; i < 22; ++i)
        if (!kSetters[i](opt, kDefaults[i]))
            return 0;
    return 1;
}

int SetMaopt_Maopt(Maopt *dst, const Maopt *src)
{
    if (!dst || !src)
        return 0;
    int v[22];
    storedFields(src, v); // src may be dst itself
    for (int i = 0; i < 22; ++i)
        if (!kSetters[i](dst, v[i]))
            return 0;
    return 1;
}

Maopt *CreateMaopt()
{
    Maopt *opt = static_cast<Maopt *>(HGMemAlloc(sizeof(Maopt)));
    if (opt)
        InitMaopt(opt);
    return opt;
}

int InitMaopt(Maopt *opt)
{
    return SetMaopt_Default(opt);
}

int ResetMaopt(Maopt *opt)
{
    return InitMaopt(opt);
}

int FreeMaopt(Maopt **popt)
{
    if (!popt)
        return 0;
    HGMemFree(*popt);
    *popt = nullptr;
    return 1;
}
