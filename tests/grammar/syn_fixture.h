// Fixtures of the grammar checker's tests: documents of UTF-8 text whose
// atoms hold readings built by hand from record descriptions, and the
// checker's result as text.
#ifndef KSP_TESTS_GRAMMAR_SYN_FIXTURE_H
#define KSP_TESTS_GRAMMAR_SYN_FIXTURE_H

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_toc.h"
#include "analysis/rule_fixture.h"
#include "grammar/_s_run.h"
#include "spell/sp_fixture.h"
#include "spell/sp_run.h"
#include "spell/sp_scopt.h"
#include "support/ksc.h"
#include "text/_toc_doc.h"
#include "text/_toc_dwd.h"

namespace synfix {

using rulefix::S;
using rulefix::Spec;

// One reading: its content and function records.
struct Reading {
    std::vector<Spec> ci, fi;
};

// The readings an atom holds (none: an empty list), given by the atom's
// text: they go to the first atom with that text after the atom of the
// word before.
struct Word {
    std::string text;
    std::vector<Reading> readings;
};

// A list of the readings, of the UTF-8 word.
inline Mrsln *makeList(const std::string &utf8, const std::vector<Reading> &readings)
{
    Mrsln *l = MakeMrsln_JscWord(ksptest::jsc(utf8).c_str());
    EXPECT_NE(l, nullptr);
    for (const Reading &r : readings) {
        Mares *m = CreateMares();
        for (const Spec &s : r.ci) {
            Mrec *rec = rulefix::make(s);
            EXPECT_EQ(AdoptMrcln_Mrec(&m->ci, rec), 1);
            FreeMrec(&rec);
        }
        for (const Spec &s : r.fi) {
            Mrec *rec = rulefix::make(s);
            EXPECT_EQ(AdoptMrcln_Mrec(&m->fi, rec), 1);
            FreeMrec(&rec);
        }
        EXPECT_EQ(AddMrsln_Mares(l, m), 1);
    }
    return l;
}

// The document of a UTF-8 text (one paragraph a line, positions from 0),
// its atoms holding the words' readings; freed with them. Like a document
// of the spelling check it keeps its text, which the user's lists read.
class Doc {
public:
    explicit Doc(const std::string &utf8, const std::vector<Word> &words = {})
        : d(TransHGTocDocBf(ksptest::ksc(utf8).c_str(), 0))
    {
        EXPECT_NE(d, nullptr) << utf8;
        EXPECT_EQ(SetHGTocDocData(d, ksptest::ksc(utf8).c_str()), 1);
        HGTocAtom *from = GetHGTocDocHeadAtom(d);
        for (const Word &w : words) {
            HGTocAtom *a = find(w.text, from);
            EXPECT_NE(a, nullptr) << "no atom " << w.text << " in " << utf8;
            if (!a)
                continue;
            EXPECT_EQ(ControlMrsln2AtomSig(a, makeList(w.text, w.readings), MA_SIG_MRSLN), 1);
            from = GetHGTocDocNextAtom(a);
        }
    }
    ~Doc()
    {
        FreeSpc_TocMrsln(d);
        FreeHGTocDoc(&d);
    }
    Doc(const Doc &) = delete;
    Doc &operator=(const Doc &) = delete;

    // The first atom with the UTF-8 text from `from` (the first atom) on.
    HGTocAtom *find(const std::string &utf8, HGTocAtom *from = nullptr) const
    {
        const std::string text = ksptest::ksc(utf8);
        for (HGTocAtom *a = from ? from : GetHGTocDocHeadAtom(d); a; a = GetHGTocDocNextAtom(a))
            if (DragHGTocAtomData(a) && text == DragHGTocAtomData(a))
                return a;
        return nullptr;
    }

    HGTocDoc *d;
};

// The finding of the handle's result: "-" without one, else "SPos SLen",
// " | " and its suggestions as spfix::suggestions writes them.
inline std::string verdict(const SpcH *h)
{
    const Srcln *l = &h->Result;
    if (GetSrcln_ErrorSt(l) != 1 && GetSrcln_LinkNum(l) == 0)
        return GetSrcln_SPos(l) == -1 && GetSrcln_SLen(l) == 0 ? "-" : "- with a span";
    return std::to_string(GetSrcln_SPos(l)) + " " + std::to_string(GetSrcln_SLen(l)) + " | " +
           spfix::suggestions(l);
}

// The verdict of a finding with one suggestion of comment 501 and rule type
// 4: the message and the grammar code, with the category 1 that comment gives
// a positive code.
inline std::string found(int pos, int len, const std::string &msg, int code)
{
    return std::to_string(pos) + " " + std::to_string(len) + " | " + msg + " #501 " +
           (code > 0 ? "1" : "0") + "/4/" + std::to_string(code);
}

// The grammar check of the document, which must run: its verdict.
inline std::string check(SpcH *h, const Doc &doc)
{
    if (RunSpcSyn_KscHtcDoc(h, doc.d) != 1)
        return "check failed";
    EXPECT_EQ(GetSrcln_SyntaxType(&h->Result), SRCLN_GRAMMAR);
    return verdict(h);
}

// A checker without dictionaries, every grammar option on.
struct Checker : spfix::Checker {
    Checker() { EXPECT_EQ(TurnScopt_GrmOpt(h, 1), 1); }
};

// The verdict of a check of the text with the words' readings, on a fresh
// checker of the kind after the options.
template <typename C = Checker>
std::string checkFresh(const std::string &utf8, const std::vector<Word> &words,
                       const std::function<void(SpcH *)> &options = nullptr)
{
    C c;
    if (options)
        options(c.h);
    Doc doc(utf8, words);
    return check(c.h, doc);
}

// A row of a table of checks: a text with the words' readings and the
// verdict it must give after the options.
struct Case {
    const char *name;
    std::string text;
    std::vector<Word> words;
    std::string want;
    std::function<void(SpcH *)> options = nullptr;
};

// Each case on a fresh checker of the kind.
template <typename C = Checker>
void expectCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(checkFresh<C>(c.text, c.words, c.options), c.want) << c.name;
}

// The options of a row: the option of the setter off.
inline std::function<void(SpcH *)> off(int (*set)(SpcH *, int))
{
    return [set](SpcH *h) { ASSERT_EQ(set(h, 0), 1); };
}

} // namespace synfix

#endif
