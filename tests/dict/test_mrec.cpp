// Morpheme records and their attribute blocks: making, copying, freeing and
// ordering.
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "dict/_mrcif.h"
#include "dict/_mrec.h"
#include "dict/_mrec_k.h"
#include "dict/_semif.h"
#include "dict/_synif.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// Jamo-code words.
const char kHakgyo[] = "\x94\xa3\xc2\x82\xb3"; // 학교
const char kJip[] = "\x8e\xbd\xd3";            // 집
const char kSeoul[] = "\x8b\xa7\x8d\xb4\xc9";  // 서울

std::string word(const Mrec *rec)
{
    return rec && rec->Word ? std::string(rec->Word) : std::string("<none>");
}

// A null w leaves the record without a word. The result of SetMrcifPumsa is not checked, so pumsa
// has to be a code it accepts: 0 and 32, for example, are refused and would leave the part of
// speech at 0. The caller frees the record.
Mrec *recWith(const char *w, int locPos, int pumsa)
{
    Mrec *rec = CreateMrec();
    if (w)
        SetMrec_Word(rec, w);
    rec->LocPos = locPos;
    SetMrcifPumsa(rec, pumsa);
    return rec;
}

// The result is only an address to compare: no MdicH lives there, so it must not be dereferenced.
// The same int gives the same pointer each time, which lets a test recognise the owner it set.
MdicH *fakeDic(int &x)
{
    return reinterpret_cast<MdicH *>(&x);
}

// Runs `attempt` with the n-th allocation failing, n = 0, 1, ... until it
// succeeds; each failure must answer `failed` and leak nothing.
template <typename F>
int failEachAllocation(F attempt)
{
    // Since n allocations are let through before one fails, the n returned is the number of
    // allocations a successful attempt makes. The attempt returns true on success and must free
    // whatever it built, because it runs again for each n.
    int n = 0;
    for (;; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        bool ok = attempt();
        // Failing is switched off before the captured output is fetched, so the injected failure
        // touches nothing but the attempt.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (ok)
            return n;
        // Without this limit an attempt that fails for some other reason would loop forever.
        if (n > 50) {
            ADD_FAILURE() << "never succeeds";
            return n;
        }
    }
}

TEST(Mrcif, FreshBlockAndOneFieldAccessors)
{
    Mrcif *m = CreateMrcif();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GetMrcif_RecSt(m), 'i');
    EXPECT_EQ(GetMrcif_LocPos(m), -1);
    EXPECT_EQ(GetMrcifPumsa(m), 0);
    EXPECT_EQ(GetMrcif_EditID(m), 0);
    EXPECT_EQ(SetMrcif_RecSt(m, 'd'), 1);
    EXPECT_EQ(SetMrcif_Tyear(m, 99), 1);
    EXPECT_EQ(SetMrcif_Tmonth(m, 12), 1);
    EXPECT_EQ(SetMrcif_Tdate(m, 31), 1);
    EXPECT_EQ(SetMrcif_LocPos(m, 7), 1);
    // A negative edit id is refused with 0, while the next line shows a positive one accepted.
    EXPECT_EQ(SetMrcif_EditID(m, -1), 0);
    EXPECT_EQ(SetMrcif_EditID(m, 5), 1);
    // Seven different values that add up to 28, so one sum covers all seven getters below.
    m->Expn = 1, m->Conn = 2, m->Furt = 3, m->InxI = 4, m->bRes = 5, m->usRH = 6, m->usRL = 7;
    EXPECT_EQ(GetMrcif_RecSt(m), 'd');
    // Packs the date as yymmdd: 99 * 10000 + 12 * 100 + 31 = 991231.
    EXPECT_EQ(GetMrcif_Tyear(m) * 10000 + GetMrcif_Tmonth(m) * 100 + GetMrcif_Tdate(m), 991231);
    EXPECT_EQ(GetMrcif_LocPos(m), 7);
    EXPECT_EQ(GetMrcif_EditID(m), 5);
    EXPECT_EQ(GetMrcif_Expn(m) + GetMrcif_Conn(m) + GetMrcif_Furt(m) + GetMrcif_InxI(m) +
                  GetMrcif_bRes(m) + GetMrcif_usRH(m) + GetMrcif_usRL(m),
              28);
    m->PostRes.Word1 = 1, m->PostRes.Word2 = 2, m->PostRes.Word3 = 3;
    EXPECT_EQ(InitMrcif_PostRes(m), 1);
    EXPECT_EQ(m->PostRes.Word1 + m->PostRes.Word2 + m->PostRes.Word3, 0u);
    // Clearing PostRes must leave the rest of the block alone, so LocPos still holds the 7 set
    // earlier. ResetMrcif below is the call that takes it back to -1.
    EXPECT_EQ(GetMrcif_LocPos(m), 7);
    m->Minf = 0x21;
    EXPECT_EQ(ResetMrcif(m), 1);
    EXPECT_EQ(GetMrcif_LocPos(m), -1);
    EXPECT_EQ(GetMrcif_Minf(m), 0);
    EXPECT_EQ(FreeMrcif(&m), 1);
    EXPECT_EQ(m, nullptr);
    // Freeing through a pointer that is already null counts as success, so cleanup may run twice.
    // Only a missing pointer address answers 0.
    EXPECT_EQ(FreeMrcif(&m), 1);
    EXPECT_EQ(FreeMrcif(nullptr), 0);

    // Getters given no block answer what a fresh block would hold, 'i', -1 and 0, while the setter
    // and InitMrcif report failure with 0.
    EXPECT_EQ(GetMrcif_RecSt(nullptr), 'i');
    EXPECT_EQ(GetMrcif_LocPos(nullptr), -1);
    EXPECT_EQ(GetMrcif_Minf(nullptr), 0);
    EXPECT_EQ(SetMrcif_LocPos(nullptr, 1), 0);
    EXPECT_EQ(InitMrcif(nullptr), 0);
}

TEST(Mrcif, TimeInfoValidity)
{
    // The accepted ranges are year 1 to 100, month 1 to 12 and day 1 to 31. Each rejected case
    // breaks just one field, one step outside its range, so every limit is tested by itself.
    struct Case {
        int y, mo, d, valid;
    } cases[] = {{1, 1, 1, 1}, {100, 12, 31, 1}, {0, 5, 5, 0}, {101, 5, 5, 0},
                 {5, 0, 5, 0}, {5, 13, 5, 0}, {5, 5, 0, 0}, {5, 5, 32, 0}};
    for (const Case &c : cases) {
        Mrcif m;
        InitMrcif(&m);
        m.Tyear = static_cast<unsigned char>(c.y);
        m.Tmonth = static_cast<unsigned char>(c.mo);
        m.Tdate = static_cast<unsigned char>(c.d);
        EXPECT_EQ(IsValidMrcif_TimeInfo(&m), c.valid) << c.y << "-" << c.mo << "-" << c.d;
    }
    EXPECT_EQ(IsValidMrcif_TimeInfo(nullptr), 0);
}

TEST(Mrcif, PartOfSpeechSoundAndAllomorphShareMinf)
{
    Mrcif m;
    InitMrcif(&m);
    // Minf packs three things: the low five bits hold the part of speech, 0x60 the sound and 0x80
    // the allomorph state. 0xe1 is therefore part of speech 1 with all upper bits set, and storing
    // 30 (0x1e) gives 0xe0 | 0x1e = 0xfe.
    m.Minf = 0xe1;
    EXPECT_EQ(SetMrcifPumsa(&m, 0), 0);
    EXPECT_EQ(SetMrcifPumsa(&m, 32), 0);
    EXPECT_EQ(SetMrcifPumsa(&m, 30), 1);
    EXPECT_EQ(m.Minf, 0xfe) << "keeps the sound and allomorph bits";
    // 0x107 is above 31, yet it is accepted because only its low byte, 7, is looked at.
    EXPECT_EQ(SetMrcifPumsa(&m, 0x107), 1) << "the code's low byte";
    EXPECT_EQ(GetMrcifPumsa(&m), 7);
    EXPECT_EQ(GetMrcifSound(&m), 96);
    EXPECT_EQ(IsMrcifAlloState(&m), 1);

    // The sound bits are set here but read as 0, because part of speech 25 lies in the range
    // without a sound. Setting one is refused as well and leaves the byte as it was.
    m.Minf = 0x60 | 25;
    EXPECT_EQ(GetMrcifSound(&m), 0) << "parts of speech 21..28 keep no sound";
    EXPECT_EQ(SetMrcifSound(&m, 32), 0);
    EXPECT_EQ(m.Minf, 0x60 | 25);
    // 29 is the first code past that range, so the sound is stored and read back again.
    m.Minf = 29;
    EXPECT_EQ(SetMrcifSound(&m, 32), 1);
    EXPECT_EQ(GetMrcifSound(&m), 32);
    EXPECT_EQ(SetMrcifPumsa(nullptr, 1), 0);
}

TEST(Mrcif, ClassPredicatesOverEveryPartOfSpeech)
{
    // The five bits allow 32 codes, and all are tried, including the unassigned 0. The upper three
    // bits are set as well, so a predicate that forgot to mask them would give wrong answers.
    for (int p = 0; p < 32; ++p) {
        SCOPED_TRACE(p);
        Mrcif m;
        InitMrcif(&m);
        m.Minf = static_cast<unsigned char>(0xe0 | p);
        bool bound = p == 10 || (p >= 12 && p <= 18);
        bool verb = p == 7 || p == 8 || p == 11;
        bool noun = p == 1 || p == 19;
        EXPECT_EQ(IsMrcifBoundMorp(&m), bound ? 1 : 0);
        EXPECT_EQ(IsMrcifFreeMorp(&m), bound ? 0 : 1);
        EXPECT_EQ(IsMrcifVerb(&m), verb ? 1 : 0);
        // Adding 0x100 checks that the code is cut to its low byte, as in SetMrcifPumsa.
        EXPECT_EQ(IsPumsa_Verb(p + 0x100), verb ? 1 : 0);
        EXPECT_EQ(IsMrcifNounStylePumsa(&m), noun ? 1 : 0);
        EXPECT_EQ(IsPumsa_Noun(p), noun ? 1 : 0);
        EXPECT_EQ(IsMrcifSuffixNoun(&m), p == 19 ? 1 : 0);
    }
    // For a real block exactly one of free and bound holds. Without a block both answer 0, so one
    // must not be computed as the plain negation of the other.
    EXPECT_EQ(IsMrcifFreeMorp(nullptr), 0);
    EXPECT_EQ(IsMrcifBoundMorp(nullptr), 0);
}

TEST(Mrec, FreshRecord)
{
    Mrec *rec = CreateMrec();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(GetMrcifPumsa(rec), 0);
    EXPECT_EQ(GetMrcif_LocPos(rec), -1);
    EXPECT_EQ(GetMrcif_RecSt(rec), 'i');
    EXPECT_EQ(DragMrec_Word(rec), nullptr);
    EXPECT_EQ(GetMrcifSound(rec), 0);
    // Part of speech 0, which a fresh record has, does accept a sound.
    EXPECT_EQ(SetMrcifSound(rec, 64), 1);
    // The attribute block is the base part of the record, not a separate allocation, which is why
    // the Mrcif functions take a record directly.
    EXPECT_EQ(DragMrec_Mrcif(rec), static_cast<Mrcif *>(rec));
    EXPECT_EQ(FreeMrec(&rec), 1);
    EXPECT_EQ(rec, nullptr);
    EXPECT_EQ(FreeMrec(&rec), 1);
    EXPECT_EQ(FreeMrec(nullptr), 0);
}

TEST(Mrec, MakeFromJamoCodeTakesSoundMarks)
{
    // A leading '+', '-' or '*' sets sound 32, 64 or 96 and is dropped from the word. It overrides
    // the ending: 학교 gets 64 by itself but 32 after '+'. Without a mark the last jamo decides, so
    // 집 gets 32 and 서울 gets 96. Only one mark is taken, so "++" leaves the word "+", and a mark
    // with nothing behind it makes no record.
    struct Case {
        const char *text;
        const char *word; // null: no record
        int sound;
    } cases[] = {
        {"+", nullptr, 0},
        {"-", nullptr, 0},
        {"", nullptr, 0},
        {"+\x94\xa3\xc2\x82\xb3", kHakgyo, 32},
        {"-\x8e\xbd\xd3", kJip, 64},
        {"*\x94\xa3\xc2\x82\xb3", kHakgyo, 96},
        {kHakgyo, kHakgyo, 64},
        {kJip, kJip, 32},
        {kSeoul, kSeoul, 96},
        {"++", "+", 32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hex(c.text));
        Mrec *rec = MakeMrec_JscString(c.text);
        if (!c.word) {
            EXPECT_EQ(rec, nullptr);
            continue;
        }
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(hex(word(rec)), hex(c.word));
        EXPECT_EQ(GetMrcifSound(rec), c.sound);
        EXPECT_EQ(GetMrcifPumsa(rec), 0);
        FreeMrec(&rec);
    }
    EXPECT_EQ(MakeMrec_JscString(nullptr), nullptr);
}

TEST(Mrec, MakeFromKsText)
{
    Mrec *rec = MakeMrec_KscString(ksc("학교").c_str(), 0);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(hex(word(rec)), hex(kHakgyo));
    EXPECT_EQ(GetMrcifSound(rec), 64);
    FreeMrec(&rec);

    // 철수 ends in a vowel just as 학교 does, which got 64 above, so the 32 can only come from the
    // mark. The mark leaves no byte in the converted word.
    rec = MakeMrec_KscString(("+" + ksc("철수")).c_str(), 0);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(hex(word(rec)), "90 a7 c9 8b b4");
    EXPECT_EQ(GetMrcifSound(rec), 32);
    FreeMrec(&rec);

    // "@" G ㄴ: the explicit jamo form, only with form 1.
    std::string explicitJamo = "@G" + ksc("ㄴ");
    rec = MakeMrec_KscString(explicitJamo.c_str(), 1);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(hex(word(rec)), "c5");
    FreeMrec(&rec);
    // With form 0 the same text still makes a record, but its word is something other than the
    // single jamo.
    rec = MakeMrec_KscString(explicitJamo.c_str(), 0);
    ASSERT_NE(rec, nullptr);
    EXPECT_NE(hex(word(rec)), "c5");
    FreeMrec(&rec);

    EXPECT_EQ(MakeMrec_KscString("", 0), nullptr);
    EXPECT_EQ(MakeMrec_KscString(nullptr, 0), nullptr);
}

TEST(Mrec, MakeSurvivesEveryAllocationFailure)
{
    failEachAllocation([] {
        Mrec *rec = MakeMrec_JscString("*\x94\xa3\xc2\x82\xb3");
        bool ok = rec != nullptr;
        // After a failed make rec is null, which FreeMrec accepts, so both outcomes share one
        // path.
        FreeMrec(&rec);
        return ok;
    });
    std::string text = ksc("학교");
    int n = failEachAllocation([&] {
        Mrec *rec = MakeMrec_KscString(text.c_str(), 0);
        bool ok = rec != nullptr;
        FreeMrec(&rec);
        return ok;
    });
    EXPECT_GE(n, 2) << "conversion, record and word each allocate";
}

// Word order first (unsigned jamo-code bytes, shorter first), then LocPos,
// then part of speech.
TEST(Mrec, CompareOrdersByWordThenLocPosThenPartOfSpeech)
{
    // 고 has the higher LocPos yet sorts before 과, since the word decides first. 각 is longer than 개
    // but sorts first because a3 < a4 settles it before length counts. "TV" needs unsigned bytes:
    // as a signed char, 0x82 would be negative and come before 'T'. Comparing INT_MIN with INT_MAX
    // rules out plain subtraction, which would overflow. A missing word sorts before any present
    // one, and two missing words fall through to LocPos.
    struct Case {
        const char *a;
        int aPos, aPum;
        const char *b;
        int bPos, bPum;
        int sign;
    } cases[] = {
        {"\x82\xa3", -1, 1, "\x82\xa3\x84\xa3", 0, 1, -1},        // 가 < 가나
        {"\x82\xad\xa3", 0, 1, "\x82\xad\xc2", 0, 1, -1},         // 과 < 곡
        {"\x82\xad", 5, 1, "\x82\xad\xa3", 0, 1, -1},             // 고 < 과
        {"TV", 9, 1, "\x82\xa3", 0, 1, -1},                       // ASCII first
        {"\x82\xa3\xc2", 0, 1, "\x82\xa4", 0, 1, -1},             // 각 < 개
        {kJip, 4, 1, kJip, 2, 1, 1},
        {kJip, 2, 7, kJip, 2, 1, 1},
        {kJip, 2, 1, kJip, 2, 7, -1},
        {kJip, 2, 12, kJip, 2, 12, 0},
        {kJip, INT_MIN, 1, kJip, INT_MAX, 1, -1},
        {kJip, INT_MAX, 1, kJip, -1, 1, 1},
        {nullptr, 5, 1, kJip, 0, 1, -1},
        {kJip, 0, 1, nullptr, 5, 1, 1},
        {nullptr, 5, 1, nullptr, 3, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hex(c.a ? c.a : "") + " / " + hex(c.b ? c.b : ""));
        Mrec *a = recWith(c.a, c.aPos, c.aPum);
        Mrec *b = recWith(c.b, c.bPos, c.bPum);
        int d = CompMrec(a, b);
        // Only the sign of the result is relied on, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((d > 0) - (d < 0), c.sign);
        // Swapping the arguments must flip the sign, otherwise the order could not be used for
        // sorting or searching.
        int r = CompMrec(b, a);
        EXPECT_EQ((r > 0) - (r < 0), -c.sign);
        FreeMrec(&a);
        FreeMrec(&b);
    }
    Mrec *a = recWith(kJip, 0, 1);
    // With a null record the answer is 0, the same as for equal records, so callers cannot tell
    // the two apart by the result.
    EXPECT_EQ(CompMrec(a, nullptr), 0);
    EXPECT_EQ(CompMrec_Word(nullptr, a), 0);
    FreeMrec(&a);
}

// Fills every kind of content a copy has to deal with: attributes, word, both blocks, owner and
// links. SynRes[123] and SemRes[127] are set so that a copy cut short would show. The links point
// back at the record itself, which gives them a recognisable value without building neighbours.
// The int passed as owner only lends its address.
Mrec *fullRecord(int &owner)
{
    Mrec *rec = recWith(kHakgyo, 3, 1);
    rec->Expn = 0x11;
    rec->CpnounInfo[3] = 9;
    rec->EditID = 42;
    rec->Synif = CreateSynif();
    rec->Synif->SynID = 263;
    rec->Synif->SynRes[123] = 0x5a;
    rec->Semif = CreateSemif();
    rec->Semif->SemRes[0] = 0xa5;
    rec->Semif->SemRes[127] = 0x3c;
    SetMrec_MdicH(rec, fakeDic(owner));
    rec->Prev = rec->Next = rec->Parent = rec->Left = rec->Right = rec;
    return rec;
}

TEST(Mrec, DupCopiesDeeplyWithTheLinksAsked)
{
    int owner = 0;
    Mrec *rec = fullRecord(owner);
    struct Case {
        Mrec *(*dup)(const Mrec *);
        bool list, tree;
    } cases[] = {{DupMrec, false, false}, {DupMrec_LinInfo, true, false}, {DupMrec_Full, true, true}};
    // The three variants differ only in links: DupMrec copies none, DupMrec_LinInfo adds Prev and
    // Next, and DupMrec_Full adds the tree links too. The owner pointer is carried over by all of
    // them.
    for (const Case &c : cases) {
        Mrec *d = c.dup(rec);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::memcmp(static_cast<Mrcif *>(d), static_cast<Mrcif *>(rec), sizeof(Mrcif)), 0);
        // The word and both blocks need their own memory, because FreeMrec on the copy releases
        // them while the source goes on being used in the next round.
        ASSERT_NE(d->Word, rec->Word);
        EXPECT_EQ(word(d), word(rec));
        ASSERT_NE(d->Synif, nullptr);
        ASSERT_NE(d->Synif, rec->Synif);
        EXPECT_EQ(std::memcmp(d->Synif, rec->Synif, sizeof(Synif)), 0);
        ASSERT_NE(d->Semif, nullptr);
        ASSERT_NE(d->Semif, rec->Semif);
        EXPECT_EQ(std::memcmp(d->Semif, rec->Semif, sizeof(Semif)), 0);
        EXPECT_EQ(DragMrec_MdicH(d), fakeDic(owner));
        // A copied link still points where the source's link did, here at rec, and not at the
        // copy.
        EXPECT_EQ(DragMrec_Prev(d), c.list ? rec : nullptr);
        EXPECT_EQ(DragMrec_Next(d), c.list ? rec : nullptr);
        EXPECT_EQ(DragMrec_Parent(d), c.tree ? rec : nullptr);
        EXPECT_EQ(DragMrec_Left(d), c.tree ? rec : nullptr);
        EXPECT_EQ(DragMrec_Right(d), c.tree ? rec : nullptr);
        FreeMrec(&d);
    }
    FreeMrec(&rec);

    Mrec *bare = CreateMrec();
    Mrec *d = DupMrec(bare);
    ASSERT_NE(d, nullptr) << "a record without a word copies";
    EXPECT_EQ(d->Word, nullptr);
    EXPECT_EQ(d->Synif, nullptr);
    FreeMrec(&d);
    // The word is placed by hand because SetMrec_Word stores null when given an empty string.
    bare->Word = static_cast<char *>(HGMemAlloc(1));
    EXPECT_EQ(DupMrec(bare), nullptr) << "an empty word does not";
    FreeMrec(&bare);
    EXPECT_EQ(DupMrec(nullptr), nullptr);
}

TEST(Mrec, DupSurvivesEveryAllocationFailure)
{
    int owner = 0;
    Mrec *rec = fullRecord(owner);
    int n = failEachAllocation([&] {
        Mrec *d = DupMrec_Full(rec);
        bool ok = d != nullptr;
        FreeMrec(&d);
        return ok;
    });
    // Runs 0 to 3 each fail one of the four allocations, and the run with n = 4 is the first to
    // get through.
    EXPECT_EQ(n, 4) << "record, word, synonym and semantic blocks";
    FreeMrec(&rec);
}

TEST(Mrec, SetWordCopiesBeforeItReleases)
{
    Mrec *rec = recWith(kHakgyo, 0, 1);
    // The source is the very string about to be replaced, so releasing it before copying would
    // read freed memory.
    EXPECT_EQ(SetMrec_Word(rec, rec->Word), 1) << "onto itself";
    EXPECT_EQ(hex(word(rec)), hex(kHakgyo));
    // The word is 94 a3 c2 82 b3, so starting at offset 3 leaves 82 b3, its second syllable.
    EXPECT_EQ(SetMrec_Word(rec, rec->Word + 3), 1) << "from inside the old word";
    EXPECT_EQ(hex(word(rec)), "82 b3");

    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    EXPECT_EQ(SetMrec_Word(rec, kSeoul), 0);
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(hex(word(rec)), "82 b3") << "a failed copy keeps the old word";

    // An empty string answers 0 but still clears the word, unlike a failed allocation, which also
    // answers 0 and keeps it. Passing null is the regular way to clear and answers 1.
    EXPECT_EQ(SetMrec_Word(rec, ""), 0);
    EXPECT_EQ(rec->Word, nullptr);
    SetMrec_Word(rec, kJip);
    EXPECT_EQ(SetMrec_Word(rec, nullptr), 1);
    EXPECT_EQ(rec->Word, nullptr);
    EXPECT_EQ(SetMrec_Word(nullptr, kJip), 0);
    FreeMrec(&rec);
}

TEST(Mrec, PushWordReplacesTheCallersString)
{
    Mrec *rec = recWith(kSeoul, 0, 1);
    // The string handed in must come from HGMemAlloc or be null, since PushMrec_Word takes it over
    // and puts a new copy in its place.
    char *out = static_cast<char *>(HGMemAlloc(8));
    EXPECT_EQ(PushMrec_Word(rec, &out), 1);
    ASSERT_NE(out, nullptr);
    EXPECT_NE(out, rec->Word);
    EXPECT_STREQ(out, kSeoul);

    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    char *kept = out;
    EXPECT_EQ(PushMrec_Word(rec, &out), 0);
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, kept) << "a failed copy leaves the caller's string";
    HGMemFree(out);

    // Here the caller's pointer is the record's own word. Releasing it as an old string would
    // leave rec->Word dangling, so the record must keep it while the caller gets a separate copy.
    out = rec->Word;
    EXPECT_EQ(PushMrec_Word(rec, &out), 1) << "the record's own word is not freed";
    EXPECT_STREQ(rec->Word, kSeoul);
    EXPECT_NE(out, rec->Word);
    EXPECT_STREQ(out, kSeoul);

    Mrec *bare = CreateMrec();
    // A record without a word succeeds and sets the caller's pointer to null, so nothing is left
    // for the test to free.
    EXPECT_EQ(PushMrec_Word(bare, &out), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(PushMrec_Word(bare, nullptr), 0);
    FreeMrec(&bare);
    FreeMrec(&rec);
}

TEST(Mrec, SetMrcifCopiesTheWholeBlock)
{
    Mrec *rec = recWith(kJip, 2, 1);
    Mrcif m;
    InitMrcif(&m);
    // 0x27 is sound 32 together with part of speech 7. The other fields differ from those of the
    // record too, so a partial copy would fail the byte comparison.
    m.Minf = 0x27;
    m.LocPos = 9;
    m.EditID = 3;
    m.CpnounInfo[6] = 4;
    EXPECT_EQ(SetMrec_Mrcif(rec, &m), 1);
    EXPECT_EQ(std::memcmp(static_cast<Mrcif *>(rec), &m, sizeof m), 0);
    EXPECT_EQ(hex(word(rec)), hex(kJip)) << "the word stays";
    // Source and target are the same block here, and the values must survive.
    EXPECT_EQ(SetMrec_Mrcif(rec, rec), 1);
    EXPECT_EQ(GetMrcif_LocPos(rec), 9);
    EXPECT_EQ(SetMrec_Mrcif(rec, nullptr), 0);
    FreeMrec(&rec);
}

TEST(Mrec, WordJamoByteAndSound)
{
    // A negative index reads the last byte, however negative it is: -5 on a two-byte word still
    // gives a3. An index at or past the end gives 0, and so does a byte that is not a jamo code,
    // such as the 'b' of "ab" or a closing 0x31.
    struct Case {
        const char *w;
        int i, byte;
    } cases[] = {
        {kJip, -1, 0xd3},   {kJip, 0, 0x8e},  {kJip, 1, 0xbd}, {kJip, 3, 0},
        {kJip, 99, 0},      {"ab", -1, 0},    {"\x94\xa3", -5, 0xa3},
        {"\xe0\xd9\x31", -1, 0}, {"\xe0\x94\xa3", -1, 0xa3}, // payload bytes look like jamo
    };
    for (const Case &c : cases) {
        Mrec *rec = recWith(c.w, 0, 1);
        EXPECT_EQ(GetMrec_WordJscode(rec, c.i), c.byte) << hex(c.w) << " at " << c.i;
        FreeMrec(&rec);
    }
    Mrec *bare = CreateMrec();
    EXPECT_EQ(GetMrec_WordJscode(bare, -1), 0);
    // No word means no sound, so 0 is returned. For real words the results match those
    // MakeMrec_JscString gives to unmarked text, 96 for 서울 and 64 for 학교.
    EXPECT_EQ(ThinkMrecSound(bare), 0);
    SetMrec_Word(bare, kSeoul);
    EXPECT_EQ(ThinkMrecSound(bare), 96);
    SetMrec_Word(bare, kHakgyo);
    EXPECT_EQ(ThinkMrecSound(bare), 64);
    FreeMrec(&bare);
    EXPECT_EQ(ThinkMrecSound(nullptr), 0);
    EXPECT_EQ(GetMrec_WordJscode(nullptr, 0), 0);
}

TEST(Mrec, LinksAndOwner)
{
    int owner = 0;
    Mrec *rec = fullRecord(owner);
    // A null owner is refused and the old one stays. Taking the owner away is done by
    // InitMrec_LinkInfo further down.
    EXPECT_EQ(SetMrec_MdicH(rec, nullptr), 0);
    EXPECT_EQ(DragMrec_MdicH(rec), fakeDic(owner));
    EXPECT_EQ(DragMrec_Synif(rec), rec->Synif);
    EXPECT_EQ(DragMrec_Semif(rec), rec->Semif);
    // The three resets widen step by step. InitMrec_LinLink clears Prev and Next only,
    // InitMrec_BinLink clears the tree links but keeps the owner, and InitMrec_LinkInfo clears the
    // owner as well.
    EXPECT_EQ(InitMrec_LinLink(rec), 1);
    EXPECT_EQ(rec->Prev, nullptr);
    EXPECT_EQ(rec->Next, nullptr);
    EXPECT_EQ(rec->Parent, rec);
    EXPECT_EQ(InitMrec_BinLink(rec), 1);
    EXPECT_EQ(rec->Parent, nullptr);
    EXPECT_EQ(rec->Left, nullptr);
    EXPECT_EQ(rec->Right, nullptr);
    EXPECT_EQ(rec->MdicH, fakeDic(owner));
    EXPECT_EQ(InitMrec_LinkInfo(rec), 1);
    EXPECT_EQ(rec->MdicH, nullptr);
    // ResetMrec drops the word and both blocks and restores the attribute defaults, yet the record
    // itself stays allocated and still has to be freed.
    EXPECT_EQ(ResetMrec(rec), 1);
    EXPECT_EQ(rec->Word, nullptr);
    EXPECT_EQ(rec->Synif, nullptr);
    EXPECT_EQ(rec->Semif, nullptr);
    EXPECT_EQ(GetMrcif_LocPos(rec), -1);
    FreeMrec(&rec);
    EXPECT_EQ(DragMrec_Word(nullptr), nullptr);
    EXPECT_EQ(InitMrec_LinkInfo(nullptr), 0);
}

TEST(SynifSemif, BlocksCopyWholeAndSynIDBelowOneReadsZero)
{
    Synif *s = CreateSynif();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(GetSynif_SynID(s), 0);
    // The setter accepts any id and answers 1, and it is the getter that turns values below 1 into
    // 0. A negative id therefore reads the same as one that was not set.
    struct Case {
        int id, read;
    } ids[] = {{263, 263}, {1, 1}, {0, 0}, {-5, 0}, {INT_MIN, 0}};
    for (const Case &c : ids) {
        EXPECT_EQ(SetSynif_SynID(s, c.id), 1);
        EXPECT_EQ(GetSynif_SynID(s), c.read) << c.id;
    }
    s->SynRes[0] = 1;
    s->SynRes[123] = 2;
    Synif *d = DupSynif(s);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(std::memcmp(d, s, sizeof(Synif)), 0);
    // The reset is done on the copy, which shows the array end being cleared: SynRes[123] held 2
    // before.
    EXPECT_EQ(ResetSynif(d), 1);
    EXPECT_EQ(d->SynRes[123], 0);
    EXPECT_EQ(FreeSynif(&d), 1);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(FreeSynif(&s), 1);
    EXPECT_EQ(GetSynif_SynID(nullptr), 0);
    EXPECT_EQ(DupSynif(nullptr), nullptr);
    EXPECT_EQ(FreeSynif(nullptr), 0);

    Semif *e = CreateSemif();
    ASSERT_NE(e, nullptr);
    // Multiplying by 7 gives 128 different byte values, since 7 is odd, so a shifted or shortened
    // copy cannot match. The last one is 127 * 7 = 889, stored as 121, which InitSemif has to
    // bring back to 0.
    for (int i = 0; i < 128; ++i)
        e->SemRes[i] = static_cast<unsigned char>(i * 7);
    Semif *f = DupSemif(e);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::memcmp(e, f, sizeof(Semif)), 0);
    EXPECT_EQ(InitSemif(f), 1);
    EXPECT_EQ(f->SemRes[127], 0);
    EXPECT_EQ(FreeSemif(&f), 1);
    EXPECT_EQ(FreeSemif(&e), 1);
    EXPECT_EQ(DupSemif(nullptr), nullptr);
}

} // namespace
