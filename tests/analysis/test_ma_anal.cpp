// Word analysis: the fixture's word lists end to end, the cuts of a
// remainder into bound morphemes, compound-noun splits and stem look-ups,
// and the entry points' argument and option handling.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ana_fixture.h"
#include "analysis/ma_anal.h"
#include "analysis/ma_find.h"
#include "codes/_jscode.h"
#include "dict/__expn_.h"
#include "dict/_mr_fkey.h"
#include "kit/hgk_mem.h"
#include "reading_text.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/wordlist.h"

using anafix::hasReading;
using anafix::Lexicon;
using anafix::List;
using ksphost::morphemesText;
using ksptest::jsc;
using ksptest::ksc;
using mrfix::readings;
using mrfix::text;

namespace {

// A word list of tests/data/analysis.
std::vector<ksptest::WordLine> wordList(const std::string &name)
{
    return ksptest::wordList(std::string(KSP_ANA_DATA) + "/" + name);
}

int analyse(Lexicon &lx, const std::string &utf8, List &out)
{
    return AnalMrp_KscHng(lx.h, ksc(utf8).c_str(), out.out());
}

} // namespace

TEST(AnalMrpFixture, WordsOfThePassListHaveTheirReadings)
{
    Lexicon lx;
    for (const ksptest::WordLine &l : wordList("pass.txt")) {
        List out;
        int n = analyse(lx, l.word, out);
        EXPECT_GT(n, 0) << l.word;
        if (!l.rest.empty()) {
            EXPECT_TRUE(hasReading(out.get(), l.rest))
                << l.word << ": want " << l.rest << ", got " << readings(out.get());
        }
        for (const Mares *r = out.get() ? out->Head : nullptr; r; r = r->Next)
            EXPECT_EQ(r->ThinkMode, 0) << l.word;
    }
}

TEST(AnalMrpFixture, WordsOfTheFailListHaveNoReading)
{
    Lexicon lx;
    for (const ksptest::WordLine &l : wordList("fail.txt")) {
        List out;
        EXPECT_EQ(analyse(lx, l.word, out), 0) << l.word << ": " << readings(out.get());
        EXPECT_EQ(out.get(), nullptr) << l.word;
    }
}

// Both homographs of 나 meet both homographs of 는, longest stem first and
// homographs in dictionary order (the checker reads the first reading); the
// ending that follows the ㄹ-dropped stem is the Y-harmony 니, not the plain
// one.
TEST(AnalMrpFixture, ReadingsPickTheRightHomographs)
{
    Lexicon lx;
    List out;
    ASSERT_GT(analyse(lx, "나는", out), 0);
    EXPECT_STREQ(out->JscWord, jsc("나는").c_str());
    EXPECT_EQ(readings(out.get()), "나는/단어 ; 나/대명사 | 는/조사 ; 나/동사 | 는/어미");
    for (const Mares *r = out->Head; r; r = r->Next)
        EXPECT_EQ(r->ci.LnErrFlag | r->fi.LnErrFlag, 0u) << ksphost::readingText(r);

    List sani;
    ASSERT_EQ(analyse(lx, "사니", sani), 1) << readings(sani.get());
    EXPECT_EQ(GetMrcifBoundMorpType(sani->Head->fi.Head->Mrec), 6);
}

TEST(AnalMrpFixture, OptionsSwitchReadingsOff)
{
    struct Case {
        const char *word;
        int (*set)(Maopt *, int);
        int on, off; // readings with the option 1 and 0
    } cases[] = {
        {"사과나무가", SetMaopt_CpNoun_Inc, 1, 0},
        {"새책", SetMaopt_OnePho_Inc, 1, 0},
    };
    for (const Case &c : cases) {
        Lexicon lx;
        List on, off;
        c.set(lx.opt(), 1);
        EXPECT_EQ(analyse(lx, c.word, on), c.on) << c.word << ": " << readings(on.get());
        c.set(lx.opt(), 0);
        EXPECT_EQ(analyse(lx, c.word, off), c.off) << c.word << ": " << readings(off.get());
    }
}

TEST(AnalMrpFixture, WholeWordStopsShorterSplits)
{
    Lexicon lx;
    SetMaopt_WordLevel_Stop(lx.opt(), 1);
    List out;
    ASSERT_EQ(analyse(lx, "나는", out), 1);
    EXPECT_EQ(readings(out.get()), "나는/단어");
}

TEST(AnalMrp, EntryPointsRefuseBadWords)
{
    Lexicon lx;
    List out;
    EXPECT_EQ(AnalMrp_KscHng(nullptr, ksc("책").c_str(), out.out()), 0);
    EXPECT_EQ(AnalMrp_KscHng(lx.h, nullptr, out.out()), 0);
    EXPECT_EQ(AnalMrp_KscHng(lx.h, ksc("책").c_str(), nullptr), 0);
    EXPECT_EQ(AnalMrp_JscHng(lx.h, nullptr, out.out()), 0);
    for (const char *w : {"", "ㄱ", "책ㄱ"}) {
        out.l = MakeMrsln_JscWord(jsc("책").c_str()); // freed by the call
        EXPECT_EQ(AnalMrp_KscHng(lx.h, ksc(w).c_str(), out.out()), 0) << w;
        EXPECT_EQ(out.get(), nullptr) << w;
        out.l = MakeMrsln_JscWord(jsc("책").c_str());
        EXPECT_EQ(AnalMrp_JscHng(lx.h, jsc(w).c_str(), out.out()), 0) << w;
        EXPECT_EQ(out.get(), nullptr) << w;
    }
}

TEST(AnalMrp, JscFormHandsOverAnEmptyListWithTheWord)
{
    Lexicon lx;
    List ksc_, jsc_;
    EXPECT_EQ(AnalMrp_KscHng(lx.h, ksc("책가").c_str(), ksc_.out()), 0);
    EXPECT_EQ(ksc_.get(), nullptr);
    EXPECT_EQ(AnalMrp_JscHng(lx.h, jsc("책가").c_str(), jsc_.out()), 0);
    ASSERT_NE(jsc_.get(), nullptr);
    EXPECT_EQ(jsc_->LinkNum, 0);
    EXPECT_STREQ(jsc_->JscWord, jsc("책가").c_str());
}

// Remainders of any length are refused whole, never cut to fit; a
// remainder that is not all hangul jamo ends the search.
TEST(AnalMrp, LongAndMixedRemaindersGiveNoReading)
{
    Lexicon lx;
    std::string longTail = "책";
    for (int i = 0; i < 60; ++i)
        longTail += "이";
    std::string longWord;
    for (int i = 0; i < 300; ++i)
        longWord += "사과";
    for (const std::string &w : {longTail, longWord, std::string("책이a"), std::string("책1이")}) {
        List out;
        EXPECT_EQ(analyse(lx, w, out), 0) << w.size();
    }
}

// Every allocation failure on the way gives a clean 0 and no list.
TEST(AnalMrp, AllocationFailuresLeakNothing)
{
    Lexicon lx;
    int n = 0;
    for (int fail = 0; fail < 10000; ++fail) {
        List out;
        testing::internal::CaptureStdout();
        HGMemFailAfter(fail);
        n = AnalMrp_KscHng(lx.h, ksc("사과나무가").c_str(), out.out());
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        if (n > 0)
            break;
        EXPECT_EQ(out.get(), nullptr);
    }
    List out;
    EXPECT_EQ(n, analyse(lx, "사과나무가", out));
}

// ---- cuts of a remainder ----

namespace {

struct Cuts {
    std::vector<std::string> seen;
    int stopAfter = -1;
};

int collect(void *ctx, Mrec *const *pieces, int n)
{
    Cuts *c = static_cast<Cuts *>(ctx);
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? "+" : "") + text(pieces[i]->Word);
    c->seen.push_back(s);
    return c->stopAfter < 0 || static_cast<int>(c->seen.size()) < c->stopAfter;
}

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &x : v)
        s += (s.empty() ? "" : " ; ") + x;
    return s;
}

} // namespace

TEST(SplitMrp_JscBound, CutsWholeFirstThenLongestFirstPieces)
{
    Lexicon lx("책 noun\n", "가 particle\n나 particle\n다 particle\n가나 particle\n나다 particle\n"
                   "가나다 particle\n가가 particle\n");
    std::string six, seven;
    for (int i = 0; i < 6; ++i)
        six += "가";
    seven = six + "가";
    struct Case {
        std::string rest, cuts;
    } cases[] = {
        {"가나다", "가나다 ; 가나+다 ; 가+나다 ; 가+나+다"},
        {"다가나", "다+가나 ; 다+가+나"},
        {"라", ""},
        {"가라", ""},
    };
    for (const Case &c : cases) {
        Cuts cuts;
        EXPECT_EQ(SplitMrp_JscBound(lx.h->Mdcs.Bnd, jsc(c.rest).c_str(), collect, &cuts), 1);
        EXPECT_EQ(joined(cuts.seen), c.cuts) << c.rest;
    }
    // Six pieces at most: 가가 pieces shorten the cuts of seven 가.
    Cuts at6, at7;
    SplitMrp_JscBound(lx.h->Mdcs.Bnd, jsc(six).c_str(), collect, &at6);
    SplitMrp_JscBound(lx.h->Mdcs.Bnd, jsc(seven).c_str(), collect, &at7);
    int six6 = 0, seven7 = 0;
    for (const std::string &s : at6.seen)
        six6 += s == "가+가+가+가+가+가";
    for (const std::string &s : at7.seen)
        seven7 += std::count(s.begin(), s.end(), '+') >= 6;
    EXPECT_EQ(six6, 1);
    EXPECT_EQ(seven7, 0);
    EXPECT_FALSE(at7.seen.empty()) << "cuts with a 가가 piece remain";
}

namespace {

// The cuts of rest as every first piece is looked up at every length,
// longest first, each rest after it cut again while pieces are left.
void everyCut(MdicH *bnd, const std::string &rest, std::vector<Mrec *> *pieces, Cuts *out)
{
    for (size_t i = rest.size() - 1; i >= 1; --i) {
        Mrec *p = FindMdicH_FkeyWord(bnd, rest.substr(0, i).c_str());
        if (!p)
            continue;
        pieces->push_back(p);
        if (Mrec *r = FindMdicH_FkeyWord(bnd, rest.substr(i).c_str())) {
            pieces->push_back(r);
            collect(out, pieces->data(), static_cast<int>(pieces->size()));
            pieces->pop_back();
        }
        if (pieces->size() + 1 < static_cast<size_t>(MA_BOUND_MAX))
            everyCut(bnd, rest.substr(i), pieces, out);
        pieces->pop_back();
    }
}

} // namespace

// The split skips the pieces after which nothing can be cut, and asks each
// piece once: the same cuts in the same order as asking everything, on
// remainders within its table of answers (up to 48 bytes) and beyond.
TEST(SplitMrp_JscBound, CutsAsEveryPieceLookedUpAtEveryLength)
{
    const std::string nine = "가나다가나다가나다";
    Lexicon lx("책 noun\n", "가 particle\n나 particle\n가나 particle\n나다 particle\n"
                   "가나다 particle\n다가 particle\n" + nine + " particle\n");
    std::vector<std::string> rests;
    const char *syl[] = {"가", "나", "다"};
    for (int n = 1, count = 3; n <= 5; ++n, count *= 3)
        for (int k = 0; k < count; ++k) {
            std::string r;
            for (int i = 0, v = k; i < n; ++i, v /= 3)
                r += syl[v % 3];
            rests.push_back(r);
        }
    for (const char *tail : {"", "가", "나다", "가나가"})
        rests.push_back(nine + nine + nine + tail); // 54 bytes and more
    rests.push_back(nine + "가나가나가나가나가나가나가나가"); // six pieces too few
    for (const std::string &r : rests) {
        std::string j = jsc(r);
        Cuts want, got;
        if (Mrec *whole = FindMdicH_FkeyWord(lx.h->Mdcs.Bnd, j.c_str()))
            collect(&want, &whole, 1);
        std::vector<Mrec *> pieces;
        everyCut(lx.h->Mdcs.Bnd, j, &pieces, &want);
        EXPECT_EQ(SplitMrp_JscBound(lx.h->Mdcs.Bnd, j.c_str(), collect, &got), 1);
        EXPECT_EQ(joined(got.seen), joined(want.seen)) << r;
    }
}

TEST(SplitMrp_JscBound, StopsOnRequestAndRefusesBadRemainders)
{
    Lexicon lx("책 noun\n", "가 particle\n나 particle\n다 particle\n가나 particle\n");
    Cuts cuts;
    cuts.stopAfter = 1;
    EXPECT_EQ(SplitMrp_JscBound(lx.h->Mdcs.Bnd, jsc("가나다").c_str(), collect, &cuts), 0);
    EXPECT_EQ(cuts.seen.size(), 1u);

    std::string at79(79, '\x82'), at80(80, '\x82');
    Cuts none;
    EXPECT_EQ(SplitMrp_JscBound(lx.h->Mdcs.Bnd, at79.c_str(), collect, &none), 1);
    EXPECT_EQ(SplitMrp_JscBound(lx.h->Mdcs.Bnd, at80.c_str(), collect, &none), 0);
    EXPECT_EQ(SplitMrp_JscBound(lx.h->Mdcs.Bnd, "", collect, &none), 0);
    EXPECT_EQ(SplitMrp_JscBound(nullptr, "a", collect, &none), 0);
    EXPECT_EQ(SplitMrp_JscBound(lx.h->Mdcs.Bnd, "a", nullptr, &none), 0);
    EXPECT_TRUE(none.seen.empty());
}

// ---- compound nouns and stems ----

namespace {

const char kCpFree[] =
    "가나 noun\n"
    "가나다 noun\n"
    "다라 noun\n"
    "다라마 noun\n"
    "라마 noun\n"
    "마바 noun\n"
    "바사 noun inxi=0x01\n" // never after another unit
    "사아 noun inxi=0x02\n" // never a unit
    "아자 verb\n"
    "자차 noun\n"
    "자차 word\n"
    "꽝 noun\n"  // one syllable of four bytes
    "ㄱ자 noun\n"; // holds an isolated jamo
const char kCpBnd[] = "님 suffixnoun\n너 suffixnoun expn=0x04\n풋 prefix\n";

// Primary and alternative split of a word, as "units ; units".
std::string split(MrpH *h, const std::string &word, bool alternative, int prefix = 0)
{
    Mrcln p{}, a{};
    int r = FindFreeWord_JscCpNoun(h, jsc(word).c_str(), &p, alternative ? &a : nullptr, prefix);
    std::string s = r ? morphemesText(&p) : "-";
    if (alternative && a.LinkNum > 0)
        s += " ; " + morphemesText(&a);
    ResetMrcln(&p);
    ResetMrcln(&a);
    return s;
}

} // namespace

TEST(FindFreeWord_JscCpNoun, SplitsLongestHeadFirst)
{
    Lexicon lx(kCpFree, kCpBnd);
    struct Case {
        const char *word;
        bool alternative;
        const char *want;
    } cases[] = {
        {"가나다라마", false, "가나다/명사 + 라마/명사"},
        {"가나다라마", true, "가나다/명사 + 라마/명사 ; 가나/명사 + 다라마/명사"},
        {"가나다라마바", false, "가나/명사 + 다라/명사 + 마바/명사"},
        {"가나님", false, "가나/명사 + 님/접미명사"},
        {"가나님다라", false, "가나/명사 + 님/접미명사 + 다라/명사"},
        {"가나너다라", false, "-"},     // a suffix noun written apart
        {"바사가나", false, "바사/명사 + 가나/명사"}, // 바사 may come first
        {"가나바사", false, "-"},       // 바사 never after a unit
        {"가나바사다라", false, "-"},   // nor as the head of a later split
        {"사아가나", false, "-"},       // 사아 never a unit
        {"가나아자", false, "-"},       // the tail is a word but no noun
        {"가나다", false, "-"},         // 가나 + one syllable that is no suffix noun
        {"가나", false, "-"},           // two syllables
        {"꽝가나", false, "-"},         // a head of one syllable ends the search
        {"가나ㄱ자", false, "-"},       // a word with an isolated jamo
        {"ㄱ자가나", false, "-"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(split(lx.h, c.word, c.alternative), c.want) << c.word;
    // 56 bytes split into fourteen units; 60 bytes are too long.
    std::string w56 = "가나", want56 = "가나/명사";
    for (int i = 0; i < 13; ++i) {
        w56 += "다라";
        want56 += " + 다라/명사";
    }
    EXPECT_EQ(split(lx.h, w56, false), want56);
    EXPECT_EQ(split(lx.h, w56 + "다라", false), "-");
}

TEST(FindFreeWord_JscCpNoun, OptionsAndPrefixes)
{
    Lexicon lx(kCpFree, kCpBnd);
    EXPECT_EQ(split(lx.h, "풋가나", false, 0), "-");
    EXPECT_EQ(split(lx.h, "풋가나", false, 1), "풋/접두사 + 가나/명사");
    EXPECT_EQ(split(lx.h, "풋다라마", true, 1), "풋/접두사 + 다라마/명사");
    EXPECT_EQ(split(lx.h, "풋아자", false, 1), "풋/접두사 + 아자/동사") << "any first homograph";
    SetMaopt_Prefix_SoloIDN(lx.opt(), 1);
    EXPECT_EQ(split(lx.h, "풋가나다라마", false, 1), "-") << "the rest must be one word";
    SetMaopt_Prefix_SoloIDN(lx.opt(), 0);
    EXPECT_EQ(split(lx.h, "풋가나다라마", true, 1),
              "풋/접두사 + 가나다/명사 + 라마/명사 ; 풋/접두사 + 가나/명사 + 다라마/명사");
    SetMaopt_SfnSpcType_Exc(lx.opt(), 1);
    EXPECT_EQ(split(lx.h, "가나님", false), "-");
    SetMaopt_SfnSpcType_Exc(lx.opt(), 0);
    SetMaopt_CpNoun_Inc(lx.opt(), 0);
    EXPECT_EQ(split(lx.h, "가나다라마", false), "-");
    Mrcln p{};
    EXPECT_EQ(FindFreeWord_JscCpNoun(nullptr, "a", &p, nullptr, 0), 0);
    EXPECT_EQ(FindFreeWord_JscCpNoun(lx.h, nullptr, &p, nullptr, 0), 0);
    EXPECT_EQ(FindFreeWord_JscCpNoun(lx.h, "a", nullptr, nullptr, 0), 0);
}

TEST(FindFreeJscWord, SingleWordThenCompoundForTheAlternative)
{
    Lexicon lx(kCpFree + std::string("가나다라마 noun\n"), kCpBnd);
    Mrcln p{}, a{};
    ASSERT_EQ(FindFreeJscWord(lx.h, jsc("가나다라마").c_str(), &p, &a, 0), 1);
    EXPECT_EQ(morphemesText(&p), "가나다라마/명사");
    EXPECT_EQ(morphemesText(&a), "가나다/명사 + 라마/명사");
    ResetMrcln(&p);
    ResetMrcln(&a);
    ASSERT_EQ(FindFreeJscWord(lx.h, jsc("다라라마").c_str(), &p, &a, 0), 1) << "no word";
    EXPECT_EQ(morphemesText(&p), "다라/명사 + 라마/명사");
    EXPECT_EQ(a.LinkNum, 0);
    ResetMrcln(&p);
    EXPECT_EQ(FindFreeJscWord(lx.h, jsc("파").c_str(), &p, &a, 0), 0);
    EXPECT_EQ(p.LinkNum, 0);

    for (int stop : {0, 1}) {
        SetMaopt_WordLevel_Stop(lx.opt(), stop);
        ASSERT_EQ(FindFreeJscWord(lx.h, jsc("자차").c_str(), &p, nullptr, 0), 1);
        EXPECT_EQ(morphemesText(&p), stop ? "자차/단어" : "자차/명사");
        ResetMrcln(&p);
    }
}

// ---- given split points and content parts ----

TEST(AnalMrpConnect, WordConnectCutsAtTheGivenByte)
{
    Lexicon lx;
    struct Case {
        const char *word;
        const char *head; // its length is n
        const char *want; // "" for no list
        int think;
    } cases[] = {
        {"나무가", "나무", "나무/명사 | 가/조사", 0},
        {"나무", "나무", "나무/명사", 0},
        {"컴퓨터가", "컴퓨터", "컴퓨터/명사 | 가/조사 (guessed)", 1},
        {"사과나무가", "사과나무", "사과/명사 + 나무/명사 | 가/조사", 0},
        {"나무이", "나무", "", 0},
    };
    for (const Case &c : cases) {
        List out;
        int n = AnalMrp_KscWordConnect(lx.h, ksc(c.word).c_str(),
                                       static_cast<int>(ksc(c.head).size()), out.out());
        if (!*c.want) {
            EXPECT_EQ(n, 0) << c.word;
            EXPECT_EQ(out.get(), nullptr) << c.word;
            continue;
        }
        ASSERT_EQ(n, 1) << c.word << ": " << readings(out.get());
        EXPECT_EQ(readings(out.get()), c.want);
        EXPECT_EQ(out->Head->ThinkMode, c.think) << c.word;
        EXPECT_STREQ(out->JscWord, jsc(c.word).c_str());
    }
    List out;
    EXPECT_EQ(AnalMrp_JscWordConnect(lx.h, jsc("나무").c_str(), 0, out.out()), 0);
    EXPECT_EQ(AnalMrp_JscWordConnect(lx.h, jsc("나무").c_str(), 9, out.out()), 0);
}

TEST(AnalMrpConnect, BodyConnectAfterAGivenContent)
{
    Lexicon lx;
    Mrcln tree{};
    ASSERT_EQ(AdoptMrcln_Mrec(&tree, FindFreeWord_JscSingle(lx.h, jsc("나무").c_str())), 1);
    List out;
    EXPECT_EQ(AnalMrp_KscBodyConnect(lx.h, ksc("가").c_str(), out.out(), &tree), 1);
    ASSERT_NE(out.get(), nullptr);
    EXPECT_EQ(readings(out.get()), "나무/명사 | 가/조사");
    EXPECT_EQ(out->JscWord, nullptr);
    ASSERT_NE(out->Head, nullptr);
    EXPECT_EQ(out->Head->ThinkMode, 0);

    EXPECT_EQ(AnalMrp_KscBodyConnect(lx.h, ksc("이").c_str(), out.out(), &tree), 0);
    ASSERT_NE(out.get(), nullptr) << "handed over empty";
    EXPECT_EQ(out->LinkNum, 0);

    // A made-up content part " " has no final sound: only what follows
    // anything attaches.
    EXPECT_EQ(AnalMrp_KscBodyConnect(lx.h, ksc("에").c_str(), out.out(), nullptr), 1);
    ASSERT_NE(out.get(), nullptr);
    EXPECT_EQ(readings(out.get()), " /명사 | 에/조사 (guessed)");
    ASSERT_NE(out->Head, nullptr);
    EXPECT_EQ(out->Head->ThinkMode, 1);

    std::string sixty;
    for (int i = 0; i < 31; ++i)
        sixty += "\x82\xa3"; // 62 bytes of 가
    for (const std::string &tail : {std::string("\xc5"), std::string("a"), std::string(""), sixty}) {
        EXPECT_EQ(AnalMrp_JscBodyConnect(lx.h, tail.c_str(), out.out(), &tree), 0);
        EXPECT_EQ(out.get(), nullptr);
    }
    ResetMrcln(&tree);
}

// A doubled adverb is read as [adverb, adverb] when asked directly; the word
// analysis offers only words of an odd number of syllables, so it never is.
TEST(AnalMrp_JscHng_MultiAdverb, ReadsADoubledAdverbOnlyWhenAsked)
{
    Lexicon lx("반짝 adverb\n살짝 adverb\n", "가 particle\n");
    struct Case {
        const char *word;
        int result;
        const char *reading;
    } cases[] = {
        {"반짝반짝", 1, "반짝/부사 + 반짝/부사"},
        {"살짝반짝", 1, "살짝/부사 + 반짝/부사"},
        {"반짝살짝", 1, "반짝/부사 + 살짝/부사"},
        {"번쩍반짝", 0, ""}, // each half must be an adverb
        {"반짝번쩍", 0, ""},
        {"반짝", 0, ""},
    };
    Mares cand;
    InitMares(&cand);
    for (const Case &c : cases) {
        List out;
        out.l = CreateMrsln();
        EXPECT_EQ(AnalMrp_JscHng_MultiAdverb(lx.h, out.get(), &cand, jsc(c.word).c_str()), c.result)
            << c.word;
        EXPECT_EQ(readings(out.get()), c.reading) << c.word;
    }
    ResetMares(&cand);
    List word;
    EXPECT_EQ(AnalMrp_KscHng(lx.h, ksc("반짝반짝").c_str(), word.out()), 0);
}
