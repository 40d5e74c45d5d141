// Searches of a tokenized document by text, by blocks and by class, and context windows around a position.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "support/msgbox.h"
#include "support/taken.h"
#include "text/_toc_dpr.h"
#include "text/_toc_dwd.h"
#include "text/hcct_fn.h"

using ksptest::box;
using ksptest::ksc;
using ksptest::taken;

namespace {

// A document that frees itself, its nodes by their 1-based rank.
struct Doc {
    // Owned by this object and released in the destructor, so node pointers taken from it are
    // valid only while the Doc lives.
    HGTocDoc *doc;
    // The base is the position given to the first byte of the text. With base 100, positions below
    // 100 lie before the document.
    Doc(const std::string &text, int base = 0) : doc(TransHGTocDocBf(text.c_str(), base))
    {
        // ASSERT_NE returns from its function, which a constructor does not allow, so a failed
        // build is only reported here and the test goes on.
        EXPECT_NE(doc, nullptr);
    }
    ~Doc() { FreeHGTocDoc(&doc); }
    // Ranks run through the whole document and do not restart in a word or paragraph. In the text
    // of the first test, atom 9 is the 1 of the second paragraph.
    HGTocAtom *atom(int i) { return GetHGTocDocAtom(doc, i); }
    HGTocWord *word(int i) { return GetHGTocDocWord(doc, i); }
    HGTocPara *para(int i) { return GetHGTocDocPara(doc, i); }
};
} // namespace

// Atoms: 1 x, 2 (, 3 1, 4 ), 5 blank, 6 y, 7 LF, 8 (, 9 1, 10 ), 11 blank,
// 12 z, 13 LF. Words: 1 x(1), 2 blank, 3 y, 4 LF, 5 (1), 6 blank, 7 z, 8 LF.
TEST(FindHGTocData, FirstNodeWithTheTextInItsScope)
{
    // The text "1" is both atom 3 and atom 9, so the result shows where a search began and ended.
    // As a word, "(1)" is only word 5, because the first word is x(1).
    Doc d("x(1) y\n(1) z\n");
    // Holds the same text as the second paragraph of d. A node from here has matching text but
    // belongs to another tree, so it must not work as a starting point.
    Doc other("(1) z\n");
    HGTocDoc *doc = d.doc;
    HGTocPara *p1 = d.para(1), *p2 = d.para(2);
    // Results are void pointers so that atom, word and paragraph searches fit one table. They are
    // compared by address: another node with the same text would fail the row.
    struct Case {
        const char *what;
        std::function<void *()> find;
        void *found;
    };
    // A null from starts at the first node and a null to runs to the last; to itself is still
    // examined. A document search that never meets to goes on to the end: from atom 4 with to atom
    // 1 it finds atom 9. A paragraph search is stricter: with atom 9 as to, p1 gives null although
    // its own atom 3 matches.
    const Case cases[] = {
        {"an atom anywhere", [&] { return FindHGTocDocAtomData(doc, nullptr, nullptr, "1"); },
         d.atom(3)},
        {"an atom from a later one",
         [&] { return FindHGTocDocAtomData(doc, d.atom(4), nullptr, "1"); }, d.atom(9)},
        {"to before the match",
         [&] { return FindHGTocDocAtomData(doc, nullptr, d.atom(2), "1"); }, nullptr},
        {"to is the match", [&] { return FindHGTocDocAtomData(doc, nullptr, d.atom(3), "1"); },
         d.atom(3)},
        {"to never met: to the end",
         [&] { return FindHGTocDocAtomData(doc, d.atom(4), d.atom(1), "1"); }, d.atom(9)},
        {"no such atom", [&] { return FindHGTocDocAtomData(doc, nullptr, nullptr, "9"); },
         nullptr},
        {"a word anywhere", [&] { return FindHGTocDocWordData(doc, nullptr, nullptr, "(1)"); },
         d.word(5)},
        {"a word up to to", [&] { return FindHGTocDocWordData(doc, nullptr, d.word(4), "(1)"); },
         nullptr},
        {"a paragraph", [&] { return FindHGTocDocParaData(doc, nullptr, nullptr, "(1) z\n"); },
         p2},
        {"a paragraph up to to", [&] { return FindHGTocDocParaData(doc, nullptr, p1, "(1) z\n"); },
         nullptr},
        {"an atom of the paragraph",
         [&] { return FindHGTocParaAtomData(p2, nullptr, nullptr, "1"); }, d.atom(9)},
        {"the walk stays in the paragraph",
         [&] { return FindHGTocParaAtomData(p1, d.atom(4), nullptr, "1"); }, nullptr},
        {"from of another paragraph",
         [&] { return FindHGTocParaAtomData(p1, d.atom(8), nullptr, "1"); }, nullptr},
        {"to of another paragraph",
         [&] { return FindHGTocParaAtomData(p1, nullptr, d.atom(9), "1"); }, nullptr},
        {"a word of the paragraph",
         [&] { return FindHGTocParaWordData(p2, nullptr, nullptr, "z"); }, d.word(7)},
        {"not in the paragraph", [&] { return FindHGTocParaWordData(p1, nullptr, nullptr, "z"); },
         nullptr},
        {"a word from another paragraph",
         [&] { return FindHGTocParaWordData(p1, d.word(5), nullptr, "z"); }, nullptr},
        {"from of another document",
         [&] { return FindHGTocParaWordData(p2, other.word(1), nullptr, "z"); }, nullptr},
        {"NULL text", [&] { return FindHGTocDocAtomData(doc, nullptr, nullptr, nullptr); },
         nullptr},
        {"NULL document", [&] { return FindHGTocDocWordData(nullptr, nullptr, nullptr, "z"); },
         nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.find(), c.found) << c.what;
}

// A block search compares n neighbouring nodes with n nodes that start at the pattern, by their
// texts, and returns the first node of the run it finds. Unlike the searches by text, it needs
// both from and to.
TEST(FindHGTocBlock, FirstRunOfNodesWithThePatternsTexts)
{
    // The same text as in the test above, so the ranks listed there hold here too.
    Doc d("x(1) y\n(1) z\n");
    HGTocDoc *doc = d.doc;
    HGTocPara *p1 = d.para(1), *p2 = d.para(2);
    // patterns: the atoms blank, y of one word; the words blank, z; paragraphs
    HGTocWord *blankY = MakeHGTocWord(" y");
    // MakeHGTocWord keeps the blank and y in one word, while the document has them in two. A match
    // at atom 5 therefore shows that the searched side is walked across word borders. The pattern
    // is dereferenced below, so the test stops here if it is missing.
    ASSERT_NE(blankY, nullptr);
    ASSERT_EQ(blankY->ChildNum, 2);
    // Its words are q, blank, z and the line end, so word(2) with n 2 is the pattern blank, z.
    Doc words("q z\n");
    Doc paras("(1) z\n");
    // The pattern is followed only inside its own word. Atoms 8 to 11 and atoms 2 to 5 both read (
    // 1 ) blank, yet n 4 finds nothing, because the pattern's word ends after three atoms.
    HGTocAtom *paren = d.atom(8); // ( 1 ) in the word (1)
    struct Case {
        const char *what;
        std::function<void *()> find;
        void *found;
    };
    // From atom 3 the run at atom 2 is already passed, so the one at atom 8 is found; with to at
    // atom 7 that run begins too late and the result is null. In a paragraph search a to from
    // another paragraph gives null, even though ( 1 ) stands at atoms 2 to 4 of p1.
    const Case cases[] = {
        {"atoms of one word",
         [&] { return FindHGTocDocAtomBlock(doc, d.atom(1), d.atom(13), paren, 3); }, d.atom(2)},
        {"from past the first run",
         [&] { return FindHGTocDocAtomBlock(doc, d.atom(3), d.atom(13), paren, 3); }, paren},
        {"the run must begin by to",
         [&] { return FindHGTocDocAtomBlock(doc, d.atom(3), d.atom(7), paren, 3); }, nullptr},
        {"longer than the pattern",
         [&] { return FindHGTocDocAtomBlock(doc, d.atom(1), d.atom(13), paren, 4); }, nullptr},
        {"atoms across words in document order",
         [&] { return FindHGTocDocAtomBlock(doc, d.atom(1), d.atom(13), blankY->ChildHead, 2); },
         d.atom(5)},
        {"atoms across words of the paragraph",
         [&] { return FindHGTocParaAtomBlock(p1, d.atom(1), d.atom(7), blankY->ChildHead, 2); },
         d.atom(5)},
        {"atoms of another paragraph",
         [&] { return FindHGTocParaAtomBlock(p1, d.atom(1), d.atom(9), paren, 3); }, nullptr},
        {"words",
         [&] { return FindHGTocDocWordBlock(doc, d.word(1), d.word(8), words.word(2), 2); },
         d.word(6)},
        {"words of the paragraph",
         [&] { return FindHGTocParaWordBlock(p2, d.word(5), d.word(8), words.word(2), 2); },
         d.word(6)},
        {"words of another paragraph",
         [&] { return FindHGTocParaWordBlock(p1, d.word(1), d.word(5), words.word(2), 2); },
         nullptr},
        {"paragraphs", [&] { return FindHGTocDocParaBlock(doc, p1, p2, paras.para(1), 1); }, p2},
        {"paragraphs of the document itself",
         [&] { return FindHGTocDocParaBlock(doc, p1, p2, p1, 2); }, p1},
        {"from required", [&] { return FindHGTocDocAtomBlock(doc, nullptr, d.atom(13), paren, 3); },
         nullptr},
        {"to required",
         [&] { return FindHGTocDocWordBlock(doc, d.word(1), nullptr, d.word(1), 1); }, nullptr},
        {"n at least 1", [&] { return FindHGTocDocParaBlock(doc, p1, p2, p1, 0); }, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.find(), c.found) << c.what;
    // No document owns this word, so it is freed by hand, and only after the loop, because the
    // rows read its ChildHead when they run.
    FreeHGTocWord(&blankY);
}

// Atoms: 1 ab, 2 blank, 3 cd, 4 LF, 5 12, 6 blank, 7 34, 8 LF.
TEST(IsSameStyleHGTocDocAtom, EveryAtomOfTheRangeHasTheClass)
{
    // ab and cd share one class and 12 and 34 another, with a blank and line ends between them as
    // break atoms.
    Doc d("ab cd\n12 34\n");
    struct Case {
        const char *what;
        int atom, from, to, flag;
        int result;
    };
    // With flag 1 the blank between ab and cd counts as a difference; with flag 0 breaks are
    // skipped and only text atoms are compared. The result also needs at least one match: starting
    // at the last line end, atom 8, nothing is compared and the answer is 0, while starting at 34
    // gives 1 although to is never met.
    const Case cases[] = {
        {"a blank differs under flag 1", 1, 1, 3, 1, 0},
        {"breaks passed over otherwise", 1, 1, 3, 0, 1},
        {"a break atom as to ends the walk", 1, 1, 2, 0, 1},
        {"a differing text atom", 1, 1, 5, 0, 0},
        {"digits", 5, 5, 7, 0, 1},
        {"the document ends before to, an atom matched", 7, 7, 1, 0, 1},
        {"the document ends before to, none matched", 1, 8, 1, 0, 0},
        {"one atom", 3, 3, 3, 1, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsSameStyleHGTocDocAtom(d.atom(c.atom), d.atom(c.from), d.atom(c.to), c.flag),
                  c.result)
            << c.what;
    // Each of the three atoms is required; a null in any place gives 0.
    EXPECT_EQ(IsSameStyleHGTocDocAtom(nullptr, d.atom(1), d.atom(1), 1), 0);
    EXPECT_EQ(IsSameStyleHGTocDocAtom(d.atom(1), nullptr, d.atom(1), 1), 0);
    EXPECT_EQ(IsSameStyleHGTocDocAtom(d.atom(1), d.atom(1), nullptr, 1), 0);
}

// Atoms: 1 가, 2 blank, 3 나, 4 CRLF / 5 CRLF / 6 다, 7 period. The whole
// style is compared, custom bits included, across paragraphs up to and
// including the limit.
TEST(FindHGTocDocAtomStyle, FirstAtomOfTheStyleUpToTheLimit)
{
    Doc d(ksc("가 나\r\n\r\n다."));
    // Sets a bit above the class value, so the style no longer equals HCCT_HNG although its class
    // part is unchanged.
    const int custom = (1 << 16) | HCCT_HNG;
    // The rows below depend on this change: a search for HCCT_HNG from atom 2 now passes over atom
    // 3 and ends at atom 6.
    ASSERT_EQ(SetHGTocAtomStyle(d.atom(3), custom), 1);
    struct Case {
        const char *what;
        // Ranks start at 1, which leaves 0 free to stand for a null pointer.
        int from, limit; // 0: NULL
        int style;
        int atom; // 0: none
    };
    // The starting atom is examined too, so a period sought from atom 7 is found there. From atom
    // 2, limit 6 finds atom 6 and limit 5 finds nothing. A limit that lies before the start is
    // never reached, so from atom 6 with limit 1 the search goes on to atom 7.
    const Case cases[] = {
        {"from the first atom", 0, 0, HCCT_HNG, 1},
        {"from a given atom, across paragraphs", 2, 0, HCCT_HNG, 6},
        {"the custom bits count", 2, 0, custom, 3},
        {"from itself", 7, 0, HCCT_PRD, 7},
        {"the limit is included", 2, 6, HCCT_HNG, 6},
        {"nothing up to the limit", 2, 5, HCCT_HNG, 0},
        {"a limit before from is never met", 6, 1, HCCT_PRD, 7},
        {"a style no atom has", 0, 0, HCCT_QST, 0},
        {"the class alone does not match custom bits", 3, 4, HCCT_HNG, 0},
    };
    // Turns the ranks of a row into pointers, for the arguments and the expected result alike.
    auto at = [&](int i) { return i ? d.atom(i) : nullptr; };
    for (const Case &c : cases)
        EXPECT_EQ(FindHGTocDocAtomStyle(d.doc, at(c.from), at(c.limit), c.style), at(c.atom))
            << c.what;
    EXPECT_EQ(FindHGTocDocAtomStyle(nullptr, d.atom(1), nullptr, HCCT_HNG), nullptr);
}

// "one two three four five\n": one 0, two 4, three 8, four 14, five 19.
TEST(CatchHGTocDocContent, WholeAtomsAroundTheKey)
{
    // 24 bytes with the line end. The key of the first four rows is "three", 5 bytes from position
    // 8.
    const std::string kText = "one two three four five\n";
    // Twelve bytes of Hangul without a blank, so there is no word border at which the end of a
    // window could be cut.
    const std::string hangul = ksc("가나다라마바\n"); // one atom
    struct Case {
        const char *what;
        std::string text;
        // before and after are the bytes asked for on each side of the key. The call overwrites
        // them with the bytes it kept, which are compared with keptBefore and keptAfter.
        int pos, keyLen, before, after;
        std::string window; // "(null)": none
        int keptBefore, keptAfter;
        int base = 0; // of the document's positions
    };
    // Row 1 asks for bytes 0 to 18 and gets 4 to 17: "one " and the blank after four are dropped,
    // leaving 4 and 5. In row 2 the start falls inside two and moves back to its beginning, so 4
    // bytes are kept where 3 were asked; the end falls inside four, which is dropped with its
    // blank. In the Hangul row the end at byte 7 would split a character and moves to 6. Null
    // results leave both counts as they were.
    const Case cases[] = {
        {"from the first byte, trimmed to whole words", kText, 8, 5, 8, 6, "two three four", 4,
         5},
        {"widened to the atom before: no trim at the start", kText, 8, 5, 3, 3, "two three", 4,
         0},
        {"begun at the blank that ends where the window begins", kText, 8, 5, 4, 6,
         " two three four", 5, 5},
        {"before past pos: from the document's first byte", kText, 8, 5, 100, 100, kText, 8, 11},
        {"no blank after the key: a byte count, whole characters", hangul, 2, 2, 0, 3,
         ksc("가나다"), 2, 2},
        {"32,757 bytes", kText, 0, 3, 0, 32754, kText, 0, 21},
        {"32,758 bytes", kText, 0, 3, 0, 32755, "(null)", 0, 32755},
        {"a key before the document's text", "ab\n", 5, 1, 0, 1, "(null)", 0, 1, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Doc d(c.text, c.base);
        // The call writes through these pointers, so it gets copies and the row keeps the
        // requested values for the length check below.
        int before = c.before, after = c.after;
        // The message box is written to standard output. Capture starts before the call and ends
        // before the checks, so a row sees only its own output.
        testing::internal::CaptureStdout();
        std::string got = taken(CatchHGTocDocContent(d.doc, c.pos, c.keyLen, &before, &after));
        std::string shown = testing::internal::GetCapturedStdout();
        EXPECT_EQ(got, c.window);
        EXPECT_EQ(before, c.keptBefore);
        EXPECT_EQ(after, c.keptAfter);
        // Summed as long long so that large counts cannot overflow an int. The limit lies between
        // the two long rows: 0 + 3 + 32754 is accepted, 0 + 3 + 32755 is refused.
        bool tooLong = static_cast<long long>(c.before) + c.keyLen + c.after >= 32758;
        // Only the length limit shows a box; the row whose key lies before the document also gives
        // null, but silently.
        EXPECT_EQ(shown, tooLong ? box("처리할 내용이 버퍼용량을 초과했습니다.",
                                       "CatchHGTocDocContent()")
                                 : "");
    }
    // Each call below breaks one argument and must give null: document, position, key length, a
    // negative count on either side, or a missing count pointer.
    Doc d(kText);
    int before = 0, after = 0, negative = -1;
    EXPECT_EQ(CatchHGTocDocContent(nullptr, 0, 1, &before, &after), nullptr);
    EXPECT_EQ(CatchHGTocDocContent(d.doc, -1, 1, &before, &after), nullptr);
    EXPECT_EQ(CatchHGTocDocContent(d.doc, 0, 0, &before, &after), nullptr);
    EXPECT_EQ(CatchHGTocDocContent(d.doc, 0, 1, &negative, &after), nullptr);
    EXPECT_EQ(CatchHGTocDocContent(d.doc, 0, 1, &before, &negative), nullptr);
    EXPECT_EQ(CatchHGTocDocContent(d.doc, 0, 1, nullptr, &after), nullptr);
    EXPECT_EQ(CatchHGTocDocContent(d.doc, 0, 1, &before, nullptr), nullptr);
}

TEST(CatchHGTocDocVisualContent, ShowsParagraphBreaksAsMarks)
{
    Doc d("ab\ncd\n");
    int before = 0, after = 10;
    // Taken from the function that supplies the marks, so the test does not depend on how a line
    // end is displayed.
    const std::string mark = HGDragNonVisHccTypeRepVis(HCCT_LF);
    EXPECT_EQ(taken(CatchHGTocDocVisualContent(d.doc, 0, 2, &before, &after)),
              "ab" + mark + "cd" + mark);
    // Counts bytes of the document, not of the displayed text: the line end, c, d and the second
    // line end make 4, however long the marks are.
    EXPECT_EQ(after, 4);
    testing::internal::CaptureStdout(); // the out-of-memory boxes
    // Makes memory run out at two different points of the call; both must end in null.
    for (int n = 0; n < 2; ++n) {
        // Set again in each round because the call may have changed both counts.
        before = 0;
        after = 10;
        HGMemFailAfter(n);
        EXPECT_EQ(CatchHGTocDocVisualContent(d.doc, 0, 2, &before, &after), nullptr) << n;
        // Turns the simulated shortage off again, so that nothing outside the tested call is
        // affected.
        HGMemFailAfter(-1);
    }
    testing::internal::GetCapturedStdout();
}
