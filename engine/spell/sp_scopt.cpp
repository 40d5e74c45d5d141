// The checker's options: one table of the 46 with their defaults, forcing conditions and Maopt pushes.
#include "spell/sp_scopt.h"

#include <cstddef>

#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_msg.h"
#include "spell/sp_spch.h"

namespace {
// Holds while the option that get reads equals reads.
struct Cond {
    // Called through the public getter, not read from the field, so conditions chain: NonReplaceDo
    // 0 makes LowLevelRep_Exc read 1, which makes CharRep_Exc read 1, which makes
    // CharRep_BodyAndTre_Inc read 0. The table must stay free of cycles, or a getter would recurse
    // without end.
    int (*get)(const SpcH *);
    int reads;
};

struct Option {
    int Scopt::*field;
    int (*set)(SpcH *, int);
    int def;                             // what SetScopt_Default passes and InitScopt writes
    // A row with fewer than two conditions leaves the rest with a null get, which isForced passes
    // over.
    Cond when[2] = {};                   // forced to `forced` while either holds
    int forced = 0;
    int (*push)(Maopt *, int) = nullptr; // the Maopt field that follows the stored value
    // UserWord_Exc has 0 here because its sense is the reverse of the Maopt field: a stored 1
    // pushes User_Use 0, a stored 0 pushes 1.
    int pushOn = 0;                      // its value for a stored 1; the other one otherwise
};

// An option's row is its field's index.
#define SCOPT_ID(F) (offsetof(Scopt, F) / sizeof(int))
// Expands to the first two initializers of a row, so field and setter cannot name different
// options.
#define OPT(F) &Scopt::F, SetScopt_##F

// Rows follow the field order of Scopt, and an option that forces another stands before it;
// SetScopt_Default relies on both.
constexpr Option kOptions[] = {
    {OPT(Hcdm), 0},
    {OPT(RunTimeCheck), 0},
    {OPT(NonReplaceDo), 0},
    {OPT(LowLevelRep_Exc), 0, {{GetScopt_NonReplaceDo, 0}}, 1},
    {OPT(AttRel_Do), 1},
    {OPT(Choas_Do), 1},
    {OPT(VerbTran_Do), 0},
    {OPT(SenMark_Do), 0},
    {OPT(Honor_Do), 0},
    {OPT(EngAndParCheck), 1},
    {OPT(WordRepeatCheck), 1},
    {OPT(CpNounDiv), 0},
    {OPT(AuxVerbDiv), 0},
    {OPT(SpaceAttach), 1},
    {OPT(NonHngSpaceAttach), 1, {{GetScopt_SpaceAttach, 0}}, 0},
    {OPT(AdsfWord_Inc), 0, {}, 0, SetMaopt_Adsf_Use, 1},
    {OPT(KlsfWord_Inc), 0, {}, 0, SetMaopt_Klsf_Use, 1},
    {OPT(JlsfWord_Inc), 0, {}, 0, SetMaopt_Jlsf_Use, 1},
    {OPT(UserWord_Exc), 0, {}, 0, SetMaopt_User_Use, 0},
    {OPT(MA_BodyAndTre_Exc), 0, {}, 0, SetMaopt_BodyAndTre_Exc, 1},
    {OPT(BodyTre_JongInc), 1, {{GetScopt_MA_BodyAndTre_Exc, 1}}, 0, SetMaopt_BodyTre_JongInc, 1},
    {OPT(Prefix_SoloIDN), 0, {}, 0, SetMaopt_Prefix_SoloIDN, 1},
    {OPT(BodySfx_CpNoun_Inc), 1, {}, 0, SetMaopt_BodySfx_CpNoun_Inc, 1},
    {OPT(TuneSpaceRepType), 0},
    {OPT(SpaceRep_BodyAndTre_Inc), 1,
     {{GetScopt_TuneSpaceRepType, 1}, {GetScopt_MA_BodyAndTre_Exc, 1}}, 0},
    {OPT(SpaceRep_CpNoun_Inc), 1},
    {OPT(SpaceRep_Prefix_Exc), 0},
    {OPT(CharRep_Exc), 0, {{GetScopt_LowLevelRep_Exc, 1}}, 1},
    {OPT(CharRep_BodyAndTre_Inc), 1,
     {{GetScopt_CharRep_Exc, 1}, {GetScopt_MA_BodyAndTre_Exc, 1}}, 0},
    {OPT(CharRep_CpNoun_Inc), 1, {{GetScopt_CharRep_Exc, 1}}, 0},
    {OPT(CharRep_Prefix_Exc), 0, {{GetScopt_CharRep_Exc, 1}}, 0},
    {OPT(Chaos_Body), 1, {{GetScopt_Choas_Do, 0}}, 0},
    {OPT(Chaos_Verb), 1, {{GetScopt_Choas_Do, 0}}, 0},
    {OPT(Chaos_Deco), 1, {{GetScopt_Choas_Do, 0}}, 0},
    {OPT(Chaos_Fun), 1, {{GetScopt_Choas_Do, 0}}, 0},
    {OPT(Verb_Intran), 0, {{GetScopt_VerbTran_Do, 0}}, 0},
    {OPT(Verb_Tran), 0, {{GetScopt_VerbTran_Do, 0}}, 0},
    {OPT(SenMark_Prd), 0, {{GetScopt_SenMark_Do, 0}}, 0},
    {OPT(SenMark_Qst), 0, {{GetScopt_SenMark_Do, 0}}, 0},
    {OPT(SenMark_Exc), 0, {{GetScopt_SenMark_Do, 0}}, 0},
    {OPT(SenMark_Omt), 0, {{GetScopt_SenMark_Do, 0}}, 0},
    {OPT(SenMark_Call), 0, {{GetScopt_SenMark_Do, 0}}, 0},
    {OPT(SenMark_Bind), 0, {{GetScopt_SenMark_Do, 0}}, 0},
    {OPT(AttRel_CpNoun), 1, {{GetScopt_AttRel_Do, 0}}, 0},
    {OPT(AttRel_AuxVerb), 1, {{GetScopt_AttRel_Do, 0}}, 0},
    {OPT(AttRel_AdnNoun), 1, {{GetScopt_AttRel_Do, 0}}, 0},
};
#undef OPT
// Dividing by sizeof(int) counts the fields only while Scopt holds nothing but int members.
static_assert(sizeof kOptions / sizeof kOptions[0] == sizeof(Scopt) / sizeof(int),
              "one row per option");

// SetScopt_Default sets the spelling options through this one; the grammar
// options follow through InitScopt_GrmOpt.
constexpr std::size_t kLastSpellOption = SCOPT_ID(CharRep_Prefix_Exc);

// The grammar options, each group switch before its members.
constexpr std::size_t kGrammar[] = {
    SCOPT_ID(Choas_Do),    SCOPT_ID(Chaos_Body),     SCOPT_ID(Chaos_Verb),
    SCOPT_ID(Chaos_Deco),  SCOPT_ID(Chaos_Fun),      SCOPT_ID(VerbTran_Do),
    SCOPT_ID(Verb_Intran), SCOPT_ID(Verb_Tran),      SCOPT_ID(SenMark_Do),
    SCOPT_ID(SenMark_Prd), SCOPT_ID(SenMark_Qst),    SCOPT_ID(SenMark_Exc),
    SCOPT_ID(SenMark_Omt), SCOPT_ID(SenMark_Call),   SCOPT_ID(SenMark_Bind),
    SCOPT_ID(Honor_Do),    SCOPT_ID(AttRel_Do),      SCOPT_ID(AttRel_CpNoun),
    SCOPT_ID(AttRel_AuxVerb), SCOPT_ID(AttRel_AdnNoun),
};

// Evaluated anew on each call, so a change of the controlling option shows at once in what its
// dependents read.
bool isForced(const SpcH *h, const Option &o)
{
    for (const Cond &c : o.when)
        if (c.get && c.get(h) == c.reads)
            return true;
    return false;
}

// A forced value replaces the caller's in the field itself: NonHngSpaceAttach set to 1 while
// SpaceAttach is 0 stores 0, and stays 0 after SpaceAttach returns to 1.
int setOption(SpcH *h, const Option &o, int v)
{
    if (!h)
        return 0;
    if (isForced(h, o))
        v = o.forced;
    // Pushed before the field is written, so a failed push leaves the option as it was. Only an
    // exact 1 counts as on: a 2 would be stored as 2 but pushed like a 0.
    if (o.push && !o.push(&h->Opt, v == 1 ? o.pushOn : 1 - o.pushOn))
        return 0;
    h->Options.*o.field = v;
    return 1;
}

// Forcing here hides the stored value without changing it: a NonHngSpaceAttach stored as 1 reads 0
// while SpaceAttach is 0, and 1 again afterwards.
int getOption(const SpcH *h, const Option &o)
{
    if (!h)
        return 0;
    return isForced(h, o) ? o.forced : h->Options.*o.field;
}
} // namespace

// Every row is checked against its field.
#define SCOPT_ROW(F)                                                                               \
    static_assert(kOptions[SCOPT_ID(F)].field == &Scopt::F, #F " is out of field order");

// A plain option moves its field; a ruled one goes through its row.
#define SCOPT_PLAIN(F)                                                                             \
    SCOPT_ROW(F)                                                                                   \
    HG_PLAIN_SET(SetScopt_##F, SpcH, int, Options.F)                                               \
    HG_PLAIN_GET(int, GetScopt_##F, const SpcH, Options.F, 0)
// An option whose row has a condition or a push must use this form; the plain one would bypass
// both.
#define SCOPT_RULED(F)                                                                             \
    SCOPT_ROW(F)                                                                                   \
    int SetScopt_##F(SpcH *h, int v) { return setOption(h, kOptions[SCOPT_ID(F)], v); }            \
    int GetScopt_##F(const SpcH *h) { return getOption(h, kOptions[SCOPT_ID(F)]); }

// Only the getter is generated, as the setter below has to check its value.
SCOPT_ROW(Hcdm)
HG_PLAIN_GET(int, GetScopt_Hcdm, const SpcH, Options.Hcdm, 0)
SCOPT_PLAIN(RunTimeCheck)
SCOPT_PLAIN(NonReplaceDo)
SCOPT_RULED(LowLevelRep_Exc)
SCOPT_PLAIN(AttRel_Do)
SCOPT_PLAIN(Choas_Do)
SCOPT_PLAIN(VerbTran_Do)
SCOPT_PLAIN(SenMark_Do)
SCOPT_PLAIN(Honor_Do)
SCOPT_PLAIN(EngAndParCheck)
SCOPT_PLAIN(WordRepeatCheck)
SCOPT_PLAIN(CpNounDiv)
SCOPT_PLAIN(AuxVerbDiv)
SCOPT_PLAIN(SpaceAttach)
SCOPT_RULED(NonHngSpaceAttach)
SCOPT_RULED(AdsfWord_Inc)
SCOPT_RULED(KlsfWord_Inc)
SCOPT_RULED(JlsfWord_Inc)
SCOPT_RULED(UserWord_Exc)
SCOPT_RULED(MA_BodyAndTre_Exc)
SCOPT_RULED(BodyTre_JongInc)
SCOPT_RULED(Prefix_SoloIDN)
SCOPT_RULED(BodySfx_CpNoun_Inc)
SCOPT_PLAIN(TuneSpaceRepType)
SCOPT_RULED(SpaceRep_BodyAndTre_Inc)
SCOPT_PLAIN(SpaceRep_CpNoun_Inc)
SCOPT_PLAIN(SpaceRep_Prefix_Exc)
SCOPT_RULED(CharRep_Exc)
SCOPT_RULED(CharRep_BodyAndTre_Inc)
SCOPT_RULED(CharRep_CpNoun_Inc)
SCOPT_RULED(CharRep_Prefix_Exc)
SCOPT_RULED(Chaos_Body)
SCOPT_RULED(Chaos_Verb)
SCOPT_RULED(Chaos_Deco)
SCOPT_RULED(Chaos_Fun)
SCOPT_RULED(Verb_Intran)
SCOPT_RULED(Verb_Tran)
SCOPT_RULED(SenMark_Prd)
SCOPT_RULED(SenMark_Qst)
SCOPT_RULED(SenMark_Exc)
SCOPT_RULED(SenMark_Omt)
SCOPT_RULED(SenMark_Call)
SCOPT_RULED(SenMark_Bind)
SCOPT_RULED(AttRel_CpNoun)
SCOPT_RULED(AttRel_AuxVerb)
SCOPT_RULED(AttRel_AdnNoun)

#undef SCOPT_RULED
#undef SCOPT_PLAIN
#undef SCOPT_ROW

int SetScopt_Hcdm(SpcH *h, int v)
{
    // A NULL handle and a value without a code mode both end as 0 and are refused; what gets
    // stored is the mode returned, not v.
    int mode = h ? HGMsgCodeMode(v) : 0;
    if (!mode)
        return 0;
    h->Options.Hcdm = mode;
    return 1;
}

// The setters apply the forcing, so the result differs from the raw defaults: with NonReplaceDo
// set to 0, LowLevelRep_Exc and CharRep_Exc are stored as 1 and CharRep_CpNoun_Inc as 0. A failing
// step returns 0 and keeps the options already set.
int SetScopt_Default(SpcH *h)
{
    if (!h || !SetMaopt_Guess_Inc(&h->Opt, 0))
        return 0;
    // The range also covers the grammar switches that lie among these rows, such as Choas_Do;
    // InitScopt_GrmOpt sets them once more to the same defaults.
    for (std::size_t i = 0; i <= kLastSpellOption; ++i)
        if (!kOptions[i].set(h, kOptions[i].def))
            return 0;
    return InitScopt_GrmOpt(h);
}

// The switch has to come before its members: with Choas_Do still 0 from earlier, Chaos_Body would
// be forced to 0 instead of taking its default 1.
int InitScopt_GrmOpt(SpcH *h)
{
    for (std::size_t i : kGrammar)
        if (!kOptions[i].set(h, kOptions[i].def))
            return 0;
    return 1;
}

// Gives switches and members the same value. After a call with 0 the members are stored as 0, so
// turning Choas_Do alone back on does not bring Chaos_Body back.
int TurnScopt_GrmOpt(SpcH *h, int v)
{
    for (std::size_t i : kGrammar)
        if (!kOptions[i].set(h, v))
            return 0;
    return 1;
}

// The caller owns the block and releases it with FreeScopt; NULL when the allocation fails.
Scopt *CreateScopt()
{
    Scopt *opt = static_cast<Scopt *>(HGMemAlloc(sizeof(Scopt)));
    if (opt)
        InitScopt(opt);
    return opt;
}

// Writes the fields directly, without a handle: nothing is forced and nothing reaches a Maopt.
// LowLevelRep_Exc thus holds 0 here, though its getter reads 1 while NonReplaceDo is 0.
int InitScopt(Scopt *opt)
{
    if (!opt)
        return 0;
    for (const Option &o : kOptions)
        opt->*o.field = o.def;
    return 1;
}

// Takes the address of the owner's pointer so that it can be cleared; 0 only when that address is
// NULL.
int FreeScopt(Scopt **popt)
{
    if (!popt)
        return 0;
    HGMemFree(*popt);
    *popt = nullptr;
    return 1;
}
