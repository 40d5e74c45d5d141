// The non-standard and refined-word checks on a small fixture: which words
// they offer, in what order, with which rules and comments; the patterns of
// compounds; the particle and ending put back after a replaced word; the
// option gating of refined terms; and failing allocations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/_mrec.h"
#include "dict/rd_fkey.h"
#include "kit/hgk_mem.h"
#include "reading_text.h"
#include "spell/sp_nstd.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/tempdir.h"

using ksptest::jsc;
using ksptest::jscText;

namespace {

// Free morphemes. sound c/v/l: the word ends in a consonant, a vowel, ㄹ;
// bres: the refined-term type.
const char kFree[] = R"(
삭월세 noun sound=v nonstd=1
사글세 noun sound=v
설겆이 noun sound=v nonstd=1
설거지 noun sound=v
구렛나루 noun sound=v nonstd=1
구레나룻 noun sound=c
숫놈 noun sound=c nonstd=1
수놈 noun sound=c
멋장이 noun sound=v nonstd=1
멋쟁이 noun sound=v
맵시꾼 noun sound=c
멋부리 verb sound=v vw=어
뭉개구름 noun sound=c nonstd=1
학생 noun sound=c
먹 verb sound=c vw=어
내역 noun sound=c bres=1
명세 noun sound=v
금번 noun sound=c bres=2
이번 noun sound=c
금일 noun sound=l bres=3
오늘 noun sound=l
레시피 noun sound=v bres=4
조리법 noun sound=c
메뉴 noun sound=v bres=8
차림표 noun sound=v
리플 noun sound=l bres=12
댓글 noun sound=l
기스 noun sound=v bres=16
흠 noun sound=c
벤또 noun sound=v bres=32
도시락 noun sound=c
구좌 noun sound=v bres=48
계좌 noun sound=v
상기 noun sound=v bres=1
위 noun sound=v
뽀록나 verb sound=v vw=아 bres=16
드러나 verb sound=v vw=아
들통나 verb sound=v vw=아
)";

// Bound morphemes. sound: what the morpheme follows.
const char kBnd[] = R"(
를 particle sound=v
을 particle sound=c
가 particle sound=v
이 particle sound=c
라고 particle sound=v
이라고 particle sound=c
라구 particle sound=v nonstd=1
이라구 particle sound=c nonstd=1
이 psuffix sound=v vsfix=이다 ends=v
다 ending sound=any after=verb,adj,이다 body=1
을게 ending sound=c after=verb,이다 y=c
<c982aa> ending sound=v after=verb,이다 y=v
을께 ending sound=c after=verb,이다 y=c nonstd=1
<c983aa> ending sound=v after=verb,이다 y=v nonstd=1
어서 ending sound=any tre=16 after=이다 vw=어
여서 ending sound=any tre=16 vw=여 body=1
)";

// Substitutions; ruleid tells the records apart in the suggestions. Of the
// records of 멋장이 only the first and the last apply: the others have
// another part of speech, a substitute that is not a free word or not a noun,
// or another category.
const char kSub[] = R"(
삭월세 사글세 pm_o=noun pm_s=noun sbst=1 ruleid=11
설겆이 설거지 pm_o=noun pm_s=noun sbst=1 ruleid=12
구렛나루 구레나룻 pm_o=noun pm_s=noun sbst=1 ruleid=13
숫놈 수놈 pm_o=noun pm_s=noun sbst=1 ruleid=14 intruleid=250
멋장이 멋쟁이 pm_o=noun pm_s=noun sbst=1 ruleid=21
멋장이 멋지 pm_o=verb pm_s=noun sbst=1 ruleid=22
멋장이 멋꾼 pm_o=noun pm_s=noun sbst=1 ruleid=23
멋장이 멋부리 pm_o=noun pm_s=noun sbst=1 ruleid=24
멋장이 멋짐 pm_o=noun pm_s=noun sbst=5 ruleid=25
멋장이 맵시꾼 pm_o=noun pm_s=noun sbst=1 ruleid=26
라구 라고 pm_o=particle pm_s=particle sbst=1 ruleid=41
이라구 이라고 pm_o=particle pm_s=particle sbst=1 ruleid=42
을께 을게 pm_o=ending pm_s=ending sbst=1 ruleid=51
<c983aa> <c982aa> pm_o=ending pm_s=ending sbst=1 ruleid=52
내역 명세 pm_o=noun pm_s=noun sbst=5 intruleid=312 ruleid=61
금번 이번 pm_o=noun pm_s=noun sbst=5 intruleid=313 ruleid=62
금일 오늘 pm_o=noun pm_s=noun sbst=5 intruleid=314 ruleid=63
레시피 조리법 pm_o=noun pm_s=noun sbst=5 intruleid=322 ruleid=64
메뉴 차림표 pm_o=noun pm_s=noun sbst=5 intruleid=323 ruleid=65
리플 댓글 pm_o=noun pm_s=noun sbst=5 intruleid=324 ruleid=66
기스 흠 pm_o=noun pm_s=noun sbst=5 intruleid=332 ruleid=67
벤또 도시락 pm_o=noun pm_s=noun sbst=5 intruleid=333 pme_s=48 ruleid=68
구좌 계좌 pm_o=noun pm_s=noun sbst=5 intruleid=334 ruleid=69
상기 위 pm_o=noun pm_s=noun sbst=5 intruleid=323 ruleid=70
뽀록나 들통나 pm_o=verb pm_s=verb sbst=5 intruleid=332 pme_s=48 ruleid=71
뽀록나 드러나 pm_o=verb pm_s=verb sbst=5 intruleid=332 ruleid=72
)";

// A checker handle over the fixture, freed with the object.
struct Checker {
    ksptest::TempDir dir;
    SpcH *h = nullptr;
    Checker()
    {
        ksptest::writeDic(dir.file("free.dic"), kFree);
        ksptest::writeDic(dir.file("bnd.dic"), kBnd);
        ksptest::writeDic(dir.file("sub.dic"), kSub, ksptest::subDic());
        std::string profile =
            ksptest::writeProfile(dir, "FREE=free.dic\nBND=bnd.dic\nSUB=sub.dic\n");
        h = LoadSpcH_Ext(profile.c_str(), (dir.path() + "/").c_str());
        EXPECT_NE(h, nullptr);
    }
    ~Checker() { FreeSpcH(&h); }
    Checker(const Checker &) = delete;
    Checker &operator=(const Checker &) = delete;
};

// The suggestions of the result as "word cmt rules" joined by " | ", the
// rules as their rule ids joined by "+".
std::string suggestions(const Srcln *l)
{
    std::string s;
    for (const Sprec *p = DragSrcln_Head(l); p; p = DragSprec_Next(p)) {
        std::string rules;
        for (const Sbrln *r = DragSprec_Head(p); r; r = r->Next)
            rules += (rules.empty() ? "" : "+") + std::to_string(r->Rule.RuleID);
        s += (s.empty() ? "" : " | ") + jscText(DragSprec_Word(p)) + " " +
             std::to_string(GetSprec_CmtID(p)) + " " + rules;
    }
    return s;
}

// The suggestions of suggestions() one by one.
std::vector<std::string> split(const std::string &s)
{
    std::vector<std::string> out;
    for (size_t b = 0; b < s.size();) {
        size_t e = s.find(" | ", b);
        out.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
        b = e == std::string::npos ? s.size() : e + 3;
    }
    return out;
}

// The readings of a list as the printer writes them.
std::string readings(const Mrsln *l)
{
    std::string s;
    for (const Mares *r = l ? l->Head : nullptr; r; r = r->Next)
        s += (s.empty() ? "" : " || ") + ksphost::readingText(r);
    return s;
}

// The readings of a word, freed with the object.
struct Analysed {
    Mrsln *list = nullptr;
    Analysed(SpcH *h, const std::string &utf8)
    {
        AnalMrp_JscHng(DragSpcH_MrpH(h), jsc(utf8).c_str(), &list);
        EXPECT_TRUE(list && list->Head) << utf8 << " has no reading";
    }
    ~Analysed() { FreeMrsln(&list); }
    Analysed(const Analysed &) = delete;
    Analysed &operator=(const Analysed &) = delete;
};

typedef int (*Check)(SpcH *, Mrsln *);

// The check over the word's readings, on an empty result: the suggestions,
// after asserting that the check ran and left the readings as analysed.
std::string run(Checker &c, Check check, const std::string &utf8)
{
    Analysed a(c.h, utf8);
    const std::string before = readings(a.list);
    ResetSrcln(DragSpcH_Srcln(c.h));
    EXPECT_EQ(check(c.h, a.list), 1) << utf8;
    EXPECT_EQ(readings(a.list), before) << utf8 << ": the readings changed";
    const Srcln *result = DragSpcH_Srcln(c.h);
    EXPECT_EQ(GetSrcln_ErrorSt(result), GetSrcln_LinkNum(result) > 0 ? 1 : 0) << utf8;
    return suggestions(result);
}

TEST(NonStdCheck, OffersTheStandardForms)
{
    Checker c;
    struct Case {
        const char *word, *want;
    } cases[] = {
        // A content word alone: the records of the word in order, each with
        // its own rule; records that do not apply are passed over.
        {"삭월세", "사글세 2 11"},
        {"멋장이", "멋쟁이 2 21 | 맵시꾼 2 26"},
        {"숫놈", "수놈 51 14"}, // an internal rule id of 201..300 sets the comment
        // Compounds: the first part replaced, then both, never only the
        // second; each record of the second part extends the first's pattern.
        {"삭월세설겆이", "사글세설겆이 2 11 | 사글세설거지 2 12"},
        {"삭월세멋장이", "사글세멋장이 2 11 | 사글세멋쟁이 2 21 | 사글세맵시꾼 2 26"},
        // A particle after the replaced word: in the form the new word's
        // last sound takes; a non-standard one replaced too, comment 10.
        {"삭월세를", "사글세를 2 11"},
        {"구렛나루가", "구레나룻이 2 13"},
        {"삭월세라구", "사글세라고 10 11+41"},
        {"구렛나루라구", "구레나룻이라고 10 13+41"},
        // Endings after the replaced word; a non-standard one replaced.
        {"삭월세이다", "사글세이다 2 11"},
        {"삭월세일께", "사글세일게 2 11"},
        // 여 stays after a word ending in a vowel; after one that now ends in
        // a consonant it needs 이 and the 어 form.
        {"삭월세여서", "사글세여서 2 11"},
        {"구렛나루여서", "구레나룻이어서 2 13"},
        // Only the function part is non-standard.
        {"먹을께", "먹을게 2 51"},
        {"학생이라구", "학생이라고 2 42"},
        // No substitution record: no error at all.
        {"뭉개구름", ""},
        {"학생을", ""},
    };
    for (const Case &k : cases)
        EXPECT_EQ(run(c, CheckSpc_NonStd, k.word), k.want) << k.word;
}

TEST(SoftWordCheck, OffersRefinedTermsOfTheSelectedKinds)
{
    Checker c;
    struct Case {
        const char *word;
        int adsf, klsf, jlsf;
        const char *want;
    } cases[] = {
        // A lone word: the comment of its rule id.
        {"내역", 1, 0, 0, "명세 57 61"},
        {"금번", 1, 0, 0, "이번 56 62"},
        {"금일", 1, 0, 0, "오늘 55 63"},
        {"레시피", 0, 1, 0, "조리법 60 64"},
        {"메뉴", 0, 1, 0, "차림표 59 65"},
        {"리플", 0, 1, 0, "댓글 58 66"},
        {"기스", 0, 0, 1, "흠 63 67"},
        {"벤또", 0, 0, 1, "도시락 62 68"}, // a noun substitute has no class to match
        {"구좌", 0, 0, 1, "계좌 61 69"},
        // Each kind only under its own option; the defaults select none, and
        // a value other than 1 selects nothing.
        {"내역", 0, 0, 0, ""},
        {"내역", 0, 1, 1, ""},
        {"레시피", 1, 0, 1, ""},
        {"기스", 1, 1, 0, ""},
        {"내역", 2, 2, 2, ""},
        // An administrative word whose rule belongs to the everyday kind.
        {"상기", 1, 0, 0, ""},
        {"상기", 0, 1, 0, ""},
        {"상기", 1, 1, 0, "위 59 70"},
        // With a function part, comment 55; a predicate substitute of another
        // irregular class than its record names is passed over.
        {"뽀록나다", 0, 0, 1, "드러나다 55 72"},
        {"내역을", 1, 0, 0, "명세를 55 61"},
        {"기스가", 0, 0, 1, "흠이 55 67"},
        {"내역이다", 1, 0, 0, "명세이다 55 61"},
        {"메뉴여서", 0, 1, 0, "차림표여서 55 65"},
        {"기스여서", 0, 0, 1, "흠이어서 55 67"},
        // Not a refined term.
        {"삭월세", 1, 1, 1, ""},
    };
    for (const Case &k : cases) {
        ASSERT_TRUE(SetScopt_AdsfWord_Inc(c.h, k.adsf) && SetScopt_KlsfWord_Inc(c.h, k.klsf) &&
                    SetScopt_JlsfWord_Inc(c.h, k.jlsf));
        EXPECT_EQ(run(c, CheckSpc_SoftWord, k.word), k.want)
            << k.word << " " << k.adsf << k.klsf << k.jlsf;
    }
}

// A pattern list as "word:rules" joined by "|".
std::string patterns(const Sbtln *l)
{
    std::string s;
    for (const Sbtpl *p = DragSbtln_Head(l); p; p = DragSbtpl_Next(p)) {
        char *w = ExtractMares_JscString(DragSbtpl_Mares(p));
        std::string rules;
        for (const Sbrln *r = DragSbtpl_Head(p); r; r = r->Next)
            rules += (rules.empty() ? "" : "+") + std::to_string(r->Rule.RuleID);
        s += (s.empty() ? "" : "|") + jscText(w) + ":" + rules;
        HGMemFree(w);
    }
    return s;
}

TEST(NonStdPatterns, ExtendOnlyThePatternsHeldOnEntry)
{
    Checker c;
    Analysed a(c.h, "삭월세멋장이");
    ASSERT_TRUE(a.list && a.list->Head);
    const Mares *r = a.list->Head;
    Sbtln *list = ReplaceSbtln_CenWord(c.h, r);
    EXPECT_EQ(patterns(list), "사글세멋장이:11|사글세멋쟁이:21|사글세맵시꾼:26");
    FreeSbtln(&list);

    // Two records on a list that held two patterns: each record makes one
    // from each of the two, none from the patterns it has just made.
    list = ReplaceSbtln_CenWord(c.h, r);
    ASSERT_NE(list, nullptr);
    Sbtpl *third = LocateSbtln_Sbtpl(list, 2);
    ASSERT_EQ(UnlinkSbtln_Sbtpl(list, third), 1);
    FreeSbtpl(&third);
    Mrec *second = r->ci.Tail->Mrec;
    const Msrec *first = FindMsdicH_FkeyWordAndSbst(DragSpcH_MsdicH(c.h), second->Word, 1);
    EXPECT_EQ(ControlSbtln_Mares_CenWord_Std(c.h, first, list, r, 1, second), 1);
    EXPECT_EQ(patterns(list), "사글세멋장이:11|사글세멋쟁이:21|사글세멋쟁이:21|사글세멋쟁이:21|"
                              "사글세맵시꾼:26|사글세맵시꾼:26");
    // No record that applies: the list stays.
    const Msrec *refined = FindMsdicH_FkeyWordAndSbst(DragSpcH_MsdicH(c.h), second->Word, 5);
    EXPECT_EQ(ControlSbtln_Mares_CenWord_Std(c.h, refined, list, r, 1, second), 0);
    EXPECT_EQ(GetSbtln_LinkNum(list), 6);
    FreeSbtln(&list);

    Analysed plain(c.h, "뭉개구름");
    EXPECT_EQ(ReplaceSbtln_CenWord(c.h, plain.list->Head), nullptr) << "no record";
    EXPECT_EQ(ReplaceSbtln_SoftCenWord(c.h, r, 1, 1, 1), nullptr) << "no refined term";
    Analysed soft(c.h, "상기");
    EXPECT_EQ(ReplaceSbtln_SoftCenWord(c.h, soft.list->Head, 1, 0, 0), nullptr);
    list = ReplaceSbtln_SoftCenWord(c.h, soft.list->Head, 1, 1, 0);
    EXPECT_EQ(patterns(list), "위:70");
    FreeSbtln(&list);
    EXPECT_EQ(ReplaceSbtln_CenWord(nullptr, r), nullptr);
    EXPECT_EQ(ReplaceSbtln_CenWord(c.h, nullptr), nullptr);
    EXPECT_EQ(ControlSbtln_Mares_CenWord_Std(c.h, nullptr, list, r, 0, second), 0);
}

// A record of the bound dictionary written by hand: an ending of the 여 form.
Mrec *yeoEnding(const std::string &jscWord)
{
    Mrec *e = MakeMrec_JscString(jscWord.c_str());
    EXPECT_TRUE(e && SetMrcifPumsa(e, PUMSA_ENDING) && SetMrcifBoundMorpType(e, 2) &&
                SetMrcifVWHarmony(e, 96));
    return e;
}

TEST(NonStdCopula, RebuiltWithIAndTheEoForm)
{
    Checker c;
    struct Case {
        const char *name;
        const char *content; // a word whose reading gives the content part
        const char *function; // a word whose reading gives fi
        const char *ending;   // a hand-made ending as fi instead, or NULL
        const char *want;
    } cases[] = {
        {"after a consonant", "구레나룻", "삭월세여서", nullptr, "구레나룻/명사 | 이/용언접 + 어서/어미"},
        {"after ㄹ", "오늘", "삭월세여서", nullptr, "오늘/명사 | 이/용언접 + 어서/어미"},
        {"after a vowel", "사글세", "삭월세여서", nullptr, ""},
        {"not the 여 form", "학생", "학생이다", nullptr, ""},
        {"no 어 form in the bound dictionary", "학생", nullptr, "\x8D\xAB\x8E\xA3", ""},
        // The ㅓ goes in the second byte: a one-byte word (ㅇ, as 어서 begins)
        // has none.
        {"a one-byte ending", "학생", nullptr, "\x8D", ""},
    };
    for (const Case &k : cases) {
        Analysed content(c.h, k.content);
        ASSERT_TRUE(content.list && content.list->Head) << k.name;
        Mrcln fi;
        InitMrcln(&fi);
        if (k.ending) {
            Mrec *e = yeoEnding(k.ending);
            AdoptMrcln_Mrec(&fi, e);
            FreeMrec(&e);
        } else {
            Analysed function(c.h, k.function);
            ASSERT_TRUE(function.list && function.list->Head) << k.name;
            GrowMrcln_Marec(&fi, &function.list->Head->fi);
        }
        Mares *out = reinterpret_cast<Mares *>(1);
        int built = ControlSpc_RepSbtln_VsfLee(c.h, &content.list->Head->ci, &fi, &out);
        EXPECT_EQ(built, *k.want ? 1 : 0) << k.name;
        EXPECT_EQ(out ? ksphost::readingText(out) : "", k.want) << k.name;
        FreeMares(&out);
        ResetMrcln(&fi);
    }
}

TEST(NonStdCheck, RefusesNullArguments)
{
    Checker c;
    Analysed a(c.h, "삭월세");
    Sbtln pats;
    InitSbtln(&pats);
    EXPECT_EQ(CheckSpc_NonStd(nullptr, a.list), 0);
    EXPECT_EQ(CheckSpc_NonStd(c.h, nullptr), 0);
    EXPECT_EQ(CheckSpc_SoftWord(nullptr, a.list), 0);
    EXPECT_EQ(CheckSpc_SoftWord(c.h, nullptr), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_CenWord(c.h, nullptr), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_Par(c.h, &pats, nullptr, 1), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_FunWord(nullptr, &pats, &a.list->Head->fi, 0), 0);
    EXPECT_EQ(CheckSpc_Mares_FunWord(c.h, nullptr), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_VsfLee(c.h, &pats, nullptr), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_SoftWord(nullptr, &pats), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_Soft_Par(c.h, nullptr, nullptr), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_SoftFunWord(c.h, &pats, nullptr), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_SoftVsfLee(nullptr, &pats, nullptr), 0);
    EXPECT_EQ(ControlSpc_RepSbtln_VsfLee(c.h, &a.list->Head->ci, nullptr, nullptr), 0);
    EXPECT_EQ(CheckSpc_RepSbtln_CenWord(c.h, &pats), 1) << "no pattern: nothing to offer";
}

TEST(NonStdCheck, FailedAllocations)
{
    Checker c;
    ASSERT_TRUE(SetScopt_JlsfWord_Inc(c.h, 1));
    struct Case {
        const char *word;
        Check check;
    } cases[] = {
        {"삭월세멋장이", CheckSpc_NonStd}, {"구렛나루라구", CheckSpc_NonStd},
        {"삭월세일께", CheckSpc_NonStd},   {"구렛나루여서", CheckSpc_NonStd},
        {"먹을께", CheckSpc_NonStd},       {"기스여서", CheckSpc_SoftWord},
        {"뽀록나다", CheckSpc_SoftWord},
    };
    for (const Case &k : cases) {
        // A first run loads the records the check reads.
        const std::string want = run(c, k.check, k.word);
        Analysed a(c.h, k.word);
        bool done = false;
        for (int n = 0; n < 400 && !done; ++n) {
            ResetSrcln(DragSpcH_Srcln(c.h));
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            int answer = k.check(c.h, a.list);
            HGMemFailAfter(-1);
            testing::internal::GetCapturedStdout();
            // A connection check that runs out of memory loses readings
            // without saying so: what is offered must still be right.
            const std::string got = suggestions(DragSpcH_Srcln(c.h));
            for (const std::string &one : split(got))
                EXPECT_NE(want.find(one), std::string::npos) << k.word << " failing at " << n;
            done = answer == 1 && got == want;
        }
        EXPECT_TRUE(done) << k.word;
    }

    Analysed a(c.h, "삭월세멋장이");
    const std::string want = "사글세멋장이:11|사글세멋쟁이:21|사글세맵시꾼:26";
    bool done = false;
    for (int n = 0; n < 200 && !done; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        Sbtln *list = ReplaceSbtln_CenWord(c.h, a.list->Head);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        done = list != nullptr;
        if (done) {
            EXPECT_EQ(patterns(list), want) << "failing at " << n;
        }
        FreeSbtln(&list);
    }
    EXPECT_TRUE(done);
}

} // namespace
