// The full dictionaries end to end: the inflected forms of the word data read, and every list
// of data/ko and of the sample holds on them but for the entries of exceptions.txt, which
// must not (the sample's expectations that a full lexicon rightly changes, the misspellings
// it still accepts).
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_anal.h"
#include "analysis/mr_mrsln.h"
#include "support/ksc.h"
#include "support/lexicon.h"
#include "support/spelltext.h"
#include "support/wordlist.h"

namespace {

const std::string kDir = KSP_KO_DIR;
const std::string kKoSrc = KSP_KO_SRC;
const std::string kSampleSrc = KSP_SAMPLE_SRC;

// ---- the inflected forms of the word data ----

// The last two characters of a UTF-8 word as code points (0 where there is none).
void lastTwo(const std::string &utf8, int *before, int *last)
{
    std::vector<int> cps;
    for (size_t i = 0; i < utf8.size(); ++i) {
        auto b = static_cast<unsigned char>(utf8[i]);
        if ((b & 0xC0) == 0x80)
            continue;
        int cp = b;
        if ((b & 0xF0) == 0xE0 && i + 2 < utf8.size())
            cp = ((b & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
        cps.push_back(cp);
    }
    *last = cps.empty() ? 0 : cps.back();
    *before = cps.size() < 2 ? 0 : cps[cps.size() - 2];
}

// The 아/어 ending written out after a stem that absorbs it: a stem ending in ㅏ or ㅓ without
// a final (가아, 서어, 그러어) or the 오 of 오다 (나오아), which standard spelling writes
// contracted (가, 서, 그래, 나와).
bool uncontracted(const std::string &utf8)
{
    constexpr int kSyllable0 = 0xAC00, kLast = 0xD7A3;
    constexpr int kA = 0xC544, kEo = 0xC5B4, kO = 0xC624; // 아 어 오
    constexpr int kMedialA = 0, kMedialEo = 4;              // ㅏ ㅓ
    int before, last;
    lastTwo(utf8, &before, &last);
    if ((last != kA && last != kEo) || before < kSyllable0 || before > kLast)
        return false;
    int s = before - kSyllable0, medial = s / 28 % 21;
    if (s % 28 != 0)
        return false;
    return medial == kMedialA || medial == kMedialEo || (before == kO && last == kA);
}

// Forms of that shape that are other words: the 아/어 form of a ㅅ변격 stem, which keeps
// its vowel (젓다, 낫다, 잣다), and a noun with a suffix noun (건너 + 어).
const char *const kOtherWords[] = {"저어", "가로저어", "내저어", "휘저어", "나아", "자아", "건너어"};
// The other forms the analyser does not read: 아녀, the contraction of 아니어, which the
// class of 아니다 does not make.
const char *const kUnread[] = {"아녀"};
// The share of the other forms that must read.
constexpr double kFloor = 0.999;

TEST(KoWords, InflectedFormsOfTheWordDataRead)
{
    ksptest::Lexicon lx(kDir);
    ASSERT_NE(lx.h, nullptr);
    auto listed = [](const char *const *b, const char *const *e, const std::string &w) {
        return std::find(b, e, w) != e;
    };
    int forms = 0, read = 0, others = 0, othersRead = 0;
    std::string readUncontracted, unread;
    for (const ksptest::WordLine &wl : ksptest::wordList(kKoSrc + "inflected.txt")) {
        const std::string &w = wl.word;
        Mrsln *list = nullptr;
        bool reads = AnalMrp_KscHng(lx.h, ksptest::ksc(w).c_str(), &list) > 0;
        FreeMrsln(&list);
        ++forms;
        read += reads;
        if (uncontracted(w) && !listed(std::begin(kOtherWords), std::end(kOtherWords), w)) {
            if (reads)
                readUncontracted += " " + w;
            continue;
        }
        ++others;
        othersRead += reads;
        if (!reads && !listed(std::begin(kUnread), std::end(kUnread), w))
            unread += " " + w;
    }
    ASSERT_GT(others, 0);
    std::printf("inflected forms: %d, %d read (%.2f%%)\n", forms, read, 100.0 * read / forms);
    EXPECT_TRUE(readUncontracted.empty()) << "uncontracted forms that read:" << readUncontracted;
    EXPECT_GE(static_cast<double>(othersRead) / others, kFloor)
        << othersRead << " of " << others << " forms read; unread:" << unread;
}

// ---- the lists ----

enum class Holds {
    Reads,        // each word has a reading
    NoReading,    // no word has one
    Reading,      // word<TAB>reading: the reading is among the results
    FirstReading, // word<TAB>reading: the first result is the reading
    Passes,       // the checker finds no error in the text
    Errors,       // text<TAB>span, a line an error: exactly those errors, in order
    Suggests,     // text<TAB>suggestion: offered for an error of the text
    Flagged,      // word[<TAB>its correct form]: one error, the word; the form passes
};

struct ListRow {
    const std::string *dir;
    const char *file;
    Holds holds;
};

const ListRow kLists[] = {
    {&kSampleSrc, "good.txt", Holds::Reads},
    {&kSampleSrc, "bad.txt", Holds::NoReading},
    {&kSampleSrc, "readings.txt", Holds::Reading},
    {&kSampleSrc, "nonstd.txt", Holds::Flagged},
    {&kSampleSrc, "spell-pass.txt", Holds::Passes},
    {&kSampleSrc, "spell-fail.txt", Holds::Errors},
    {&kSampleSrc, "spell-sug.txt", Holds::Suggests},
    {&kKoSrc, "first.txt", Holds::FirstReading},
    {&kKoSrc, "text.txt", Holds::Passes},
    {&kKoSrc, "misspelt.txt", Holds::Flagged},
};

// The handles the checks use, opened once.
struct Handles {
    ksptest::Lexicon lexicon{kDir};
    ksptest::SpellChecker checker{kDir}, candidates{kDir, true};
};

std::string joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const std::string &x : v)
        s += " [" + x + "]";
    return v.empty() ? " none" : s;
}

// What went against the expectation for one entry ("" when it holds): the entry is a text
// and what the line gives after it.
std::string check(Handles &hs, Holds holds, const std::string &text, const std::string &rest)
{
    bool failed = false;
    auto errors = [&](SpcH *h) { return ksptest::spellErrors(h, text, 1, &failed); };
    switch (holds) {
    case Holds::Reads:
    case Holds::NoReading: {
        std::vector<std::string> got = ksptest::readingsOf(hs.lexicon.h, text);
        return got.empty() == (holds == Holds::Reads) ? "readings:" + joined(got) : "";
    }
    case Holds::Reading:
    case Holds::FirstReading: {
        std::vector<std::string> got = ksptest::readingsOf(hs.lexicon.h, text);
        bool ok = holds == Holds::Reading ? std::find(got.begin(), got.end(), rest) != got.end()
                                          : !got.empty() && got.front() == rest;
        return ok ? "" : "readings:" + joined(got);
    }
    case Holds::Passes: {
        std::string got = ksptest::spellSpans(errors(hs.checker.h));
        return failed ? "check failed" : got.empty() ? "" : "errors: " + got;
    }
    case Holds::Errors: {
        std::string got = ksptest::spellSpans(errors(hs.checker.h));
        return failed ? "check failed" : got == rest ? "" : "errors: " + (got.empty() ? "none" : got);
    }
    case Holds::Suggests: {
        std::vector<std::string> offered;
        for (const ksptest::SpellError &e : errors(hs.candidates.h))
            offered.insert(offered.end(), e.suggestions.begin(), e.suggestions.end());
        if (failed)
            return "check failed";
        bool found = std::find(offered.begin(), offered.end(), rest) != offered.end();
        return found ? "" : "offered:" + joined(offered);
    }
    case Holds::Flagged: {
        std::string got = ksptest::spellSpans(errors(hs.checker.h));
        if (failed || got != "[" + text + "]")
            return failed ? "check failed" : "errors: " + (got.empty() ? "none" : got);
        if (rest.empty())
            return "";
        std::string right = ksptest::spellSpans(ksptest::spellErrors(hs.checker.h, rest, 1, &failed));
        return failed || !right.empty() ? "its correct form " + rest + " has errors: " + right : "";
    }
    }
    return "unknown check";
}

// The entries of a list: each line as it stands, or for an error list each text with its
// spans.
std::vector<ksptest::WordLine> entries(const ListRow &row)
{
    std::vector<ksptest::WordLine> lines = ksptest::wordList(*row.dir + row.file);
    if (row.holds != Holds::Errors)
        return lines;
    std::vector<ksptest::WordLine> texts;
    for (const auto &t : ksptest::textSpans(lines))
        texts.push_back({t.first, t.second});
    return texts;
}

// exceptions.txt: "LIST TEXT<TAB>why", the entries of TEXT in LIST that must not hold.
std::map<std::string, std::string> exceptions()
{
    std::map<std::string, std::string> out;
    for (const ksptest::WordLine &wl : ksptest::wordList(kKoSrc + "exceptions.txt")) {
        EXPECT_NE(wl.word.find(' '), std::string::npos) << "exceptions.txt: no list in " << wl.word;
        EXPECT_NE(wl.rest, "") << "exceptions.txt: no reason for " << wl.word;
        out[wl.word] = wl.rest;
    }
    return out;
}

TEST(KoLists, HoldOnTheFullDictionaries)
{
    Handles hs;
    ASSERT_TRUE(hs.lexicon.h && hs.checker.h && hs.candidates.h) << "the full dictionaries do not open";
    std::map<std::string, std::string> except = exceptions();
    std::map<std::string, bool> excepted; // exception -> some entry of it fails
    for (const ListRow &row : kLists) {
        std::string wrong;
        for (const ksptest::WordLine &e : entries(row)) {
            const std::string key = std::string(row.file) + " " + e.word;
            std::string what = check(hs, row.holds, e.word, e.rest);
            if (except.count(key))
                excepted[key] = excepted[key] || !what.empty();
            else if (!what.empty())
                wrong += "\n  " + e.word + (e.rest.empty() ? "" : "\t" + e.rest) + ": " + what;
        }
        EXPECT_TRUE(wrong.empty()) << row.file << " on the full dictionaries:" << wrong;
    }
    for (const auto &x : except) {
        auto it = excepted.find(x.first);
        EXPECT_TRUE(it != excepted.end() && it->second)
            << "exceptions.txt: " << x.first << (it == excepted.end() ? " is in no list" : " holds");
    }
}

} // namespace
