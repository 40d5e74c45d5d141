// Readings (Mares) and reading lists (Mrsln): copies, numbering, queries
// and compaction.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mrsln.h"
#include "dict/__atta_.h"
#include "dict/__expn_.h"
#include "dict/__usrl_.h"
#include "dict/_synif.h"
#include "kit/hgk_mem.h"
#include "mr_fixture.h"
#include "support/jamo.h"

using ksptest::jsc;
using mrfix::Pool;
using mrfix::readings;
using mrfix::text;
using mrfix::words;

namespace {

// A reading of copies of the given content and function records.
Mares *reading(std::initializer_list<const Mrec *> ci, std::initializer_list<const Mrec *> fi)
{
    // Both parts receive copies, so the pool keeps its records. The caller owns the reading until
    // AddMrsln_Mares hands it to a list; AdoptMrsln_Mares copies it and leaves that duty with the
    // caller.
    Mares *r = CreateMares();
    for (const Mrec *m : ci)
        AdoptMrcln_Mrec(&r->ci, m);
    for (const Mrec *m : fi)
        AdoptMrcln_Mrec(&r->fi, m);
    return r;
}

std::string ids(const Mrsln *l)
{
    std::string s;
    for (const Mares *r = l->Head; r; r = r->Next)
        s += (s.empty() ? "" : " ") + std::to_string(r->MaID);
    return s;
}

std::string str(char *owned)
{
    std::string s = owned ? text(owned) : "<null>";
    HGMemFree(owned);
    return s;
}

// Noun + particle readings of 책, 나무 and 사과, numbered 1..3.
struct ThreeReadings {
    Pool pool;
    Mrsln *l = MakeMrsln_JscWord(jsc("책").c_str());
    ThreeReadings()
    {
        const char *nouns[3] = {"책", "나무", "사과"};
        for (const char *n : nouns)
            AddMrsln_Mares(l, reading({pool.rec(n, 1)}, {pool.rec("가", 12)}));
    }
    ~ThreeReadings() { FreeMrsln(&l); }
};

TEST(Mares, DupIsAnIndependentCopyWithTheBits)
{
    Pool pool;
    Mares *cand = reading({pool.rec("먹", 7)}, {pool.rec("었", 14), pool.rec("다", 13)});
    cand->ThinkMode = 1;
    cand->MaID = 4;
    cand->ci.LnErrFlag = 1;
    cand->fi.LnErrFlag = 8;

    Mrsln *l = MakeMrsln_JscWord(jsc("먹었다").c_str());
    ASSERT_EQ(AdoptMrsln_Mares(l, cand), 1);
    // The candidate is reused by the caller after adopting.
    ChangeMrcln_Mrec(&cand->ci, pool.rec("잡", 7), 0);
    ResetMrcln(&cand->fi);
    cand->ThinkMode = 0;

    const Mares *got = l->Head;
    ASSERT_NE(got, cand);
    EXPECT_EQ(readings(l), "먹/동사 | 었/선어미 + 다/어미 (guessed)");
    EXPECT_EQ(got->ThinkMode, 1);
    EXPECT_EQ(got->MaID, 1) << "appending numbers the reading";
    EXPECT_EQ(got->ci.LnErrFlag, 1u);
    EXPECT_EQ(got->fi.LnErrFlag, 8u);

    Mares *dup = DupMares(got);
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->MaID, 1);
    EXPECT_EQ(dup->Prev, nullptr);
    EXPECT_EQ(dup->Next, nullptr);
    EXPECT_EQ(words(&dup->fi), "었|다");
    EXPECT_EQ(FreeMares(&dup), 1);
    EXPECT_EQ(dup, nullptr);
    EXPECT_EQ(FreeMares(&dup), 1);

    // Builds a reading from a content sequence alone: the elements and their link-error bits are
    // copied and the function part stays empty.
    Mares *ci = MakeMares_Mrcln_ci(&got->ci);
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(words(&ci->ci), "먹");
    EXPECT_EQ(ci->ci.LnErrFlag, 1u);
    EXPECT_EQ(ci->fi.LinkNum, 0);
    FreeMares(&ci);

    FreeMares(&cand);
    FreeMrsln(&l);
    EXPECT_EQ(DupMares(nullptr), nullptr);
    EXPECT_EQ(AdoptMrsln_Mares(nullptr, cand), 0);
}

TEST(Mares, ExtractSpellsTheReading)
{
    Pool pool;
    const Mrec *saGwa = pool.rec("사과", 1), *namu = pool.rec("나무", 1), *ga = pool.rec("가", 12);
    // The function part is joined after the whole content part, and may be empty. Without content
    // there is no spelling at all: 가 alone gives null, not 가.
    struct Case {
        std::vector<const Mrec *> ci, fi;
        const char *expected;
    } cases[] = {
        {{saGwa, namu}, {ga}, "사과나무가"},
        {{saGwa}, {}, "사과"},
        {{}, {ga}, "<null>"},
    };
    for (const Case &c : cases) {
        Mares r;
        InitMares(&r);
        for (const Mrec *m : c.ci)
            AdoptMrcln_Mrec(&r.ci, m);
        for (const Mrec *m : c.fi)
            AdoptMrcln_Mrec(&r.fi, m);
        EXPECT_EQ(str(ExtractMares_JscString(&r)), c.expected);
        ResetMares(&r);
    }
}

TEST(Mares, QueriesOverBothParts)
{
    Pool pool;
    Mrec *noun = pool.rec("책", 1);
    Mrec *nonstdPar = pool.rec("이", 12);
    SetMrcifNonStandard(nonstdPar, 1);
    Mrec *synNoun = pool.rec("책", 1);
    synNoun->Synif = CreateSynif();
    SetSynif_SynID(synNoun->Synif, 5);
    Mrec *synPar = pool.rec("이", 12);
    synPar->Synif = CreateSynif();
    SetSynif_SynID(synPar->Synif, 6);
    Mrec *attPar = pool.rec("이", 12);
    SetMrcifAttav(attPar, 1);

    // The nonstandard record sits only in the function part, so a hit in one of the two parts is
    // enough.
    Mares *r = reading({noun}, {nonstdPar});
    EXPECT_EQ(IsNonStdMares(r), 1);
    EXPECT_EQ(CheckMares_AttachFormMrcln(r), nullptr);
    FreeMares(&r);

    r = reading({synNoun}, {synPar, attPar});
    int ci = -1, fi = -1;
    EXPECT_EQ(CheckMares_SynID(r, &ci, &fi), 1);
    EXPECT_EQ(ci, 5);
    EXPECT_EQ(fi, 6);
    EXPECT_EQ(IsNonStdMares(r), 0);
    // The answer points into r itself, so it can be used only until r is freed.
    EXPECT_EQ(CheckMares_AttachFormMrcln(r), &r->fi);
    FreeMares(&r);

    // An empty function part leaves its value untouched.
    r = reading({noun}, {});
    ci = fi = -1;
    EXPECT_EQ(CheckMares_SynID(r, &ci, &fi), 1);
    EXPECT_EQ(ci, 0);
    // fi keeps its -1, so a caller must set a start value. CheckMrsln_SynID behaves differently:
    // for an empty list it writes 0 to both.
    EXPECT_EQ(fi, -1);
    FreeMares(&r);

    // An empty content part answers 0.
    r = reading({}, {synPar});
    ci = fi = -1;
    // The answer is 0 even though the function part has id 6, and ci is still written.
    EXPECT_EQ(CheckMares_SynID(r, &ci, &fi), 0);
    EXPECT_EQ(ci, 0);
    FreeMares(&r);
}

TEST(Mrsln, DeletingRenumbersTheReadings)
{
    ThreeReadings t;
    EXPECT_EQ(ids(t.l), "1 2 3");
    Mares *second = LocateMrsln_Mares(t.l, 1);
    EXPECT_EQ(FindMrsln_Order(t.l, second), 2);
    // Deletion clears the caller's pointer and closes the gap in the numbers: 사과 moves from 3 to
    // 2. MaID is thus a place, not a lasting identity, and must be looked up anew after a
    // deletion.
    ASSERT_EQ(DelMrsln_Mares(t.l, &second), 1);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(ids(t.l), "1 2");
    EXPECT_EQ(readings(t.l), "책/명사 | 가/조사 ; 사과/명사 | 가/조사");

    struct Case {
        int id;
        const char *noun; // NULL: none
    } cases[] = {{-1, nullptr}, {0, nullptr}, {1, "책"}, {2, "사과"}, {3, nullptr}};
    for (const Case &c : cases) {
        Mares *r = FindMrsln_Mares_MaID(t.l, c.id);
        if (c.noun) {
            ASSERT_NE(r, nullptr) << c.id;
            EXPECT_EQ(words(&r->ci), c.noun);
        } else {
            EXPECT_EQ(r, nullptr) << c.id;
        }
    }
}

TEST(Mrsln, LocateAndUnlink)
{
    ThreeReadings t;
    struct Case {
        int index;
        const char *noun;
    } cases[] = {{-1, nullptr}, {0, "책"}, {2, "사과"}, {3, nullptr}};
    for (const Case &c : cases) {
        Mares *r = LocateMrsln_Mares(t.l, c.index);
        if (c.noun)
            EXPECT_EQ(words(&r->ci), c.noun) << c.index;
        else
            EXPECT_EQ(r, nullptr) << c.index;
    }

    // The pointers tail and head are kept because unlinking does not free; both readings belong to
    // the test until they are appended again.
    Mares *tail = t.l->Tail;
    ASSERT_EQ(UnlinkMrsln_Mares(t.l, tail), 1);
    EXPECT_EQ(UnlinkMrsln_Mares(t.l, tail), 0) << "no longer a member";
    EXPECT_EQ(FindMrsln_Order(t.l, tail), 0);
    EXPECT_EQ(t.l->Tail->Next, nullptr);
    Mares *head = t.l->Head;
    ASSERT_EQ(UnlinkMrsln_Mares(t.l, head), 1);
    // With 사과 and 책 taken out, 나무 is the only reading left; it moves from 2 to 1 and has to serve
    // as both Head and Tail.
    EXPECT_EQ(ids(t.l), "1");
    EXPECT_EQ(t.l->Head, t.l->Tail);
    EXPECT_EQ(t.l->Head->Prev, nullptr);
    // The unlinked readings can be appended again.
    EXPECT_EQ(AddMrsln_Mares(t.l, head), 1);
    EXPECT_EQ(AddMrsln_Mares(t.l, tail), 1);
    EXPECT_EQ(readings(t.l), "나무/명사 | 가/조사 ; 책/명사 | 가/조사 ; 사과/명사 | 가/조사");
    EXPECT_EQ(ids(t.l), "1 2 3");

    // A list whose count and head disagree takes nothing.
    Mares *extra = CreateMares();
    // The count is forced to 0 while Head is set, which the append must refuse. It is put back
    // afterwards because the fixture still has to free three readings, and extra stays with the
    // test since the list did not take it.
    int n = t.l->LinkNum;
    t.l->LinkNum = 0;
    EXPECT_EQ(AddMrsln_Mares(t.l, extra), 0);
    t.l->LinkNum = n;
    FreeMares(&extra);
}

TEST(Mrsln, CopiesAndTheirAllocationFailures)
{
    ThreeReadings t;
    SetMrcln_LnErrFlag(&t.l->Head->ci, 2, 1);
    Mrsln *copy = DupMrsln(t.l);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(text(copy->JscWord), "책");
    EXPECT_NE(copy->JscWord, t.l->JscWord);
    EXPECT_EQ(readings(copy), readings(t.l));
    EXPECT_EQ(ids(copy), "1 2 3");
    EXPECT_EQ(copy->Head->ci.LnErrFlag, 2u);
    FreeMrsln(&copy);

    // Growing a list from itself doubles it once.
    EXPECT_EQ(GrowMrsln_Mares(t.l, t.l), 1);
    EXPECT_EQ(ids(t.l), "1 2 3 4 5 6");

    testing::internal::CaptureStdout();
    int failures = 0;
    // Each pass moves the failure one allocation on, until a copy succeeds. A failed DupMrsln
    // gives null and no partial list, so the failing passes have nothing to free.
    for (int n = 0;; ++n) {
        HGMemFailAfter(n);
        copy = DupMrsln(t.l);
        HGMemFailAfter(-1);
        if (copy)
            break;
        ++failures;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_GT(failures, 6);
    EXPECT_EQ(readings(copy), readings(t.l));
    FreeMrsln(&copy);

    // The tail is copied without its neighbours, and a list made this way has no word.
    Mrsln *one = MakeMrsln(t.l->Tail);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->JscWord, nullptr);
    EXPECT_EQ(readings(one), "사과/명사 | 가/조사");
    FreeMrsln(&one);
    EXPECT_EQ(MakeMrsln(nullptr), nullptr);
    EXPECT_EQ(DupMrsln(nullptr), nullptr);
    EXPECT_EQ(MakeMrsln_JscWord(nullptr), nullptr);
}

TEST(Mrsln, WordAndResets)
{
    ThreeReadings t;
    // The argument is the very block that is being replaced, so the old word must not be freed
    // before it has been read.
    EXPECT_EQ(SetMrsln_JscWord(t.l, t.l->JscWord), 1) << "its own word";
    EXPECT_EQ(text(DragMrsln_JscWord(t.l)), "책");
    EXPECT_EQ(FreeMrsln_Mares(t.l), 1);
    EXPECT_EQ(t.l->LinkNum, 0);
    EXPECT_EQ(t.l->Head, nullptr);
    EXPECT_EQ(text(t.l->JscWord), "책") << "the word stays";
    EXPECT_EQ(SetMrsln_JscWord(t.l, nullptr), 1);
    EXPECT_EQ(t.l->JscWord, nullptr);
    SetMrsln_JscWord(t.l, jsc("나무").c_str());
    EXPECT_EQ(ResetMrsln(t.l), 1);
    EXPECT_EQ(t.l->JscWord, nullptr);
    EXPECT_EQ(FreeMrsln(nullptr), 0);
}

// Which readings each compaction deletes, by the last function record.
TEST(Mrsln, CompactionTestsTheLastFunctionRecord)
{
    Pool pool;
    Mrec *noun = pool.rec("책", 1);
    Mrec *verb = pool.rec("먹", 7);
    Mrec *par = pool.rec("이", 12);
    Mrec *attPar = pool.rec("이", 12);
    SetMrcifAttav(attPar, 1);
    Mrec *spacePar = pool.rec("이", 12);
    SetMrcifParSpaceType(spacePar, 1);
    Mrec *end = pool.rec("다", 13);
    Mrec *attEnd = pool.rec("다", 13);
    SetMrcifAttav(attEnd, 2);
    Mrec *attPre = pool.rec("었", 14);
    SetMrcifAttav(attPre, 2);
    Mrec *attNoun = pool.rec("책", 1);
    SetMrcifAttav(attNoun, 2);

    // Readings, numbered 1..8 by their place.
    std::vector<Mares *> all = {
        reading({noun}, {}),              // 1: no function part
        reading({noun}, {attPar}),        // 2: attaching particle
        reading({noun}, {spacePar}),      // 3: particle of the space type
        reading({verb}, {attEnd}),        // 4: attaching ending
        reading({verb}, {attEnd, end}),   // 5: the attaching ending is not last
        reading({verb}, {attPre}),        // 6: attaching pre-final ending
        reading({attNoun}, {par}),        // 7: only the content part attaches
        reading({noun}, {par, attPar}),   // 8: attaching particle last
    };
    // By number: AttachTre deletes 4, AttachPar 2 and 8, AttachFunword 2, 4 and 8, SpacePar 3.
    // Reading 5 is kept throughout because its attaching ending is not last, 6 because a pre-final
    // ending counts as neither ending nor particle, 7 because the content part is not looked at,
    // and 1 because it has no function part.
    struct Case {
        const char *name;
        int (*compact)(Mrsln *);
        const char *kept; // numbers of the readings kept, renumbered 1..
    } cases[] = {
        {"AttachTre", CompactMrsln_Mares_AttachTre, "1 2 3 5 6 7 8"},
        {"AttachPar", CompactMrsln_Mares_AttachPar, "1 3 4 5 6 7"},
        {"AttachFunword", CompactMrsln_Mares_AttachFunword, "1 3 5 6 7"},
        {"SpacePar", CompactMrsln_Mares_SpacePar, "1 2 4 5 6 7 8"},
    };
    for (const Case &c : cases) {
        Mrsln *l = CreateMrsln();
        for (Mares *r : all) {
            // The readings are copied in, since the same eight serve every case and compaction
            // deletes from the list it is given.
            AdoptMrsln_Mares(l, r);
            // MaID cannot tell which readings survive, as deletion renumbers them. The count just
            // after appending equals the place, so it is stored in ThinkMode, which compaction
            // leaves alone.
            l->Tail->ThinkMode = l->LinkNum; // remembers the place
        }
        ASSERT_EQ(c.compact(l), 1) << c.name;
        std::string kept, numbered;
        for (const Mares *r = l->Head; r; r = r->Next) {
            kept += (kept.empty() ? "" : " ") + std::to_string(r->ThinkMode);
            numbered += (numbered.empty() ? "" : " ") + std::to_string(r->MaID);
        }
        EXPECT_EQ(kept, c.kept) << c.name;
        EXPECT_EQ(ids(l), numbered) << c.name;
        // n is counted up along the list and compared with MaID, so the numbers must run 1, 2, 3
        // without a gap and end at LinkNum.
        int n = 0;
        for (const Mares *r = l->Head; r; r = r->Next)
            EXPECT_EQ(r->MaID, ++n) << c.name;
        EXPECT_EQ(l->LinkNum, n);
        FreeMrsln(&l);
    }

    // Every reading deleted: an empty list and success.
    Mrsln *l = CreateMrsln();
    // all[3] is reading 4, the one with the attaching ending. With two in a row the Head goes and
    // then the new Head, so the walk has to fetch the next reading before it deletes the current
    // one.
    AdoptMrsln_Mares(l, all[3]);
    AdoptMrsln_Mares(l, all[3]);
    EXPECT_EQ(CompactMrsln_Mares_AttachTre(l), 1);
    EXPECT_EQ(l->LinkNum, 0);
    EXPECT_EQ(l->Head, nullptr);
    EXPECT_EQ(l->Tail, nullptr);
    EXPECT_EQ(CompactMrsln_Mares_AttachTre(l), 1);
    FreeMrsln(&l);
    EXPECT_EQ(CompactMrsln_Mares_AttachTre(nullptr), 0);
    for (Mares *r : all)
        FreeMares(&r);
}

TEST(Mrsln, HonorificLexemeIsTheLastContentRecord)
{
    Pool pool;
    Mrec *plain = pool.rec("책", 1);
    Mrec *honor = pool.rec("진지", 1);
    SetMrcifHonorType(honor, 16);
    // A match in one reading is enough, as the row with plain first and then plain, honor shows:
    // the last content record of its second reading decides. The stored type 16 comes out as 1.
    struct Case {
        std::vector<std::vector<const Mrec *>> cis; // content parts of the readings
        int found;
    } cases[] = {
        {{}, 0},
        {{{plain}}, 0},
        {{{honor}}, 1},
        {{{honor, plain}}, 0}, // not the last content morpheme
        {{{plain}, {plain, honor}}, 1},
        {{{}, {honor}}, 1}, // an empty content part is passed over
    };
    for (const Case &c : cases) {
        Mrsln *l = CreateMrsln();
        for (const auto &ci : c.cis) {
            Mares *r = CreateMares();
            for (const Mrec *m : ci)
                AdoptMrcln_Mrec(&r->ci, m);
            AddMrsln_Mares(l, r);
        }
        int found = -1;
        EXPECT_EQ(CheckMrsln_HonorLxm(l, &found), 1);
        EXPECT_EQ(found, c.found) << c.cis.size();
        FreeMrsln(&l);
    }
}

TEST(Mrsln, SynonymsAndAttachFormOfTheList)
{
    Pool pool;
    Mrec *noun = pool.rec("책", 1);
    Mrec *syn = pool.rec("서적", 1);
    syn->Synif = CreateSynif();
    SetSynif_SynID(syn->Synif, 3);
    Mrec *attPar = pool.rec("이", 12);
    SetMrcifAttav(attPar, 1);

    Mrsln *l = CreateMrsln();
    int ci = -1, fi = -1;
    // An empty list is not an error: the query answers 1 and writes 0 over both start values of
    // -1.
    EXPECT_EQ(CheckMrsln_SynID(l, &ci, &fi), 1);
    EXPECT_EQ(ci, 0);
    EXPECT_EQ(fi, 0);
    EXPECT_EQ(CheckMrsln_AttachFormMares(l), nullptr);

    AddMrsln_Mares(l, reading({noun}, {}));
    AddMrsln_Mares(l, reading({syn}, {attPar}));
    // The first reading has no id, so the search goes on to the second and finds 3. No function
    // record has one, hence 0.
    EXPECT_EQ(CheckMrsln_SynID(l, &ci, &fi), 1);
    EXPECT_EQ(ci, 3);
    EXPECT_EQ(fi, 0);
    EXPECT_EQ(CheckMrsln_AttachFormMares(l), nullptr) << "only the head reading counts";

    // A reading without a content part stops the search with 0.
    Mares *empty = CreateMares();
    Mrsln *bad = CreateMrsln();
    AddMrsln_Mares(bad, empty);
    AddMrsln_Mares(bad, reading({syn}, {}));
    // The id 3 in the second reading does not help: the first reading gets the 0 that
    // CheckMares_SynID gives without content, and the list query passes it on.
    EXPECT_EQ(CheckMrsln_SynID(bad, &ci, &fi), 0);
    FreeMrsln(&bad);

    // MakeMrsln copies the reading, so head is still the test's to free, and the answer is the
    // copy at att->Head, not head.
    Mares *head = reading({noun}, {attPar});
    Mrsln *att = MakeMrsln(head);
    EXPECT_EQ(CheckMrsln_AttachFormMares(att), att->Head);
    FreeMares(&head);
    FreeMrsln(&att);
    FreeMrsln(&l);
}

} // namespace
