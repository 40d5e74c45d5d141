// Debug lines of words, atoms and paragraphs, compared exactly.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "text/_toc_dpr.h"
#include "text/_toc_dwd.h"
#include "text/_toc_inf.h"

using ksptest::ksc;

namespace {

// A document that frees itself.
struct Doc {
    HGTocDoc *doc;
    // The base shows up in the printed positions: a paragraph at the start of a document with base
    // 100 is shown as (100-13).
    Doc(const std::string &text, int base) : doc(TransHGTocDocBf(text.c_str(), base))
    {
        EXPECT_NE(doc, nullptr);
    }
    ~Doc() { FreeHGTocDoc(&doc); }
    HGTocWord *word(int i) { return GetHGTocDocWord(doc, i); }
    HGTocAtom *atom(int i) { return GetHGTocDocAtom(doc, i); }
    HGTocPara *para(int i) { return GetHGTocDocPara(doc, i); }
};

using Line = std::function<int(char *, int, int)>; // (dst, mode, size)

// Runs one of the functions on a buffer of the given size and puts result and text into one
// string, so a single comparison checks both.
std::string line(const Line &f, int mode, int size = 512)
{
    // Filled with x and without an inner terminator, so the function has to end its text itself;
    // leftover x characters would show up in the comparison.
    std::string buf(static_cast<size_t>(size), 'x');
    int r = f(&buf[0], mode, size);
    std::string s = buf.c_str();
    // A failure is marked with "0:" followed by what is left in the buffer. An expected "0:" alone
    // therefore means that 0 was returned and the buffer was emptied.
    return r == 1 ? s : "0:" + s;
}

} // namespace

TEST(GetHGTocInfoString, LinesOfATokenizedText)
{
    // No line end follows here, so the last word is 가 and the word before it is the blank.
    Doc school(ksc("학교에서(1) 가"), 0);
    Doc walks(ksc("학교에 간다.\n"), 100);
    Doc two("a\nb c\n", 0);
    // The lambda keeps only the node pointer, so the documents above must outlive the table.
    auto word = [](HGTocWord *w) {
        return [w](char *d, int m, int s) { return GetHGTocWordInfoString(w, d, m, s); };
    };
    auto atom = [](HGTocAtom *a) {
        return [a](char *d, int m, int s) { return GetHGTocAtomInfoString(a, d, m, s); };
    };
    auto para = [](HGTocPara *p) {
        return [p](char *d, int m, int s) { return GetHGTocParaInfoString(p, d, m, s); };
    };
    struct Case {
        const char *what;
        Line f;
        std::string full, bare; // mode 0 and mode 1
    };
    // An atom line starts with the ranks of atom, word and paragraph; its positions are those in
    // the word and in the document. A word line gives positions in the paragraph and in the
    // document: c is (2/4), two bytes into the second line. <8-4> means 8 bytes and 4 characters.
    // A paragraph line names the first word and the one before the last, then position and length;
    // in "a\n" these two are the same word, shown once.
    const Case cases[] = {
        {"a text atom", atom(school.atom(3)), "[3/1/1] 1 (9/9)<1-1>[HCCT_NUM]", "1"},
        {"a hangul atom", atom(school.atom(1)), ksc("[1/1/1] 학교에서 (0/0)<8-4>[HCCT_HNG]"),
         ksc("학교에서")},
        {"a blank atom", atom(school.atom(5)), "[1/2/1] WBrk[HCCT_SPC](0/11)<1>", "WBrk"},
        {"a text word", word(school.word(1)), ksc("[1/1] 학교에서(1) (0/0)<11>"),
         ksc("학교에서(1)")},
        {"a blank word", word(school.word(2)), "[2/1] WBrk[HCCT_SPC](11/11)<1>", "WBrk"},
        {"a word of the second line", word(two.word(5)), "[3/2] c (2/4)<1>", "c"},
        {"a line end word", word(two.word(2)), "[2/1] WBrk[HCCT_LF](1/1)<1>", "WBrk"},
        {"the word before the last is the blank", para(school.para(1)),
         ksc("[1] 학교에서(1) ~ WBrk (0-14)"), ksc("학교에서(1) 가")},
        {"the word before the line end", para(walks.para(1)), ksc("[1] 학교에 ~ 간다. (100-13)"),
         ksc("학교에 간다.\n")},
        {"two words: the first alone", para(two.para(1)), "[1] a (0-2)", "a\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(line(c.f, 0), c.full);
        EXPECT_EQ(line(c.f, 1), c.bare);
    }
}

TEST(GetHGTocInfoString, NodesWithoutTextOrClassName)
{
    char dst[64] = "old";
    // A new word has style 1, neither text nor break, and is shown as question marks even in mode
    // 1.
    HGTocWord *unset = CreateHGTocWord();
    EXPECT_EQ(GetHGTocWordInfoString(unset, dst, 1, sizeof dst), 1);
    EXPECT_STREQ(dst, "???") << "Style 1";

    // Style 2 marks a text word. Without text it gives an empty line, and the result is still 1,
    // so an empty line is not a failure.
    SetHGTocWordStyle(unset, 2);
    EXPECT_EQ(GetHGTocWordInfoString(unset, dst, 0, sizeof dst), 1);
    EXPECT_STREQ(dst, "") << "no text";

    SetHGTocWordStyle(unset, 3);
    SetHGTocWordPos(unset, 5);
    EXPECT_EQ(GetHGTocWordInfoString(unset, dst, 0, sizeof dst), 1);
    EXPECT_STREQ(dst, "WBrk[??](5-0)") << "a break word without atoms";
    FreeHGTocWord(&unset);

    // the ellipsis is of a class without a name
    HGTocWord *dots = MakeHGTocWord(ksc("…").c_str());
    ASSERT_NE(dots, nullptr);
    // The word belongs to no paragraph, so the ranks of word and paragraph are both 0.
    EXPECT_EQ(GetHGTocAtomInfoString(dots->ChildHead, dst, 0, sizeof dst), 1);
    EXPECT_EQ(std::string(dst), ksc("[1/0/0] … (0/0)<2-1>[??]"));
    FreeHGTocWord(&dots);

    // An empty paragraph has rank 0, position -1 for not set, length 0 and no word to name.
    HGTocPara *empty = CreateHGTocPara();
    EXPECT_EQ(GetHGTocParaInfoString(empty, dst, 0, sizeof dst), 1);
    EXPECT_STREQ(dst, "[0] (-1-0)");
    FreeHGTocPara(&empty);
}

TEST(GetHGTocInfoString, ALineThatDoesNotFitGivesZero)
{
    Doc doc("ab cd\n", 0);
    const std::string full = "[1] ab ~ cd (0-6)";
    // One byte more than the text, for the terminator: 17 characters need a size of 18, and 17
    // must fail.
    int fits = static_cast<int>(full.size()) + 1;
    auto para = [&](char *d, int m, int s) { return GetHGTocParaInfoString(doc.para(1), d, m, s); };
    EXPECT_EQ(line(para, 0, fits), full);
    EXPECT_EQ(line(para, 0, fits - 1), "0:") << "dst emptied";
    // Mode 1 follows the same rule: the six bytes of the paragraph need a size of 7.
    EXPECT_EQ(line(para, 1, 7), "ab cd\n");
    EXPECT_EQ(line(para, 1, 6), "0:");
    auto word = [&](char *d, int m, int s) { return GetHGTocWordInfoString(doc.word(1), d, m, s); };
    EXPECT_EQ(line(word, 1, 3), "ab");
    EXPECT_EQ(line(word, 1, 2), "0:");
    // Atom 2 is the blank, so the four letters of WBrk are what has to fit, not the one byte of
    // its text.
    auto atom = [&](char *d, int m, int s) { return GetHGTocAtomInfoString(doc.atom(2), d, m, s); };
    EXPECT_EQ(line(atom, 1, 5), "WBrk");
    EXPECT_EQ(line(atom, 1, 4), "0:");

    char dst[8];
    // A size of 0 leaves no room even for a terminator, so it is refused like a missing node or a
    // missing buffer.
    EXPECT_EQ(GetHGTocParaInfoString(doc.para(1), dst, 0, 0), 0);
    EXPECT_EQ(GetHGTocParaInfoString(nullptr, dst, 0, sizeof dst), 0);
    EXPECT_EQ(GetHGTocWordInfoString(nullptr, dst, 0, sizeof dst), 0);
    EXPECT_EQ(GetHGTocAtomInfoString(nullptr, dst, 0, sizeof dst), 0);
    EXPECT_EQ(GetHGTocAtomInfoString(doc.atom(1), nullptr, 0, sizeof dst), 0);
}

TEST(GetHGTocParaInfoString, AWordBufferThatCannotBeAllocatedGivesZero)
{
    Doc doc("ab cd\n", 0);
    // Left without a value on purpose: the empty string expected after the first failure can only
    // come from the call.
    char dst[64];
    testing::internal::CaptureStdout(); // the out-of-memory boxes
    for (int n = 0; n < 2; ++n) {
        HGMemFailAfter(n);
        EXPECT_EQ(GetHGTocParaInfoString(doc.para(1), dst, 0, sizeof dst), 0) << n;
        // Ends the simulated shortage after each round; the last call of the test needs memory
        // again.
        HGMemFailAfter(-1);
        EXPECT_STREQ(dst, "");
    }
    testing::internal::GetCapturedStdout();
    // The same paragraph prints normally afterwards, so the failed calls have not damaged it.
    EXPECT_EQ(GetHGTocParaInfoString(doc.para(1), dst, 0, sizeof dst), 1);
}
