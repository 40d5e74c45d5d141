// Check results and their suggestions: the one way in with its duplicate and
// comment rules, keeping one suggestion, the list discipline and the builders
// under failing allocations.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/mr_mares.h"
#include "kit/hgk_mem.h"
#include "spell/sp_srcln.h"
#include "spell/sp_uim.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/msgbox.h"

using ksptest::jsc;
using ksptest::jscText;
using ksptest::ksc;

namespace {

// The words of the suggestions, joined by "|".
std::string words(const Srcln *l)
{
    std::string s;
    // Follows the Next links from the head, so a comparison with the result checks the order of
    // the suggestions as well as their words.
    for (const Sprec *p = DragSrcln_Head(l); p; p = DragSprec_Next(p))
        s += (s.empty() ? "" : "|") + jscText(DragSprec_Word(p));
    return s;
}

// Links, count and tail agree, forward and backward.
template <typename List>
void expectSound(const List *l)
{
    int n = 0;
    // Takes the node type from the list, so the same check serves a result with its suggestions
    // and a suggestion with its rules.
    decltype(l->Head) prev = nullptr;
    auto p = l->Head;
    for (; p; prev = p, p = p->Next, ++n)
        EXPECT_EQ(p->Prev, prev) << "element " << n;
    EXPECT_EQ(n, l->LinkNum);
    // After the loop prev is the last node visited, or null for an empty list, and the tail must
    // match it in both cases.
    EXPECT_EQ(l->Tail, prev);
}

Sbrule rule(int sbst, int stst, int ruleId, int intRuleId)
{
    // The empty braces zero the fields that are not set below.
    Sbrule r{};
    r.Sbst = sbst;
    r.Stst = stst;
    r.RuleID = ruleId;
    r.IntRuleID = intRuleId;
    return r;
}

// A suggestion of the word with the comment and copies of the rules.
Sprec *sug(const std::string &utf8, int cmtId, std::initializer_list<Sbrule> rules = {})
{
    Sprec *s = MakeSprec_Word(jsc(utf8).c_str());
    EXPECT_NE(s, nullptr);
    // Written straight into the field. The comment rules are applied when the suggestion is added
    // to a list, so until then it holds exactly what the test gave.
    s->CmtID = cmtId;
    for (const Sbrule &r : rules)
        EXPECT_EQ(AdoptSprec_Sbrule(s, &r), 1);
    return s;
}

// A result list freed at the end of the test.
struct Result {
    Srcln l;
    Result() { InitSrcln(&l); }
    // The list record is a member and not allocated on its own, so just its suggestions are freed.
    ~Result() { FreeSrcln_Sprec(&l); }
    // A copy would point to the same suggestions, and both destructors would free them.
    Result(const Result &) = delete;
    Result &operator=(const Result &) = delete;
    // Adds a suggestion that must be listed.
    void add(const std::string &utf8, int cmtId = 0, std::initializer_list<Sbrule> rules = {})
    {
        Sprec *s = sug(utf8, cmtId, rules);
        // -1 is neither answer, so reading 0 afterwards proves that the call wrote the flag.
        int dup = -1;
        EXPECT_EQ(AddSrcln_Sprec(&l, &s, &dup), 1) << utf8;
        EXPECT_EQ(dup, 0) << utf8;
        EXPECT_EQ(s, nullptr) << "the list owns it";
        // Does nothing when the list took the suggestion, since s is null then; after a failed
        // addition it prevents a leak.
        FreeSprec(&s);
    }
};

// Adding looks at IntRuleID first: the rows from 101 to 200 become the spacing comment, those from
// 201 to 300 the archaic one, and the rule stays as it was. Otherwise comments 501 and 201 with a
// nonzero rule code set Sbst to 1. Comment 201 then sets Stst to 4, while 501 does so only when
// Stst is -1.
TEST(Srcln, AddingAppliesTheCommentRulesToTheFirstRule)
{
    struct Case {
        const char *name;
        int cmtIn;
        std::initializer_list<Sbrule> rules;
        int cmtOut;
        int sbstOut, ststOut; // of the first rule
    } cases[] = {
        {"IntRuleID 100 keeps the comment", 2, {rule(1, 0, 0, 100)}, 2, 1, 0},
        {"IntRuleID 101 is spacing", 2, {rule(1, 0, 0, 101)}, SPCUIM_SPACE, 1, 0},
        {"IntRuleID 150 is spacing", 55, {rule(5, 0, 0, 150)}, SPCUIM_SPACE, 5, 0},
        {"IntRuleID 200 is spacing", 2, {rule(1, 0, 0, 200)}, SPCUIM_SPACE, 1, 0},
        {"IntRuleID 201 is archaic", 2, {rule(1, 0, 0, 201)}, SPCUIM_ARCHAIC, 1, 0},
        {"IntRuleID 250 is archaic", 2, {rule(1, 0, 0, 250)}, SPCUIM_ARCHAIC, 1, 0},
        {"IntRuleID 300 is archaic", 2, {rule(1, 0, 0, 300)}, SPCUIM_ARCHAIC, 1, 0},
        {"IntRuleID 301 keeps the comment", 2, {rule(1, 0, 0, 301)}, 2, 1, 0},
        {"IntRuleID 150 wins over comment 501", 501, {rule(0, -1, 7, 150)}, SPCUIM_SPACE, 0, -1},
        {"501, Stst -1 becomes 4", 501, {rule(0, -1, 510003, 0)}, 501, 1, 4},
        {"501, Stst 5 stays", 501, {rule(0, 5, 510003, 0)}, 501, 1, 5},
        {"501 without a rule code", 501, {rule(0, -1, 0, 0)}, 501, 0, -1},
        {"201, Stst -1 becomes 4", 201, {rule(0, -1, 3, 0)}, 201, 1, 4},
        {"201, Stst 5 becomes 4", 201, {rule(0, 5, 3, 0)}, 201, 1, 4},
        {"201 without a rule code", 201, {rule(0, 5, 0, 0)}, 201, 0, 5},
        {"only the first rule counts", 2, {rule(1, 0, 0, 0), rule(1, 0, 0, 150)}, 2, 1, 0},
        {"no rule keeps the comment", 13, {}, 13, 0, 0},
    };
    for (const Case &c : cases) {
        // A new list for every row, because the word is the same each time and would otherwise be
        // a duplicate to which no rules are applied.
        Result r;
        r.add("학교", c.cmtIn, c.rules);
        const Sprec *s = DragSrcln_Head(&r.l);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(GetSprec_CmtID(s), c.cmtOut) << c.name;
        // The last row has no rules, so there is no first rule to compare.
        if (const Sbrln *first = DragSprec_Head(s)) {
            EXPECT_EQ(first->Rule.Sbst, c.sbstOut) << c.name;
            EXPECT_EQ(first->Rule.Stst, c.ststOut) << c.name;
        }
        if (const Sbrln *second = LocateSprec_Sbrln(s, 1)) {
            EXPECT_EQ(second->Rule.IntRuleID, 150) << c.name << ": second rule untouched";
        }
        EXPECT_EQ(GetSrcln_ErrorSt(&r.l), 1) << c.name;
    }
}

// The rule type goes into Stst when it is 0 to 5 and is left at 0 otherwise. After that the
// comment rules run: for 201 with type -1 and code 510003, Stst is first 0, then 4, and Sbst
// becomes 1.
TEST(Srcln, ItemsKeepRuleTypesOfZeroToFiveThenTakeTheCommentRules)
{
    struct Case {
        int cmtId, ruleType, ruleCode;
        int sbst, stst;
    } cases[] = {
        {13, -1, 9, 0, 0},         {13, 6, 9, 0, 0}, {13, 0, 9, 0, 0},
        {13, 5, 9, 0, 5},          {13, 4, 0, 0, 4},
        {501, -1, 510003, 1, 0}, // -1 is not kept, so it does not become 4
        {501, 1, 100057, 1, 1},    {201, -1, 510003, 1, 4},
        {201, 2, 0, 0, 2}, // no rule code: untouched
    };
    for (const Case &c : cases) {
        Result r;
        ASSERT_EQ(AdoptSrcln_JscItem(&r.l, jsc("학교").c_str(), c.cmtId, c.ruleType, c.ruleCode), 1);
        const Sprec *s = DragSrcln_Head(&r.l);
        ASSERT_EQ(GetSprec_LinkNum(s), 1);
        const Sbrule &got = DragSprec_Head(s)->Rule;
        std::string at = std::to_string(c.cmtId) + "/" + std::to_string(c.ruleType);
        EXPECT_EQ(GetSprec_CmtID(s), c.cmtId) << at;
        EXPECT_EQ(got.RuleID, c.ruleCode) << at;
        EXPECT_EQ(got.Sbst, c.sbst) << at;
        EXPECT_EQ(got.Stst, c.stst) << at;
        EXPECT_EQ(got.IntRuleID, 0) << at;
    }

    // The KS C 5601 form converts once and lands in the same list.
    Result r;
    ASSERT_EQ(AdoptSrcln_KscItem(&r.l, ksc("학교").c_str(), 502, 4, 520001), 1);
    EXPECT_EQ(AdoptSrcln_KscItem(&r.l, ksc("학교").c_str(), 501, 4, 1), 1) << "a duplicate";
    EXPECT_EQ(words(&r.l), "학교");
    // The second call answered 1 although it added nothing, and the first comment, 502, is still
    // there.
    EXPECT_EQ(GetSprec_CmtID(DragSrcln_Head(&r.l)), 502);
    EXPECT_EQ(AdoptSrcln_JscItem(&r.l, "", 502, 4, 1), 0);
    EXPECT_EQ(AdoptSrcln_KscItem(&r.l, "", 502, 4, 1), 0);
    EXPECT_EQ(AdoptSrcln_JscItem(&r.l, nullptr, 502, 4, 1), 0);
}

TEST(Srcln, ADuplicateWordStaysWithTheCaller)
{
    Result r;
    EXPECT_EQ(AddSrcln_Word(&r.l, jsc("학교").c_str(), SPCUIM_SPACE), 1);
    // A duplicate counts as success, so the return value does not tell whether the list grew; the
    // count does.
    EXPECT_EQ(AddSrcln_Word(&r.l, jsc("학교").c_str(), SPCUIM_REPEAT), 1);
    EXPECT_EQ(AddSrcln_KscWord(&r.l, ksc("학교").c_str(), SPCUIM_REPEAT), 1);
    EXPECT_EQ(GetSrcln_LinkNum(&r.l), 1);
    EXPECT_EQ(GetSprec_CmtID(DragSrcln_Head(&r.l)), SPCUIM_SPACE) << "the first keeps its comment";

    // The duplicate is flagged and handed back untouched, rules included.
    Sprec *again = sug("학교", 201, {rule(0, -1, 3, 150)});
    int dup = 0;
    // The answer is 1 but the pointer is kept, so the caller still owns the suggestion and has to
    // free it.
    EXPECT_EQ(AddSrcln_Sprec(&r.l, &again, &dup), 1);
    EXPECT_EQ(dup, 1);
    ASSERT_NE(again, nullptr);
    // Had the comment rules run, the 150 would have turned this comment into the spacing one. The
    // duplicate check therefore comes before them.
    EXPECT_EQ(GetSprec_CmtID(again), 201);
    EXPECT_EQ(DragSprec_Head(again)->Rule.Sbst, 0);
    // Membership goes by the record and not by the word: 학교 is listed, but this record is not.
    EXPECT_EQ(FindSrcln_Order(&r.l, again), 0);

    // The next new word clears the flag.
    Sprec *other = sug("학생", 0);
    EXPECT_EQ(AddSrcln_Sprec(&r.l, &other, &dup), 1);
    EXPECT_EQ(dup, 0);
    EXPECT_EQ(other, nullptr);
    FreeSprec(&again);

    // Copies of listed words are dropped, from another list and from itself.
    Result src;
    src.add("학생");
    src.add("사과");
    EXPECT_EQ(AdoptSrcln_Sprec(&r.l, DragSrcln_Head(&src.l)), 1);
    // Of the two source words 학생 is already listed, so 사과 is the one that is added.
    EXPECT_EQ(GrowSrcln_Sprec(&r.l, &src.l), 1);
    // Growing a list from itself ends and changes nothing, because every word it offers is listed
    // already.
    EXPECT_EQ(GrowSrcln_Sprec(&r.l, &r.l), 1);
    EXPECT_EQ(words(&r.l), "학교|학생|사과");
    expectSound(&r.l);
    EXPECT_EQ(words(&src.l), "학생|사과") << "the source is copied, not taken";
}

TEST(Srcln, AdditionsThatAreRefusedLeaveListAndSuggestionAlone)
{
    Result r;
    Sprec *s = sug("학교", 201, {rule(0, -1, 3, 0)});
    // The flag's address is required: without it a duplicate could not be told from an addition
    // that took the suggestion.
    EXPECT_EQ(AddSrcln_Sprec(&r.l, &s, nullptr), 0);
    EXPECT_EQ(AddSrcln_Sprec(nullptr, &s, nullptr), 0);
    int dup = -1;
    EXPECT_EQ(AddSrcln_Sprec(&r.l, nullptr, &dup), 0);
    Sprec *none = nullptr;
    EXPECT_EQ(AddSrcln_Sprec(&r.l, &none, &dup), 0);
    // The flag is set to 0 even though the addition was refused.
    EXPECT_EQ(dup, 0);

    // Without a word it would break the list's promise of non-empty words.
    Sprec *blank = CreateSprec();
    // A refused suggestion stays with the caller, which is why it is freed below.
    EXPECT_EQ(AddSrcln_Sprec(&r.l, &blank, &dup), 0);
    EXPECT_NE(blank, nullptr);
    FreeSprec(&blank);

    // A head and a count that disagree refuse the addition before the comment
    // rules touch the caller's suggestion.
    Sprec stray;
    // Used as the head of the broken lists. It lives on the stack and is never freed, and its Next
    // shows whether anything was linked to it.
    InitSprec(&stray);
    struct Shape {
        int linkNum;
        bool head;
    } shapes[] = {{0, true}, {2, false}, {-1, false}, {-1, true}};
    // Each shape contradicts itself: a head with a count of 0, no head with a count of 2, or a
    // negative count with and without a head.
    for (const Shape &c : shapes) {
        Srcln bad;
        InitSrcln(&bad);
        bad.LinkNum = c.linkNum;
        bad.Head = bad.Tail = c.head ? &stray : nullptr;
        EXPECT_EQ(AddSrcln_Sprec(&bad, &s, &dup), 0) << c.linkNum << " " << c.head;
        EXPECT_EQ(bad.LinkNum, c.linkNum);
        EXPECT_EQ(bad.ErrorSt, 0);
        EXPECT_EQ(stray.Next, nullptr);
        ASSERT_NE(s, nullptr);
        // Comment 201 with rule code 3 would have made this 4, so -1 shows that the comment rules
        // had not run yet.
        EXPECT_EQ(DragSprec_Head(s)->Rule.Stst, -1);
    }
    EXPECT_EQ(GetSrcln_LinkNum(&r.l), 0);
    EXPECT_EQ(GetSrcln_ErrorSt(&r.l), 0);
    FreeSprec(&s);
}

TEST(Srcln, KeepingOneSuggestion)
{
    // Of three, the middle one: a copy of it is all that is left, and the
    // error with its span stays.
    Result r;
    r.add("학교", 2);
    r.add("학생", 4, {rule(1, -1, 9, 0), rule(1, 0, 8, 0)});
    r.add("사과", 2);
    HGTocAtom *atom = reinterpret_cast<HGTocAtom *>(&r); // never followed
    r.l.SPos = 7;
    r.l.SLen = 4;
    r.l.ErrType = 2;
    r.l.Htca_b = r.l.Htca_e = atom;
    // Indexes start at 0, so 1 is the second of the three.
    Sprec *middle = LocateSrcln_Sprec(&r.l, 1);
    EXPECT_EQ(AppointSrcln_SprecSolo(&r.l, middle), 1);
    EXPECT_EQ(words(&r.l), "학생");
    expectSound(&r.l);
    const Sprec *kept = DragSrcln_Head(&r.l);
    EXPECT_EQ(GetSprec_CmtID(kept), 4);
    ASSERT_EQ(GetSprec_LinkNum(kept), 2);
    // The copy keeps its rules in their order, 9 before 8.
    EXPECT_EQ(DragSprec_Head(kept)->Rule.RuleID, 9);
    EXPECT_EQ(DragSprec_Tail(kept)->Rule.RuleID, 8);
    EXPECT_EQ(GetSrcln_ErrorSt(&r.l), 1);
    EXPECT_EQ(GetSrcln_SPos(&r.l), 7);
    EXPECT_EQ(GetSrcln_SLen(&r.l), 4);
    EXPECT_EQ(GetSrcln_ErrType(&r.l), 2);
    EXPECT_EQ(DragSrcln_Htca_e(&r.l), atom) << "the next check resumes after the error";

    // A list of one is left as it is: the same record.
    EXPECT_EQ(AppointSrcln_SprecSolo(&r.l, kept), 1);
    // Comparing the address shows that nothing was copied. For a single suggestion the pointer the
    // caller holds stays valid, whereas in the longer list above it was replaced by a copy.
    EXPECT_EQ(DragSrcln_Head(&r.l), kept);

    // A suggestion that is not listed, even with a listed word, and an empty
    // list answer 0.
    Sprec *outside = sug("학생", 4);
    // The word 학생 is listed, but this record is not, so it cannot be the one to keep.
    EXPECT_EQ(AppointSrcln_SprecSolo(&r.l, outside), 0);
    Result empty;
    EXPECT_EQ(AppointSrcln_SprecSolo(&empty.l, outside), 0);
    EXPECT_EQ(AppointSrcln_SprecSolo(nullptr, outside), 0);
    EXPECT_EQ(AppointSrcln_SprecSolo(&r.l, nullptr), 0);
    FreeSprec(&outside);
}

TEST(Srcln, FieldsOfAFreshAResetAndAMissingResult)
{
    Srcln *l = CreateSrcln();
    ASSERT_NE(l, nullptr);
    // Shared by the fresh and the reset states. The two Htca pointers are left out because
    // ResetSrcln_ResInfo keeps them and ResetSrcln does not.
    auto expectFreshResult = [](const Srcln *x, const char *when) {
        EXPECT_EQ(GetSrcln_LinkNum(x), 0) << when;
        EXPECT_EQ(DragSrcln_Head(x), nullptr) << when;
        EXPECT_EQ(DragSrcln_Tail(x), nullptr) << when;
        EXPECT_EQ(GetSrcln_ErrorSt(x), 0) << when;
        EXPECT_EQ(GetSrcln_ErrType(x), 1) << when;
        EXPECT_EQ(GetSrcln_SPos(x), -1) << when;
        EXPECT_EQ(GetSrcln_SLen(x), 0) << when;
        EXPECT_EQ(GetSrcln_SyntaxType(x), 0) << when;
    };
    expectFreshResult(l, "fresh");
    EXPECT_EQ(DragSrcln_Htca_b(l), nullptr);
    EXPECT_EQ(DragSrcln_Htca_e(l), nullptr);

    HGTocAtom *atom = reinterpret_cast<HGTocAtom *>(l); // never followed
    // Gives every field that is checked a value other than its fresh one, so that a field a reset
    // forgets is noticed.
    auto fill = [&] {
        AddSrcln_Word(l, jsc("학교").c_str(), 1);
        AddSrcln_Word(l, jsc("학생").c_str(), 1);
        l->ErrType = 2;
        l->SPos = 3;
        l->SLen = 4;
        l->SyntaxType = 1;
        l->Htca_b = l->Htca_e = atom;
    };
    fill();
    EXPECT_EQ(FreeSrcln_Sprec(l), 1);
    EXPECT_EQ(GetSrcln_LinkNum(l), 0);
    EXPECT_EQ(DragSrcln_Head(l), nullptr);
    // FreeSrcln_Sprec leaves the error state and the position in place. Code that wants a result
    // without an error has to use one of the resets.
    EXPECT_EQ(GetSrcln_ErrorSt(l), 1) << "only the suggestions go";
    EXPECT_EQ(GetSrcln_SPos(l), 3);

    fill();
    EXPECT_EQ(ResetSrcln_ResInfo(l), 1);
    expectFreshResult(l, "result part reset");
    // The result part goes back to fresh, but the two pointers into the text survive; the full
    // reset below clears them too.
    EXPECT_EQ(DragSrcln_Htca_b(l), atom);
    EXPECT_EQ(DragSrcln_Htca_e(l), atom);

    fill();
    EXPECT_EQ(ResetSrcln(l), 1);
    expectFreshResult(l, "reset");
    EXPECT_EQ(DragSrcln_Htca_e(l), nullptr);

    fill();
    EXPECT_EQ(FreeSrcln(&l), 1);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(FreeSrcln(&l), 1);
    EXPECT_EQ(FreeSrcln(nullptr), 0);

    // A missing result reads as an error without a place.
    EXPECT_EQ(GetSrcln_ErrorSt(nullptr), 1);
    EXPECT_EQ(GetSrcln_ErrType(nullptr), 1);
    EXPECT_EQ(GetSrcln_SPos(nullptr), -1);
    EXPECT_EQ(GetSrcln_LinkNum(nullptr), 0);
    EXPECT_EQ(GetSrcln_SLen(nullptr), 0);
    EXPECT_EQ(DragSrcln_Htca_e(nullptr), nullptr);
    // The four functions share one signature, which lets a single list of pointers check that each
    // answers 0 for null.
    for (auto f : {ResetSrcln, ResetSrcln_ResInfo, FreeSrcln_Sprec, InitSrcln})
        EXPECT_EQ(f(nullptr), 0);
}

TEST(Srcln, ImportingOneWordStartsTheResultAfresh)
{
    Result r;
    r.add("학교");
    r.add("학생");
    r.l.SPos = 5;
    // The word may be one the list is about to free.
    EXPECT_EQ(NewImportSrcln_JscString(&r.l, DragSprec_Word(LocateSrcln_Sprec(&r.l, 1))), 1);
    // The word passed in belonged to the second suggestion of this same list, so it must be copied
    // before the old suggestions are freed.
    EXPECT_EQ(words(&r.l), "학생");
    EXPECT_EQ(GetSprec_CmtID(DragSrcln_Head(&r.l)), 0);
    EXPECT_EQ(GetSrcln_ErrorSt(&r.l), 1);
    // The 5 set above is gone: importing resets the position together with the suggestions.
    EXPECT_EQ(GetSrcln_SPos(&r.l), -1);

    EXPECT_EQ(NewImportSrcln_KscString(&r.l, ksc("사과").c_str()), 1);
    EXPECT_EQ(words(&r.l), "사과");

    // An empty word only resets.
    EXPECT_EQ(NewImportSrcln_JscString(&r.l, ""), 1);
    // An empty word answers 1 and leaves an empty result without an error, whereas null answers 0.
    EXPECT_EQ(GetSrcln_LinkNum(&r.l), 0);
    EXPECT_EQ(GetSrcln_ErrorSt(&r.l), 0);
    r.add("사과");
    EXPECT_EQ(NewImportSrcln_KscString(&r.l, ""), 1);
    EXPECT_EQ(GetSrcln_LinkNum(&r.l), 0);
    EXPECT_EQ(NewImportSrcln_JscString(&r.l, nullptr), 0);
    EXPECT_EQ(NewImportSrcln_KscString(nullptr, ""), 0);
}

TEST(Srcln, WordsFromAReadingAndFromKsc)
{
    Mares *reading = CreateMares();
    ASSERT_EQ(NewImportMrcln_JscString(DragMares_ci(reading), jsc("학교").c_str(), 0), 1);
    ASSERT_EQ(NewImportMrcln_JscString(DragMares_fi(reading), jsc("를").c_str(), 0), 1);
    Result r;
    // The suggestion's word is built from both parts of the reading, 학교 and 를, and is listed as
    // 학교를.
    EXPECT_EQ(AddSrcln_Mares(&r.l, reading, SPCUIM_SPACE), 1);
    EXPECT_EQ(AddSrcln_Mares(&r.l, reading, SPCUIM_REPEAT), 1) << "a duplicate";
    EXPECT_EQ(AddSrcln_KscWord(&r.l, ksc("학생").c_str(), SPCUIM_NO_CORRECTION), 1);
    EXPECT_EQ(words(&r.l), "학교를|학생");
    EXPECT_EQ(GetSprec_CmtID(DragSrcln_Head(&r.l)), SPCUIM_SPACE);

    EXPECT_EQ(FindSrcln_JscWord(&r.l, jsc("학생").c_str()), DragSrcln_Tail(&r.l));
    // The search word is given in KS C 5601, yet it finds the suggestion that was made from the
    // reading.
    EXPECT_EQ(FindSrcln_KscWord(&r.l, ksc("학교를").c_str()), DragSrcln_Head(&r.l));
    EXPECT_EQ(FindSrcln_JscWord(&r.l, jsc("학").c_str()), nullptr) << "whole words only";
    EXPECT_EQ(FindSrcln_KscWord(&r.l, ""), nullptr);

    // A reading without words gives nothing to add.
    Mares *blank = CreateMares();
    EXPECT_EQ(MakeSprec_Mares(blank), nullptr);
    // Unlike a duplicate, a reading that yields no word answers 0.
    EXPECT_EQ(AddSrcln_Mares(&r.l, blank, 1), 0);
    EXPECT_EQ(AddSrcln_Word(&r.l, "", 1), 0);
    EXPECT_EQ(AddSrcln_KscWord(&r.l, "", 1), 0);
    EXPECT_EQ(GetSrcln_LinkNum(&r.l), 2);
    FreeMares(&blank);
    FreeMares(&reading);
}

TEST(Srcln, ListOperationsAreZeroBased)
{
    Result r;
    for (const char *w : {"학교", "학생", "사과"})
        r.add(w);
    Sprec *first = DragSrcln_Head(&r.l);
    Sprec *second = DragSprec_Next(first);
    Sprec *third = DragSrcln_Tail(&r.l);
    struct Case {
        int index;
        Sprec *at;
    } cases[] = {{-1, nullptr}, {0, first}, {1, second}, {2, third}, {3, nullptr}};
    for (const Case &c : cases)
        EXPECT_EQ(LocateSrcln_Sprec(&r.l, c.index), c.at) << c.index;
    // The order counts from 1, so the suggestion at index 2 has order 3. That leaves 0 free to
    // mean that the record is not in the list.
    EXPECT_EQ(FindSrcln_Order(&r.l, third), 3);
    EXPECT_EQ(DragSprec_Prev(second), first);

    Sprec *outside = sug("학교", 0);
    EXPECT_EQ(UnlinkSrcln_Sprec(&r.l, outside), 0) << "a word alike is not a member";
    EXPECT_EQ(DelSrcln_Sprec(&r.l, &outside), 0);
    // The refused deletion neither freed the record nor cleared the pointer, so the caller still
    // has to free it.
    ASSERT_NE(outside, nullptr);
    FreeSprec(&outside);

    // Unlinking takes the record out and clears its links but does not free it; DelSrcln_Sprec
    // below does both and sets the pointer to null.
    EXPECT_EQ(UnlinkSrcln_Sprec(&r.l, second), 1);
    EXPECT_EQ(DragSprec_Prev(second), nullptr);
    EXPECT_EQ(DragSprec_Next(second), nullptr);
    EXPECT_EQ(words(&r.l), "학교|사과");
    expectSound(&r.l);
    FreeSprec(&second);
    EXPECT_EQ(DelSrcln_Sprec(&r.l, &third), 1);
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(DelSrcln_Sprec(&r.l, &first), 1);
    EXPECT_EQ(words(&r.l), "");
    // With the last suggestion gone, head and tail must be null and the count 0.
    expectSound(&r.l);

    Srcln *made = MakeSrcln(DragSrcln_Head(&r.l));
    EXPECT_EQ(made, nullptr) << "no suggestion to copy";
    Sprec *one = sug("감", 13);
    made = MakeSrcln(one);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(words(made), "감");
    // The new list holds a copy, so the list and the original are freed separately.
    EXPECT_NE(DragSrcln_Head(made), one);
    EXPECT_EQ(GetSrcln_ErrorSt(made), 1);
    FreeSrcln(&made);
    FreeSprec(&one);
}

TEST(Sprec, WordsCopiesAndRules)
{
    EXPECT_EQ(MakeSprec_Word(""), nullptr) << "no suggestion has an empty word";
    EXPECT_EQ(MakeSprec_Word(nullptr), nullptr);
    EXPECT_EQ(MakeSprec_KscWord(""), nullptr);
    EXPECT_EQ(MakeSprec_Mares(nullptr), nullptr);

    Sprec *s = MakeSprec_KscWord(ksc("학교").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(DragSprec_Word(s), jsc("학교"));
    // The word itself, a shorter piece of it, and none.
    EXPECT_EQ(SetSprec_Word(s, DragSprec_Word(s)), 1);
    EXPECT_EQ(jscText(DragSprec_Word(s)), "학교");
    EXPECT_EQ(SetSprec_Word(s, DragSprec_Word(s) + 2), 1);
    // The new word lay inside the old one, so it has to be copied before the old word is released.
    EXPECT_EQ(DragSprec_Word(s), jsc("학교").substr(2));
    EXPECT_EQ(SetSprec_Word(s, ""), 1);
    // An empty word is stored as no word at all: the getter answers null and not an empty string.
    EXPECT_EQ(DragSprec_Word(s), nullptr);
    EXPECT_EQ(SetSprec_Word(s, jsc("학생").c_str()), 1);

    // Rules in order; a copy has its own rules and no links.
    Sbrule a = rule(1, 2, 3, 4), b = rule(5, 6, 7, 8);
    EXPECT_EQ(AdoptSprec_Sbrule(s, &a), 1);
    Sbrln *node = MakeSbrln_Sbrule(&b);
    // AddSprec_Sbrln links this very node, while the next call adds a copy of it. With the first
    // rule that makes three, with RuleIDs 3, 7 and 7.
    EXPECT_EQ(AddSprec_Sbrln(s, node), 1);
    EXPECT_EQ(AdoptSprec_Sbrln(s, node), 1);
    s->CmtID = 57;
    Sprec neighbour;
    InitSprec(&neighbour);
    // Linked for the moment of copying, to show that the copy does not take the link over. It is
    // cleared again at once, before s is used further.
    s->Next = &neighbour;
    Sprec *d = DupSprec(s);
    s->Next = nullptr;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(DragSprec_Word(d), jsc("학생"));
    EXPECT_NE(DragSprec_Word(d), DragSprec_Word(s));
    EXPECT_EQ(GetSprec_CmtID(d), 57);
    EXPECT_EQ(DragSprec_Next(d), nullptr);
    ASSERT_EQ(GetSprec_LinkNum(d), 3);
    expectSound(d);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(LocateSprec_Sbrln(d, i), LocateSprec_Sbrln(s, i));
        EXPECT_EQ(LocateSprec_Sbrln(d, i)->Rule.RuleID, i == 0 ? 3 : 7) << i;
    }

    // Growing from itself doubles the rules once.
    EXPECT_EQ(GrowSprec_Sbrln(d, d), 1);
    // Three rules become six. Copying must stop at the old tail, or the loop would keep running
    // into the rules it has just added.
    EXPECT_EQ(GetSprec_LinkNum(d), 6);
    expectSound(d);
    EXPECT_EQ(FindSprec_Order(d, DragSprec_Tail(d)), 6);
    // Index 6 is past the end, although the last rule has order 6: the index counts from 0, the
    // order from 1.
    EXPECT_EQ(LocateSprec_Sbrln(d, 6), nullptr);
    EXPECT_EQ(LocateSprec_Sbrln(d, -1), nullptr);

    EXPECT_EQ(UnlinkSprec_Sbrln(d, node), 0) << "a node of another suggestion";
    Sbrln *mid = LocateSprec_Sbrln(d, 2);
    EXPECT_EQ(UnlinkSprec_Sbrln(d, mid), 1);
    EXPECT_EQ(FindSprec_Order(d, mid), 0);
    // An unlinked rule belongs to the caller and must be freed by hand.
    FreeSbrln(&mid);
    Sbrln *head = DragSprec_Head(d);
    EXPECT_EQ(DelSprec_Sbrln(d, &head), 1);
    EXPECT_EQ(head, nullptr);
    // Six rules, less the one unlinked and the one deleted.
    EXPECT_EQ(GetSprec_LinkNum(d), 4);
    expectSound(d);
    EXPECT_EQ(FreeSprec_Sbrln(d), 1);
    EXPECT_EQ(GetSprec_LinkNum(d), 0);
    EXPECT_EQ(DragSprec_Head(d), nullptr);

    // Empties the suggestion but keeps the record, which is freed a few lines further down.
    EXPECT_EQ(ResetSprec(s), 1);
    EXPECT_EQ(DragSprec_Word(s), nullptr);
    EXPECT_EQ(GetSprec_LinkNum(s), 0);
    EXPECT_EQ(GetSprec_CmtID(s), 0);
    EXPECT_EQ(FreeSprec(&s), 1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(FreeSprec(&s), 1);
    EXPECT_EQ(FreeSprec(nullptr), 0);
    FreeSprec(&d);

    EXPECT_EQ(DragSprec_Word(nullptr), nullptr);
    EXPECT_EQ(GetSprec_CmtID(nullptr), 0);
    EXPECT_EQ(DupSprec(nullptr), nullptr);
    EXPECT_EQ(SetSprec_Word(nullptr, "x"), 0);
}

// Every builder, with the n-th allocation failing, fails whole: it answers 0
// or NULL, prints only the memory message, leaks nothing (the sanitizer
// build) and leaves its list as it was; with enough allocations it succeeds.
TEST(SrclnBuilders, FailedAllocationsLeaveEverythingAsItWas)
{
    const std::string memoryBox =
        ksptest::box("치명적인 메모리 오류\n메모리가 부족합니다.", "컴퓨터 사용환경 확인");
    // Source of the copies. Its last suggestion, 사과, has two rules, so the makers and the copying
    // builders must go through several allocations to finish it.
    Result src;
    src.add("학생", 2, {rule(1, -1, 9, 0)});
    src.add("사과", 2, {rule(1, 0, 8, 0), rule(1, 0, 7, 0)});
    Mares *reading = CreateMares();
    NewImportMrcln_JscString(DragMares_ci(reading), jsc("학교").c_str(), 0);
    NewImportMrcln_JscString(DragMares_fi(reading), jsc("를").c_str(), 0);

    // Each list starts as "학교"; act runs with the allocations failing, then
    // what the list holds after success is compared (after failure it must be
    // as it was).
    struct Builder {
        const char *name;
        std::function<bool(Srcln *)> act;
        std::string after;
        int tailRules; // of the last suggestion after success
        // Does nothing unless a row gives its own. The row for AppointSrcln_SprecSolo adds a
        // second suggestion, because a list of one is left as it is and would test no allocation.
        std::function<void(Result &)> setup = [](Result &) {};
    };
    const Builder builders[] = {
        {"AddSrcln_Word", [](Srcln *l) { return AddSrcln_Word(l, jsc("학생").c_str(), 2); },
         "학교|학생", 0},
        {"AddSrcln_KscWord", [](Srcln *l) { return AddSrcln_KscWord(l, ksc("학생").c_str(), 2); },
         "학교|학생", 0},
        {"AddSrcln_Mares", [&](Srcln *l) { return AddSrcln_Mares(l, reading, 2); },
         "학교|학교를", 0},
        {"AdoptSrcln_KscItem",
         [](Srcln *l) { return AdoptSrcln_KscItem(l, ksc("학생").c_str(), 501, -1, 5); },
         "학교|학생", 1},
        {"AdoptSrcln_Sprec", [&](Srcln *l) { return AdoptSrcln_Sprec(l, DragSrcln_Tail(&src.l)); },
         "학교|사과", 2},
        {"GrowSrcln_Sprec", [&](Srcln *l) { return GrowSrcln_Sprec(l, &src.l); },
         "학교|학생|사과", 2},
        {"AppointSrcln_SprecSolo",
         [](Srcln *l) { return AppointSrcln_SprecSolo(l, DragSrcln_Tail(l)); }, "학생", 1,
         [](Result &r) { r.add("학생", 0, {rule(1, 0, 1, 0)}); }},
        {"NewImportSrcln_KscString",
         [](Srcln *l) { return NewImportSrcln_KscString(l, ksc("사과").c_str()); }, "사과", 0},
    };
    for (const Builder &b : builders) {
        bool done = false;
        // Moves the failing allocation one further in every round until the builder succeeds. The
        // limit of 100 stops a builder that never does.
        for (int n = 0; n < 100 && !done; ++n) {
            Result r;
            r.add("학교");
            // Runs before the failures are switched on, so that the starting list is always
            // complete.
            b.setup(r);
            const std::string before = words(&r.l);
            // The list has a suggestion, yet its error state is set to 0 on purpose. A successful
            // addition sets it to 1, so a builder that fails midway and leaves the 1 behind is
            // caught below.
            const int errorSt = r.l.ErrorSt = 0; // to see that a failure restores it
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            done = b.act(&r.l) == 1;
            // Switched off before the results are compared, because the comparisons allocate
            // strings of their own.
            HGMemFailAfter(-1);
            std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(out, done ? "" : memoryBox) << b.name << " failing at " << n;
            // Hardest for GrowSrcln_Sprec: when copying 사과 fails, 학생 may already be added and has
            // to be taken out again, leaving 학교 alone.
            EXPECT_EQ(words(&r.l), done ? b.after : before) << b.name << " failing at " << n;
            if (done) {
                EXPECT_EQ(GetSprec_LinkNum(DragSrcln_Tail(&r.l)), b.tailRules) << b.name;
            } else {
                EXPECT_EQ(r.l.ErrorSt, errorSt) << b.name << " failing at " << n;
            }
            expectSound(&r.l);
        }
        // Fails if a builder used up its rounds without succeeding, since the checks after success
        // would then never have run.
        EXPECT_TRUE(done) << b.name;
    }
    FreeMares(&reading);

    // The lone makers.
    struct Maker {
        const char *name;
        // Makes one object, checks and frees it, and answers whether it was complete. It frees on
        // failure too, which does nothing when the pointer is null.
        std::function<bool()> make;
    } makers[] = {
        {"MakeSrcln",
         [&] {
             Srcln *made = MakeSrcln(DragSrcln_Tail(&src.l));
             // Checks the rules as well as the pointer, because a copy that lost a rule to a
             // failed allocation must not count as a success.
             bool ok = made && GetSprec_LinkNum(DragSrcln_Head(made)) == 2;
             FreeSrcln(&made);
             return ok;
         }},
        {"DupSprec",
         [&] {
             Sprec *d = DupSprec(DragSrcln_Tail(&src.l));
             bool ok = d && GetSprec_LinkNum(d) == 2;
             FreeSprec(&d);
             return ok;
         }},
        {"MakeSprec_KscWord",
         [] {
             Sprec *d = MakeSprec_KscWord(ksc("학교").c_str());
             bool ok = d != nullptr;
             FreeSprec(&d);
             return ok;
         }},
    };
    for (const Maker &m : makers) {
        bool done = false;
        for (int n = 0; n < 100 && !done; ++n) {
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            done = m.make();
            HGMemFailAfter(-1);
            std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(out, done ? "" : memoryBox) << m.name << " failing at " << n;
        }
        EXPECT_TRUE(done) << m.name;
    }
}

} // namespace
