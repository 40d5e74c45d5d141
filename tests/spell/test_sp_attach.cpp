// Words that might belong together: the attachment limits of an atom and the
// one after it on hand-built readings, the join on small dictionaries with
// the analysis options it uses and restores, and the table that decides
// whether a split may be offered.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dict/__atta_.h"
#include "dict/__conn_.h"
#include "dict/__expn_.h"
#include "dict/__furt_.h"
#include "dict/__inxi_.h"
#include "kit/hgk_mem.h"
#include "sp_fixture.h"
#include "spell/sp_attach.h"

using spfix::Atom;
using spfix::Checker;
using spfix::List;
using spfix::Pool;
using spfix::reading;
using spfix::readings;
using spfix::suggestions;

namespace {

// Returns a record pointer, so the call can stand directly inside the list of morphemes of a
// reading.
Mrec *adnominal(Mrec *r) { return spfix::with(r, SetMrcifAdnominalTreType, 1); }
// Type 2 is the value that the VowelType field of the limits answers to.
Mrec *vowelType(Mrec *r) { return spfix::with(r, SetMrcifBoundMorpType, 2); }

// The fields of a record as "stop listed adnominal vowelType".
std::string fields(const AttPreLmt &l)
{
    // Four fields in one string let a row state its whole expectation: "0 1 1 1" is no stop, and
    // the other three set.
    return std::to_string(l.Stop) + " " + std::to_string(l.Listed) + " " +
           std::to_string(l.Adnominal) + " " + std::to_string(l.VowelType);
}

TEST(CheckAttachLimit_Cur, FillsTheRecordFromTheReadingsOfTheAtom)
{
    // The readings are built by a function and not stored, because each row gets a pool of its own
    // when it runs.
    struct Row {
        const char *name;
        std::function<List(Pool &)> list;
        std::string want; // stop listed adnominal vowelType
    };
    // A reading with a content part and no function part. Readings with two inner lists give the
    // content morphemes first and the function morphemes second.
    auto bare = [](Mrec *r) { return reading({{r}}); };
    const Row rows[] = {
        {"a determiner", [&](Pool &p) { return readings({bare(p.rec("그", PUMSA_DET))}); },
         "1 0 0 0"},
        {"a determiner of the attach type",
         [&](Pool &p) {
             // The same determiner without this mark stops, as the row above shows, so the mark
             // alone turns "1 0 0 0" into "0 0 0 0".
             Mrec *r = p.rec("그", PUMSA_DET);
             SetMrcifAdnAttachType(r, 1);
             return readings({bare(r)});
         },
         "0 0 0 0"},
        {"a numeral", [&](Pool &p) { return readings({bare(p.rec("하나", PUMSA_NUMERAL))}); },
         "1 0 0 0"},
        {"the adverb 대", [&](Pool &p) { return readings({bare(p.rec("대", PUMSA_ADVERB))}); },
         "0 1 0 0"},
        {"an adverb beginning with 거ㄹ",
         [&](Pool &p) { return readings({bare(p.rec("거리", PUMSA_ADVERB))}); }, "0 1 0 0"},
        {"another adverb", [&](Pool &p) { return readings({bare(p.rec("빨리", PUMSA_ADVERB))}); },
         "1 0 0 0"},
        {"an adverb ending with 대 is not listed",
         [&](Pool &p) { return readings({bare(p.rec("크게대", PUMSA_ADVERB))}); }, "1 0 0 0"},
        {"a noun", [&](Pool &p) { return readings({bare(p.rec("학교", PUMSA_NOUN))}); }, "0 0 0 0"},
        {"an adnominal ending",
         [&](Pool &p) {
             return readings(
                 {reading({{p.rec("먹", PUMSA_VERB)}}, {{adnominal(p.rec("은", PUMSA_ENDING))}})});
         },
         "0 0 1 0"},
        {"a bound morpheme of the vowel type",
         [&](Pool &p) {
             return readings(
                 {reading({{p.rec("먹", PUMSA_VERB)}}, {{vowelType(p.rec("어", PUMSA_ENDING))}})});
         },
         "0 0 0 1"},
        {"the last function morpheme only",
         [&](Pool &p) {
             // The adnominal ending 은 is followed by 도, and since the field looks at the last
             // function morpheme, it stays 0.
             return readings(
                 {reading({{p.rec("먹", PUMSA_VERB)}},
                          {{adnominal(p.rec("은", PUMSA_ENDING)), p.rec("도", PUMSA_PARTICLE)}})});
         },
         "0 0 0 0"},
        {"a function part ending in 이",
         [&](Pool &p) {
             return readings(
                 {reading({{p.rec("학교", PUMSA_NOUN)}}, {{p.rec("이", PUMSA_PARTICLE)}})});
         },
         "1 0 0 0"},
        {"the fields of every reading",
         [&](Pool &p) {
             // The readings add up: the first sets Adnominal, the second VowelType and the third
             // Listed, and none of them clears what an earlier one set.
             return readings(
                 {reading({{p.rec("먹", PUMSA_VERB)}}, {{adnominal(p.rec("은", PUMSA_ENDING))}}),
                  reading({{p.rec("먹", PUMSA_VERB)}}, {{vowelType(p.rec("어", PUMSA_ENDING))}}),
                  bare(p.rec("대", PUMSA_ADVERB))});
         },
         "0 1 1 1"},
        {"a stop ends the examination and leaves the listed adverb out",
         [&](Pool &p) {
             // The second reading sets Adnominal, then the numeral 하나 stops. The vowel type of the
             // fourth reading is therefore not seen. Listed stays 0 although 대 came first, whereas
             // Adnominal keeps its 1, so a caller that sees Stop must not rely on Listed.
             return readings(
                 {bare(p.rec("대", PUMSA_ADVERB)),
                  reading({{p.rec("먹", PUMSA_VERB)}}, {{adnominal(p.rec("은", PUMSA_ENDING))}}),
                  bare(p.rec("하나", PUMSA_NUMERAL)),
                  reading({{p.rec("먹", PUMSA_VERB)}}, {{vowelType(p.rec("어", PUMSA_ENDING))}})});
         },
         "1 0 1 0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the atom, so it is destroyed after it and the records outlast the
        // readings that use them.
        Pool p;
        // The atom's word is the same in all rows, so the differences in the results come from the
        // readings and not from the text.
        Atom atom("말", row.list(p));
        // Starts with ones so that a field the check forgets to reset shows up in the comparison.
        AttPreLmt lmt{1, 1, 1, 1};
        EXPECT_EQ(CheckAttachLimit_Cur(atom.a, &lmt), 1);
        EXPECT_EQ(fields(lmt), row.want);
    }
}

TEST(CheckAttachLimit_Cur, NeedsTheAnalysisOfTheAtom)
{
    // An atom without an analysis fails the check, but the record has been cleared by then: the
    // ones become "0 0 0 0".
    Atom bare("말");
    AttPreLmt lmt{1, 1, 1, 1};
    EXPECT_EQ(CheckAttachLimit_Cur(bare.a, &lmt), 0);
    EXPECT_EQ(fields(lmt), "0 0 0 0");
    EXPECT_EQ(CheckAttachLimit_Cur(nullptr, &lmt), 0);
    EXPECT_EQ(CheckAttachLimit_Cur(bare.a, nullptr), 0);
    EXPECT_EQ(InitAttPreLmt(nullptr), 0);
}

// Free words of the joined look-ups: nouns that make compounds, one joined noun, and 하.
const char kFree[] = "학교 noun\n생활 noun\n사과 noun\n책 noun\n학교책 noun\n하 verb\n";
// The bound dictionary of the joins, with one particle. 하 is missing from it on purpose, since one
// row below turns on whether it is there.
const char kBnd[] = "을 particle\n";

TEST(CheckAttachLimit_Post, StopsOnTheReadingsOfTheNextAtom)
{
    // The current atom and the record describe what went before, and the next atom is what the
    // check examines. Adnominal and VowelType are given by the row directly, so this test does not
    // depend on CheckAttachLimit_Cur.
    struct Row {
        const char *name;
        const char *cur; // the current atom's word, read as one noun
        int curReadings; // its number of readings
        int adnominal, vowelType;
        const char *next; // the next atom's word
        std::function<List(Pool &, const char *)> readings;
        int stop;
        bool haParticle = false; // 하 is also a particle of the bound dictionary
    };
    // The returned functions run later, inside the row loop, so they capture word and pumsa by
    // value; references to these parameters would dangle by then.
    auto bare = [](const char *word, int pumsa) {
        return
            [=](Pool &p, const char *w) { return readings({reading({{p.rec(word, pumsa)}})}, w); };
    };
    // As bare, with one function morpheme after the content. It is passed as a function because
    // the morpheme has to come from the pool of the row.
    auto with = [](const char *word, int pumsa, std::function<Mrec *(Pool &)> fun) {
        return [=](Pool &p, const char *w) {
            return readings({reading({{p.rec(word, pumsa)}}, {{fun(p)}})}, w);
        };
    };
    auto particle = [](Pool &p) { return p.rec("을", PUMSA_PARTICLE); };
    auto adn = [](const char *e) {
        return [=](Pool &p) { return adnominal(p.rec(e, PUMSA_ENDING)); };
    };
    // One reading of two nouns, four syllables in all. It serves the rows in which the number of
    // readings of both atoms matters.
    auto compound = [](Pool &p, const char *w) {
        return readings({reading({{p.rec("학교", PUMSA_NOUN), p.rec("생활", PUMSA_NOUN)}})}, w);
    };
    // Whether a join is known follows from kFree. 학교 and 생활 are both nouns there, so 학교생활 can be
    // read and does not stop, while 먹은 is absent, so 먹은사과 has no reading and stops. In the same
    // way 학교책 is listed and 먹은책 is not. The four-syllable rows share one next atom: with one
    // reading of the current word the answer is 0, with two it is 1, and a vowel-type ending
    // brings it back to 0.
    const Row rows[] = {
        {"a one-syllable next atom ending in an adnominal ending", "학교", 1, 0, 0, "갈",
         with("가", PUMSA_VERB,
              [](Pool &p) { return adnominal(spfix::jamoRec(p, "\xC9", PUMSA_ENDING)); }),
         1},
        {"a longer one does not", "학교", 1, 0, 0, "가는", with("가", PUMSA_VERB, adn("는")), 0},
        {"two noun syllables: a known join", "학교", 1, 0, 0, "생활", bare("생활", PUMSA_NOUN), 0},
        {"two noun syllables: an unknown join", "먹은", 1, 0, 0, "사과", bare("사과", PUMSA_NOUN),
         1},
        {"two noun syllables after a one-syllable word", "갈", 1, 0, 0, "사과",
         bare("사과", PUMSA_NOUN), 0},
        {"two noun syllables after a vowel-type ending", "먹은", 1, 0, 1, "사과",
         bare("사과", PUMSA_NOUN), 0},
        {"one noun syllable after an adnominal ending: unknown", "먹은", 1, 1, 0, "책",
         bare("책", PUMSA_NOUN), 1},
        {"one noun syllable after an adnominal ending: known", "학교", 1, 1, 0, "책",
         bare("책", PUMSA_NOUN), 0},
        {"one noun syllable without the adnominal field", "먹은", 1, 0, 0, "책",
         bare("책", PUMSA_NOUN), 0},
        {"one noun syllable with a function part", "먹은", 1, 1, 0, "책을",
         with("책", PUMSA_NOUN, particle), 0},
        {"a dependent noun counts its own syllables", "먹은", 1, 1, 0, "것",
         bare("것", PUMSA_DEPNOUN), 1},
        {"four syllables, one reading each", "먹은", 1, 0, 0, "학교생활", compound, 0},
        {"four syllables, the current word of two readings", "먹은", 2, 0, 0, "학교생활", compound,
         1},
        {"four syllables after a vowel-type ending", "먹은", 2, 0, 1, "학교생활", compound, 0},
        {"a one-syllable determiner", "학교", 1, 0, 0, "그", bare("그", PUMSA_DET), 1},
        {"a longer determiner", "학교", 1, 0, 0, "이런", bare("이런", PUMSA_DET), 0},
        {"a bare adverb", "학교", 1, 0, 0, "빨리", bare("빨리", PUMSA_ADVERB), 1},
        {"an adverb with a function part", "학교", 1, 0, 0, "빨리도",
         with("빨리", PUMSA_ADVERB, particle), 0},
        {"a one-syllable bare verb", "학교", 1, 0, 0, "가", bare("가", PUMSA_VERB), 1},
        {"a longer bare verb", "학교", 1, 0, 0, "가르", bare("가르", PUMSA_VERB), 0},
        {"하 read in 한", "학교", 1, 0, 0, "한",
         with("하", PUMSA_VERB, [](Pool &p) { return spfix::jamoRec(p, "\xC5", PUMSA_ENDING); }),
         1},
        {"하 read in 한 while 하 is a particle", "학교", 1, 0, 0, "한",
         with("하", PUMSA_VERB, [](Pool &p) { return spfix::jamoRec(p, "\xC5", PUMSA_ENDING); }), 0,
         true},
        {"하 read in another word", "학교", 1, 0, 0, "할",
         with("하", PUMSA_ADJ, [](Pool &p) { return spfix::jamoRec(p, "\xC9", PUMSA_ENDING); }), 0},
        {"an interjection", "학교", 1, 0, 0, "아", bare("아", PUMSA_INTERJ), 0},
    };
    // Both checkers serve all rows, and they differ only in the particle 하. That one entry changes
    // the answer for 한 from stop to no stop.
    Checker plain(kFree, kBnd, "");
    Checker haParticle(kFree, std::string(kBnd) + "하 particle\n", "");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Checker &c = row.haParticle ? haParticle : plain;
        Pool p;
        std::vector<Mares *> curReadings;
        // The same noun reading is repeated as often as the row asks, because only the number of
        // readings is under test.
        for (int i = 0; i < row.curReadings; ++i)
            curReadings.push_back(reading({{p.rec(row.cur, PUMSA_NOUN)}}));
        Atom cur(row.cur, readings(curReadings, row.cur));
        Atom next(row.next, row.readings(p, row.next));
        // Stop and Listed start at 1 although the result is expected to hold Listed 0, so the
        // check must reset both. Adnominal and VowelType are input from the examination of the
        // current atom and must come out unchanged.
        AttPreLmt lmt{1, 1, row.adnominal, row.vowelType};
        // The answer 1 says only that the check ran. Whether the atoms may be joined is in Stop.
        EXPECT_EQ(CheckAttachLimit_Post(c.h, cur.a, next.a, &lmt), 1);
        EXPECT_EQ(fields(lmt), std::to_string(row.stop) + " 0 " + std::to_string(row.adnominal) +
                                   " " + std::to_string(row.vowelType));
    }
}

TEST(CheckAttachLimit_Post, NeedsBothAnalyses)
{
    Checker c(kFree, kBnd, "");
    Pool p;
    Atom analysed("학교", readings({reading({{p.rec("학교", PUMSA_NOUN)}})}, "학교"));
    Atom bare("생활");
    AttPreLmt lmt{0, 0, 0, 0};
    // Either atom without an analysis is enough to fail, so both orders are tried.
    EXPECT_EQ(CheckAttachLimit_Post(c.h, analysed.a, bare.a, &lmt), 0);
    EXPECT_EQ(CheckAttachLimit_Post(c.h, bare.a, analysed.a, &lmt), 0);
    EXPECT_EQ(CheckAttachLimit_Post(nullptr, analysed.a, analysed.a, &lmt), 0);
    EXPECT_EQ(CheckAttachLimit_Post(c.h, analysed.a, analysed.a, nullptr), 0);
}

// Under failing allocations the joined look-up answers 0 or a record, and
// once they do not, the known join does not stop.
TEST(CheckAttachLimit_Post, AllocationFailures)
{
    Checker c(kFree, kBnd, "");
    Pool p;
    Atom cur("학교", readings({reading({{p.rec("학교", PUMSA_NOUN)}})}, "학교"));
    Atom next("생활", readings({reading({{p.rec("생활", PUMSA_NOUN)}})}, "생활"));
    // Stop starts at 1, so the loop below cannot end on a record that has not been filled.
    AttPreLmt lmt{1, 1, 0, 0};
    int answer = 0;
    // An answer of 1 is not enough to end the loop. A round may answer 1 with Stop set, as for an
    // unknown join, so it goes on until the join of 학교 and 생활 is recognised.
    for (int n = 0; n < 100 && !(answer && !lmt.Stop); ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        answer = CheckAttachLimit_Post(c.h, cur.a, next.a, &lmt);
        // Failures are switched off before the captured output is fetched, as that builds a
        // string.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(fields(lmt), "0 0 0 0");
}

// The 22 stored analysis options.
std::vector<int> options(const Maopt &o)
{
    // The order does not matter as long as both snapshots come from here. An option left out of
    // this list could change without a test noticing.
    return {o.Guess_Inc,          o.OnePho_Inc,
            o.AuxVerb_Exc,        o.CpNoun_Inc,
            o.Prefix_Inc,         o.Prefix_SoloIDN,
            o.BodyAndTre_Exc,     o.BodyAndTre_OnePhoExc,
            o.BodyTre_JongInc,    o.BodyPar_JongExc,
            o.VerbSfx_Strict,     o.BodySfx_Strict,
            o.BodySfx_CpNoun_Inc, o.BodySfx_PrePhoOne_Exc,
            o.Body_NoTre_Exc,     o.User_Use,
            o.Adsf_Use,           o.Klsf_Use,
            o.Jlsf_Use,           o.SfnSpcType_Exc,
            o.MaMissLinkInc,      o.WordLevel_Stop};
}

// Options of a handle unlike those of a join, so that a change shows.
void unlikeAJoin(SpcH *h)
{
    // The values are written into the handle's own options, the same ones that a join changes for
    // its analysis and has to put back.
    Maopt *o = DragMrpH_Maopt(h);
    SetMaopt_Guess_Inc(o, 1);
    SetMaopt_AuxVerb_Exc(o, 0);
    SetMaopt_CpNoun_Inc(o, 1);
    SetMaopt_Prefix_Inc(o, 1);
    SetMaopt_VerbSfx_Strict(o, 0);
    SetMaopt_BodySfx_Strict(o, 0);
    SetMaopt_BodyTre_JongInc(o, 1);
}

TEST(CheckSpc_KscAtomAndAtom, OffersTheJoinUnlessItIsWrittenApart)
{
    // free, bnd and sub are the texts of the three dictionaries of the checker, which is built
    // anew for each row. An empty want means that nothing is offered.
    struct Row {
        const char *name;
        std::string free, bnd, sub;
        const char *atom, *next;
        std::string want;
    };
    // Makes the joined word readable but non-standard, so whether it is offered is left to its
    // substitute.
    const std::string kNonStd = "학교 noun nonstd=1\n";
    // The rows with 학 and 교 share one dictionary entry and differ in the substitute alone. A blank
    // where 학 ends means the word is to be written apart there, so the join is not offered. A
    // blank elsewhere, a substitute that is too short, or one of category 5 leaves the offer
    // standing. The last two rows ask the same of the function part 라구: a substitute with a blank
    // withdraws 학교라구, and 라고, which has none, does not.
    const Row rows[] = {
        {"a known join", "학교생활 noun\n", kBnd, "", "학교", "생활", "학교생활 #1"},
        {"a join without reading", "학교 noun\n생활 noun\n", kBnd, "", "학교", "생활", ""},
        {"a join in attach form", "한번 noun attav=3\n", kBnd, "", "한", "번", ""},
        {"a non-standard content whose substitute has a blank where the word ends", kNonStd, kBnd,
         "학교 <94a3c282b3208da3dc> sbst=1\n", "학", "교", ""},
        {"a non-standard content whose substitute has its blank elsewhere", kNonStd, kBnd,
         "학교 <94a3c22082b3> sbst=1\n", "학", "교", "학교 #1"},
        {"a non-standard content whose substitute ends before the offset", kNonStd, kBnd,
         "학교 학 sbst=1\n", "학", "교", "학교 #1"},
        {"a non-standard content without a substitute of category 1", kNonStd, kBnd,
         "학교 <94a3c282b3208da3dc> sbst=5\n", "학", "교", "학교 #1"},
        {"a non-standard function part whose substitute has a blank", "학교 noun sound=v\n",
         "라구 particle sound=v nonstd=1\n", "라구 <87a382ad208db3> sbst=1\n", "학교", "라구", ""},
        {"a non-standard function part whose substitute has none", "학교 noun sound=v\n",
         "라구 particle sound=v nonstd=1\n", "라구 라고 sbst=1\n", "학교", "라구", "학교라구 #1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Checker c(row.free, row.bnd, row.sub);
        unlikeAJoin(c.h);
        // Taken after the options were made unlike those of a join. With the values of a join
        // already in place, a missing restore would not show.
        const std::vector<int> before = options(*DragMrpH_Maopt(c.h));
        Atom atom(row.atom), next(row.next);
        // Answers 1 for rows with and without an offer; the outcome is read from the result of the
        // checker.
        EXPECT_EQ(CheckSpc_KscAtomAndAtom(c.h, atom.a, next.a), 1);
        EXPECT_EQ(suggestions(c.result()), row.want);
        EXPECT_EQ(options(*DragMrpH_Maopt(c.h)), before) << "options restored";
    }
}

// What the atoms may hold: an analysis list or nothing; data of any other
// style fails the check, which leaves the options as they were.
TEST(CheckSpc_KscAtomAndAtom, RefusesAtomsHoldingOtherData)
{
    Checker c("학교생활 noun\n", kBnd, "");
    unlikeAJoin(c.h);
    const std::vector<int> before = options(*DragMrpH_Maopt(c.h));
    Pool p;
    // Its address stands in for the data of another owner. It is declared outside the loop, so it
    // outlives the atoms that point to it.
    int foreign = 0;
    struct Row {
        const char *name;
        std::function<void(HGTocAtom *)> hold;
        int answer;
    };
    // answer decides both expectations below: 1 goes with the suggestion 학교생활, 0 with an empty
    // result.
    const Row rows[] = {
        {"no record", [](HGTocAtom *) {}, 1},
        {"an analysis",
         [&](HGTocAtom *a) {
             // release takes the list out of its holder, so that the atom's record and the holder
             // do not both own it.
             ControlMrsln2AtomSig(a, readings({reading({{p.rec("학교", PUMSA_NOUN)}})}).release(),
                                  MA_SIG_MRSLN);
         },
         1},
        {"an empty record", [](HGTocAtom *a) { ControlMrsln2AtomSig(a, nullptr, MA_SIG_MRSLN); },
         1},
        {"the seen marker", [](HGTocAtom *a) { ControlMrsln2AtomSig(a, nullptr, MA_SIG_SEEN); }, 1},
        {"a morpheme sequence",
         [&](HGTocAtom *a) { ControlMrsln2AtomSig(a, CreateMrcln(), MA_SIG_MRCLN); }, 0},
        {"another owner's data",
         [&](HGTocAtom *a) {
             // Put together by hand to give the record a style that belongs neither to a list of
             // readings nor to the seen marker.
             HGTocSig *sig = NewHGTocSig();
             sig->Style = MA_SIG_TERMS;
             sig->Void = &foreign;
             SetHGTocAtomSig(a, &sig);
         },
         0},
    };
    // Each kind of data is tried on either side, because the check must look at both atoms before
    // it joins them.
    for (const Row &row : rows)
        for (int which = 0; which < 2; ++which) {
            SCOPED_TRACE(std::string(row.name) + (which ? " on the next atom" : " on the atom"));
            // Suggestions stay in the checker between calls. Without this reset a refused row
            // would still show the 학교생활 of the row before.
            ResetSrcln(c.result());
            Atom atom("학교"), next("생활");
            row.hold(which ? next.a : atom.a);
            EXPECT_EQ(CheckSpc_KscAtomAndAtom(c.h, atom.a, next.a), row.answer);
            // The noun reading held in the second row does not change the offer: the joined word
            // is analysed for itself.
            EXPECT_EQ(suggestions(c.result()), row.answer ? "학교생활 #1" : "");
            // Checked for refusals too, so a call that fails must not leave the options of a join
            // behind.
            EXPECT_EQ(options(*DragMrpH_Maopt(c.h)), before);
        }
    Atom atom("학교");
    EXPECT_EQ(CheckSpc_KscAtomAndAtom(nullptr, atom.a, atom.a), 0);
    EXPECT_EQ(CheckSpc_KscAtomAndAtom(c.h, nullptr, atom.a), 0);
    EXPECT_EQ(CheckSpc_KscAtomAndAtom(c.h, atom.a, nullptr), 0);
}

// Under failing allocations the join answers 0 or offers its one suggestion,
// and the options come back every time.
TEST(CheckSpc_KscAtomAndAtom, AllocationFailures)
{
    Checker c("학교생활 noun\n", kBnd, "");
    unlikeAJoin(c.h);
    const std::vector<int> before = options(*DragMrpH_Maopt(c.h));
    Atom atom("학교"), next("생활");
    int answer = 0;
    // Ends once the call answers 1 and the result holds a suggestion. An answer of 1 with an empty
    // result goes on to the next round, and the check after the loop fails if the suggestion has
    // not come within 200 rounds.
    for (int n = 0; n < 200 && !(answer && GetSrcln_LinkNum(c.result())); ++n) {
        ResetSrcln(c.result());
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        answer = CheckSpc_KscAtomAndAtom(c.h, atom.a, next.a);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        // Compared in each round, since an early return after any failed allocation could skip the
        // restore.
        EXPECT_EQ(options(*DragMrpH_Maopt(c.h)), before) << "after " << n << " allocations";
        // A failed call must not leave a suggestion in the result, which was emptied at the start
        // of the round.
        if (!answer) {
            EXPECT_EQ(GetSrcln_LinkNum(c.result()), 0);
        }
    }
    EXPECT_EQ(suggestions(c.result()), "학교생활 #1");
}

// Answers of one row of the split table for a left reading.
constexpr int kNo = 0, kYes = 1, kNext = -1;

TEST(CheckSpc_SpaceConnectBothLimit, DecidesByTheFirstLeftReadingThatDecides)
{
    // left builds a single reading and right a whole list. ls and rs are the syllable counts of
    // the two parts and are passed to the check as they stand: the helper for right parts uses 가
    // even in rows where rs is 2.
    struct Row {
        const char *name;
        std::function<Mares *(Pool &)> left;
        std::function<List(Pool &)> right;
        int ls, rs;
        int want;
        bool suggested = false; // the result already holds a suggestion
    };
    auto bare = [](Pool &p, const char *w, int pumsa) { return reading({{p.rec(w, pumsa)}}); };
    // The priorities are bits in InxI, and 12 is 8 and 4 together. It is a case of its own in the
    // table: the row with 12 leaves the split to the next reading, where 4 and 8 alone decide it.
    auto ending = [](Pool &p, int priority) {
        Mrec *e = p.rec("고", PUMSA_ENDING);
        e->InxI |= priority; // 12 as well, which the setter refuses
        return reading({{p.rec("먹", PUMSA_VERB)}}, {{e}});
    };
    // The right part, as readings ending with the part of speech.
    auto right = [](std::vector<int> pumsas, bool withFun = false) {
        // Captures the parts of speech by value, because the function is called from the row loop
        // after the vector passed in is gone.
        return [=](Pool &p) {
            std::vector<Mares *> rs;
            for (int pumsa : pumsas)
                rs.push_back(withFun
                                 ? reading({{p.rec("가", pumsa)}}, {{p.rec("를", PUMSA_PARTICLE)}})
                                 : reading({{p.rec("가", pumsa)}}));
            return readings(rs);
        };
    };
    // The space type is a separate field for adverbs and for determiners, so the setter is chosen
    // by the part of speech. The rows use it on 잘 and 새.
    auto spaced = [](Mrec *r) {
        if (GetMrcifPumsa(r) == PUMSA_ADVERB)
            SetMrcifAdverbSpaceType(r, 1);
        else
            SetMrcifAdnSpaceType(r, 1);
        return r;
    };
    // kYes and kNo end the search at this reading, and kNext passes it on. Neighbouring rows often
    // differ in one point only. With priority 4 and two syllables on each side, nominal right
    // readings give kYes, while one verb among them gives kNo. The numeral 일 before a bare numeral
    // gives kYes, and with a function part on that numeral kNext.
    const Row rows[] = {
        {"not an ending, rs 2",
         [&](Pool &p) {
             // The next row has the same left and right readings. Only rs differs, and it turns
             // the answer from yes at 2 into no at 1.
             return reading({{p.rec("책", PUMSA_NOUN)}}, {{p.rec("을", PUMSA_PARTICLE)}});
         },
         right({PUMSA_NOUN}), 1, 2, kYes},
        {"not an ending, rs 1",
         [&](Pool &p) {
             return reading({{p.rec("책", PUMSA_NOUN)}}, {{p.rec("을", PUMSA_PARTICLE)}});
         },
         right({PUMSA_NOUN}), 1, 1, kNo},
        {"priority 4", [&](Pool &p) { return ending(p, 4); }, right({PUMSA_VERB}), 2, 1, kYes},
        {"priority 4, two and two, nominal right readings", [&](Pool &p) { return ending(p, 4); },
         right({PUMSA_NOUN, PUMSA_DEPNOUN, PUMSA_SUFFIXNOUN}), 2, 2, kYes},
        {"priority 4, two and two, a verb among the right readings",
         [&](Pool &p) { return ending(p, 4); }, right({PUMSA_NOUN, PUMSA_VERB}), 2, 2, kNo},
        {"priority 4, two and two, a right noun that is also a particle",
         [&](Pool &p) { return ending(p, 4); },
         [](Pool &p) { return readings({reading({{p.rec("도", PUMSA_NOUN)}})}); }, 2, 2, kNo},
        {"priority 8 as priority 4", [&](Pool &p) { return ending(p, 8); },
         right({PUMSA_NOUN, PUMSA_VERB}), 2, 2, kNo},
        {"priority 8 once the result holds a suggestion", [&](Pool &p) { return ending(p, 8); },
         right({PUMSA_NOUN, PUMSA_VERB}), 2, 2, kNext, true},
        {"priority 0, a determiner on the right", [&](Pool &p) { return ending(p, 0); },
         right({PUMSA_DET}), 1, 1, kYes},
        {"priority 0, an existential on the right", [&](Pool &p) { return ending(p, 0); },
         right({PUMSA_EXIST}), 1, 1, kYes},
        {"priority 0, a noun of verb derivation", [&](Pool &p) { return ending(p, 0); },
         [](Pool &p) {
             // The mark for verb derivation decides here: the row with an unmarked noun and a
             // verb, also at rs 2, leaves the split to the next reading.
             Mrec *n = p.rec("공부", PUMSA_NOUN);
             SetMrcifIDNVerbDeriv(n, 1);
             return readings({reading({{n}})});
         },
         1, 2, kYes},
        {"priority 0, a noun, rs 1 and a verb among the right readings",
         [&](Pool &p) { return ending(p, 0); }, right({PUMSA_NOUN, PUMSA_VERB}), 1, 1, kYes},
        {"priority 0, a noun, rs 2", [&](Pool &p) { return ending(p, 0); },
         right({PUMSA_NOUN, PUMSA_VERB}), 1, 2, kNext},
        {"priority 0, a pronoun", [&](Pool &p) { return ending(p, 0); }, right({PUMSA_PRONOUN}), 1,
         1, kNext},
        {"priority 12", [&](Pool &p) { return ending(p, 12); }, right({PUMSA_VERB}), 2, 2, kNext},
        {"an adverb of the space type",
         [&](Pool &p) { return reading({{spaced(p.rec("잘", PUMSA_ADVERB))}}); },
         right({PUMSA_NOUN}), 1, 1, kYes},
        {"an adverb of one syllable", [&](Pool &p) { return bare(p, "잘", PUMSA_ADVERB); },
         right({PUMSA_VERB}), 1, 2, kNext},
        {"an adverb before two syllables", [&](Pool &p) { return bare(p, "빨리", PUMSA_ADVERB); },
         right({PUMSA_NOUN}), 2, 2, kYes},
        {"an adverb before a one-syllable verb",
         [&](Pool &p) { return bare(p, "빨리", PUMSA_ADVERB); }, right({PUMSA_NOUN, PUMSA_ADJ}), 2,
         1, kYes},
        {"an adverb before a one-syllable noun",
         [&](Pool &p) { return bare(p, "빨리", PUMSA_ADVERB); }, right({PUMSA_NOUN}), 2, 1, kNext},
        {"a nominal before two syllables", [&](Pool &p) { return bare(p, "학교", PUMSA_PRONOUN); },
         right({PUMSA_VERB}), 2, 2, kYes},
        {"a nominal before one syllable",
         [&](Pool &p) { return bare(p, "학교", PUMSA_SUFFIXNOUN); }, right({PUMSA_VERB}), 2, 1,
         kNext},
        {"a one-syllable noun", [&](Pool &p) { return bare(p, "책", PUMSA_NOUN); },
         right({PUMSA_NOUN}), 1, 2, kNext},
        {"a one-syllable numeral before a bare numeral",
         [&](Pool &p) { return bare(p, "일", PUMSA_NUMERAL); }, right({PUMSA_NOUN, PUMSA_NUMERAL}),
         1, 2, kYes},
        {"a one-syllable numeral before a numeral with a function part",
         [&](Pool &p) { return bare(p, "일", PUMSA_NUMERAL); }, right({PUMSA_NUMERAL}, true), 1, 2,
         kNext},
        {"a one-syllable numeral before a bare dependent noun",
         [&](Pool &p) { return bare(p, "일", PUMSA_NUMERAL); }, right({PUMSA_VERB, PUMSA_DEPNOUN}),
         1, 1, kYes},
        {"a one-syllable numeral before one syllable read with function parts",
         [&](Pool &p) { return bare(p, "일", PUMSA_NUMERAL); }, right({PUMSA_NOUN}, true), 1, 1,
         kNo},
        {"a determiner of the space type",
         [&](Pool &p) { return reading({{spaced(p.rec("새", PUMSA_DET))}}); }, right({PUMSA_NOUN}),
         1, 1, kYes},
        {"a determiner between longer parts", [&](Pool &p) { return bare(p, "이런", PUMSA_DET); },
         right({PUMSA_NOUN}), 2, 2, kYes},
        {"a determiner before one syllable", [&](Pool &p) { return bare(p, "이런", PUMSA_DET); },
         right({PUMSA_NOUN}), 2, 1, kNext},
        {"a bare predicate before a predicate", [&](Pool &p) { return bare(p, "먹", PUMSA_VERB); },
         right({PUMSA_NOUN, PUMSA_EXIST}), 1, 2, kYes},
        {"a bare predicate before a noun", [&](Pool &p) { return bare(p, "있", PUMSA_EXIST); },
         right({PUMSA_NOUN}), 1, 2, kNo},
        {"a special word before two syllables",
         [&](Pool &p) { return bare(p, "가나", PUMSA_SPECIAL); }, right({PUMSA_VERB}), 2, 2, kNext},
        {"a special word before a one-syllable predicate",
         [&](Pool &p) { return bare(p, "가나", PUMSA_SPECIAL); }, right({PUMSA_ADJ}), 2, 1, kYes},
        {"a special word before a one-syllable noun",
         [&](Pool &p) { return bare(p, "가나", PUMSA_SPECIAL); }, right({PUMSA_NOUN}), 2, 1, kNext},
        {"a prefix", [&](Pool &p) { return bare(p, "맨", PUMSA_PREFIX); }, right({PUMSA_NOUN}), 1,
         1, kNext},
    };
    // 도 must be in the bound dictionary for the row whose right noun is also a particle. Without
    // the entry that noun would count as an ordinary nominal.
    Checker c(kFree, "도 particle\n", "");
    // With the value 0 all splits are offered, as the last test shows, and the rows that expect a
    // refusal would fail.
    SetScopt_TuneSpaceRepType(c.h, 1);
    for (const Row &row : rows) {
        // Alone the reading answers for the split; a reading that leaves it
        // to the next shows by a determiner of the space type after it,
        // which offers it.
        for (bool then : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (then ? ", then a reading that offers" : ""));
            ResetSrcln(c.result());
            // Only the row for priority 8 with an earlier suggestion asks for this. The reset
            // above keeps the word from reaching the following rows, where it could change the
            // answer.
            if (row.suggested)
                AddSrcln_Word(c.result(), ksptest::jsc("가").c_str(), 1);
            Pool p;
            std::vector<Mares *> lefts = {row.left(p)};
            if (then)
                lefts.push_back(reading({{spaced(p.rec("새", PUMSA_DET))}}));
            List left = readings(lefts);
            List right = row.right(p);
            // Alone, kNo and kNext both come out as 0. The second round tells them apart: a
            // reading with kNo still gives 0, because the search ended there, while kNext reaches
            // the determiner and gives 1.
            const int want = row.want == kNext ? (then ? 1 : 0) : row.want;
            EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(c.h, left.get(), right.get(), row.ls, row.rs),
                      want);
        }
    }
}

TEST(CheckSpc_SpaceConnectBothLimit, OffersEverySplitWhileTuneSpaceRepTypeIsZero)
{
    Checker c;
    Pool p;
    // The pair is one that the table refuses: a one-syllable numeral before one syllable read with
    // a function part. The answers 1 and then 0 therefore come from the option alone.
    List left = readings({reading({{p.rec("일", PUMSA_NUMERAL)}})});
    List right = readings({reading({{p.rec("책", PUMSA_NOUN)}}, {{p.rec("을", PUMSA_PARTICLE)}})});
    EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(c.h, left.get(), right.get(), 1, 1), 1);
    SetScopt_TuneSpaceRepType(c.h, 1);
    EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(c.h, left.get(), right.get(), 1, 1), 0);
    SetScopt_TuneSpaceRepType(c.h, 0);
    // Two empty lists are offered as well, so with the option at 0 the readings play no part.
    List none = readings({});
    EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(c.h, none.get(), none.get(), 1, 1), 1);
    // The option is 0 again at this point and would offer the split, so these zeros come from the
    // lengths: both must be at least 1. The null arguments below are refused in the same way.
    for (int bad : {0, -1}) {
        EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(c.h, left.get(), right.get(), bad, 1), 0);
        EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(c.h, left.get(), right.get(), 1, bad), 0);
    }
    EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(c.h, nullptr, right.get(), 1, 1), 0);
    EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(c.h, left.get(), nullptr, 1, 1), 0);
    EXPECT_EQ(CheckSpc_SpaceConnectBothLimit(nullptr, left.get(), right.get(), 1, 1), 0);
}

} // namespace
