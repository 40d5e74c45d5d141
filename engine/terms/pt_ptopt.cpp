// The term options: one table of the 17 with their defaults, the options that forbid them and the analyser options they write.
#include "terms/pt_ptopt.h"

#include <cstddef>

#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "terms/pt_ptth.h"

namespace {

// Holds while the option that get reads equals reads.
struct Forbid {
    // A null get marks an unused slot: rows with fewer than two conditions leave the rest zeroed,
    // and isForbidden skips them.
    int (*get)(const PttH *);
    int reads;
};

struct Option {
    int Ptopt::*field;
    int def;                               // what SetPtopt_Default passes and InitPtopt writes
    Forbid when[2] = {};                   // the getter answers 0 while either holds
    int (*mirror)(Maopt *, int) = nullptr; // the analyser option the setter writes first
};

// Gives the analyser's getter the signature of the GetPtopt_ getters, so that the table can hold
// it as a condition like the others.
int analyserPrefix(const PttH *h)
{
    return GetMaopt_Prefix_Inc(&h->Opt);
}

// An option's row is its field's index.
#define PTOPT_ID(F) (offsetof(Ptopt, F) / sizeof(int))

// The conditions call the public getters, which check their own rows in turn, so they chain:
// OnlyVerb 1 makes CpNoun_Div read 0, and that makes CpNoun_FirstUnit, SfxNoun_Inc and Prefix_Inc
// read 0. They must never form a circle, or a getter would recurse without end.
constexpr Option kOptions[] = {
    {&Ptopt::Hcdm, 0},
    {&Ptopt::OnlyVerb, 0},
    {&Ptopt::BodyAndTre_Exc, 0, {{GetPtopt_OnlyVerb, 1}}, SetMaopt_BodyAndTre_Exc},
    {&Ptopt::BodyTre_JongInc, 0, {{GetPtopt_BodyAndTre_Exc, 1}}, SetMaopt_BodyTre_JongInc},
    {&Ptopt::BodyPar_JongExc, 0, {}, SetMaopt_BodyPar_JongExc},
    {&Ptopt::CpNoun_Div, 1, {{GetPtopt_OnlyVerb, 1}}},
    {&Ptopt::CpNoun_FirstUnit, 1, {{GetPtopt_CpNoun_Div, 0}}},
    {&Ptopt::Guess_Inc, 1, {{GetPtopt_OnlyVerb, 1}}, SetMaopt_Guess_Inc},
    {&Ptopt::Guess_MinSize, 0, {{GetPtopt_Guess_Inc, 0}}},
    {&Ptopt::Ma_Prefix, 1, {{GetPtopt_OnlyVerb, 1}, {analyserPrefix, 0}}, SetMaopt_Prefix_Inc},
    {&Ptopt::VerbSfx_Strict, 0},
    {&Ptopt::Hnj2HngPho, 1},
    {&Ptopt::SfxNoun_Inc, 1, {{GetPtopt_CpNoun_Div, 0}}},
    {&Ptopt::Prefix_Inc, 1, {{GetPtopt_CpNoun_Div, 0}}},
    {&Ptopt::PreCatchFromVsf, 1},
    {&Ptopt::HngAndHnjUnit, 1},
    {&Ptopt::Ma_AttTre_Inc, 0},
};
// Counts fields by size, which holds only while every member of Ptopt is an int; PTOPT_ID rests on
// the same rule.
static_assert(sizeof kOptions / sizeof kOptions[0] == sizeof(Ptopt) / sizeof(int),
              "one row per option");

bool isForbidden(const PttH *h, const Option &o)
{
    for (const Forbid &f : o.when)
        if (f.get && f.get(h) == f.reads)
            return true;
    return false;
}

int setOption(PttH *h, const Option &o, int v)
{
    // The analyser is written before the field, so a refused write leaves the stored value as it
    // was. A value of 2 is stored as 2 but reaches the analyser as 0.
    if (!h || (o.mirror && !o.mirror(&h->Opt, v == 1 ? 1 : 0)))
        return 0;
    // Stored even while a condition forbids the option; only reading applies the conditions.
    h->Options.*o.field = v;
    return 1;
}

int getOption(const PttH *h, const Option &o)
{
    return h && !isForbidden(h, o) ? h->Options.*o.field : 0;
}

} // namespace

// The row is checked against its field at compile time, since a swapped row would make a setter
// write another option.
#define PTOPT(F)                                                                                   \
    static_assert(kOptions[PTOPT_ID(F)].field == &Ptopt::F, #F " is out of field order");          \
    int SetPtopt_##F(PttH *h, int v) { return setOption(h, kOptions[PTOPT_ID(F)], v); }            \
    int GetPtopt_##F(const PttH *h) { return getOption(h, kOptions[PTOPT_ID(F)]); }

// Hcdm is not in this list because its setter has to check the value first.
PTOPT(OnlyVerb)
PTOPT(BodyAndTre_Exc)
PTOPT(BodyTre_JongInc)
PTOPT(BodyPar_JongExc)
PTOPT(CpNoun_Div)
PTOPT(CpNoun_FirstUnit)
PTOPT(Guess_Inc)
PTOPT(Guess_MinSize)
PTOPT(Ma_Prefix)
PTOPT(VerbSfx_Strict)
PTOPT(Hnj2HngPho)
PTOPT(SfxNoun_Inc)
PTOPT(Prefix_Inc)
PTOPT(PreCatchFromVsf)
PTOPT(HngAndHnjUnit)
PTOPT(Ma_AttTre_Inc)

#undef PTOPT

int SetPtopt_Hcdm(PttH *h, int v)
{
    // A NULL handle and a refused mode both come out as 0 and leave by the same return.
    int mode = h ? HGMsgCodeMode(v) : 0;
    if (!mode)
        return 0;
    h->Options.Hcdm = mode;
    return 1;
}

int GetPtopt_Hcdm(const PttH *h)
{
    return getOption(h, kOptions[PTOPT_ID(Hcdm)]);
}

int SetPtopt_Default(PttH *h)
{
    // Hcdm goes through its own setter, which turns the 0 of its row into a stored 1; the loop
    // below therefore starts at the next row.
    if (!h || !SetPtopt_Hcdm(h, kOptions[PTOPT_ID(Hcdm)].def))
        return 0;
    for (std::size_t i = PTOPT_ID(OnlyVerb); i < sizeof kOptions / sizeof kOptions[0]; ++i)
        if (!setOption(h, kOptions[i], kOptions[i].def))
            return 0;
    return 1;
}

Ptopt *CreatePtopt()
{
    Ptopt *opt = static_cast<Ptopt *>(HGMemAlloc(sizeof(Ptopt)));
    if (opt)
        InitPtopt(opt);
    return opt;
}

int InitPtopt(Ptopt *opt)
{
    if (!opt)
        return 0;
    // Written straight into the record: without a handle there is no analyser to write to and Hcdm
    // stays 0.
    for (const Option &o : kOptions)
        opt->*o.field = o.def;
    return 1;
}

int FreePtopt(Ptopt **popt)
{
    if (!popt)
        return 0;
    HGMemFree(*popt);
    *popt = nullptr;
    return 1;
}
