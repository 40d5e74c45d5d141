// In-memory dictionaries: list and tree checked as one after every change; reversal; record lists.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dic_fixture.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "dict/_dic_semi.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"

using dictest::expectConsistent;
using dictest::list;
using dictest::wordOf;
using ksptest::hex;

namespace {

// The caller owns the record until a dictionary or list takes it. With the default pumsa two
// records of one word compare equal, which the tests use to make twins.
Mrec *rec(const std::string &word, int pumsa = 1)
{
    Mrec *r = CreateMrec();
    SetMrec_Word(r, word.c_str());
    SetMrcifPumsa(r, pumsa);
    return r;
}

int depth(const Mrec *r)
{
    return r ? 1 + std::max(depth(r->Left), depth(r->Right)) : 0;
}

} // namespace

TEST(AddMdicH_Mrec, KeepsRecordOrderInListAndTree)
{
    MdicH *h = CreateMdicH();
    Mrec *b = rec("\x82\xad"), *a = rec("\x82\xa3"), *c = rec("\x84\xa3");
    ASSERT_EQ(AddMdicH_Mrec(h, b), 1);
    ASSERT_EQ(AddMdicH_Mrec(h, a), 1);
    ASSERT_EQ(AddMdicH_Mrec(h, c), 1);
    EXPECT_EQ(list(h), (std::vector<const Mrec *>{a, b, c}));
    EXPECT_EQ(b->MdicH, h);
    Mrec *twin = rec("\x82\xad");
    ASSERT_EQ(AddMdicH_Mrec(h, twin), 1);
    EXPECT_EQ(list(h), (std::vector<const Mrec *>{a, b, twin, c})) << "equal records go after";
    expectConsistent(h);

    // LocateMdicH_Mrec counts from 0 and FindMdicH_MrecOrder from 1: c is found at place 3 and has
    // order 4.
    EXPECT_EQ(LocateMdicH_Mrec(h, 0), h->HeadMrec);
    EXPECT_EQ(LocateMdicH_Mrec(h, 3), c);
    EXPECT_EQ(LocateMdicH_Mrec(h, 4), nullptr);
    EXPECT_EQ(DragMdicH_LocWord(h, 1), b->Word);
    EXPECT_EQ(FindMdicH_MrecOrder(h, h->HeadMrec), 1);
    EXPECT_EQ(FindMdicH_MrecOrder(h, c), 4);
    Mrec *stranger = rec("x");
    EXPECT_EQ(FindMdicH_MrecOrder(h, stranger), -1);
    FreeMrec(&stranger);

    MdicH *partial = CreateMdicH();
    partial->RecNum = 5; // a dictionary on disk with nothing loaded
    Mrec *r = rec("x");
    // A count of 5 with an empty list marks records that are not loaded, so adding is refused and
    // the record stays the caller's to free.
    EXPECT_EQ(AddMdicH_Mrec(partial, r), 0);
    FreeMrec(&r);
    FreeMdicH(&partial);
    FreeMdicH(&h);
}

TEST(AddMdicH_Mrec, RebuildsTheTreeBalancedEvery1500Additions)
{
    // The first 1500 words arrive in ascending order, which would make a plain tree one long
    // chain. The other 1600 come shuffled, pass the next rebuild at 3000 and leave 100 additions
    // after it, so the final check sees a tree that has grown since.
    const int n = 3100;
    std::vector<int> order;
    for (int i = 1500; i < n; ++i)
        order.push_back(i);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    MdicH *h = CreateMdicH();
    for (int i = 0; i < 1500; ++i)
        ASSERT_EQ(AddMdicH_Mrec(h, rec(wordOf(i, n))), 1);
    // 1500 / 2 gives place 750 as the root. A balanced tree of 1500 needs 11 levels, because ten
    // hold 1023 records and eleven 2047.
    EXPECT_EQ(h->TopRec, LocateMdicH_Mrec(h, 750)) << "the 751st record";
    EXPECT_LE(depth(h->TopRec), 11);
    expectConsistent(h);
    for (int w : order)
        ASSERT_EQ(AddMdicH_Mrec(h, rec(wordOf(w, n))), 1);
    expectConsistent(h);
    for (int i = 0; i < n; i += 37) {
        Mrec *r = FindMdicH_Word(h, wordOf(i, n).c_str());
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->Word, wordOf(i, n));
    }
    EXPECT_EQ(FindMdicH_Word(h, "zz"), nullptr);
    FreeMdicH(&h);
}

TEST(FindMdicH_Word, AnswersTheFirstHomograph)
{
    MdicH *h = CreateMdicH();
    // Part of speech orders records of one word.
    for (int p : {12, 1, 7})
        AddMdicH_Mrec(h, rec("\x88\xa3", p));
    for (int i = 0; i < 1497; ++i)
        AddMdicH_Mrec(h, rec(wordOf(i, 1497)));
    // The three homographs sort last, as the other words begin with 82. A rebuild may put the one
    // with 7 or 12 above the one with 1, so the search must go on past its first match to the
    // front of the run.
    ASSERT_EQ(h->RecNum % 1500, 0) << "a rebuild just happened";
    Mrec *r = FindMdicH_Word(h, "\x88\xa3");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMrcifPumsa(r), 1);
    EXPECT_EQ(GetMrcifPumsa(r->Next), 7);
    EXPECT_EQ(FindMdicH_Word(nullptr, "\x88\xa3"), nullptr);
    FreeMdicH(&h);
}

TEST(UnlinkMdicH_Mrec, RemovesAnyRecordTwinsIncluded)
{
    const int n = 60;
    MdicH *h = CreateMdicH();
    std::vector<Mrec *> recs;
    for (int i = 0; i < n; ++i) {
        // Pairs of equal records: the user lists' twins.
        recs.push_back(rec(wordOf(i / 2, n)));
        AddMdicH_Mrec(h, recs.back());
    }
    // A balanced tree gives the removals nodes with two children as well as leaves. The twins make
    // a search by word ambiguous, so a removal has to take out exactly the record it is given.
    CenteringMdicH_TopMrec(h);
    std::shuffle(recs.begin(), recs.end(), std::mt19937(3));
    for (size_t i = 0; i < recs.size(); ++i) {
        Mrec *r = recs[i];
        if (i % 2) {
            ASSERT_EQ(DelMdicH_Mrec(h, &r), 1) << i;
            EXPECT_EQ(r, nullptr);
        } else {
            // Unlinking leaves the record with the caller and clears its links, so a second try
            // answers 0. Deleting, the other branch, frees the record and clears the pointer.
            ASSERT_EQ(UnlinkMdicH_Mrec(h, r), 1) << i;
            EXPECT_EQ(r->Prev, nullptr);
            EXPECT_EQ(r->Parent, nullptr);
            EXPECT_EQ(UnlinkMdicH_Mrec(h, r), 0) << "no longer in the dictionary";
            FreeMrec(&r);
        }
        expectConsistent(h);
    }
    EXPECT_EQ(h->RecNum, 0);
    EXPECT_EQ(h->HeadMrec, nullptr);
    EXPECT_EQ(h->TopRec, nullptr);
    Mrec *none = nullptr;
    EXPECT_EQ(DelMdicH_Mrec(h, &none), 1);
    FreeMdicH(&h);
}

TEST(BinizeMdicH, SmallTreesHaveTheirShape)
{
    MdicH *h = CreateMdicH();
    Mrec *a = rec("a"), *b = rec("b");
    AddMdicH_Mrec(h, a);
    AddMdicH_Mrec(h, b);
    ASSERT_EQ(CenteringMdicH_TopMrec(h), 1);
    EXPECT_EQ(h->TopRec, b) << "two records: the second is the root";
    EXPECT_EQ(b->Left, a);
    EXPECT_EQ(a->Parent, b);
    int k = 0;
    // The count of 2 picks the second record, and k reports its place counted from 1.
    EXPECT_EQ(GetMdicH_MidTopMrec(a, b, 2, &k), b);
    EXPECT_EQ(k, 2);
    MdicH *empty = CreateMdicH();
    EXPECT_EQ(CenteringMdicH_TopMrec(empty), 1);
    FreeMdicH(&empty);
    FreeMdicH(&h);
}

TEST(MakeMdicH_RevMrec, ReversesWordsByJamoCharacters)
{
    const std::vector<dictest::Reversal> cases = dictest::reversals();
    MdicH *h = CreateMdicH();
    for (const dictest::Reversal &c : cases)
        AddMdicH_Mrec(h, rec(c.word));
    // A syllable's bytes keep their order and only whole characters change places: 94 a3 c2, 82 b3
    // becomes 82 b3, 94 a3 c2.
    MdicH *rev = MakeMdicH_RevMrec(h);
    ASSERT_NE(rev, nullptr);
    EXPECT_EQ(rev->RecNum, h->RecNum);
    for (const dictest::Reversal &c : cases)
        EXPECT_NE(FindMdicH_Word(rev, c.reversed.c_str()), nullptr) << hex(c.reversed);
    expectConsistent(rev);
    FreeMdicH(&rev);

    // Each round lets one more allocation succeed until the whole copy is made. In the rounds
    // before, the test gets only null and has nothing to free, so a half-built copy is the
    // function's to release.
    for (int n = 0;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        rev = MakeMdicH_RevMrec(h);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (rev)
            break;
    }
    FreeMdicH(&rev);
    FreeMdicH(&h);
}

TEST(MdicSemiH, InsertsBeforeAPlaceOrAppends)
{
    MdicSemiH *s = CreateMdicSemiH();
    ASSERT_NE(s, nullptr);
    Mrec *first = rec("a"), *second = rec("b"), *mid = rec("m"), *last = rec("z");
    // A negative place or one past the end appends: a, then b for place 5 of a list of one. Place
    // 1 puts m before b, and 3 equals the count, so z goes last.
    InsMdicSemiH_Mrec(s, first, -1);
    InsMdicSemiH_Mrec(s, second, 5);
    InsMdicSemiH_Mrec(s, mid, 1);
    InsMdicSemiH_Mrec(s, last, 3);
    std::vector<Mrec *> fwd, bwd;
    for (Mrec *r = s->HeadMrec; r; r = r->Next)
        fwd.push_back(r);
    for (Mrec *r = s->TailMrec; r; r = r->Prev)
        bwd.insert(bwd.begin(), r);
    EXPECT_EQ(fwd, (std::vector<Mrec *>{first, mid, second, last}));
    EXPECT_EQ(bwd, fwd);
    EXPECT_EQ(s->MrecNum, 4);

    MdicSemiH *one = MakeMdicSemiH(mid);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->MrecNum, 1);
    // The new list holds a copy of mid, so freeing it leaves the first list whole.
    EXPECT_NE(one->HeadMrec, mid);
    EXPECT_STREQ(one->HeadMrec->Word, "m");
    EXPECT_EQ(FreeMdicSemiH(&one), 1);
    EXPECT_EQ(FreeMdicSemiH(&one), 0);
    EXPECT_EQ(ResetMdicSemiH(s), 1);
    EXPECT_EQ(s->MrecNum, 0);
    FreeMdicSemiH(&s);
}
