// Substitution patterns and their lists: what a pattern owns and copies, how
// its reading is set or taken over, its rules fed to a suggestion, and the
// list discipline.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "analysis/mr_mares.h"
#include "kit/hgk_mem.h"
#include "spell/_sbtln.h"
#include "spell/_sprec.h"
#include "support/jamo.h"

using ksptest::jsc;
using ksptest::jscText;

namespace {

// Value-initialised, so the fields other than Sbst and IntRuleID are zero. The tests pass the
// address of such a local rule and may drop it afterwards, because the lists keep copies.
Sbrule rule(int intRuleId)
{
    Sbrule r{};
    r.Sbst = SBST_SPELLING;
    r.IntRuleID = intRuleId;
    return r;
}

// A reading of one made-up noun.
Mares *reading(const std::string &utf8)
{
    // The caller owns the reading. It either goes to PostSbtpl_Mares, which takes it over, or
    // stays with the caller after SetSbtpl_Mares, which copies it.
    Mares *r = CreateMares();
    EXPECT_EQ(NewImportMrcln_JscString(&r->ci, jsc(utf8).c_str(), 0), 1);
    return r;
}

// The internal rule ids of a rule list, joined by " ", after checking its
// links.
template <typename Owner>
std::string ruleIds(const Owner *o)
{
    // A template because patterns and suggestions both carry Head, Tail and LinkNum. prev trails
    // one link behind p, so after the walk it is the last link and must equal Tail; on an empty
    // list both are null and the text is "".
    std::string s;
    int n = 0;
    const Sbrln *prev = nullptr;
    for (const Sbrln *p = o->Head; p; prev = p, p = p->Next, ++n) {
        EXPECT_EQ(p->Prev, prev) << "rule " << n;
        s += (s.empty() ? "" : " ") + std::to_string(p->Rule.IntRuleID);
    }
    EXPECT_EQ(n, o->LinkNum);
    EXPECT_EQ(o->Tail, prev);
    return s;
}

// A pattern as "word:rules".
std::string shown(const Sbtpl *p)
{
    // The extracted string is a fresh buffer that belongs to this function, hence the HGMemFree
    // once its text is copied. The pattern must have a reading; the tests check a missing one
    // through DragSbtpl_Mares instead.
    char *w = ExtractMares_JscString(DragSbtpl_Mares(p));
    std::string s = jscText(w) + ":" + ruleIds(p);
    HGMemFree(w);
    return s;
}

// The patterns joined by "|", after checking every link.
std::string shown(const Sbtln *l)
{
    // Patterns 사글세 with rule 1 and 설거지 with rules 2 and 3 come out as "사글세:1|설거지:2 3", so one
    // comparison covers order, words and rules together.
    std::string s;
    int n = 0;
    const Sbtpl *prev = nullptr;
    for (const Sbtpl *p = DragSbtln_Head(l); p; prev = p, p = DragSbtpl_Next(p), ++n) {
        EXPECT_EQ(DragSbtpl_Prev(p), prev) << "pattern " << n;
        s += (s.empty() ? "" : "|") + shown(p);
    }
    EXPECT_EQ(n, GetSbtln_LinkNum(l));
    EXPECT_EQ(DragSbtln_Tail(l), prev);
    return s;
}

// A pattern of the word with the rules.
Sbtpl *pattern(const std::string &utf8, std::initializer_list<int> ids)
{
    // The post clears r, which is why nothing is freed here. The finished pattern belongs to the
    // caller until a list takes it.
    Sbtpl *p = CreateSbtpl();
    Mares *r = reading(utf8);
    EXPECT_EQ(PostSbtpl_Mares(p, &r), 1);
    for (int id : ids) {
        Sbrule x = rule(id);
        EXPECT_EQ(AdoptSbtpl_Sbrule(p, &x), 1);
    }
    return p;
}

// The list header is a member and not a heap block, so the destructor frees only the patterns,
// with FreeSbtln_Sbtpl, where FreeSbtln is for lists that were made by a call. Copying is deleted
// because two headers would free the same patterns.
struct List {
    Sbtln l;
    List() { InitSbtln(&l); }
    ~List() { FreeSbtln_Sbtpl(&l); }
    List(const List &) = delete;
    List &operator=(const List &) = delete;
    void add(const std::string &utf8, std::initializer_list<int> ids)
    {
        // The list links this very pattern, so it must not be freed separately once it has been
        // added.
        EXPECT_EQ(AddSbtln_Sbtpl(&l, pattern(utf8, ids)), 1);
    }
};

TEST(Sbtpl, OwnsItsReadingAndRules)
{
    Sbrule r312 = rule(312);
    Sbtpl *p = MakeSbtpl_Sbrule(&r312);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(DragSbtpl_Mares(p), nullptr);
    EXPECT_EQ(ruleIds(p), "312");
    EXPECT_NE(&DragSbtpl_Head(p)->Rule, &r312) << "a copy of the rule";

    // Set copies, Post takes over and clears the caller's pointer.
    Mares *mine = reading("사글세");
    EXPECT_EQ(SetSbtpl_Mares(p, mine), 1);
    EXPECT_NE(DragSbtpl_Mares(p), mine);
    EXPECT_EQ(shown(p), "사글세:312");
    EXPECT_EQ(PostSbtpl_Mares(p, &mine), 1);
    EXPECT_EQ(mine, nullptr);
    // Posting the reading that the pattern already holds must not free it. The pointer is not
    // cleared in this case: the check below compares it with the pattern's reading, which still
    // yields its word afterwards.
    Mares *held = DragSbtpl_Mares(p);
    EXPECT_EQ(PostSbtpl_Mares(p, &held), 1) << "its own reading";
    EXPECT_EQ(DragSbtpl_Mares(p), held);
    // The source is also the reading about to be replaced, so the copy has to exist before the old
    // one goes.
    EXPECT_EQ(SetSbtpl_Mares(p, DragSbtpl_Mares(p)), 1) << "a copy of its own reading";
    EXPECT_EQ(shown(p), "사글세:312");

    // A copy has its own reading and rules and no neighbours.
    Sbtpl neighbour;
    InitSbtpl(&neighbour);
    // Next is written directly, without a list, to give the copy a neighbour it could wrongly
    // inherit. InitSbtpl_Link below takes the local out of p again before p is used further.
    p->Next = &neighbour;
    Sbtpl *d = DupSbtpl(p);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(shown(d), "사글세:312");
    EXPECT_NE(DragSbtpl_Mares(d), DragSbtpl_Mares(p));
    EXPECT_NE(DragSbtpl_Head(d), DragSbtpl_Head(p));
    EXPECT_EQ(DragSbtpl_Next(d), nullptr);
    EXPECT_EQ(InitSbtpl_Link(p), 1);

    // Fed to a suggestion, the rules follow the ones it has.
    Sprec *s = MakeSprec_Word(jsc("사글세").c_str());
    Sbrule r5 = rule(5);
    AdoptSprec_Sbrule(s, &r5);
    Sbrule r313 = rule(313);
    EXPECT_EQ(AdoptSbtpl_Sbrule(p, &r313), 1);
    // The suggestion starts with 5 and the pattern holds 312 and 313, so feeding gives "5 312
    // 313". The pattern keeps both of its rules, which shows that copies were fed.
    EXPECT_EQ(FeedSbtpl_Sprec(p, s), 1);
    EXPECT_EQ(ruleIds(s), "5 312 313");
    EXPECT_EQ(ruleIds(p), "312 313");
    EXPECT_EQ(FeedSbtpl_Sprec(nullptr, s), 0);
    FreeSprec(&s);

    EXPECT_EQ(SetSbtpl_Mares(p, nullptr), 1);
    EXPECT_EQ(DragSbtpl_Mares(p), nullptr);
    // Reset empties the pattern but keeps the pattern itself, so it still has to be freed.
    EXPECT_EQ(ResetSbtpl(d), 1);
    EXPECT_EQ(DragSbtpl_Mares(d), nullptr);
    EXPECT_EQ(GetSbtpl_LinkNum(d), 0);
    EXPECT_EQ(FreeSbtpl(&d), 1);
    EXPECT_EQ(d, nullptr);
    // A null pointer behind a valid address counts as freed and answers 1; only a null address
    // answers 0.
    EXPECT_EQ(FreeSbtpl(&d), 1);
    EXPECT_EQ(FreeSbtpl(nullptr), 0);
    FreeSbtpl(&p);
    EXPECT_EQ(MakeSbtpl_Sbrule(nullptr), nullptr);
    EXPECT_EQ(DupSbtpl(nullptr), nullptr);
    EXPECT_EQ(PostSbtpl_Mares(nullptr, &mine), 0);
    EXPECT_EQ(GetSbtpl_LinkNum(nullptr), 0);
    EXPECT_EQ(DragSbtpl_Mares(nullptr), nullptr);
}

TEST(Sbtpl, RuleListOperations)
{
    Sbtpl *p = pattern("사글세", {1, 2, 3});
    Sbrln *first = DragSbtpl_Head(p);
    Sbrln *second = first->Next;
    // Positions are zero-based here, while FindSbtpl_Order counts from one and uses 0 for "not in
    // the list": second sits at index 1 and has order 2.
    struct Case {
        int index;
        Sbrln *at;
    } cases[] = {{-1, nullptr}, {0, first}, {1, second}, {2, DragSbtpl_Tail(p)}, {3, nullptr}};
    for (const Case &c : cases)
        EXPECT_EQ(LocateSbtpl_Sbrln(p, c.index), c.at) << c.index;
    EXPECT_EQ(FindSbtpl_Order(p, second), 2);
    // Source and target are the same list, so the walk must stop after the three original links
    // and not follow the ones it appends.
    EXPECT_EQ(GrowSbtpl_Sbrln(p, p), 1);
    EXPECT_EQ(ruleIds(p), "1 2 3 1 2 3");
    EXPECT_EQ(AdoptSbtpl_Sbrln(p, second), 1);
    EXPECT_EQ(ruleIds(p), "1 2 3 1 2 3 2");

    // It carries the same rule as second but is another link. Finding, unlinking and deleting go
    // by the link itself, so all three turn it down.
    Sbrln *stranger = MakeSbrln_Sbrule(&second->Rule);
    EXPECT_EQ(FindSbtpl_Order(p, stranger), 0);
    EXPECT_EQ(UnlinkSbtpl_Sbrln(p, stranger), 0);
    // Unlinking turns "1 2 3 1 2 3 2" into "1 3 1 2 3 2" and leaves the link with the test. Adding
    // it back puts the same link at the tail, giving "1 3 1 2 3 2 2".
    EXPECT_EQ(UnlinkSbtpl_Sbrln(p, second), 1);
    EXPECT_EQ(second->Prev, nullptr);
    EXPECT_EQ(AddSbtpl_Sbrln(p, second), 1);
    EXPECT_EQ(ruleIds(p), "1 3 1 2 3 2 2");
    // A deletion frees the link and clears the caller's pointer. A refused one does neither, so
    // stranger still has to be freed at the end.
    EXPECT_EQ(DelSbtpl_Sbrln(p, &first), 1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(DelSbtpl_Sbrln(p, &stranger), 0);
    EXPECT_EQ(ruleIds(p), "3 1 2 3 2 2");
    EXPECT_EQ(FreeSbtpl_Sbrln(p), 1);
    EXPECT_EQ(ruleIds(p), "");
    EXPECT_EQ(shown(p), "사글세:") << "the reading stays";
    FreeSbrln(&stranger);
    FreeSbtpl(&p);
}

TEST(Sbtln, ListOperations)
{
    List list;
    list.add("사글세", {1});
    list.add("설거지", {2});
    list.add("오랜만", {3});
    Sbtpl *first = DragSbtln_Head(&list.l);
    Sbtpl *second = DragSbtpl_Next(first);
    Sbtpl *third = DragSbtln_Tail(&list.l);
    struct Case {
        int index;
        Sbtpl *at;
    } cases[] = {{-1, nullptr}, {0, first}, {1, second}, {2, third}, {3, nullptr}, {9, nullptr}};
    for (const Case &c : cases)
        EXPECT_EQ(LocateSbtln_Sbtpl(&list.l, c.index), c.at) << c.index;
    EXPECT_EQ(FindSbtln_Order(&list.l, third), 3);

    // The new list holds a copy, so second stays linked where it is and is used again below.
    Sbtln *one = MakeSbtln(second);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(shown(one), "설거지:2");
    EXPECT_NE(DragSbtln_Head(one), second);
    Sbtln *dup = DupSbtln(&list.l);
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(shown(dup), "사글세:1|설거지:2|오랜만:3");
    EXPECT_NE(DragSbtpl_Mares(DragSbtln_Head(dup)), DragSbtpl_Mares(first));
    EXPECT_EQ(GrowSbtln_Sbtpl(dup, dup), 1);
    EXPECT_EQ(shown(dup), "사글세:1|설거지:2|오랜만:3|사글세:1|설거지:2|오랜만:3");
    EXPECT_EQ(AdoptSbtln_Sbtpl(one, third), 1);
    EXPECT_EQ(shown(one), "설거지:2|오랜만:3");

    // Equal in word and rule to second, yet it belongs to the other list. The refusals leave it
    // there, and it is freed together with that list.
    Sbtpl *stranger = DragSbtln_Head(one);
    EXPECT_EQ(UnlinkSbtln_Sbtpl(&list.l, stranger), 0);
    EXPECT_EQ(DelSbtln_Sbtpl(&list.l, &stranger), 0);
    EXPECT_NE(stranger, nullptr);
    EXPECT_EQ(UnlinkSbtln_Sbtpl(&list.l, second), 1);
    EXPECT_EQ(DragSbtpl_Next(second), nullptr);
    EXPECT_EQ(shown(&list.l), "사글세:1|오랜만:3");
    // The order goes from "사글세|오랜만" to "사글세|오랜만|설거지", and deleting the first pattern leaves
    // "오랜만|설거지".
    EXPECT_EQ(AddSbtln_Sbtpl(&list.l, second), 1);
    EXPECT_EQ(DelSbtln_Sbtpl(&list.l, &first), 1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(shown(&list.l), "오랜만:3|설거지:2");

    // A head and a count that disagree take nothing.
    Sbtln bad;
    // The count says 1 while Head is null. Since both calls refuse, the pattern stays with the
    // test, which frees it, and the list has nothing to free.
    InitSbtln(&bad);
    SetSbtln_LinkNum(&bad, 1);
    Sbtpl *p = pattern("사글세", {});
    EXPECT_EQ(AddSbtln_Sbtpl(&bad, p), 0);
    EXPECT_EQ(AdoptSbtln_Sbtpl(&bad, p), 0);
    EXPECT_EQ(DragSbtln_Head(&bad), nullptr);
    FreeSbtpl(&p);

    EXPECT_EQ(ResetSbtln(dup), 1);
    EXPECT_EQ(GetSbtln_LinkNum(dup), 0);
    EXPECT_EQ(FreeSbtln(&dup), 1);
    EXPECT_EQ(dup, nullptr);
    EXPECT_EQ(FreeSbtln(&dup), 1);
    EXPECT_EQ(FreeSbtln(nullptr), 0);
    FreeSbtln(&one);
    EXPECT_EQ(MakeSbtln(nullptr), nullptr);
    EXPECT_EQ(DupSbtln(nullptr), nullptr);
    EXPECT_EQ(GetSbtln_LinkNum(nullptr), 0);
}

TEST(Sbtln, FailedAllocationsLeaveTheListAsItWas)
{
    // The builders capture this list by reference, so it must be declared before them and outlive
    // the loop.
    List src;
    src.add("설거지", {2, 3});
    src.add("오랜만", {4});
    struct Builder {
        const char *name;
        std::function<bool(Sbtln *)> act; // on a list holding 사글세:1
        std::string after;
    } builders[] = {
        {"AdoptSbtln_Sbtpl", [&](Sbtln *l) { return AdoptSbtln_Sbtpl(l, src.l.Head) == 1; },
         "사글세:1|설거지:2 3"},
        {"GrowSbtln_Sbtpl", [&](Sbtln *l) { return GrowSbtln_Sbtpl(l, &src.l) == 1; },
         "사글세:1|설거지:2 3|오랜만:4"},
        {"DupSbtln",
         [&](Sbtln *l) {
             // FreeSbtln accepts a null list pointer, so one call cleans up whether the copy
             // failed or only the growing after it did.
             Sbtln *d = DupSbtln(&src.l);
             bool ok = d && GrowSbtln_Sbtpl(l, d);
             FreeSbtln(&d);
             return ok;
         },
         "사글세:1|설거지:2 3|오랜만:4"},
        {"GrowSbtpl_Sbrln", [&](Sbtln *l) { return GrowSbtpl_Sbrln(l->Head, src.l.Head) == 1; },
         "사글세:1 2 3"},
    };
    for (const Builder &b : builders) {
        bool done = false;
        // Each round lets one more allocation through before failures begin, until the call
        // succeeds. If 60 rounds are not enough for a builder, done stays false and the check
        // after the loop reports it.
        for (int n = 0; n < 60 && !done; ++n) {
            // Built before failures are switched on, so that only the call under test can run out
            // of memory.
            List list;
            list.add("사글세", {1});
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            done = b.act(&list.l);
            // Failures go off before the output is collected and the list is shown, since both
            // need memory.
            HGMemFailAfter(-1);
            testing::internal::GetCapturedStdout();
            // All or nothing: a growth that stopped halfway, at "사글세:1|설거지:2 3", matches neither
            // text and fails here.
            EXPECT_EQ(shown(&list.l), done ? b.after : "사글세:1") << b.name << " failing at " << n;
        }
        EXPECT_TRUE(done) << b.name;
    }
}

} // namespace
