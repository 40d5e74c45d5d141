// Term attributes, terms and term lists: the checked setters, the style
// names, the records' words and copies, and every list operation with the
// list kept consistent.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mrsln.h"
#include "dict/_mrec.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "terms/_ptrec.h"
#include "terms/pt_ptth.h"

using ksptest::jsc;
using ksptest::jscText;
using ksptest::ksc;

namespace {

// The detail range depends on Ps: under 0 only Pse 0 is taken, under 1 the values 0 to 4, under 2
// the values 0 to 2. So Ps has to be set before Pse, as the loop does.
TEST(Prcif, PsAndPseAcceptValuesByStyle)
{
    // Rows: Ps, then the answer of SetPrcif_Pse for -1 .. 5.
    struct Case {
        int ps;
        int pse[7];
    } cases[] = {
        {0, {0, 1, 0, 0, 0, 0, 0}},
        {1, {0, 1, 1, 1, 1, 1, 0}},
        {2, {0, 1, 1, 1, 0, 0, 0}},
    };
    for (const Case &c : cases)
        for (int v = -1; v <= 5; ++v) {
            // A fresh record for each value, so that a Pse accepted in an earlier round cannot be
            // mistaken for the result of a refused one.
            Prcif a;
            ASSERT_EQ(InitPrcif(&a), 1);
            ASSERT_EQ(SetPrcif_Ps(&a, c.ps), 1);
            // Index v + 1 puts -1 at column 0. With Ps 2, Pse 2 reads pse[3], which is 1, and Pse
            // 3 reads pse[4], which is 0.
            EXPECT_EQ(SetPrcif_Pse(&a, v), c.pse[v + 1]) << "Ps " << c.ps << " Pse " << v;
            // A refused value must leave the 0 from InitPrcif in place, so v is expected back only
            // where the setter took it.
            EXPECT_EQ(GetPrcif_Pse(&a), c.pse[v + 1] ? v : 0) << "Ps " << c.ps << " Pse " << v;
        }
    Prcif a;
    ASSERT_EQ(InitPrcif(&a), 1);
    // 257 has the low byte 1, which would be a valid Ps, so the range has to be tested on the
    // whole int before it is narrowed to a byte.
    for (int v : {-1, 3, 256 + 1}) {
        EXPECT_EQ(SetPrcif_Ps(&a, v), 0) << v;
        EXPECT_EQ(GetPrcif_Ps(&a), 0) << v;
    }
    a.Ps = 3; // no operation stores it; no detail is taken under it
    // Even 0, which is taken under Ps 0, 1 and 2, is refused here.
    EXPECT_EQ(SetPrcif_Pse(&a, 0), 0);
    EXPECT_EQ(SetPrcif_Ps(nullptr, 1), 0);
    EXPECT_EQ(SetPrcif_Pse(nullptr, 0), 0);
}

TEST(Prcif, FieldsStoreAndCopy)
{
    Prcif *a = CreatePrcif();
    ASSERT_NE(a, nullptr);
    // Pos starts at -1 because 0 is a usable position: MakePrec_MiniWord accepts 0 and refuses -1.
    EXPECT_EQ(GetPrcif_Pos(a), -1);
    EXPECT_EQ(GetPrcif_Pm(a) + GetPrcif_Len(a) + static_cast<int>(GetPrcif_Id(a)), 0);
    // Byte fields keep the low byte.
    EXPECT_EQ(SetPrcif_Pm(a, 0x107), 1);
    // 0x107 is 263, and 263 - 256 leaves 7. The setter still answers 1, so a caller gets no sign
    // that the value was cut.
    EXPECT_EQ(GetPrcif_Pm(a), 7);
    EXPECT_EQ(SetPrcif_Pme(a, 48), 1);
    EXPECT_EQ(SetPrcif_Pmp(a, 300), 1);
    EXPECT_EQ(GetPrcif_Pmp(a), 300 - 256);
    EXPECT_EQ(SetPrcif_Pmpe(a, 5), 1);
    EXPECT_EQ(SetPrcif_Psp(a, 6), 1);
    // 255 is the largest value a byte field gives back unchanged.
    EXPECT_EQ(SetPrcif_Pspe(a, 255), 1);
    // Unlike the byte fields, Pcs keeps the full unsigned value; a byte would give back only 254.
    EXPECT_EQ(SetPrcif_Pcs(a, 0xfffffffeu), 1);
    EXPECT_EQ(SetPrcif_Pcse(a, 9), 1);
    EXPECT_EQ(SetPrcif_Pos(a, 12), 1);
    EXPECT_EQ(SetPrcif_Len(a, 4), 1);
    EXPECT_EQ(SetPrcif_Id(a, 77), 1);
    Prcif *d = DupPrcif(a);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(GetPrcif_Pme(d), 48);
    EXPECT_EQ(GetPrcif_Pmpe(d), 5);
    EXPECT_EQ(GetPrcif_Psp(d), 6);
    EXPECT_EQ(GetPrcif_Pspe(d), 255);
    EXPECT_EQ(GetPrcif_Pcs(d), 0xfffffffeu);
    EXPECT_EQ(GetPrcif_Pcse(d), 9u);
    EXPECT_EQ(GetPrcif_Pos(d), 12);
    EXPECT_EQ(GetPrcif_Len(d), 4);
    EXPECT_EQ(GetPrcif_Id(d), 77u);
    // Reset brings back the starting values, which means -1 for Pos and not 0.
    EXPECT_EQ(ResetPrcif(d), 1);
    EXPECT_EQ(GetPrcif_Pos(d), -1);
    EXPECT_EQ(GetPrcif_Pme(d), 0);
    EXPECT_EQ(FreePrcif(&a), 1);
    EXPECT_EQ(FreePrcif(&d), 1);
    // The first call has set d to null, and freeing a null record still answers 1. Only a null
    // address answers 0.
    EXPECT_EQ(FreePrcif(&d), 1);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(FreePrcif(nullptr), 0);
    EXPECT_EQ(DupPrcif(nullptr), nullptr);
    // A null record reads as position 0, not as the -1 of a fresh record, so the getter alone
    // cannot tell it from a term at position 0.
    EXPECT_EQ(GetPrcif_Pos(nullptr), 0);
}

// The name is looked up by the pair Ps/Pse, except under Ps 0, where any Pse in the rows, even 7,
// gives the same name. A pair without a name answers 0 and leaves an empty string.
TEST(Prcif, StylesAndTheirNames)
{
    struct Case {
        int ps, pse;
        const char *name; // UTF-8, "" for none
        int cpnoun, guess;
    } cases[] = {
        {0, 0, "무효", 0, 0},
        {0, 7, "무효", 0, 0},
        {1, 0, "분석어-무효", 0, 0},
        {1, 1, "분석어-단일어", 0, 0},
        {1, 2, "분석어-복합-단위어", 1, 0},
        {1, 3, "분석어-복합-단어", 1, 0},
        {1, 4, "분석어-복합-결합어", 1, 0},
        {1, 5, "", 0, 0},
        {2, 0, "추론어-무효", 0, 0},
        {2, 1, "추론어-단어", 0, 1},
        {2, 2, "추론어-분리어", 0, 1},
        {2, 3, "", 0, 0},
        {3, 1, "", 0, 0},
    };
    for (const Case &c : cases) {
        Prcif a;
        ASSERT_EQ(InitPrcif(&a), 1);
        // The fields are written directly because the setters refuse pairs such as 0/7, 1/5 and
        // 3/1, which the rows need.
        a.Ps = static_cast<unsigned char>(c.ps);
        a.Pse = static_cast<unsigned char>(c.pse);
        // The buffer starts non-empty so that a pair without a name is seen to clear it.
        char out[PTT_STYLE_MSG_SIZE] = "x";
        EXPECT_EQ(GetPtt_KscStyleMsg(&a, out), *c.name ? 1 : 0) << c.ps << "/" << c.pse;
        EXPECT_EQ(std::string(out), *c.name ? ksc(c.name) : "") << c.ps << "/" << c.pse;
        // Only Ps 1 with Pse 2 to 4 counts here; 1/1 has a name but is no compound.
        EXPECT_EQ(IsPrcif_CpNoun(&a), c.cpnoun) << c.ps << "/" << c.pse;
        // Only 2/1 and 2/2 answer 1. The invalid detail 2/0 has a name too, yet is not a guess.
        EXPECT_EQ(IsPrcif_Guess(&a), c.guess) << c.ps << "/" << c.pse;
    }
    char out[PTT_STYLE_MSG_SIZE] = "x";
    EXPECT_EQ(GetPtt_KscStyleMsg(nullptr, out), 0);
    EXPECT_EQ(std::string(out), "") << "emptied first";
    Prcif a;
    InitPrcif(&a);
    EXPECT_EQ(GetPtt_KscStyleMsg(&a, nullptr), 0);
    EXPECT_EQ(IsPrcif_CpNoun(nullptr), 0);
    EXPECT_EQ(IsPrcif_Guess(nullptr), 0);
}

// Frees the record at the end of a scope.
struct Term {
    Prec *p;
    explicit Term(Prec *p) : p(p) {}
    ~Term() { FreePrec(&p); }
    // Copying is off because two holders of one record would both free it.
    Term(const Term &) = delete;
    Term &operator=(const Term &) = delete;
};

std::string word(const Prec *p)
{
    // The record's own string is turned into UTF-8 here, so the result stays valid after the word
    // is replaced or the record freed.
    return jscText(DragPrec_Word(p));
}

TEST(Prec, MadeFromWords)
{
    Term a(MakePrec_Word(jsc("사과").c_str()));
    ASSERT_NE(a.p, nullptr);
    EXPECT_EQ(word(a.p), "사과");
    EXPECT_EQ(GetPrcif_Ps(a.p), 0);
    EXPECT_EQ(GetPrec_Pos(a.p), -1);
    EXPECT_EQ(GetPrec_MaID(a.p), 0);
    // A Prec is also a Prcif, which is why the attribute functions take a term directly. The
    // accessor gives that same object, not a copy.
    EXPECT_EQ(DragPrec_Prcif(a.p), static_cast<Prcif *>(a.p));
    Term k(MakePrec_KscWord(ksc("학교").c_str()));
    EXPECT_EQ(word(k.p), "학교");
    // The last two arguments are stored as Pos and Len. Position 0 is the lowest one accepted; -1
    // gives no record.
    Term m(MakePrec_MiniWord(jsc("학교").c_str(), 3, 4));
    EXPECT_EQ(GetPrec_Pos(m.p), 3);
    EXPECT_EQ(GetPrec_Len(m.p), 4);
    Term m0(MakePrec_MiniWord(jsc("학교").c_str(), 0, 4));
    EXPECT_NE(m0.p, nullptr);
    EXPECT_EQ(MakePrec_MiniWord(jsc("학교").c_str(), -1, 4), nullptr);
    EXPECT_EQ(MakePrec_Word(""), nullptr);
    EXPECT_EQ(MakePrec_Word(nullptr), nullptr);
    EXPECT_EQ(MakePrec_KscWord(""), nullptr);
    EXPECT_EQ(MakePrec_KscWord(nullptr), nullptr);

    // Words are replaced and handed out as copies.
    EXPECT_EQ(SetPrec_Word(a.p, jsc("배").c_str()), 1);
    EXPECT_EQ(word(a.p), "배");
    // The target already holds a string when it is passed in, to show that Push replaces the old
    // value. The later push without a word leaves it null, so nothing is left to free at the end.
    char *out = HGStrDup("old");
    EXPECT_EQ(PushPrec_Word(a.p, &out), 1);
    EXPECT_EQ(jscText(out), "배");
    EXPECT_NE(out, DragPrec_Word(a.p));
    EXPECT_EQ(SetPrec_Word(a.p, nullptr), 1);
    EXPECT_EQ(DragPrec_Word(a.p), nullptr);
    EXPECT_EQ(PushPrec_Word(a.p, &out), 1);
    EXPECT_EQ(out, nullptr) << "no word, no copy";
    // An empty word is stored as no word at all, just as null is, so readers have one case to test
    // and not two.
    EXPECT_EQ(SetPrec_Word(a.p, ""), 1);
    EXPECT_EQ(DragPrec_Word(a.p), nullptr);
    EXPECT_EQ(SetPrec_Word(nullptr, "x"), 0);
    EXPECT_EQ(PushPrec_Word(a.p, nullptr), 0);
    EXPECT_EQ(FreePrec(nullptr), 0);
    EXPECT_EQ(DragPrec_Word(nullptr), nullptr);
    EXPECT_EQ(GetPrec_MaID(nullptr), 0);
}

TEST(Prec, CopiesKeepAttributesAndDropLinksUnlessFull)
{
    PttH *h = CreatePttH();
    ASSERT_NE(h, nullptr);
    Term a(MakePrec_Word(jsc("먹다").c_str())), b(MakePrec_Word(jsc("가다").c_str()));
    ASSERT_TRUE(a.p && b.p);
    SetPrcif_Pm(a.p, 7);
    SetPrcif_Ps(a.p, 1);
    SetPrcif_Pse(a.p, 1);
    a.p->MaID = 3;
    // Both links point at b only to have a known non-null address to compare; b itself is not
    // linked back.
    a.p->Prev = b.p;
    a.p->Next = b.p;
    a.p->PttH = h;
    Term d(DupPrec(a.p));
    ASSERT_NE(d.p, nullptr);
    EXPECT_EQ(word(d.p), "먹다");
    // Each record needs its own string, since both are freed separately at the end of the scope.
    EXPECT_NE(DragPrec_Word(d.p), DragPrec_Word(a.p));
    EXPECT_EQ(GetPrcif_Pm(d.p), 7);
    EXPECT_EQ(GetPrcif_Pse(d.p), 1);
    EXPECT_EQ(GetPrec_MaID(d.p), 3);
    EXPECT_EQ(DragPrec_Prev(d.p), nullptr);
    EXPECT_EQ(DragPrec_Next(d.p), nullptr);
    EXPECT_EQ(DragPrec_PttH(d.p), nullptr);
    // The full copy repeats the link and handle addresses as they are, without copying what they
    // point to or joining any list.
    Term f(DupPrec_Full(a.p));
    ASSERT_NE(f.p, nullptr);
    EXPECT_EQ(DragPrec_Prev(f.p), b.p);
    EXPECT_EQ(DragPrec_Next(f.p), b.p);
    EXPECT_EQ(DragPrec_PttH(f.p), h);
    a.p->Prev = a.p->Next = nullptr;
    // A record without a word, or with an empty one, has no copy.
    Term none(CreatePrec());
    EXPECT_EQ(DupPrec(none.p), nullptr);
    // One byte has room for the terminator alone, so this word is empty but not null, a case that
    // a test for null would let through.
    none.p->Word = static_cast<char *>(HGMemAlloc(1));
    EXPECT_EQ(DupPrec(none.p), nullptr);
    EXPECT_EQ(DupPrec_Full(none.p), nullptr);
    EXPECT_EQ(DupPrec(nullptr), nullptr);
    EXPECT_EQ(ResetPrec(a.p), 1);
    EXPECT_EQ(DragPrec_Word(a.p), nullptr);
    EXPECT_EQ(GetPrcif_Pm(a.p), 0);
    // The records only point at the handle. The test made it, so the test frees it.
    FreePttH(&h);
}

// A morpheme list of the words, freed with the object.
struct Morphemes {
    Mrcln l;
    explicit Morphemes(std::initializer_list<const char *> words)
    {
        InitMrcln(&l);
        for (const char *w : words) {
            Mrec *r = MakeMrec_JscString(jsc(w).c_str());
            // Adopt appends a copy, so r still belongs to this loop and is freed below.
            EXPECT_EQ(AdoptMrcln_Mrec(&l, r), 1);
            FreeMrec(&r);
        }
    }
    // The list is a member and not on the heap, so only its contents are given back.
    ~Morphemes() { ResetMrcln(&l); }
    // The index counts from 0. The morpheme stays in the list and is valid only while this object
    // lives.
    Marec *at(int i) const { return LocateMrcln_Marec(&l, i); }
};

// The word is made by joining the morphemes from first to last and then adding the suffix: 0 to 1
// gives "한국" + "음식", and 0 to 2 with "다" gives "한국음식점다". Both ends have to be found in the list,
// in that order.
TEST(Prec, MadeFromMorphemes)
{
    PttH *h = CreatePttH();
    ASSERT_NE(h, nullptr);
    Morphemes m({"한국", "음식", "점"});
    // Same word as the first morpheme of m, so the refusal below shows that membership goes by the
    // record and not by its text.
    Morphemes other({"한국"});
    // Held in a variable that outlives the rows, because they keep only a pointer to its
    // characters.
    std::string da = jsc("다");
    struct Case {
        const char *name;
        int first, last;
        const char *suffix;
        const char *want; // nullptr: no record
    } cases[] = {
        {"one morpheme", 0, 0, nullptr, "한국"},
        {"one with a suffix", 1, 1, da.c_str(), "음식다"},
        {"a span", 0, 1, nullptr, "한국음식"},
        {"the whole list", 0, 2, da.c_str(), "한국음식점다"},
        {"the last before the first", 2, 1, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        Term t(MakePrec_Mrcln(h, &m.l, m.at(c.first), m.at(c.last), c.suffix));
        if (!c.want) {
            EXPECT_EQ(t.p, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(t.p, nullptr) << c.name;
        EXPECT_EQ(word(t.p), c.want) << c.name;
    }
    EXPECT_EQ(MakePrec_Mrcln(h, &m.l, other.at(0), m.at(1), nullptr), nullptr)
        << "the first not in the list";
    EXPECT_EQ(MakePrec_Mrcln(nullptr, &m.l, m.at(0), m.at(0), nullptr), nullptr);
    EXPECT_EQ(MakePrec_Mrcln(h, nullptr, m.at(0), m.at(0), nullptr), nullptr);
    EXPECT_EQ(MakePrec_Mrcln(h, &m.l, nullptr, m.at(0), nullptr), nullptr);
    EXPECT_EQ(MakePrec_Mrcln(h, &m.l, m.at(0), nullptr, nullptr), nullptr);
    FreePttH(&h);
}

// LinkNum, Head, Tail and the links agree, both ways.
void expectSound(const Prcln *l, const char *where)
{
    int n = 0;
    // After the walk prev is the last record visited, or null for an empty list, which is exactly
    // what Tail has to be.
    const Prec *prev = nullptr;
    // The walk follows Next and checks Prev at each step. A wrong link leaves this helper at once,
    // but the calling test goes on.
    for (const Prec *p = DragPrcln_Head(l); p; prev = p, p = p->Next, ++n)
        ASSERT_EQ(p->Prev, prev) << where << ": record " << n;
    EXPECT_EQ(GetPrcln_LinkNum(l), n) << where;
    EXPECT_EQ(DragPrcln_Tail(l), prev) << where;
}

// The words of a list joined by "|".
std::string words(const Prcln *l)
{
    std::string s;
    for (const Prec *p = DragPrcln_Head(l); p; p = p->Next)
        s += (s.empty() ? "" : "|") + word(p);
    return s;
}

// Frees the list at the end of a scope.
struct List {
    Prcln *l = CreatePrcln();
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    List() { EXPECT_NE(l, nullptr); }
    // Takes over a list made by a copy or sort. It may be null, so the tests check l before using
    // it.
    explicit List(Prcln *made) : l(made) {}
    ~List() { FreePrcln(&l); }
    List(const List &) = delete;
    List &operator=(const List &) = delete;
    // The record itself is linked, not a copy, so it belongs to the list afterwards and is not
    // freed here.
    void add(const char *w) { ASSERT_EQ(AddPrcln_Prec(l, MakePrec_Word(jsc(w).c_str())), 1); }
};

// A reading list of one made-up noun of the word.
Mrsln *readingsOf(const char *w)
{
    Mrsln *m = MakeMrsln_JscWord(jsc(w).c_str());
    Mrcln ci;
    InitMrcln(&ci);
    NewImportMrcln_JscString(&ci, jsc(w).c_str(), 0);
    Mares *r = MakeMares_Mrcln_ci(&ci);
    // Add links r into m, so only the working list ci is cleaned up below. The caller owns m.
    EXPECT_EQ(AddMrsln_Mares(m, r), 1);
    ResetMrcln(&ci);
    return m;
}

// The list takes the readings over.
int post(Prcln *l, Mrsln *m)
{
    // The address passed is that of this function's own parameter, so the caller's pointer is not
    // set to null. The tests therefore pass a fresh list straight in and keep no pointer to it.
    return PostPrcln_Mrsln(l, &m);
}

TEST(Prcln, AddsFindsAndRemovesTerms)
{
    List t;
    expectSound(t.l, "new");
    t.add("가");
    t.add("나");
    t.add("다");
    expectSound(t.l, "added");
    EXPECT_EQ(words(t.l), "가|나|다");
    Prec *na = LocatePrcln_Prec(t.l, 1);
    EXPECT_EQ(word(na), "나");
    EXPECT_EQ(LocatePrcln_Prec(t.l, 3), nullptr);
    EXPECT_EQ(LocatePrcln_Prec(t.l, -1), nullptr);
    EXPECT_EQ(FindPrcln_JscWord(t.l, jsc("다").c_str()), DragPrcln_Tail(t.l));
    EXPECT_EQ(FindPrcln_KscWord(t.l, ksc("나").c_str()), na);
    EXPECT_EQ(FindPrcln_JscWord(t.l, jsc("라").c_str()), nullptr);
    // FindPrcln_Order counts from 1 and LocatePrcln_Prec from 0: the record at index 1 has order
    // 2. That leaves 0 free to mean "not a member".
    EXPECT_EQ(FindPrcln_Order(t.l, na), 2);

    // A copy appended; the caller keeps its record.
    PttH *h = CreatePttH();
    Term own(MakePrec_Word(jsc("라").c_str()));
    // The handle is set only to show that the appended copy does not carry it over.
    own.p->PttH = h;
    ASSERT_EQ(AdoptPrcln_Prec(t.l, own.p), 1);
    EXPECT_EQ(FindPrcln_Order(t.l, own.p), 0);
    EXPECT_EQ(DragPrec_PttH(DragPrcln_Tail(t.l)), nullptr);
    expectSound(t.l, "adopted");

    // Linking clears the record's handle and links.
    Prec *p = MakePrec_Word(jsc("마").c_str());
    p->PttH = own.p->PttH;
    // A leftover Next would lead from the new tail to a record outside the list, so linking has to
    // clear it.
    p->Next = own.p;
    ASSERT_EQ(AddPrcln_Prec(t.l, p), 1);
    EXPECT_EQ(DragPrec_PttH(p), nullptr);
    EXPECT_EQ(DragPrec_Next(p), nullptr);
    expectSound(t.l, "linked");

    ASSERT_EQ(UnlinkPrcln_Prec(t.l, na), 1);
    expectSound(t.l, "unlinked");
    EXPECT_EQ(DragPrec_Prev(na), nullptr);
    EXPECT_EQ(DragPrec_Next(na), nullptr);
    EXPECT_EQ(UnlinkPrcln_Prec(t.l, na), 0) << "no longer a member";
    // The refused delete leaves na alone. Once unlinked, the record belongs to the caller, who
    // frees it on the next line.
    EXPECT_EQ(DelPrcln_Prec(t.l, &na), 0);
    FreePrec(&na);
    Prec *head = DragPrcln_Head(t.l);
    // Deleting removes and frees the record and clears the caller's pointer. "나" was unlinked
    // before, so "다" becomes the head.
    ASSERT_EQ(DelPrcln_Prec(t.l, &head), 1);
    EXPECT_EQ(head, nullptr);
    expectSound(t.l, "deleted");
    EXPECT_EQ(words(t.l), "다|라|마");

    // A term without a word ends a search.
    ASSERT_EQ(AddPrcln_Prec(t.l, CreatePrec()), 1);
    t.add("바");
    // "바" is in the list as its tail, but the record without a word stands before it.
    EXPECT_EQ(FindPrcln_JscWord(t.l, jsc("바").c_str()), nullptr);

    // Growing from another list and from itself.
    List other;
    other.add("사");
    other.add("아");
    ASSERT_EQ(GrowPrcln_Prec(t.l, other.l), 1);
    expectSound(t.l, "grown");
    // Three named terms, the one without a word and "바" make 5, and the two copies make 7.
    EXPECT_EQ(GetPrcln_LinkNum(t.l), 7);
    List empty;
    EXPECT_EQ(GrowPrcln_Prec(t.l, empty.l), 1);
    // The source gets longer while its own copies are appended, so the walk has to end at the old
    // tail: 2 terms become 4, not an endless list.
    ASSERT_EQ(GrowPrcln_Prec(other.l, other.l), 1);
    EXPECT_EQ(words(other.l), "사|아|사|아");
    expectSound(other.l, "grown from itself");

    // Only the terms go; the list object stays usable.
    ASSERT_EQ(FreePrcln_Prec(t.l), 1);
    expectSound(t.l, "emptied");
    EXPECT_EQ(AddPrcln_Prec(nullptr, nullptr), 0);
    EXPECT_EQ(FindPrcln_JscWord(nullptr, "x"), nullptr);
    EXPECT_EQ(FindPrcln_KscWord(t.l, nullptr), nullptr);
    FreePttH(&h);
}

// Both ways of adding first compare the count with Head. A head needs a count above 0, and a list
// without a head needs exactly 0.
TEST(Prcln, InconsistentListsTakeNoTerm)
{
    List t;
    t.add("가");
    for (int n : {0, -1}) {
        ASSERT_EQ(SetPrcln_LinkNum(t.l, n), 1);
        Prec *p = MakePrec_Word(jsc("나").c_str());
        EXPECT_EQ(AddPrcln_Prec(t.l, p), 0) << "a head with " << n;
        EXPECT_EQ(AddPrcln_PrecWordLen(t.l, p), 0) << "a head with " << n;
        // A refused record still belongs to the caller.
        FreePrec(&p);
    }
    // The true count is put back so that the list is consistent again when it is freed at the end
    // of the scope.
    ASSERT_EQ(SetPrcln_LinkNum(t.l, 1), 1);
    List e;
    ASSERT_EQ(SetPrcln_LinkNum(e.l, 2), 1);
    Prec *p = MakePrec_Word(jsc("나").c_str());
    EXPECT_EQ(AddPrcln_Prec(e.l, p), 0) << "no head with 2";
    EXPECT_EQ(AddPrcln_PrecWordLen(e.l, p), 0) << "no head with 2";
    FreePrec(&p);
    SetPrcln_LinkNum(e.l, 0);
}

TEST(Prcln, AppointKeepsOneTerm)
{
    List empty;
    Term other(MakePrec_Word(jsc("가").c_str()));
    EXPECT_EQ(AppointPrcln_PrecSolo(empty.l, other.p), 0) << "no term";

    // One term: the list as it is, readings and all, whatever is named.
    List one;
    one.add("나");
    ASSERT_EQ(post(one.l, readingsOf("나")), 1);
    Prec *only = DragPrcln_Head(one.l);
    // other is not a member, yet the answer is 1: with a single term the call neither looks at the
    // named record nor replaces the term.
    EXPECT_EQ(AppointPrcln_PrecSolo(one.l, other.p), 1);
    EXPECT_EQ(DragPrcln_Head(one.l), only);
    EXPECT_NE(DragPrcln_Mrsln(one.l), nullptr);

    // More: a copy of the member alone, the readings dropped.
    List more;
    more.add("가");
    more.add("나");
    more.add("다");
    ASSERT_EQ(post(more.l, readingsOf("가나다")), 1);
    EXPECT_EQ(AppointPrcln_PrecSolo(more.l, other.p), 0) << "not a member";
    EXPECT_EQ(GetPrcln_LinkNum(more.l), 3);
    Prec *na = LocatePrcln_Prec(more.l, 1);
    // A non-zero attribute, to show that the term left over keeps more than its word.
    SetPrcif_Pm(na, 7);
    // The remaining term is a copy, so na must not be used after this call; the checks below start
    // again from the head.
    EXPECT_EQ(AppointPrcln_PrecSolo(more.l, na), 1);
    expectSound(more.l, "appointed");
    EXPECT_EQ(words(more.l), "나");
    EXPECT_EQ(GetPrcif_Pm(DragPrcln_Head(more.l)), 7);
    EXPECT_EQ(DragPrcln_Mrsln(more.l), nullptr);
}

TEST(Prcln, OrderedByWordLengthStably)
{
    // Words of 4, 2 and 2 bytes, then 6, 2 and 4.
    List t;
    for (const char *w : {"가나", "다", "라", "마바사", "아", "자차"})
        t.add(w);
    // Sorting builds a new list with copies, which has to be freed separately from its source.
    List sorted(SortPrcln_PrecWordLen(t.l));
    ASSERT_NE(sorted.l, nullptr);
    expectSound(sorted.l, "sorted");
    // Each syllable takes two bytes. Terms of equal length keep their order: "다", "라", "아" with 2
    // bytes, then "가나" before "자차" with 4, then "마바사" with 6.
    EXPECT_EQ(words(sorted.l), "다|라|아|가나|자차|마바사");
    EXPECT_EQ(words(t.l), "가나|다|라|마바사|아|자차") << "the source stays";

    List ins;
    for (const char *w : {"가나", "다", "마바사", "라"}) {
        // A new term goes behind those of equal length: "라" lands after "다" but before the longer
        // "가나".
        ASSERT_EQ(AddPrcln_PrecWordLen(ins.l, MakePrec_Word(jsc(w).c_str())), 1);
        expectSound(ins.l, w);
    }
    EXPECT_EQ(words(ins.l), "다|라|가나|마바사");
    List empty;
    // An empty source gives an empty list; null is the answer only for a null source.
    List none(SortPrcln_PrecWordLen(empty.l));
    ASSERT_NE(none.l, nullptr);
    EXPECT_EQ(GetPrcln_LinkNum(none.l), 0);
    EXPECT_EQ(SortPrcln_PrecWordLen(nullptr), nullptr);
}

TEST(Prcln, ReadingsImportAndCopies)
{
    List t;
    t.add("가");
    Mrsln *m = readingsOf("사과");
    // Set stores a copy, so m is still the test's own and can be handed over by the Post call
    // below.
    ASSERT_EQ(SetPrcln_Mrsln(t.l, m), 1);
    ASSERT_NE(DragPrcln_Mrsln(t.l), nullptr);
    EXPECT_NE(DragPrcln_Mrsln(t.l), m) << "a copy";
    EXPECT_EQ(GetMrsln_LinkNum(DragPrcln_Mrsln(t.l)), 1);
    ASSERT_EQ(PostPrcln_Mrsln(t.l, &m), 1);
    EXPECT_EQ(m, nullptr) << "taken over";
    Mrsln *none = nullptr;
    // Posting a null list clears the readings and succeeds. Only a null address is refused.
    ASSERT_EQ(PostPrcln_Mrsln(t.l, &none), 1);
    EXPECT_EQ(DragPrcln_Mrsln(t.l), nullptr);
    ASSERT_EQ(SetPrcln_Mrsln(t.l, nullptr), 1);
    EXPECT_EQ(PostPrcln_Mrsln(t.l, nullptr), 0);

    ASSERT_EQ(post(t.l, readingsOf("사과")), 1);
    t.add("나");
    List d(DupPrcln(t.l));
    ASSERT_NE(d.l, nullptr);
    expectSound(d.l, "copied");
    EXPECT_EQ(words(d.l), "가|나");
    ASSERT_NE(DragPrcln_Mrsln(d.l), nullptr);
    // The copy has readings of its own, so either list can be reset without touching the other.
    EXPECT_NE(DragPrcln_Mrsln(d.l), DragPrcln_Mrsln(t.l));
    EXPECT_EQ(jscText(DragMrsln_JscWord(DragPrcln_Mrsln(d.l))), "사과");

    // Importing a word leaves one noun term and no readings; an empty word
    // leaves the list as it was.
    EXPECT_EQ(NewImportPrcln_JscString(t.l, ""), 0);
    EXPECT_EQ(GetPrcln_LinkNum(t.l), 2);
    EXPECT_NE(DragPrcln_Mrsln(t.l), nullptr);
    ASSERT_EQ(NewImportPrcln_JscString(t.l, jsc("하늘").c_str()), 1);
    expectSound(t.l, "imported");
    EXPECT_EQ(words(t.l), "하늘");
    EXPECT_EQ(GetPrcif_Pm(DragPrcln_Head(t.l)), 1);
    EXPECT_EQ(GetPrcif_Ps(DragPrcln_Head(t.l)), 0);
    EXPECT_EQ(DragPrcln_Mrsln(t.l), nullptr);

    // The new list holds a copy of the record, so the original stays linked in t.
    List one(MakePrcln(DragPrcln_Head(t.l)));
    ASSERT_NE(one.l, nullptr);
    EXPECT_EQ(words(one.l), "하늘");
    EXPECT_NE(DragPrcln_Head(one.l), DragPrcln_Head(t.l));
    EXPECT_EQ(MakePrcln(nullptr), nullptr);
    EXPECT_EQ(DupPrcln(nullptr), nullptr);
    ASSERT_EQ(ResetPrcln(d.l), 1);
    expectSound(d.l, "reset");
    EXPECT_EQ(DragPrcln_Mrsln(d.l), nullptr);
    Prcln *gone = nullptr;
    EXPECT_EQ(FreePrcln(&gone), 1);
    EXPECT_EQ(FreePrcln(nullptr), 0);
}

TEST(Prcln, CopiesFailCleanlyWithoutMemory)
{
    List t;
    for (const char *w : {"가나", "다", "라"})
        t.add(w);
    ASSERT_EQ(post(t.l, readingsOf("가나다라")), 1);
    // n is the number of allocations that succeed before one fails. Raising it by one each round
    // puts the failure at each allocation in turn, until both calls finish.
    for (int n = 0;; ++n) {
        HGMemFailAfter(n);
        // Both calls draw on the same count, so as n grows the failure moves on from the copy to
        // the sort.
        Prcln *d = DupPrcln(t.l), *s = SortPrcln_PrecWordLen(t.l);
        // Failing is switched off before the checks, which may need memory themselves.
        HGMemFailAfter(-1);
        bool done = d && s;
        if (d)
            expectSound(d, "copy");
        if (s)
            expectSound(s, "sorted");
        FreePrcln(&d);
        FreePrcln(&s);
        if (done)
            break;
        // Ends the test if the calls still fail after 1000 rounds, where the loop would otherwise
        // run forever.
        ASSERT_LT(n, 1000);
    }
    expectSound(t.l, "the source");
}

} // namespace
