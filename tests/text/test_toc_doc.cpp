// Tokenizer documents: paragraphs and words as tables of rows, walks, positions and random text.
#include <climits>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "text/_toc_doc.h"
#include "text/_toc_dpr.h"
#include "text/_toc_dwd.h"
#include "text/_toc_sen.h"
#include "text/filt_fun.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// One expected word. In the tables below pos counts bytes from the start of the paragraph, and
// style is 2 for a word of text and 3 for a blank, tab or single line end; a run of several equal
// line ends has 2 as well.
struct WordRow {
    std::string text;
    int pos, style;
};

// One expected paragraph. Its pos includes the base given to the builder, while the pos of its
// words starts again at 0: "가 나" built at base 10 is a paragraph at 10 with words at 0, 2 and 3.
struct ParaRow {
    int pos, len;
    std::vector<WordRow> words;
};

// Writes the whole tree on one line for failure messages. Word bytes go through hex(), since they
// may be line ends, control bytes or two-byte characters that would garble the output. The doc
// must not be null.
std::string describe(HGTocDoc *doc)
{
    std::string s;
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next) {
        s += "{P@" + std::to_string(p->Pos) + " len " + std::to_string(p->Len) + ":";
        for (HGTocWord *w = p->ChildHead; w; w = w->Next)
            s += " [" + hex(w->Data) + " @" + std::to_string(w->Pos) + " s" +
                 std::to_string(w->Style) + "]";
        s += "}";
    }
    return s;
}

// Walks the list of paragraphs and the table side by side. An ASSERT in here leaves just this
// helper, so the calling test goes on and still frees its document.
void expectParas(HGTocDoc *doc, const std::vector<ParaRow> &paras, const std::string &what)
{
    SCOPED_TRACE(what + " gave " + describe(doc));
    // The counts are compared first and fatally, because the walk takes its length from the table
    // and would otherwise step past the end of a shorter list.
    ASSERT_EQ(doc->ChildNum, static_cast<int>(paras.size()));
    HGTocPara *p = doc->ChildHead;
    int pid = 1;
    for (const ParaRow &row : paras) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Pos, row.pos);
        EXPECT_EQ(p->Len, row.len);
        // IDs start at 1 and follow list order; word IDs start again at 1 in the next paragraph.
        EXPECT_EQ(p->ID, pid++);
        EXPECT_EQ(p->Origin, doc);
        // This has to be fatal too: the word loop reads w without a null test and relies on the
        // list being as long as the row.
        ASSERT_EQ(p->ChildNum, static_cast<int>(row.words.size()));
        HGTocWord *w = p->ChildHead;
        int wid = 1;
        for (const WordRow &wr : row.words) {
            EXPECT_EQ(std::string(w->Data), wr.text);
            EXPECT_EQ(w->Pos, wr.pos);
            EXPECT_EQ(w->Style, wr.style);
            EXPECT_EQ(w->ID, wid++);
            EXPECT_EQ(w->Origin, p);
            w = w->Next;
        }
        p = p->Next;
    }
}

// The fields every node of the tree has.
template <typename Node>
void expectSameNode(const Node *got, const Node *want)
{
    // Data may be null, and a std::string cannot be made from a null pointer, so null gets a text
    // of its own that also keeps it apart from an empty string.
    auto text = [](const char *s) { return s ? hex(s) : std::string("<null>"); };
    EXPECT_EQ(text(got->Data), text(want->Data));
    EXPECT_EQ(got->ID, want->ID);
    EXPECT_EQ(got->Len, want->Len);
    EXPECT_EQ(got->Pos, want->Pos);
    EXPECT_EQ(got->Style, want->Style);
    EXPECT_EQ(got->CustSt, want->CustSt);
}

// Whether two trees hold the same nodes, field for field, below the root.
void expectSameTree(HGTocDoc *got, HGTocDoc *want)
{
    // The loops below test just the pointer into got and move want along with it, so unequal child
    // counts must stop the comparison at each level. The root's own Data and Pos are left out: one
    // builder stores the text in the root and the other leaves Data null.
    ASSERT_EQ(got->ChildNum, want->ChildNum);
    EXPECT_EQ(got->Len, want->Len);
    EXPECT_EQ(got->WordNum, want->WordNum);
    EXPECT_EQ(got->AtomNum, want->AtomNum);
    for (HGTocPara *p = got->ChildHead, *q = want->ChildHead; p; p = p->Next, q = q->Next) {
        expectSameNode(p, q);
        EXPECT_EQ(p->AtomNum, q->AtomNum);
        ASSERT_EQ(p->ChildNum, q->ChildNum);
        for (HGTocWord *w = p->ChildHead, *v = q->ChildHead; w; w = w->Next, v = v->Next) {
            expectSameNode(w, v);
            ASSERT_EQ(w->ChildNum, v->ChildNum);
            for (HGTocAtom *x = w->ChildHead, *y = v->ChildHead; x; x = x->Next, y = y->Next) {
                expectSameNode(x, y);
                EXPECT_EQ(x->CharNum, y->CharNum);
            }
        }
    }
}

} // namespace

// Splits a text after its line ends and checks the tree against a table. The line end stays in the
// paragraph it closes, as its last word, so an empty line is still a paragraph with one word. A CR
// LF counts as one line end, while a lone CR, a lone LF and 0x1a each end a line too.
TEST(TransHGTocDocBf, OneParagraphPerLine)
{
    struct Case {
        std::string text;
        int base;
        std::vector<ParaRow> paras;
        // Totals over the document. Atoms outnumber words where a word mixes classes: in the
        // second case "다." is one word of two atoms, so 4 + 1 + 1 words hold 4 + 1 + 2 atoms.
        int wordNum, atomNum;
    } cases[] = {
        {ksc("가 나\r\n다"), 0,
         {{0, 7, {{ksc("가"), 0, 2}, {" ", 2, 3}, {ksc("나"), 3, 2}, {"\r\n", 5, 3}}},
          {7, 2, {{ksc("다"), 0, 2}}}},
         5, 5},
        {ksc("가 나\r\n\r\n다."), 0,
         {{0, 7, {{ksc("가"), 0, 2}, {" ", 2, 3}, {ksc("나"), 3, 2}, {"\r\n", 5, 3}}},
          {7, 2, {{"\r\n", 0, 3}}},
          {9, 3, {{ksc("다."), 0, 2}}}},
         6, 7},
        {"\n", 0, {{0, 1, {{"\n", 0, 3}}}}, 1, 1},
        {"a  b", 0, {{0, 4, {{"a", 0, 2}, {"  ", 1, 3}, {"b", 3, 2}}}}, 3, 3},
        {"a \tb", 0,
         {{0, 4, {{"a", 0, 2}, {" ", 1, 3}, {"\t", 2, 3}, {"b", 3, 2}}}}, 4, 4},
        {" a", 0, {{0, 2, {{" ", 0, 3}, {"a", 1, 2}}}}, 2, 2},
        {ksc("학교에 간다.") + "\n", 0,
         {{0, 13, {{ksc("학교에"), 0, 2}, {" ", 6, 3}, {ksc("간다."), 7, 2}, {"\n", 12, 3}}}},
         4, 5},
        {ksc("가 나"), 10, {{10, 5, {{ksc("가"), 0, 2}, {" ", 2, 3}, {ksc("나"), 3, 2}}}}, 3, 3},
        {"a\rb\x1a" "c", 5,
         {{5, 2, {{"a", 0, 2}, {"\r", 1, 3}}},
          {7, 2, {{"b", 0, 2}, {"\x1a", 1, 3}}},
          {9, 1, {{"c", 0, 2}}}},
         5, 5},
        {"a\n\n", 0, {{0, 2, {{"a", 0, 2}, {"\n", 1, 3}}}, {2, 1, {{"\n", 0, 3}}}}, 3, 3},
    };
    for (const Case &c : cases) {
        HGTocDoc *doc = TransHGTocDocBf(c.text.c_str(), c.base);
        ASSERT_NE(doc, nullptr) << hex(c.text);
        expectParas(doc, c.paras, hex(c.text));
        EXPECT_EQ(doc->WordNum, c.wordNum) << hex(c.text);
        EXPECT_EQ(doc->AtomNum, c.atomNum) << hex(c.text);
        // Len counts the bytes of the text and leaves the base out: "가 나" at base 10 has Len 5 and
        // Pos 10.
        EXPECT_EQ(doc->Len, static_cast<int>(c.text.size()));
        EXPECT_EQ(doc->Pos, c.base);
        EXPECT_EQ(doc->Style, 3);
        EXPECT_EQ(doc->ID, 0);
        // This builder keeps no copy of the text in the root; the text is found in the paragraphs.
        EXPECT_EQ(doc->Data, nullptr);
        FreeHGTocDoc(&doc);
    }
    // Without text there is no document at all, rather than one without paragraphs, so callers
    // must test for null.
    EXPECT_EQ(TransHGTocDocBf("", 0), nullptr);
    EXPECT_EQ(TransHGTocDocBf(nullptr, 0), nullptr);
}

TEST(HGTocPara, LineEndEndsTheWordsOfAParagraph)
{
    // the rest of a text after its first line end stays in Data, without words
    HGTocPara *para = MakeHGTocPara("a b\ncd");
    ASSERT_NE(para, nullptr);
    EXPECT_STREQ(para->Data, "a b\ncd");
    // The four words are "a", " ", "b" and the line end. Len is their sum, 4, although Data holds
    // seven characters with the "cd" after the line end, so Len and strlen(Data) may differ for a
    // paragraph made this way.
    EXPECT_EQ(para->ChildNum, 4);
    EXPECT_EQ(para->Len, 4);
    // Four bytes of Len and the terminator; the buffer is the caller's, and a getter that copied
    // the whole of Data would run over it.
    char buf[5];
    EXPECT_EQ(GetHGTocParaData(para, buf), 1);
    EXPECT_STREQ(buf, "a b\n") << "the getter copies at most Len bytes";
    FreeHGTocPara(&para);

    // a run of one line end is one break word, of one atom per line end
    struct Run {
        const char *text;
        std::vector<WordRow> words;
        int atoms; // of the last word
    } runs[] = {
        {"a\n\n\nb", {{"a", 0, 2}, {"\n\n\n", 1, 2}}, 3},
        {"\r\n\r\nb", {{"\r\n\r\n", 0, 2}}, 2},
        {"a\r\r\n", {{"a", 0, 2}, {"\r", 1, 3}}, 1},
        {"a  \tb\x1a\x1a", {{"a", 0, 2}, {"  ", 1, 3}, {"\t", 3, 3}, {"b", 4, 2}, {"\x1a", 5, 3}}, 1},
    };
    // Only equal line ends next to each other join: in "a\r\r\n" the lone CR is followed by a CR
    // LF, so the word ends after one byte. Two 0x1a bytes do not join either, and the paragraph
    // ends after the first.
    for (const Run &r : runs) {
        HGTocPara *p = MakeHGTocPara(r.text);
        ASSERT_NE(p, nullptr) << hex(r.text);
        // Fatal, as the loop over the row reads w without a null test.
        ASSERT_EQ(p->ChildNum, static_cast<int>(r.words.size())) << hex(r.text);
        HGTocWord *w = p->ChildHead;
        for (const WordRow &row : r.words) {
            EXPECT_EQ(std::string(w->Data), row.text) << hex(r.text);
            EXPECT_EQ(w->Pos, row.pos) << hex(r.text);
            EXPECT_EQ(w->Style, row.style) << hex(r.text);
            w = w->Next;
        }
        // The last word is the line end. For "a\n\n\nb" it is one word of three atoms, which shows
        // that a run is joined at word level but not at atom level.
        EXPECT_EQ(p->ChildTail->ChildNum, r.atoms) << hex(r.text);
        FreeHGTocPara(&p);
    }

    struct Case {
        std::string text;
        int result;
        const char *out; // NULL: *out stays NULL
    } cases[] = {
        {ksc("가 나\r\n"), 1, "가 나"},
        {ksc("가 나"), 1, "가 나"},
        {"\r\n", 1, nullptr},
        {ksc("가.\n"), 1, "가."},
    };
    for (const Case &c : cases) {
        HGTocPara *p = MakeHGTocPara(c.text.c_str());
        ASSERT_NE(p, nullptr);
        char *out = nullptr;
        // Takes the paragraph's text without its closing line end. A paragraph that is nothing but
        // a line end still returns 1 and leaves out null, so a caller cannot take success as proof
        // of a string.
        EXPECT_EQ(PushHGTocParaData_NotParaBreak(p, &out), c.result) << hex(c.text);
        // The expected text is kept as a plain pointer in the table, to tell null from a string,
        // and so is converted here.
        if (c.out)
            EXPECT_EQ(out ? std::string(out) : "<null>", ksc(c.out)) << hex(c.text);
        else
            EXPECT_EQ(out, nullptr) << hex(c.text);
        // The string belongs to the caller, apart from the paragraph, and is released separately.
        HGMemFree(out);
        FreeHGTocPara(&p);
    }
}

// Measures the first sentence in bytes, its closing mark included and the blank after it left out:
// "학교에 간다. 그리고" gives 6 + 1 + 5 = 12. A mark closes a sentence only when hangul came before it, so
// "Hello. World." runs to the end of the text, all 13 bytes. A line end closes the unit even
// without hangul.
TEST(GetHGTocSenUnitInfo, EndsTheFirstSentence)
{
    struct Case {
        std::string text;
        // The two rows with 0x1a differ in mode alone: with 1 the unit ends after that byte, 3 of
        // 5 bytes, and with 0 it runs on to the end of the text.
        int mode, result, len;
    } cases[] = {
        {ksc("학교에 간다. 그리고"), 1, 1, 12},
        {"Hello. World.", 1, 1, 13},           // no hangul before the marks
        {ksc("값은 3.5이다"), 1, 1, 12},        // a full stop between digits
        {ksc("값은 (약)3.5이다. 다음"), 1, 1, 17},
        {ksc("정말? 네"), 1, 1, 5},
        {ksc("가나\r\n다"), 1, 1, 6},
        {"ab\ncd.", 1, 1, 3},
        {ksc("Wow! ㅋㅋ! 네"), 1, 1, 10},       // jamo count as hangul
        {ksc("가.a"), 1, 1, 4},
        {ksc("가.가"), 1, 1, 5},
        {ksc("가.!"), 1, 1, 3},
        {ksc("가."), 1, 1, 3},
        {ksc("!가"), 1, 1, 3},
        {ksc("가\x1a나"), 1, 1, 3},
        {ksc("가\x1a나"), 0, 1, 5},
        {"", 1, 0, 0},
    };
    for (const Case &c : cases) {
        // A value no call gives, so that the check on len also proves it was written; the empty
        // text returns 0 and still sets len to 0.
        int len = -9;
        EXPECT_EQ(GetHGTocSenUnitInfo(c.text.c_str(), &len, 1, c.mode), c.result) << hex(c.text);
        EXPECT_EQ(len, c.len) << hex(c.text);
    }
    int len;
    EXPECT_EQ(GetHGTocSenUnitInfo(nullptr, &len, 1, 1), 0);
    EXPECT_EQ(GetHGTocSenUnitInfo("a", nullptr, 1, 1), 0);
}

// Builds a document from the first sentence alone, as a single paragraph, and checks its words,
// atoms and absolute positions, then compares it with the line builder on the same bytes.
TEST(TransHGTocDocBf_SenUnit, TokenizesOnlyTheFirstUnit)
{
    std::string text = ksc("값은 (약)3.5이다. 다음");
    // Guards the numbers below: two bytes a syllable give 17 up to and with the second full stop,
    // then a blank and four more bytes.
    ASSERT_EQ(text.size(), 22u);
    HGTocDoc *doc = TransHGTocDocBf_SenUnit(text.c_str(), 100, 1);
    ASSERT_NE(doc, nullptr);
    // Unlike the line builder, this one keeps the text of the unit in the root, cut at the unit's
    // end.
    EXPECT_EQ(std::string(doc->Data), text.substr(0, 17));
    EXPECT_EQ(doc->Style, 3);
    EXPECT_EQ(doc->Pos, 100);
    expectParas(doc,
                {{100, 17, {{ksc("값은"), 0, 2}, {" ", 4, 3}, {ksc("(약)3.5이다."), 5, 2}}}},
                "sentence unit");
    EXPECT_EQ(doc->WordNum, 3);
    // One atom for the first word, one for the blank and the eight listed below for the third
    // word.
    EXPECT_EQ(doc->AtomNum, 10);
    EXPECT_EQ(doc->Len, 17);

    HGTocWord *third = doc->ChildHead->ChildTail;
    // Atom positions count from the start of the word, and the class is stored in Style. Syllables
    // in a row form one atom, so "이다" takes bytes 7 to 10 and the full stop is at 11. The stop in
    // "3.5" is an atom of its own but does not split the word.
    struct Atom {
        std::string text;
        int cls, pos;
    } atoms[] = {{"(", 34, 0}, {ksc("약"), 11, 1}, {")", 35, 3}, {"3", 14, 4},
                 {".", 52, 5}, {"5", 14, 6},      {ksc("이다"), 11, 7}, {".", 52, 11}};
    HGTocAtom *a = third->ChildHead;
    for (const Atom &row : atoms) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(std::string(a->Data), row.text);
        EXPECT_EQ(a->Style, row.cls) << hex(row.text);
        EXPECT_EQ(a->Pos, row.pos) << hex(row.text);
        a = a->Next;
    }
    EXPECT_EQ(a, nullptr);
    HGTocAtom *ida = GetHGTocWordAtom(third, 7);
    // An absolute position is the sum along the path to the root: paragraph 100, word 5, atom 7.
    EXPECT_EQ(GetHGTocAtomAbsPos(ida), 112);
    EXPECT_EQ(GetHGTocAtomAbsPos(doc->ChildHead->ChildHead->ChildHead), 100);
    EXPECT_EQ(GetHGTocWordAbsPos(third), 105);
    // the ( is the word's first atom: links stop at the word
    EXPECT_EQ(CheckHGTocWordAtom_PreKwdParenType(third, GetHGTocWordAtom(third, 4)), nullptr);
    FreeHGTocDoc(&doc);

    EXPECT_EQ(TransHGTocDocBf_SenUnit("", 0, 1), nullptr);
    EXPECT_EQ(TransHGTocDocBf_SenUnit(nullptr, 0, 1), nullptr);
    // The bytes after the question mark, line end included, leave no trace in the tree: one word
    // of two atoms.
    doc = TransHGTocDocBf_SenUnit(ksc("정말? 네\n").c_str(), 0, 1);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(std::string(doc->Data), ksc("정말?"));
    EXPECT_EQ(doc->ChildNum, 1);
    EXPECT_EQ(doc->WordNum, 1);
    EXPECT_EQ(doc->AtomNum, 2);
    FreeHGTocDoc(&doc);

    // units of many atoms, and ones of a text whose bytes go on after them
    struct Unit {
        std::string text;
        // Bytes of the first unit. The second row has 36 single characters with 35 blanks between
        // them and a CR LF, 73 in all; in the third a lone CR ends the unit, so the CR LF after it
        // stays out.
        size_t len;
    } units[] = {
        {std::string(70, '(') + ksc("가. b"), 73},
        {"a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9\r\n-", 73},
        {ksc("가") + "\r\r\n", 3},
        {ksc("가") + "\xb0\n", 4},
        {ksc("가") + "?\xb0\xa1", 3},
    };
    // The unit cut from the longer text must match a document built from a copy that ends there.
    // This shows that the bytes after the unit have no influence on how its last atoms are formed,
    // even when a two-byte character follows at once.
    for (const Unit &u : units) {
        SCOPED_TRACE(hex(u.text));
        HGTocDoc *unit = TransHGTocDocBf_SenUnit(u.text.c_str(), 7, 1);
        HGTocDoc *fresh = TransHGTocDocBf(u.text.substr(0, u.len).c_str(), 7);
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(std::string(unit->Data), u.text.substr(0, u.len));
        expectSameTree(unit, fresh);
        FreeHGTocDoc(&unit);
        FreeHGTocDoc(&fresh);
    }
}

// Walks one tree of three paragraphs in both directions and by index. The middle paragraph is a
// bare line end, which makes the steps cross two paragraph borders in a row.
TEST(HGTocDocWalk, NavigationAcrossWordsAndParagraphs)
{
    // paragraphs: [가][ ][나][CRLF] / [CRLF] / [다.]
    HGTocDoc *doc = TransHGTocDocBf(ksc("가 나\r\n\r\n다.").c_str(), 0);
    ASSERT_NE(doc, nullptr);
    std::vector<HGTocAtom *> atoms;
    for (HGTocAtom *a = GetHGTocDocHeadAtom(doc); a; a = GetHGTocDocNextAtom(a))
        atoms.push_back(a);
    ASSERT_EQ(atoms.size(), 7u);
    // The blank, atoms[1], gets no name. The pointers stay valid as long as doc does, since they
    // point into its tree.
    HGTocAtom *ga = atoms[0], *na = atoms[2], *crlf1 = atoms[3], *crlf2 = atoms[4],
              *da = atoms[5], *dot = atoms[6];
    EXPECT_EQ(GetHGTocDocTailAtom(doc), dot);
    EXPECT_EQ(GetHGTocDocNextAtom(dot), nullptr);
    EXPECT_EQ(GetHGTocDocPrevAtom(da), crlf2);
    EXPECT_EQ(GetHGTocDocPrevAtom(crlf2), crlf1);
    EXPECT_EQ(GetHGTocDocPrevAtom(ga), nullptr);
    // The paragraph walk stops at the paragraph's last atom, where the document walk would go on
    // to the next paragraph.
    EXPECT_EQ(GetHGTocParaNextAtom(crlf1), nullptr);
    EXPECT_EQ(GetHGTocParaPrevAtom(na), atoms[1]);
    EXPECT_EQ(GetHGTocAtomParaBreak(ga), crlf1);
    // The end of the document is its last atom whatever its class, here a full stop.
    EXPECT_EQ(GetHGTocAtomDocBreak(ga), dot);
    EXPECT_EQ(GetHGTocAtomWordBreak(da), dot);
    EXPECT_EQ(GetHGTocAtomRoot(da), doc);
    EXPECT_EQ(GetHGTocAtomParaID(da), 3);
    EXPECT_EQ(GetHGTocAtomWordID(na), 3);

    // Real atoms are those that are not blanks or line ends, so the step from "나" skips both CR
    // LFs. The second argument bounds the search, and null as the bound finds nothing.
    EXPECT_EQ(GetHGTocDocNextRealAtom(na, dot), da);
    EXPECT_EQ(GetHGTocDocNextRealAtom(ga, dot), na);
    EXPECT_EQ(GetHGTocDocNextRealAtom(na, crlf2), nullptr) << "limit reached on a break";
    EXPECT_EQ(GetHGTocDocNextRealAtom(dot, dot), nullptr);
    EXPECT_EQ(GetHGTocDocNextRealAtom(na, nullptr), nullptr);
    // Backwards the same holds: from "다" over both line ends to "나", while a bound on the blank
    // right before "나" gives null.
    EXPECT_EQ(GetHGTocDocPrevRealAtom(da, ga), na);
    EXPECT_EQ(GetHGTocDocPrevRealAtom(na, atoms[1]), nullptr);

    HGTocWord *lastWord = GetHGTocDocTailWord(doc);
    EXPECT_EQ(GetHGTocDocPrevWord(lastWord), crlf2->Origin);
    EXPECT_EQ(GetHGTocDocNextWord(crlf1->Origin), crlf2->Origin);
    EXPECT_EQ(GetHGTocDocNextWord(lastWord), nullptr);
    EXPECT_EQ(GetHGTocDocHeadWord(doc), ga->Origin);

    // Indexes start at 1. Below that the result is null, but past the end it is the last node, so
    // a null test does not catch an index that is too large. There are seven atoms and six words:
    // index 7 is the last atom, and for words it is already clamped.
    struct Index {
        int index;
        HGTocAtom *atom;
        HGTocWord *word;
    } byIndex[] = {
        {-1, nullptr, nullptr}, {0, nullptr, nullptr},     {1, ga, ga->Origin},
        {4, crlf1, crlf1->Origin}, {5, crlf2, crlf2->Origin}, {6, da, lastWord},
        {7, dot, lastWord},     {99, dot, lastWord},
    };
    for (const Index &c : byIndex) {
        EXPECT_EQ(GetHGTocDocAtom(doc, c.index), c.atom) << c.index;
        EXPECT_EQ(GetHGTocDocWord(doc, c.index), c.word) << c.index;
    }
    EXPECT_EQ(GetHGTocParaAtom(doc->ChildHead, 3), na);
    // The paragraph lookup clamps in the same way: index 9 of four atoms gives the fourth.
    EXPECT_EQ(GetHGTocParaAtom(doc->ChildHead, 9), crlf1);
    EXPECT_EQ(GetHGTocDocPara(doc, 2), crlf2->Origin->Origin);

    // One pointer serves all the calls that follow. A call leaves just its own text there and adds
    // nothing to the earlier one, and a single free at the end is enough.
    char *out = nullptr;
    EXPECT_EQ(PushHGTocDocAtomString(ga, dot, &out, 0), 1);
    EXPECT_EQ(std::string(out), ksc("가나다."));
    // With 0 the blanks and line ends are left out, 2 + 2 + 2 + 1 = 7 bytes; with 1 the blank and
    // both CR LFs come on top, 12 bytes.
    EXPECT_EQ(GetHGTocDocAtomStringLen(ga, dot, 0), 7);
    EXPECT_EQ(GetHGTocDocAtomStringLen(ga, dot, 1), 12);
    EXPECT_EQ(PushHGTocDocAtomString(ga, dot, &out, 1), 1);
    EXPECT_EQ(std::string(out), ksc("가 나\r\n\r\n다."));
    EXPECT_EQ(PushHGTocDocAtomString(na, na, &out, 0), 1);
    EXPECT_EQ(std::string(out), ksc("나"));
    EXPECT_EQ(PushHGTocDocWordString(ga->Origin, crlf2->Origin, &out), 1);
    EXPECT_EQ(std::string(out), ksc("가 나\r\n\r\n"));
    EXPECT_EQ(GetHGTocDocWordStringLen(ga->Origin, lastWord), 12);
    EXPECT_EQ(PushHGTocDocParaString(doc->ChildHead->Next, doc->ChildTail, &out), 1);
    EXPECT_EQ(std::string(out), ksc("\r\n다."));
    EXPECT_EQ(GetHGTocDocParaStringLen(doc->ChildHead, doc->ChildTail), 12);
    // a `to` before `from` is never met: the walk stops at the end
    EXPECT_EQ(GetHGTocDocAtomStringLen(da, ga, 1), 3);
    EXPECT_EQ(PushHGTocDocAtomString(nullptr, dot, &out, 0), 0);
    HGMemFree(out);
    FreeHGTocDoc(&doc);
}

// Finds the atom at an absolute position. A position on the border of two nodes goes to the one
// that ends there: in "가나 다" the atoms end at 4, 5 and 7, so 4 gives "가나" and 5 the blank.
// Positions before the first atom or past the last give that atom instead of null.
TEST(GotoHGTocDocPosAtom, PositionsAreAbsoluteAndClampedToTheParagraphs)
{
    struct Case {
        std::string text;
        int base, pos;
        std::string atom; // its text
    } cases[] = {
        {ksc("가나 다"), 0, 4, ksc("가나")}, // a node's end belongs to it
        {ksc("가나 다"), 0, -5, ksc("가나")},
        {ksc("가나 다"), 0, 5, " "},
        {ksc("가나 다"), 0, 7, ksc("다")},
        {ksc("가나 다"), 0, 70, ksc("다")},
        {ksc("가 나"), 10, 11, ksc("가")},
        {ksc("가 나"), 10, 9, ksc("가")},
        {ksc("가 나"), 10, 13, " "},
        {ksc("가 나"), 10, 15, ksc("나")},
        {ksc("가 나"), 10, 16, ksc("나")},
        {ksc("가 나\r\n\r\n다."), 0, 7, "\r\n"},
        {ksc("가 나\r\n\r\n다."), 0, 10, ksc("다")},
    };
    for (const Case &c : cases) {
        HGTocDoc *doc = TransHGTocDocBf(c.text.c_str(), c.base);
        ASSERT_NE(doc, nullptr);
        HGTocAtom *a = GotoHGTocDocPosAtom(doc, c.pos);
        ASSERT_NE(a, nullptr) << hex(c.text) << " pos " << c.pos;
        EXPECT_EQ(std::string(a->Data), c.atom) << hex(c.text) << " pos " << c.pos;
        FreeHGTocDoc(&doc);
    }

    // pos 7 and 8 of "가 나 CRLF CRLF 다." fall in paragraphs 1 and 2
    HGTocDoc *doc = TransHGTocDocBf(ksc("가 나\r\n\r\n다.").c_str(), 0);
    // Position 7 is the end of the first paragraph, so it still finds that paragraph's line end; 8
    // is the first one inside the second.
    EXPECT_EQ(GotoHGTocDocPosAtom(doc, 7), doc->ChildHead->ChildTail->ChildHead);
    EXPECT_EQ(GotoHGTocDocPosAtom(doc, 8), doc->ChildHead->Next->ChildHead->ChildHead);
    EXPECT_EQ(GotoHGTocDocPosPara(doc, 8), doc->ChildHead->Next);
    EXPECT_EQ(GotoHGTocDocPosWord(doc, 3), doc->ChildHead->ChildHead->Next);
    // The text ends at 12. Asked for a paragraph, a position past that gives null, whereas the
    // atom lookup above clamps to the last atom.
    EXPECT_EQ(GotoHGTocDocPosPara(doc, 13), nullptr);
    FreeHGTocDoc(&doc);
    HGTocDoc *empty = CreateHGTocDoc();
    EXPECT_EQ(GotoHGTocDocPosAtom(empty, 0), nullptr);
    FreeHGTocDoc(&empty);
}

// Positions are ints: a builder refuses a text whose positions would pass
// INT_MAX and builds one that ends on it; positions set by hand past the
// limit are summed wide.
TEST(HGTocDoc, PositionsUpToIntMax)
{
    // Twelve bytes in two lines; the sentence unit ends at the first line end and so takes six.
    const std::string text = "ab cd\nef gh\n";
    struct Builder {
        const char *what;
        // The lambdas capture text, so a plain function pointer would not do.
        std::function<HGTocDoc *(int)> build;
        int len; // bytes tokenized
    } builders[] = {
        {"lines", [&](int base) { return TransHGTocDocBf(text.c_str(), base); }, 12},
        {"sentence unit", [&](int base) { return TransHGTocDocBf_SenUnit(text.c_str(), base, 1); },
         6},
    };
    for (const Builder &b : builders) {
        SCOPED_TRACE(b.what);
        // The first base overflows within the text, the second by exactly one: with 12 bytes a
        // base of INT_MAX - 11 would end at INT_MAX + 1.
        for (int base : {INT_MAX - 3, INT_MAX - b.len + 1}) {
            HGTocDoc *doc = b.build(base);
            EXPECT_EQ(doc, nullptr) << base;
            FreeHGTocDoc(&doc);
        }
        HGTocDoc *doc = b.build(INT_MAX - b.len);
        ASSERT_NE(doc, nullptr);
        HGTocAtom *last = GetHGTocDocTailAtom(doc);
        // The last atom is a one-byte line end, so it starts one below the limit and its end falls
        // on INT_MAX.
        EXPECT_EQ(GetHGTocAtomAbsPos(last), INT_MAX - 1);
        EXPECT_EQ(GotoHGTocDocPosAtom(doc, INT_MAX), last);
        FreeHGTocDoc(&doc);
    }

    HGTocDoc *doc = TransHGTocDocBf(text.c_str(), 0);
    ASSERT_NE(doc, nullptr);
    HGTocPara *second = doc->ChildTail;
    // Puts the paragraph where "ef" ends exactly on INT_MAX and "gh", three bytes in, would start
    // at INT_MAX + 1. The lookups must stop at "ef", and the sum for "gh" must give INT_MAX
    // instead of wrapping to a negative number.
    SetHGTocParaPos(second, INT_MAX - 2);
    HGTocWord *ef = second->ChildHead, *gh = GetHGTocParaWord(second, 3);
    EXPECT_EQ(GotoHGTocDocPosPara(doc, INT_MAX), second);
    EXPECT_EQ(GotoHGTocDocPosWord(doc, INT_MAX), ef);
    EXPECT_EQ(GotoHGTocDocPosAtom(doc, INT_MAX), ef->ChildHead);
    EXPECT_EQ(GetHGTocWordAbsPos(gh), INT_MAX) << "saturated";
    EXPECT_EQ(GetHGTocAtomAbsPos(gh->ChildHead), INT_MAX);
    FreeHGTocDoc(&doc);
}

// Changes of a document's length and inserted paragraphs are printed through its Uic member, but
// not before that has been set up.
TEST(HGTocDoc, LengthAndParagraphLinesGoThroughTheOutputContext)
{
    HGTocDoc *doc = TransHGTocDocBf("ab\n", 0);
    ASSERT_NE(doc, nullptr);
    testing::internal::CaptureStdout();
    SetHGTocDocLen(doc, 42);
    std::string quiet = testing::internal::GetCapturedStdout();
    EXPECT_EQ(quiet, "") << "a fresh context prints nothing";

    SetHGUicEnv(&doc->Uic, 2);
    SetHGUicDisplay(&doc->Uic, 1);
    SetHGUicWord(&doc->Uic, 1);
    testing::internal::CaptureStdout();
    SetHGTocDocLen(doc, 42);
    CalcHGTocDocLen(doc, 2, 0);
    InsertHGTocDocChild(doc, MakeHGTocPara("cd\n"), -1);
    // 42 is the length set by hand, 40 is that less 2, and 43 adds the three bytes of the new
    // paragraph. The new length comes before the paragraph's text, which gets one more newline
    // after its own.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "42\n40\n43\ncd\n\n");
    FreeHGTocDoc(&doc);
}

// Runs each builder again and again with a failing allocation one step later each time, until it
// gets through. So the clean-up runs from many half-built states; leaks are left to a leak
// checker, since the loop itself asserts just that a run succeeds in the end.
TEST(HGTocDoc, BuildersReleaseEverythingWhenMemoryFails)
{
    std::string text = ksc("가 나\r\n\r\n다. (약)3");
    struct Builder {
        const char *name;
        bool (*run)(const std::string &);
    } builders[] = {
        {"TransHGTocDocBf",
         [](const std::string &t) {
             HGTocDoc *d = TransHGTocDocBf(t.c_str(), 3);
             // Taken before the free, which is given the address of the pointer.
             bool ok = d != nullptr;
             FreeHGTocDoc(&d);
             return ok;
         }},
        {"TransHGTocDocBf_SenUnit",
         [](const std::string &t) {
             HGTocDoc *d = TransHGTocDocBf_SenUnit(t.c_str(), 3, 1);
             bool ok = d != nullptr;
             FreeHGTocDoc(&d);
             return ok;
         }},
        {"MakeHGTocWord",
         [](const std::string &t) {
             HGTocWord *w = MakeHGTocWord(t.c_str());
             bool ok = w != nullptr;
             FreeHGTocWord(&w);
             return ok;
         }},
        {"SetHGTocWordData on its own text",
         [](const std::string &t) {
             HGTocWord *w = CreateHGTocWord();
             if (!w)
                 return false;
             w->Data = static_cast<char *>(HGMemAlloc(static_cast<unsigned>(t.size()) + 1));
             bool ok = false;
             if (w->Data) {
                 std::memcpy(w->Data, t.c_str(), t.size());
                 // The new text is the word's own buffer, so the setter must not release the old
                 // text before it has finished reading.
                 ok = SetHGTocWordData(w, w->Data) == 1;
                 // The whole text goes into one word, blanks and line ends included: 가, blank, 나,
                 // two CR LFs, 다, full stop, blank, bracket, 약, bracket and 3 make 12 atoms. After
                 // a failure the list must be empty.
                 if (ok)
                     EXPECT_EQ(w->ChildNum, 12);
                 else
                     EXPECT_EQ(w->ChildHead, nullptr) << "no half-built atom list";
             }
             FreeHGTocWord(&w);
             return ok;
         }},
    };
    for (const Builder &b : builders) {
        bool done = false;
        // The limit keeps a builder that never succeeds from looping for ever; done then stays
        // false and the check below fails.
        for (int n = 0; n < 200 && !done; ++n) {
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            done = b.run(text);
            // Turned off straight after the run, so that the failure does not hit the test
            // framework or the next round.
            HGMemFailAfter(-1);
            testing::internal::GetCapturedStdout();
        }
        EXPECT_TRUE(done) << b.name;
    }
}

namespace {

// Random KS C 5601 text from pieces of every kind the tokenizer meets.
std::string randomText(std::mt19937 &rng)
{
    // The pieces are joined without regard to their borders: a lone lead byte may pair with the
    // first byte of the next piece or stand last in the text. The blank is listed twice to come up
    // more often.
    static const std::vector<std::string> pieces = {
        "\xb0\xa1", "\xb3\xaa", "\xc7\xd1", "\xc8\xfe",  // hangul syllables
        "\x81\x41", "\x8c\x63", "\xc6\x52",              // extension syllables
        "\xa4\xa1", "\xa4\xbb", "\xa4\xd3",              // compatibility jamo
        "\xca\xa1", "\xf9\xd3",                          // hanja
        "\xa3\xc1", "\xa3\xb1", "\xa1\xa6", "\xa1\xb2", // full-width, ellipsis, bracket
        "a", "Z", "7", "0", ".", "!", "?", "(", ")", ",", "%", "~",
        " ", " ", "  ", "\t", "\r", "\n", "\r\n", "\x1a", "\x01",
        "\xc9", "\xb0",                                  // lone lead bytes
    };
    // At least one piece, as the builders return null for an empty text.
    std::uniform_int_distribution<int> count(1, 40);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::string s;
    for (int i = count(rng); i > 0; --i)
        s += pieces[pick(rng)];
    return s;
}

} // namespace

// Checks rules that hold for any text instead of a table: joined atoms give the word, joined words
// the paragraph and joined paragraphs the input, and the position of a node is the sum of the
// lengths before it at its level.
TEST(HGTocDoc, RandomTextJoinsBackWithPrefixSumPositions)
{
    // The fixed seed gives the same texts on a rerun with the same standard library, and the trace
    // prints the bytes of one that fails.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 1500; ++round) {
        std::string text = randomText(rng);
        int base = round % 7 * 100;
        SCOPED_TRACE(hex(text) + " base " + std::to_string(base));
        // exactly sized, so that any overread shows under the sanitizers
        std::vector<char> buf(text.c_str(), text.c_str() + text.size() + 1);
        HGTocDoc *doc = TransHGTocDocBf(buf.data(), base);
        ASSERT_NE(doc, nullptr);

        std::string paras;
        // paraOff is an offset into the text, without the base; the counters run on through the
        // document, while pid, wid and aid give the place within the parent.
        int paraOff = 0, atomCount = 0, wordCount = 0, pid = 1;
        for (HGTocPara *p = doc->ChildHead; p; p = p->Next, ++pid) {
            ASSERT_EQ(p->ID, pid);
            ASSERT_EQ(p->Pos, base + paraOff);
            std::string words;
            int wid = 1;
            for (HGTocWord *w = p->ChildHead; w; w = w->Next, ++wid) {
                ASSERT_EQ(w->ID, wid);
                ASSERT_EQ(w->Pos, static_cast<int>(words.size()));
                std::string atoms;
                // Starts again with each word, so runs are compared within a word only; -1 stands
                // for no atom before.
                int aid = 1, prevCls = -1;
                for (HGTocAtom *a = w->ChildHead; a; a = a->Next, ++aid) {
                    ASSERT_EQ(a->ID, aid);
                    ASSERT_EQ(a->Pos, static_cast<int>(atoms.size()));
                    ASSERT_EQ(a->Len, static_cast<int>(std::strlen(a->Data)));
                    ASSERT_EQ(GetHGTocAtomAbsPos(a), base + paraOff + w->Pos + a->Pos);
                    int cls;
                    // Scanning the atom's own text again must give the same length and class as it
                    // got inside the longer text.
                    ASSERT_EQ(HGGetFirstAtomState(a->Data, 1, &cls, 1), a->Len);
                    ASSERT_EQ(a->Style, cls);
                    ASSERT_EQ(a->CharNum, HGCharLen(a->Data, 1));
                    // The classes whose characters gather into one atom, so two in a row would be
                    // a run wrongly split. Other classes may repeat side by side.
                    bool runClass = cls == 11 || cls == 12 || cls == 13 || cls == 14 ||
                                    cls == 19 || cls == 20;
                    ASSERT_FALSE(runClass && cls == prevCls) << "neighbouring runs of one class";
                    prevCls = cls;
                    ASSERT_EQ(GetHGTocAtomAbsID(a), atomCount + 1);
                    // Asks for the atom's end, not its start, because a position on a border
                    // belongs to the node that ends there.
                    ASSERT_EQ(GotoHGTocDocPosAtom(doc, base + paraOff + w->Pos + a->Pos + a->Len), a);
                    atoms += a->Data;
                    ++atomCount;
                }
                ASSERT_EQ(atoms, std::string(w->Data));
                ASSERT_EQ(w->Len, static_cast<int>(atoms.size()));
                // the word, or the break run, that the scanner finds there
                int wordLen, brkClass, brkLen;
                // Scans from the word's place in the paragraph, so the bytes after it are in view
                // as they were when it was built. A word length of 0 means that a break stands
                // there, and then its length counts.
                HGGetOneWordLen(p->Data + w->Pos, &wordLen, &brkClass, &brkLen);
                ASSERT_EQ(wordLen > 0 ? wordLen : brkLen, w->Len);
                int style = w->Style;
                // Computing the style anew must not change it, so it depends on nothing but what
                // the word still holds.
                CalcHGTocWordStyle(w);
                ASSERT_EQ(w->Style, style);
                ASSERT_EQ(GetHGTocWordAbsID(w), wordCount + 1);
                words += w->Data;
                ++wordCount;
            }
            ASSERT_EQ(words, std::string(p->Data));
            ASSERT_EQ(p->Len, static_cast<int>(words.size()));
            paras += p->Data;
            paraOff += p->Len;
        }
        ASSERT_EQ(paras, text);
        ASSERT_EQ(doc->Len, static_cast<int>(text.size()));
        ASSERT_EQ(doc->AtomNum, atomCount);
        ASSERT_EQ(doc->WordNum, wordCount);

        int walked = 0;
        // Counting backwards finds broken links to previous nodes, which the forward loops above
        // never follow.
        for (HGTocAtom *a = GetHGTocDocTailAtom(doc); a; a = GetHGTocDocPrevAtom(a))
            ++walked;
        ASSERT_EQ(walked, atomCount);
        ASSERT_EQ(GetHGTocDocAtomStringLen(GetHGTocDocHeadAtom(doc), GetHGTocDocTailAtom(doc), 1),
                  doc->Len);
        FreeHGTocDoc(&doc);

        int len;
        ASSERT_EQ(GetHGTocSenUnitInfo(buf.data(), &len, 1, 1), 1);
        HGTocDoc *unit = TransHGTocDocBf_SenUnit(buf.data(), base, 1);
        ASSERT_NE(unit, nullptr);
        // len is the size of the unit found by the scanner, so builder and scanner must agree on
        // where the sentence ends.
        ASSERT_EQ(std::string(unit->Data), text.substr(0, len));
        ASSERT_EQ(unit->ChildNum, 1);
        std::string joined;
        for (HGTocAtom *a = GetHGTocDocHeadAtom(unit); a; a = GetHGTocDocNextAtom(a)) {
            ASSERT_EQ(GetHGTocAtomAbsPos(a), base + static_cast<int>(joined.size()));
            joined += a->Data;
        }
        ASSERT_EQ(joined, text.substr(0, len));
        // the same tree as the unit's text alone makes, scanned afresh
        std::vector<char> alone(buf.begin(), buf.begin() + len);
        // The copied bytes have no terminator; adding it here also keeps this buffer exactly
        // sized.
        alone.push_back(0);
        HGTocDoc *fresh = TransHGTocDocBf(alone.data(), base);
        ASSERT_NE(fresh, nullptr);
        expectSameTree(unit, fresh);
        FreeHGTocDoc(&fresh);
        FreeHGTocDoc(&unit);
    }
}
