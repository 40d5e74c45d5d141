// The spelling checker over a paragraph of text, for the end-to-end tests: every error in
// order, each sentence unit resumed after each of its errors.
#ifndef KSP_TESTS_SUPPORT_SPELLTEXT_H
#define KSP_TESTS_SUPPORT_SPELLTEXT_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "spell/sp_spch.h"
#include "support/wordlist.h"
#include "text/_toc_doc.h"

namespace ksptest {

// A checker handle over the profile "kspprof.ini" of dir (ending in "/"), freed with the
// object; with candidates, the options of a request for alternatives. h is NULL when the
// profile does not load.
struct SpellChecker {
    explicit SpellChecker(const std::string &dir, bool candidates = false);
    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    SpcH *h = nullptr;
};

struct SpellError {
    int pos, len;
    std::string span; // UTF-8
    std::vector<std::string> suggestions;
    int errType;
};

// Called at each error while its document lives.
using SpellAnswer = std::function<void(SpcH *, HGTocDoc *)>;

// Every error of a UTF-8 paragraph in order: each sentence unit checked with its positions
// in the paragraph and resumed after each of its errors, its document freed before the
// next. The first unit is checked with the reset argument given, the others with 0.
// *failed is set when a check fails.
std::vector<SpellError> spellErrors(SpcH *h, const std::string &utf8, int reset, bool *failed,
                                    const SpellAnswer &answer = nullptr);

// The spans of the errors, each in brackets: "[학교 를][책 을]".
std::string spellSpans(const std::vector<SpellError> &errors);

// The lines of a list of misspelt texts ("text<TAB>span", a line for each error, in order)
// gathered by text in the order they first appear, each with its spans as spellSpans
// writes them. A line without a span fails the running test.
std::vector<std::pair<std::string, std::string>> textSpans(const std::vector<WordLine> &lines);

} // namespace ksptest

#endif
