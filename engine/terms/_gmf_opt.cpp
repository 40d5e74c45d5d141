// The grammar-feature filter: its fields, its groups and the test of a reading's endings against it.
#include "terms/_gmf_opt.h"

#include <cstddef>

#include "analysis/mr_mares.h"
#include "dict/__furt_.h"
#include "dict/__usrh_.h"
#include "dict/__usrl_.h"
#include "dict/_mrec.h"
#include "kit/hgk_field.h"
#include "kit/hgk_mem.h"

namespace {

// A feature field and the attribute value of a morpheme that carries it.
struct Feature {
    // A pointer to member, so that one table can drive the group setter, the group getter and the
    // tests instead of code for each field.
    int Pgmopt::*field;
    int (*read)(const Mrcif *);
    // Compared for equality, not as a bit mask: a morpheme of tense 80 does not match the row of
    // 64, though 80 contains that bit.
    int value;
};

// The rows stand in the order of the Pgmopt fields after NormCheck. The groups below address them
// by index, so a row put in or moved shifts every group behind it.
constexpr Feature kFeatures[] = {
    {&Pgmopt::H_Subject, GetMrcifGrmFuncType_Honor, 1},
    {&Pgmopt::H_Relative, GetMrcifGrmFuncType_Honor, 2},
    {&Pgmopt::T_Present_n, GetMrcifGrmFuncType_Tense, 16},
    {&Pgmopt::T_Present_q, GetMrcifGrmFuncType_Tense, 32},
    {&Pgmopt::T_Past_n, GetMrcifGrmFuncType_Tense, 64},
    {&Pgmopt::T_Past_d, GetMrcifGrmFuncType_Tense, 80},
    {&Pgmopt::T_Past_c, GetMrcifGrmFuncType_Tense, 96},
    {&Pgmopt::T_Past_nf, GetMrcifGrmFuncType_Tense, 128},
    {&Pgmopt::T_Past_df, GetMrcifGrmFuncType_Tense, 144},
    {&Pgmopt::T_Future_n, GetMrcifGrmFuncType_Tense, 160},
    {&Pgmopt::E_Norm_l, GetMrcifGrmFuncType_Ending, 1},
    {&Pgmopt::E_Norm_h, GetMrcifGrmFuncType_Ending, 2},
    {&Pgmopt::E_Quest_l, GetMrcifGrmFuncType_Ending, 3},
    {&Pgmopt::E_Quest_h, GetMrcifGrmFuncType_Ending, 4},
    {&Pgmopt::Adnominal, IsMrcifAdnominalTreType, 1},
};
// The record is 16 ints and NormCheck has no row, which leaves 15. A field added without its row
// stops the build here.
static_assert(sizeof kFeatures / sizeof kFeatures[0] == sizeof(Pgmopt) / sizeof(int) - 1,
              "one row per feature field");

// The groups as runs of rows of kFeatures.
struct Group {
    std::size_t first, count;
};
constexpr Group kHonor{0, 2};
constexpr Group kPresent{2, 2};
// Rows 4 to 8, T_Past_n to T_Past_df.
constexpr Group kPast{4, 5};
constexpr Group kFuture{9, 1};
constexpr Group kEnding{10, 4};
// Pins the first rows of four groups and the end of the last: 10 + 4 = 14 is the row of Adnominal.
// The counts of the other groups are not compared here, so they must be changed by hand along with
// the rows.
static_assert(kFeatures[kPresent.first].field == &Pgmopt::T_Present_n &&
                  kFeatures[kPast.first].field == &Pgmopt::T_Past_n &&
                  kFeatures[kFuture.first].field == &Pgmopt::T_Future_n &&
                  kFeatures[kEnding.first].field == &Pgmopt::E_Norm_l &&
                  kFeatures[kEnding.first + kEnding.count].field == &Pgmopt::Adnominal,
              "the groups follow the fields");

// Stores v unchecked, but the tests count only the value 1 as asked for. NormCheck is left alone:
// while it is 1 the stored values have no effect.
int setGroup(Pgmopt *opt, const Group &g, int v)
{
    if (!opt)
        return 0;
    for (std::size_t i = g.first; i < g.first + g.count; ++i)
        opt->*kFeatures[i].field = v;
    return 1;
}

int getGroup(const Pgmopt *opt, const Group &g)
{
    // NormCheck only hides the fields. Their values stay stored and show again once it is no
    // longer 1.
    if (!opt || opt->NormCheck == 1)
        return 0;
    for (std::size_t i = g.first; i < g.first + g.count; ++i)
        if (opt->*kFeatures[i].field == 1)
            return 1;
    return 0;
}

// Features are alternatives: one asked for and carried is enough. The callers have already ruled
// out a NULL opt.
bool carriesFeature(const Pgmopt *opt, const Mrcif *m)
{
    for (const Feature &f : kFeatures)
        if (opt->*f.field == 1 && f.read(m) == f.value)
            return true;
    return false;
}

} // namespace

Pgmopt *CreatePgmopt()
{
    Pgmopt *opt = static_cast<Pgmopt *>(HGMemAlloc(sizeof(Pgmopt)));
    if (opt)
        InitPgmopt(opt);
    return opt;
}

int InitPgmopt(Pgmopt *opt)
{
    if (!opt)
        return 0;
    *opt = Pgmopt{};
    // Must follow the assignment above, which zeroes NormCheck too. With 0 here a fresh filter
    // would turn away every reading that has an ending.
    opt->NormCheck = 1;
    return 1;
}

int ResetPgmopt(Pgmopt *opt)
{
    return InitPgmopt(opt);
}

int FreePgmopt(Pgmopt **popt)
{
    if (!popt)
        return 0;
    HGMemFree(*popt);
    *popt = nullptr;
    return 1;
}

int IsValidPgmopt(const Pgmopt *opt)
{
    if (!opt)
        return 0;
    if (opt->NormCheck == 1)
        return 1;
    // NormCheck off with no feature asked for is not a valid filter: it could pass only readings
    // without endings.
    for (const Feature &f : kFeatures)
        if (opt->*f.field == 1)
            return 1;
    return 0;
}

int IsValidPtt_Pgmopt(const Mares *r, const Pgmopt *opt)
{
    if (!r || !opt)
        return 0;
    if (opt->NormCheck == 1)
        return 1;
    // Tells a reading whose endings all missed from one that had none to test.
    bool endings = false;
    for (const Marec *m = r->fi.Head; m; m = m->Next) {
        int p = GetMrcifPumsa(m->Mrec);
        // Particles and other function morphemes neither pass nor fail a reading.
        if (p != PUMSA_ENDING && p != PUMSA_PREFINAL)
            continue;
        // The first match decides. With only T_Past_n asked for, a pre-final ending of tense 64
        // passes the reading whatever final ending follows it.
        if (carriesFeature(opt, m->Mrec))
            return 1;
        endings = true;
    }
    // A noun with just a particle, or an empty function part, gets here with endings false and
    // passes, whatever features are asked for.
    return endings ? 0 : 1;
}

// Kept out of PGMOPT_FEATURE, whose getter would answer 0 exactly when NormCheck is 1.
HG_PLAIN_SET(SetPgmopt_NormCheck, Pgmopt, int, NormCheck)
HG_PLAIN_GET(int, GetPgmopt_NormCheck, const Pgmopt, NormCheck, 0)

// A feature field: stored as given, read as 0 while NormCheck is 1.
#define PGMOPT_FEATURE(F)                                                                          \
    HG_PLAIN_SET(SetPgmopt_##F, Pgmopt, int, F)                                                    \
    int GetPgmopt_##F(const Pgmopt *opt) { return opt && opt->NormCheck != 1 ? opt->F : 0; }

PGMOPT_FEATURE(H_Subject)
PGMOPT_FEATURE(H_Relative)
PGMOPT_FEATURE(T_Present_n)
PGMOPT_FEATURE(T_Present_q)
PGMOPT_FEATURE(T_Past_n)
PGMOPT_FEATURE(T_Past_d)
PGMOPT_FEATURE(T_Past_c)
PGMOPT_FEATURE(T_Past_nf)
PGMOPT_FEATURE(T_Past_df)
PGMOPT_FEATURE(T_Future_n)
PGMOPT_FEATURE(E_Norm_l)
PGMOPT_FEATURE(E_Norm_h)
PGMOPT_FEATURE(E_Quest_l)
PGMOPT_FEATURE(E_Quest_h)
PGMOPT_FEATURE(Adnominal)

#undef PGMOPT_FEATURE

#define PGMOPT_GROUP(G)                                                                            \
    int SetPgmopt_##G(Pgmopt *opt, int v) { return setGroup(opt, k##G, v); }                       \
    int GetPgmopt_##G(const Pgmopt *opt) { return getGroup(opt, k##G); }

PGMOPT_GROUP(Honor)
PGMOPT_GROUP(Present)
PGMOPT_GROUP(Past)
PGMOPT_GROUP(Future)
PGMOPT_GROUP(Ending)

#undef PGMOPT_GROUP
