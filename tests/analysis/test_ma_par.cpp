// Particle allomorphs: counterparts of particles, re-analysis with the
// particle a word's final sound needs, and the harmony look-ups of endings.
#include <string>

#include <gtest/gtest.h>

#include "ana_fixture.h"
#include "analysis/ma_find.h"
#include "analysis/ma_par.h"
#include "rule_fixture.h"
#include "support/jamo.h"
#include "support/ksc.h"

using anafix::Lexicon;
using anafix::List;
using ksptest::jsc;
using ksptest::ksc;
using mrfix::readings;
using mrfix::text;
using rulefix::Pool;
using rulefix::S;
using rulefix::SJ;

namespace {

// Looks up a particle in the bound-morpheme dictionary by its jamo code and word class 12. The
// check is EXPECT because ASSERT cannot be used in a function that returns a value; a missing
// entry is reported by its spelling and null still goes back to the caller.
Mrec *particle(Lexicon &lx, const std::string &utf8)
{
    Mrec *r = FindBndMrpDic_JscPumsa(lx.h->Mdcs.Bnd, jsc(utf8).c_str(), 12);
    EXPECT_NE(r, nullptr) << utf8;
    return r;
}

// The same look-up for a word given directly in jamo code, such as ㄹ랑, which starts with a bare
// final consonant. The message shows hex because these bytes are not UTF-8.
Mrec *particleJ(Lexicon &lx, const std::string &jamo)
{
    Mrec *r = FindBndMrpDic_JscPumsa(lx.h->Mdcs.Bnd, jamo.c_str(), 12);
    EXPECT_NE(r, nullptr) << ksptest::hex(jamo);
    return r;
}

const std::string kLRang = "\xc9\x87\xa3\xd7"; // ㄹ랑

} // namespace

TEST(GetOppMrec_PAR, CounterpartsByFinalSound)
{
    Lexicon lx;
    // `sound` is the class of the word before the particle: 32 after a consonant, 64 after a
    // vowel, 96 after ㄹ, 0 for none. A particle that already fits has no counterpart: 가 after 32
    // gives 이, but 이 after 32 gives nothing. With 96, 으로 loses its 으 while 를 still turns into 을.
    struct Case {
        int sound;
        const char *particle;
        const char *want; // "" for none
    } cases[] = {
        // after a consonant: class-64 particles only
        {32, "가", "이"}, {32, "는", "은"}, {32, "를", "을"}, {32, "와", "과"},
        {32, "로", "으로"}, {32, "나", "이나"}, {32, "며", "이며"}, {32, "야", "이야"},
        {32, "라고", "이라고"}, {32, "랑", "이랑"}, {32, "든지", "이든지"},
        {32, "이", ""}, {32, "으로", ""},
        // after a vowel: class-32 particles only
        {64, "이", "가"}, {64, "은", "는"}, {64, "을", "를"}, {64, "과", "와"},
        {64, "으로", "로"}, {64, "이나", "나"}, {64, "이며", "며"}, {64, "이야", "야"},
        {64, "아", "야"}, {64, "이라고", "라고"}, {64, "이랑", "랑"}, {64, "이든지", "든지"},
        {64, "가", ""}, {64, "에", ""},
        // after ㄹ
        {96, "으로", "로"}, {96, "과", ""}, {96, "을", ""}, {96, "가", "이"}, {96, "를", "을"},
        {96, "와", "과"}, {96, "라고", "이라고"}, {96, "로", ""},
        {96, "이나", ""}, // only a Y-harmony particle drops its 으
        // no class
        {0, "가", ""}, {0, "이", ""},
    };
    for (const Case &c : cases) {
        Mrec *opp = GetOppMrec_PAR(lx.h, c.sound, particle(lx, c.particle));
        // A null result becomes "", the table's mark for no counterpart.
        std::string got = opp ? text(opp->Word) : "";
        EXPECT_EQ(got, c.want) << c.sound << " " << c.particle;
        if (opp) {
            EXPECT_EQ(GetMrcifPumsa(opp), 12);
        }
    }
    // 을랑 and ㄹ랑: ㄹ랑 after a consonant would be 일랑, not in the fixture.
    Mrec *ulrang = GetOppMrec_PAR(lx.h, 64, particle(lx, "을랑"));
    // Has to stop the test on null, since the next line reads the record.
    ASSERT_NE(ulrang, nullptr);
    EXPECT_EQ(std::string(ulrang->Word), kLRang);
    EXPECT_EQ(GetOppMrec_PAR(lx.h, 32, particleJ(lx, kLRang)), nullptr);
    EXPECT_EQ(GetOppMrec_PAR(nullptr, 32, particle(lx, "가")), nullptr);
    EXPECT_EQ(GetOppMrec_PAR(lx.h, 32, nullptr), nullptr);
}

// An overlong particle has no counterpart instead of overrunning the
// rewrite.
TEST(GetOppMrec_PAR, LongParticleWordsAreBounded)
{
    Lexicon lx;
    Pool pool;
    std::string longWord = jsc("나");
    for (int i = 0; i < 200; ++i)
        longWord += jsc("나");
    // Sound class 64 before a consonant is the combination for which 나 gets 이나, so it is not the
    // class that turns this word of 201 syllables away.
    Mrec *p = pool(SJ(12, longWord).sound(64));
    EXPECT_EQ(GetOppMrec_PAR(lx.h, 32, p), nullptr);
}

TEST(AnalMrp_ParRepCheck, ParticleFollowsTheFinalSound)
{
    Lexicon lx;
    // `used` is the particle found in the reading, `changed` tells whether it replaced the given
    // one, and `think` is the reading's ThinkMode. Digits go by how they are read aloud: 2 (이)
    // ends in a vowel and takes 가, 3 (삼) ends in a consonant and keeps 이, 1 (일) ends in ㄹ and
    // takes 을. 서울 shows both sides of ㄹ: 으로 becomes 로, yet 를 becomes 을.
    struct Case {
        const char *word, *particle, *used;
        int changed, think;
    } cases[] = {
        {"책", "가", "이", 1, 0},       {"나무", "가", "가", 0, 0},   {"나무", "이", "가", 1, 0},
        {"서울", "으로", "로", 1, 0},   {"서울", "를", "을", 1, 0},   {"서울", "과", "과", 0, 0},
        {"집", "로", "으로", 1, 0},     {"칼", "로", "로", 0, 0},     {"책", "로", "으로", 1, 0},
        {"책", "에", "에", 0, 0},       {"사과", "과", "와", 1, 0},   {"사과", "은", "는", 1, 0},
        {"사과", "을", "를", 1, 0},     {"TV", "이", "가", 1, 1},     {"2", "이", "가", 1, 1},
        {"3", "이", "이", 0, 1},        {"1", "를", "을", 1, 1},
        {"사과나무", "이", "가", 1, 0},
    };
    for (const Case &c : cases) {
        List out;
        // Starts at a value no row expects, so a call that left it unset would fail.
        int changed = -1;
        int n = AnalMrp_KscParRepCheck(lx.h, ksc(c.word).c_str(), particle(lx, c.particle),
                                       out.out(), &changed);
        EXPECT_EQ(changed, c.changed) << c.word << "+" << c.particle;
        // Stops here unless there is exactly one reading, because the next lines follow the list's
        // head.
        ASSERT_EQ(n, 1) << c.word << "+" << c.particle << ": " << readings(out.get());
        EXPECT_EQ(text(out->Head->fi.Head->Mrec->Word), c.used) << c.word << "+" << c.particle;
        EXPECT_EQ(out->Head->ThinkMode, c.think) << c.word;
    }
}

TEST(AnalMrp_ParRepCheck, RefusalsAndMissingCounterparts)
{
    Lexicon lx;
    Pool pool;
    List out;
    int changed = -1;
    // A counterpart missing from the dictionary keeps the particle.
    Mrec *kke = pool(S(12, "께").sound(64));
    AnalMrp_KscParRepCheck(lx.h, ksc("책").c_str(), kke, out.out(), &changed);
    EXPECT_EQ(changed, 0);
    // 책께 has no reading: the Jsc form hands the empty list over.
    EXPECT_EQ(AnalMrp_JscParRepCheck(lx.h, jsc("책").c_str(), kke, out.out(), &changed), 0);
    ASSERT_NE(out.get(), nullptr);
    // No reading can thus mean an empty list as well as a null one; callers of the Jsc form should
    // look at the count and not only at the pointer.
    EXPECT_EQ(out->LinkNum, 0);
    // A particle of class 0 gives no reading.
    Mrec *none = pool(S(12, "가"));
    EXPECT_EQ(AnalMrp_KscParRepCheck(lx.h, ksc("책").c_str(), none, out.out(), &changed), 0);
    EXPECT_EQ(out.get(), nullptr);
    // Class 96 would suit any final sound, so only the word class, 13 instead of 12, rules this
    // one out.
    Mrec *ending = pool(S(13, "다").sound(96));
    Mrec *ga = particle(lx, "가");
    EXPECT_EQ(AnalMrp_KscParRepCheck(lx.h, ksc("책").c_str(), ending, out.out(), &changed), 0);
    // Neither an empty word nor a lone jamo has a final sound to choose a particle by.
    for (const char *w : {"", "ㄱ"})
        EXPECT_EQ(AnalMrp_KscParRepCheck(lx.h, ksc(w).c_str(), ga, out.out(), &changed), 0) << w;
    EXPECT_EQ(AnalMrp_KscParRepCheck(lx.h, ksc("책").c_str(), ga, nullptr, &changed), 0);
    // `changed` is a required output, just like the list.
    EXPECT_EQ(AnalMrp_KscParRepCheck(lx.h, ksc("책").c_str(), ga, out.out(), nullptr), 0);
    EXPECT_EQ(AnalMrp_JscParRepCheck(lx.h, jsc("책").c_str(), nullptr, out.out(), &changed), 0);
    EXPECT_EQ(out.get(), nullptr);
}

// After a compound the particle follows the compound's last unit.
TEST(AnalMrp_Cen_Par, TakesTheSoundOfTheLastUnit)
{
    Lexicon lx;
    Mrcln content{};
    ASSERT_EQ(AdoptMrcln_Mrec(&content, FindFreeWord_JscSingle(lx.h, jsc("사과").c_str())), 1);
    // The order decides the result: 사과 ends in a vowel and would keep 가, while 집 ends in a
    // consonant and needs 이. A change to 이 therefore proves that the last unit was used.
    ASSERT_EQ(AdoptMrcln_Mrec(&content, FindFreeWord_JscSingle(lx.h, jsc("집").c_str())), 1);
    List out;
    int changed = -1;
    int n = AnalMrp_Cen_Par(lx.h, &content, particle(lx, "가"), out.out(), &changed);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(readings(out.get()), "사과/명사 + 집/명사 | 이/조사");

    // Without a last unit the call returns 0, but it still writes both outputs: `changed` goes
    // from 1 back to 0, and the list from the first call is gone.
    Mrcln empty{};
    EXPECT_EQ(AnalMrp_Cen_Par(lx.h, &empty, particle(lx, "가"), out.out(), &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(out.get(), nullptr);
    // The sequence remains the test's own after the analysis and has to be released here.
    ResetMrcln(&content);
}

TEST(GetVWHarmonyFixedMorp, StripsTheHarmonyPart)
{
    Lexicon lx;
    Pool pool;
    // `ok` and `out` are separate because an empty result can be a success: 어 consists of nothing
    // but its harmony part and gives 1 with "". Plain 는데 loses two jamo bytes and starts with
    // \xc5; with allo() it loses one, so \xbb stays in front.
    struct Case {
        Mrec *ending;
        int ok;
        std::string out;
    } cases[] = {
        {pool(S(13, "아서").bt(2).vw(32)), 1, jsc("서")},
        {pool(S(13, "어").bt(2).vw(64)), 1, ""},
        {pool(S(13, "아서").bt(2)), 0, ""},              // no harmony class
        {pool(S(13, "아서").bt(2).allo()), 1, "\xa3" + jsc("서")}, // one jamo byte off
        {pool(S(13, "고").bt(4)), 1, jsc("고")},
        {pool(S(13, "는데")), 1, "\xc5" + jsc("데")},
        {pool(S(13, "는데").allo()), 1, "\xbb\xc5" + jsc("데")},
        {pool(S(13, "면").bt(6).y(64)), 0, ""},
    };
    for (const Case &c : cases) {
        // Filled beforehand so that the rows with ok 0 prove the buffer is emptied on failure.
        char buf[32] = "junk";
        EXPECT_EQ(GetVWHarmonyFixedMorp(lx.h, c.ending, buf, sizeof buf), c.ok)
            << text(c.ending->Word);
        EXPECT_EQ(std::string(buf), c.out) << text(c.ending->Word);
    }
    // The result must fit the buffer.
    char small[2] = "x";
    EXPECT_EQ(GetVWHarmonyFixedMorp(lx.h, cases[0].ending, small, sizeof small), 0);
    EXPECT_EQ(small[0], 0);
    // A size of 0 has no room even for the terminator.
    EXPECT_EQ(GetVWHarmonyFixedMorp(lx.h, cases[0].ending, small, 0), 0);
    EXPECT_EQ(GetVWHarmonyFixedMorp(nullptr, cases[0].ending, small, sizeof small), 0);
}

namespace {

// Endings for the look-ups below, one per line with their limits. 니 is listed twice, plain and
// with expn=0x06, to make a homograph. The entry in angle brackets is jamo code in hex: c5
// followed by 다, the form expected after the stem 가.
const char kEndingBnd[] =
    "고 ending\n"
    "니 ending\n"
    "니 ending expn=0x06 furt=0x40\n"
    "는다 ending conn=0x08\n"
    "다 ending conn=0x10\n"
    "면 ending expn=0x06 furt=0x40\n"
    "어 ending conn=0x40\n"
    "으니 ending expn=0x06 furt=0x20\n"
    "으면 ending expn=0x06 furt=0x20\n"
    "어서 ending conn=0x40\n"
    "<c585a3> ending conn=0x08\n";

// Works like particle(), with word class 13. Spelling and class do not tell the two entries of 니
// apart, so a test that needs one of them must check its type.
Mrec *ending(Lexicon &lx, const std::string &utf8)
{
    Mrec *r = FindBndMrpDic_JscPumsa(lx.h->Mdcs.Bnd, jsc(utf8).c_str(), 13);
    EXPECT_NE(r, nullptr) << utf8;
    return r;
}

} // namespace

TEST(GetYHarmonyFixedMorp, DropsTheInsertedEu)
{
    Lexicon lx("책 noun\n", kEndingBnd);
    Mrec *myeon = ending(lx, "면");
    // Comparing pointers shows that the dictionary's own record is returned and not a copy.
    EXPECT_EQ(GetYHarmonyFixedMorp(lx.h, ending(lx, "으면")), myeon);
    Mrec *ni = GetYHarmonyFixedMorp(lx.h, ending(lx, "으니"));
    ASSERT_NE(ni, nullptr);
    EXPECT_EQ(GetMrcifBoundMorpType(ni), 6) << "the Y-harmony homograph of 니";
    EXPECT_EQ(GetYHarmonyFixedMorp(lx.h, myeon), myeon) << "no inserted 으";
    Pool pool;
    // Dropping 으 leaves 고, which the dictionary has only as a plain ending without 0x06, so it
    // does not count. In the next check nothing is left after 으.
    EXPECT_EQ(GetYHarmonyFixedMorp(lx.h, pool(S(13, "으고").bt(6).y(32))), nullptr);
    EXPECT_EQ(GetYHarmonyFixedMorp(lx.h, pool(S(13, "으").bt(6).y(32))), nullptr);
    EXPECT_EQ(GetYHarmonyFixedMorp(nullptr, myeon), nullptr);
}

TEST(GetOppMrec_TRE_EXT, CounterpartsForOtherStems)
{
    Lexicon lx("책 noun\n", kEndingBnd);
    Pool pool;
    // The stems differ in word class and final sound: 7 for the verbs 먹 (consonant) and 가 (vowel),
    // 8 for the adjective, 11 for 있.
    Mrec *verbC = pool(S(7, "먹").sound(32));
    Mrec *verbV = pool(S(7, "가").sound(64));
    Mrec *adj = pool(S(8, "작").sound(32));
    Mrec *iss = pool(S(11, "있").exist(32));
    Mrec *da = ending(lx, "다");
    // The look-ups run while this table is being built, so a failure can only be named by its row
    // index. After 먹, 다 becomes 는다; after 있, 서 is found as 어서, while 아 gives up its own vowel and
    // becomes 어.
    struct Case {
        Mrec *got;
        std::string want; // jamo code, "" for none
    } cases[] = {
        {GetOppMrec_TRE(lx.h, verbC, da), jsc("는다")},
        {GetOppMrec_TRE(lx.h, verbV, da), "\xc5" + jsc("다")},
        {GetOppMrec_TRE(lx.h, adj, da), ""},               // 다 already follows adjectives
        {GetOppMrec_TRE(lx.h, iss, da), ""},               // no predicate
        {GetOppMrec_TRE(lx.h, verbC, ending(lx, "고")), ""}, // no limit 16
        {GetOppMrec_EXT(lx.h, iss, pool(S(13, "서").bt(4))), jsc("어서")},
        {GetOppMrec_EXT(lx.h, iss, pool(S(13, "고").bt(4))), ""}, // 어고 is no ending
        {GetOppMrec_EXT(lx.h, iss, pool(S(13, "아").bt(2).vw(32))), jsc("어")},
        {GetOppMrec_EXT(lx.h, verbC, pool(S(13, "아").bt(2).vw(32))), ""},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        // Compared as hex, since a jamo string can begin with a bare final consonant and would not
        // print as text.
        std::string got = cases[i].got ? cases[i].got->Word : "";
        EXPECT_EQ(ksptest::hex(got), ksptest::hex(cases[i].want)) << "case " << i;
    }
    // Spelling and sound would fit, but as a particle (12) the word is refused.
    EXPECT_EQ(GetOppMrec_TRE(lx.h, verbC, pool(S(12, "다").sound(96))), nullptr);
    EXPECT_EQ(GetOppMrec_EXT(nullptr, iss, da), nullptr);
}
