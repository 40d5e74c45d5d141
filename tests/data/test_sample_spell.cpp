// The spelling checker end to end on the sample dictionaries: the texts of spell-pass.txt
// have no error, those of spell-fail.txt (and the words of nonstd.txt) have exactly the
// errors listed, those of spell-sug.txt get the listed suggestion, and the user's answers
// to an error take effect on every text of the fail list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spell/sp_filt.h"
#include "spell/sp_run.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "support/ksc.h"
#include "support/spelltext.h"
#include "support/wordlist.h"
#include "text/_toc_doc.h"

namespace {

const std::string kDir = KSP_SAMPLE_DIR;
const std::string kSrc = KSP_SAMPLE_SRC;

using ksptest::SpellAnswer;
using ksptest::SpellError;

// A checker handle over the sample profile; with candidates, the options of a request
// for alternatives.
struct Checker : ksptest::SpellChecker {
    explicit Checker(bool candidates = false) : SpellChecker(kDir, candidates) {}
};

std::vector<ksptest::WordLine> list(const std::string &name)
{
    return ksptest::wordList(kSrc + name);
}

// The texts of the fail list with their spans in order, then the words of nonstd.txt
// with themselves.
std::vector<std::pair<std::string, std::string>> failTexts()
{
    std::vector<std::pair<std::string, std::string>> texts =
        ksptest::textSpans(list("spell-fail.txt"));
    for (const ksptest::WordLine &wl : list("nonstd.txt"))
        texts.push_back({wl.word, "[" + wl.word + "]"});
    return texts;
}

TEST(SampleSpell, CorrectTextsPass)
{
    Checker c;
    ASSERT_NE(c.h, nullptr);
    std::string wrong;
    for (const ksptest::WordLine &wl : list("spell-pass.txt")) {
        bool failed = false;
        const std::string got = ksptest::spellSpans(ksptest::spellErrors(c.h, wl.word, 1, &failed));
        if (failed || !got.empty())
            wrong += "\n  " + wl.word + (failed ? " (check failed)" : "") + " " + got;
    }
    EXPECT_EQ(wrong, "") << "spell-pass.txt: errors reported";
}

TEST(SampleSpell, MisspeltTextsGiveTheirErrors)
{
    Checker c;
    ASSERT_NE(c.h, nullptr);
    std::string wrong;
    for (const auto &t : failTexts()) {
        bool failed = false;
        const std::string got = ksptest::spellSpans(ksptest::spellErrors(c.h, t.first, 1, &failed));
        if (failed || got != t.second)
            wrong += "\n  " + t.first + (failed ? " (check failed)" : "") + ": " + got +
                     " instead of " + t.second;
    }
    EXPECT_EQ(wrong, "") << "spell-fail.txt and nonstd.txt: other errors";
}

TEST(SampleSpell, ErrorsOfferTheListedSuggestions)
{
    Checker c(true);
    ASSERT_NE(c.h, nullptr);
    std::string missing;
    for (const ksptest::WordLine &wl : list("spell-sug.txt")) {
        bool failed = false;
        std::string offered;
        bool found = false;
        for (const SpellError &e : ksptest::spellErrors(c.h, wl.word, 1, &failed))
            for (const std::string &s : e.suggestions) {
                offered += " " + s;
                found = found || s == wl.rest;
            }
        if (failed || !found)
            missing += "\n  " + wl.word + "\t" + wl.rest + (failed ? " (check failed)" : "") +
                       " (offered:" + offered + ")";
    }
    EXPECT_EQ(missing, "") << "spell-sug.txt: suggestions not offered";
}

// The first error of each text of the fail list, answered: passed over once (until the
// list is reset), on the Ignore list, or replaced by a word of its own.
TEST(SampleSpell, AnswersTakeEffectOnEveryError)
{
    const std::string kReplacement = "대체어";
    std::string wrong;
    for (const auto &t : failTexts()) {
        const std::string &text = t.first;
        bool failed = false;
        std::vector<SpellError> before;
        {
            Checker c;
            ASSERT_NE(c.h, nullptr);
            before = ksptest::spellErrors(c.h, text, 1, &failed);
        }
        if (failed || before.empty())
            continue; // reported by the test of the fail list
        const SpellError first = before.front();
        auto firstOnly = [](SpellAnswer answer) {
            return [answer, done = false](SpcH *h, HGTocDoc *doc) mutable {
                if (!done)
                    answer(h, doc);
                done = true;
            };
        };
        auto note = [&](const std::string &what) { wrong += "\n  " + text + ": " + what; };
        {
            Checker c;
            ksptest::spellErrors(c.h, text, 1, &failed, firstOnly([](SpcH *h, HGTocDoc *doc) {
                         EXPECT_EQ(AddSpc_IgnoreState(h, doc), 1);
                     }));
            for (const SpellError &e : ksptest::spellErrors(c.h, text, 0, &failed))
                if (e.pos == first.pos && e.len == first.len)
                    note("passed over once, reported again");
            const std::vector<SpellError> again = ksptest::spellErrors(c.h, text, 1, &failed);
            if (again.empty() || again.front().span != first.span)
                note("not reported after the reset");
        }
        {
            Checker c;
            ksptest::spellErrors(c.h, text, 1, &failed, firstOnly([](SpcH *h, HGTocDoc *doc) {
                         EXPECT_EQ(AddSpc_KscIgnoreDic(h, doc), 1);
                     }));
            for (const SpellError &e : ksptest::spellErrors(c.h, text, 1, &failed))
                if (e.span == first.span)
                    note("ignored, reported again");
        }
        {
            Checker c;
            const std::string rep = ksptest::ksc(kReplacement);
            ksptest::spellErrors(c.h, text, 1, &failed, firstOnly([&](SpcH *h, HGTocDoc *doc) {
                         EXPECT_EQ(AddSpc_KscReplaceDic(h, doc, rep.c_str()), 1);
                     }));
            bool seen = false;
            for (const SpellError &e : ksptest::spellErrors(c.h, text, 1, &failed)) {
                if (e.span != first.span)
                    continue;
                seen = true;
                if (e.suggestions != std::vector<std::string>{kReplacement} ||
                    e.errType != SRCLN_ERR_REPLACED)
                    note("replaced, but other suggestions");
            }
            if (!seen)
                note("replaced, not reported");
        }
    }
    EXPECT_EQ(wrong, "") << "answers to the first error of the fail texts";
}

} // namespace
