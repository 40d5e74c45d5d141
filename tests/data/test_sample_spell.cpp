// The spelling checker end to end on the sample dictionaries: the texts of spell-pass.txt
// have no error, those of spell-fail.txt (and the words of nonstd.txt) have exactly the
// errors listed, those of spell-sug.txt get the listed suggestion, and the user's answers
// to an error take effect on every text of the fail list.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spell/sp_filt.h"
#include "spell/sp_run.h"
#include "spell/sp_scopt.h"
#include "spell/sp_spch.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/wordlist.h"
#include "text/_toc_doc.h"

namespace {

const std::string kDir = KSP_SAMPLE_DIR;
const std::string kSrc = KSP_SAMPLE_SRC;

// A checker handle over the sample profile; with candidates, the options of a request
// for alternatives.
struct Checker {
    explicit Checker(bool candidates = false)
    {
        if (h && candidates) {
            EXPECT_TRUE(SetScopt_NonReplaceDo(h, 1) && SetScopt_LowLevelRep_Exc(h, 0) &&
                        SetScopt_CharRep_Exc(h, 0));
        }
    }
    ~Checker() { FreeSpcH(&h); }
    Checker(const Checker &) = delete;
    Checker &operator=(const Checker &) = delete;

    SpcH *h = LoadSpcH_Ext((kDir + "kspprof.ini").c_str(), kDir.c_str());
};

struct Error {
    int pos, len;
    std::string span; // UTF-8
    std::vector<std::string> suggestions;
    int errType;
};

// Called at each error while its document lives.
using Answer = std::function<void(SpcH *, HGTocDoc *)>;

// Every error of a paragraph in order: each sentence unit checked with its positions in
// the paragraph and resumed after each of its errors, its document freed before the
// next. The first unit is checked with the reset argument given, the others with 0.
// *failed is set when a check fails.
std::vector<Error> errorsOf(SpcH *h, const std::string &utf8, int reset, bool *failed,
                            const Answer &answer = nullptr)
{
    const std::string text = ksptest::ksc(utf8);
    std::vector<Error> errors;
    *failed = false;
    for (int base = 0; base < static_cast<int>(text.size()) && !*failed; reset = 0) {
        HGTocDoc *doc = RunSpc_KscString(h, text.c_str() + base, base, reset);
        if (!doc) {
            *failed = true;
            break;
        }
        const Srcln *l = DragSpcH_Srcln(h);
        while (GetSrcln_ErrorSt(l) == 1 && !*failed) {
            Error e{GetSrcln_SPos(l), GetSrcln_SLen(l), "", {}, GetSrcln_ErrType(l)};
            if (e.pos < 0 || e.len < 1 || e.pos + e.len > static_cast<int>(text.size()))
                e.span = "<outside>";
            else
                e.span = ksptest::utf8(text.substr(e.pos, e.len));
            for (const Sprec *s = DragSrcln_Head(l); s; s = DragSprec_Next(s))
                e.suggestions.push_back(ksptest::jscText(DragSprec_Word(s)));
            errors.push_back(e);
            if (answer)
                answer(h, doc);
            *failed = !RunSpc_KscHtcDoc(h, doc) || errors.size() > text.size();
        }
        const int len = GetHGTocDocLen(doc);
        FreeSpc_TocMrsln(doc);
        FreeHGTocDoc(&doc);
        if (len < 1)
            *failed = true;
        base += len;
    }
    return errors;
}

std::string spans(const std::vector<Error> &errors)
{
    std::string s;
    for (const Error &e : errors)
        s += "[" + e.span + "]";
    return s;
}

std::vector<ksptest::WordLine> list(const std::string &name)
{
    return ksptest::wordList(kSrc + name);
}

// The texts of the fail list with their spans in order, then the words of nonstd.txt
// with themselves.
std::vector<std::pair<std::string, std::string>> failTexts()
{
    std::vector<std::pair<std::string, std::string>> texts;
    std::map<std::string, size_t> at;
    for (const ksptest::WordLine &wl : list("spell-fail.txt")) {
        EXPECT_NE(wl.rest, "") << "spell-fail.txt: no span for " << wl.word;
        auto it = at.find(wl.word);
        if (it == at.end()) {
            at[wl.word] = texts.size();
            texts.push_back({wl.word, ""});
            it = at.find(wl.word);
        }
        texts[it->second].second += "[" + wl.rest + "]";
    }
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
        const std::string got = spans(errorsOf(c.h, wl.word, 1, &failed));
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
        const std::string got = spans(errorsOf(c.h, t.first, 1, &failed));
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
        for (const Error &e : errorsOf(c.h, wl.word, 1, &failed))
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
        std::vector<Error> before;
        {
            Checker c;
            ASSERT_NE(c.h, nullptr);
            before = errorsOf(c.h, text, 1, &failed);
        }
        if (failed || before.empty())
            continue; // reported by the test of the fail list
        const Error first = before.front();
        auto firstOnly = [](Answer answer) {
            return [answer, done = false](SpcH *h, HGTocDoc *doc) mutable {
                if (!done)
                    answer(h, doc);
                done = true;
            };
        };
        auto note = [&](const std::string &what) { wrong += "\n  " + text + ": " + what; };
        {
            Checker c;
            errorsOf(c.h, text, 1, &failed, firstOnly([](SpcH *h, HGTocDoc *doc) {
                         EXPECT_EQ(AddSpc_IgnoreState(h, doc), 1);
                     }));
            for (const Error &e : errorsOf(c.h, text, 0, &failed))
                if (e.pos == first.pos && e.len == first.len)
                    note("passed over once, reported again");
            const std::vector<Error> again = errorsOf(c.h, text, 1, &failed);
            if (again.empty() || again.front().span != first.span)
                note("not reported after the reset");
        }
        {
            Checker c;
            errorsOf(c.h, text, 1, &failed, firstOnly([](SpcH *h, HGTocDoc *doc) {
                         EXPECT_EQ(AddSpc_KscIgnoreDic(h, doc), 1);
                     }));
            for (const Error &e : errorsOf(c.h, text, 1, &failed))
                if (e.span == first.span)
                    note("ignored, reported again");
        }
        {
            Checker c;
            const std::string rep = ksptest::ksc(kReplacement);
            errorsOf(c.h, text, 1, &failed, firstOnly([&](SpcH *h, HGTocDoc *doc) {
                         EXPECT_EQ(AddSpc_KscReplaceDic(h, doc, rep.c_str()), 1);
                     }));
            bool seen = false;
            for (const Error &e : errorsOf(c.h, text, 1, &failed)) {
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
