// Substitution records, their block and categories, and substitution dictionaries in memory.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dic_fixture.h"
#include "dict/_msrec.h"
#include "dict/_msrif.h"
#include "dict/_sbrule.h"
#include "dict/rd_mem.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"

using dictest::expectConsistent;
using dictest::list;
using dictest::wordOf;
using ksptest::hex;
using ksptest::ksc;

namespace {

// Builds a loose record that belongs to the caller until a dictionary takes it. The texts are
// often temporaries, so this relies on the setters keeping their own copies. The default position
// -1 is that of a fresh block.
Msrec *rec(const std::string &word, const std::string &subWord = "s", int pmO = 1, int locPos = -1)
{
    Msrec *r = CreateMsrec();
    SetMsrec_Word(r, word.c_str());
    SetMsrec_SubWord(r, subWord.c_str());
    SetMsrif_Pm_o(&r->Msrif, pmO);
    SetMsrif_LocPos(&r->Msrif, locPos);
    return r;
}

// Makes a missing text comparable, and printable in a failure, without building a std::string from
// NULL.
std::string str(const char *s)
{
    return s ? s : "<null>";
}

// Runs make under HGMemFailAfter(n) for n = 0, 1, ... until it answers; every
// failure must leave nothing behind (the sanitizer sees leaks).
template <typename T, typename Make>
T *afterFailures(Make make)
{
    // The bound stops a make that never succeeds. The first pointer that comes back is returned
    // and belongs to the caller, who should check that it is complete and not just present.
    for (int n = 0; n < 200; ++n) {
        // Whatever a failing make prints is captured and thrown away, so the test log stays
        // readable.
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        T *p = make();
        // Switched off before returning, so that the caller's checks and releases do not run into
        // an armed failure.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (p)
            return p;
    }
    ADD_FAILURE() << "never succeeded";
    return nullptr;
}

} // namespace

TEST(Msrif, FreshBlockAndNullDefaults)
{
    Msrif *m = CreateMsrif();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GetMsrif_RecSt(m), 'i');
    EXPECT_EQ(GetMsrif_LocPos(m), -1);
    EXPECT_EQ(std::vector<int>(m->Res, m->Res + 4), std::vector<int>(4, -1));
    EXPECT_EQ(GetSbrule_Sbst(DragMsrif_Sbrule(m)), 0);
    EXPECT_EQ(GetSbrule_Stst(DragMsrif_Sbrule(m)), 0);
    // Values other than the defaults go in first; otherwise the reset below would prove nothing.
    SetMsrif_Pm_o(m, PUMSA_VERB);
    SetMsrif_Pme_o(m, 1);
    SetMsrif_Pm_s(m, PUMSA_ADJ);
    SetMsrif_Pme_s(m, 48);
    SetMsrif_RecSt(m, 'x');
    // The rule is reached through a pointer into the block and not a copy, which is why 312 shows
    // up in m->Sbrule below. The value is above 255, so an id cut to one byte would be noticed.
    SetSbrule_IntRuleID(DragMsrif_Sbrule(m), 312);
    EXPECT_EQ(GetMsrif_Pm_o(m), PUMSA_VERB);
    EXPECT_EQ(GetMsrif_Pme_o(m), 1);
    EXPECT_EQ(GetMsrif_Pm_s(m), PUMSA_ADJ);
    EXPECT_EQ(GetMsrif_Pme_s(m), 48);
    EXPECT_EQ(m->Sbrule.IntRuleID, 312);
    EXPECT_EQ(ResetMsrif(m), 1);
    EXPECT_EQ(GetMsrif_RecSt(m), 'i');
    EXPECT_EQ(GetMsrif_Pm_s(m), 0);
    EXPECT_EQ(m->Sbrule.IntRuleID, 0);
    // Freeing clears the caller's pointer, which makes a second call harmless: it finds NULL and
    // answers 1 again.
    EXPECT_EQ(FreeMsrif(&m), 1);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(FreeMsrif(&m), 1);

    // Getters given NULL answer with the same values as a fresh block, so callers cannot tell the
    // two apart. A setter has nowhere to write and answers 0.
    EXPECT_EQ(GetMsrif_RecSt(nullptr), 'i');
    EXPECT_EQ(GetMsrif_LocPos(nullptr), -1);
    EXPECT_EQ(GetMsrif_Pm_o(nullptr), 0);
    EXPECT_EQ(DragMsrif_Sbrule(nullptr), nullptr);
    EXPECT_EQ(SetMsrif_Pm_s(nullptr, 1), 0);
}

TEST(SubCat, CodesAndNamesInTableOrder)
{
    // The order matters: position, category number and index in this array have to be the same
    // number, 0 to 5.
    const char *names[] = {"초기값", "맞춤법용", "닿-홀소리용", "모음조화용(고정형)",
                           "으류조화(고정형)", "순화용어용"};
    for (int pos = 0; pos < 6; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(GetStrnInfo_PosSubCatID(pos), pos);
        // The table holds its names in the encoding that ksc() produces, so the literals are
        // converted before the bytes are compared.
        EXPECT_EQ(hex(str(GetStrnInfo_PosSubCatStrn(pos))), hex(ksc(names[pos])));
        EXPECT_EQ(hex(str(GetStrnInfo_SubCatIDStrn(pos))), hex(ksc(names[pos])));
        EXPECT_EQ(GetStrnInfo_StrnSubCatID(ksc(names[pos]).c_str()), pos);
    }
    // Ties the constant to the table: the loop found this name at 5, so SBST_REFINED has to be 5
    // too.
    EXPECT_EQ(GetStrnInfo_StrnSubCatID(ksc("순화용어용").c_str()), SBST_REFINED);
    EXPECT_EQ(GetStrnInfo_PosSubCatID(6), -1);
    EXPECT_EQ(GetStrnInfo_PosSubCatID(-1), -1);
    EXPECT_EQ(GetStrnInfo_PosSubCatStrn(6), nullptr);
    EXPECT_EQ(GetStrnInfo_SubCatIDStrn(6), nullptr);
    EXPECT_EQ(GetStrnInfo_SubCatIDStrn(-1), nullptr) << "the end entry is no category";
    // The beginning of a name is not enough; only the full text finds its category.
    EXPECT_EQ(GetStrnInfo_StrnSubCatID(ksc("순화").c_str()), -1);
    EXPECT_EQ(GetStrnInfo_StrnSubCatID(nullptr), -1);
}

TEST(CompMsrec, WordThenLocPosThenBothPartsOfTheWord)
{
    // Keys of lower rank are often set to pull the other way, so a wrong order of keys shows. In
    // the row "word" a has 9 everywhere and still comes first, because its word is shorter. The
    // row with the int limits breaks a comparison by subtraction, whose result would overflow.
    // Byte 0x82 sorts after "a" (0x61), though as a signed char it would be negative.
    struct Case {
        const char *what;
        const char *wa;
        int locA, pmA, pmeA;
        const char *wb;
        int locB, pmB, pmeB;
        int sign;
    } cases[] = {
        {"word", "\x82\xa3", 9, 9, 9, "\x82\xa3\xc2", 0, 0, 0, -1},
        {"unsigned bytes", "\x82", 0, 0, 0, "a", 0, 0, 0, 1},
        {"no word first", nullptr, 0, 0, 0, "a", 0, 0, 0, -1},
        {"LocPos", "a", 1, 9, 9, "a", 2, 0, 0, -1},
        {"LocPos at the int limits", "a", INT_MAX, 0, 0, "a", INT_MIN, 0, 0, 1},
        {"Pm_o", "a", 0, 7, 0, "a", 0, 1, 9, 1},
        {"Pme_o", "a", 0, 1, 0, "a", 0, 1, 48, -1},
        {"equal", "a", 0, 1, 2, "a", 0, 1, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Msrec *a = CreateMsrec(), *b = CreateMsrec();
        SetMsrec_Word(a, c.wa);
        SetMsrec_Word(b, c.wb);
        a->Msrif.LocPos = c.locA;
        b->Msrif.LocPos = c.locB;
        SetMsrif_Pm_o(&a->Msrif, c.pmA);
        SetMsrif_Pm_o(&b->Msrif, c.pmB);
        SetMsrif_Pme_o(&a->Msrif, c.pmeA);
        SetMsrif_Pme_o(&b->Msrif, c.pmeB);
        // Comparing in both directions checks that the order is antisymmetric, which a sorted list
        // and tree depend on.
        int ab = CompMsrec(a, b), ba = CompMsrec(b, a);
        // Only the sign is reduced and checked; callers should not rely on the size of the answer.
        EXPECT_EQ((ab > 0) - (ab < 0), c.sign);
        EXPECT_EQ((ba > 0) - (ba < 0), -c.sign);
        FreeMsrec(&a);
        FreeMsrec(&b);
    }
    EXPECT_EQ(CompMsrec(nullptr, nullptr), 0);
}

TEST(Msrec, TextsCopiesAndMaking)
{
    Msrec *r = rec("\x82\xa3\xc2", "\x84\xa3");
    // A source inside the old text is kept; NULL clears and answers 1, an
    // empty text clears and answers 0.
    EXPECT_EQ(SetMsrec_Word(r, DragMsrec_Word(r) + 2), 1);
    // Of the bytes 82 a3 c2, the source started at the third. The setter therefore has to copy the
    // new text before it releases the old one.
    EXPECT_EQ(hex(DragMsrec_Word(r)), "c2");
    EXPECT_EQ(SetMsrec_SubWord(r, DragMsrec_SubWord(r)), 1);
    EXPECT_EQ(hex(DragMsrec_SubWord(r)), "84 a3");
    EXPECT_EQ(SetMsrec_SubWord(r, DragMsrec_SubWord(r) + 1), 1);
    EXPECT_EQ(hex(DragMsrec_SubWord(r)), "a3");
    // The output pointer starts out as the very string to be copied. The push must neither release
    // nor return it, so the result has equal text at a different address.
    char *out = DragMsrec_SubWord(r);
    EXPECT_EQ(PushMsrec_SubWord(r, &out), 1) << "the caller's string is the record's own";
    EXPECT_EQ(hex(out), "a3");
    EXPECT_NE(out, DragMsrec_SubWord(r));
    // This time the old string really is the caller's and is replaced by the new one, so a single
    // HGMemFree at the end is enough.
    EXPECT_EQ(PushMsrec_Word(r, &out), 1);
    EXPECT_EQ(hex(out), "c2");
    HGMemFree(out);
    EXPECT_EQ(SetMsrec_Word(r, ""), 0);
    EXPECT_EQ(DragMsrec_Word(r), nullptr);
    EXPECT_EQ(SetMsrec_Word(r, nullptr), 1);

    // Copies: both texts, the whole block and the owner; links as asked.
    Msrec *prev = rec("p"), *next = rec("n"), *up = rec("u");
    SetMsrec_Word(r, "w");
    r->Msrif.LocPos = 4;
    // The rule id, the position and one reserved slot act as probes: if a copy took over the block
    // only in part, one of them would be missing.
    SetSbrule_IntRuleID(DragMsrif_Sbrule(&r->Msrif), 250);
    r->Msrif.Res[2] = 77;
    MsdicH *owner = CreateMsdicH();
    SetMsrec_MsdicH(r, owner);
    // The links are set by hand and in one direction only, since prev, next and up do not point
    // back. The record was never added to owner either, so they have to be cleared again before
    // the records are freed.
    r->Prev = prev, r->Next = next, r->Parent = up, r->Left = prev, r->Right = next;
    // The three copiers differ only in the links they carry over: none, the list links, or the
    // list and tree links. The flags say which of them to expect.
    struct {
        Msrec *(*dup)(const Msrec *);
        bool list, tree;
    } dups[] = {{DupMsrec, false, false}, {DupMsrec_LinInfo, true, false},
                {DupMsrec_Full, true, true}};
    for (auto d : dups) {
        Msrec *c = d.dup(r);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->Word, "w");
        EXPECT_STREQ(c->SubWord, r->SubWord);
        // A shared substitute would be released twice, once with the copy and once with the
        // original.
        EXPECT_NE(c->SubWord, r->SubWord);
        EXPECT_EQ(c->Msrif.LocPos, 4);
        EXPECT_EQ(c->Msrif.Sbrule.IntRuleID, 250);
        EXPECT_EQ(c->Msrif.Res[2], 77);
        EXPECT_EQ(DragMsrec_MsdicH(c), owner);
        EXPECT_EQ(DragMsrec_Next(c), d.list ? next : nullptr);
        EXPECT_EQ(DragMsrec_Prev(c), d.list ? prev : nullptr);
        EXPECT_EQ(DragMsrec_Parent(c), d.tree ? up : nullptr);
        EXPECT_EQ(DragMsrec_Right(c), d.tree ? next : nullptr);
        FreeMsrec(&c);
    }
    // Clears the owner along with the list and tree links, after which the record stands alone.
    EXPECT_EQ(InitMsrec_LinkInfo(r), 1);
    EXPECT_EQ(DragMsrec_MsdicH(r), nullptr);
    EXPECT_EQ(DragMsrec_Left(r), nullptr);
    // A substitute that is an empty string cannot be copied.
    HGMemFree(r->SubWord);
    r->SubWord = static_cast<char *>(HGMemAlloc(1));
    // The copy as a whole is refused; no record with a missing substitute is handed out.
    EXPECT_EQ(DupMsrec(r), nullptr);
    Msrif m{};
    m.Pm_s = PUMSA_ENDING;
    EXPECT_EQ(SetMsrec_Msrif(r, &m), 1);
    EXPECT_EQ(DragMsrec_Msrif(r)->Pm_s, PUMSA_ENDING);
    // The block put in just before was zeroed, so its position was 0; reading -1 afterwards shows
    // that the reset restores defaults rather than zeros.
    EXPECT_EQ(ResetMsrec(r), 1);
    EXPECT_EQ(DragMsrec_SubWord(r), nullptr);
    EXPECT_EQ(GetMsrif_LocPos(&r->Msrif), -1);
    for (Msrec *x : {r, prev, next, up})
        FreeMsrec(&x);
    FreeMsdicH(&owner);

    // Made from a word alone: no substitute, no sound mark read.
    Msrec *j = MakeMsrec_JscString("+\x82\xa3");
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(hex(j->Word), "2b 82 a3");
    EXPECT_EQ(j->SubWord, nullptr);
    FreeMsrec(&j);
    EXPECT_EQ(MakeMsrec_JscString(""), nullptr);
    // The same text is read twice. Form 1 takes the mark and the letter together and yields the
    // single byte c5, while form 0 must give something else.
    std::string explicitJamo = "@G" + ksc("ㄴ");
    Msrec *ex = MakeMsrec_KscString(explicitJamo.c_str(), 1);
    Msrec *plain = MakeMsrec_KscString(explicitJamo.c_str(), 0);
    ASSERT_TRUE(ex && plain);
    EXPECT_EQ(hex(ex->Word), "c5") << "form 1 reads explicit jamo";
    EXPECT_NE(hex(plain->Word), "c5");
    FreeMsrec(&ex);
    FreeMsrec(&plain);
    Msrec *k = MakeMsrec_KscString(ksc("가").c_str(), 0);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(hex(k->Word), "82 a3");
    FreeMsrec(&k);
    EXPECT_EQ(MakeMsrec_KscString(nullptr, 0), nullptr);
    // k is already NULL here, and freeing it still answers 1. Only a missing address of the
    // pointer answers 0.
    EXPECT_EQ(FreeMsrec(&k), 1);
    EXPECT_EQ(FreeMsrec(nullptr), 0);
}

TEST(AddMsdicH_Msrec, OrdersByCompMsrecAndOwnsTheRecords)
{
    MsdicH *h = CreateMsdicH();
    // Same word and same position, so the part of speech has to decide: the noun goes before the
    // verb, although the verb is added first.
    Msrec *verb = rec("\x82\xad", "x", PUMSA_VERB), *noun = rec("\x82\xad", "y", PUMSA_NOUN);
    Msrec *first = rec("\x82\xa3"), *last = rec("\x84\xa3");
    for (Msrec *r : {verb, last, noun, first})
        ASSERT_EQ(AddMsdicH_Msrec(h, r), 1);
    EXPECT_EQ(list(h), (std::vector<const Msrec *>{first, noun, verb, last}));
    EXPECT_EQ(DragMsrec_MsdicH(noun), h);
    expectConsistent(h);
    // Two ways of counting: LocateMsdicH_Msrec starts at 0 and FindMsdicH_MsrecOrder at 1. The
    // last of the four records is 3 for the one and 4 for the other.
    EXPECT_EQ(LocateMsdicH_Msrec(h, 0), DragMsdicH_HeadMsrec(h));
    EXPECT_EQ(LocateMsdicH_Msrec(h, 3), last);
    EXPECT_EQ(LocateMsdicH_Msrec(h, 4), nullptr);
    EXPECT_EQ(LocateMsdicH_Msrec(h, -1), nullptr);
    EXPECT_EQ(DragMsdicH_LocWord(h, 2), verb->Word);
    EXPECT_EQ(FindMsdicH_MsrecOrder(h, DragMsdicH_HeadMsrec(h)), 1);
    EXPECT_EQ(FindMsdicH_MsrecOrder(h, last), 4);
    EXPECT_EQ(DragMsdicH_TailMsrec(h), last);

    // The four records are not freed one by one, because the dictionary owns them since they were
    // added.
    FreeMsdicH(&h);

    // A descent that outruns the record count finds a broken tree: a, b and c
    // added in order hang to the right of each other, and c is made to lead
    // back to a.
    h = CreateMsdicH();
    Msrec *a = rec("a"), *b = rec("b"), *c = rec("c"), *d = rec("d");
    for (Msrec *r : {a, b, c})
        AddMsdicH_Msrec(h, r);
    // The loop built below needs exactly this chain, so the test stops here if the tree has
    // another shape.
    ASSERT_EQ(a->Right, b);
    ASSERT_EQ(b->Right, c);
    c->Right = a;
    // d sorts after c, so the search for its place goes right from a to b to c and back to a. With
    // three records a longer path cannot be real, and the add answers 0 instead of running
    // forever.
    EXPECT_EQ(AddMsdicH_Msrec(h, d), 0);
    // The ring has to be opened before the check and the release below walk the tree.
    c->Right = nullptr;
    // A refused record was not taken over, so it is still the caller's to free.
    FreeMsrec(&d);
    expectConsistent(h);
    FreeMsdicH(&h);
}

TEST(FindMsdicH_Word, AnswersTheFirstRecordOnThePathNotOfTheRun)
{
    MsdicH *h = CreateMsdicH();
    Msrec *recs[3];
    // Three records with one word differ only in position, which fixes their order in the list as
    // 0, 1, 2.
    for (int i = 0; i < 3; ++i)
        AddMsdicH_Msrec(h, recs[i] = rec("\x88\xa3", "s", 1, i));
    // Centering makes the middle record the root. A search by word then meets record 1 first, so
    // callers who want the whole run of equal words have to look to both sides of the answer.
    ASSERT_EQ(CenteringMsdicH_TopMsrec(h), 1);
    EXPECT_EQ(DragMsdicH_TopRec(h), recs[1]);
    EXPECT_EQ(FindMsdicH_Word(h, "\x88\xa3"), recs[1]) << "the root, though record 0 comes first";
    EXPECT_EQ(FindMsdicH_Word(h, "\x88"), nullptr);
    EXPECT_EQ(FindMsdicH_Word(nullptr, "\x88\xa3"), nullptr);

    // The tree rebuilt by hand from the list.
    Msrec *head = DragMsdicH_HeadMsrec(h);
    int k = 0;
    // Of three records the second is the middle; k receives its place counted from 1, hence 2.
    EXPECT_EQ(GetMsdicH_MidTopMsrec(head, DragMsdicH_TailMsrec(h), 3, &k), recs[1]);
    EXPECT_EQ(k, 2);
    // Only the tree links are dropped. The list stays whole, and it is what BinizeMsdicH builds
    // the tree from again.
    EXPECT_EQ(UnlinkMsdicH_BinLink(h), 1);
    EXPECT_EQ(DragMsrec_Left(recs[1]), nullptr);
    EXPECT_EQ(BinizeMsdicH(head, DragMsdicH_TailMsrec(h), 3), recs[1]);
    EXPECT_EQ(DragMsrec_Left(recs[1]), recs[0]);
    FreeMsdicH(&h);
}

TEST(UnlinkMsdicH_Msrec, TakesOnlyRecordsOfItsOwnTree)
{
    MsdicH *h = CreateMsdicH(), *other = CreateMsdicH();
    for (int i = 0; i < 7; ++i)
        AddMsdicH_Msrec(h, rec(wordOf(i, 7)));
    // Balances the seven records, so that the root has children on both sides for the removal
    // further down.
    CenteringMsdicH_TopMsrec(h);
    // Twins of its records, in another dictionary and in none.
    Msrec *stranger = rec(wordOf(3, 7)), *leaf = rec(wordOf(1, 7)), *alone = rec(wordOf(5, 7));
    AddMsdicH_Msrec(other, stranger);
    AddMsdicH_Msrec(other, leaf);
    // Being the first record added to its dictionary, it has no parent, so a missing parent alone
    // must not pass for being the root of h.
    EXPECT_EQ(UnlinkMsdicH_Msrec(h, stranger), 0) << "the root of another dictionary";
    EXPECT_EQ(UnlinkMsdicH_Msrec(h, leaf), 0);
    EXPECT_EQ(UnlinkMsdicH_Msrec(h, alone), 0) << "in no dictionary";
    expectConsistent(other);
    expectConsistent(h);

    Msrec *top = DragMsdicH_TopRec(h);
    // A root with two children is the demanding case, since both subtrees have to be joined again
    // and the dictionary needs a new root.
    ASSERT_TRUE(top->Left && top->Right);
    ASSERT_EQ(UnlinkMsdicH_Msrec(h, top), 1);
    // The removed record keeps no links into the dictionary and belongs to the caller again; it is
    // freed at the end of the test.
    EXPECT_EQ(DragMsrec_Parent(top), nullptr);
    EXPECT_EQ(DragMsrec_Next(top), nullptr);
    EXPECT_EQ(UnlinkMsdicH_Msrec(h, top), 0) << "no longer in the dictionary";
    expectConsistent(h);
    Msrec *tail = DragMsdicH_TailMsrec(h);
    // Deleting goes further than unlinking: the record is freed too and the caller's pointer
    // cleared. Of seven records, five are left after the two removals.
    ASSERT_EQ(DelMsdicH_Msrec(h, &tail), 1);
    EXPECT_EQ(tail, nullptr);
    EXPECT_EQ(GetMsdicH_RecNum(h), 5);
    expectConsistent(h);
    Msrec *none = nullptr;
    // Nothing to delete counts as success.
    EXPECT_EQ(DelMsdicH_Msrec(h, &none), 1);
    for (Msrec *r : {top, alone})
        FreeMsrec(&r);
    FreeMsdicH(&other);
    FreeMsdicH(&h);
}

TEST(MakeMsdicH_RevMsrec, ReversesWordsByJamoCharactersKeepingSubstitutes)
{
    const std::vector<dictest::Reversal> cases = dictest::reversals();
    MsdicH *h = CreateMsdicH();
    for (const dictest::Reversal &c : cases)
        AddMsdicH_Msrec(h, rec(c.word, c.word));
    MsdicH *rev = MakeMsdicH_RevMsrec(h);
    ASSERT_NE(rev, nullptr);
    EXPECT_EQ(GetMsdicH_RecNum(rev), 4);
    for (const dictest::Reversal &c : cases) {
        Msrec *r = FindMsdicH_Word(rev, c.reversed.c_str());
        ASSERT_NE(r, nullptr) << hex(c.reversed);
        EXPECT_EQ(hex(r->SubWord), hex(c.word)) << "the substitute as it was";
        EXPECT_EQ(DragMsrec_MsdicH(r), rev);
    }
    expectConsistent(rev);
    FreeMsdicH(&rev);

    // A reversal that runs out of memory halfway has to answer NULL and not a shorter dictionary.
    // The count of 4 below shows that the first answer is complete, and h must remain usable
    // through the failed rounds.
    rev = afterFailures<MsdicH>([&] { return MakeMsdicH_RevMsrec(h); });
    EXPECT_EQ(GetMsdicH_RecNum(rev), 4);
    FreeMsdicH(&rev);
    Msrec *d = afterFailures<Msrec>([&] { return DupMsrec(DragMsdicH_HeadMsrec(h)); });
    EXPECT_NE(d, nullptr);
    FreeMsrec(&d);
    // Converted once outside the lambda, so the pointer stays valid through all rounds.
    std::string ga = ksc("가");
    d = afterFailures<Msrec>([&] { return MakeMsrec_KscString(ga.c_str(), 1); });
    EXPECT_NE(d, nullptr);
    FreeMsrec(&d);
    FreeMsdicH(&h);
}
