// Substitution rules and their list nodes: copies keep the rule and drop the links.
#include <gtest/gtest.h>

#include "dict/_sbrule.h"
#include "kit/hgk_mem.h"

namespace {

// The spare fields get nonzero values of their own, so a copy that leaves them out is caught by
// sameRule.
Sbrule rule(int sbst, int stst, int ruleId, int intRuleId)
{
    Sbrule r{};
    SetSbrule_Sbst(&r, sbst);
    SetSbrule_Stst(&r, stst);
    SetSbrule_RuleID(&r, ruleId);
    SetSbrule_IntRuleID(&r, intRuleId);
    r.Res[0] = 7;
    r.Res[1] = -7;
    return r;
}

bool sameRule(const Sbrule &a, const Sbrule &b)
{
    return a.Sbst == b.Sbst && a.Stst == b.Stst && a.RuleID == b.RuleID &&
           a.IntRuleID == b.IntRuleID && a.Res[0] == b.Res[0] && a.Res[1] == b.Res[1];
}

TEST(Sbrule, FreshRulesAreZeroAndNullAnswersItsDefaults)
{
    Sbrule *r = CreateSbrule();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(sameRule(*r, Sbrule{}));
    *r = rule(5, 4, 3, 312);
    EXPECT_EQ(ResetSbrule(r), 1);
    EXPECT_TRUE(sameRule(*r, Sbrule{}));
    EXPECT_EQ(FreeSbrule(&r), 1);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(FreeSbrule(&r), 1);
    EXPECT_EQ(FreeSbrule(nullptr), 0);

    EXPECT_EQ(GetSbrule_Sbst(nullptr), 0);
    // Differs from a fresh rule, whose Stst is 0: -1 is the answer for no rule at all.
    EXPECT_EQ(GetSbrule_Stst(nullptr), -1);
    EXPECT_EQ(GetSbrule_RuleID(nullptr), 0);
    EXPECT_EQ(GetSbrule_IntRuleID(nullptr), 0);
    EXPECT_EQ(SetSbrule_Sbst(nullptr, 1), 0);
}

TEST(Sbrln, CopiesHoldTheWholeRuleAndNoNeighbours)
{
    Sbrule r = rule(1, -1, 9, 250);
    Sbrln *a = MakeSbrln_Sbrule(&r);
    Sbrln *b = MakeSbrln_Sbrule(&r);
    Sbrln *c = MakeSbrln_Sbrule(&r);
    ASSERT_TRUE(a && b && c);
    // The rule is copied into each node, so r stays with the caller and is not tied to the list.
    EXPECT_TRUE(sameRule(*DragSbrln_Sbrule(b), r));
    EXPECT_EQ(DragSbrln_Prev(b), nullptr);
    EXPECT_EQ(DragSbrln_Next(b), nullptr);

    // a <-> b <-> c: a copy of the middle one stands alone.
    a->Next = b, b->Prev = a, b->Next = c, c->Prev = b;
    Sbrln *d = DupSbrln(b);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(sameRule(d->Rule, r));
    EXPECT_EQ(d->Prev, nullptr);
    EXPECT_EQ(d->Next, nullptr);

    // Freeing a node leaves its neighbours' links alone.
    EXPECT_EQ(FreeSbrln(&d), 1);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(FreeSbrln(&d), 1);
    // Clears the links of b and nothing else: a still points to b afterwards, so whoever takes a
    // node out of a list must mend its neighbours as well.
    EXPECT_EQ(InitSbrln_Link(b), 1);
    EXPECT_TRUE(sameRule(b->Rule, r));
    EXPECT_EQ(b->Prev, nullptr);
    EXPECT_EQ(a->Next, b);

    // Resetting clears the rule and the links together, where InitSbrln_Link keeps the rule.
    EXPECT_EQ(ResetSbrln(c), 1);
    EXPECT_TRUE(sameRule(c->Rule, Sbrule{}));
    EXPECT_EQ(c->Prev, nullptr);

    // n is a copy of each pointer, so a, b and c keep their old addresses and must not be used
    // after this loop.
    for (Sbrln *n : {a, b, c})
        FreeSbrln(&n);
    EXPECT_EQ(MakeSbrln_Sbrule(nullptr), nullptr);
    EXPECT_EQ(DupSbrln(nullptr), nullptr);
    EXPECT_EQ(FreeSbrln(nullptr), 0);
}

TEST(Sbrln, AllocationFailureGivesNoNode)
{
    Sbrule r = rule(1, 0, 0, 0);
    // 0 makes the very next allocation fail; -1 switches the failure off again, or later tests
    // would inherit it.
    HGMemFailAfter(0);
    EXPECT_EQ(MakeSbrln_Sbrule(&r), nullptr);
    HGMemFailAfter(-1);
}

} // namespace
