// Morphemes of a reading (Marec) and morpheme sequences (Mrcln): copies,
// the list discipline, link-error bits, extraction and the queries.
#include <string>

#include <gtest/gtest.h>

#include "analysis/mr_mrcln.h"
#include "codes/_cd_func.h"
#include "dict/__atta_.h"
#include "dict/__bres_.h"
#include "dict/__expn_.h"
#include "dict/_semif.h"
#include "dict/_synif.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "mr_fixture.h"
#include "support/jamo.h"

using ksptest::jsc;
using mrfix::Pool;
using mrfix::text;
using mrfix::words;

namespace {

// A list of copies of the given records.
void fill(Mrcln *l, std::initializer_list<const Mrec *> recs)
{
    // An ASSERT in a helper returns from the helper alone, so after a failed copy the calling test
    // runs on with a shorter list.
    for (const Mrec *r : recs)
        ASSERT_EQ(AdoptMrcln_Mrec(l, r), 1);
}

// Every link of the list agrees with its count, forward and backward.
void expectConsistent(const Mrcln *l)
{
    // prev trails m by one step, so each Prev is checked against the element actually walked
    // before it. At the end n is the number of elements reached and prev the last one; an empty
    // list therefore needs a count of 0 and a null Tail.
    int n = 0;
    const Marec *prev = nullptr;
    for (const Marec *m = l->Head; m; prev = m, m = m->Next, ++n)
        EXPECT_EQ(m->Prev, prev) << "element " << n;
    EXPECT_EQ(n, l->LinkNum);
    EXPECT_EQ(l->Tail, prev);
}

// Takes ownership of the buffer and frees it; a null result reads as "<null>" in the comparison.
std::string str(char *owned)
{
    std::string s = owned ? text(owned) : "<null>";
    HGMemFree(owned);
    return s;
}

TEST(Marec, HoldsAnIndependentCopy)
{
    Pool pool;
    Mrec *na = pool.rec("나", 3);
    Mrec *neighbour = pool.rec("나", 7);
    na->Next = neighbour; // a dictionary link, kept as a borrowed pointer

    Marec *m = MakeMarec(na);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->Mrec, na);
    EXPECT_EQ(text(m->Mrec->Word), "나");
    EXPECT_EQ(m->Mrec->Next, neighbour);
    SetMrec_Word(na, jsc("너").c_str());
    SetMrcifPumsa(na, 1);
    EXPECT_EQ(text(m->Mrec->Word), "나") << "the copy does not follow the source";
    EXPECT_EQ(GetMrcifPumsa(m->Mrec), 3);

    // Setting the held record to itself keeps a valid copy.
    EXPECT_EQ(SetMarec_Mrec(m, m->Mrec), 1);
    EXPECT_EQ(text(m->Mrec->Word), "나");
    // Null is a valid argument here: it drops the held record and leaves an element without one.
    // ChangeMrcln_Mrec, by contrast, refuses null and keeps the old record.
    EXPECT_EQ(SetMarec_Mrec(m, nullptr), 1);
    EXPECT_EQ(m->Mrec, nullptr);

    Marec *empty = DupMarec(m);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Mrec, nullptr);
    EXPECT_EQ(FreeMarec(&empty), 1);
    EXPECT_EQ(empty, nullptr);
    // The first call has set the pointer to null, and freeing through a null pointer still answers
    // 1. Only a missing address, as in the last check, answers 0.
    EXPECT_EQ(FreeMarec(&empty), 1);
    EXPECT_EQ(FreeMarec(&m), 1);

    EXPECT_EQ(MakeMarec(nullptr), nullptr);
    EXPECT_EQ(DupMarec(nullptr), nullptr);
    EXPECT_EQ(SetMarec_Mrec(nullptr, na), 0);
    EXPECT_EQ(FreeMarec(nullptr), 0);
}

// The held record is exactly what a fresh copy of src would be, in blocks
// of its own.
void expectCopyOf(const Mrec *copy, const Mrec *src)
{
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, src);
    // The Mrcif base is compared byte for byte, so a field the copy leaves out shows up without
    // being named here. Word, Synif and Semif must differ in address and get their own checks
    // below.
    EXPECT_EQ(HGMemCmp(static_cast<const Mrcif *>(copy), static_cast<const Mrcif *>(src),
                       sizeof(Mrcif)),
              0);
    ASSERT_NE(copy->Word, src->Word);
    EXPECT_EQ(text(copy->Word), text(src->Word));
    ASSERT_EQ(copy->Synif != nullptr, src->Synif != nullptr);
    if (src->Synif) {
        EXPECT_NE(copy->Synif, src->Synif);
        EXPECT_EQ(HGMemCmp(copy->Synif, src->Synif, sizeof(Synif)), 0);
    }
    ASSERT_EQ(copy->Semif != nullptr, src->Semif != nullptr);
    if (src->Semif) {
        EXPECT_NE(copy->Semif, src->Semif);
        EXPECT_EQ(HGMemCmp(copy->Semif, src->Semif, sizeof(Semif)), 0);
    }
    EXPECT_EQ(copy->Prev, src->Prev);
    EXPECT_EQ(copy->Next, src->Next);
    EXPECT_EQ(copy->Parent, src->Parent);
    EXPECT_EQ(copy->Left, src->Left);
    EXPECT_EQ(copy->Right, src->Right);
    EXPECT_EQ(copy->MdicH, src->MdicH);
}

// A morpheme changed from one record to another holds a whole copy of the
// new one, whatever the old one had, and none when a copy fails; so does one
// made after another is freed, unlinked, whatever the freed one held.
TEST(Marec, ChangedRecordIsAWholeCopy)
{
    Pool pool;
    Mrec *shortWord = pool.rec("나", 3);
    Mrec *longWord = pool.rec("나무꾼", 1);
    longWord->Prev = shortWord;
    Mrec *blocks = pool.rec("나무", 7);
    blocks->Synif = CreateSynif();
    blocks->Synif->SynID = 5;
    blocks->Semif = CreateSemif();
    blocks->Semif->SemRes[3] = 9;
    blocks->Next = shortWord;
    blocks->Parent = longWord;
    Mrec *otherBlocks = pool.rec("가", 12);
    otherBlocks->Synif = CreateSynif();
    otherBlocks->Synif->SynID = 8;
    // SemRes[3] is not set here while blocks has 9 there, and the SynID values are 8 and 5, so
    // blocks left over from the old record would differ in the byte compare.
    otherBlocks->Semif = CreateSemif();
    struct Case {
        const char *name;
        Mrec *from;
        Mrec *to;
    } cases[] = {
        {"a longer word", shortWord, longWord},
        {"a shorter word", longWord, shortWord},
        {"blocks added", shortWord, blocks},
        {"blocks dropped", blocks, longWord},
        {"blocks of other contents", blocks, otherBlocks},
    };
    Mrcln list;
    InitMrcln(&list);
    for (const Case &c : cases) {
        Marec *m = MakeMarec(c.from);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(SetMarec_Mrec(m, c.to), 1) << c.name;
        expectCopyOf(m->Mrec, c.to);
        EXPECT_EQ(SetMarec_Mrec(m, c.from), 1) << c.name << ", and back";
        expectCopyOf(m->Mrec, c.from);
        // AddMrcln_Marec links m itself, not a copy, so FreeMrcln_Marec frees it and m must not be
        // touched after that.
        AddMrcln_Marec(&list, m);
        AddMrcln_Marec(&list, MakeMarec(c.to)); // m is linked both ways
        FreeMrcln_Marec(&list);
        // Of the two elements just freed, the first had its Next set and the second its Prev. A
        // new element that took over such memory without clearing it would show old links here.
        Marec *next = MakeMarec(c.to);
        ASSERT_NE(next, nullptr);
        expectCopyOf(next->Mrec, c.to);
        EXPECT_EQ(next->Prev, nullptr) << c.name;
        EXPECT_EQ(next->Next, nullptr) << c.name;
        FreeMarec(&next);
    }
    testing::internal::CaptureStdout();
    // Each pass lets the failure come one allocation later, so the steps of the copy fail in turn
    // until a pass succeeds. m is made before the failure is armed, so only SetMarec_Mrec can run
    // into it.
    for (int n = 0;; ++n) {
        Marec *m = MakeMarec(shortWord);
        ASSERT_NE(m, nullptr);
        HGMemFailAfter(n);
        int ok = SetMarec_Mrec(m, blocks);
        HGMemFailAfter(-1);
        // A failed change does not roll back to the old record: the element is left with none, and
        // not with half a copy.
        if (ok)
            expectCopyOf(m->Mrec, blocks);
        else
            EXPECT_EQ(m->Mrec, nullptr) << n;
        FreeMarec(&m);
        if (ok)
            break;
        ASSERT_LT(n, 10);
    }
    testing::internal::GetCapturedStdout();
}

TEST(Mrcln, AppendRefusesInconsistentLists)
{
    Marec stray;
    InitMarec(&stray);
    // Only a count of 0 with no head is taken as a proper empty list. A head with count 0, a count
    // of 2 with no head, and a count of -1 either way are refused.
    struct Case {
        int linkNum;
        bool head;
        int ok;
    } cases[] = {
        {0, false, 1}, {0, true, 0}, {2, false, 0}, {-1, true, 0}, {-1, false, 0},
    };
    for (const Case &c : cases) {
        Mrcln l;
        InitMrcln(&l);
        l.LinkNum = c.linkNum;
        l.Head = l.Tail = c.head ? &stray : nullptr;
        Marec *m = CreateMarec();
        // Ownership depends on the answer: after 1 the list holds m and frees it, after 0 m still
        // belongs to the caller.
        EXPECT_EQ(AddMrcln_Marec(&l, m), c.ok) << c.linkNum << " " << c.head;
        if (c.ok) {
            EXPECT_EQ(l.LinkNum, 1);
            EXPECT_EQ(l.Head, m);
            EXPECT_EQ(l.Tail, m);
            FreeMrcln_Marec(&l);
        } else {
            EXPECT_EQ(l.LinkNum, c.linkNum) << "left unchanged";
            EXPECT_EQ(l.Head, c.head ? &stray : nullptr);
            EXPECT_EQ(stray.Next, nullptr);
            // Only m is freed in this branch. l may still point at stray, and freeing its elements
            // would free a stack object.
            FreeMarec(&m);
        }
    }
}

TEST(Mrcln, LinkErrorBits)
{
    // The start value 0x05 has bits 1 and 4 set. Setting 16 gives 0x15, clearing 4 gives 0x01, and
    // on = 2 clears just as 0 does. Bit 0 is accepted and changes nothing; 3, 32 and -1 are
    // refused, which leaves the flags at 0x05.
    struct Case {
        int bit, on, result;
        unsigned int after; // from 0x05
    } cases[] = {
        {0, 1, 1, 0x05},  {1, 1, 1, 0x05},  {2, 1, 1, 0x07},  {16, 1, 1, 0x15},
        {4, 0, 1, 0x01},  {4, 2, 1, 0x01},  {8, 0, 1, 0x05},  {3, 1, 0, 0x05},
        {32, 1, 0, 0x05}, {-1, 1, 0, 0x05},
    };
    for (const Case &c : cases) {
        Mrcln l;
        InitMrcln(&l);
        l.LnErrFlag = 0x05;
        EXPECT_EQ(SetMrcln_LnErrFlag(&l, c.bit, c.on), c.result) << c.bit << "/" << c.on;
        EXPECT_EQ(GetMrcln_LnErrFlag(&l), c.after) << c.bit << "/" << c.on;
    }

    Mrcln l;
    InitMrcln(&l);
    l.LnErrFlag = 0x05;
    // A test for 5 answers 0 although bits 1 and 4 are both set in 0x05: a combined mask is not
    // matched bit by bit.
    struct Test {
        int bit, is;
    } tests[] = {{0, 0}, {1, 1}, {2, 0}, {4, 1}, {8, 0}, {16, 0}, {5, 0}, {64, 0}};
    for (const Test &t : tests)
        EXPECT_EQ(IsMrcln_LnErrFlag(&l, t.bit), t.is) << t.bit;
    EXPECT_EQ(IsMrcln_LnErrFlag(nullptr, 1), 1) << "a missing sequence counts as faulty";
    EXPECT_EQ(IsMrcln_LnErrFlag(nullptr, 3), 1);
    EXPECT_EQ(SetMrcln_LnErrFlag(nullptr, 1, 1), 0);
    EXPECT_EQ(ResetMrcln_LnErrFlag(&l), 1);
    EXPECT_EQ(l.LnErrFlag, 0u);
}

TEST(Mrcln, FreeingElementsKeepsTheBitsAndResetClearsThem)
{
    Pool pool;
    Mrcln *l = CreateMrcln();
    ASSERT_NE(l, nullptr);
    fill(l, {pool.rec("책", 1), pool.rec("이", 12)});
    SetMrcln_LnErrFlag(l, 2, 1);
    EXPECT_EQ(FreeMrcln_Marec(l), 1);
    EXPECT_EQ(l->LinkNum, 0);
    EXPECT_EQ(l->Head, nullptr);
    EXPECT_EQ(l->Tail, nullptr);
    EXPECT_EQ(l->LnErrFlag, 2u);
    fill(l, {pool.rec("책", 1)});
    EXPECT_EQ(ResetMrcln(l), 1);
    EXPECT_EQ(l->LinkNum, 0);
    EXPECT_EQ(l->LnErrFlag, 0u);
    fill(l, {pool.rec("책", 1)});
    EXPECT_EQ(FreeMrcln(&l), 1);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(FreeMrcln(&l), 1);
    EXPECT_EQ(FreeMrcln(nullptr), 0);
}

TEST(Mrcln, IndexedAccessIsZeroBasedAndOrderOneBased)
{
    Pool pool;
    Mrcln l;
    InitMrcln(&l);
    fill(&l, {pool.rec("사과", 1), pool.rec("나무", 1), pool.rec("가", 12)});
    struct Case {
        int index;
        const char *word; // NULL: no element
    } cases[] = {{-1, nullptr}, {0, "사과"}, {1, "나무"}, {2, "가"}, {3, nullptr}, {99, nullptr}};
    for (const Case &c : cases) {
        Marec *m = LocateMrcln_Marec(&l, c.index);
        if (!c.word) {
            EXPECT_EQ(m, nullptr) << c.index;
            EXPECT_EQ(LocateMrcln_Mrec(&l, c.index), nullptr) << c.index;
            EXPECT_EQ(ChangeMrcln_Mrec(&l, pool.rec("집", 1), c.index), 0) << c.index;
            continue;
        }
        ASSERT_NE(m, nullptr) << c.index;
        EXPECT_EQ(text(m->Mrec->Word), c.word);
        EXPECT_EQ(LocateMrcln_Mrec(&l, c.index), m->Mrec);
        // The order is the index plus one, so index 0 gives order 1 and 0 stays free to mean that
        // the element is not in the list.
        EXPECT_EQ(FindMrcln_Order(&l, m), c.index + 1);
    }
    Marec outsider;
    InitMarec(&outsider);
    EXPECT_EQ(FindMrcln_Order(&l, &outsider), 0);

    EXPECT_EQ(ChangeMrcln_Mrec(&l, pool.rec("집", 1), 1), 1);
    EXPECT_EQ(ChangeMrcln_Mrec(&l, nullptr, 1), 0);
    EXPECT_EQ(words(&l), "사과|집|가");
    ResetMrcln(&l);
}

TEST(Mrcln, UnlinkFromEveryPlace)
{
    Pool pool;
    const Mrec *a = pool.rec("가", 12), *b = pool.rec("는", 12), *c = pool.rec("를", 12);
    struct Case {
        int count, remove; // 0-based index of the removed element
        const char *left;
    } cases[] = {
        {3, 0, "는|를"}, {3, 1, "가|를"}, {3, 2, "가|는"}, {1, 0, ""},
    };
    for (const Case &t : cases) {
        Mrcln l;
        InitMrcln(&l);
        const Mrec *all[3] = {a, b, c};
        for (int i = 0; i < t.count; ++i)
            AdoptMrcln_Mrec(&l, all[i]);
        Marec *m = LocateMrcln_Marec(&l, t.remove);
        ASSERT_EQ(UnlinkMrcln_Marec(&l, m), 1) << t.remove;
        EXPECT_EQ(m->Prev, nullptr);
        EXPECT_EQ(m->Next, nullptr);
        EXPECT_EQ(words(&l), t.left);
        expectConsistent(&l);
        EXPECT_EQ(UnlinkMrcln_Marec(&l, m), 0) << "no longer a member";
        EXPECT_EQ(DelMrcln_Marec(&l, &m), 0);
        FreeMarec(&m);
        // A local copy of the pointer is passed, because DelMrcln_Marec sets the pointer it is
        // given to null. In the last row the list is already empty and the step is skipped.
        Marec *head = l.Head;
        if (head) {
            EXPECT_EQ(DelMrcln_Marec(&l, &head), 1);
            EXPECT_EQ(head, nullptr);
        }
        ResetMrcln(&l);
    }
}

TEST(Mrcln, GrowCopiesElementsAndBits)
{
    Pool pool;
    Mrcln src, dst;
    InitMrcln(&src);
    InitMrcln(&dst);
    fill(&src, {pool.rec("먹", 7), pool.rec("었", 14)});
    src.LnErrFlag = 8;
    fill(&dst, {pool.rec("책", 1)});
    dst.LnErrFlag = 1;
    EXPECT_EQ(GrowMrcln_Marec(&dst, &src), 1);
    EXPECT_EQ(words(&dst), "책|먹|었");
    EXPECT_EQ(dst.LnErrFlag, 8u) << "the bits are src's, not merged";
    EXPECT_NE(dst.Tail->Mrec, src.Tail->Mrec) << "copies, not the same records";

    // Growing a list from itself doubles it once.
    EXPECT_EQ(GrowMrcln_Marec(&src, &src), 1);
    // A walk to the end of src would never finish here, as each copied element becomes the new
    // tail. The growth has to stop at the elements present at the start: two become four.
    EXPECT_EQ(words(&src), "먹|었|먹|었");
    expectConsistent(&src);

    Mrcln empty;
    InitMrcln(&empty);
    // An empty source adds no element but still counts as success and passes on its bits, so dst
    // goes from 8 to 4 and keeps its three elements.
    empty.LnErrFlag = 4;
    EXPECT_EQ(GrowMrcln_Marec(&dst, &empty), 1);
    EXPECT_EQ(dst.LnErrFlag, 4u);
    EXPECT_EQ(dst.LinkNum, 3);
    EXPECT_EQ(GrowMrcln_Marec(nullptr, &src), 0);
    ResetMrcln(&src);
    ResetMrcln(&dst);
}

TEST(Mrcln, CopiesFailCleanlyWithoutMemory)
{
    Pool pool;
    Mrcln src;
    InitMrcln(&src);
    fill(&src, {pool.rec("사과", 1), pool.rec("나무", 1), pool.rec("가", 12)});
    src.Head->Mrec->Synif = CreateSynif();
    testing::internal::CaptureStdout();
    int failures = 0;
    for (int n = 0;; ++n) {
        Mrcln dst;
        InitMrcln(&dst);
        HGMemFailAfter(n);
        int ok = GrowMrcln_Marec(&dst, &src);
        HGMemFailAfter(-1);
        // After a failure dst may hold some of the elements or none; what counts is that its
        // links, count and Tail agree, so that it can be reset as usual.
        expectConsistent(&dst);
        ResetMrcln(&dst);
        if (ok)
            break;
        ++failures;
    }
    for (int n = 0;; ++n) {
        HGMemFailAfter(n);
        // MakeMrcln takes one element, not the chain behind it: src.Head has two successors, yet
        // the new list spells only 사과. A failed allocation gives null.
        Mrcln *one = MakeMrcln(src.Head);
        HGMemFailAfter(-1);
        if (one) {
            EXPECT_EQ(words(one), "사과");
            FreeMrcln(&one);
            break;
        }
    }
    testing::internal::GetCapturedStdout();
    // With three elements and a single allocation for each there would be at most 3 failures. More
    // than that shows that allocations inside the elements were hit too.
    EXPECT_GT(failures, 3);
    ResetMrcln(&src);
}

TEST(Mrcln, SubExtractionFromFirstThroughLast)
{
    Pool pool;
    Mrcln l;
    InitMrcln(&l);
    fill(&l, {pool.rec("사과", 1), pool.rec("나무", 1), pool.rec("가", 12)});
    Marec *e0 = LocateMrcln_Marec(&l, 0), *e1 = LocateMrcln_Marec(&l, 1),
          *e2 = LocateMrcln_Marec(&l, 2);
    Marec outsider;
    InitMarec(&outsider);
    // The table below keeps c_str() pointers into this string, so it has to outlive the table.
    std::string su = jsc("도");
    // Both ends are included, so e1 to e1 with 도 gives 나무도. A null end does not stand for the
    // start or end of the list: like a foreign element or a last that precedes first, it gives
    // null.
    struct Case {
        const Marec *first, *last;
        const char *suffix;
        const char *expected;
    } cases[] = {
        {e0, e2, nullptr, "사과나무가"},
        {e1, e1, su.c_str(), "나무도"},
        {e1, e2, su.c_str(), "나무가도"},
        {e2, e0, nullptr, "<null>"}, // last before first
        {&outsider, e2, nullptr, "<null>"},
        {e0, &outsider, nullptr, "<null>"},
        {nullptr, e2, nullptr, "<null>"},
        {e0, nullptr, nullptr, "<null>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(str(SubExtractMrcln_JscString(&l, c.first, c.last, c.suffix)), c.expected);
    EXPECT_EQ(str(ExtractMrcln_JscString(&l, su.c_str())), "사과나무가도");
    Mrcln empty;
    InitMrcln(&empty);
    EXPECT_EQ(ExtractMrcln_JscString(&empty, su.c_str()), nullptr);
    EXPECT_EQ(GetMrcln_JscSyllableNum(&l), 5);
    EXPECT_EQ(GetMrcln_KscLen(&l), 10);
    EXPECT_EQ(GetMrcln_JscSyllableNum(&empty), 0);
    EXPECT_EQ(GetMrcln_KscLen(&empty), 0);
    ResetMrcln(&l);
}

TEST(Mrcln, SyllablesCountTheJoinedWords)
{
    // 가 + final ㄴ spell one syllable.
    Pool pool;
    Mrcln l;
    InitMrcln(&l);
    fill(&l, {pool.rec("가", 7)});
    Mrec *n = pool.rec("가", 13);
    SetMrec_Word(n, "\xc5");
    fill(&l, {n});
    // 가 and the final ㄴ join to 간. Counting element by element would give 2 syllables, but the
    // count is taken on the joined spelling: 1 syllable, 2 bytes.
    EXPECT_EQ(GetMrcln_JscSyllableNum(&l), 1);
    EXPECT_EQ(GetMrcln_KscLen(&l), 2);
    ResetMrcln(&l);
}

TEST(Mrcln, FindByWordStopsAtAnElementWithoutRecord)
{
    Pool pool;
    Mrcln l;
    InitMrcln(&l);
    fill(&l, {pool.rec("책", 1), pool.rec("을", 12)});
    EXPECT_EQ(FindMrcln_JscWord(&l, jsc("을").c_str()), l.Tail);
    EXPECT_EQ(FindMrcln_JscWord(&l, jsc("를").c_str()), nullptr);
    ChangeMrcln_Mrec(&l, pool.rec("책", 1), 0);
    // The head stays linked but has no record now. The next search for 을 fails although the tail
    // still holds it, because the search does not go past such an element.
    SetMarec_Mrec(l.Head, nullptr);
    EXPECT_EQ(FindMrcln_JscWord(&l, jsc("을").c_str()), nullptr);
    // Extraction reads an element without a record as no word.
    EXPECT_EQ(str(ExtractMrcln_JscString(&l, nullptr)), "을");
    EXPECT_EQ(str(SubExtractMrcln_JscString(&l, l.Head, l.Head, jsc("도").c_str())), "도");
    ResetMrcln(&l);
}

TEST(Mrcln, MadeUpNoun)
{
    // The words end in a vowel, in ㄹ and in another consonant, and the expected sounds are 64, 96
    // and 32. Mode 0 leaves the VSF state at 0, while mode 1 sets 128 + 64 + 32 = 224.
    struct Case {
        const char *word;
        int mode, sound, vsf;
    } cases[] = {
        {"컴퓨터", 0, 64, 0}, {"서울", 0, 96, 0}, {"책", 1, 32, 128 | 64 | 32},
    };
    for (const Case &c : cases) {
        Mrcln l;
        InitMrcln(&l);
        l.LnErrFlag = 1;
        ASSERT_EQ(NewImportMrcln_KscString(&l, ksptest::ksc(c.word).c_str(), c.mode), 1);
        ASSERT_EQ(l.LinkNum, 1);
        EXPECT_EQ(l.LnErrFlag, 0u);
        const Mrec *r = l.Head->Mrec;
        EXPECT_EQ(text(r->Word), c.word);
        EXPECT_EQ(GetMrcifPumsa(r), 1);
        EXPECT_EQ(GetMrcifSound(r), c.sound) << c.word;
        EXPECT_EQ(GetMrcifVSFState(r), c.vsf) << c.word;
        ResetMrcln(&l);
    }
    Pool pool;
    Mrcln l;
    InitMrcln(&l);
    fill(&l, {pool.rec("책", 1)});
    // A refused word still costs the list its old contents: 책 is gone, so a caller cannot count on
    // the list being kept.
    EXPECT_EQ(NewImportMrcln_JscString(&l, "", 0), 0);
    EXPECT_EQ(l.LinkNum, 0) << "reset before the word is refused";
    fill(&l, {pool.rec("책", 1)});
    EXPECT_EQ(NewImportMrcln_KscString(&l, "", 0), 0);
    EXPECT_EQ(l.LinkNum, 0);
    EXPECT_EQ(NewImportMrcln_JscString(&l, nullptr, 0), 0);
    EXPECT_EQ(NewImportMrcln_JscString(nullptr, "a", 0), 0);

    testing::internal::CaptureStdout();
    for (int n = 0;; ++n) {
        HGMemFailAfter(n);
        int ok = NewImportMrcln_JscString(&l, jsc("책").c_str(), 1);
        HGMemFailAfter(-1);
        if (ok)
            break;
        EXPECT_EQ(l.LinkNum, 0);
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(words(&l), "책");
    // The word may be the one the list holds.
    ASSERT_EQ(NewImportMrcln_JscString(&l, l.Head->Mrec->Word, 0), 1);
    // The word passed in belongs to the record that the import throws away, so it must not be
    // released before it has been read.
    EXPECT_EQ(words(&l), "책");
    ResetMrcln(&l);
}

TEST(Mrcln, RecordQueries)
{
    Pool pool;
    Mrec *noun = pool.rec("책", 1);
    Mrec *nonstd = pool.rec("책", 1);
    SetMrcifNonStandard(nonstd, 1);
    Mrec *admin = pool.rec("책", 1);
    SetMrcifSoftAdminType(admin, 2);
    Mrec *ko = pool.rec("책", 1);
    SetMrcifSoftKoLangType(ko, 8);
    Mrec *jp = pool.rec("책", 1);
    SetMrcifSoftJpLangType(jp, 48);
    Mrec *syn0 = pool.rec("책", 1);
    syn0->Synif = CreateSynif(); // id 0
    Mrec *syn7 = pool.rec("책", 1);
    syn7->Synif = CreateSynif();
    SetSynif_SynID(syn7->Synif, 7);
    Mrec *syn9 = pool.rec("책", 1);
    syn9->Synif = CreateSynif();
    SetSynif_SynID(syn9->Synif, 9);

    // The type values 2, 8 and 48 set above come out as 1: the query reports that a type is
    // present, not which. In the last row id 0 is passed over and the search ends at the first
    // other id, so 7 is found and 9 is not.
    struct Case {
        std::vector<const Mrec *> recs;
        int nonStd, admin, ko, jp, synId;
    } cases[] = {
        {{}, 0, 0, 0, 0, 0},
        {{noun, noun}, 0, 0, 0, 0, 0},
        {{noun, nonstd}, 1, 0, 0, 0, 0},
        {{admin, ko}, 0, 1, 1, 0, 0},
        {{jp}, 0, 0, 0, 1, 0},
        {{syn0, syn7, syn9}, 0, 0, 0, 0, 7},
    };
    for (const Case &c : cases) {
        Mrcln l;
        InitMrcln(&l);
        for (const Mrec *r : c.recs)
            AdoptMrcln_Mrec(&l, r);
        SCOPED_TRACE(c.recs.size());
        EXPECT_EQ(IsNonStdMrcln(&l), c.nonStd);
        // The outputs start at -1 to tell a written 0 from a value left untouched.
        int a = -1, k = -1, j = -1, s = -1;
        EXPECT_EQ(FetchMrcln_SoftType(&l, &a, &k, &j), 1);
        EXPECT_EQ(a, c.admin);
        EXPECT_EQ(k, c.ko);
        EXPECT_EQ(j, c.jp);
        EXPECT_EQ(CheckMrcln_SynID(&l, &s), 1);
        EXPECT_EQ(s, c.synId);
        ResetMrcln(&l);
    }
}

TEST(Mrcln, AttachFormAndPartOfSpeechCount)
{
    Pool pool;
    Mrec *plain = pool.rec("가", 12);
    Mrec *spacePar = pool.rec("가", 12);
    SetMrcifParSpaceType(spacePar, 1);
    Mrec *spaceSfn = pool.rec("님", 19);
    SetMrcifSfxNounSpaceType(spaceSfn, 1);
    Mrec *attav = pool.rec("다", 13);
    SetMrcifAttav(attav, 3);
    // The same byte on a noun is no space type of either family.
    Mrec *noun = pool.rec("책", 1);
    noun->Expn = 0x44;

    struct Case {
        const Mrec *rec;
        int attach;
    } cases[] = {{plain, 0}, {spacePar, 1}, {spaceSfn, 1}, {attav, 1}, {noun, 0}};
    for (const Case &c : cases) {
        Mrcln l;
        InitMrcln(&l);
        AdoptMrcln_Mrec(&l, plain);
        AdoptMrcln_Mrec(&l, c.rec);
        EXPECT_EQ(IsMrcln_AttachForm(&l), c.attach) << text(c.rec->Word);
        ResetMrcln(&l);
    }

    Mrcln l;
    InitMrcln(&l);
    fill(&l, {noun, plain, spacePar, attav});
    EXPECT_EQ(GetMrcln_PumsaNum(&l, 12), 2);
    // 0x100 | 12 is 268; its low byte is 12, so the same two particles are counted, and the ending
    // with part of speech 13 is not.
    EXPECT_EQ(GetMrcln_PumsaNum(&l, 0x100 | 12), 2) << "the low byte counts";
    EXPECT_EQ(GetMrcln_PumsaNum(&l, 7), 0);
    ResetMrcln(&l);
}

TEST(Mrcln, CompareWordsPairwise)
{
    Pool pool;
    Mrec *ga = pool.rec("가", 12), *na = pool.rec("나", 12);
    // The first pair of words that differ decides before the length does, so 나 alone is greater
    // than 가, 나. If one list is the start of the other, the longer one is greater.
    struct Case {
        std::vector<const Mrec *> a, b;
        int sign;
    } cases[] = {
        {{ga, na}, {ga, na}, 0}, {{ga, na}, {ga}, 1}, {{ga}, {ga, na}, -1},
        {{na}, {ga, na}, 1},     {{ga, ga}, {ga, na}, -1}, {{}, {}, 0},
    };
    for (const Case &c : cases) {
        Mrcln a, b;
        InitMrcln(&a);
        InitMrcln(&b);
        for (const Mrec *r : c.a)
            AdoptMrcln_Mrec(&a, r);
        for (const Mrec *r : c.b)
            AdoptMrcln_Mrec(&b, r);
        int got = CompMrcln_MrecWord(&a, &b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << words(&a) << " vs " << words(&b);
        ResetMrcln(&a);
        ResetMrcln(&b);
    }
}

TEST(Mrcln, AlignGathersTheWholeHomographRun)
{
    // A dictionary's list: 가 | 나/3 나/7 나/1 | 너
    Pool pool;
    Mrec *chain[5] = {pool.rec("가", 12), pool.rec("나", 3), pool.rec("나", 7), pool.rec("나", 1),
                      pool.rec("너", 3)};
    // The records are linked by hand like entries in a dictionary's list. The clone follows these
    // links, so the chain must stay alive as long as they are used.
    for (int i = 0; i < 5; ++i) {
        chain[i]->Prev = i > 0 ? chain[i - 1] : nullptr;
        chain[i]->Next = i < 4 ? chain[i + 1] : nullptr;
    }
    // From each of the three 나 records the whole run comes back in dictionary order. For chain[3]
    // that means going back to chain[1], the first 나, and then forward; 가 and 너 on either side are
    // left out.
    struct Case {
        const Mrec *from;
        const char *pumsas;
    } cases[] = {{chain[1], "3 7 1"}, {chain[2], "3 7 1"}, {chain[3], "3 7 1"},
                 {chain[0], "12"},    {chain[4], "3"}};
    for (const Case &c : cases) {
        Mrcln l;
        InitMrcln(&l);
        // The list starts with an old element and an error bit so that leftovers would show:
        // without the reset the first row would read "12 3 7 1".
        fill(&l, {chain[0]});
        l.LnErrFlag = 2;
        ASSERT_EQ(AlignMrcln_MrecClone(&l, c.from), 1);
        std::string got;
        for (const Marec *m = l.Head; m; m = m->Next)
            got += (got.empty() ? "" : " ") + std::to_string(GetMrcifPumsa(m->Mrec));
        EXPECT_EQ(got, c.pumsas) << GetMrcifPumsa(c.from);
        EXPECT_EQ(l.LnErrFlag, 0u);
        ResetMrcln(&l);
    }

    // From a copy held by a reading: its borrowed links lead back.
    Marec *held = MakeMarec(chain[3]);
    Mrcln l;
    InitMrcln(&l);
    ASSERT_EQ(AlignMrcln_MrecClone(&l, held->Mrec), 1);
    EXPECT_EQ(words(&l), "나|나|나");
    // The held record has part of speech 1 and comes last in the run. Getting 3 at the head shows
    // that its copied Prev was followed back into the chain.
    EXPECT_EQ(GetMrcifPumsa(l.Head->Mrec), 3);
    FreeMarec(&held);
    // From a record the list itself holds: the reset must not take it away.
    ASSERT_EQ(AlignMrcln_MrecClone(&l, l.Tail->Mrec), 1);
    // l.Tail->Mrec goes away when the list is reset, so its word and links have to be used or
    // saved before that.
    EXPECT_EQ(words(&l), "나|나|나");
    EXPECT_EQ(GetMrcifPumsa(l.Head->Mrec), 3);
    ResetMrcln(&l);
    EXPECT_EQ(AlignMrcln_MrecClone(&l, nullptr), 0);
}

} // namespace
