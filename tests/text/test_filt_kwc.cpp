// File searches across the reader's 32,767-byte windows, context windows and cuts to whole lines.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "support/taken.h"
#include "support/tempdir.h"
#include "text/filt_bf.h"
#include "text/filt_kwc.h"
#include "text/hcct_fn.h"

using ksptest::ksc;
using ksptest::taken;
using ksptest::TempDir;

namespace {

// The offsets near a window's edge are computed from this constant, so the boundary cases move
// with it if the window size changes.
const int kWindow = HGKFILTBF_WINDOW;

// A file of the given bytes, open read-only for the test's life.
struct File {
    // Members are initialised in the order they are declared, so the directory has to come before
    // the path written in it, and the path before the descriptor opened from it. On destruction
    // the descriptor is closed first and the directory goes last.
    TempDir dir;
    std::string path;
    int fd;
    explicit File(const std::string &bytes)
        : path(dir.write("f.txt", bytes)), fd(open(path.c_str(), O_RDONLY))
    {
        EXPECT_NE(fd, -1);
    }
    ~File() { close(fd); }
};

// bytes with text written over them at offset at.
std::string with(std::string bytes, size_t at, const std::string &text)
{
    // As many bytes are removed as are put in, so the length and the offsets of other text stay
    // the same as long as the text fits before the end.
    bytes.replace(at, text.size(), text);
    return bytes;
}
} // namespace

TEST(HGFindFileHandleData, FindsKeysInAndAcrossWindows)
{
    const std::string dots(80000, '.');
    const std::string whole(kWindow, 'k');
    struct Case {
        const char *what;
        std::string bytes, key;
        int from, found;
    };
    // A key at kWindow - 1 has one byte in the first window and two in the next, while one at
    // kWindow - 3 just fits in the first. Offsets found are counted from the file's beginning, not
    // from the starting point or the window. A limit of 0 sets no bound, and a key one byte longer
    // than a window is not found even where the file consists of it.
    const Case cases[] = {
        {"in the first window", with(dots, 100, "KEY"), "KEY", 0, 100},
        {"across the first window's end", with(dots, kWindow - 1, "KEY"), "KEY", 0, kWindow - 1},
        {"across it, the file ending right after the key",
         std::string(kWindow - 2, '.') + "KEY", "KEY", 0, kWindow - 2},
        {"ending the first window", with(dots, kWindow - 3, "KEY"), "KEY", 0, kWindow - 3},
        {"across the second window's end", with(dots, 2 * kWindow - 4, "KEY"), "KEY", 0,
         2 * kWindow - 4},
        {"in the third window", with(dots, 70000, "KEY"), "KEY", 0, 70000},
        {"from past an earlier one", with(with(dots, 10, "KEY"), 50000, "KEY"), "KEY", 11, 50000},
        {"from below 1 counts from 0", with(dots, 0, "KEY"), "KEY", -5, 0},
        {"after a NUL byte, read as a blank", std::string("a\0 KEY", 6), "KEY", 0, 3},
        {"absent", dots, "KEY", 0, -1},
        {"a one-byte key", with(dots, kWindow, "k"), "k", 0, kWindow},
        {"a key as long as a window", whole, whole, 0, 0},
        {"a key longer than a window", whole + "k", whole + "k", 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        File f(c.bytes);
        // The search runs once on the open descriptor and once by path, and both forms must report
        // the same offset.
        EXPECT_EQ(HGFindFileHandleData(f.fd, c.key.c_str(), c.from, 0), c.found);
        EXPECT_EQ(HGFindFileNameData(f.path.c_str(), c.key.c_str(), c.from, 0), c.found);
    }
}

TEST(HGFindFileHandleData, LimitBoundsWhereTheKeyBegins)
{
    // from 10, limit 5: a 3-byte key must begin at 10, 11 or 12
    for (int at = 8; at <= 14; ++at) {
        File f(with(std::string(40, '.'), static_cast<size_t>(at), "KEY"));
        // The limit counts the bytes the whole key must lie in: from 10 with limit 5 that is bytes
        // 10 to 14, so the last possible beginning is 10 + 5 - 3 = 12.
        int expected = at >= 10 && at <= 12 ? at : -1;
        EXPECT_EQ(HGFindFileHandleData(f.fd, "KEY", 10, 5), expected) << "key at " << at;
    }
    // a window beyond the limit is never read
    File far(with(std::string(80000, '.'), 70000, "KEY"));
    EXPECT_EQ(HGFindFileHandleData(far.fd, "KEY", 0, 40000), -1);
    // The key fills bytes 70000 to 70002, and 40000 + 30003 = 70003 just takes in the last of
    // them. A limit one smaller cuts it off.
    EXPECT_EQ(HGFindFileHandleData(far.fd, "KEY", 40000, 30003), 70000);
    EXPECT_EQ(HGFindFileHandleData(far.fd, "KEY", 40000, 30002), -1);

    File f("..KEY..");
    EXPECT_EQ(HGFindFileHandleData(f.fd, "KEY", 0, 2), -1) << "limit below the key's length";
    // An empty key, a null key, a bad descriptor and a file that cannot be opened give the same -1
    // as a key that is absent.
    EXPECT_EQ(HGFindFileHandleData(f.fd, "", 0, 0), -1);
    EXPECT_EQ(HGFindFileHandleData(f.fd, nullptr, 0, 0), -1);
    EXPECT_EQ(HGFindFileHandleData(-1, "KEY", 0, 0), -1);
    EXPECT_EQ(HGFindFileNameData((f.path + ".none").c_str(), "KEY", 0, 0), -1);
    // F_GETFD fails on a closed descriptor, so any other result shows that the searches left
    // closing to the caller.
    EXPECT_NE(fcntl(f.fd, F_GETFD), -1) << "the caller's handle stays open";
}

TEST(HGFindFilePairData, FindsTheOpenAndTheCloseAfterIt)
{
    const std::string dots(80000, '.');
    struct Case {
        const char *what;
        std::string bytes;
        int from, limit;
        int found, pos, len;
    };
    // The position is that of the opening mark, and the length counts only the bytes between the
    // marks. With the opening at 100 the content starts at 102, so a close at kWindow + 5 gives
    // kWindow + 5 - 102. The limit has to cover both marks: from 10 with limit 7 it reaches byte
    // 16, the last byte of a five-byte pair at 12.
    const Case cases[] = {
        {"both in one window", with(dots, 5, "<<abc>>"), 0, 0, 1, 5, 3},
        {"close in the next window", with(with(dots, 100, "<<"), kWindow + 5, ">>"), 0, 0, 1,
         100, kWindow + 5 - 102},
        {"open across the window's end", with(dots, kWindow - 1, "<<x>>"), 0, 0, 1,
         kWindow - 1, 1},
        {"nothing between", with(dots, 7, "<<>>"), 0, 0, 1, 7, 0},
        {"no close", with(dots, 7, "<<"), 0, 0, 0, -1, 0},
        {"the close before the open does not count", with(with(dots, 3, ">>"), 9, "<<"), 0, 0,
         0, -1, 0},
        {"the pair ends within the limit", with(dots, 12, "<<a>>"), 10, 7, 1, 12, 1},
        {"one byte past it", with(dots, 12, "<<a>>"), 10, 6, 0, -1, 0},
        {"limit below the two lengths", with(dots, 10, "<<>>"), 10, 3, 0, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        File f(c.bytes);
        // The value 99 is no expected result, so a call that leaves an output unset is caught. A
        // failed search has to write -1 as the position and 0 as the length.
        int pos = 99, len = 99;
        EXPECT_EQ(HGFindFileHandlePairData(f.fd, "<<", ">>", c.from, c.limit, &pos, &len),
                  c.found);
        EXPECT_EQ(pos, c.pos);
        EXPECT_EQ(len, c.len);
        pos = len = 99;
        EXPECT_EQ(HGFindFileNamePairData(f.path.c_str(), "<<", ">>", c.from, c.limit, &pos,
                                         &len),
                  c.found);
        EXPECT_EQ(pos, c.pos);
    }
    int pos = 99, len = 99;
    EXPECT_EQ(HGFindFileNamePairData("/nonexistent/f", "<<", ">>", 0, 0, &pos, &len), 0);
    EXPECT_EQ(pos, -1);
    File f("<<>>");
    // An empty opening mark and a null position pointer are both refused with 0.
    EXPECT_EQ(HGFindFileHandlePairData(f.fd, "", ">>", 0, 0, &pos, &len), 0);
    EXPECT_EQ(HGFindFileHandlePairData(f.fd, "<<", ">>", 0, 0, nullptr, &len), 0);
}

TEST(HGFindFileHandleHccType, TestsEveryRunOfTheClass)
{
    // lines of text, so that windows end at line ends
    std::string lines;
    // Each line has 8 bytes, so the loop ends at exactly 40,000 bytes, past the first window. The
    // lines hold no digits, so the first run of digits is the one a case appends.
    while (lines.size() < 40000)
        lines += "abc def\n";
    struct Case {
        const char *what;
        std::string bytes;
        int runLen, cmp, from, limit;
        int found;
    };
    // Run length 0 accepts any run; otherwise cmp 0 asks for exactly that length, 1 for at least
    // and -1 for at most that length. In "ab 1 22 333" the runs begin at 3, 5 and 8. Here the
    // limit bounds where the run begins and not where it ends: from 0, limit 8 still finds the
    // three-digit run at 8, and limit 7 does not.
    const Case cases[] = {
        {"any run", "ab 1 22 333\n", 0, 0, 0, 0, 3},
        {"exactly three", "ab 1 22 333\n", 3, 0, 0, 0, 8},
        {"a later run of the same window", "ab 1 4444 333\n", 3, 0, 0, 0, 10},
        {"at least two", "ab 1 22 333\n", 2, 1, 0, 0, 5},
        {"at most two", "ab 4444 22\n", 2, -1, 0, 0, 8},
        {"none fits", "ab 1 22\n", 3, 0, 0, 0, -1},
        {"from past the first", "1 22\n", 0, 0, 1, 0, 2},
        {"in a later window", lines + "55555\n", 5, 0, 0, 0, static_cast<int>(lines.size())},
        {"beyond the limit", lines + "55555\n", 5, 0, 0, 30000, -1},
        {"within the limit", "ab 1 22 333\n", 3, 0, 0, 8, 8},
        {"just beyond it", "ab 1 22 333\n", 3, 0, 0, 7, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        File f(c.bytes);
        EXPECT_EQ(HGFindFileHandleHccType(f.fd, HCCT_NUM, c.runLen, c.cmp, c.from, c.limit, 1),
                  c.found);
    }
    File f(ksc("가나 다다다\n"));
    // Two syllables take four bytes and the blank one, so the second run begins at 5, and its
    // three syllables count as 6.
    EXPECT_EQ(HGFindFileHandleHccType(f.fd, HCCT_HNG, 6, 0, 0, 0, 1), 5) << "runs count bytes";
    EXPECT_EQ(HGFindFileHandleHccType(-1, HCCT_NUM, 0, 0, 0, 0, 1), -1);
}

namespace {

// before and after are the sizes asked for around the keyword; keptBefore and keptAfter are the
// sizes the call must write back after trimming.
struct Window {
    const char *what;
    int pos, len, before, after;
    const char *text; // NULL: no window
    int keptBefore, keptAfter;
};

// "one two three four five": three at 8.
const char kText[] = "one two three four five";

// In the first row the raw window is "two three four ", bytes 4 to 18. The left side is dropped up
// to its first blank, even though "two" is whole, and the right side is cut at its last blank,
// which leaves 0 and 5 bytes. A side that reaches the text's beginning or end is not trimmed, nor
// is one without a blank. The size limit applies to the sizes asked for, before they are clipped
// to the text: 8 + 5 + 32745 = 32758 is refused although the text has 23 bytes.
const Window kWindows[] = {
    {"both sides trimmed to whole words", 8, 5, 4, 6, "three four", 0, 5},
    {"a cut word on the left is dropped", 8, 5, 3, 3, "three", 0, 0},
    {"before cut to the text's beginning", 8, 5, 100, 100, kText, 8, 10},
    {"at the beginning nothing is dropped", 0, 3, 0, 5, "one two", 0, 4},
    {"a window that ends with the text", 19, 4, 6, 9, "four five", 5, 0},
    {"no blank on either side", 8, 3, 0, 2, "three", 0, 2},
    {"the key is the whole window", 8, 5, 0, 0, "three", 0, 0},
    {"pos past the text", 23, 1, 0, 0, nullptr, 0, 0},
    {"a window of 32,758 bytes", 8, 5, 8, 32745, nullptr, 0, 0},
    {"a window of 32,757 bytes", 8, 5, 8, 32744, kText, 8, 10},
    {"len 0", 8, 0, 1, 1, nullptr, 0, 0},
    {"negative before", 8, 5, -1, 1, nullptr, 0, 0},
    {"negative after", 8, 5, 1, -1, nullptr, 0, 0},
};

void expectWindow(const Window &w, char *got, int before, int after)
{
    SCOPED_TRACE(w.what);
    EXPECT_EQ(taken(got), w.text ? w.text : "(null)");
    // When no window is given, both sizes must still hold what the caller passed in.
    EXPECT_EQ(before, w.text ? w.keptBefore : w.before) << "before";
    EXPECT_EQ(after, w.text ? w.keptAfter : w.after) << "after";
}

} // namespace

TEST(CatchStringLenContent, KeepsWholeWordsAroundTheKeyword)
{
    for (const Window &w : kWindows) {
        // The call overwrites both sizes, so each row works on copies and the shared table stays
        // usable for the file forms.
        int before = w.before, after = w.after;
        char *got = CatchStringLenContent(kText, w.pos, w.len, &before, &after);
        expectWindow(w, got, before, after);
    }
    int b = 1, a = 1;
    EXPECT_EQ(CatchStringLenContent(nullptr, 0, 1, &b, &a), nullptr);
    EXPECT_EQ(CatchStringLenContent(kText, 0, 1, nullptr, &a), nullptr);
    // In an empty text even position 0 lies past the end.
    EXPECT_EQ(CatchStringLenContent("", 0, 1, &b, &a), nullptr);
}

TEST(CatchFileHandleLenContent, GivesTheStringFormsWindowFromAFile)
{
    // the same text far into a file, after a line of its own
    const std::string head = std::string(40000, 'x') + "\n";
    // The text begins at 40,001, beyond the reach of one window from the file's start. The line
    // break before it serves as the blank at which the left side is trimmed.
    File f(head + kText);
    for (const Window &w : kWindows) {
        int before = w.before, after = w.after;
        int pos = w.pos + static_cast<int>(head.size());
        // The string form stops at the text's beginning, but here the same window would run back
        // into the line of x. Rows that expect no window are still tried, as is the one at
        // position 0 with nothing asked before it.
        if (w.text && w.before >= w.pos && w.pos > 0)
            continue; // a window from the text's start: the file goes on before it
        char *got = CatchFileHandleLenContent(f.fd, pos, w.len, &before, &after);
        expectWindow(w, got, before, after);
    }
    // With the text alone in the file the offsets agree with the string form, so no row has to be
    // skipped.
    File small(kText);
    for (const Window &w : kWindows) {
        int before = w.before, after = w.after;
        char *got = CatchFileNameLenContent(small.path.c_str(), w.pos, w.len, &before, &after);
        expectWindow(w, got, before, after);
    }
    // a NUL reads as a blank, as the searches read it
    File nul(std::string("a\0 KEY x", 8));
    // The explicit size of 8 keeps the bytes after the NUL in the string. Three bytes before the
    // keyword and two after it cover the whole file, so nothing is trimmed and both blanks in
    // front of KEY remain.
    int nb = 3, na = 2;
    EXPECT_EQ(HGFindFileHandleData(nul.fd, "KEY", 0, 0), 3);
    char *got = CatchFileHandleLenContent(nul.fd, 3, 3, &nb, &na);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, "a  KEY x");
    // The window belongs to the caller, who releases it with HGMemFree.
    HGMemFree(got);
    int b = 0, a = 0;
    EXPECT_EQ(CatchFileHandleLenContent(-1, 0, 1, &b, &a), nullptr);
    EXPECT_EQ(CatchFileHandleLenContent(small.fd, 100, 1, &b, &a), nullptr) << "past the file";
}

TEST(CatchStringContent, CountsAfterFromThePosition)
{
    struct Case {
        const char *what;
        const char *text;
        int pos, before, after;
        const char *window;
        int keptBefore, keptAfter;
    };
    // There is no keyword length here, so after also has to cover the keyword. From 8 with 4 and 7
    // the raw window is "two three f", which trims to "three" with 5 bytes kept from the position
    // on. If trimming leaves nothing from the position on, the result is null and both sizes stay
    // as passed.
    const Case cases[] = {
        {"trimmed on both sides", kText, 8, 4, 7, "three", 0, 5},
        {"up to the text's end", kText, 19, 0, 10, "five", 0, 4},
        {"nothing kept from pos on", "ab cd", 2, 0, 1, nullptr, 0, 1},
        {"after 0", kText, 8, 1, 0, nullptr, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int before = c.before, after = c.after;
        EXPECT_EQ(taken(CatchStringContent(c.text, c.pos, &before, &after)),
                  c.window ? c.window : "(null)");
        EXPECT_EQ(before, c.keptBefore);
        EXPECT_EQ(after, c.keptAfter);
    }
}

TEST(CenteringStringContent, PutsTheKeywordAtColumnBefore)
{
    struct Case {
        const char *what;
        std::string text;
        int pos, len, before, after, mode;
        std::string line; // "(null)": no line
    };
    const std::string hangul = ksc("가나다 KEY");
    // The line is before + len + after bytes wide, and missing text is filled with blanks: 10
    // before with only "abc" there gives 7 blanks and then "abc". Mode 1 cuts between characters,
    // mode 0 between words, with blanks in place of a cut word. In the hangul row the four bytes
    // before KEY begin in the middle of a syllable; that half becomes a blank, so the keyword
    // keeps its column.
    const Case cases[] = {
        {"blanks before a short left side", "abcKEYdef", 3, 3, 10, 3, 1, "       abcKEYdef"},
        {"blanks after a short right side", "abcKEYdef", 3, 3, 3, 5, 1, "abcKEYdef  "},
        {"characters on the right", "abcKEYdef", 3, 3, 3, 2, 1, "abcKEYde"},
        {"characters on the left", "abc KEY def ghi", 4, 3, 2, 5, 1, "c KEY def "},
        {"words on both sides", "abc KEY def ghi", 4, 3, 2, 5, 0, "  KEY def "},
        {"a word that does not fit is left out", "abc KEY defgh", 4, 3, 1, 4, 0, " KEY    "},
        {"a two-byte character is never split", hangul, 7, 3, 4, 0, 1, " " + ksc("다 KEY")},
        {"the text shorter than the keyword", "abc", 2, 3, 1, 1, 1, "(null)"},
        {"len 0", "abc", 0, 0, 1, 1, 1, "(null)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int before = c.before, after = c.after;
        EXPECT_EQ(taken(CenteringStringContent(c.text.c_str(), c.pos, c.len, &before, &after,
                                               c.mode)),
                  c.line);
    }
}

TEST(HGMakeParaUnit, CutsToWholeLines)
{
    struct Case {
        const char *what;
        bool min;
        std::string text;
        int pos, len;
        int ok;
        std::string cut;
        int newPos;
    };
    const std::string lines = "ab\ncd\nef KEY gh\nij\nkl";
    // The new position is the old one less the bytes removed in front. KEY at 9 moves to 6 when
    // "ab" and its break go, and to 3 when "cd" and its break go too. The longer cut drops the
    // outer lines because they may be incomplete, but never the line that holds the keyword. A
    // refused call returns 0 and leaves text and position alone.
    const Case cases[] = {
        {"max drops the first line and the last", false, lines, 9, 3, 1, "cd\nef KEY gh\nij", 6},
        {"min keeps the keyword's line", true, lines, 9, 3, 1, "ef KEY gh", 3},
        {"max on the first line", false, "KEY ab\ncd", 0, 3, 1, "KEY ab", 0},
        {"min on the last line", true, "ab\nKEY", 3, 3, 1, "KEY", 0},
        {"a CR LF is one break", false, "ab\r\ncd KEY\r\nx", 7, 3, 1, "cd KEY", 3},
        {"min with a CR LF", true, "ab\r\ncd KEY\r\nx", 7, 3, 1, "cd KEY", 3},
        {"no break", true, "ab KEY", 3, 3, 1, "ab KEY", 3},
        {"the text shorter than pos + len", false, "ab", 1, 3, 0, "ab", 1},
        {"len 0", true, "ab", 0, 0, 0, "ab", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The functions shorten the text in place, so each case needs a writable copy, and the
        // vector needs its own terminating NUL.
        std::vector<char> buf(c.text.begin(), c.text.end());
        buf.push_back(0);
        int pos = c.pos;
        int ok = c.min ? HGMakeParaUnitMinStr(buf.data(), &pos, c.len)
                       : HGMakeParaUnitMaxStr(buf.data(), &pos, c.len);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(std::string(buf.data()), c.cut);
        EXPECT_EQ(pos, c.newPos);
    }
    int pos = 0;
    EXPECT_EQ(HGMakeParaUnitMaxStr(nullptr, &pos, 1), 0);
    EXPECT_EQ(HGMakeParaUnitMinStr(nullptr, &pos, 1), 0);
}

TEST(CatchStringLenContent, AllocationFailureGivesNull)
{
    // Capturing keeps the message out of the test's output, and the capture has to be ended below
    // before another can start.
    testing::internal::CaptureStdout(); // the out-of-memory box
    int before = 4, after = 6;
    HGMemFailAfter(0);
    char *w = CatchStringLenContent(kText, 8, 5, &before, &after);
    // The forced failure is switched off before anything is checked, so that it cannot reach later
    // allocations or tests.
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(w, nullptr);
    // A failed allocation must leave both sizes as the caller set them.
    EXPECT_EQ(before, 4);
    EXPECT_EQ(after, 6);
}
