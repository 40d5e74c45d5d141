// Candidates for an unknown word: the character rules as a pure generator,
// then the spacing and character searches over a checker handle on a small
// fixture.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_opt.h"
#include "codes/_jscode.h"
#include "kit/hgk_mem.h"
#include "sp_fixture.h"
#include "spell/sp_make.h"
#include "spell/sp_spch.h"
#include "spell/sp_srcln.h"
#include "spell/sp_uim.h"
#include "support/jamo.h"
#include "support/ksc.h"

using ksptest::bytes;
using ksptest::jsc;
using ksptest::jscText;
using spfix::candidatesOn;
using spfix::maopt;

namespace {

using Cands = std::vector<std::pair<std::string, int>>;

// The one context behind both callbacks: EnumSpc_JscCharCand hands the same pointer to nominal and
// to receive. The set is only pointed to, so it must outlive the call. The tests fill the fields
// by position, so their order matters.
struct Receiver {
    const std::set<std::string> *nominals;
    // Candidates in the order they arrive, repeats included: 사가 yields 삭아 twice.
    Cands out;
    int stopAfter = -1; // answer 0 after this many candidates
};

int receive(void *ctx, const char *cand, int cmtId)
{
    Receiver *r = static_cast<Receiver *>(ctx);
    // The text is copied into a string here, so nothing depends on cand staying valid after the
    // return. Storing comes before the stop test, so the candidate that stops the run is kept too.
    r->out.emplace_back(cand, cmtId);
    // With stopAfter 2 the first call sees size 1 and answers 1, the second sees size 2 and
    // answers 0. A negative value never stops the rules.
    return r->stopAfter < 0 || static_cast<int>(r->out.size()) < r->stopAfter;
}

// Accepts a stem only when its jamo bytes equal an entry of the set, so with an empty set every
// stem is refused.
int nominal(void *ctx, const char *stem)
{
    return static_cast<Receiver *>(ctx)->nominals->count(stem) ? 1 : 0;
}

// Every candidate of the word, the word given in a heap block of its exact
// size so a read before it or past its terminator is caught.
Cands candidates(const std::string &word, const std::set<std::string> &nominals = {})
{
    std::unique_ptr<char[]> exact(new char[word.size() + 1]);
    std::copy(word.c_str(), word.c_str() + word.size() + 1, exact.get());
    Receiver r{&nominals, {}};
    // The answer 1 means that the receiver did not stop the rules, not that there were candidates:
    // an empty word and one of 31 bytes also answer 1, with an empty list.
    EXPECT_EQ(EnumSpc_JscCharCand(exact.get(), nominal, receive, &r), 1);
    return r.out;
}

// A jamo-code word as UTF-8, or its bytes when it is no text.
std::string show(const std::string &w)
{
    std::string t = jscText(w.c_str());
    // The bytes replace the "<bad>" marker because two different words that are no text would
    // otherwise print alike and compare as equal.
    return t == "<bad>" ? "<" + ksptest::hex(w) + ">" : t;
}

// Writes "word:comment" items separated by blanks. Order and repeats survive, so comparing two of
// these strings compares the whole lists and leaves a readable message on failure.
std::string show(const Cands &c)
{
    std::string s;
    for (const auto &[w, cmt] : c)
        s += (s.empty() ? "" : " ") + show(w) + ":" + std::to_string(cmt);
    return s;
}

// The candidates of a list written as UTF-8, all with one comment unless a
// row gives its own.
struct Want {
    std::string word; // UTF-8, or jamo bytes when raw
    int cmt;
    bool raw = false;
};

// Builds the same shape that receive collects, so both sides can go through show. Raw rows skip
// the conversion from UTF-8 and go in byte for byte.
Cands wanted(const std::vector<Want> &list)
{
    Cands c;
    for (const Want &w : list)
        c.emplace_back(w.raw ? w.word : jsc(w.word), w.cmt);
    return c;
}

// The two commonest comments, shortened for the tables. In the search tests below they appear as
// numbers, U as #99 and K as #12.
constexpr int U = SPCUIM_UNKNOWN;
constexpr int K = SPCUIM_KEYBOARD;

// Compares complete lists, so a missing, extra, repeated or reordered candidate fails. The
// generator does not remove repeats: 간나 gives 간아 first with K and later with U. A new rule or a
// changed rule order therefore means editing these rows.
TEST(SpcCharCand, EveryCandidateOfAWordInRuleOrder)
{
    struct Row {
        const char *name;
        std::string word;
        std::vector<Want> want;
    };
    const Row rows[] = {
        {"사가: the confusions at 0 and 1, a slid final at 2, ㅘ at the end",
         jsc("사가"),
         {{"싸가", U}, {"가가", U}, {"아가", U}, {"자가", U},
          {"서가", U}, {"시가", U}, {"새가", U},
          {"삭가", K}, {"삭아", K}, {"삭아", K}, {"사까", U}, {"사다", U}, {"사사", U}, {"사아", U},
          {"사과", U}, {"사거", U}, {"사기", U}, {"사개", U}}},
        {"간나: a doubled consonant, and 간아 first from rule 6b",
         jsc("간나"),
         {{"깐나", U}, {"단나", U}, {"산나", U}, {"안나", U},
          {"관나", U}, {"건나", U}, {"긴나", U}, {"갠나", U},
          {"갈나", U}, {"강나", U},
          {"가나", K}, {"간아", K}, {bytes({0x82, 0xA3, 0xC5, 0xC5, 0x8D, 0xA3}), K, true},
          {"간아", U}, {"간라", U},
          {"간너", U}, {"간니", U}, {"간내", U}}},
        {"rules that read two bytes back, at position 1",
         bytes({JSC_JUNG_A, JSC_JONG_N}),
         {{bytes({JSC_JUNG_EO, JSC_JONG_N}), U, true},
          {bytes({JSC_JUNG_I, JSC_JONG_N}), U, true},
          {bytes({JSC_JUNG_AE, JSC_JONG_N}), U, true},
          {bytes({JSC_JUNG_A, JSC_JONG_R}), U, true},
          {bytes({JSC_JUNG_A, JSC_JONG_NG}), U, true}}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(show(candidates(r.word)), show(wanted(r.want))) << r.name;
}

// Looks for one candidate per row and ignores the rest of the list, so a row survives changes to
// other rules unless they yield the same word earlier.
TEST(SpcCharCand, EachRuleGivesItsCandidateWithItsComment)
{
    struct Row {
        const char *name;
        const char *word;
        std::string cand; // UTF-8, or jamo bytes when raw
        int cmt;
        const char *nominal = ""; // a stem the particle rule accepts
        bool raw = false;
    };
    const Row rows[] = {
        {"1 sai-siot", "햇님", "해님", SPCUIM_SAI_SIOT},
        {"2 stray final ㄹ", "살과", "사과", U},
        {"3a doubled consonant typed once", "머거", "먹거", K},
        {"3b ㅇ left out after a final", "머거", "먹어", K},
        {"4 vowel typed twice", "가아", "가", U},
        // First from rule 5: rule 27 leaves the initial of a word-final 이
        // or 히 alone.
        {"5 -히 for -이", "깨끗히", "깨끗이", SPCUIM_I_HI},
        {"5 -이 for -히", "조용이", "조용히", SPCUIM_I_HI},
        {"27 swaps ㅇ and ㅎ before ㅣ inside the word", "이가", "히가", U},
        {"6a consonant typed twice", "간나", "가나", K},
        {"6b final typed again for ㅇ", "간나", "간아", K},
        {"7 -ㅁ니다", "함니다", "합니다", U},
        {"8 ㄹ and ㄴ swapped", "런", "널", U},
        {"9 ㄴ and ㄹ swapped", "늘", "른", U},
        {"10 ㄴ and ㅇ swapped", "능", "은", U},
        {"11a ㅘ for ㅏ", "과자", "가자", U},
        {"11b ㅘ for ㅝ", "과자", "궈자", U},
        {"12 final kept before ㅇ", "먹어", "머거", K},
        {"13 ㅢ for ㅓ", "늬", "너", U},
        {"13 ㅢ for ㅜ", "늬", "누", U},
        {"13 ㅢ for ㅔ", "늬", "네", U},
        {"14a -을 for -는", "나을", "나는", U},
        {"14b -이를 for -이든", "이를", "이든", U},
        {"14b -이를 for -의를", "이를", "의를", U},
        {"15 평 for 변", "평", "변", U},
        {"16a -였다 for -렷다", "였다", "렷다", U},
        {"16b ㅘ without ㅗ, at the last byte", "사가", "사과", U},
        {"17 ㄹㄹ for ㄴㄹ", "놀리", "논리", U},
        {"18a 엇 for 였", "엇", "였", U},
        {"18b 엿 for 었", "엿", "었", U},
        {"18b 엿 for 려", "엿", "려", U},
        {"19a ㅝ for ㅓ", "워", "어", U},
        {"19b ㅝ for ㅘ", "워", "와", U},
        {"19c ㅝ for ㅟ", "워", "위", U},
        {"20 ㅡ for ㅝ", "근", "권", U},
        {"21 ㅚ for ㅖ", "뵈", "볘", U},
        {"21 ㅚ for ㅔ", "뵈", "베", U},
        {"22 ㅡ for ㅢ", "흐다", "희다", U},
        {"23 ㄺ split", "일거", "읽어", K},
        {"24 -는 after a nominal", "나문", "나무는", U, "나무"},
        {"24 -인 after a nominal", "나문", "나무인", U, "나무"},
        {"24 -를 after a nominal", "나물", "나무를", U, "나무"},
        {"24 -일 after a nominal", "나물", "나무일", U, "나무"},
        {"25 ㅟ for ㅣ", "귀", "기", U},
        {"26 ㅇ left out after a final", "갈비", "갋이", K},
        {"27a at position 0", "사가", "싸가", U},
        {"27b with -ㄹ르 made -ㄴ르", "갈래", "깐래", U},
        {"27c with the final ㅅ dropped", "갓", "거", U},
        {"27 fits ㅣ after ㅗ", "과", "괴", U},
        {"27 fits ㅈ after ㄴ", "않", "앉", U},
    };
    for (const Row &r : rows) {
        std::set<std::string> nominals;
        // An empty string leaves the set empty, which keeps the particle rule out of the row. With
        // 나무 in the set, 나문 splits into that stem and ㄴ, and 나무는 and 나무인 become possible.
        if (*r.nominal)
            nominals.insert(jsc(r.nominal));
        std::string cand = r.raw ? r.cand : jsc(r.cand);
        Cands got = candidates(jsc(r.word), nominals);
        // The first match counts because several rules can give the same word with different
        // comments, and the search over a handle keeps the comment of the earliest.
        auto first = std::find_if(got.begin(), got.end(),
                                  [&](const auto &c) { return c.first == cand; });
        if (first == got.end())
            ADD_FAILURE() << r.name << ": no " << show(cand) << " in " << show(got);
        else
            EXPECT_EQ(first->second, r.cmt) << r.name << ": " << show(got);
    }
}

// Each row rules out one candidate only; the word may still have others. The words run with no
// nominals, which is what the row for rule 24 relies on.
TEST(SpcCharCand, ConditionsThatDoNotHoldGiveNothing)
{
    struct Row {
        const char *name;
        const char *word;
        std::string cand;
    };
    const Row rows[] = {
        {"27 keeps ㅗ before ㅏ ㅐ ㅣ only", "과", bytes({0x82, JSC_JUNG_O, JSC_JUNG_EO})},
        {"27 keeps ㄴ before ㅈ ㅎ only", "않",
         bytes({JSC_CHO_NG, JSC_JUNG_A, JSC_JONG_N, JSC_JONG_R})},
        {"24 needs a nominal stem", "나문", jsc("나무는")},
        {"3a needs a medial before", "가", bytes({JSC_JONG_G, JSC_CHO_G, JSC_JUNG_A})},
        {"3b and 26 need a byte before", "가", bytes({JSC_JONG_G, JSC_CHO_NG, JSC_JUNG_A})},
    };
    for (const Row &r : rows) {
        Cands got = candidates(jsc(r.word));
        for (const auto &c : got)
            EXPECT_NE(c.first, r.cand) << r.name << ": " << show(got);
    }
}

// Pins both sides of the length limit. Nine syllables of three bytes make 27; 문 brings them to 30,
// which is accepted, while 가나 brings them to 31, which yields nothing.
TEST(SpcCharCand, WordsOfOneToThirtyBytesAndTheGrowthOfTheLongest)
{
    // 27 bytes of syllables with a final, then what makes the length.
    const std::string head = jsc("강낭당랑망방상앙장");
    ASSERT_EQ(head.size(), 27u);
    const std::string word30 = head + jsc("문");
    EXPECT_FALSE(candidates(word30).empty());
    EXPECT_TRUE(candidates(head + jsc("가나")).empty()) << "31 bytes";
    EXPECT_TRUE(candidates("").empty());

    std::string stem = head + jsc("무");
    Cands got = candidates(word30, {stem});
    std::string grown = stem + jsc("는");
    // The stem has 27 + 2 = 29 bytes and 는 adds 3, so the word of 30 bytes grows to 32. The sum of
    // the two constants must be exactly that, and the loop below holds every candidate to it.
    ASSERT_EQ(grown.size(), static_cast<size_t>(SPC_CHAR_WORD_MAX + SPC_CHAR_GROWTH));
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(grown, U)), got.end());
    for (const auto &[w, cmt] : got)
        EXPECT_LE(w.size(), static_cast<size_t>(SPC_CHAR_WORD_MAX + SPC_CHAR_GROWTH)) << show(w);
}

// A stop by the receiver, a null word and a null receiver all answer 0. A null nominal test is
// allowed and only silences the rule that needs it.
TEST(SpcCharCand, TheReceiverStopsTheRules)
{
    std::set<std::string> none;
    Receiver r{&none, {}, 2};
    EXPECT_EQ(EnumSpc_JscCharCand(jsc("사가").c_str(), nominal, receive, &r), 0);
    EXPECT_EQ(r.out.size(), 2u);
    EXPECT_EQ(EnumSpc_JscCharCand(nullptr, nominal, receive, &r), 0);
    EXPECT_EQ(EnumSpc_JscCharCand("x", nominal, nullptr, &r), 0);
    // A fresh receiver is needed: r already holds two candidates, so it would answer 0 to the next
    // one and end the run.
    Receiver all{&none, {}};
    EXPECT_EQ(EnumSpc_JscCharCand(jsc("나문").c_str(), nullptr, receive, &all), 1)
        << "no nominal test: rule 24 never applies";
    EXPECT_EQ(show(all.out).find(show(jsc("나무는"))), std::string::npos);
}

// ---- the search over a checker handle ----

const char kFree[] = "사과 noun sound=v\n"
                     "사기 noun sound=v\n"
                     "가나 noun sound=v\n"
                     "나무 noun sound=v\n"
                     "먹 verb sound=c vw=어\n"
                     "읽 verb sound=c vw=어\n"
                     "안 verb sound=c vw=아\n"
                     "깨끗이 adverb sound=v\n"
                     "조용히 adverb sound=v\n"
                     "생활 noun sound=c\n"
                     "집 noun sound=c\n"
                     "개 noun sound=v\n"
                     "갯 noun sound=c\n"
                     "집게 noun sound=v\n"
                     "개개 noun sound=v\n"
                     "새 det sound=v\n"
                     "강낭당랑망방상앙장 noun sound=c\n"
                     "강낭당랑망방상앙장창 noun sound=c\n"
                     "강낭당랑망방상앙장갓 noun sound=c\n"
                     "강낭당랑망방상앙장가나 noun sound=v\n";
// The sound and vw fields decide what joins the stems above: 먹 with vw=어 takes 어 for 먹어, 안 with
// vw=아 takes 아 for 안아, and 나무, ending in a vowel, takes 는 and 를.
const char kBnd[] = "어 ending sound=any after=verb,adj vw=어\n"
                    "아 ending sound=any after=verb,adj vw=아\n"
                    "는 particle sound=v\n"
                    "를 particle sound=v\n";
const char kSub[] = "삭월세 사글세 pm_o=noun pm_s=noun sbst=1\n";

using Search = int (*)(SpcH *, const char *);

// Runs one search on a word with an empty result and answers the
// suggestions; the analysis options must be as before.
std::string search(spfix::Checker &c, Search make, const std::string &word)
{
    // The rows of a test share one handle, so the suggestions of the row before must go first.
    ResetSrcln(c.result());
    // A search changes analysis options for its own run. The copy taken here shows whether it put
    // each of them back.
    std::vector<int> before = maopt(DragMrpH_Maopt(c.h));
    // A search that finds nothing still answers 1; the empty list alone tells that there was no
    // suggestion.
    EXPECT_EQ(make(c.h, word.c_str()), 1) << show(word);
    EXPECT_EQ(maopt(DragMrpH_Maopt(c.h)), before) << show(word);
    return spfix::suggestions(c.result());
}

// A word and the suggestions one search must list for it, as
// spfix::suggestions writes them.
struct SearchRow {
    const char *name;
    std::string word;
    const char *want;
};

// Runs the rows in order on one handle, so options set before the call hold for all of them.
void expectSearches(spfix::Checker &c, Search make, const std::vector<SearchRow> &rows)
{
    for (const SearchRow &r : rows)
        EXPECT_EQ(search(c, make, r.word), r.want) << r.name;
}

// Of the 18 candidates the generator gives for 사가, only 사과 and 사기 have a reading in this fixture,
// and they keep the generator's order. A word reached by several rules is listed once, with the
// comment of the first.
TEST(MakeSpc_JscChar, ListsTheCandidatesThatHaveAReading)
{
    spfix::Checker c(kFree, kBnd, kSub);
    ASSERT_NE(c.h, nullptr);
    // A fresh handle has character candidates excluded, and without this call the searches would
    // list nothing.
    candidatesOn(c.h);
    SetScopt_AdsfWord_Inc(c.h, 1); // switched off for the search only
    const std::string head = jsc("강낭당랑망방상앙장");
    expectSearches(c, MakeSpc_JscChar,
                   {{"ㅘ before the confusions of the same byte", jsc("사가"), "사과 #99 | 사기 #99"},
                    {"ㅇ left out after a final", jsc("머거"), "먹어 #12"},
                    {"ㄺ split, once though rule 26 gives it again", jsc("일거"), "읽어 #12"},
                    {"the first rule's comment", jsc("안나"), "안아 #12"},
                    {"-히 for -이", jsc("깨끗히"), "깨끗이 #7"},
                    {"-이 for -히", jsc("조용이"), "조용히 #7"},
                    {"a particle after a noun", jsc("나문"), "나무는 #99"},
                    {"a stray ㄹ, then the particle", jsc("나물"), "나무 #99 | 나무를 #99"},
                    {"30 bytes", head + jsc("장"), "강낭당랑망방상앙장창 #99"},
                    {"31 bytes", head + jsc("가다"), ""},
                    {"a lone jamo", jsc("사가") + bytes({JSC_CHO_G}), ""},
                    {"a determiner and a noun as one word, by the handle's options", jsc("새짐"),
                     "새집 #99"}});
    // Shows that the option set above really reached the analysis options as 1. Otherwise the
    // comparison in search would pass on a value that never had to be restored.
    EXPECT_EQ(GetMaopt_Adsf_Use(DragMrpH_Maopt(c.h)), 1);
}

TEST(MakeSpc_JscChar, KeepsWhatTheResultHolds)
{
    spfix::Checker c(kFree, kBnd, kSub);
    ASSERT_NE(c.h, nullptr);
    candidatesOn(c.h);
    ASSERT_EQ(AddSrcln_Word(c.result(), jsc("사기").c_str(), SPCUIM_SPACE), 1);
    // Called directly because search would empty the result first. The 사기 already there keeps its
    // place and comment 1 and is not added again with 99; only 사과 is appended.
    EXPECT_EQ(MakeSpc_JscChar(c.h, jsc("사가").c_str()), 1);
    EXPECT_EQ(spfix::suggestions(c.result()), "사기 #1 | 사과 #99");
}

// Spacing works on words of 4 to 29 bytes, characters up to 30, so a word of 30 bytes gets
// character candidates only. 개개개 has 6 bytes and is cut after 2 and after 4. Unlike
// MakeSpc_JscChar, this search does not take 새집 as one word.
TEST(MakeSpc_JscHng, SpacingCandidatesThenCharacterCandidates)
{
    spfix::Checker c(kFree, kBnd, kSub);
    ASSERT_NE(c.h, nullptr);
    candidatesOn(c.h);
    const std::string head = jsc("강낭당랑망방상앙장");
    expectSearches(c, MakeSpc_JscHng,
                   {{"a split, then a confusion", jsc("집개"), "집 개 #1 | 집게 #99"},
                    {"every cut, the left part shortest first", jsc("개개개"),
                     "개 개개 #1 | 개개 개 #1"},
                    {"4 bytes", jsc("개개"), "개 개 #1"},
                    {"3 bytes: no cut", jsc("갯"), "개 #6"},
                    {"29 bytes", head + jsc("개"), "강낭당랑망방상앙장 개 #1"},
                    {"30 bytes: characters only", head + jsc("갯"), "강낭당랑망방상앙장갓 #99"},
                    {"31 bytes", head + jsc("가다"), ""},
                    {"a lone jamo", jsc("집개") + bytes({JSC_CHO_G}), ""},
                    {"no compound nouns in the character search by default", jsc("사과생할"), ""},
                    {"no determiner and noun as one word", jsc("새짐"), ""}});
    // 사과생활 is not in the dictionary and reads only as 사과 + 생활, so it is offered only once compound
    // nouns are allowed.
    SetScopt_CharRep_CpNoun_Inc(c.h, 1);
    EXPECT_EQ(search(c, MakeSpc_JscHng, jsc("사과생할")), "사과생활 #99");
}

TEST(MakeSpc_JscHng, NothingWhileItsCandidatesAreOff)
{
    spfix::Checker c(kFree, kBnd, kSub);
    ASSERT_NE(c.h, nullptr);
    EXPECT_EQ(GetScopt_CharRep_Exc(c.h), 1) << "a fresh handle";
    EXPECT_EQ(search(c, MakeSpc_JscHng, jsc("집개")), "");
    EXPECT_EQ(search(c, MakeSpc_JscChar, jsc("집개")), "");
    SetScopt_LowLevelRep_Exc(c.h, 0); // forced to 1 while NonReplaceDo reads 0
    SetScopt_NonReplaceDo(c.h, 1);
    SetScopt_CharRep_Exc(c.h, 0);
    EXPECT_EQ(search(c, MakeSpc_JscHng, jsc("집개")), "");
    // This repeats the earlier call because that one came while NonReplaceDo was still 0 and was
    // overruled. Now NonReplaceDo is 1 and the 0 stays, which brings the spacing candidates back.
    SetScopt_LowLevelRep_Exc(c.h, 0);
    SetScopt_CharRep_Exc(c.h, 1);
    EXPECT_EQ(search(c, MakeSpc_JscHng, jsc("집개")), "집 개 #1") << "spacing without characters";
    EXPECT_EQ(search(c, MakeSpc_JscChar, jsc("집개")), "");
    // Null arguments answer 0, which sets them apart from a search that ran and found nothing.
    for (Search make : {MakeSpc_JscHng, MakeSpc_JscSpace, MakeSpc_JscChar}) {
        EXPECT_EQ(make(nullptr, jsc("집개").c_str()), 0);
        EXPECT_EQ(make(c.h, nullptr), 0);
    }
}

TEST(MakeSpc_JscHng, TuneSpaceRepTypeLimitsTheSplits)
{
    spfix::Checker c(kFree, kBnd, kSub);
    ASSERT_NE(c.h, nullptr);
    candidatesOn(c.h);
    // The split 집 개 disappears while the character candidate 집게 stays, so this option limits
    // spacing only.
    SetScopt_TuneSpaceRepType(c.h, 1);
    EXPECT_EQ(search(c, MakeSpc_JscHng, jsc("집개")), "집게 #99")
        << "a one-syllable noun on the left decides nothing";
}

// Lets the search fail at one allocation after another, each round getting a little further, until
// the full list comes out. The options must be restored at every point of failure.
TEST(MakeSpc_JscHng, OptionsComeBackUnderFailingAllocations)
{
    spfix::Checker c(kFree, kBnd, kSub);
    ASSERT_NE(c.h, nullptr);
    candidatesOn(c.h);
    const std::string word = jsc("집개");
    // Taken once for all rounds, so an option left changed by one round is not mistaken for the
    // starting state of the next.
    std::vector<int> before = maopt(DragMrpH_Maopt(c.h));
    std::string got;
    for (int n = 0; n < 5000 && got != "집 개 #1 | 집게 #99"; ++n) {
        ResetSrcln(c.result());
        testing::internal::CaptureStdout(); // the messages of failed allocations
        HGMemFailAfter(n);
        int answer = MakeSpc_JscHng(c.h, word.c_str());
        // Switched off before anything is checked, so that only the search itself meets failing
        // allocations.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(maopt(DragMrpH_Maopt(c.h)), before) << "after " << n << " allocations";
        // After an answer of 0 the result may be partial, so it counts as empty and the loop goes
        // on.
        got = answer ? spfix::suggestions(c.result()) : "";
    }
    // Fails if 5000 rounds were not enough to reach the full list.
    EXPECT_EQ(got, "집 개 #1 | 집게 #99");
}

} // namespace
