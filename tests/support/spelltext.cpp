// The spelling checker over a paragraph: errors collected sentence unit by sentence unit.
#include "support/spelltext.h"

#include <map>

#include <gtest/gtest.h>

#include "spell/sp_run.h"
#include "spell/sp_scopt.h"
#include "support/jamo.h"
#include "support/ksc.h"

namespace ksptest {

SpellChecker::SpellChecker(const std::string &dir, bool candidates)
    : h(LoadSpcH_Ext((dir + "kspprof.ini").c_str(), dir.c_str()))
{
    if (h && candidates) {
        EXPECT_TRUE(SetScopt_NonReplaceDo(h, 1) && SetScopt_LowLevelRep_Exc(h, 0) &&
                    SetScopt_CharRep_Exc(h, 0));
    }
}

SpellChecker::~SpellChecker()
{
    FreeSpcH(&h);
}

std::vector<SpellError> spellErrors(SpcH *h, const std::string &utf8, int reset, bool *failed,
                                    const SpellAnswer &answer)
{
    const std::string text = ksc(utf8);
    std::vector<SpellError> errors;
    *failed = false;
    // The step clause only clears reset, so the caller's value reaches the first unit alone; base
    // moves on in the body.
    for (int base = 0; base < static_cast<int>(text.size()) && !*failed; reset = 0) {
        // The checker gets the rest of the text together with its offset, so error positions count
        // from the paragraph's start and index text directly.
        HGTocDoc *doc = RunSpc_KscString(h, text.c_str() + base, base, reset);
        if (!doc) {
            *failed = true;
            break;
        }
        const Srcln *l = DragSpcH_Srcln(h);
        // l is fetched once per unit and read again after each resumed check. More errors than the
        // text has bytes counts as a failure, which ends a checker that keeps reporting: 10 bytes
        // fail at the 11th error.
        while (GetSrcln_ErrorSt(l) == 1 && !*failed) {
            SpellError e{GetSrcln_SPos(l), GetSrcln_SLen(l), "", {}, GetSrcln_ErrType(l)};
            // substr throws when the start lies past the end, so a bad range becomes a visible
            // marker instead.
            if (e.pos < 0 || e.len < 1 || e.pos + e.len > static_cast<int>(text.size()))
                e.span = "<outside>";
            else
                e.span = ksptest::utf8(text.substr(e.pos, e.len));
            for (const Sprec *s = DragSrcln_Head(l); s; s = DragSprec_Next(s))
                e.suggestions.push_back(jscText(DragSprec_Word(s)));
            errors.push_back(e);
            if (answer)
                answer(h, doc);
            *failed = !RunSpc_KscHtcDoc(h, doc) || errors.size() > text.size();
        }
        // The length is read before the document is freed, as base needs it afterwards.
        const int len = GetHGTocDocLen(doc);
        FreeSpc_TocMrsln(doc);
        FreeHGTocDoc(&doc);
        // A unit of no length would leave base where it is and repeat the loop forever.
        if (len < 1)
            *failed = true;
        base += len;
    }
    return errors;
}

std::string spellSpans(const std::vector<SpellError> &errors)
{
    std::string s;
    for (const SpellError &e : errors)
        s += "[" + e.span + "]";
    return s;
}

std::vector<std::pair<std::string, std::string>> textSpans(const std::vector<WordLine> &lines)
{
    std::vector<std::pair<std::string, std::string>> texts;
    std::map<std::string, size_t> at;
    for (const WordLine &wl : lines) {
        EXPECT_NE(wl.rest, "") << "no span for " << wl.word;
        // emplace keeps an existing entry, so the index equals texts.size() only for a new word.
        // For words A, B, A the indexes are 0, 1, 0, and the third span joins the first entry.
        auto it = at.emplace(wl.word, texts.size()).first;
        if (it->second == texts.size())
            texts.push_back({wl.word, ""});
        texts[it->second].second += "[" + wl.rest + "]";
    }
    return texts;
}

} // namespace ksptest
