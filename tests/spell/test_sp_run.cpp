// The check driver on a small fixture: the roads of an atom (repetition,
// joining, the attachment limits, particles after other scripts), the walk
// over the first sentence unit with its resume point, the user's lists, and
// the driver under failing allocations and foreign data.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ma_find.h"
#include "analysis/ma_toc.h"
#include "analysis/mr_mrsln.h"
#include "dict/_dic_h.h"
#include "dict/_mrrd_h.h"
#include "kit/hgk_mem.h"
#include "sp_fixture.h"
#include "spell/sp_filt.h"
#include "spell/sp_run.h"
#include "text/_toc_dwd.h"
#include "text/_toc_sen.h"

using ksptest::ksc;
using spfix::Checker;
using spfix::suggestions;

namespace {

// Nouns for the joins (학교생활 and 책집 are known, 학교책 is not), a
// determiner whose join is known too, 서울 for the bracket road, and words
// that candidates of unknown words read.
const char kFree[] = "학교 noun sound=v\n생활 noun sound=l\n학교생활 noun sound=l\n"
                     "서울 noun sound=l\n책 noun sound=c\n집 noun sound=c\n책집 noun sound=c\n"
                     "그 det\n그학교 noun sound=v\n사과 noun sound=v\n개 noun sound=v\n"
                     "집게 noun sound=v\n깨끗이 adverb sound=v\n";
// Particle pairs by the sound they follow; 라구 is non-standard, 도 may not
// be written attached.
const char kBnd[] = "을 particle sound=c\n를 particle sound=v\n이 particle sound=c\n"
                    "가 particle sound=v\n이여 particle sound=c\n여 particle sound=v\n"
                    "이건 particle sound=c\n건 particle sound=v\n이라고 particle sound=c\n"
                    "라고 particle sound=v\n라구 particle sound=v nonstd=1\n"
                    "도 particle sound=any expn=0x80\n";
// Supplies the correction for 라구, which kBnd marks as non-standard; the rows TV라구 and (학교)라구
// expect 라고 from it.
const char kSub[] = "라구 라고 pm_o=particle pm_s=particle sbst=1\n";

// A checker over the fixture.
struct Fixture : Checker {
    Fixture() : Checker(kFree, kBnd, kSub) {}
};

// The document of a check, freed with its analyses.
struct Doc {
    HGTocDoc *d;
    explicit Doc(HGTocDoc *doc) : d(doc) {}
    ~Doc()
    {
        // The analyses hang on the atoms, so they go while the document still exists. After a
        // failed check d is null, and both calls are given that.
        FreeSpc_TocMrsln(d);
        FreeHGTocDoc(&d);
    }
    // A copy would free the same document a second time.
    Doc(const Doc &) = delete;
    Doc &operator=(const Doc &) = delete;
};

// The result as "SPos SLen" and its suggestions after " | ", "-" without an
// error.
std::string verdict(const Srcln *l)
{
    // An error can be pending without any suggestion, so both the state and the count are looked
    // at. Without an error the span must read -1 and 0; "- with a span" makes a comparison with
    // "-" fail when an old span was left behind.
    if (GetSrcln_ErrorSt(l) != 1 && GetSrcln_LinkNum(l) == 0)
        return GetSrcln_SPos(l) == -1 && GetSrcln_SLen(l) == 0 ? "-" : "- with a span";
    // Positions and lengths count KSC bytes: two for a Hangul syllable, one for a Latin letter,
    // digit or blank. TV을 is thus "0 4", and 학교 학교 is 4 + 1 + 4, "0 9".
    std::string s = std::to_string(GetSrcln_SPos(l)) + " " + std::to_string(GetSrcln_SLen(l));
    return GetSrcln_LinkNum(l) ? s + " | " + suggestions(l) : s;
}

// The verdict of a fresh check of the UTF-8 text; "no document" when the
// check failed.
std::string check(SpcH *h, const std::string &utf8, int base = 0, int reset = 1)
{
    // The verdict becomes a string before doc is destroyed, because the result can point at atoms
    // of that document.
    Doc doc(RunSpc_KscString(h, ksc(utf8).c_str(), base, reset));
    return doc.d ? verdict(DragSpcH_Srcln(h)) : "no document";
}

// Checks the UTF-8 text and hands its document to the answers, then frees it.
void answer(SpcH *h, const std::string &utf8, int base,
            const std::function<void(HGTocDoc *)> &answers)
{
    Doc doc(RunSpc_KscString(h, ksc(utf8).c_str(), base, 1));
    // A fatal assertion leaves just this helper; the calling test goes on to its own later
    // expectations.
    ASSERT_NE(doc.d, nullptr);
    ASSERT_EQ(GetSrcln_ErrorSt(DragSpcH_Srcln(h)), 1) << "no error to answer";
    // The answers take their span from the result in the handle and need the document it belongs
    // to, so they run before doc goes out of scope.
    answers(doc.d);
}

// Each row gets its own handle, so no option or list entry carries over to the next. In the
// expected texts #13 comes with a repetition, #1 with a changed blank, #9 with a particle that
// does not fit the script before it, and #4 with a non-standard particle.
TEST(RunSpc_KscString, ChoosesTheRoadOfEachAtom)
{
    struct Row {
        const char *name;
        const char *text;
        std::string want;
        std::function<void(SpcH *)> options = nullptr;
    };
    // The setter is captured by value, since the returned function is called after off has
    // returned.
    auto off = [](int (*set)(SpcH *, int)) { return [=](SpcH *h) { ASSERT_EQ(set(h, 0), 1); }; };
    // Several rows need a near miss in the fixture. 책집 and 그학교 are known words, so "책 집" and "그
    // 학교" stay quiet because of the syllable and determiner rules and not for want of a join.
    // Spans after signs are counted the same way: in 3%을 the digit takes byte 0, so the span
    // starts at 1 and covers one byte of % and two of 을. In 서울(학교)를 it is 4 + 1 + 4 + 1 + 2 = 12.
    const Row rows[] = {
        {"a known word", "학교", "-"},
        {"an unknown word", "책가", "0 4"},
        {"a repeated word: both words and the blank", "학교 학교", "0 9 | 학교 #13"},
        {"two blanks keep the words apart", "학교  학교", "-"},
        {"an unknown word that joins the next into a known one", "학 교", "0 5 | 학교 #1"},
        {"an unknown word that joins into nothing", "책가 학교", "0 4"},
        {"two known words that are one", "학교 생활", "0 9 | 학교생활 #1"},
        {"two known words that are not", "학교 책", "-"},
        {"a particle written apart", "학교 를", "0 7 | 학교를 #1"},
        {"a particle that may not be attached: checked alone", "학교 도", "5 2"},
        {"a determiner stops the join", "그 학교", "-"},
        {"two one-syllable words are not joined", "책 집", "-"},
        {"without SpaceAttach no repetition", "학교 학교", "-", off(SetScopt_SpaceAttach)},
        {"without SpaceAttach no join", "학 교", "0 2", off(SetScopt_SpaceAttach)},
        {"a particle after Latin letters", "TV을", "0 4 | TV를 #9"},
        {"one that fits them", "TV를", "-"},
        {"without EngAndParCheck", "TV을", "-", off(SetScopt_EngAndParCheck)},
        {"a particle after digits", "10를", "0 4 | 10을 #9"},
        {"digits take 여", "10여", "-"},
        {"digits take 건", "10건", "-"},
        {"Latin letters do not take 여", "PM여", "0 4 | PM이여 #9"},
        {"nor 건", "PM건", "0 4 | PM이건 #9"},
        {"after %: the span begins at the sign", "3%을", "1 3 | %를 #9"},
        {"after the won sign", "￦를", "0 4 | ￦을 #9"},
        {"after the pound sign the particle is a word alone", "￡을", "2 2"},
        {"after a bracketed group: the word before it", "서울(학교)를", "0 12 | 서울(학교)을 #9"},
        {"a non-standard particle", "TV라구", "0 6 | TV라고 #4 1/0/0"},
        {"a particle not right after its word", "(학교)를", "-"},
        {"a non-standard one is corrected all the same", "(학교)라구",
         "1 9 | 학교)라고 #4 1/0/0"},
        {"a compatibility jamo is always an error", "ㄱ", "0 2"},
        {"only the first sentence unit", "학교. 책가", "-"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture c;
        // Rows without options hold an empty function, and calling an empty std::function throws.
        if (row.options)
            row.options(c.h);
        EXPECT_EQ(check(c.h, row.text), row.want) << row.text;
    }
}

// Candidates of unknown words, on either road, only under the options of a
// request for alternatives; the analysis options stay as they were.
TEST(RunSpc_KscString, OffersCandidatesOnRequest)
{
    struct Row {
        const char *name;
        const char *text;
        std::string want;
        std::function<void(SpcH *)> options = spfix::candidatesOn;
    };
    // Candidates on and one more option set to 1.
    auto plus = [](int (*set)(SpcH *, int)) {
        // The extra option is set after candidatesOn, so that call cannot overwrite it.
        return [=](SpcH *h) {
            spfix::candidatesOn(h);
            EXPECT_EQ(set(h, 1), 1);
        };
    };
    // 사과생활 is not an entry of kFree, but its parts 사과 and 생활 are, so it can be offered just as a
    // compound. 집개 has two answers: both 집 and 개 are nouns, which gives the split, and 집게 is one
    // character away.
    const Row rows[] = {
        {"a fresh handle gives none", "사가", "0 4", [](SpcH *) {}},
        {"a character candidate", "사가", "0 4 | 사과 #99"},
        {"LowLevelRep_Exc set before NonReplaceDo",
         "사가", "0 4",
         [](SpcH *h) {
             SetScopt_LowLevelRep_Exc(h, 0);
             SetScopt_NonReplaceDo(h, 1);
             SetScopt_CharRep_Exc(h, 0);
         }},
        {"no compound nouns by default", "사과생할", "0 8"},
        {"compound nouns on", "사과생할", "0 8 | 사과생활 #99", plus(SetScopt_CharRep_CpNoun_Inc)},
        {"-이 for -히", "깨끗히", "0 6 | 깨끗이 #7"},
        {"the split first", "집개", "0 4 | 집 개 #1 | 집게 #99"},
        {"TuneSpaceRepType", "집개", "0 4 | 집게 #99", plus(SetScopt_TuneSpaceRepType)},
        {"before a word it does not join", "집개 학교", "0 4 | 집 개 #1 | 집게 #99"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture c;
        row.options(c.h);
        // Taken after the row has set its options, so that the later comparison shows what the
        // check itself changed.
        const std::vector<int> before = spfix::maopt(DragMrpH_Maopt(c.h));
        EXPECT_EQ(check(c.h, row.text), row.want) << row.text;
        EXPECT_EQ(spfix::maopt(DragMrpH_Maopt(c.h)), before);
    }
}

// A refusal gives a null document, which a caller can tell from a text without errors: that one
// still returns its document.
TEST(RunSpc_KscString, RefusesWhatItCannotCheck)
{
    Fixture c;
    EXPECT_EQ(RunSpc_KscString(nullptr, "a", 0, 1), nullptr);
    EXPECT_EQ(RunSpc_KscString(c.h, nullptr, 0, 1), nullptr);
    EXPECT_EQ(RunSpc_KscString(c.h, "", 0, 1), nullptr);
    EXPECT_EQ(RunSpc_KscString(c.h, "a", -1, 1), nullptr);
}

// A text of three equal words, checked from position 10.
const char kThrice[] = "학교 학교 학교";

// With base 10 the three words lie at 10, 15 and 20. The first check reports the pair 10 to 19;
// the second call goes on behind it, where the word at 20 has no partner left. It returns 1
// although it finds no error.
TEST(RunSpc_KscHtcDoc, ResumesAfterTheErrorAndComparesNoWordTwice)
{
    Fixture c;
    Srcln *res = c.result();
    Doc doc(RunSpc_KscString(c.h, ksc(kThrice).c_str(), 10, 1));
    ASSERT_NE(doc.d, nullptr);
    EXPECT_EQ(verdict(res), "10 9 | 학교 #13");
    EXPECT_EQ(GetHGTocAtomAbsPos(DragSrcln_Htca_b(res)), 10);
    // The last atom is the second word, so the span ends at 15 + 4 = 19, nine bytes after its
    // start.
    EXPECT_EQ(GetHGTocAtomAbsPos(DragSrcln_Htca_e(res)), 15);
    // the third word is not compared with the second
    EXPECT_EQ(RunSpc_KscHtcDoc(c.h, doc.d), 1);
    EXPECT_EQ(verdict(res), "-");
}

TEST(RunSpc_KscHtcDoc, RefusesAResumePointOfAnotherDocument)
{
    Fixture c;
    Doc first(RunSpc_KscString(c.h, ksc("학교 학교").c_str(), 0, 1));
    // The text is the same and this document is only split into atoms, not checked. The result
    // still refers to atoms of first, so the refusal cannot rest on a difference in the text.
    Doc other(TransHGTocDocBf_SenUnit(ksc("학교 학교").c_str(), 0, 1));
    ASSERT_TRUE(first.d && other.d);
    EXPECT_EQ(RunSpc_KscHtcDoc(c.h, other.d), 0);
    EXPECT_EQ(RunSpc_KscHtcDoc(nullptr, first.d), 0);
    EXPECT_EQ(RunSpc_KscHtcDoc(c.h, nullptr), 0);
}

// The entry covers a place, not a text: after 10 to 19 is passed over, the pair at 15 is reported
// although it reads the same. Passing reset as 0 keeps the list for the next check.
TEST(AddSpc_IgnoreState, PassesTheSpanOverUntilTheListIsReset)
{
    Fixture c;
    answer(c.h, kThrice, 10, [&](HGTocDoc *d) { EXPECT_EQ(AddSpc_IgnoreState(c.h, d), 1); });
    // the walk goes on with the second word, which the third repeats
    EXPECT_EQ(check(c.h, kThrice, 10, 0), "15 9 | 학교 #13");
    EXPECT_EQ(check(c.h, kThrice, 10, 1), "10 9 | 학교 #13");
    // Resetting is off again here, so the error shows that the check before really removed the
    // entry and did not just overlook it once.
    EXPECT_EQ(check(c.h, kThrice, 10, 0), "10 9 | 학교 #13") << "the list was emptied";
}

// Unlike the ignore state, this list goes by the text of the span and survives a check with reset
// set to 1.
TEST(AddSpc_KscIgnoreDic, NeverReportsTheSpanText)
{
    Fixture c;
    answer(c.h, kThrice, 10, [&](HGTocDoc *d) { EXPECT_EQ(AddSpc_KscIgnoreDic(c.h, d), 1); });
    // both pairs read "학교 학교"
    EXPECT_EQ(check(c.h, kThrice, 10, 1), "-");
    EXPECT_EQ(check(c.h, "책가"), "0 4") << "other words stay errors";
}

TEST(AddSpc_KscReplaceDic, OffersOnlyTheReplacement)
{
    struct Row {
        const char *name;
        const char *text;
        const char *replacement;
        std::string want;
    };
    const Row rows[] = {
        {"an error without suggestions", "책가", "책이", "0 4 | 책이 #0"},
        {"one with suggestions", "TV을", "티브이를", "0 4 | 티브이를 #0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture c;
        // The replacement is stored for the span of the pending error, so the text must first be
        // checked and found wrong.
        answer(c.h, row.text, 0, [&](HGTocDoc *d) {
            EXPECT_EQ(AddSpc_KscReplaceDic(c.h, d, ksc(row.replacement).c_str()), 1);
        });
        EXPECT_EQ(check(c.h, row.text), row.want);
        EXPECT_EQ(GetSrcln_ErrType(c.result()), SRCLN_ERR_REPLACED);
        // An ordinary error on the same handle must bring the kind back from replaced to ordinary.
        EXPECT_EQ(check(c.h, "학교 학교"), "0 9 | 학교 #13") << "other words keep theirs";
        EXPECT_EQ(GetSrcln_ErrType(c.result()), SRCLN_ERR_ORDINARY);
    }
}

TEST(AddSpc_KscReplaceDic, KeepsTheLatestAnswerOfAWord)
{
    Fixture c;
    answer(c.h, "책가", 0, [&](HGTocDoc *d) {
        EXPECT_EQ(AddSpc_KscReplaceDic(c.h, d, ksc("책이").c_str()), 1);
        EXPECT_EQ(AddSpc_KscReplaceDic(c.h, d, ksc("책을").c_str()), 1);
        EXPECT_EQ(AddSpc_KscIgnoreDic(c.h, d), 1);
        EXPECT_EQ(AddSpc_KscIgnoreDic(c.h, d), 1);
    });
    // Two replacements for one word leave one record, the later one, and ignoring the word twice
    // leaves one record too.
    EXPECT_EQ(GetMsdicH_RecNum(DragSpcH_MsdicH_Replace(c.h)), 1);
    EXPECT_EQ(GetMdicH_RecNum(DragSpcH_MdicH_Ignore(c.h)), 1);
    // The ignore list is emptied so that the next check shows the replacement alone.
    ASSERT_EQ(ResetMdicH(DragSpcH_MdicH_Ignore(c.h)), 1);
    EXPECT_EQ(check(c.h, "책가"), "0 4 | 책을 #0");
}

TEST(AddSpc_KscReplaceDic, RefusesAnEmptyReplacement)
{
    Fixture c;
    Doc doc(RunSpc_KscString(c.h, ksc("책가").c_str(), 0, 1));
    ASSERT_NE(doc.d, nullptr);
    EXPECT_EQ(AddSpc_KscReplaceDic(c.h, doc.d, nullptr), 0);
    EXPECT_EQ(AddSpc_KscReplaceDic(c.h, doc.d, ""), 0);
    EXPECT_EQ(GetMsdicH_RecNum(DragSpcH_MsdicH_Replace(c.h)), 0);
    // The refused calls stored nothing, so the filter accepts the pending error and finds no entry
    // to apply to it.
    EXPECT_EQ(FilterSpc_KscHtcDoc_Srcln(c.h, doc.d), 1);
    EXPECT_EQ(verdict(c.result()), "0 4") << "the error is kept as it was";
}

TEST(FilterSpc_KscHtcDoc_Srcln, DropsAnErrorButItsKindAndAtoms)
{
    Fixture c;
    Srcln *res = c.result();
    Doc doc(RunSpc_KscString(c.h, ksc("책가").c_str(), 0, 1));
    ASSERT_NE(doc.d, nullptr);
    ASSERT_EQ(AddSpc_KscIgnoreDic(c.h, doc.d), 1);
    // Set by hand to a value that can be recognised afterwards, to show that the filter leaves the
    // field alone while it clears the error and its span.
    res->SyntaxType = SRCLN_GRAMMAR;
    HGTocAtom *atom = DragSrcln_Htca_b(res);
    ASSERT_NE(atom, nullptr);
    EXPECT_EQ(FilterSpc_KscHtcDoc_Srcln(c.h, doc.d), 1);
    EXPECT_EQ(verdict(res), "-");
    EXPECT_EQ(GetSrcln_SyntaxType(res), SRCLN_GRAMMAR);
    EXPECT_EQ(DragSrcln_Htca_b(res), atom);
    // The first call cleared the error state, so a second one has nothing to work on and returns
    // 0.
    EXPECT_EQ(FilterSpc_KscHtcDoc_Srcln(c.h, doc.d), 0) << "no error is pending";
}

// The user's answers need a span inside the document; all but the replace
// answer a pending error too.
TEST(FilterSpc_KscHtcDoc_Srcln, NeedsAPendingErrorInsideTheDocument)
{
    struct Row {
        const char *name;
        int pos, len, errorSt;
        int ok, replaced; // the answers of the filter and the others, of the replace answer
    };
    // 책가 is four bytes long and the base is 10, so the document covers 10 up to 14. A start of 9
    // lies before it, and 11 + 4 = 15 runs past its end.
    const Row rows[] = {
        {"the span", 10, 4, 1, 1, 1},
        {"a span before the document", 9, 4, 1, 0, 0},
        {"no span", -1, 4, 1, 0, 0},
        {"an empty span", 10, 0, 1, 0, 0},
        {"a span past its end", 11, 4, 1, 0, 0},
        {"no pending error", 10, 4, 0, 0, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture c;
        Srcln *res = c.result();
        Doc doc(RunSpc_KscString(c.h, ksc("책가").c_str(), 10, 1));
        ASSERT_NE(doc.d, nullptr);
        // The fields are overwritten directly, which gives spans and states that a check of this
        // text would not produce.
        res->SPos = row.pos;
        res->SLen = row.len;
        res->ErrorSt = row.errorSt;
        // The filter runs first, while the user's lists are still empty; it drops nothing, and the
        // error is still pending for the answers below.
        EXPECT_EQ(FilterSpc_KscHtcDoc_Srcln(c.h, doc.d), row.ok);
        EXPECT_EQ(AddSpc_IgnoreState(c.h, doc.d), row.ok);
        EXPECT_EQ(AddSpc_KscIgnoreDic(c.h, doc.d), row.ok);
        EXPECT_EQ(AddSpc_KscReplaceDic(c.h, doc.d, ksc("책이").c_str()), row.replaced);
        // An accepted answer adds exactly one entry and a refused one adds none, so the expected
        // return value serves as the expected count.
        EXPECT_EQ(GetIgrln_LinkNum(DragSpcH_Igrln(c.h)), row.ok);
        EXPECT_EQ(GetMdicH_RecNum(DragSpcH_MdicH_Ignore(c.h)), row.ok);
        EXPECT_EQ(GetMsdicH_RecNum(DragSpcH_MsdicH_Replace(c.h)), row.replaced);
    }
}

TEST(AnalSpc_JscHng, HandsOverReadingsOnlyWhenThereAreAny)
{
    Fixture c;
    // The list starts out non-null so that the first call has an old one to replace.
    Mrsln *out = CreateMrsln();
    EXPECT_EQ(AnalSpc_KscHng(c.h, ksc("학교").c_str(), &out), 1) << "the old list is freed";
    ASSERT_NE(out, nullptr);
    EXPECT_GT(out->LinkNum, 0);
    EXPECT_EQ(GetSrcln_ErrorSt(c.result()), 0);
    // Success does not promise a list: for a word without readings the call returns 1 and sets out
    // to null. Callers must test the pointer, and here nothing is left to free.
    EXPECT_EQ(AnalSpc_KscHng(c.h, ksc("책가").c_str(), &out), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(GetSrcln_ErrorSt(c.result()), 1) << "a word without a reading is an error";
    EXPECT_EQ(AnalSpc_JscHng(c.h, "", &out), 0);
    EXPECT_EQ(AnalSpc_JscHng(c.h, nullptr, &out), 0);
    EXPECT_EQ(AnalSpc_JscHng(c.h, "a", nullptr), 0);
}

TEST(MakeSpc_JscRepeatWord, AddsTheWordOnce)
{
    Fixture c;
    EXPECT_EQ(MakeSpc_KscRepeatWord(c.h, ksc("학교").c_str()), 1);
    // A duplicate counts as success but adds nothing, so a single suggestion is expected below.
    EXPECT_EQ(MakeSpc_KscRepeatWord(c.h, ksc("학교").c_str()), 1) << "a duplicate";
    EXPECT_EQ(suggestions(c.result()), "학교 #13");
    EXPECT_EQ(MakeSpc_KscRepeatWord(c.h, ""), 0);
    EXPECT_EQ(MakeSpc_JscRepeatWord(c.h, ""), 0);
}

TEST(AnalSpc_KscAtomX_Par, NeedsAParticleRecord)
{
    Fixture c;
    Doc doc(TransHGTocDocBf_SenUnit(ksc("TV을").c_str(), 0, 1));
    ASSERT_NE(doc.d, nullptr);
    HGTocAtom *w = GetHGTocDocHeadAtom(doc.d);
    HGTocAtom *par = GetHGTocDocNextAtom(w);
    // The noun comes from the same dictionaries as the particles, so what makes the call refuse it
    // is its word class. A null record is refused as well, and neither call leaves an error
    // behind.
    Mrec *noun = FindMrpDic_JscPumsa(c.h, ksptest::jsc("학교").c_str(), PUMSA_NOUN);
    ASSERT_NE(noun, nullptr);
    EXPECT_EQ(AnalSpc_KscAtomX_Par(c.h, w, par, noun, 0), 0);
    EXPECT_EQ(AnalSpc_KscAtomX_Par(c.h, w, par, nullptr, 0), 0);
    EXPECT_EQ(verdict(c.result()), "-");
}

// Data of another owner on an atom: the check fails, the data stays.
TEST(RunSpc_KscHtcDoc, FailsOnAnAtomHoldingAnotherOwnersData)
{
    Fixture c;
    Doc doc(TransHGTocDocBf_SenUnit(ksc("학교").c_str(), 0, 1));
    ASSERT_NE(doc.d, nullptr);
    HGTocAtom *atom = GetHGTocDocHeadAtom(doc.d);
    int data = 0;
    // Puts a signal on the atom through the regular call; its style and pointer are then changed
    // to pass for data of another owner.
    ASSERT_EQ(ControlMrsln2AtomSig(atom, nullptr, MA_SIG_SEEN), 1);
    GetHGTocAtomSig(atom)->Style = MA_SIG_TERMS;
    GetHGTocAtomSig(atom)->Void = &data;
    EXPECT_EQ(RunSpc_KscHtcDoc(c.h, doc.d), 0);
    // Freeing the analyses succeeds but must step around the foreign pointer, which the next line
    // compares.
    EXPECT_EQ(FreeSpc_TocMrsln(doc.d), 1);
    EXPECT_EQ(GetHGTocAtomSig(atom)->Void, &data);
    // The pointer leads to a local variable, so it is taken off before doc's destructor frees the
    // document.
    GetHGTocAtomSig(atom)->Void = nullptr;
}

// Under failing allocations a check gives a document or none and a result
// that holds no atom; once no allocation fails, the whole check's result.
TEST(RunSpc_KscString, FailsCleanlyWithoutMemory)
{
    struct Row {
        const char *text;
        bool candidates;
    };
    for (const Row &row : {Row{"학교 학교 학교", false}, Row{"학 교", false},
                           Row{"학교 생활", false}, Row{"서울(학교)를", false},
                           Row{"TV라구", false}, Row{"집개 학교", true}}) {
        const char *text = row.text;
        SCOPED_TRACE(text);
        Fixture c;
        if (row.candidates)
            spfix::candidatesOn(c.h);
        // The result without any failure, against which the last run is compared.
        const std::string want = check(c.h, text);
        const std::string k = ksc(text);
        bool failed = true;
        // Each pass lets one more allocation succeed, so every allocation of the check gets its
        // turn to fail. The limit of 5000 ends the loop if a check never gets through. The handle
        // is kept across passes, so damage left by a failed one would show in the later results.
        for (int n = 0; n < 5000 && failed; ++n) {
            const unsigned long before = HGMemAllocCount();
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            Doc doc(RunSpc_KscString(c.h, k.c_str(), 0, 1));
            // Failing is switched off before the captured output is fetched and before doc is
            // freed at the end of the pass.
            HGMemFailAfter(-1);
            testing::internal::GetCapturedStdout();
            // The refused request is counted too: with n = 3 a fourth request gives 4 > 3, and the
            // loop goes on. A check that needs no more than n allocations ends it.
            failed = HGMemAllocCount() - before > static_cast<unsigned long>(n);
            // With no document returned, an atom pointer kept in the result would lead to freed
            // memory. A document may also come back although an allocation failed, and that is
            // accepted.
            if (!doc.d) {
                EXPECT_EQ(DragSrcln_Htca_b(c.result()), nullptr) << n;
                EXPECT_EQ(DragSrcln_Htca_e(c.result()), nullptr) << n;
            }
        }
        ASSERT_FALSE(failed);
        // The last document is already freed here; the verdict reads the span and the suggestions,
        // not the atoms.
        EXPECT_EQ(verdict(c.result()), want);
    }
}

} // namespace
