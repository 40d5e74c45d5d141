// Look-ups through the record-position index in both layouts: what they load, find and order.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dic_fixture.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "dict/_dic_rd.h"
#include "dict/_mr_fkey.h"
#include "kit/hgk_mem.h"
#include "support/dicfile.h"
#include "support/ksc.h"
#include "support/jamo.h"
#include "support/tempdir.h"

using dictest::line;
using dictest::loaded;
using dictest::wordOf;
using ksptest::hex;
using ksptest::jsc;
using ksptest::writeDic;

namespace {

// n records whose words ascend, except that records from..to share one word.
std::string withRun(int n, int from, int to)
{
    std::string src;
    // Numbering goes on after the run instead of closing up: withRun(7, 2, 4) gives the words 0 1
    // 2 2 2 5 6. The source stays ascending, and a record outside the run holds the word of its
    // own number.
    for (int k = 0; k < n; ++k)
        src += line(wordOf(k >= from && k <= to ? from : k, n));
    return src;
}

bool strictlyIncreasing(const std::vector<int> &v)
{
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] <= v[i - 1])
            return false;
    return true;
}

} // namespace

// The expected lists are the numbers met by halving the range, once towards the front of the run
// and once towards its back, together with the run itself. Both layouts are held to the same
// lists.
TEST(FindMdicH_FkeyWord, LoadsOnlyTheRecordsOnItsPaths)
{
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        dicwriter::Options opt;
        opt.mode = mode;
        ksptest::TempDir dir;

        MdicH *one = OpenMdicH(writeDic(dir.file("1.dic"), line(wordOf(0, 1)), opt).c_str());
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(FindMdicH_FkeyWord(one, wordOf(1, 1).c_str()), nullptr);
        Mrec *r = FindMdicH_FkeyWord(one, wordOf(0, 1).c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(loaded(one), std::vector<int>{0}) << "exactly one record read";
        FreeMdicH(&one);

        MdicH *seven = OpenMdicH(writeDic(dir.file("7.dic"), withRun(7, 2, 4), opt).c_str());
        ASSERT_NE(seven, nullptr);
        // The middle of 0..6 is 3, so the first match met is not the first homograph. Going on to
        // the front visits 1 and 2, going to the back visits 5 and 4; records 0 and 6 stay on
        // disk.
        r = FindMdicH_FkeyWord(seven, wordOf(2, 7).c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->LocPos, 2) << "the first of the homographs";
        EXPECT_EQ(loaded(seven), (std::vector<int>{1, 2, 3, 4, 5}));
        FreeMdicH(&seven);

        MdicH *h = OpenMdicH(writeDic(dir.file("15.dic"), withRun(15, 9, 12), opt).c_str());
        ASSERT_NE(h, nullptr);
        // To the front the halving goes 7, 11, 9, 8, to the back 7, 11, 13, 12, and record 10 is
        // loaded as part of the run. Records 0 to 6 and 14 stay unread.
        r = FindMdicH_FkeyWord(h, wordOf(9, 15).c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->LocPos, 9);
        EXPECT_EQ(loaded(h), (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
        ASSERT_NE(DragMdicH_TopRec(h), nullptr);
        // The root is the middle of the numbers in the file, 7 of 0..14, not the middle of what is
        // loaded, which would be 10 here.
        EXPECT_EQ(DragMdicH_TopRec(h)->LocPos, 7);
        r = FindMdicH_FkeyWord(h, wordOf(3, 15).c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->LocPos, 3);
        EXPECT_EQ(loaded(h), (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}));
        // Looking up again reads nothing more; a miss reads only its path.
        EXPECT_EQ(FindMdicH_FkeyWord(h, wordOf(9, 15).c_str())->LocPos, 9);
        EXPECT_EQ(loaded(h).size(), 12u);
        // One byte more than the last word sorts after the whole dictionary, so the path is 7, 11,
        // 13, 14. Three of these are loaded already and the count rises from 12 to 13.
        EXPECT_EQ(FindMdicH_FkeyWord(h, (wordOf(14, 15) + "\x82").c_str()), nullptr);
        EXPECT_EQ(loaded(h).size(), 13u) << "record 14 only";
        EXPECT_EQ(CheckMdicH_FkeyValid(h), 1);
        // The in-memory search sees the loaded records too.
        EXPECT_EQ(FindMdicH_Word(h, wordOf(9, 15).c_str())->LocPos, 9);
        FreeMdicH(&h);
    }
}

// A look-up answers as the file does, whatever was asked before: a read that failed is
// tried again, and a record taken out of the dictionary is no answer any more.
TEST(FindMdicH_FkeyWord, AnswersAfterAFailedReadAndARemovedRecord)
{
    ksptest::TempDir dir;
    MdicH *h = OpenMdicH(writeDic(dir.file("15.dic"), withRun(15, 9, 12)).c_str());
    ASSERT_NE(h, nullptr);
    ASSERT_NE(FindMdicH_FkeyWord(h, wordOf(3, 15).c_str()), nullptr);
    // Without its first byte the word of record 14 is the lone vowel a3, which sorts after all
    // records. The miss needs only the right edge 11, 13, 14, so record 9 is still unread when
    // allocations fail below.
    EXPECT_EQ(FindMdicH_FkeyWord(h, wordOf(14, 15).c_str() + 1), nullptr) << "a miss";

    testing::internal::CaptureStdout();
    // A limit of 0 lets no further allocation succeed and -1 lifts it; it must be lifted before
    // the retry, which has to read the records.
    HGMemFailAfter(0);
    Mrec *r = FindMdicH_FkeyWord(h, wordOf(9, 15).c_str());
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, nullptr) << "the records of its path could not be read";
    r = FindMdicH_FkeyWord(h, wordOf(9, 15).c_str());
    ASSERT_NE(r, nullptr) << "read again";
    EXPECT_EQ(r->LocPos, 9);

    Mrec *gone = r;
    // The call frees the record and clears the pointer it is given, here the copy; r dangles until
    // the next look-up assigns it.
    ASSERT_EQ(DelMdicH_Mrec(h, &gone), 1);
    r = FindMdicH_FkeyWord(h, wordOf(9, 15).c_str());
    ASSERT_NE(r, nullptr);
    // Records 10 to 12 still carry the word, so there must be an answer. Its number is left open;
    // it only has to be in the list now.
    EXPECT_EQ(r->Word, wordOf(9, 15)) << "a record of the list, not the one freed";
    std::vector<int> got = loaded(h);
    EXPECT_NE(std::find(got.begin(), got.end(), r->LocPos), got.end());
    FreeMdicH(&h);
}

TEST(FindMdicH_FkeyWord, FindsRecordsOfTheSecondIndexBlock)
{
    // An index block holds 16128 positions, so records 16128 to 16199 fall into the second. The
    // numbers asked for take both sides of that border and both ends. With this many records a
    // word has two syllables: 16150 is syllable(60) + syllable(190), as 60 * 266 + 190 = 16150.
    const int n = 16200;
    ksptest::TempDir dir;
    MdicH *h = OpenMdicH(writeDic(dir.file("t.dic"), dictest::records(n)).c_str());
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->MdicFkey->PosNum, 2);
    for (int k : {16150, 16199, 0, 16127, 16128, 8100}) {
        Mrec *r = FindMdicH_FkeyWord(h, wordOf(k, n).c_str());
        ASSERT_NE(r, nullptr) << k;
        EXPECT_EQ(r->LocPos, k);
        EXPECT_EQ(r->Word, wordOf(k, n));
    }
    std::vector<int> got = loaded(h);
    // Halving 16200 records takes at most 14 steps, since 2^14 is 16384; twenty for each of the
    // six look-ups leaves room for neighbours.
    EXPECT_LT(got.size(), 6u * 20) << "search paths and neighbours only";
    EXPECT_TRUE(strictlyIncreasing(got));
    FreeMdicH(&h);
}

TEST(FindMdicH_FkeyWord, OrdersByJamoCodeBytes)
{
    // 고 82 ad, 과 82 ad a3, 곡 82 ad c2; TV first (ASCII below every jamo).
    ksptest::TempDir dir;
    // The source is in the reverse of the expected order, so the positions come from sorting.
    // Usual Korean order puts 곡 before 과; here 과 goes first, its third byte a3 being below c2.
    std::string path =
        writeDic(dir.file("t.dic"), "곡 noun\n과 noun\n고 noun\nTV noun\n", dictest::packed());
    MdicH *h = OpenMdicH(path.c_str());
    ASSERT_NE(h, nullptr);
    const char *words[] = {"TV", "고", "과", "곡"};
    for (int i = 0; i < 4; ++i) {
        Mrec *r = FindMdicH_FkeyWord(h, jsc(words[i]).c_str());
        ASSERT_NE(r, nullptr) << words[i];
        EXPECT_EQ(r->LocPos, i);
    }
    EXPECT_TRUE(strictlyIncreasing(loaded(h)));
    FreeMdicH(&h);
}

TEST(FindMdicH_FkeyWordExtends, SaysWhetherALongerWordBeginsWithTheWord)
{
    ksptest::TempDir dir;
    std::string path = writeDic(dir.file("t.dic"), "가 noun\n가게 noun\n가게문 noun\n나 noun\n"
                                                   "나 verb\n나무 noun\n다리 noun\n");
    // The answer hangs on the record after the word's run, or after the place where an absent word
    // would stand. 나 is records 3 and 4, and record 5, 나무, begins with it: 1. 다 is absent but 다리
    // would follow it: null with 1. 라 would stand past the end: 0.
    struct Case {
        const char *word;
        bool found;
        int extends;
    } cases[] = {
        {"가", true, 1},      {"가게", true, 1},  {"가게문", true, 0}, // found, longer or not
        {"나", true, 1},                                              // after a run of two
        {"다리", true, 0},                                            // the last record
        {"가겟", false, 0},   {"다", false, 1},   {"라", false, 0},    // absent
        {"", false, 1},                                               // every word begins so
    };
    MdicH *h = OpenMdicH(path.c_str());
    ASSERT_NE(h, nullptr);
    for (const char *pass : {"from the file", "from the cache"})
        for (const Case &c : cases) {
            int extends = -1;
            Mrec *r = FindMdicH_FkeyWordExtends(h, jsc(c.word).c_str(), &extends);
            EXPECT_EQ(r != nullptr, c.found) << c.word << ", " << pass;
            EXPECT_EQ(extends, c.extends) << c.word << ", " << pass;
            EXPECT_EQ(r, FindMdicH_FkeyWord(h, jsc(c.word).c_str())) << c.word;
        }
    FreeMdicH(&h);

    // A look-up that cannot read its records does not say "no longer word".
    h = OpenMdicH(path.c_str());
    ASSERT_NE(h, nullptr);
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    // The true answer for 가게문 is 0, as in the table, and the preset is 0 too, so only a look-up
    // that stores 1 on a failed read passes. A caller that stops at 0 would otherwise miss longer
    // words.
    int extends = 0;
    Mrec *r = FindMdicH_FkeyWordExtends(h, jsc("가게문").c_str(), &extends);
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(extends, 1);
    FreeMdicH(&h);
}

// A look-up says when it could not read its records, and what it answered
// then is not kept: the next one reads them.
TEST(LookMdicH_FkeyWord, SaysWhenARecordCouldNotBeRead)
{
    ksptest::TempDir dir;
    MdicH *h = OpenMdicH(writeDic(dir.file("15.dic"), dictest::records(15)).c_str());
    ASSERT_NE(h, nullptr);
    ASSERT_NE(FindMdicH_FkeyWord(h, wordOf(3, 15).c_str()), nullptr);
    // The word of record 9 with another syllable behind it sorts between records 9 and 10. Its
    // path leaves the loaded record 7 for 11, which is still unread and so runs into the failing
    // allocation.
    const std::string absent = wordOf(9, 15) + wordOf(0, 15);
    bool failed = false, extends = false;
    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    EXPECT_EQ(LookMdicH_FkeyWord(h, absent.c_str(), &failed, &extends), nullptr);
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(failed) << "the records of its path could not be read";
    EXPECT_TRUE(extends);
    // Null with both flags false is a definite no. An answer kept from the failed try would leave
    // them true.
    EXPECT_EQ(LookMdicH_FkeyWord(h, absent.c_str(), &failed, &extends), nullptr);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(extends) << "read again";
    Mrec *r = LookMdicH_FkeyWord(h, wordOf(9, 15).c_str(), &failed, &extends);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->LocPos, 9);
    EXPECT_FALSE(failed);
    FreeMdicH(&h);
}

TEST(FindMdicH_FkeyWord, WorksOnTheFixtureBuiltByCMake)
{
    MdicH *h = OpenMdicH(KSP_DIC_sample);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetMdicH_DicIOMode(h), 2);
    const char *words[] = {"학교", "나무", "집", "서울", "먹"};
    for (const char *w : words)
        EXPECT_NE(FindMdicH_FkeyWord(h, jsc(w).c_str()), nullptr) << w;
    Mrec *r = FindMdicH_FkeyWord(h, jsc("먹").c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(hex(r->Word), "88 a7 c2");
    EXPECT_EQ(r->Minf, 0x27);
    FreeMdicH(&h);
}

TEST(LoadMdicFkey_Mrec, LoadsByNumberAndKeepsTheListSorted)
{
    ksptest::TempDir dir;
    MdicH *h = OpenMdicH(writeDic(dir.file("t.dic"), dictest::records(40)).c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LoadMdicFkey_Mrec(h, 40), nullptr);
    EXPECT_EQ(LoadMdicFkey_Mrec(h, -1), nullptr);
    for (int i : {33, 2, 17, 39, 0, 25}) {
        Mrec *r = LoadMdicFkey_Mrec(h, i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->LocPos, i);
    }
    EXPECT_TRUE(strictlyIncreasing(loaded(h)));
    // Six of the 40 records are loaded already. The full read has to fill in the other 34 around
    // them without linking those six twice.
    EXPECT_EQ(ReadMdicH_FastKeyMode(h), 1);
    std::vector<int> all = loaded(h);
    ASSERT_EQ(all.size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(all[static_cast<size_t>(i)], i);
    EXPECT_EQ(CheckMdicH_FkeyValid(h), 1);

    // Reading one record by number, with or without the index in memory.
    Mrec *r = CatchMdicFkey_Mrec(h, 5);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Word, wordOf(5, 40));
    // A caught record belongs to the caller, who frees it; a loaded one stays in the list and goes
    // with the handle.
    FreeMrec(&r);
    FreeMdicFkey(&h->MdicFkey);
    EXPECT_EQ(IsMdicFkeyLoaded(h), 0);
    r = CatchMdicFkey_Mrec(h, 39);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->LocPos, 39);
    // r goes in holding record 39 and comes out holding record 6; the test frees only the latter,
    // so the call answers for the former.
    EXPECT_EQ(PushMdicFkey_Mrec(h, 6, &r), 1) << "replaces the caller's record";
    EXPECT_EQ(r->LocPos, 6);
    FreeMrec(&r);
    EXPECT_EQ(CatchMdicFkey_Mrec(h, 40), nullptr);
    // Record 5 is in the list since the full read, yet this look-up gives null without the index,
    // while reading by number still works.
    EXPECT_EQ(FindMdicH_FkeyWord(h, wordOf(5, 40).c_str()), nullptr) << "needs the index";
    FreeMdicH(&h);
}

TEST(MdicFkey, BlocksCoverTheRecordNumbers)
{
    MdicFkey *k = nullptr;
    ASSERT_EQ(RemakeMdicFkey(&k, 16129), 1);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->PosNum, 2);
    EXPECT_EQ(SetMdicFkey_Pos(k, 77, 16128), 1);
    EXPECT_EQ(GetMdicFkey_Pos(k, 16128), 77);
    // Slot 16128 is the first of the second block and 16127 the last of the first, which the write
    // must not touch. 2 * 16128 is the first number beyond both: reading gives -1, setting gives
    // 0.
    EXPECT_EQ(GetMdicFkey_Pos(k, 16127), -1);
    EXPECT_EQ(GetMdicFkey_Pos(k, 2 * 16128), -1);
    EXPECT_EQ(SetMdicFkey_Pos(k, 1, 2 * 16128), 0);
    EXPECT_EQ(GetMdicFkey_Pos(k, -1), -1);
    // Remaking for no records drops both blocks but keeps the index object, so reads have to cope
    // with PosNum 0.
    ASSERT_EQ(RemakeMdicFkey(&k, 0), 1);
    EXPECT_EQ(k->PosNum, 0);
    EXPECT_EQ(GetMdicFkey_Pos(k, 0), -1);
    EXPECT_EQ(RemakeMdicFkey_Pos(k, 0), 0);
    EXPECT_EQ(FreeMdicFkey(&k), 1);
    EXPECT_EQ(k, nullptr);
    EXPECT_EQ(FreeMdicFkey(&k), 1);
}

// A word's key is read from its bytes alone, at every length, and holds them
// as a string; a slot filled with it holds no other word of that length.
TEST(MakeMdicLookKey, HoldsTheWordAtEveryLength)
{
    MdicH *h = CreateMdicH();
    ASSERT_NE(h, nullptr);
    for (size_t len = 0; len <= MDIC_LOOK_WORD + 1; ++len) {
        SCOPED_TRACE(len);
        // No terminator: a read past the bytes shows under the sanitizer.
        std::unique_ptr<char[]> w(new char[len + 1]);
        for (size_t i = 0; i < len; ++i)
            w[i] = static_cast<char>(0x81 + i);
        MdicLookKey k;
        MakeMdicLookKey(&k, w.get(), len);
        if (len < 1 || len > MDIC_LOOK_WORD) {
            // Such a key points at the caller's own bytes and is good only as long as they are.
            EXPECT_EQ(k.Len, 0u) << "not kept";
            EXPECT_EQ(k.Str, w.get());
            continue;
        }
        EXPECT_EQ(k.Len, len);
        EXPECT_EQ(std::string(k.Str), std::string(w.get(), len));
        bool hit = true;
        MdicLookSlot *s = SlotMdicLook(h, &k, &hit);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(hit);
        // A slot can be filled with null: the next search reports a hit although no record stands
        // behind it.
        FillMdicLook(h, s, &k, nullptr, false);
        EXPECT_EQ(SlotMdicLook(h, &k, &hit), s);
        EXPECT_TRUE(hit);
        // For length 1 all three positions are byte 0. The slot's own Age is passed, so only the
        // word can tell the keys apart. A slot that merely pointed into w would change along with
        // it and still match.
        for (size_t i : {size_t(0), len / 2, len - 1}) {
            w[i] ^= 1;
            MdicLookKey other;
            MakeMdicLookKey(&other, w.get(), len);
            EXPECT_FALSE(HoldsMdicLook(s, s->Age, &other)) << "byte " << i;
            w[i] ^= 1;
        }
    }
    FreeMdicH(&h);
}
