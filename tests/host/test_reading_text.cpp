// Readings as text: a table of readings built from records and the line each must print.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mares.h"
#include "analysis/mr_mrcln.h"
#include "dict/_mrcif.h"
#include "dict/_mrec.h"
#include "reading_text.h"
#include "support/jamo.h"

namespace {

using Morpheme = std::pair<std::string, int>; // jamo-code word, part of speech

// Lets the table be written in readable UTF-8: ksptest::jsc turns the word into the jamo code that
// record() passes on.
Morpheme m(const std::string &utf8, int pos)
{
    return {ksptest::jsc(utf8), pos};
}

// The caller owns the returned record and must free it with FreeMrec. The word is handed over as a
// C string, so a zero byte inside it would end it early.
Mrec *record(const Morpheme &m)
{
    Mrec *r = MakeMrec_JscString(m.first.c_str());
    SetMrcifPumsa(r, m.second);
    return r;
}

TEST(ReadingText, NamesThePartsOfSpeechAndMarksTheParts)
{
    // This is already a jamo-code byte, so the table pairs it with its part of speech directly
    // instead of sending it through m().
    const std::string lone("\xC5"); // the final ㄴ alone
    // The morphemes of ci are joined by " + ", and those of fi follow after " | ", which is left
    // out when fi is empty. Number 25 has no name, so the number itself is printed.
    struct Case {
        const char *name;
        std::vector<Morpheme> ci, fi;
        int think;
        std::string want;
    } cases[] = {
        {"noun and particle", {m("책", PUMSA_NOUN)}, {m("이", PUMSA_PARTICLE)}, 0,
         "책/명사 | 이/조사"},
        {"content alone", {m("나는", PUMSA_WORD)}, {}, 0, "나는/단어"},
        {"parts of several morphemes, a lone jamo among them", {m("공부", PUMSA_NOUN)},
         {m("하", PUMSA_PSUFFIX), {lone, PUMSA_ENDING}}, 0, "공부/명사 | 하/용언접 + ㄴ/어미"},
        {"a compound noun", {m("사과", PUMSA_NOUN), m("집", PUMSA_NOUN)}, {}, 0,
         "사과/명사 + 집/명사"},
        {"a part of speech without a name", {m("책", 25)}, {}, 0, "책/25"},
        {"a guessed reading", {m("컴퓨터", PUMSA_NOUN)}, {m("가", PUMSA_PARTICLE)}, 1,
         "컴퓨터/명사 | 가/조사 (guessed)"},
    };
    for (const Case &c : cases) {
        Mares *r = CreateMares();
        for (const Morpheme &m : c.ci) {
            Mrec *rec = record(m);
            AdoptMrcln_Mrec(&r->ci, rec); // adopts a copy
            // The reading holds its own copy, so rec still belongs to this loop.
            FreeMrec(&rec);
        }
        for (const Morpheme &m : c.fi) {
            Mrec *rec = record(m);
            AdoptMrcln_Mrec(&r->fi, rec);
            FreeMrec(&rec);
        }
        // A value of 1 is what adds " (guessed)" to the expected line.
        r->ThinkMode = c.think;
        EXPECT_EQ(ksphost::readingText(r), c.want) << c.name;
        FreeMares(&r);
    }
    EXPECT_EQ(ksphost::morphemeText(nullptr), "?");
    EXPECT_EQ(ksphost::wordText(nullptr), "?");
}

} // namespace
