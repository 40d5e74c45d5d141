// Honorific find and replace on the sample dictionaries: the find word
// prepared or refused, its occurrences found and replaced in texts, the
// replace-all run, particles re-attached after a replaced noun, forms too
// long to take, and allocation failures on the way.
#include <string>

#include <gtest/gtest.h>

#include "codes/_js2ks.h"
#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "phrase/phr_find.h"
#include "phrase/phr_msg.h"
#include "phrase/phr_phrh.h"
#include "support/dicfile.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/tempdir.h"

using ksptest::ksc;

namespace {

const std::string kDir = KSP_SAMPLE_DIR;

// A handle over the sample profile, freed with the object.
struct Handle {
    PhrH *h = LoadPhrH((kDir + "kspprof.ini").c_str());
    ~Handle() { FreePhrH(&h); }
};

// The outcome an operation left: its answer, status, Fpos, Flen and the
// replacement as UTF-8 or "-".
std::string outcome(PhrH *h, int answer)
{
    char status[8];
    std::snprintf(status, sizeof status, "%x", GetPhrH_Prfrid(h));
    const char *form = DragPhrH_CorrectString(h);
    return std::to_string(answer) + " " + status + " " + std::to_string(GetPhrH_Fpos(h)) + " " +
           std::to_string(GetPhrH_Flen(h)) + " " + (form ? ksptest::jscText(form) : "-");
}

std::string replaced(PhrH *h, const std::string &find, const std::string &text)
{
    return outcome(h, ReplacePhr_String(ksc(text).c_str(), ksc(find).c_str(), h));
}

TEST(ControlPhr_FindString, FindWordsPreparedOrRefused)
{
    Handle f;
    ASSERT_NE(f.h, nullptr);
    struct Case {
        const char *find;
        int answer, status;
        const char *kept; // the find string, with its one term
    } cases[] = {
        {"먹다", 1, PHRID_RESET, "먹다"},
        {" 먹다  ", 1, PHRID_RESET, "먹다"}, // the blanks around it do not count
        {"책", 1, PHRID_RESET, "책"},        // a noun is found, never replaced
        {"", 0, PHRID_RESET, nullptr},
        {"  ", 0, PHRID_FIND_INEXACT, nullptr},
        {"먹다 가다", 0, PHRID_FIND_MANY, nullptr},
        {"먹다.", 0, PHRID_FIND_MANY, nullptr}, // a mark is an atom of its own
        {"xyz", 0, PHRID_FIND_NO_BASE, nullptr},
        {"먹었다", 0, PHRID_CHOOSE_BASE, nullptr}, // its term is 먹다
        {"이르다", 0, PHRID_CHOOSE_BASE, nullptr}, // three equal forms, no choice
    };
    for (const Case &c : cases) {
        int got = ControlPhr_FindString(ksc(c.find).c_str(), f.h);
        EXPECT_EQ(got, c.answer) << c.find;
        EXPECT_EQ(GetPhrH_Prfrid(f.h), c.status) << c.find;
        if (c.kept) {
            EXPECT_EQ(ksptest::utf8(DragPhrH_FindString(f.h)), c.kept);
            ASSERT_EQ(GetPrcln_LinkNum(DragPhrH_Prcln_f(f.h)), 1) << c.find;
            EXPECT_EQ(ksptest::jscText(DragPhrH_Prcln_f(f.h)->Head->Word), c.kept);
        }
    }
}

// 이르다 is a 러변격 verb, a 르변격 verb and a 르변격 adjective: a choice picks
// one by its index in the find list, and only its forms are found.
TEST(AdoptPhrNatln_FindWord, ChoosesAmongEqualDictionaryForms)
{
    struct Case {
        int index;
        const char *text, *got;
    } cases[] = {
        {0, "산에 이르렀다", "1 20 5 8 이르셨다"},
        {0, "일렀다", "0 10 -1 0 -"},
        {1, "일렀다", "1 20 0 6 이르셨다"},
        {1, "산에 이르렀다", "0 10 -1 0 -"},
        {3, "일렀다", "0 90 -1 0 -"}, // beyond the find list
    };
    std::string word = ksptest::jsc("이르다");
    for (const Case &c : cases) {
        Handle f;
        ASSERT_NE(f.h, nullptr);
        ASSERT_EQ(AdoptPhrNatln_FindWord(DragPhrH_PhrNatln_f(f.h), word.c_str(), c.index), 1);
        EXPECT_EQ(replaced(f.h, "이르다", c.text), c.got) << c.index << " " << c.text;
    }
    Handle f;
    ASSERT_EQ(ControlPhr_FindString(ksc("이르다").c_str(), f.h), 0);
    ASSERT_EQ(GetPrcln_LinkNum(DragPhrH_Prcln_f(f.h)), 3) << "the terms stay for the caller";
    const Prec *p = LocatePrcln_Prec(DragPhrH_Prcln_f(f.h), 1);
    EXPECT_EQ(GetPrcif_Pm(p), 7);
    EXPECT_EQ(GetPrcif_Pme(p), 112);
}

TEST(ReplacePhr_String, OccurrencesFoundAndReplaced)
{
    Handle f;
    ASSERT_NE(f.h, nullptr);
    struct Case {
        const char *find, *text, *got;
    } cases[] = {
        {"먹다", "밥을 먹었다", "1 20 5 6 드셨다"},
        // 먹어보았다 holds an auxiliary predicate: passed over, Fpos counts from the start.
        {"먹다", "밥을 먹어보았다 그리고 먹겠다", "1 20 23 6 드시겠다"},
        {"먹다", "먹어보았다", "0 10 -1 0 -"},
        {"먹다", "", "0 10 -1 0 -"},
        {"책", "책을 읽었다", "0 10 -1 0 -"},
        {"먹었다", "밥을 먹었다", "0 90 -1 0 -"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(replaced(f.h, c.find, c.text), c.got) << c.find << " in " << c.text;
}

TEST(FindPhr_String, FoundWithoutAReplacement)
{
    Handle f;
    ASSERT_NE(f.h, nullptr);
    ASSERT_EQ(replaced(f.h, "먹다", "밥을 먹었다"), "1 20 5 6 드셨다");
    EXPECT_EQ(outcome(f.h, FindPhr_String(ksc("밥을 먹었다").c_str(), ksc("먹다").c_str(), f.h)),
              "1 20 5 6 -")
        << "a search clears the last replacement";
    const Prcln *res = DragPhrH_Prcln_f_res(f.h);
    ASSERT_NE(res, nullptr);
    EXPECT_NE(DragPrcln_Mrsln(res), nullptr) << "with the readings of the occurrence";
    EXPECT_EQ(ksptest::jscText(res->Head->Word), "먹다");
    EXPECT_EQ(outcome(f.h, FindPhr_PhrH(ksc("밥만").c_str(), f.h)), "0 10 -1 0 -");
    ASSERT_EQ(replaced(f.h, "먹다", "밥을 먹었다"), "1 20 5 6 드셨다");
    EXPECT_EQ(replaced(f.h, "먹었다", "밥을 먹었다"), "0 90 -1 0 -")
        << "a refused find word clears the last replacement";
}

TEST(FindPhr_PhrH, OnlyFirstAnalAndBrackets)
{
    struct Case {
        int only;
        const char *find, *text, *got;
    } cases[] = {
        // 걸음 reads as the noun first, then as 걷 + 음.
        {1, "걷다", "걸음", "0 10 -1 0 -"},
        {0, "걷다", "걸음", "1 20 0 4 걸으심"},
        // An atom right after a bracket of its own word counts only with the first term alone.
        {1, "가다", "학교에 (갔다)", "1 20 8 4 가셨다"},
        {0, "가다", "학교에 (갔다)", "0 10 -1 0 -"},
        {0, "가다", "(갔다) 갔다", "1 20 7 4 가셨다"},
    };
    for (const Case &c : cases) {
        Handle f;
        ASSERT_NE(f.h, nullptr);
        SetPhrH_OnlyFirstAnal(f.h, c.only);
        EXPECT_EQ(replaced(f.h, c.find, c.text), c.got) << c.only << " " << c.text;
        EXPECT_EQ(GetPtopt_OnlyVerb(f.h), c.only ? 0 : 1);
    }
}

TEST(ReplacePhr_PhrH_Wildcard, EveryAtomWithTerms)
{
    Handle f;
    ASSERT_NE(f.h, nullptr);
    struct Case {
        const char *text;
        int mode;
        const char *got;
    } cases[] = {
        {"밥을 먹었다", 0, "1 20 5 6 드셨다"},
        // Mode 1 stops at 밥, which has no form: 1 and nothing to replace.
        {"밥을 먹었다", 1, "1 40 0 4 -"},
        {"먹었다", 1, "1 20 0 6 드셨다"},
        {"밥을 책을", 0, "0 10 -1 0 -"},
        {"...", 0, "0 10 -1 0 -"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(outcome(f.h, ReplacePhr_PhrH_Wildcard(ksc(c.text).c_str(), f.h, c.mode)), c.got)
            << c.text << " " << c.mode;
}

TEST(FindPhr_PhrH, WithoutAPreparedFindWordOrArguments)
{
    Handle f;
    ASSERT_NE(f.h, nullptr);
    std::string text = ksc("밥을 먹었다");
    EXPECT_EQ(outcome(f.h, FindPhr_PhrH(text.c_str(), f.h)), "0 101 -1 0 -");
    EXPECT_EQ(outcome(f.h, ReplacePhr_PhrH(text.c_str(), f.h)), "0 101 -1 0 -");
    ASSERT_EQ(replaced(f.h, "먹다", "밥을 먹었다"), "1 20 5 6 드셨다");
    // NULL arguments leave the handle as it is.
    EXPECT_EQ(ReplacePhr_String(nullptr, ksc("먹다").c_str(), f.h), 0);
    EXPECT_EQ(FindPhr_String(text.c_str(), nullptr, f.h), 0);
    EXPECT_EQ(FindPhr_PhrH(nullptr, f.h), 0);
    EXPECT_EQ(ReplacePhr_PhrH_Wildcard(nullptr, f.h, 0), 0);
    EXPECT_EQ(ReplacePhr_KscWordConnect(nullptr, 2, f.h), 0);
    EXPECT_EQ(outcome(f.h, 1), "1 20 5 6 드셨다");
    EXPECT_EQ(ReplacePhr_String(text.c_str(), ksc("먹다").c_str(), nullptr), 0);
    EXPECT_EQ(ReplacePhr_Prec(nullptr, nullptr, f.h, nullptr, 0), 0);
    EXPECT_EQ(LookupPhr_RepMrec(f.h, nullptr), nullptr);
}

TEST(ReplacePhr_KscWordConnect, ParticleAfterAReplacedNoun)
{
    Handle f;
    ASSERT_NE(f.h, nullptr);
    struct Case {
        const char *text;
        int split;
        const char *got;
    } cases[] = {
        {"진지을", 4, "1 20 -1 0 진지를"},
        {"진지이", 4, "1 20 -1 0 진지가"},
        {"밥가", 2, "1 20 -1 0 밥이"},
        {"진지를", 4, "1 10 -1 0 -"}, // fits already
        {"진지가", 4, "1 10 -1 0 -"},
        {"진지요", 4, "1 10 -1 0 -"}, // no particle
        {"진지", 4, "0 101 -1 0 -"},  // nothing after the split
        {"진지을", 6, "0 101 -1 0 -"},
        {"진지을", 0, "0 101 -1 0 -"},
        {"진지을", 3, "0 102 -1 0 -"}, // inside a character
        {"", 1, "0 10b -1 0 -"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(outcome(f.h, ReplacePhr_KscWordConnect(ksc(c.text).c_str(), c.split, f.h)),
                  c.got)
            << c.text << " " << c.split;
    std::string jsc = ksptest::jsc("진지을");
    int split = HGStrLen(ksptest::jsc("진지").c_str());
    EXPECT_EQ(outcome(f.h, ReplacePhr_JscWordConnect(jsc.c_str(), split, f.h)), "1 20 -1 0 진지를");
}

// A verb of a long stem over the sample's bound morphemes: its honorific form
// is taken up to 59 bytes of the jamo code, a longer one is refused.
TEST(ReplacePhr_PhrH, FormsOfMoreThan59BytesRefused)
{
    struct Case {
        const char *stem; // 가 two bytes, 각 three; + 으셨다, seven
        const char *got;
    } cases[] = {
        {"가가각각각각각각각각각각각각각각각각", "1 20 0 40 "},
        {"가각각각각각각각각각각각각각각각각각", "0 102 0 40 -"},
    };
    for (const Case &c : cases) {
        ksptest::TempDir dir;
        std::string base = dir.path() + "/";
        ksptest::writeDic(base + "free.dic", std::string(c.stem) + " verb sound=c vw=어\n");
        dir.write("bnd.dic", ksptest::TempDir::read(kDir + "bnd.dic"));
        std::string profile =
            ksptest::writeProfile(dir, "PATH=" + base + "\nFREE=free.dic\nBND=bnd.dic\n");
        PhrH *h = LoadPhrH(profile.c_str());
        ASSERT_NE(h, nullptr);
        std::string stem = c.stem;
        std::string got = replaced(h, stem + "다", stem + "었다");
        std::string want = c.got;
        if (want.back() == ' ')
            want += stem + "으셨다";
        EXPECT_EQ(got, want);
        FreePhrH(&h);
    }
}

// Each allocation of a replace and of a particle re-attachment fails once in
// turn: the answer is then 0 with no replacement, or the whole outcome.
TEST(ReplacePhr_String, AllocationFailures)
{
    Handle f;
    ASSERT_NE(f.h, nullptr);
    struct Case {
        const char *what, *got;
        int (*run)(PhrH *);
    } cases[] = {
        {"replace", "1 20 5 6 드셨다",
         [](PhrH *h) {
             return ReplacePhr_String(ksc("밥을 먹었다").c_str(), ksc("먹다").c_str(), h);
         }},
        {"particle", "1 20 -1 0 진지를",
         [](PhrH *h) { return ReplacePhr_KscWordConnect(ksc("진지을").c_str(), 4, h); }},
    };
    for (const Case &c : cases) {
        unsigned long before = HGMemAllocCount();
        ASSERT_EQ(outcome(f.h, c.run(f.h)), c.got);
        int allocations = static_cast<int>(HGMemAllocCount() - before);
        for (int n = 0; n < allocations; ++n) {
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            int answer = c.run(f.h);
            HGMemFailAfter(-1);
            testing::internal::GetCapturedStdout();
            if (answer) {
                EXPECT_EQ(outcome(f.h, answer), c.got) << c.what << " " << n;
            } else {
                EXPECT_EQ(DragPhrH_CorrectString(f.h), nullptr) << c.what << " " << n;
                EXPECT_NE(GetPhrH_Prfrid(f.h), PHRID_FOUND) << c.what << " " << n;
            }
        }
    }
}

} // namespace
