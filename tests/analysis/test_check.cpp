// Connection check of candidate readings: which homographs are tried, and the result-list queries.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/_check.h"
#include "dict/_dic_rd.h"
#include "kit/hgk_mem.h"
#include "rule_fixture.h"
#include "support/dicfile.h"
#include "support/tempdir.h"

using rulefix::Cand;
using rulefix::Dic;
using rulefix::dump;
using rulefix::Handle;
using rulefix::Out;
using rulefix::Pool;
using rulefix::S;
using rulefix::Spec;

// The last CheckMares call has valid pointers and still must return 0, because the candidate's
// content part holds no record. An empty content part is refused just as a null argument is.
TEST(CheckMares, RefusesNullArgumentsAndAnEmptyContentPart)
{
    Handle h;
    Out out;
    Cand empty;
    EXPECT_EQ(CheckMares(nullptr, out.get(), empty.get()), 0);
    EXPECT_EQ(CheckMares(&h.h, nullptr, empty.get()), 0);
    EXPECT_EQ(CheckMares(&h.h, out.get(), nullptr), 0);
    EXPECT_EQ(CheckMares(&h.h, out.get(), empty.get()), 0);
    Mrcln list{};
    EXPECT_EQ(CatchFreeWord_MrecClone(nullptr, &list, &empty.get()->ci), 0);
    EXPECT_EQ(CheckMares_CenOnly(&h.h, out.get(), nullptr), 0);
    EXPECT_EQ(CheckMares_CenAndFun(&h.h, nullptr, empty.get()), 0);
    EXPECT_EQ(CheckMares_VerbNonTerminate(out.get(), nullptr), 0);
}

// Every homograph of a single content word is tried in dictionary order,
// each accepted reading an independent copy.
TEST(CheckMares, TriesEveryHomographOfTheContentWord)
{
    // Records get LocPos 0 to 3 in the order they are added, and the expected dumps name them by
    // it. A record left out shows up as a gap: the regular stem at LocPos 1 is not among the
    // readings.
    Dic free;
    Mrec *noun = free.add(S(1, "고"));
    free.add(S(7, "고")); // a regular verb stem cannot stand alone
    free.add(S(6, "고"));
    free.add(S(7, "고").irv(128)); // 거라변격 can
    Handle h(free.get());
    Cand cand;
    cand.ci(noun);
    Out out;
    ASSERT_EQ(CheckMares(&h.h, out.get(), cand.get()), 1);
    EXPECT_EQ(dump(out.get()), "1@0 /  ; 6@2 /  ; 7@3 / ");
    // The homographs are put into the candidate itself, so after the call it no longer holds the
    // noun that was passed in but 7@3, the last one tried.
    EXPECT_EQ(dump(&cand.get()->ci), "7@3") << "the candidate holds the last homograph";
    EXPECT_EQ(out.get()->Head->Next->MaID, 2);
}

// The part of speech 30 record is added last, so with the option on, the readings 1@0 and 6@1 that
// come before it must be gone from the result as well, not just those that would follow.
TEST(CheckMares, WholeWordStopsTheOtherHomographs)
{
    Dic free;
    Mrec *first = free.add(S(1, "가방"));
    free.add(S(6, "가방"));
    free.add(S(30, "가방"));
    // The handle, candidate and result list are built anew for each option value, since CheckMares
    // changes the candidate and adds to the list.
    for (int stop : {0, 1}) {
        Handle h(free.get());
        SetMaopt_WordLevel_Stop(&h.h.Opt, stop);
        Cand cand;
        cand.ci(first);
        Out out;
        ASSERT_EQ(CheckMares(&h.h, out.get(), cand.get()), 1);
        EXPECT_EQ(dump(out.get()), stop ? "30@2 / " : "1@0 /  ; 6@1 /  ; 30@2 / ") << stop;
    }
}

// A user word is tried first, as the candidate holds it, then the free
// dictionary's homographs; a whole word among them stops the others.
TEST(CheckMares, UserWordThenTheFreeDictionarysHomographs)
{
    Dic free, user;
    free.add(S(1, "공부"));
    free.add(S(6, "공부"));
    free.add(S(30, "공부"));
    // Dic puts its own LocPos first among the values to set, so the 9 given here is applied later
    // and wins over 0. That makes the user word print as 1@9, apart from the free dictionary's
    // 1@0.
    Mrec *userWord = user.add(S(1, "공부").loc(9));
    for (int stop : {0, 1}) {
        Handle h(free.get());
        h.h.Mdcs.User = user.get();
        SetMaopt_WordLevel_Stop(&h.h.Opt, stop);
        Cand cand;
        cand.ci(userWord);
        Out out;
        ASSERT_EQ(CheckMares(&h.h, out.get(), cand.get()), 1) << stop;
        EXPECT_EQ(dump(out.get()), stop ? "30@2 / " : "1@9 /  ; 1@0 /  ; 6@1 /  ; 30@2 / ")
            << stop;
        // Both option values leave the candidate on 30@2, as that record ends the free
        // dictionary's run whether or not the other readings are kept.
        EXPECT_EQ(dump(&cand.get()->ci), "30@2") << stop;
    }
}

// Two or more content records are checked once, by the last one, without
// its homographs.
TEST(CheckMares, CompoundContentIsCheckedOnceWithoutHomographs)
{
    Dic free;
    Mrec *unit = free.add(S(1, "책"));
    Mrec *verb = free.add(S(7, "방"));
    free.add(S(1, "방")); // would be accepted if homographs were tried
    Handle h(free.get());
    // Both blocks below share this list. The second dump is right only if the first check added
    // nothing.
    Out out;
    {
        Cand cand;
        cand.ci(unit).ci(verb);
        // A return of 1 means the check ran, not that a reading was accepted. Here the last record
        // is a regular verb stem, which cannot stand alone, so the list stays empty.
        ASSERT_EQ(CheckMares(&h.h, out.get(), cand.get()), 1);
        EXPECT_EQ(dump(out.get()), "");
    }
    {
        Cand cand;
        cand.ci(verb).ci(unit);
        ASSERT_EQ(CheckMares(&h.h, out.get(), cand.get()), 1);
        // With the order turned round the noun comes last and decides. The one reading keeps both
        // content records, and the homographs of 책 or 방 add no further reading.
        EXPECT_EQ(dump(out.get()), "7@1 1@0 / ");
    }
}

TEST(CheckMares_CenOnly, AcceptsByPartOfSpeech)
{
    // The second row holds the refused parts of speech. 7 and 8 appear there as plain stems
    // without an irregular class; the stem with irv(128) in TriesEveryHomographOfTheContentWord is
    // accepted.
    struct Case {
        int pumsa;
        int accepted;
    } cases[] = {
        {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {9, 1}, {19, 1}, {30, 1}, {31, 1},
        {7, 0}, {8, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {17, 0}, {18, 0}, {20, 0}, {29, 0},
    };
    for (const Case &c : cases) {
        Pool pool;
        Handle h;
        Cand cand;
        cand.ci(pool(S(c.pumsa, "가")));
        Out out;
        CheckMares_CenOnly(&h.h, out.get(), cand.get());
        // Acceptance is read from the number of readings in the list, so the call's return value
        // is left unchecked.
        EXPECT_EQ(out.get()->LinkNum, c.accepted) << "part of speech " << c.pumsa;
    }
}

TEST(CheckMares_VerbNonTerminate, OnlyClassesThatStandAlone)
{
    auto v = [](int irv) { return S(7, "가").irv(irv); };
    // Class 128 passes for parts of speech 7 and 8 alike, but not once a suffix flag is set. Class
    // 176 passes only as the allomorph. For class 224 the etc value decides: 4 and 6 pass, 2 does
    // not.
    struct Case {
        const char *name;
        Spec stem;
        int accepted;
    } cases[] = {
        {"regular", v(0), 0},
        {"거라변격", v(128), 1},
        {"거라변격 adjective", S(8, "가").irv(128), 1},
        {"거라변격 with a suffix flag", v(128).flags(16), 0},
        {"여변격 allomorph", v(176).allo(), 1},
        {"여변격 base", v(176), 0},
        {"기타변격 A", v(224).etc(4), 1},
        {"기타변격 AE", v(224).etc(6), 1},
        {"기타변격 ANI", v(224).etc(2), 0},
        {"ㄷ변격", v(16), 0},
    };
    for (const Case &c : cases) {
        Pool pool;
        Cand cand;
        cand.ci(pool(c.stem));
        Out out;
        // The return value is 1 for refused stems too; only LinkNum tells the two outcomes apart.
        EXPECT_EQ(CheckMares_VerbNonTerminate(out.get(), cand.get()), 1) << c.name;
        EXPECT_EQ(out.get()->LinkNum, c.accepted) << c.name;
    }
}

// An interjection takes only a predicative suffix that its suffix flags
// admit, as the first function record stands; the other content words go to
// their families.
TEST(CheckMares, InterjectionTakesOnlyASuffixItsFlagsAdmit)
{
    // The word's flag and the suffix's vsfix value are numbered differently, so equal numbers do
    // not mean a match: flag 128 admits the suffix with vsfix 16, and flag 16 admits the one with
    // vsfix 112.
    const Spec haAllo = S(17, "해").vsfix(16).allo();
    const Spec dae = S(17, "대").vsfix(112);
    const Spec ida = S(17, "이").vsfix(64);
    const Spec da = S(13, "다").sound(96).lim(32);
    // The last two rows use the same function records, 이 and 다. The noun accepts them and the
    // interjection does not, which shows that the refusal comes from the interjection and not from
    // a bad pair of function records.
    struct Case {
        const char *name;
        Spec word;
        std::vector<Spec> fi;
        int readings;
    } cases[] = {
        {"flag 128, 하다", S(9, "아이").flags(128), {haAllo}, 1},
        {"no flag, 하다", S(9, "아이"), {haAllo}, 0},
        {"flag 16, 대다", S(9, "덜컹").flags(16), {dae}, 1},
        {"flag 128, 대다", S(9, "덜컹").flags(128), {dae}, 0},
        {"flag 128, an ending", S(9, "아이").flags(128), {S(13, "다").sound(96)}, 0},
        {"flag 128, 이다 and an ending", S(9, "아이").flags(128), {ida, da}, 0},
        {"noun, 이다 and an ending", S(1, "아이").sound(64), {ida, da}, 1},
    };
    for (const Case &c : cases) {
        Pool pool;
        Handle h;
        Cand cand;
        cand.ci(pool(c.word));
        for (const Spec &f : c.fi)
            cand.fi(pool(f));
        Out out;
        ASSERT_EQ(CheckMares(&h.h, out.get(), cand.get()), 1) << c.name;
        EXPECT_EQ(out.get()->LinkNum, c.readings) << c.name << ": " << dump(out.get());
    }
}

// A bound morpheme as the content word takes nothing after it.
TEST(CheckMares_CenAndFun, BoundContentWordTakesNothing)
{
    // The list includes 30, which CheckMares_CenOnly accepts on its own but which takes no
    // function part here. The call still returns 1 for each of these; no reading is added.
    for (int pumsa : {10, 12, 13, 14, 15, 16, 17, 18, 20, 30}) {
        Pool pool;
        Handle h;
        Cand cand;
        cand.ci(pool(S(pumsa, "가"))).fi(pool(S(13, "다")));
        Out out;
        EXPECT_EQ(CheckMares_CenAndFun(&h.h, out.get(), cand.get()), 1) << pumsa;
        EXPECT_EQ(out.get()->LinkNum, 0) << pumsa;
    }
}

TEST(CatchFreeWord_MrecClone, HomographsToTry)
{
    // The refined term in adsf and the noun in free both print as 1@0, so the second record of a
    // dump tells which dictionary the run came from: 6@1 is from free, 7@1 from adsf.
    Dic free, adsf;
    free.add(S(1, "공부"));
    free.add(S(6, "공부"));
    Mrec *refined = adsf.add(S(1, "공부").soft(1));
    adsf.add(S(7, "공부").soft(1));
    Mrec *plain = adsf.add(S(1, "노력"));
    Mrec *notInFree = adsf.add(S(1, "수고").soft(4));
    Dic user;
    Mrec *userWord = user.add(S(1, "공부").loc(9));
    Mrec *userOnly = user.add(S(1, "수고").loc(8));
    Handle h(free.get());
    h.h.Mdcs.User = user.get();
    struct Case {
        const char *name;
        Mrec *rec;
        const char *expected;
    } cases[] = {
        {"a refined term takes the free dictionary's homographs", refined, "1@0 6@1"},
        {"a plain word keeps its own", plain, "1@2"},
        {"a refined term missing from the free dictionary keeps its own", notInFree, "1@3"},
        {"a user word comes before the free dictionary's homographs", userWord, "1@9 1@0 6@1"},
        {"a user word missing from the free dictionary keeps its own", userOnly, "1@8"},
    };
    for (const Case &c : cases) {
        // Both lists start zeroed and are reset in each round, so no record of one case can appear
        // in the dump of the next.
        Mrcln ci{}, list{};
        ASSERT_EQ(AdoptMrcln_Mrec(&ci, c.rec), 1);
        EXPECT_EQ(CatchFreeWord_MrecClone(&h.h, &list, &ci), 1) << c.name;
        EXPECT_EQ(dump(&list), c.expected) << c.name;
        ResetMrcln(&list);
        ResetMrcln(&ci);
    }
    // Without a free dictionary the refined term falls back to the run in its own dictionary, 1@0
    // and 7@1.
    Handle noFree;
    Mrcln ci{}, list{};
    ASSERT_EQ(AdoptMrcln_Mrec(&ci, refined), 1);
    EXPECT_EQ(CatchFreeWord_MrecClone(&noFree.h, &list, &ci), 1);
    EXPECT_EQ(dump(&list), "1@0 7@1") << "no free dictionary";
    // The content part now has two records, while the list still holds the two from the call
    // above. LinkNum 0 afterwards shows that the call empties a list already in use, and that a
    // compound gets no homographs although it still returns 1.
    ASSERT_EQ(AdoptMrcln_Mrec(&ci, plain), 1);
    EXPECT_EQ(CatchFreeWord_MrecClone(&h.h, &list, &ci), 1);
    EXPECT_EQ(list.LinkNum, 0) << "two content records";
    ResetMrcln(&ci);
    ResetMrcln(&list);
}

// A free dictionary on disk holds only the records that look-ups loaded; the
// refined term's word is found there all the same.
TEST(CatchFreeWord_MrecClone, FindsTheRefinedTermInAFreeDictionaryOnDisk)
{
    ksptest::TempDir dir;
    std::string path = ksptest::writeDic(dir.file("free.dic"),
                                         "가 noun\n공부 noun\n공부 adverb\n나무 noun\n하늘 noun\n");
    MdicH *free = OpenMdicH(path.c_str());
    ASSERT_NE(free, nullptr);
    // The refined term has LocPos 0 in this dictionary, so 1@0 in the result would mean that it
    // kept its own record. The two 공부 lines on disk come second and third, which gives 1@1 and
    // 6@2.
    Dic adsf;
    Mrec *refined = adsf.add(S(1, "공부").soft(1));
    Handle h(free);
    Mrcln ci{}, list{};
    ASSERT_EQ(AdoptMrcln_Mrec(&ci, refined), 1);
    EXPECT_EQ(CatchFreeWord_MrecClone(&h.h, &list, &ci), 1);
    EXPECT_EQ(dump(&list), "1@1 6@2");
    ResetMrcln(&list);
    ResetMrcln(&ci);
    // The handle only borrows the dictionary, so it is closed here by hand, after both lists have
    // been reset.
    FreeMdicH(&free);
}

// A failed allocation anywhere in the entry loses readings at worst; it
// never crashes or leaks.
TEST(CheckMares, SurvivesFailedAllocations)
{
    Dic free;
    Mrec *first = free.add(S(1, "고"));
    free.add(S(6, "고"));
    free.add(S(30, "고"));
    Handle h(free.get());
    SetMaopt_WordLevel_Stop(&h.h.Opt, 1);
    // Each pass raises n until CheckMares gets through and leaves one reading. The limit of 100
    // ends the test with a failure if that never happens.
    for (int n = 0;; ++n) {
        Cand cand;
        cand.ci(first);
        Out out;
        testing::internal::CaptureStdout();
        // The setting is on only around the call under test: the candidate and the list are built
        // before it, and -1 is set before the result is examined. Standard output of the call is
        // captured and dropped.
        HGMemFailAfter(n);
        int ok = CheckMares(&h.h, out.get(), cand.get());
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        // A pass that lost readings may still return 1, so the count is checked too. With the
        // whole-word option on, a complete run leaves just 30@2.
        if (ok && out.get()->LinkNum == 1) {
            EXPECT_EQ(dump(out.get()), "30@2 / ");
            break;
        }
        ASSERT_LT(n, 100);
    }
}

namespace {
// Records what the homograph loop hands over: the homograph's LocPos and
// the bits the candidate carries at that moment.
struct Seen {
    // One entry per call, written as LocPos, a colon, the content bits, a comma and the function
    // bits: "2:0,2" is the homograph at LocPos 2 with no content bits and function bit 2.
    std::vector<std::string> calls;
    // The default is -100 and not -1, because a record that belongs to no dictionary has LocPos -1
    // and would match it.
    int stopAt = -100;    // LocPos after which the loop ends
    int setBitsAt = -100; // LocPos on whose path bits are set
} g_seen;

// Stands in for a real pair check. Its signature has no room for caller data, so it works through
// g_seen, which the tests reset before each run. The bits are logged before any are set, so the
// log shows what was handed over. The reading is added before the return value is worked out, so
// the homograph at stopAt is still kept; returning 0 then ends the loop.
int recordPair(MrpH *, Mrsln *out, Mares *cand, Mrec *, Mrec *right, int)
{
    g_seen.calls.push_back(std::to_string(right->LocPos) + ":" +
                           std::to_string(cand->ci.LnErrFlag) + "," +
                           std::to_string(cand->fi.LnErrFlag));
    if (right->LocPos == g_seen.setBitsAt) {
        SetMrcln_LnErrFlag(&cand->ci, 1, 1);
        SetMrcln_LnErrFlag(&cand->fi, 16, 1);
    }
    AdoptMrsln_Mares(out, cand);
    return right->LocPos != g_seen.stopAt;
}

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &x : v)
        s += (s.empty() ? "" : " ") + x;
    return s;
}
} // namespace

TEST(CheckMares_FiHomograph, PutsEachHomographInPlaceInOrder)
{
    // The three 나 records, at LocPos 1 to 3, form one run although their parts of speech differ.
    // The first case starts from the middle one, yet the calls must begin at 1 and must not reach
    // 가 or 다.
    Dic bnd;
    bnd.add(S(13, "가"));
    bnd.add(S(13, "나"));
    Mrec *second = bnd.add(S(12, "나"));
    bnd.add(S(14, "나"));
    bnd.add(S(13, "다"));
    Pool pool;
    Mrec *noun = pool(S(1, "사람"));
    Mrec *madeUp = pool(S(12, "라")); // no dictionary links
    struct Case {
        const char *name;
        Mrec *at;
        int stopAt;
        const char *calls;
        const char *last;
    } cases[] = {
        {"from the middle of the run", second, -100, "1:0,2 2:0,2 3:0,2", "14@3"},
        {"stopping early", second, 2, "1:0,2 2:0,2", "12@2"},
        {"a record without links is its own run", madeUp, -100, "-1:0,2", "12@-1"},
    };
    for (const Case &c : cases) {
        Handle h;
        Cand cand;
        cand.ci(noun).fi(c.at);
        // This bit is there before the loop starts, so each homograph must be handed over with it
        // ("1:0,2") and the candidate must still carry it at the end ("[2]").
        SetMrcln_LnErrFlag(&cand.get()->fi, 2, 1);
        Out out;
        g_seen = Seen{};
        g_seen.stopAt = c.stopAt;
        // The result is 1 even when the callback ends the loop early.
        EXPECT_EQ(CheckMares_FiHomograph(&h.h, out.get(), cand.get(), noun, 0, recordPair), 1)
            << c.name;
        EXPECT_EQ(joined(g_seen.calls), c.calls) << c.name;
        // The function part is left holding the last homograph tried: 14@3 after the full run,
        // 12@2 when stopped there.
        EXPECT_EQ(dump(&cand.get()->fi), std::string(c.last) + "[2]") << c.name;
    }
}

// Bits set on one homograph's path stay with the readings of that path only.
TEST(CheckMares_FiHomograph, EachReadingCarriesOnlyItsOwnPathsBits)
{
    Dic bnd;
    Mrec *first = bnd.add(S(13, "지"));
    bnd.add(S(13, "지"));
    Pool pool;
    Mrec *stem = pool(S(7, "먹"));
    Handle h;
    Cand cand;
    cand.ci(stem).fi(first);
    Out out;
    g_seen = Seen{};
    // The callback sets content bit 1 and function bit 16 while the homograph at LocPos 0 is in
    // place. The second entry must nevertheless read "1:0,0".
    g_seen.setBitsAt = 0;
    ASSERT_EQ(CheckMares_FiHomograph(&h.h, out.get(), cand.get(), stem, 0, recordPair), 1);
    EXPECT_EQ(joined(g_seen.calls), "0:0,0 1:0,0") << "the second homograph starts clean";
    // The first reading keeps its bits, [1] and [16], because it was copied before they were put
    // back. The stem prints as 7@-1 since it comes from the pool and not from a dictionary.
    EXPECT_EQ(dump(out.get()), "7@-1[1] / 13@0[16] ; 7@-1 / 13@1");
    EXPECT_EQ(cand.get()->ci.LnErrFlag, 0u) << "the bits are put back at the end";
    EXPECT_EQ(cand.get()->fi.LnErrFlag, 0u);
}

TEST(CheckMares_FiHomograph, RefusesBadArgumentsAndSurvivesFailedCopies)
{
    Dic bnd;
    Mrec *first = bnd.add(S(13, "지"));
    bnd.add(S(13, "지"));
    bnd.add(S(13, "지"));
    Pool pool;
    Mrec *stem = pool(S(7, "먹"));
    Handle h;
    Cand cand;
    cand.ci(stem).fi(first);
    Out out;
    // The function part has one record, so 0 is the only valid index; 1 is just past the end and
    // -1 before the start.
    EXPECT_EQ(CheckMares_FiHomograph(&h.h, out.get(), cand.get(), stem, 1, recordPair), 0);
    EXPECT_EQ(CheckMares_FiHomograph(&h.h, out.get(), cand.get(), stem, -1, recordPair), 0);
    EXPECT_EQ(CheckMares_FiHomograph(&h.h, out.get(), cand.get(), stem, 0, nullptr), 0);
    EXPECT_EQ(CheckMares_FiHomograph(&h.h, out.get(), cand.get(), nullptr, 0, recordPair), 0);
    // The same candidate goes through all passes, so a failed copy must leave it fit to find the
    // run again. The loop ends once all three homographs have reached the callback.
    for (int n = 0;; ++n) {
        g_seen = Seen{};
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        int ok = CheckMares_FiHomograph(&h.h, out.get(), cand.get(), stem, 0, recordPair);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (ok && g_seen.calls.size() == 3)
            break;
        ASSERT_LT(n, 100);
    }
}

namespace {
// A reading of content records and function records, with the non-standard
// flag on the ones marked.
void addReading(Pool &pool, Mrsln *list, std::vector<Spec> ci, std::vector<Spec> fi)
{
    // The records are copied into the reading and the pool frees the originals. The reading itself
    // passes to the list, so it is not freed here. The function returns void because ASSERT_EQ
    // leaves it with a plain return.
    Mares *r = CreateMares();
    for (const Spec &s : ci)
        AdoptMrcln_Mrec(&r->ci, pool(s));
    for (const Spec &s : fi)
        AdoptMrcln_Mrec(&r->fi, pool(s));
    ASSERT_EQ(AddMrsln_Mares(list, r), 1);
}
} // namespace

TEST(CheckMrsln_NonStdMares, PicksTheReadingToReport)
{
    const Spec noun = S(1, "가"), bad = S(1, "가").nonStd(), verb = S(7, "가").nonStd(),
               sfxNoun = S(19, "가"), par = S(12, "는"), badPar = S(12, "는").nonStd();
    // The rows fix an order of choice. A marked content part of the first reading wins, with flag
    // 1. Next comes a marked noun in the second reading, if the first one's content is a compound
    // ending in a noun or a suffix noun, also with flag 1. Last comes a marked function part of
    // the first reading, with flag 0. Marks in the second reading's function part or in a third
    // reading are not reported.
    struct Case {
        const char *name;
        std::vector<std::vector<std::vector<Spec>>> readings; // {ci, fi} each
        int answer; // 1-based reading, 0 for NULL
        int flag;
    } cases[] = {
        {"first, content", {{{bad}, {}}, {{noun}, {}}}, 1, 1},
        {"first, function part only", {{{noun}, {badPar}}, {{bad}, {}}}, 1, 0},
        {"second, function part only", {{{noun}, {par}}, {{noun}, {badPar}}}, 0, 0},
        {"second after a compound ending in a noun", {{{noun, noun}, {}}, {{bad}, {}}}, 2, 1},
        {"second after a single noun", {{{noun}, {}}, {{bad}, {}}}, 0, 0},
        {"second after a suffix noun", {{{sfxNoun}, {}}, {{bad}, {}}}, 2, 1},
        {"second is no noun", {{{noun, noun}, {}}, {{verb}, {}}}, 0, 0},
        {"second wins over a faulty function part of the first",
         {{{noun, noun}, {badPar}}, {{bad}, {}}}, 2, 1},
        {"second fails, first's function part", {{{noun}, {badPar}}, {{bad}, {}}}, 1, 0},
        {"third never", {{{noun, noun}, {}}, {{noun}, {}}, {{bad}, {}}}, 0, 0},
        {"none", {{{noun}, {par}}}, 0, 0},
    };
    for (const Case &c : cases) {
        Pool pool;
        Out out;
        for (const auto &rd : c.readings)
            addReading(pool, out.get(), rd[0], rd[1]);
        // Starting from -1 proves that the call writes the flag itself, also when the answer is
        // NULL and 0 is expected.
        int flag = -1;
        Mares *got = CheckMrsln_NonStdMares(out.get(), &flag);
        // The table counts readings from 1 and LocateMrsln_Mares from 0, hence the subtraction.
        EXPECT_EQ(got, c.answer ? LocateMrsln_Mares(out.get(), c.answer - 1) : nullptr)
            << c.name;
        EXPECT_EQ(flag, c.flag) << c.name;
    }
    int flag = -1;
    EXPECT_EQ(CheckMrsln_NonStdMares(nullptr, &flag), nullptr);
    EXPECT_EQ(flag, 0);
    Out empty;
    // The flag pointer may be null, at least for an empty list.
    EXPECT_EQ(CheckMrsln_NonStdMares(empty.get(), nullptr), nullptr);
}

TEST(CheckMrsln_SoftWordMares, FirstReadingByTheTypeAskedFor)
{
    // The soft value has one bit group per type: 0x03 administrative, 0x0c Korean-language, 0x30
    // Japanese-style. The type found must be asked for with exactly 1, so 32 with jp 2 gives no
    // answer.
    struct Case {
        const char *name;
        int soft, admin, ko, jp;
        bool answered;
    } cases[] = {
        {"administrative asked", 1, 1, 0, 0, true},
        {"administrative not asked", 1, 0, 1, 1, false},
        {"Korean-language asked", 8, 0, 1, 0, true},
        {"Japanese-style asked", 32, 0, 0, 1, true},
        {"asked with a value other than 1", 32, 0, 0, 2, false},
        {"no type", 0, 1, 1, 1, false},
    };
    for (const Case &c : cases) {
        Pool pool;
        Out out;
        addReading(pool, out.get(), {S(1, "가").soft(c.soft)}, {});
        // This second reading carries the bits of all three types and would satisfy any of the
        // requests. The NULL answers therefore show that only the first reading is looked at.
        addReading(pool, out.get(), {S(1, "가").soft(0x3f)}, {});
        Mares *got = CheckMrsln_SoftWordMares(out.get(), c.admin, c.ko, c.jp);
        EXPECT_EQ(got, c.answered ? out.get()->Head : nullptr) << c.name;
    }
    Out empty;
    EXPECT_EQ(CheckMrsln_SoftWordMares(empty.get(), 1, 1, 1), nullptr);
    EXPECT_EQ(CheckMrsln_SoftWordMares(nullptr, 1, 1, 1), nullptr);
}
