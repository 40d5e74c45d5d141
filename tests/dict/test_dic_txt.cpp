// Word lists in text form imported into memory: line statuses, long files, messages, short memory.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "codes/_ks2js.h"
#include "dict/_dic_h.h"
#include "dict/_dic_mem.h"
#include "dict/_dic_txt.h"
#include "kit/hgk_io.h"
#include "kit/hgk_mem.h"
#include "support/jamo.h"
#include "support/ksc.h"
#include "support/msgbox.h"
#include "support/tempdir.h"

using ksptest::box;
using ksptest::hex;
using ksptest::jsc;
using ksptest::ksc;

namespace {

// Collects the Word of each record by following Next from HeadMrec, so the result has the list's
// own order. A null Word becomes "", since building a std::string from a null pointer is
// undefined.
std::vector<std::string> words(const MdicH *h)
{
    std::vector<std::string> out;
    for (const Mrec *r = h->HeadMrec; r; r = r->Next)
        out.push_back(r->Word ? r->Word : "");
    return out;
}

MdicH *load(const ksptest::TempDir &dir, const std::string &bytes, int codeMode = 0,
            int posMode = 0)
{
    return LoadMdicH_TextFile(dir.write("list.txt", bytes).c_str(), codeMode, posMode);
}

} // namespace

TEST(ImportMdicH_ParaString, LineStatuses)
{
    std::string fifteen, fourteen;
    for (int i = 0; i < 15; ++i)
        fifteen += ksc("가");
    // A KS C syllable takes two bytes, so cutting two leaves 14 whole syllables out of 15. The
    // pair brackets the length limit: 14 are added with status 1, 15 are refused with status 3.
    fourteen = fifteen.substr(2);
    // Status 1 goes with an added record. The refused lines still answer 1, and only the empty
    // string answers 0. In code mode 0 a leading +, * or - is taken off and sets the sound; in
    // mode 1 a leading + stays in the word.
    struct Case {
        std::string line;
        int codeMode;
        int status, answer;
        std::string word; // jamo code of the record added
        int sound;
    } cases[] = {
        {"", 0, 100, 0, "", 0},
        {"\r\n", 0, 10, 1, "", 0},
        {" \t \r\n", 0, 10, 1, "", 0},
        {"\x1a", 0, 10, 1, "", 0},
        {"// x\r\n", 0, 11, 1, "", 0},
        {"  //x", 0, 11, 1, "", 0},
        {fifteen + "\r\n", 0, 3, 1, "", 0},
        {fourteen + "\r\n", 0, 1, 1, jsc("가가가가가가가가가가가가가가"), 64},
        {"+", 0, 10, 1, "", 0},
        {" * \r\n", 0, 10, 1, "", 0},
        {"\xb0", 0, 12, 1, "", 0},
        {"+\xb0\r\n", 0, 12, 1, "", 0},
        {ksc("가나") + "\x1a", 0, 1, 1, jsc("가나"), 64},
        {" " + ksc("학교 식당") + " \r\n", 0, 1, 1, jsc("학교 식당"), 32},
        {ksc("+철수") + "\n", 0, 1, 1, jsc("철수"), 32},
        {ksc("*나무") + "\r", 0, 1, 1, jsc("나무"), 96},
        {ksc("-집"), 0, 1, 1, jsc("집"), 64},
        {"+abc\r\n", 1, 1, 1, "+abc", 0},
        {"+", 1, 1, 1, "+", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hex(c.line));
        MdicH *h = CreateMdicH();
        // No row expects -1, so a call that leaves the status unwritten fails the comparison.
        int status = -1;
        EXPECT_EQ(ImportMdicH_ParaString(h, c.line.c_str(), &status, c.codeMode, 0), c.answer);
        EXPECT_EQ(status, c.status);
        if (c.status == 1) {
            ASSERT_EQ(h->RecNum, 1);
            EXPECT_EQ(hex(h->HeadMrec->Word), hex(c.word));
            EXPECT_EQ(GetMrcifSound(h->HeadMrec), c.sound);
            EXPECT_EQ(GetMrcifPumsa(h->HeadMrec), 1);
        } else {
            EXPECT_EQ(h->RecNum, 0);
        }
        FreeMdicH(&h);
    }
    int status = 0;
    MdicH *h = CreateMdicH();
    // The last argument picks the part of speech of the new record: 0 gave 1 in the table above, 1
    // gives 30.
    EXPECT_EQ(ImportMdicH_ParaString(h, "abc", &status, 1, 1), 1);
    EXPECT_EQ(GetMrcifPumsa(h->HeadMrec), 30);
    EXPECT_EQ(ImportMdicH_ParaString(nullptr, "abc", &status, 1, 1), 0);
    EXPECT_EQ(status, 100);
    FreeMdicH(&h);
}

TEST(LoadMdicH_TextFile, ImportsEveryEntryOfAFile)
{
    ksptest::TempDir dir;
    // 갑돌이, +철수, a comment and an empty line.
    MdicH *h = load(dir, "\xb0\xa9\xb5\xb9\xc0\xcc\r\n+\xc3\xb6\xbc\xf6\r\n// x\r\n\r\n");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetMdicH_CodeType(h), 3);
    ASSERT_EQ(h->RecNum, 2);
    Mrec *r = FindMdicH_Word(h, "\x82\xa3\xd3\x85\xad\xc9\x8d\xbd");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMrcifSound(r), 64);
    EXPECT_EQ(GetMrcifPumsa(r), 1);
    // 철수 ends in a vowel and would get 64 as 갑돌이 does; the leading + makes it 32 and is not part
    // of the key.
    r = FindMdicH_Word(h, "\x90\xa7\xc9\x8b\xb4");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMrcifSound(r), 32) << "forced by the mark";
    FreeMdicH(&h);

    // The expected words stand in list order, which is sorted and not file order: 나, 가, 나 comes
    // out as 가, 나, 나, with the duplicate kept. A line that yields no word is passed over, and the
    // lines after it still count.
    struct Case {
        const char *what;
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {"empty file", "", {}},
        {"last line without its end", ksc("가\n나"), {jsc("가"), jsc("나")}},
        {"DOS end of file", ksc("가\r\n나") + "\x1a", {jsc("가"), jsc("나")}},
        {"a line of only Ctrl-Z", ksc("가\r\n") + "\x1a\r\n" + ksc("나"), {jsc("가"), jsc("나")}},
        {"a lone mark", ksc("가\n+\n나\n"), {jsc("가"), jsc("나")}},
        {"a 0 byte", ksc("가") + std::string(1, '\0') + ksc("\n나\n"), {jsc("가"), jsc("나")}},
        {"the same word twice", ksc("나\n가\n나\n"), {jsc("가"), jsc("나"), jsc("나")}},
        {"a line longer than a window",
         ksc("가\n") + std::string(40000, 'x') + ksc("\n나\n"), {jsc("가"), jsc("나")}},
        {"a line of a whole window after a Ctrl-Z",
         ksc("가") + "\x1a" + std::string(40000, 'y') + ksc("\n나"), {jsc("가"), jsc("나")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        h = load(dir, c.text);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(words(h), c.words);
        FreeMdicH(&h);
    }
}

TEST(LoadMdicH_TextFile, ReadsAFileOfManyWindows)
{
    ksptest::TempDir dir;
    const int n = 4000;
    std::string text;
    for (int k = 0; k < n; ++k) {
        // four syllables of KS C 5601 (lead B0..C8, trail A1..FE), 10 bytes a line
        int a = k / 94, b = k % 94;
        // Writing k as a * 94 + b and splitting a by 25 gives each k its own pair of syllables.
        // For k = 3999, a is 42 and b is 51, so the bytes are C1 D4 B1 D4.
        text += std::string{static_cast<char>(0xb0 + a % 25), static_cast<char>(0xa1 + b),
                            static_cast<char>(0xb0 + a / 25), static_cast<char>(0xa1 + b)};
        text += ksc("가가") + "\r\n";
    }
    // 4000 lines of 10 bytes make 40000. Neither 32767 nor 32768 is a multiple of 10, so a read of
    // that size ends inside a line, and the rest of the word has to be joined on.
    ASSERT_GT(text.size(), 32767u);
    MdicH *h = load(dir, text);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->RecNum, n);
    for (size_t at = 0; at < text.size(); at += 10) {
        char *j = MakeKsc2Jsc(text.substr(at, 8).c_str());
        EXPECT_NE(FindMdicH_Word(h, j), nullptr) << at;
        HGMemFree(j);
    }
    FreeMdicH(&h);
}

TEST(LoadMdicH_TextFile, StopWordsAreTakenAsWritten)
{
    ksptest::TempDir dir;
    MdicH *h = load(dir, "+abc\r\nxyz\r\n", 1, 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetMdicH_CodeType(h), 1);
    EXPECT_EQ(words(h), (std::vector<std::string>{"+abc", "xyz"}));
    EXPECT_EQ(GetMrcifPumsa(h->HeadMrec), 30);
    EXPECT_EQ(GetMrcifSound(h->HeadMrec), 0);
    FreeMdicH(&h);
}

TEST(LoadMdicH_TextFile, MissingFileShowsTheOpenMessage)
{
    ksptest::TempDir dir;
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadMdicH_TextFile(dir.file("none.txt").c_str(), 0, 0), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              box("파일을 여는데 이상이 있습니다.", "경고"));
    EXPECT_EQ(LoadMdicH_TextFile(nullptr, 0, 0), nullptr);
}

TEST(ImportMdicH_hFile, ReadsFromTheCurrentPositionAndKeepsTheFile)
{
    ksptest::TempDir dir;
    std::string path = dir.write("l.txt", ksc("가\n나\n다\n"));
    int fd = HGFileOpen(path.c_str(), O_RDONLY);
    ASSERT_NE(fd, -1);
    // 가 and its line feed take three bytes, so the import starts at 나.
    ASSERT_EQ(HGLSeek(fd, 3, SEEK_SET), 3);
    MdicH *h = CreateMdicH();
    EXPECT_EQ(ImportMdicH_hFile(h, fd, 0, 0), 1);
    EXPECT_EQ(words(h), (std::vector<std::string>{jsc("나"), jsc("다")}));
    EXPECT_NE(HGLSeek(fd, 0, SEEK_CUR), -1) << "the file stays open";
    // Into the same dictionary again.
    HGLSeek(fd, 0, SEEK_SET);
    EXPECT_EQ(ImportMdicH_hFile(h, fd, 0, 0), 1);
    // 2 records from the first import plus all 3 lines, since the file was rewound. The second
    // copies of 나 and 다 stay in the list.
    EXPECT_EQ(h->RecNum, 5);
    HGFileClose(fd);
    EXPECT_EQ(ImportMdicH_hFile(h, -1, 0, 0), 0);
    // A directory opens but cannot be read: it is no empty list.
    fd = HGFileOpen(dir.path().c_str(), O_RDONLY);
    ASSERT_NE(fd, -1);
    EXPECT_EQ(ImportMdicH_hFile(h, fd, 0, 0), 0);
    HGFileClose(fd);
    EXPECT_EQ(LoadMdicH_TextFile(dir.path().c_str(), 0, 0), nullptr);
    // The refused descriptor and the failed read leave the 5 records as they were.
    EXPECT_EQ(h->RecNum, 5);
    FreeMdicH(&h);
}

TEST(LoadMdicH_TextFile, SurvivesAllocationFailures)
{
    ksptest::TempDir dir;
    std::string path = dir.write("l.txt", ksc("가\n나\n다\n"));
    unsigned long before = HGMemAllocCount();
    MdicH *h = LoadMdicH_TextFile(path.c_str(), 0, 0);
    // Allocations of one undisturbed load. The number bounds the loop below, which moves the point
    // of failure on by one allocation with each pass, from the first one at n = 0.
    int needed = static_cast<int>(HGMemAllocCount() - before);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->RecNum, 3);
    FreeMdicH(&h);
    for (int n = 0; n < needed; ++n) {
        testing::internal::CaptureStdout();
        HGMemFailAfter(n);
        h = LoadMdicH_TextFile(path.c_str(), 0, 0);
        // Failing is switched off before the clean-up. The captured text is dropped, because a
        // message may or may not appear.
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        // No result is asserted, as h may be null or not; a pass needs load and release to get
        // through without a crash.
        FreeMdicH(&h);
    }
}
