// Tokenized documents read from generated files across the reader's window edge, saved back, and paragraphs joined.
#include <sys/stat.h>

#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "support/msgbox.h"
#include "support/tempdir.h"
#include "text/_toc_doc.h"
#include "text/_toc_dpr.h"
#include "text/filt_bf.h"

using ksptest::box;
using ksptest::ksc;
using ksptest::TempDir;

namespace {

// The cases are sized from the reader's constant, so they follow if it changes. The case of 3,000
// lines, 36,000 bytes, still needs a window smaller than that to reach a second one.
const int kWindow = HGKFILTBF_WINDOW;

std::string repeat(const std::string &s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Pos and Len of every paragraph, with its ID checked against its place.
std::vector<std::pair<int, int>> spans(HGTocDoc *doc)
{
    std::vector<std::pair<int, int>> out;
    int id = 1;
    for (HGTocPara *p = doc->ChildHead; p; p = p->Next) {
        EXPECT_EQ(p->ID, id++);
        EXPECT_EQ(p->Origin, doc);
        out.emplace_back(p->Pos, p->Len);
    }
    return out;
}

// A paragraph of text placed at index, as the builders place theirs.
void insertPara(HGTocDoc *doc, const char *text, int index)
{
    HGTocPara *para = MakeHGTocPara(text);
    ASSERT_NE(para, nullptr);
    // The paragraph is made from text alone and knows no document, so its owner is set here before
    // it goes into the list.
    para->Origin = doc;
    InsertHGTocDocChild(doc, para, index);
}

} // namespace

// Reads files that end before, on and after the edge of the window, and checks that the paragraphs
// do not show where the edge was, except for a line too long for one window. Saving without a name
// must then restore the same bytes.
TEST(MakeHGTocDoc, ReadsAFileWindowByWindow)
{
    const std::string line = ksc("가나다 abc\r\n"); // 12 bytes, four words
    // Rounded down: a line that crosses the edge is not cut but becomes the first paragraph of the
    // second window, at perWindow * 12.
    const int perWindow = kWindow / 12;           // whole lines in the first window
    struct Case {
        const char *what;
        std::string bytes;
        std::vector<std::pair<int, int>> some; // the first paragraphs
        int paras, words, len;
        std::pair<int, int> firstOfWindow2; // {place, Pos}; place 0: one window
    };
    // In the third case the CR is the last byte of the first window and the LF the first byte
    // after it. They must still form one line end, so the paragraph is kWindow - 1 + 2 bytes long
    // and the next starts at kWindow + 1.
    const Case cases[] = {
        {"no final line end", ksc("가\n나"), {{0, 3}, {3, 2}}, 2, 3, 5, {0, 0}},
        {"3,000 lines across the window's edge", repeat(line, 3000), {{0, 12}, {12, 12}}, 3000,
         12000, 36000, {perWindow + 1, perWindow * 12}},
        {"a CR LF split by the edge is one line end",
         std::string(kWindow - 1, 'a') + "\r\n" + ksc("가\n"),
         {{0, kWindow + 1}, {kWindow + 1, 3}}, 2, 4, kWindow + 4, {2, kWindow + 1}},
        {"a line longer than a window is cut at the edge", std::string(kWindow + 5, 'a'),
         {{0, kWindow}, {kWindow, 5}}, 2, 2, kWindow + 5, {2, kWindow}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path = dir.write("f.txt", c.bytes);
        HGTocDoc *doc = MakeHGTocDoc(path.c_str());
        ASSERT_NE(doc, nullptr);
        // A document read from a file has style 2, where one built from text has 3, and its root
        // holds the path instead of text.
        EXPECT_EQ(doc->Style, 2);
        EXPECT_EQ(doc->CustSt, -1);
        EXPECT_STREQ(DragHGTocDocData(doc), path.c_str());
        std::vector<std::pair<int, int>> got = spans(doc);
        // Fatal, since the lines below index into got by the numbers of the table.
        ASSERT_EQ(static_cast<int>(got.size()), c.paras);
        std::vector<std::pair<int, int>> head(got.begin(), got.begin() + c.some.size());
        EXPECT_EQ(head, c.some);
        if (c.firstOfWindow2.first > 0) {
            // The place counts from 1, the vector from 0.
            EXPECT_EQ(got[c.firstOfWindow2.first - 1].first, c.firstOfWindow2.second);
        }
        long long sum = 0;
        for (const auto &s : got) {
            EXPECT_EQ(s.first, sum) << "positions continue across windows";
            sum += s.second;
        }
        EXPECT_EQ(doc->WordNum, c.words);
        EXPECT_EQ(doc->Len, c.len);
        EXPECT_EQ(doc->ChildNum, c.paras);
        // Without a name the document goes back to the file it was read from.
        EXPECT_EQ(SaveHGTocDoc(doc, nullptr), 1);
        EXPECT_EQ(TempDir::read(path), c.bytes) << "saved back byte for byte";
        FreeHGTocDoc(&doc);
    }
}

TEST(MakeHGTocDoc, ANulByteReadsAsABlank)
{
    TempDir dir;
    // The length is given because a plain literal would end at the NUL. The blank read in its
    // place separates two words: "ab", " ", "cd" and the line end. The save writes the blank, so
    // such a file does change.
    std::string path = dir.write("f.txt", std::string("ab\0cd\n", 6));
    HGTocDoc *doc = MakeHGTocDoc(path.c_str());
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc->ChildHead->Data, "ab cd\n");
    EXPECT_EQ(doc->WordNum, 4);
    EXPECT_EQ(SaveHGTocDoc(doc, nullptr), 1);
    EXPECT_EQ(TempDir::read(path), "ab cd\n");
    FreeHGTocDoc(&doc);
}

// An empty file, a missing one and a null name give the same null, so the result does not tell
// them apart.
TEST(MakeHGTocDoc, GivesNullWithoutText)
{
    TempDir dir;
    EXPECT_EQ(MakeHGTocDoc(dir.write("empty.txt", "").c_str()), nullptr);
    EXPECT_EQ(MakeHGTocDoc(dir.file("none.txt").c_str()), nullptr);
    EXPECT_EQ(MakeHGTocDoc(nullptr), nullptr);
    EXPECT_EQ(RunHGTocDoc(nullptr, dir.file("none.txt").c_str()), 0);
}

TEST(RunHGTocDoc, AppendsToTheDocumentItIsGiven)
{
    TempDir dir;
    std::string path = dir.write("f.txt", "cd\n");
    HGTocDoc *doc = TransHGTocDocBf("ab\n", 0);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(RunHGTocDoc(doc, path.c_str()), 1);
    // The new paragraph starts at 3, where the old text ended, and the ID goes on from the
    // existing ones.
    EXPECT_EQ(spans(doc), (std::vector<std::pair<int, int>>{{0, 3}, {3, 3}}));
    EXPECT_EQ(doc->Style, 2);
    // The totals cover old and new paragraphs, two words each; ImportHGTocDocBf below leaves them
    // untouched.
    EXPECT_EQ(doc->WordNum, 4);
    EXPECT_EQ(doc->AtomNum, 4);
    FreeHGTocDoc(&doc);
}

TEST(ImportHGTocDocBf, AppendsLinesFromABasePosition)
{
    HGTocDoc *doc = CreateHGTocDoc();
    EXPECT_EQ(ImportHGTocDocBf(doc, "ab\ncd", 100), 1);
    // Positions start at the base given, not at the document's length; the caller has to choose
    // one that fits what is there.
    EXPECT_EQ(spans(doc), (std::vector<std::pair<int, int>>{{100, 3}, {103, 2}}));
    EXPECT_EQ(doc->Len, 5);
    EXPECT_EQ(doc->WordNum, 0) << "counts are left to the caller";
    EXPECT_EQ(ImportHGTocDocBf(doc, "", 0), 0);
    EXPECT_EQ(ImportHGTocDocBf(doc, nullptr, 0), 0);
    EXPECT_EQ(ImportHGTocDocBf(nullptr, "ab", 0), 0);
    // Two bytes from INT_MAX - 1 would end at INT_MAX + 1. The text is refused as a whole, and the
    // count below shows that no paragraph was added.
    EXPECT_EQ(ImportHGTocDocBf(doc, "ab", INT_MAX - 1), 0) << "positions past INT_MAX";
    EXPECT_EQ(doc->ChildNum, 2);
    FreeHGTocDoc(&doc);
}

TEST(SaveHGTocDoc, WritesTheParagraphsToANamedFile)
{
    TempDir dir;
    HGTocDoc *doc = TransHGTocDocBf(ksc("가 나\r\n다").c_str(), 0);
    ASSERT_NE(doc, nullptr);
    std::string path = dir.file("f.txt");
    EXPECT_EQ(SaveHGTocDoc(doc, path.c_str()), 1);
    EXPECT_EQ(TempDir::read(path), ksc("가 나\r\n다"));
    dir.write("g.txt", "old text");
    // An existing file is replaced, not appended to; in a directory that does not exist the save
    // returns 0.
    EXPECT_EQ(SaveHGTocDoc(doc, dir.file("g.txt").c_str()), 1);
    EXPECT_EQ(TempDir::read(dir.file("g.txt")), ksc("가 나\r\n다"));
    EXPECT_EQ(SaveHGTocDoc(doc, dir.file("none/f.txt").c_str()), 0);
    EXPECT_EQ(SaveHGTocDoc(nullptr, path.c_str()), 0);

    // each paragraph goes through the output context
    SetHGUicEnv(&doc->Uic, 2);
    SetHGUicWord(&doc->Uic, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(SaveHGTocDoc(doc, path.c_str()), 1);
    // What is printed has one more newline after each paragraph, while the file gets the bare
    // text.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ksc("가 나\r\n\n다\n"));
    FreeHGTocDoc(&doc);
}

// A document built from text has no file to go back to, so a save without a name returns 0 and
// shows a message.
TEST(SaveHGTocDoc, WithoutANameOnlyADocumentFromAFile)
{
    HGTocDoc *doc = TransHGTocDocBf("ab\n", 0);
    ASSERT_NE(doc, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(SaveHGTocDoc(doc, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              box("파일로부터 만든 토큰이 아닙니다. 그래서 저장할 수 없습니다."));
    FreeHGTocDoc(&doc);
}

TEST(SaveHGTocDoc, AFailedSaveLeavesTheFileWhole)
{
    TempDir dir;
    const std::string text = ksc("가나\n다라\n");
    std::string path = dir.write("f.txt", text);
    // Set by hand so that the last check can tell a kept mode from the one a newly made file would
    // usually get.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    HGTocDoc *doc = MakeHGTocDoc(path.c_str());
    ASSERT_NE(doc, nullptr);
    // The paragraph shrinks from 5 bytes to 3, but the document's Len stays at 10. The save would
    // write 8 bytes, sees the difference and gives up without touching the file.
    ASSERT_EQ(SetHGTocParaData(doc->ChildHead, ksc("마\n").c_str()), 1);
    // a Len that is not what the paragraphs write
    EXPECT_EQ(SaveHGTocDoc(doc, nullptr), 0);
    EXPECT_EQ(TempDir::read(path), text);
    // Nothing else may be left in the directory, such as a partly written new file.
    EXPECT_EQ(dir.names(), std::set<std::string>{"f.txt"});
    // Sums the paragraphs again, which makes Len 8 and lets the save go through.
    EvalHGTocDocLen(doc);
    // the save's allocations fail one after the other, then it succeeds
    testing::internal::CaptureStdout(); // the out-of-memory boxes
    int n = 0;
    for (;; ++n) {
        HGMemFailAfter(n);
        int r = SaveHGTocDoc(doc, nullptr);
        // Turned off before the checks, which allocate as well.
        HGMemFailAfter(-1);
        if (r == 1)
            break;
        ASSERT_EQ(TempDir::read(path), text) << "failure " << n;
        ASSERT_EQ(dir.names(), std::set<std::string>{"f.txt"});
        // Ends the loop if the save never succeeds.
        ASSERT_LT(n, 10);
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(n, 3) << "the new file's name and one copy per paragraph";
    EXPECT_EQ(TempDir::read(path), ksc("마\n다라\n"));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type, which stat returns in the same field.
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the file keeps its mode";
    FreeHGTocDoc(&doc);
}

TEST(HGTocDocRemake, IdsAndPositionsInListOrder)
{
    HGTocDoc *doc = TransHGTocDocBf("ab\ncd\nef\n", 50);
    ASSERT_NE(doc, nullptr);
    insertPara(doc, "xyz\n", 2);
    // Inserted second, the paragraph has ID 4, its number by count and not by place. Code that
    // relies on IDs after an insert must call the remake first.
    EXPECT_EQ(GetHGTocDocPara(doc, 2)->ID, 4) << "stale before the remake";
    EXPECT_EQ(RemakeHGTocDocParaID(doc), 1);
    EXPECT_EQ(RemakeHGTocDocParaPos(doc), 1);
    // The positions start again at 0 and the base of 50 is lost; the lengths 3, 4, 3 and 3 give 0,
    // 3, 7 and 10.
    EXPECT_EQ(spans(doc), (std::vector<std::pair<int, int>>{{0, 3}, {3, 4}, {7, 3}, {10, 3}}));
    EXPECT_EQ(RemakeHGTocDocParaID(nullptr), 0);
    EXPECT_EQ(RemakeHGTocDocParaPos(nullptr), 0);
    FreeHGTocDoc(&doc);
}

// Removes the line end between a paragraph and the next, so both become one. The words are formed
// anew across the seam: "a b" and "c d" give "bc" in the middle, not "b" and "c".
TEST(FuseHGTocDocParaBreak, JoinsAParagraphWithTheNext)
{
    struct Case {
        const char *what;
        std::string text;
        // Counted before the insert. In the last case "b" moves from second to third place,
        // although it was built as number 2, and must still be joined with "c".
        int place; // of the paragraph joined with the next
        int insertAt; // 0: none; else a paragraph "x\n" inserted there first
        int result;
        std::vector<std::string> paras;
        std::vector<std::string> words; // of the joined paragraph
    };
    const Case cases[] = {
        {"two lines", ksc("가\n나\n"), 1, 0, 1, {ksc("가나\n")}, {ksc("가나"), "\n"}},
        {"words up to the second's line end", "a b\nc d\ne\n", 1, 0, 1, {"a bc d\n", "e\n"},
         {"a", " ", "bc", " ", "d", "\n"}},
        {"an empty first text", "\nab\n", 1, 0, 1, {"ab\n"}, {"ab", "\n"}},
        {"the last paragraph has no next", "a\nb\n", 2, 0, 0, {"a\n", "b\n"}, {"b", "\n"}},
        {"after an insert the next by place, not by ID", "a\nb\nc\n", 2, 1, 1,
         {"x\n", "a\n", "bc\n"}, {"bc", "\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HGTocDoc *doc = TransHGTocDocBf(c.text.c_str(), 0);
        ASSERT_NE(doc, nullptr);
        if (c.insertAt)
            insertPara(doc, "x\n", c.insertAt);
        HGTocPara *para = GetHGTocDocPara(doc, c.place + (c.insertAt ? 1 : 0));
        EXPECT_EQ(FuseHGTocDocParaBreak(para), c.result);
        std::vector<std::string> paras;
        for (HGTocPara *p = doc->ChildHead; p; p = p->Next)
            paras.push_back(p->Data);
        EXPECT_EQ(paras, c.paras);
        std::vector<std::string> words;
        // The first paragraph survives the join and the next one is deleted, so para can still be
        // read here. When there is no next, the words must be as before.
        for (HGTocWord *w = para->ChildHead; w; w = w->Next)
            words.push_back(w->Data);
        EXPECT_EQ(words, c.words);
        // After a join IDs, positions and length are right without a separate remake, even where
        // an insert had left them stale.
        if (c.result) {
            long long sum = 0;
            for (const auto &s : spans(doc)) {
                EXPECT_EQ(s.first, sum);
                sum += s.second;
            }
            EXPECT_EQ(doc->Len, sum);
            EXPECT_EQ(doc->ChildNum, static_cast<int>(c.paras.size()));
        }
        FreeHGTocDoc(&doc);
    }
    EXPECT_EQ(FuseHGTocDocParaBreak(nullptr), 0);
}

TEST(FuseHGTocDocParaBreak, CountsAndPrintsTheDeletedParagraph)
{
    HGTocDoc *doc = TransHGTocDocBf(ksc("가\n나\n").c_str(), 0);
    ASSERT_NE(doc, nullptr);
    SetHGUicEnv(&doc->Uic, 2);
    SetHGUicWord(&doc->Uic, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(FuseHGTocDocParaBreak(doc->ChildHead), 1);
    // The deleted paragraph is printed with its own line end and one newline more.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ksc("나\n\n"));
    EXPECT_EQ(doc->ChildHead->ID, 1);
    EXPECT_EQ(doc->ChildHead->Pos, 0);
    EXPECT_EQ(doc->Len, 5);
    EXPECT_EQ(doc->WordNum, 2);
    // The joined syllables "가나" form a single atom, so with the line end two remain of the four
    // before.
    EXPECT_EQ(doc->AtomNum, 2);
    FreeHGTocDoc(&doc);
}

TEST(FuseHGTocDocParaBreak, AllocationFailuresGiveZero)
{
    testing::internal::CaptureStdout();
    int n = 0;
    for (;; ++n) {
        // A fresh document for each round, built before the failure is armed, so that the
        // allocations counted are those of the join and no round starts from what a failed one
        // left.
        HGTocDoc *doc = TransHGTocDocBf("ab\ncd\n", 0);
        ASSERT_NE(doc, nullptr);
        HGMemFailAfter(n);
        int r = FuseHGTocDocParaBreak(doc->ChildHead);
        HGMemFailAfter(-1);
        // Freed after a failed join too: whatever state that leaves must still be fit to release.
        FreeHGTocDoc(&doc);
        if (r == 1)
            break;
        ASSERT_LT(n, 40);
    }
    testing::internal::GetCapturedStdout();
    // Shows that at least one round really failed, so the loop did test the path it is meant for.
    EXPECT_GT(n, 0);
}
