// Analysis options: defaults, the three dependent options and restoring a
// copy through the setters.
#include <gtest/gtest.h>

#include "analysis/ma_opt.h"
#include "kit/hgk_mem.h"

namespace {

// One option as the loops below see it: its name for failure messages, its setter and getter, and
// its default. `get` returns the value as read, which for a dependent option can differ from the
// stored member, so tests that need the stored value look at the struct itself.
struct Field {
    const char *name;
    int (*set)(Maopt *, int);
    int (*get)(const Maopt *);
    int def;
};

// Pastes the option name into both function names, so FIELD(User_Use, 1) becomes {"User_Use",
// SetMaopt_User_Use, GetMaopt_User_Use, 1}.
#define FIELD(F, D) {#F, SetMaopt_##F, GetMaopt_##F, D}
// The copy test repeats the size 22 as its loop bound, so a new option has to raise both. A size
// larger than the number of rows would leave rows with null function pointers, which the loops
// would call.
const Field kFields[22] = {
    FIELD(Guess_Inc, 1),          FIELD(OnePho_Inc, 1),
    FIELD(AuxVerb_Exc, 0),        FIELD(CpNoun_Inc, 1),
    FIELD(Prefix_Inc, 1),         FIELD(Prefix_SoloIDN, 0),
    FIELD(BodyAndTre_Exc, 0),     FIELD(BodyAndTre_OnePhoExc, 0),
    FIELD(BodyTre_JongInc, 1),    FIELD(BodyPar_JongExc, 0),
    FIELD(VerbSfx_Strict, 0),     FIELD(BodySfx_Strict, 0),
    FIELD(BodySfx_CpNoun_Inc, 1), FIELD(BodySfx_PrePhoOne_Exc, 0),
    FIELD(Body_NoTre_Exc, 0),     FIELD(User_Use, 1),
    FIELD(Adsf_Use, 0),           FIELD(Klsf_Use, 0),
    FIELD(Jlsf_Use, 0),           FIELD(SfnSpcType_Exc, 0),
    FIELD(MaMissLinkInc, 1),      FIELD(WordLevel_Stop, 0),
};
#undef FIELD

TEST(Maopt, CreateGivesTheDefaults)
{
    Maopt *opt = CreateMaopt();
    ASSERT_NE(opt, nullptr);
    for (const Field &f : kFields)
        EXPECT_EQ(f.get(opt), f.def) << f.name;
    // Takes the address of the pointer so that it can clear it; that is why a second call is
    // harmless, while a null address is refused with 0.
    EXPECT_EQ(FreeMaopt(&opt), 1);
    EXPECT_EQ(opt, nullptr);
    EXPECT_EQ(FreeMaopt(&opt), 1) << "a NULL pointer is already free";
    EXPECT_EQ(FreeMaopt(nullptr), 0);
}

TEST(Maopt, PlainFieldsStoreAnyValueAndRejectNullOptions)
{
    Maopt opt;
    ASSERT_EQ(InitMaopt(&opt), 1);
    for (const Field &f : kFields) {
        EXPECT_EQ(f.set(nullptr, 1), 0) << f.name;
        EXPECT_EQ(f.get(nullptr), 0) << f.name;
        // 7 differs from every default, which are 0 or 1, so a setter that stored nothing or
        // reduced its value to 1 would show up below.
        ASSERT_EQ(f.set(&opt, 7), 1) << f.name;
    }
    // With every controller at 7 (CpNoun_Inc non-zero, BodyAndTre_Exc not
    // 1) each field reads what was stored.
    for (const Field &f : kFields)
        EXPECT_EQ(f.get(&opt), 7) << f.name;
    EXPECT_EQ(ResetMaopt(&opt), 1);
    for (const Field &f : kFields)
        EXPECT_EQ(f.get(&opt), f.def) << f.name;
    EXPECT_EQ(SetMaopt_Default(nullptr), 0);
    EXPECT_EQ(InitMaopt(nullptr), 0);
}

TEST(Maopt, PrefixOptionsFollowCpNounInc)
{
    Maopt opt;
    InitMaopt(&opt);
    // This option defaults to 0, so it must be 1 first; otherwise hidden and stored values would
    // look alike.
    SetMaopt_Prefix_SoloIDN(&opt, 1);
    ASSERT_EQ(GetMaopt_Prefix_SoloIDN(&opt), 1);

    // Clearing the controller hides the stored values without changing them.
    SetMaopt_CpNoun_Inc(&opt, 0);
    EXPECT_EQ(GetMaopt_Prefix_Inc(&opt), 0);
    EXPECT_EQ(GetMaopt_Prefix_SoloIDN(&opt), 0);
    SetMaopt_CpNoun_Inc(&opt, 1);
    EXPECT_EQ(GetMaopt_Prefix_Inc(&opt), 1);
    EXPECT_EQ(GetMaopt_Prefix_SoloIDN(&opt), 1);

    // Setting while the controller is 0 stores 0, which stays.
    SetMaopt_CpNoun_Inc(&opt, 0);
    // The setter returns 1 even though it stores 0 in place of the 1 it was given: the result does
    // not say that the value was kept.
    EXPECT_EQ(SetMaopt_Prefix_Inc(&opt, 1), 1);
    EXPECT_EQ(opt.Prefix_Inc, 0);
    EXPECT_EQ(SetMaopt_Prefix_SoloIDN(&opt, 1), 1);
    EXPECT_EQ(opt.Prefix_SoloIDN, 0);
    SetMaopt_CpNoun_Inc(&opt, 1);
    // Unlike the first round, switching the controller back on brings nothing back, because the 1
    // was never stored.
    EXPECT_EQ(GetMaopt_Prefix_Inc(&opt), 0);

    // Prefix_SoloIDN follows Prefix_Inc as read, not as stored.
    SetMaopt_Prefix_Inc(&opt, 1);
    // Prefix_Inc has to read non-zero before this call, or 0 would be stored here and the last
    // check would fail.
    SetMaopt_Prefix_SoloIDN(&opt, 1);
    SetMaopt_Prefix_Inc(&opt, 0);
    EXPECT_EQ(GetMaopt_Prefix_SoloIDN(&opt), 0);
    EXPECT_EQ(opt.Prefix_SoloIDN, 1);
}

TEST(Maopt, BodyTreJongIncIsOffOnlyWhileBodyAndTreExcIsOne)
{
    struct Case {
        // `stored` is compared with the struct member and `read` with the getter's result.
        int exc, setTo, stored, read;
    } cases[] = {
        {0, 1, 1, 1},
        {1, 1, 0, 0},
        {2, 1, 1, 1}, // the test is against 1
        {-1, 5, 5, 5},
    };
    for (const Case &c : cases) {
        Maopt opt;
        InitMaopt(&opt);
        SetMaopt_BodyAndTre_Exc(&opt, c.exc);
        EXPECT_EQ(SetMaopt_BodyTre_JongInc(&opt, c.setTo), 1);
        EXPECT_EQ(opt.BodyTre_JongInc, c.stored) << c.exc;
        EXPECT_EQ(GetMaopt_BodyTre_JongInc(&opt), c.read) << c.exc;
    }
    // A stored 1 reads 0 while the controller is 1, and 1 again after.
    Maopt opt;
    InitMaopt(&opt);
    SetMaopt_BodyAndTre_Exc(&opt, 1);
    // The default 1 was stored before the controller was raised, so here the getter alone turns it
    // into 0.
    EXPECT_EQ(GetMaopt_BodyTre_JongInc(&opt), 0);
    SetMaopt_BodyAndTre_Exc(&opt, 0);
    EXPECT_EQ(GetMaopt_BodyTre_JongInc(&opt), 1);
}

TEST(Maopt, CopyGoesThroughTheDestinationsSetters)
{
    Maopt src, dst;
    InitMaopt(&src);
    InitMaopt(&dst);
    // Gives each option its own value, 10 to 31, so that two options swapped in the copy would be
    // noticed.
    for (int i = 0; i < 22; ++i)
        kFields[i].set(&src, 10 + i); // controllers stay non-zero, not 1
    ASSERT_EQ(SetMaopt_Maopt(&dst, &src), 1);
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(kFields[i].get(&dst), 10 + i) << kFields[i].name;

    // A source whose CpNoun_Inc is 0 while Prefix_Inc is stored as 1.
    InitMaopt(&src);
    // Written straight into the members: going through the setters in this order would already
    // store 0 for the dependent options.
    src.CpNoun_Inc = 0;
    src.Prefix_Inc = 1;
    src.Prefix_SoloIDN = 1;
    src.BodyAndTre_Exc = 1;
    src.BodyTre_JongInc = 1;
    // The defaults of Prefix_Inc and BodyTre_JongInc are 1, so the zeros expected below must come
    // from the copy.
    InitMaopt(&dst);
    ASSERT_EQ(SetMaopt_Maopt(&dst, &src), 1);
    EXPECT_EQ(dst.Prefix_Inc, 0);
    EXPECT_EQ(dst.Prefix_SoloIDN, 0);
    EXPECT_EQ(dst.BodyTre_JongInc, 0);

    // Restoring onto itself keeps the values.
    InitMaopt(&dst);
    ASSERT_EQ(SetMaopt_Maopt(&dst, &dst), 1);
    for (const Field &f : kFields)
        EXPECT_EQ(f.get(&dst), f.def) << f.name;

    EXPECT_EQ(SetMaopt_Maopt(nullptr, &src), 0);
    EXPECT_EQ(SetMaopt_Maopt(&dst, nullptr), 0);
}

TEST(Maopt, CreateFailsCleanlyWithoutMemory)
{
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    Maopt *opt = CreateMaopt();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(opt, nullptr);
}

} // namespace
