// The ignore-once list: spans made only from a position and a length, found
// only by the same span, and the list discipline.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "spell/_igrln.h"

namespace {

// The spans as "pos+len" joined by " ", after checking every link.
std::string spans(const Igrln *l)
{
    std::string s;
    int n = 0;
    // Trails one entry behind the walk, so each back link can be compared with the entry just
    // left. After the loop it is the last entry, or null for an empty list, which is what the tail
    // must be.
    const Ignrc *prev = nullptr;
    for (const Ignrc *e = DragIgrln_Head(l); e; prev = e, e = DragIgnrc_Next(e), ++n) {
        EXPECT_EQ(DragIgnrc_Prev(e), prev) << "entry " << n;
        s += (s.empty() ? "" : " ") + std::to_string(e->Pos) + "+" + std::to_string(e->Len);
    }
    EXPECT_EQ(n, GetIgrln_LinkNum(l));
    EXPECT_EQ(DragIgrln_Tail(l), prev);
    return s;
}

// Holds the list header by value, so the destructor frees only the entries; FreeIgrln is for
// headers that came from the heap. Copying is barred because two headers would free the same
// entries.
struct List {
    Igrln l;
    List() { InitIgrln(&l); }
    ~List() { FreeIgrln_Ignrc(&l); }
    List(const List &) = delete;
    List &operator=(const List &) = delete;
};

TEST(Ignrc, ASpanNeedsAPositionAndALength)
{
    struct Case {
        // Position 0 is a valid start, so only negative positions are refused, while a length has
        // to be at least 1.
        int pos, len;
        bool made;
    } cases[] = {{0, 1, true}, {7, 4, true}, {-1, 1, false}, {0, 0, false}, {3, -2, false}};
    for (const Case &c : cases) {
        Ignrc *e = MakeIgnrc_PosLen(c.pos, c.len);
        EXPECT_EQ(e != nullptr, c.made) << c.pos << "+" << c.len;
        if (e) {
            EXPECT_EQ(e->Pos, c.pos);
            EXPECT_EQ(e->Len, c.len);
        }
        // Needs no guard for the refused spans: freeing through a pointer that is already null
        // succeeds.
        FreeIgnrc(&e);
        List list;
        EXPECT_EQ(AddIgrln_PosLen(&list.l, c.pos, c.len), c.made ? 1 : 0);
        Igrln *made = MakeIgrln_PosLen(c.pos, c.len);
        EXPECT_EQ(made != nullptr, c.made);
        FreeIgrln(&made);
    }

    Ignrc *e = CreateIgnrc();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Pos, -1);
    EXPECT_EQ(e->Len, 0);
    e->Pos = 3, e->Len = 2;
    // Lives on the stack and is linked from one side only, to give the entry a link that its copy
    // must not take over.
    Ignrc neighbour;
    InitIgnrc(&neighbour);
    e->Next = &neighbour;
    Ignrc *d = DupIgnrc(e);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Pos, 3);
    EXPECT_EQ(d->Len, 2);
    EXPECT_EQ(DragIgnrc_Next(d), nullptr);
    EXPECT_EQ(InitIgnrc_Link(e), 1);
    EXPECT_EQ(e->Pos, 3) << "the span stays";
    EXPECT_EQ(ResetIgnrc(e), 1);
    EXPECT_EQ(e->Pos, -1);
    EXPECT_EQ(FreeIgnrc(&e), 1);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(FreeIgnrc(&e), 1);
    EXPECT_EQ(FreeIgnrc(nullptr), 0);
    FreeIgnrc(&d);
    Ignrc unset;
    InitIgnrc(&unset);
    d = DupIgnrc(&unset);
    ASSERT_NE(d, nullptr) << "a copy of an unset entry is an unset entry";
    EXPECT_EQ(d->Pos, -1);
    FreeIgnrc(&d);
    EXPECT_EQ(DupIgnrc(nullptr), nullptr);
}

TEST(Igrln, FindsOnlyTheSameSpan)
{
    List list;
    for (auto [pos, len] : {std::pair{4, 6}, {10, 2}, {4, 6}, {20, 3}})
        ASSERT_EQ(AddIgrln_PosLen(&list.l, pos, len), 1);
    EXPECT_EQ(spans(&list.l), "4+6 10+2 4+6 20+3") << "a span already listed is added again";
    struct Case {
        const char *name;
        int pos, len;
        int found; // 0-based entry, -1 none
    } cases[] = {
        {"exact", 10, 2, 1},
        {"exact, twice listed: the first", 4, 6, 0},
        {"same start, shorter", 4, 5, -1},
        {"same start, longer", 4, 7, -1},
        {"inside", 5, 2, -1},
        {"overlapping the end", 8, 4, -1},
        {"covering", 3, 30, -1},
        {"adjacent", 12, 2, -1},
        {"negative position", -1, 2, -1},
        {"no length", 10, 0, -1},
    };
    // Entries are compared by address, so for 4+6, listed at indexes 0 and 2, only the entry at
    // index 0 passes.
    for (const Case &c : cases)
        EXPECT_EQ(FindIgrln_Ignrc(&list.l, c.pos, c.len),
                  c.found < 0 ? nullptr : LocateIgrln_Ignrc(&list.l, c.found))
            << c.name;
    EXPECT_EQ(FindIgrln_Ignrc(nullptr, 10, 2), nullptr);
}

TEST(Igrln, ListOperations)
{
    List list;
    for (int pos : {0, 5, 9})
        AddIgrln_PosLen(&list.l, pos, 2);
    Ignrc *first = DragIgrln_Head(&list.l);
    Ignrc *second = DragIgnrc_Next(first);
    Ignrc *third = DragIgrln_Tail(&list.l);
    struct Case {
        int index;
        Ignrc *at;
    } cases[] = {{-1, nullptr}, {0, first}, {1, second}, {2, third}, {3, nullptr}};
    for (const Case &c : cases)
        EXPECT_EQ(LocateIgrln_Ignrc(&list.l, c.index), c.at) << c.index;
    // The order counts from 1 and LocateIgrln_Ignrc from 0: the entry at index 1 has order 2.
    EXPECT_EQ(FindIgrln_Order(&list.l, second), 2);

    // Copies: of one entry, of the whole list, and the list grown by itself.
    Igrln *one = MakeIgrln(second);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(spans(one), "5+2");
    EXPECT_NE(DragIgrln_Head(one), second);
    Igrln *dup = DupIgrln(&list.l);
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(spans(dup), "0+2 5+2 9+2");
    // Source and target are the same list, so the copying has to stop at the three entries present
    // at the start; a walk that also followed the appended ones would never end.
    EXPECT_EQ(GrowIgrln_Ignrc(dup, dup), 1);
    EXPECT_EQ(spans(dup), "0+2 5+2 9+2 0+2 5+2 9+2");
    // Adopting appends a copy: the third entry stays in its own list, as the 9+2 still found there
    // below shows.
    EXPECT_EQ(AdoptIgrln_Ignrc(one, third), 1);
    EXPECT_EQ(spans(one), "5+2 9+2");

    // Taking entries out: a stranger is refused, a member mends its
    // neighbours.
    EXPECT_EQ(UnlinkIgrln_Ignrc(&list.l, DragIgrln_Head(one)), 0);
    Ignrc *stranger = DragIgrln_Head(one);
    EXPECT_EQ(DelIgrln_Ignrc(&list.l, &stranger), 0);
    // A refused deletion leaves the caller's pointer alone, as the entry still belongs to the
    // other list.
    EXPECT_NE(stranger, nullptr);
    EXPECT_EQ(UnlinkIgrln_Ignrc(&list.l, second), 1);
    EXPECT_EQ(DragIgnrc_Next(second), nullptr);
    EXPECT_EQ(spans(&list.l), "0+2 9+2");
    // The unlinked entry belongs to the test until it is added again, and it returns at the tail,
    // not at its old place.
    EXPECT_EQ(AddIgrln_Ignrc(&list.l, second), 1);
    EXPECT_EQ(spans(&list.l), "0+2 9+2 5+2");
    EXPECT_EQ(DelIgrln_Ignrc(&list.l, &first), 1);
    EXPECT_EQ(first, nullptr);
    // By now this entry is the tail, so the two deletions cover both ends of the list.
    EXPECT_EQ(DelIgrln_Ignrc(&list.l, &second), 1);
    EXPECT_EQ(spans(&list.l), "9+2");

    // A head and a count that disagree take nothing.
    Igrln bad;
    InitIgrln(&bad);
    bad.LinkNum = 2;
    Ignrc *e = MakeIgnrc_PosLen(1, 1);
    EXPECT_EQ(AddIgrln_Ignrc(&bad, e), 0);
    EXPECT_EQ(AddIgrln_PosLen(&bad, 1, 1), 0);
    EXPECT_EQ(bad.Head, nullptr);
    // The refused entry was not taken over, so the test still has to free it.
    FreeIgnrc(&e);

    EXPECT_EQ(ResetIgrln(dup), 1);
    EXPECT_EQ(GetIgrln_LinkNum(dup), 0);
    EXPECT_EQ(DragIgrln_Head(dup), nullptr);
    EXPECT_EQ(FreeIgrln(&dup), 1);
    EXPECT_EQ(dup, nullptr);
    EXPECT_EQ(FreeIgrln(&dup), 1);
    EXPECT_EQ(FreeIgrln(nullptr), 0);
    FreeIgrln(&one);
    EXPECT_EQ(MakeIgrln(nullptr), nullptr);
    EXPECT_EQ(DupIgrln(nullptr), nullptr);
    EXPECT_EQ(GetIgrln_LinkNum(nullptr), 0);
    EXPECT_EQ(SetIgrln_LinkNum(nullptr, 1), 0);
}

TEST(Igrln, FailedAllocationsLeaveTheListAsItWas)
{
    List src;
    for (int pos : {0, 5, 9})
        AddIgrln_PosLen(&src.l, pos, 2);
    // Each builder returns true only when the whole operation succeeded, and "after" is the list
    // expected then.
    struct Builder {
        const char *name;
        std::function<bool(Igrln *)> act; // on a list holding "1+1"
        std::string after;
    } builders[] = {
        {"AddIgrln_PosLen", [](Igrln *l) { return AddIgrln_PosLen(l, 3, 3) == 1; }, "1+1 3+3"},
        {"AdoptIgrln_Ignrc",
         [&](Igrln *l) { return AdoptIgrln_Ignrc(l, DragIgrln_Tail(&src.l)) == 1; }, "1+1 9+2"},
        {"GrowIgrln_Ignrc", [&](Igrln *l) { return GrowIgrln_Ignrc(l, &src.l) == 1; },
         "1+1 0+2 5+2 9+2"},
        {"DupIgrln",
         [&](Igrln *l) {
             // Allocates in two stages, the copy and then the growth, so a failure can strike in
             // either. The copy is freed on both paths, and FreeIgrln accepts the null left by a
             // failed copy.
             Igrln *d = DupIgrln(&src.l);
             bool ok = d && GrowIgrln_Ignrc(l, d);
             FreeIgrln(&d);
             return ok;
         },
         "1+1 0+2 5+2 9+2"},
    };
    for (const Builder &b : builders) {
        bool done = false;
        // Moves the failure point on by one each turn until the builder succeeds. Growing by three
        // entries must therefore undo a partial result: "1+1 0+2" after a failure does not pass.
        for (int n = 0; n < 50 && !done; ++n) {
            // A fresh list each turn, filled before failures are switched on, so that only the
            // builder's own allocations can fail.
            List list;
            AddIgrln_PosLen(&list.l, 1, 1);
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            done = b.act(&list.l);
            // Switched off before the next turn, whose starting entry has to be allocated
            // normally.
            HGMemFailAfter(-1);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(spans(&list.l), done ? b.after : "1+1") << b.name << " failing at " << n;
        }
        // Without this, a builder that failed on all 50 turns would pass, since its list would
        // still read "1+1".
        EXPECT_TRUE(done) << b.name;
    }
}

} // namespace
