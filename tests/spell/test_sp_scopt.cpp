// Checker options on the handle: defaults, the forcing rules, the pushes into
// the analyser's options, the code mode and the grammar switches.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "spell/sp_spch.h"
#include "support/msgbox.h"

using ksptest::box;

namespace {

// Ties an option's name to its setter, its getter and its field, so the tests can run over the
// options in a loop or look one up by name.
struct Opt {
    const char *name;
    int (*set)(SpcH *, int);
    int (*get)(const SpcH *);
    // A pointer to member reads the raw stored value. The getter can answer something else while
    // another option forces this one, so the tests compare both.
    int Scopt::*field;
    int def;    // the default, and what a standalone record holds
    int stored; // what a fresh handle stores (and reads)
};

// One token gives the four parts that must match: OPT(Hcdm, 0, 1) becomes {"Hcdm", SetScopt_Hcdm,
// GetScopt_Hcdm, &Scopt::Hcdm, 0, 1}.
#define OPT(F, D, S) {#F, SetScopt_##F, GetScopt_##F, &Scopt::F, D, S}
// Hcdm must stay first, because the setter test skips index 0 and treats it apart. The last two
// numbers differ where creation changes a default: NonReplaceDo 0 forces LowLevelRep_Exc to 1,
// that forces CharRep_Exc to 1, and that stores 0 in CharRep_BodyAndTre_Inc and
// CharRep_CpNoun_Inc. Hcdm 0 is stored as 1.
const Opt kOpts[46] = {
    OPT(Hcdm, 0, 1),
    OPT(RunTimeCheck, 0, 0),
    OPT(NonReplaceDo, 0, 0),
    OPT(LowLevelRep_Exc, 0, 1),
    OPT(AttRel_Do, 1, 1),
    OPT(Choas_Do, 1, 1),
    OPT(VerbTran_Do, 0, 0),
    OPT(SenMark_Do, 0, 0),
    OPT(Honor_Do, 0, 0),
    OPT(EngAndParCheck, 1, 1),
    OPT(WordRepeatCheck, 1, 1),
    OPT(CpNounDiv, 0, 0),
    OPT(AuxVerbDiv, 0, 0),
    OPT(SpaceAttach, 1, 1),
    OPT(NonHngSpaceAttach, 1, 1),
    OPT(AdsfWord_Inc, 0, 0),
    OPT(KlsfWord_Inc, 0, 0),
    OPT(JlsfWord_Inc, 0, 0),
    OPT(UserWord_Exc, 0, 0),
    OPT(MA_BodyAndTre_Exc, 0, 0),
    OPT(BodyTre_JongInc, 1, 1),
    OPT(Prefix_SoloIDN, 0, 0),
    OPT(BodySfx_CpNoun_Inc, 1, 1),
    OPT(TuneSpaceRepType, 0, 0),
    OPT(SpaceRep_BodyAndTre_Inc, 1, 1),
    OPT(SpaceRep_CpNoun_Inc, 1, 1),
    OPT(SpaceRep_Prefix_Exc, 0, 0),
    OPT(CharRep_Exc, 0, 1),
    OPT(CharRep_BodyAndTre_Inc, 1, 0),
    OPT(CharRep_CpNoun_Inc, 1, 0),
    OPT(CharRep_Prefix_Exc, 0, 0),
    OPT(Chaos_Body, 1, 1),
    OPT(Chaos_Verb, 1, 1),
    OPT(Chaos_Deco, 1, 1),
    OPT(Chaos_Fun, 1, 1),
    OPT(Verb_Intran, 0, 0),
    OPT(Verb_Tran, 0, 0),
    OPT(SenMark_Prd, 0, 0),
    OPT(SenMark_Qst, 0, 0),
    OPT(SenMark_Exc, 0, 0),
    OPT(SenMark_Omt, 0, 0),
    OPT(SenMark_Call, 0, 0),
    OPT(SenMark_Bind, 0, 0),
    OPT(AttRel_CpNoun, 1, 1),
    OPT(AttRel_AuxVerb, 1, 1),
    OPT(AttRel_AdnNoun, 1, 1),
};
#undef OPT

// The grammar options, in the order their setters run.
const char *const kGrammar[20] = {
    "Choas_Do",    "Chaos_Body",  "Chaos_Verb",  "Chaos_Deco",   "Chaos_Fun",
    "VerbTran_Do", "Verb_Intran", "Verb_Tran",   "SenMark_Do",   "SenMark_Prd",
    "SenMark_Qst", "SenMark_Exc", "SenMark_Omt", "SenMark_Call", "SenMark_Bind",
    "Honor_Do",    "AttRel_Do",   "AttRel_CpNoun", "AttRel_AuxVerb", "AttRel_AdnNoun",
};

// Looks an option up by its exact name, so a misspelt name in a case table shows up as a test
// failure.
const Opt &opt(const char *name)
{
    for (const Opt &o : kOpts)
        if (std::strcmp(o.name, name) == 0)
            return o;
    // ADD_FAILURE records the failure and goes on. The fatal macros return without a value, which
    // a function returning a reference cannot do, so the first entry is handed back instead.
    ADD_FAILURE() << name;
    return kOpts[0];
}

// A fresh handle, freed with the object.
struct Handle {
    SpcH *h = CreateSpcH();
    // ASSERT_NE cannot be used in a constructor, so a failed creation is just recorded here and
    // the tests check h again before they use it.
    Handle() { EXPECT_NE(h, nullptr); }
    ~Handle() { EXPECT_EQ(FreeSpcH(&h), 1); }
    // Reads the field past the getter, to tell a value that is stored from one that is forced
    // while reading.
    int stored(const char *name) const { return h->Options.*opt(name).field; }
};

// Switches every condition off: suggestions on, no candidate limits, every
// grammar group on.
void unforce(SpcH *h)
{
    // This has to come first: while NonReplaceDo is 0, the setter of LowLevelRep_Exc stores 1
    // whatever it is given.
    SetScopt_NonReplaceDo(h, 1);
    SetScopt_LowLevelRep_Exc(h, 0);
    // Works only after LowLevelRep_Exc is 0, since a 1 there would make this setter store 1 as
    // well.
    SetScopt_CharRep_Exc(h, 0);
    // The groups under Choas_Do and AttRel_Do need no call, because a fresh handle already has
    // those two switches at 1. VerbTran_Do and SenMark_Do start at 0.
    SetScopt_VerbTran_Do(h, 1);
    SetScopt_SenMark_Do(h, 1);
}

TEST(Scopt, FreshHandleStoresTheForcedDefaults)
{
    Handle t;
    ASSERT_NE(t.h, nullptr);
    for (const Opt &o : kOpts) {
        EXPECT_EQ(o.get(t.h), o.stored) << o.name;
        EXPECT_EQ(t.h->Options.*o.field, o.stored) << o.name;
    }
    // The analyser never guesses for the checker; the pushed options agree.
    const Maopt *m = DragMrpH_Maopt(t.h);
    EXPECT_EQ(GetMaopt_Guess_Inc(m), 0);
    // User_Use is the reverse of UserWord_Exc: the option's default 0 arrives in the analyser as
    // 1.
    EXPECT_EQ(GetMaopt_User_Use(m), 1);
    EXPECT_EQ(GetMaopt_Adsf_Use(m), 0);
    EXPECT_EQ(GetMaopt_Klsf_Use(m), 0);
    EXPECT_EQ(GetMaopt_Jlsf_Use(m), 0);
    EXPECT_EQ(GetMaopt_BodyAndTre_Exc(m), 0);
    EXPECT_EQ(GetMaopt_BodyTre_JongInc(m), 1);
    EXPECT_EQ(GetMaopt_Prefix_SoloIDN(m), 0);
    EXPECT_EQ(GetMaopt_BodySfx_CpNoun_Inc(m), 1);

    EXPECT_EQ(SetScopt_Default(nullptr), 0);
    for (const Opt &o : kOpts) {
        EXPECT_EQ(o.set(nullptr, 1), 0) << o.name;
        EXPECT_EQ(o.get(nullptr), 0) << o.name;
    }
}

TEST(Scopt, EverySetterStoresItsOwnField)
{
    Handle t;
    ASSERT_NE(t.h, nullptr);
    // Without this the setters of the forced options would store the forced value instead of the
    // number they are given.
    unforce(t.h);
    // 10 + i is neither 0 nor 1, so no value set here forces another.
    for (int i = 1; i < 46; ++i)
        ASSERT_EQ(kOpts[i].set(t.h, 10 + i), 1) << kOpts[i].name;
    // Hcdm is set apart from the loop because it refuses numbers such as 10; 3 is the highest mode
    // it takes.
    ASSERT_EQ(SetScopt_Hcdm(t.h, 3), 1);
    EXPECT_EQ(t.h->Options.Hcdm, 3);
    // Reading starts after the last setter has run. The values 11 to 55 are all different, so a
    // setter that wrote into another option's field would be seen here.
    for (int i = 1; i < 46; ++i) {
        EXPECT_EQ(kOpts[i].get(t.h), 10 + i) << kOpts[i].name;
        EXPECT_EQ(t.h->Options.*kOpts[i].field, 10 + i) << kOpts[i].name;
    }

    // The defaults again, through the setters.
    ASSERT_EQ(SetScopt_Default(t.h), 1);
    // Compared with stored and not with def: going through the setters applies the forcing rules,
    // so LowLevelRep_Exc ends at 1 although its default is 0.
    for (const Opt &o : kOpts)
        EXPECT_EQ(t.h->Options.*o.field, o.stored) << o.name;
}

TEST(Scopt, StandaloneRecordHoldsTheDefaultsUnforced)
{
    Scopt *s = CreateScopt();
    ASSERT_NE(s, nullptr);
    // Nothing is forced in a record without a handle: LowLevelRep_Exc holds 0 here even though
    // NonReplaceDo is 0 too.
    for (const Opt &o : kOpts)
        EXPECT_EQ(s->*o.field, o.def) << o.name;
    s->LowLevelRep_Exc = 9;
    EXPECT_EQ(InitScopt(s), 1);
    EXPECT_EQ(s->LowLevelRep_Exc, 0);
    EXPECT_EQ(FreeScopt(&s), 1);
    EXPECT_EQ(s, nullptr);
    // The pointer is already null, which counts as freed and answers 1. A null address answers 0.
    EXPECT_EQ(FreeScopt(&s), 1);
    EXPECT_EQ(FreeScopt(nullptr), 0);
    EXPECT_EQ(InitScopt(nullptr), 0);

    testing::internal::CaptureStdout();
    // Makes the very first allocation fail. The output is captured because a failed allocation
    // prints a message.
    HGMemFailAfter(0);
    s = CreateScopt();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(s, nullptr);
}

TEST(Scopt, ForcingRules)
{
    // While the controller reads `on` the option reads `forced` and its
    // setter stores `forced`; `off` and 2 end the condition.
    struct Case {
        const char *option;
        const char *controller;
        // The controller's value that makes the condition hold, then one that ends it. For
        // NonReplaceDo these are 0 and 1, for CharRep_Exc 1 and 0.
        int on, off;
        int forced;
    } cases[] = {
        {"LowLevelRep_Exc", "NonReplaceDo", 0, 1, 1},
        {"CharRep_Exc", "LowLevelRep_Exc", 1, 0, 1},
        {"CharRep_Exc", "NonReplaceDo", 0, 1, 1}, // through LowLevelRep_Exc
        {"CharRep_BodyAndTre_Inc", "CharRep_Exc", 1, 0, 0},
        {"CharRep_BodyAndTre_Inc", "MA_BodyAndTre_Exc", 1, 0, 0},
        {"CharRep_BodyAndTre_Inc", "LowLevelRep_Exc", 1, 0, 0},
        {"CharRep_CpNoun_Inc", "CharRep_Exc", 1, 0, 0},
        {"CharRep_CpNoun_Inc", "NonReplaceDo", 0, 1, 0},
        {"CharRep_Prefix_Exc", "CharRep_Exc", 1, 0, 0},
        {"SpaceRep_BodyAndTre_Inc", "TuneSpaceRepType", 1, 0, 0},
        {"SpaceRep_BodyAndTre_Inc", "MA_BodyAndTre_Exc", 1, 0, 0},
        {"BodyTre_JongInc", "MA_BodyAndTre_Exc", 1, 0, 0},
        {"NonHngSpaceAttach", "SpaceAttach", 0, 1, 0},
        {"Chaos_Body", "Choas_Do", 0, 1, 0},
        {"Chaos_Verb", "Choas_Do", 0, 1, 0},
        {"Chaos_Deco", "Choas_Do", 0, 1, 0},
        {"Chaos_Fun", "Choas_Do", 0, 1, 0},
        {"Verb_Intran", "VerbTran_Do", 0, 1, 0},
        {"Verb_Tran", "VerbTran_Do", 0, 1, 0},
        {"SenMark_Prd", "SenMark_Do", 0, 1, 0},
        {"SenMark_Qst", "SenMark_Do", 0, 1, 0},
        {"SenMark_Exc", "SenMark_Do", 0, 1, 0},
        {"SenMark_Omt", "SenMark_Do", 0, 1, 0},
        {"SenMark_Call", "SenMark_Do", 0, 1, 0},
        {"SenMark_Bind", "SenMark_Do", 0, 1, 0},
        {"AttRel_CpNoun", "AttRel_Do", 0, 1, 0},
        {"AttRel_AuxVerb", "AttRel_Do", 0, 1, 0},
        {"AttRel_AdnNoun", "AttRel_Do", 0, 1, 0},
    };
    // One row traced, CharRep_Prefix_Exc under CharRep_Exc: 7 is stored; CharRep_Exc 1 makes it
    // read 0 with 7 still stored; CharRep_Exc 2 makes it read 7 again. With CharRep_Exc back at 1,
    // setting 5 stores 0, and that 0 remains once CharRep_Exc is 0.
    for (const Case &c : cases) {
        std::string name = std::string(c.option) + " under " + c.controller;
        const Opt &o = opt(c.option), &ctl = opt(c.controller);
        Handle t;
        ASSERT_NE(t.h, nullptr);
        // Clears the conditions a fresh handle starts with, so that the controller of this row
        // alone decides what is read.
        unforce(t.h);
        ctl.set(t.h, c.off);
        // 7 is no forced value in the table, so reading it back proves that nothing is being
        // forced.
        ASSERT_EQ(o.set(t.h, 7), 1) << name;
        EXPECT_EQ(o.get(t.h), 7) << name;

        ctl.set(t.h, c.on);
        EXPECT_EQ(o.get(t.h), c.forced) << name;
        EXPECT_EQ(t.stored(c.option), 7) << name << ": the stored value stays";
        ctl.set(t.h, 2);
        EXPECT_EQ(o.get(t.h), 7) << name << ": 2 forces nothing";

        ctl.set(t.h, c.on);
        // The setter answers 1 even though it does not store the 5 it was given.
        ASSERT_EQ(o.set(t.h, 5), 1) << name;
        EXPECT_EQ(t.stored(c.option), c.forced) << name;
        ctl.set(t.h, c.off);
        EXPECT_EQ(o.get(t.h), c.forced) << name << ": what was forced stays stored";
    }
}

TEST(Scopt, ServiceSequenceLeavesCharacterCandidatesWithoutCompounds)
{
    Handle t;
    ASSERT_NE(t.h, nullptr);
    SetScopt_NonReplaceDo(t.h, 1);
    EXPECT_EQ(GetScopt_LowLevelRep_Exc(t.h), 1) << "stored while NonReplaceDo was 0";
    EXPECT_EQ(GetScopt_CharRep_Exc(t.h), 1);
    // The order matters: CharRep_Exc can take 0 only once LowLevelRep_Exc reads 0.
    SetScopt_LowLevelRep_Exc(t.h, 0);
    SetScopt_CharRep_Exc(t.h, 0);
    EXPECT_EQ(GetScopt_LowLevelRep_Exc(t.h), 0);
    EXPECT_EQ(GetScopt_CharRep_Exc(t.h), 0);
    // Nothing forces these two any more, but creation stored 0 in them while CharRep_Exc was 1. A
    // caller who wants them on has to set them again.
    EXPECT_EQ(GetScopt_CharRep_BodyAndTre_Inc(t.h), 0);
    EXPECT_EQ(GetScopt_CharRep_CpNoun_Inc(t.h), 0);

    // LowLevelRep_Exc set to 0 before NonReplaceDo stores 1.
    Handle u;
    ASSERT_NE(u.h, nullptr);
    SetScopt_LowLevelRep_Exc(u.h, 0);
    SetScopt_NonReplaceDo(u.h, 1);
    EXPECT_EQ(GetScopt_LowLevelRep_Exc(u.h), 1);
}

TEST(Scopt, AnalyserOptionsFollowTheStoredValue)
{
    struct Case {
        const char *option;
        int (*maopt)(const Maopt *);
        int (*setMaopt)(Maopt *, int);
        // UserWord_Exc is the reversed row, where 1 gives 0 and both 0 and 2 give 1. In the other
        // rows exactly 1 gives 1, so a 2 kept in the option reaches the analyser as 0.
        int for1, for0, for2; // the Maopt value after setting 1, 0 and 2
    } cases[] = {
        {"AdsfWord_Inc", GetMaopt_Adsf_Use, SetMaopt_Adsf_Use, 1, 0, 0},
        {"KlsfWord_Inc", GetMaopt_Klsf_Use, SetMaopt_Klsf_Use, 1, 0, 0},
        {"JlsfWord_Inc", GetMaopt_Jlsf_Use, SetMaopt_Jlsf_Use, 1, 0, 0},
        {"UserWord_Exc", GetMaopt_User_Use, SetMaopt_User_Use, 0, 1, 1},
        {"MA_BodyAndTre_Exc", GetMaopt_BodyAndTre_Exc, SetMaopt_BodyAndTre_Exc, 1, 0, 0},
        {"BodyTre_JongInc", GetMaopt_BodyTre_JongInc, SetMaopt_BodyTre_JongInc, 1, 0, 0},
        {"Prefix_SoloIDN", GetMaopt_Prefix_SoloIDN, SetMaopt_Prefix_SoloIDN, 1, 0, 0},
        {"BodySfx_CpNoun_Inc", GetMaopt_BodySfx_CpNoun_Inc, SetMaopt_BodySfx_CpNoun_Inc, 1, 0,
         0},
    };
    for (const Case &c : cases) {
        const Opt &o = opt(c.option);
        Handle t;
        ASSERT_NE(t.h, nullptr);
        const int values[3] = {1, 0, 2}, expect[3] = {c.for1, c.for0, c.for2};
        for (int i = 0; i < 3; ++i) {
            // Only the option's own Maopt field changes.
            Maopt want = t.h->Opt;
            // The expected change is made on a copy with the analyser's own setter. Comparing the
            // whole record afterwards shows whether the option's setter touched anything else.
            c.setMaopt(&want, expect[i]);
            ASSERT_EQ(o.set(t.h, values[i]), 1) << c.option;
            EXPECT_EQ(o.get(t.h), values[i]) << c.option;
            EXPECT_EQ(c.maopt(&t.h->Opt), expect[i]) << c.option << " set to " << values[i];
            EXPECT_EQ(std::memcmp(&want, &t.h->Opt, sizeof want), 0) << c.option;
        }
    }

    // A forced BodyTre_JongInc is pushed as forced.
    Handle t;
    ASSERT_NE(t.h, nullptr);
    SetScopt_MA_BodyAndTre_Exc(t.h, 1);
    ASSERT_EQ(SetScopt_BodyTre_JongInc(t.h, 1), 1);
    EXPECT_EQ(t.h->Opt.BodyTre_JongInc, 0);
    SetScopt_MA_BodyAndTre_Exc(t.h, 0);
    // Clearing the controller does not push the option again; the analyser keeps 0 until the
    // setter of BodyTre_JongInc is called once more.
    EXPECT_EQ(GetMaopt_BodyTre_JongInc(&t.h->Opt), 0);
    SetScopt_BodyTre_JongInc(t.h, 1);
    EXPECT_EQ(GetMaopt_BodyTre_JongInc(&t.h->Opt), 1);
}

TEST(Scopt, CodeModeTakesOnlyKnownModes)
{
    struct Case {
        int v, ok, stored;
        bool message;
    } cases[] = {
        {0, 1, 1, false}, {1, 1, 1, false}, {2, 1, 2, false},  {3, 1, 3, false},
        {4, 0, 2, true},  {5, 0, 2, false}, {-1, 0, 2, false},
    };
    for (const Case &c : cases) {
        Handle t;
        ASSERT_NE(t.h, nullptr);
        // Starting from 2 separates the outcomes: a refused value leaves 2, while 0 is accepted
        // and stored as 1.
        ASSERT_EQ(SetScopt_Hcdm(t.h, 2), 1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(SetScopt_Hcdm(t.h, c.v), c.ok) << c.v;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(GetScopt_Hcdm(t.h), c.stored) << c.v;
        // Of the refused values 4 alone prints a message; 5 and -1 are refused silently.
        EXPECT_EQ(out, c.message ? box("유니코드는 지원하지 않습니다.", "오류") : "") << c.v;
    }
}

TEST(Scopt, GrammarOptionsTurnTogether)
{
    Handle t;
    ASSERT_NE(t.h, nullptr);
    // From all off, each switch must come on before its members.
    EXPECT_EQ(TurnScopt_GrmOpt(t.h, 0), 1);
    // If Chaos_Body were set while Choas_Do is still 0, its setter would store 0 and the loop
    // below would read 0. The same holds for the members under the other switches.
    EXPECT_EQ(TurnScopt_GrmOpt(t.h, 1), 1);
    for (const char *name : kGrammar)
        EXPECT_EQ(opt(name).get(t.h), 1) << name;
    EXPECT_EQ(TurnScopt_GrmOpt(t.h, 0), 1);
    for (const char *name : kGrammar)
        EXPECT_EQ(opt(name).get(t.h), 0) << name;

    // Starts from everything off, so options such as Chaos_Body must really come back to 1. For
    // these twenty options the default and the stored value are the same, so def can be compared
    // with the getter.
    EXPECT_EQ(InitScopt_GrmOpt(t.h), 1);
    for (const char *name : kGrammar)
        EXPECT_EQ(opt(name).get(t.h), opt(name).def) << name;
    // The spelling options are left alone.
    SetScopt_CpNounDiv(t.h, 1);
    TurnScopt_GrmOpt(t.h, 0);
    InitScopt_GrmOpt(t.h);
    EXPECT_EQ(GetScopt_CpNounDiv(t.h), 1);

    EXPECT_EQ(TurnScopt_GrmOpt(nullptr, 1), 0);
    EXPECT_EQ(InitScopt_GrmOpt(nullptr), 0);
}

} // namespace
