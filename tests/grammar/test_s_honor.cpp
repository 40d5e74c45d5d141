// Honorifics: the particle after an honorific noun, from the bound
// dictionary, and the predicate or 진지 after a subject with 께서, from the
// honorific generator.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mrcln.h"
#include "grammar/_s_honor.h"
#include "syn_fixture.h"

using synfix::check;
using synfix::Doc;
using synfix::Reading;
using synfix::S;
using synfix::Spec;
using synfix::Word;

namespace {
// The honorific particles but 께도.
const char kBnd[] = "께 particle\n께서 particle\n께서는 particle\n께서도 particle\n"
                    "께서만 particle\n께는 particle\n께만 particle\n";

// A checker over the bound dictionary, every grammar option on.
struct Checker : spfix::Checker {
    // The bound dictionary decides which honorific particles can be suggested. A particle added to
    // kBnd changes the rows that expect no finding because of its absence, as 한테도 does with 께도.
    Checker() : spfix::Checker("가 noun\n", kBnd, "가 가\n")
    {
        // EXPECT is used because gtest's fatal assertions cannot stand in a constructor.
        EXPECT_EQ(TurnScopt_GrmOpt(h, 1), 1);
    }
};

// The honorWord mark is what makes the noun call for an honorific. A row that builds the same noun
// without it expects no finding.
const Spec kGrandfather = S(1, "할아버지").honorWord();
Reading withParticle(const Spec &noun, const std::string &particle, int syn)
{
    // With syn 0 the synId call is left out, so the particle has no synonym block, which is a
    // different state from having one with an unmatched id.
    return {{noun}, {syn ? S(12, particle).synId(syn) : S(12, particle)}};
}

std::string found(int pos, int len, const std::string &form)
{
    // The particle check and the 께서 check report under the same category and code, so only the
    // position and the suggested form tell their findings apart.
    return std::to_string(pos) + " " + std::to_string(len) + " | " + form + " #502 0/4/520001";
}
} // namespace

// The suggestion is the noun with its particle replaced: 할아버지에게 with id 120 gives 할아버지께. The
// particle's id picks the replacement, so the rows must keep id and text in step.
TEST(CheckSpcSyn_HonorLxm, HonorificParticleAfterAnHonorificNoun)
{
    struct Row {
        const char *name;
        std::string particle;
        std::vector<Reading> readings;
        std::string want;
    };
    auto one = [](const std::string &p, int syn) {
        return std::vector<Reading>{withParticle(kGrandfather, p, syn)};
    };
    // The rows with two readings show when the second one counts. 가 is too short for the cut of id
    // 150, so the search moves on and id 32 gives 께서. 한테도 with id 221 leads to 께도, which the
    // dictionary lacks, and that ends the check before id 32 is tried. Id 42 likewise drops the
    // whole atom.
    const Row rows[] = {
        {"이 and 가", "가", one("가", 32), "께서"},
        {"이", "이", one("이", 31), "께서"},
        {"은 and 는", "는", one("는", 34), "께서는"},
        {"도", "도", one("도", 35), "께서도"},
        {"만", "만", one("만", 36), "께서만"},
        {"에게: its four bytes replaced", "에게", one("에게", 120), "께"},
        {"에게서", "에게서", one("에게서", 121), "께서"},
        {"에게는", "에게는", one("에게는", 122), "께는"},
        {"한테: its five bytes replaced", "한테", one("한테", 220), "께"},
        {"한테만", "한테만", one("한테만", 259), "께만"},
        {"a particle too short for its cut does not qualify", "가",
         {withParticle(kGrandfather, "가", 150), withParticle(kGrandfather, "가", 32)}, "께서"},
        {"an honorific particle missing from the dictionary ends the check", "한테도",
         {withParticle(kGrandfather, "한테도", 221), withParticle(kGrandfather, "한테도", 32)},
         ""},
        {"an id of no honorific particle", "의", one("의", 37), ""},
        {"function id 42: the atom is passed over", "가",
         {withParticle(kGrandfather, "가", 42), withParticle(kGrandfather, "가", 32)}, ""},
        {"a particle without a synonym block", "가", one("가", 0), ""},
        {"a noun owed no honorific", "가", {withParticle(S(1, "할아버지"), "가", 32)}, ""},
        {"two content morphemes", "가",
         {{{kGrandfather, S(1, "님")}, {S(12, "가").synId(32)}}}, ""},
        {"two function morphemes", "가",
         {{{kGrandfather}, {S(16, "들"), S(12, "가").synId(32)}}}, ""},
    };
    for (const Row &row : rows) {
        const std::string word = "할아버지" + row.particle;
        // An empty want means no finding. Otherwise the span is the whole word in KS C bytes, so
        // 할아버지가 gives 0 and 10.
        EXPECT_EQ(synfix::checkFresh<Checker>(word, {{word, row.readings}}),
                  row.want.empty() ? "-"
                                   : found(0, static_cast<int>(ksptest::ksc(word).size()),
                                           "할아버지" + row.want))
            << row.name;
    }
}

// 밥 and the predicate are built so that the generator needs no dictionary:
// 도 follows anything and stays, 다 may follow a vowel.
TEST(CheckSpcSyn_Honor_KKESYE, PredicateAfterASubjectWithKkeseo)
{
    const Word subject = {"할아버지께서", {withParticle(kGrandfather, "께서", 41)}};
    // The generator is expected to put 시 between this stem and ending, turning 가다 into 가시다.
    // goHonorific already has 시 with its honorific mark and must give no form.
    const Reading go = {{S(7, "가").sound(64)}, {S(13, "다").subHonor().lim(1)}};
    const Reading goHonorific = {{S(7, "가").sound(64)},
                                 {S(14, "시").honorFunc(1), S(13, "다").subHonor().lim(1)}};
    // The stem takes 127 × 2 = 254 bytes before 시 and the ending are added, which is more than the
    // generator's buffer can take. The atom's text stays 가다; only the reading is long.
    std::string longStem;
    for (int i = 0; i < 127; ++i)
        longStem += "가";
    const Reading longGo = {{S(7, longStem).sound(64)}, {S(13, "다").subHonor().lim(1)}};
    // The particle 에 has no synonym block, so this word counts neither as subject nor as object
    // and the search passes over it.
    const Word home = {"집에", {withParticle(S(1, "집"), "에", 0)}};
    // The span covers only the word to change, not the subject. In 할아버지께서 집에 가다. it starts at 12 +
    // 1 + 4 + 1 = 18 and is 4 bytes long; an open quotation mark moves it to 19. A sentence end
    // must follow the predicate, and an object, a subject or a closed quotation before it stops
    // the search. 밥 is replaced first if a form can be made; otherwise the predicate is still
    // tried.
    synfix::expectCases<Checker>({
        {"the predicate", "할아버지께서 집에 가다.", {subject, home, {"가다", {go}}},
         found(18, 4, "가시다")},
        {"no sentence end", "할아버지께서 집에 가다", {subject, home, {"가다", {go}}}, "-"},
        {"an honorific already", "할아버지께서 가시다.", {subject, {"가시다", {goHonorific}}},
         "-"},
        {"the first reading that gives a form", "할아버지께서 가다.",
         {subject, {"가다", {goHonorific, go}}}, found(13, 4, "가시다")},
        {"a form too long for the buffer: the next reading", "할아버지께서 가다.",
         {subject, {"가다", {longGo, go}}}, found(13, 4, "가시다")},
        {"밥 with a particle", "할아버지께서 밥도 가다.",
         {subject, {"밥도", {{{S(1, "밥").synId(10210)}, {S(12, "도").sound(96)}}}},
          {"가다", {go}}},
         found(13, 4, "진지도")},
        {"밥 whose particle gives no form: the search goes on", "할아버지께서 밥도 가다.",
         {subject, {"밥도", {{{S(1, "밥").synId(10210)}, {S(12, "도").synId(5)}}}},
          {"가다", {go}}},
         found(18, 4, "가시다")},
        {"an object before the predicate ends the search", "할아버지께서 책을 가다.",
         {subject, {"책을", {withParticle(S(1, "책"), "을", 5)}}, {"가다", {go}}}, "-"},
        {"a subject too", "할아버지께서 아이가 가다.",
         {subject, {"아이가", {withParticle(S(1, "아이"), "가", 32)}}, {"가다", {go}}}, "-"},
        {"a complete quotation", "할아버지께서 \"집에\" 가다.", {subject, home, {"가다", {go}}},
         "-"},
        {"curly quotes", "할아버지께서 “집에” 가다.", {subject, home, {"가다", {go}}}, "-"},
        {"full-width ones", "할아버지께서 ＂집에＂ 가다.", {subject, home, {"가다", {go}}}, "-"},
        {"a quotation left open", "할아버지께서 \"집에 가다.", {subject, home, {"가다", {go}}},
         found(19, 4, "가시다")},
        {"a question mark ends the sentence", "할아버지께서 가다?", {subject, {"가다", {go}}},
         found(13, 4, "가시다")},
        {"a predicate after the sentence end", "할아버지께서 집에. 가다",
         {subject, home, {"가다", {go}}}, "-"},
        {"function id 42 is passed over", "아무 할아버지께서 가다.",
         {{"아무", {withParticle(S(1, "아무"), "의", 42)}}, subject, {"가다", {go}}},
         found(18, 4, "가시다")},
    });
}

TEST(LookupSpcSyn_Honor, SequencesAndArguments)
{
    Checker c;
    Doc doc("할아버지께서 책 가다.",
            {{"할아버지께서", {withParticle(kGrandfather, "께서", 41)}}});
    // The sequence sits between the subject and 가다, so the search for a predicate meets it on the
    // way.
    ASSERT_EQ(ControlMrsln2AtomSig(doc.find("책"), CreateMrcln(), MA_SIG_MRCLN), 1);
    HGTocAtom *subject = doc.find("할아버지께서");
    Mrsln *list = static_cast<Mrsln *>(GetHGTocAtomSig(subject)->Void);
    // The check called alone fails on the sequence, and the whole pass below hands that failure on
    // as 0.
    EXPECT_EQ(CheckSpcSyn_Honor_KKESYE(c.h, list, subject), 0);
    EXPECT_EQ(LookupSpcSyn_Honor(c.h, doc.d), 0);
    EXPECT_EQ(LookupSpcSyn_Honor(nullptr, doc.d), 0);
    EXPECT_EQ(CheckSpcSyn_HonorLxm(c.h, nullptr, subject), 0);
    EXPECT_EQ(CheckSpcSyn_Honor_KKESYE(c.h, list, nullptr), 0);
    ASSERT_EQ(SetScopt_Honor_Do(c.h, 0), 1);
    // The sequence is still attached, so the 1 shows that the switch is tested before the atoms
    // are looked at.
    EXPECT_EQ(LookupSpcSyn_Honor(c.h, doc.d), 1) << "off, the pass looks at nothing";
}
