// Term options on the handle (defaults, the options that forbid others, the
// analyser options they write, the code mode) and the grammar-feature filter.
#include <string>

#include <gtest/gtest.h>

#include "analysis/ma_opt.h"
#include "terms/_gmf_opt.h"
#include "terms/pt_ptth.h"
#include "support/msgbox.h"

using ksptest::box;

namespace {

// One row ties an option's setter and getter to the stored field behind them, so a test can set
// through the interface and still see the raw value when the getter answers something else.
struct Opt {
    const char *name;
    int (*set)(PttH *, int);
    int (*get)(const PttH *);
    int Ptopt::*field;
    int def;    // a standalone record's value
    int stored; // what a fresh handle stores and reads
};

// The one name F is pasted into the setter, the getter and the member pointer and quoted for the
// messages, so a row cannot mix two options. It needs each option to follow the
// SetPtopt_/GetPtopt_ naming.
#define OPT(F, D, S) {#F, SetPtopt_##F, GetPtopt_##F, &Ptopt::F, D, S}
// Hcdm is the one row whose standalone value (0) differs from the handle's (1). The size is
// written out: with a row fewer, the last entry would be zeroed and the loops would call its null
// pointers.
const Opt kOpts[17] = {
    OPT(Hcdm, 0, 1),
    OPT(OnlyVerb, 0, 0),
    OPT(BodyAndTre_Exc, 0, 0),
    OPT(BodyTre_JongInc, 0, 0),
    OPT(BodyPar_JongExc, 0, 0),
    OPT(CpNoun_Div, 1, 1),
    OPT(CpNoun_FirstUnit, 1, 1),
    OPT(Guess_Inc, 1, 1),
    OPT(Guess_MinSize, 0, 0),
    OPT(Ma_Prefix, 1, 1),
    OPT(VerbSfx_Strict, 0, 0),
    OPT(Hnj2HngPho, 1, 1),
    OPT(SfxNoun_Inc, 1, 1),
    OPT(Prefix_Inc, 1, 1),
    OPT(PreCatchFromVsf, 1, 1),
    OPT(HngAndHnjUnit, 1, 1),
    OPT(Ma_AttTre_Inc, 0, 0),
};
#undef OPT

// A fresh handle, freed with the object.
struct Handle {
    // A failed creation leaves h null. The destructor's check still holds then, because FreePttH
    // answers 1 for a handle that is already null.
    PttH *h = CreatePttH();
    Handle() { EXPECT_NE(h, nullptr); }
    ~Handle() { EXPECT_EQ(FreePttH(&h), 1); }
    // The term handle is passed where the analyser's is expected, so these are the analyser
    // options that belong to this very handle.
    Maopt *ma() const { return DragMrpH_Maopt(h); }
};

TEST(Ptopt, FreshHandleAndStandaloneRecordHoldTheDefaults)
{
    Handle t;
    ASSERT_NE(t.h, nullptr);
    Ptopt *rec = CreatePtopt();
    ASSERT_NE(rec, nullptr);
    for (const Opt &o : kOpts) {
        EXPECT_EQ(o.get(t.h), o.stored) << o.name;
        // The field is checked as well as the getter, since a getter can answer 0 for a stored 1
        // when another option forbids it.
        EXPECT_EQ(t.h->Options.*o.field, o.stored) << o.name;
        EXPECT_EQ(rec->*o.field, o.def) << o.name;
        // Without a handle the getter's 0 cannot be told from an option that is off; the setter's
        // 0 means refused.
        EXPECT_EQ(o.get(nullptr), 0) << o.name;
        EXPECT_EQ(o.set(nullptr, 1), 0) << o.name;
    }
    EXPECT_EQ(DragPttH_Ptopt(t.h), &t.h->Options);
    // The written analyser options agree with the defaults.
    EXPECT_EQ(GetMaopt_BodyAndTre_Exc(t.ma()), 0);
    EXPECT_EQ(GetMaopt_BodyTre_JongInc(t.ma()), 0);
    EXPECT_EQ(GetMaopt_BodyPar_JongExc(t.ma()), 0);
    EXPECT_EQ(GetMaopt_Guess_Inc(t.ma()), 1);
    EXPECT_EQ(FreePtopt(&rec), 1);
    EXPECT_EQ(rec, nullptr);
    // The first call set rec to null, and freeing a null record counts as done. Passing no address
    // at all is the refused case.
    EXPECT_EQ(FreePtopt(&rec), 1);
    EXPECT_EQ(FreePtopt(nullptr), 0);
    EXPECT_EQ(InitPtopt(nullptr), 0);
    EXPECT_EQ(SetPtopt_Default(nullptr), 0);
}

// Each row: an option read as 0 while the controlling option holds a value,
// its stored value coming back once the controller changes.
TEST(Ptopt, ForbiddenOptionsReadZeroAndKeepTheirValue)
{
    // The value is 3 unless a row says otherwise. No option starts at 3, so reading it back shows
    // that the stored value returned and not a default.
    struct Case {
        const char *dependent;
        int (*setCtl)(PttH *, int);
        int forbids, allows;
        int value = 3;
    } cases[] = {
        {"BodyAndTre_Exc", SetPtopt_OnlyVerb, 1, 0},
        {"BodyTre_JongInc", SetPtopt_BodyAndTre_Exc, 1, 0},
        {"CpNoun_Div", SetPtopt_OnlyVerb, 1, 0},
        {"CpNoun_FirstUnit", SetPtopt_CpNoun_Div, 0, 1},
        {"CpNoun_FirstUnit", SetPtopt_OnlyVerb, 1, 0}, // through CpNoun_Div
        {"Guess_Inc", SetPtopt_OnlyVerb, 1, 0},
        {"Guess_MinSize", SetPtopt_Guess_Inc, 0, 1},
        {"Guess_MinSize", SetPtopt_OnlyVerb, 1, 0}, // through Guess_Inc
        {"Ma_Prefix", SetPtopt_OnlyVerb, 1, 0, 1}, // any other value turns the analyser's off
        {"SfxNoun_Inc", SetPtopt_CpNoun_Div, 0, 1},
        {"SfxNoun_Inc", SetPtopt_OnlyVerb, 1, 0},
        {"Prefix_Inc", SetPtopt_CpNoun_Div, 0, 1},
        {"Prefix_Inc", SetPtopt_OnlyVerb, 1, 0},
        // A controller of 2 forbids nothing.
        {"BodyTre_JongInc", SetPtopt_BodyAndTre_Exc, 1, 2},
        {"Guess_Inc", SetPtopt_OnlyVerb, 1, 2},
    };
    for (const Case &c : cases) {
        Handle t;
        const Opt *o = nullptr;
        // The row names its option as text; a name missing from kOpts leaves o null and stops the
        // test at the assertion below.
        for (const Opt &x : kOpts)
            if (std::string(x.name) == c.dependent)
                o = &x;
        ASSERT_NE(o, nullptr) << c.dependent;
        // The analyser holds its Prefix_Inc at 0 while CpNoun_Inc is 0. Without this line
        // Ma_Prefix would read 0 whatever its controller says.
        ASSERT_EQ(SetMaopt_CpNoun_Inc(t.ma(), 1), 1);
        // The dependent option is set before its controller, so the value has to survive being
        // forbidden. For Guess_MinSize under OnlyVerb: 3 is stored, OnlyVerb 1 makes the getter
        // answer 0 while the field stays 3, and OnlyVerb 0 makes it answer 3 again.
        ASSERT_EQ(o->set(t.h, c.value), 1) << c.dependent;
        ASSERT_EQ(c.setCtl(t.h, c.forbids), 1);
        EXPECT_EQ(o->get(t.h), 0) << c.dependent << " forbidden by " << c.forbids;
        EXPECT_EQ(t.h->Options.*o->field, c.value) << c.dependent << ": the value stays";
        ASSERT_EQ(c.setCtl(t.h, c.allows), 1);
        EXPECT_EQ(o->get(t.h), c.value) << c.dependent << " allowed by " << c.allows;
    }
}

// This getter depends on two places, the handle's own field and the analyser's Prefix_Inc, so an
// analyser setting can switch the option off without touching the field.
TEST(Ptopt, MaPrefixReadsZeroWhileTheAnalysersPrefixIncDoes)
{
    Handle t;
    ASSERT_EQ(SetMaopt_CpNoun_Inc(t.ma(), 1), 1);
    ASSERT_EQ(SetPtopt_Ma_Prefix(t.h, 1), 1);
    EXPECT_EQ(GetMaopt_Prefix_Inc(t.ma()), 1);
    EXPECT_EQ(GetPtopt_Ma_Prefix(t.h), 1);
    // The analyser stores 0 while its CpNoun_Inc is 0: the option reads 0
    // although 1 is stored.
    ASSERT_EQ(SetMaopt_CpNoun_Inc(t.ma(), 0), 1);
    // The setter answers 1 although the analyser does not take the value. Its answer says that the
    // option was stored, not that it is in effect.
    ASSERT_EQ(SetPtopt_Ma_Prefix(t.h, 1), 1);
    EXPECT_EQ(t.h->Options.Ma_Prefix, 1);
    EXPECT_EQ(GetMaopt_Prefix_Inc(t.ma()), 0);
    EXPECT_EQ(GetPtopt_Ma_Prefix(t.h), 0);
}

// The five setters write the analyser's option: 1 only for exactly 1.
TEST(Ptopt, MirroredSettersWriteTheAnalysersOptionFor1Only)
{
    // A row pairs a term setter with the analyser getter that shows its effect. The names agree
    // except for Ma_Prefix, which writes the analyser's Prefix_Inc.
    struct Mirror {
        const char *name;
        int (*set)(PttH *, int);
        int (*ma)(const Maopt *);
    } mirrors[] = {
        {"BodyAndTre_Exc", SetPtopt_BodyAndTre_Exc, GetMaopt_BodyAndTre_Exc},
        {"BodyTre_JongInc", SetPtopt_BodyTre_JongInc, GetMaopt_BodyTre_JongInc},
        {"BodyPar_JongExc", SetPtopt_BodyPar_JongExc, GetMaopt_BodyPar_JongExc},
        {"Guess_Inc", SetPtopt_Guess_Inc, GetMaopt_Guess_Inc},
        {"Ma_Prefix", SetPtopt_Ma_Prefix, GetMaopt_Prefix_Inc},
    };
    // The values run in order on one handle, so each starts from what the one before left. The
    // closing 1 shows that the analyser's option comes on again after it was turned off.
    struct Value {
        int v, analyser;
    } values[] = {{1, 1}, {2, 0}, {0, 0}, {-1, 0}, {1, 1}};
    for (const Mirror &m : mirrors) {
        Handle t;
        ASSERT_EQ(SetMaopt_CpNoun_Inc(t.ma(), 1), 1); // so that Prefix_Inc takes 1
        const Opt *o = nullptr;
        for (const Opt &x : kOpts)
            if (std::string(x.name) == m.name)
                o = &x;
        ASSERT_NE(o, nullptr);
        for (const Value &v : values) {
            EXPECT_EQ(m.set(t.h, v.v), 1) << m.name << " " << v.v;
            // The handle keeps the number as given while the analyser gets a plain 0 or 1: setting
            // 2 stores 2 here and 0 there.
            EXPECT_EQ(t.h->Options.*o->field, v.v) << m.name << " stores " << v.v;
            EXPECT_EQ(m.ma(t.ma()), v.analyser) << m.name << " " << v.v;
        }
    }
    // The others leave the analyser alone: VerbSfx_Strict and Prefix_Inc
    // have namesakes there.
    Handle t;
    // Each analyser option is held at the opposite of what its namesake is set to (Prefix_Inc 1
    // against 0, VerbSfx_Strict 0 against 1), so a write that leaked through would show.
    ASSERT_EQ(SetMaopt_CpNoun_Inc(t.ma(), 1), 1);
    ASSERT_EQ(SetMaopt_Prefix_Inc(t.ma(), 1), 1);
    ASSERT_EQ(SetPtopt_VerbSfx_Strict(t.h, 1), 1);
    ASSERT_EQ(SetPtopt_Prefix_Inc(t.h, 0), 1);
    EXPECT_EQ(GetMaopt_VerbSfx_Strict(t.ma()), 0);
    EXPECT_EQ(GetMaopt_Prefix_Inc(t.ma()), 1);
}

// Values 0 to 3 are accepted, with 0 stored as 1. Anything else is refused and leaves the mode as
// it was; of the refused values tried, 4 alone prints a message.
TEST(Ptopt, CodeMode)
{
    struct Case {
        int v, answer, stored;
        std::string out;
    } cases[] = {
        {-1, 0, 3, ""},
        {0, 1, 1, ""},
        {1, 1, 1, ""},
        {2, 1, 2, ""},
        {3, 1, 3, ""},
        {4, 0, 3, box("유니코드는 지원하지 않습니다.", "오류")},
        {5, 0, 3, ""},
    };
    for (const Case &c : cases) {
        Handle t;
        // The start is 3 and not the fresh handle's 1, so that a refused value, which leaves 3,
        // can be told from 0, which is stored as 1.
        ASSERT_EQ(SetPtopt_Hcdm(t.h, 3), 1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(SetPtopt_Hcdm(t.h, c.v), c.answer) << c.v;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out) << c.v;
        EXPECT_EQ(GetPtopt_Hcdm(t.h), c.stored) << c.v;
    }
}

// The feature fields with their setters and getters, in field order.
struct Field {
    const char *name;
    int (*set)(Pgmopt *, int);
    int (*get)(const Pgmopt *);
    int Pgmopt::*field;
};
#define FIELD(F) {#F, SetPgmopt_##F, GetPgmopt_##F, &Pgmopt::F}
// The order matters: the group test addresses these rows by index, so a row added or moved means
// changing its first and count values. Adnominal, row 14, belongs to no group.
const Field kFields[15] = {
    FIELD(H_Subject),  FIELD(H_Relative), FIELD(T_Present_n), FIELD(T_Present_q),
    FIELD(T_Past_n),   FIELD(T_Past_d),   FIELD(T_Past_c),    FIELD(T_Past_nf),
    FIELD(T_Past_df),  FIELD(T_Future_n), FIELD(E_Norm_l),    FIELD(E_Norm_h),
    FIELD(E_Quest_l),  FIELD(E_Quest_h),  FIELD(Adnominal),
};
#undef FIELD

TEST(Pgmopt, FieldsReadZeroWhileNormCheckIs1)
{
    Pgmopt *f = CreatePgmopt();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(GetPgmopt_NormCheck(f), 1);
    EXPECT_EQ(IsValidPgmopt(f), 1);
    // The setters store while NormCheck is 1; it is the getters that answer 0. That is why the
    // fields read 1 as soon as NormCheck becomes 0, with no second set.
    for (const Field &x : kFields) {
        EXPECT_EQ(f->*x.field, 0) << x.name;
        ASSERT_EQ(x.set(f, 1), 1) << x.name;
        EXPECT_EQ(x.get(f), 0) << x.name << " while NormCheck is 1";
        EXPECT_EQ(x.get(nullptr), 0);
        EXPECT_EQ(x.set(nullptr, 1), 0);
    }
    ASSERT_EQ(SetPgmopt_NormCheck(f, 0), 1);
    for (const Field &x : kFields)
        EXPECT_EQ(x.get(f), 1) << x.name;
    ASSERT_EQ(SetPgmopt_NormCheck(f, 2), 1);
    EXPECT_EQ(GetPgmopt_NormCheck(f), 2);
    EXPECT_EQ(GetPgmopt_Adnominal(f), 1) << "only 1 turns the filter off";

    EXPECT_EQ(ResetPgmopt(f), 1);
    EXPECT_EQ(GetPgmopt_NormCheck(f), 1);
    // The fields are read directly, because with NormCheck back at 1 the getters would answer 0
    // even if the reset had left them set.
    for (const Field &x : kFields)
        EXPECT_EQ(f->*x.field, 0) << x.name;
    EXPECT_EQ(FreePgmopt(&f), 1);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(FreePgmopt(&f), 1);
    EXPECT_EQ(FreePgmopt(nullptr), 0);
    EXPECT_EQ(InitPgmopt(nullptr), 0);
    EXPECT_EQ(GetPgmopt_NormCheck(nullptr), 0);
}

TEST(Pgmopt, GroupsSetAndReadTheirFields)
{
    // A group covers the rows from first up to, but not including, first + count: Past, with 4 and
    // 5, is rows 4 to 8, T_Past_n to T_Past_df.
    struct Group {
        const char *name;
        int (*set)(Pgmopt *, int);
        int (*get)(const Pgmopt *);
        int first, count; // rows of kFields
    } groups[] = {
        {"Honor", SetPgmopt_Honor, GetPgmopt_Honor, 0, 2},
        {"Present", SetPgmopt_Present, GetPgmopt_Present, 2, 2},
        {"Past", SetPgmopt_Past, GetPgmopt_Past, 4, 5},
        {"Future", SetPgmopt_Future, GetPgmopt_Future, 9, 1},
        {"Ending", SetPgmopt_Ending, GetPgmopt_Ending, 10, 4},
    };
    for (const Group &g : groups) {
        // A record on the stack needs InitPgmopt before use and no FreePgmopt after it.
        Pgmopt f;
        ASSERT_EQ(InitPgmopt(&f), 1);
        ASSERT_EQ(g.set(&f, 1), 1) << g.name;
        for (int i = 0; i < 15; ++i) {
            bool in = i >= g.first && i < g.first + g.count;
            // The raw fields are compared here, since NormCheck is still 1 and the getters would
            // hide what the group setter wrote.
            EXPECT_EQ(f.*kFields[i].field, in ? 1 : 0) << g.name << " " << kFields[i].name;
        }
        EXPECT_EQ(g.get(&f), 0) << g.name << " while NormCheck is 1";
        ASSERT_EQ(SetPgmopt_NormCheck(&f, 0), 1);
        EXPECT_EQ(g.get(&f), 1) << g.name;
        // One field of the group is enough; a value of 2 is none.
        ASSERT_EQ(g.set(&f, 2), 1);
        EXPECT_EQ(g.get(&f), 0) << g.name;
        // The last row of the group gets 1 while its other fields still hold 2. For Past that is
        // row 8 alone against four fields of 2, and the group reads 1.
        ASSERT_EQ(kFields[g.first + g.count - 1].set(&f, 1), 1);
        EXPECT_EQ(g.get(&f), 1) << g.name;
        EXPECT_EQ(g.set(nullptr, 1), 0);
        EXPECT_EQ(g.get(nullptr), 0);
    }
}

// With NormCheck 0 a filter is valid once some feature field holds exactly 1. A filter that asks
// for nothing is invalid, and so is a missing one.
TEST(Pgmopt, ValidWithNormCheckOrAFeatureAskedFor)
{
    Pgmopt f;
    ASSERT_EQ(InitPgmopt(&f), 1);
    ASSERT_EQ(SetPgmopt_NormCheck(&f, 0), 1);
    EXPECT_EQ(IsValidPgmopt(&f), 0) << "no feature asked for";
    for (const Field &x : kFields) {
        ASSERT_EQ(x.set(&f, 2), 1);
        EXPECT_EQ(IsValidPgmopt(&f), 0) << x.name << " 2";
        ASSERT_EQ(x.set(&f, 1), 1);
        EXPECT_EQ(IsValidPgmopt(&f), 1) << x.name;
        // The field goes back to 0 so that the next one is judged alone; a leftover 1 would make
        // the filter valid before the next field is tried.
        ASSERT_EQ(x.set(&f, 0), 1);
    }
    EXPECT_EQ(IsValidPgmopt(nullptr), 0);
}

} // namespace
