// Text utilities over character classes, on exact-size strings so that a read past the end shows.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "text/filt_fun.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// A string the function may not read past: the bytes alone in a buffer
// of their own size plus the terminator.
std::vector<char> exact(const std::string &s)
{
    // The copy runs one byte past the size to include the terminator and has no spare room behind
    // it, so a read beyond it leaves the allocation, where a memory checker can catch it.
    return std::vector<char>(s.c_str(), s.c_str() + s.size() + 1);
}

} // namespace

// The break is one run of a single class: "\r\n\r\n" counts 4 bytes, while a blank before a tab
// counts 1. Ctrl-Z does not run on, so two of them still give 1. The end of the string is reported
// as class 1 with length 1, although no byte follows the terminator; a caller must not step over
// it.
TEST(HGGetOneWordLen, CutsTheWordAndItsBreakRun)
{
    struct Case {
        std::string text;
        int wordLen, brkClass, brkLen;
    } cases[] = {
        {"ab  cd", 2, 19, 2},
        {"ab\r\n\r\nx", 2, 16, 4},
        {"ab\x1a\x1a", 2, 56, 1},
        {"abc", 3, 1, 1},
        {"", 0, 1, 1},
        {"\tx", 0, 20, 1},
        {"a \tb", 1, 19, 1},       // a blank and a tab are two runs
        {"a\r\rb", 1, 21, 2},
        {"a\r\n\nb", 1, 16, 2},    // CR LF then LF: different classes
        {ksc("가\n\n나"), 2, 22, 2},
        {ksc("값은 3.5"), 4, 19, 1},
    };
    for (const Case &c : cases) {
        // -9 is expected in no row, so an output that was never written shows up.
        int w = -9, cls = -9, b = -9;
        auto buf = exact(c.text);
        EXPECT_EQ(HGGetOneWordLen(buf.data(), &w, &cls, &b), 1) << hex(c.text);
        EXPECT_EQ(w, c.wordLen) << hex(c.text);
        EXPECT_EQ(cls, c.brkClass) << hex(c.text);
        EXPECT_EQ(b, c.brkLen) << hex(c.text);
    }
    int w, cls, b;
    EXPECT_EQ(HGGetOneWordLen(nullptr, &w, &cls, &b), 0);
    EXPECT_EQ(HGGetOneWordLen("a", nullptr, &cls, &b), 0);
}

// Letters, digits, hangul, blanks and tabs run on, but "!!", "((" and "\r\n\r\n" give only their
// first character, a CR LF pair counting as one. With merge 1, syllables and jamo form one run
// reported as 11; with merge 0, "한ㄱ" is cut after 2 bytes and jamo alone report 15.
TEST(HGGetFirstAtomState, MeasuresTheFirstAtom)
{
    struct Case {
        std::string text;
        int merge, len, cls, chars;
    } cases[] = {
        {ksc("한글") + "abc", 1, 4, 11, 2},
        {"!!x", 1, 1, 28, 1},
        {ksc("한ㄱ") + "x", 0, 2, 11, 1},
        {ksc("한ㄱ") + "x", 1, 4, 11, 2},
        {ksc("ㅋㅋ!"), 1, 4, 11, 2},  // jamo alone report hangul when merged
        {ksc("ㅋㅋ!"), 0, 4, 15, 2},
        {"  a", 1, 2, 19, 2},
        {"\t\t ", 1, 2, 20, 2},
        {"\r\n\r\n", 1, 2, 16, 1},
        {"ab12", 1, 2, 12, 2},
        {"a\xa3\xc1" "b.", 1, 4, 12, 3}, // a full-width letter in a run of letters
        {"12ab", 1, 2, 14, 2},
        {ksc("漢字") + "a", 1, 4, 13, 2},
        {"((", 1, 1, 34, 1},
        {"\xb0", 1, 1, 4, 1},          // a lone lead byte at the end
        {"\xc9" "A", 1, 1, 4, 1},      // not a character pair: the lead alone
        {"\x81\x41\xb0\xa1", 1, 4, 11, 2}, // extension syllable joins hangul
        {"", 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        int cls = -9;
        auto buf = exact(c.text);
        EXPECT_EQ(HGGetFirstAtomState(buf.data(), 1, &cls, c.merge), c.len) << hex(c.text);
        EXPECT_EQ(cls, c.cls) << hex(c.text);
        int chars = -9;
        // The second function must agree with the first and also counts characters. "a", a
        // two-byte letter and "b" are 4 bytes but 3 characters.
        EXPECT_EQ(HGGetFirstAtomStateNum(buf.data(), 1, &cls, c.merge, &chars), c.len) << hex(c.text);
        EXPECT_EQ(cls, c.cls) << hex(c.text);
        EXPECT_EQ(chars, c.chars) << hex(c.text);
    }
    int cls = -9;
    EXPECT_EQ(HGGetFirstAtomState(nullptr, 1, &cls, 1), 0);
    // For a null text the class is set to 0 and not left as it was.
    EXPECT_EQ(cls, 0);
}

// The length leaves out the line end, whose size comes separately: "ab\r\ncd" gives 2 and 2. A
// text without a line end answers class 1 and length 1, as the word function does at the end of a
// string.
TEST(HGGetOneParaLen, FindsTheFirstLineEnd)
{
    struct Case {
        std::string text;
        int len, cls, brk;
    } cases[] = {
        {"ab\r\ncd", 2, 16, 2}, {"ab\rcd", 2, 21, 1}, {"ab\ncd\r\n", 2, 22, 1},
        {"ab\x1a\n", 2, 56, 1}, {"ab", 2, 1, 1},      {"", 0, 1, 1},
        {"\n", 0, 22, 1},       {ksc("가나\r"), 4, 21, 1},
    };
    for (const Case &c : cases) {
        int len = -9, cls = -9, brk = -9;
        auto buf = exact(c.text);
        EXPECT_EQ(HGGetOneParaLen(buf.data(), &len, &cls, &brk), 1) << hex(c.text);
        EXPECT_EQ(len, c.len) << hex(c.text);
        EXPECT_EQ(cls, c.cls) << hex(c.text);
        EXPECT_EQ(brk, c.brk) << hex(c.text);
    }
}

// Here the length does include the line end, so it is also the step to the next line: "ab\r\ncd"
// gives 4. An empty text answers 0, with length 0 and no string, which ends a loop over lines.
TEST(HGBringPara, CopiesTheFirstLineWithItsEnd)
{
    struct Case {
        std::string text;
        int mode, result, len;
        std::string line;
    } cases[] = {
        {"ab\r\ncd", 1, 1, 4, "ab\r\n"},
        {"ab", 1, 1, 2, "ab"},
        {"ab\rcd", 0, 1, 3, "ab\r"},
        {"ab\ncd", 0, 1, 3, "ab\n"},
        {"a\x1a" "b", 1, 1, 2, "a\x1a"},
        {"a\x1a" "b\n", 0, 1, 4, "a\x1a" "b\n"}, // Ctrl-Z ends a line in mode 1 only
        {"\n\n", 1, 1, 1, "\n"},
        {"", 1, 0, 0, ""},
    };
    for (const Case &c : cases) {
        char *out = nullptr;
        int len = -9;
        auto buf = exact(c.text);
        EXPECT_EQ(HGBringPara(buf.data(), &out, &len, c.mode), c.result) << hex(c.text);
        EXPECT_EQ(len, c.len) << hex(c.text);
        EXPECT_EQ(out ? std::string(out) : "", c.line) << hex(c.text);
        HGMemFree(out);
        len = -9;
        // Without a target the call only measures, with the same result and length.
        EXPECT_EQ(HGBringPara(buf.data(), nullptr, &len, c.mode), c.result) << "without out";
        EXPECT_EQ(len, c.len);
    }
}

TEST(HGBringPara, LineInsideTheOldCopyAndFailedCopy)
{
    char *out = static_cast<char *>(HGMemAlloc(8));
    std::strcpy(out, "x\nyz\nw");
    int len = 0;
    // The source starts inside the string that out is about to lose, so the line has to be copied
    // before the old string is freed.
    ASSERT_EQ(HGBringPara(out + 2, &out, &len, 1), 1);
    EXPECT_STREQ(out, "yz\n");
    EXPECT_EQ(len, 3);

    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    // With the very first allocation failing, the answer is 0.
    EXPECT_EQ(HGBringPara("ab\n", &out, &len, 1), 0);
    testing::internal::GetCapturedStdout();
    // The old string is not kept after a failed copy, so there is nothing left to free here.
    EXPECT_EQ(out, nullptr);
}

// Blank, tab, CR and LF count as one separator run of 4 bytes here, where HGGetOneWordLen would
// stop at the change of class.
TEST(HGGetFastKSOneWordLen, CutsAtBlankBytes)
{
    struct Case {
        const char *text;
        int word, sep;
    } cases[] = {{"ab \t\r\ncd", 2, 4}, {"", 0, 0}, {"  x", 0, 2}, {"abc", 3, 0}};
    for (const Case &c : cases) {
        int w = -9, s = -9;
        EXPECT_EQ(HGGetFastKSOneWordLen(c.text, &w, &s), 1) << c.text;
        EXPECT_EQ(w, c.word) << c.text;
        EXPECT_EQ(s, c.sep) << c.text;
    }
}

TEST(ClassRuns, LeadingRunsAndWholeStringTests)
{
    std::string mixed = ksc("가") + "a1!b";
    // The second argument chooses the run: 1 measures leading characters that belong to the class,
    // 0 those that do not. "가a1" is 2 + 1 + 1 = 4 bytes, and "!(" before it is 2.
    EXPECT_EQ(HGGetKwdTypeCharStateLen(mixed.c_str(), 1, 1), 4);
    EXPECT_EQ(HGGetKwdTypeCharStateLen(("!(" + mixed).c_str(), 0, 1), 2);
    EXPECT_EQ(HGGetKwdTypeCharStateLen(nullptr, 1, 1), 0);
    EXPECT_EQ(HGGetCharStateParenStyleLen("((a)", 1, 1), 2);
    EXPECT_EQ(HGGetCharStateParenStyleLen("ab(c", 0, 1), 2);
    EXPECT_EQ(HGCharStateStrLen("aab1", 12, 1, 1), 3);
    // Asking for the run that is not class 14 stops at "1", after three letters.
    EXPECT_EQ(HGCharStateStrLen("aab1", 14, 0, 1), 3);

    EXPECT_EQ(HGIsAllKwdTypeCharState((ksc("가") + "a1").c_str(), 1), 1);
    EXPECT_EQ(HGIsAllKwdTypeCharState((ksc("가") + " a").c_str(), 1), 0);
    // An empty string is not "all" of the class, so the answer is 0 and not 1.
    EXPECT_EQ(HGIsAllKwdTypeCharState("", 1), 0);

    struct Same {
        std::string text;
        int n, cls, strict, result;
    } same[] = {
        {ksc("가 나"), 0, 11, 0, 1}, {ksc("가 나"), 0, 11, 1, 0}, {"  \n", 0, 11, 0, 0},
        {ksc("가나"), 0, 11, 1, 1},  {ksc("가") + "a", 2, 11, 1, 1},
        {ksc("가") + "a", 99, 11, 1, 0}, {"", 0, 11, 0, 0},
    };
    // n limits the test to the first n bytes: with 2 only "가" is seen, while 0 and 99 cover the
    // whole string. Without strict, blanks are passed over, but a string of nothing but blanks
    // still answers 0.
    for (const Same &c : same)
        EXPECT_EQ(HGIsSameCharState(c.text.c_str(), c.n, c.cls, c.strict, 1), c.result)
            << hex(c.text) << " n " << c.n << " strict " << c.strict;
}

// Text before the first bracket is optional, but something has to stand between the brackets:
// "(a)" matches and "()" does not. The kinds need not agree, as "(b]" shows. Nested brackets count
// to the last one, so "((b))" gives 5. Without a match, offset and length are both 0.
TEST(HGGetParenTypeMatchLen, FindsTextBracketTextBracket)
{
    struct Case {
        const char *text;
        int result, off, len;
    } cases[] = {
        {"abc(def)gh", 1, 3, 5}, {"a(b]c", 1, 1, 3}, {"(a)", 1, 0, 3}, {"a((b))", 1, 1, 5},
        {"()", 0, 0, 0},         {"abc", 0, 0, 0},   {"a(", 0, 0, 0},  {"a(b", 0, 0, 0},
    };
    for (const Case &c : cases) {
        int off = -9, len = -9;
        EXPECT_EQ(HGGetParenTypeMatchLen(c.text, 1, &off, &len), c.result) << c.text;
        EXPECT_EQ(off, c.off) << c.text;
        EXPECT_EQ(len, c.len) << c.text;
    }
}

// The fifth argument picks the first break with 0 and the last with 1: the blank at 1 or the tab
// at 3. A line end does not count as a word break here, so "ab\nc" gives offset -1.
TEST(HGGetWordBreakTypeCharState, FirstAndLastBlank)
{
    int off, len, cls;
    EXPECT_EQ(HGGetWordBreakTypeCharState("a b\tc", &off, &len, &cls, 0, 1), 1);
    EXPECT_EQ(off, 1);
    EXPECT_EQ(len, 1);
    EXPECT_EQ(cls, 19);
    EXPECT_EQ(HGGetWordBreakTypeCharState("a b\tc", &off, &len, &cls, 1, 1), 1);
    EXPECT_EQ(off, 3);
    EXPECT_EQ(cls, 20);
    EXPECT_EQ(HGGetWordBreakTypeCharState("ab\nc", &off, &len, &cls, 0, 1), 0);
    EXPECT_EQ(off, -1);
    EXPECT_EQ(len, 0);
}

// The result is the text between the last break before byte n and n itself. For "ab cd\nef gh"
// with 11 that is "gh", or "ef gh" when only line ends count. If a break stands directly before n,
// as with "ab cd" and 3, nothing is left and the answer is 0. An n beyond the end is cut to the
// end.
TEST(PrefixCopies, PreWordPreParaAndNonBreakText)
{
    struct Pre {
        const char *text;
        int n;
        bool paraOnly;
        int result;
        const char *out;
    } pre[] = {
        {"ab cd\nef gh", 11, false, 1, "gh"}, {"ab cd\nef gh", 11, true, 1, "ef gh"},
        {"ab cd", 2, false, 1, "ab"},         {"ab cd", 3, false, 0, ""},
        {"ab cd", 0, false, 0, ""},           {"ab", 50, false, 1, "ab"},
        {"a\r\nb", 2, true, 0, ""},           // the CR LF ends past n
    };
    for (const Pre &c : pre) {
        // The buffer starts with text so that a failing call is seen to empty it.
        char out[32] = "junk";
        int r = c.paraOnly ? HGGetPrePara(c.text, c.n, out) : HGGetPreWord(c.text, c.n, out);
        EXPECT_EQ(r, c.result) << c.text << " " << c.n;
        EXPECT_STREQ(out, c.out) << c.text << " " << c.n;
    }

    std::string text = ksc("가 나\r\n다");
    // 0 covers the whole text and leaves 3 syllables, 6 bytes. 3 covers only the first 3 bytes,
    // "가" and the blank, and leaves 2.
    EXPECT_EQ(HGPushNonBreakStrLen(text.c_str(), 0, 1), 6);
    EXPECT_EQ(HGPushNonBreakStrLen(text.c_str(), 3, 1), 2);
    char *out = static_cast<char *>(HGMemAlloc(16));
    std::strcpy(out, text.c_str());
    // the source lies in the string being replaced
    ASSERT_EQ(HGPushNonBreakStr(out, &out, 0, 1), 1);
    EXPECT_EQ(std::string(out), ksc("가나다"));
    // Text made only of breaks succeeds with a null string, while a null source answers 0. A
    // caller that gets 1 still has to check the pointer.
    ASSERT_EQ(HGPushNonBreakStr(" \t", &out, 0, 1), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(HGPushNonBreakStr(nullptr, &out, 0, 1), 0);
}

// The cut is made in the string itself. CR LF goes as one line end, Ctrl-Z counts as one too, and
// "ab\n\n" loses only its last "\n".
TEST(HGFuseStrParaBreak, CutsOneTrailingLineEnd)
{
    struct Case {
        std::string in, out;
    } cases[] = {{"ab\r\n", "ab"}, {"ab\n\n", "ab\n"}, {"ab", "ab"},
                 {ksc("가\r"), ksc("가")}, {"a\x1a", "a"}, {"", ""}};
    for (const Case &c : cases) {
        auto buf = exact(c.in);
        EXPECT_EQ(HGFuseStrParaBreak(buf.data()), 1);
        EXPECT_EQ(std::string(buf.data()), c.out) << hex(c.in);
    }
    EXPECT_EQ(HGFuseStrParaBreak(nullptr), 0);
}

TEST(Characters, CountCopyAndReverseWholeCharacters)
{
    // CR LF counts as one character: "가", "a" and the pair make 3.
    EXPECT_EQ(HGCharLen((ksc("가") + "a\r\n").c_str(), 1), 3);
    EXPECT_EQ(HGCharLen("", 1), 0);

    char dst[32];
    std::string abc = ksc("가나다");
    // The count is in characters, not bytes: 2 copies 4 bytes here and the terminator. The target
    // needs room for that.
    EXPECT_EQ(HGCharNCpy(dst, abc.c_str(), 2, 1), dst);
    EXPECT_EQ(std::string(dst), ksc("가나"));
    EXPECT_EQ(HGCharNCpy(dst, abc.c_str(), 10, 1), dst);
    EXPECT_EQ(std::string(dst), abc);
    // A count of 0 answers null but still empties the target. An empty source answers the target
    // as usual.
    EXPECT_EQ(HGCharNCpy(dst, abc.c_str(), 0, 1), nullptr);
    EXPECT_STREQ(dst, "");
    EXPECT_EQ(HGCharNCpy(dst, "", 3, 1), dst);

    struct Rev {
        std::string in, out;
    } revs[] = {
        {ksc("가") + "a" + ksc("나"), ksc("나") + "a" + ksc("가")},
        {"a\r\nb", "b\r\na"},
        {"\x81\x41z", "z\x81\x41"},
        {"", ""},
    };
    // Two-byte characters and CR LF are moved as units. Reversing byte by byte would turn 81 41
    // into 41 81, which is no longer the same character.
    for (const Rev &c : revs) {
        char out[32] = "junk";
        EXPECT_EQ(HGRevStr(out, c.in.c_str(), 1), out);
        EXPECT_EQ(std::string(out), c.out) << hex(c.in);
        auto inPlace = exact(c.in);
        // Source and target may be the same buffer, since the result has the same length.
        EXPECT_EQ(HGRevStr(inPlace.data(), inPlace.data(), 1), inPlace.data());
        EXPECT_EQ(std::string(inPlace.data()), c.out) << "in place " << hex(c.in);
    }
    EXPECT_EQ(HGRevStr(dst, nullptr, 1), nullptr);
}

TEST(ClassSearch, FirstAndLastCharacterOfAClass)
{
    const char *s = "ab1c2d";
    EXPECT_EQ(HGStrCharType(s, 14, 1), s + 2);
    EXPECT_EQ(HGDetectHccTypeStr(s, 14, 1), 2);
    // The backward search answers the place just after the last match: the last digit is at offset
    // 4, and the result is s + 5. The forward search points at the match itself.
    EXPECT_EQ(HGStrRCharType(s, 14, 1), s + 5);
    const char *t = "ab1c";
    EXPECT_STREQ(HGStrRCharType(t, 14, 1), "c");
    EXPECT_EQ(HGStrCharType(t, 11, 1), nullptr);
    // No match is -1 for the offset and null for the pointers, because offset 0 is a valid hit.
    EXPECT_EQ(HGDetectHccTypeStr(t, 11, 1), -1);
    EXPECT_EQ(HGStrRCharType(t, 11, 1), nullptr);
    EXPECT_EQ(HGDetectHccTypeStr("", 12, 1), -1);
    std::string k = "a" + ksc("가나") + "b";
    EXPECT_EQ(HGDetectHccTypeStr(k.c_str(), 11, 1), 1);
    // After a two-byte match the pointer stands behind both bytes, so the rest is "b" and not half
    // a character.
    EXPECT_STREQ(HGStrRCharType(k.c_str(), 11, 1), "b");
}

// For type 1 most symbols become A3 followed by the byte plus 0x80: "%" is 0x25 and gives A3A5.
// "~" and "\\" break that pattern, so they cannot be computed this way. Letters, digits and the
// blank give 0.
TEST(SymbolForms, OneByteAndFullWidthCodes)
{
    struct Two {
        unsigned short code;
        int codeType;
        unsigned short result;
    } two[] = {
        {'%', 1, 0xA3A5}, {'%', 2, 0xDA35}, {'~', 1, 0xA1AD}, {'~', 2, 0xD93D},
        {'\\', 1, 0xA1AC}, {'$', 1, 0xA3A4}, {'{', 1, 0xA3FB}, {'}', 1, 0xA3FD},
        {'!', 1, 0xA3A1}, {'A', 1, 0},       {'7', 1, 0},      {' ', 1, 0},
        {0xA3C1, 1, 0xA3C1}, {0xA3A5, 1, 0xA3A5}, {0xB0A1, 1, 0},
    };
    // A code that is already full-width comes back unchanged, even the letter A3C1, although a
    // one-byte "A" gives 0.
    for (const Two &c : two)
        EXPECT_EQ(HGTwoByteCode(c.code, c.codeType), c.result)
            << std::hex << c.code << " type " << c.codeType;

    struct One {
        unsigned short code, result;
    } one[] = {
        {0xA3A5, '%'}, {0xA3C1, 0}, {'A', 'A'}, {'7', '7'}, {0xA1AD, '~'},
        {0xA1AC, '\\'}, {0xA3A4, '$'}, {0xB0A1, 0}, {' ', 0}, {'(', '('},
    };
    // The way back treats letters differently: a one-byte "A" or "7" is returned as it is, but the
    // full-width letter A3C1 gives 0.
    for (const One &c : one)
        EXPECT_EQ(HGOneByteCode(c.code, 1), c.result) << std::hex << c.code;

    char out[32];
    // The string functions end at the first character without a counterpart and still answer 1, so
    // the result can be shorter than the source. The "x" after the digit is never reached.
    EXPECT_EQ(HGOneByteStr(out, (ksc("（％）１") + "x").c_str(), 1), 1);
    EXPECT_STREQ(out, "(%)"); // stops before the full-width digit
    // Three symbols become 6 bytes, so the target needs twice the room of the source. The second
    // "!" comes after the letter and is left out.
    EXPECT_EQ(HGTwoByteStr(out, "%(!a!", 1), 1);
    EXPECT_EQ(std::string(out), "\xa3\xa5\xa3\xa8\xa3\xa1"); // stops before the letter
    EXPECT_EQ(HGTwoByteStr(out, "", 1), 1);
    EXPECT_STREQ(out, "");
}

// Only \t, \n, \r and \e are replaced. A backslash is always read together with the next
// character, so in two backslashes and "n" the second one is used up and the "n" stays plain.
TEST(HGMakeNormStrFromCTypeStr, ReplacesTheFourEscapes)
{
    struct Case {
        const char *what;
        std::string in;
        std::string out; // "(null)": no result
    };
    const Case cases[] = {
        {"tab", "a\\tb", "a\tb"},
        {"line ends", "\\n\\r", "\n\r"},
        {"\\e is Ctrl-Z", "\\e", "\x1a"},
        {"any other escape stays", "\\x", "\\x"},
        {"a backslash takes the next backslash along", "\\\\n", "\\\\n"},
        {"a last backslash stays", "a\\", "a\\"},
        {"two-byte characters pass whole", ksc("가\\t나"), ksc("가\t나")},
        {"empty", "", "(null)"},
    };
    for (const Case &c : cases) {
        std::vector<char> in = exact(c.in);
        char *out = HGMakeNormStrFromCTypeStr(in.data());
        // Compared as hex so that control characters can be read in a failure. "(null)" stands for
        // a null result, which an empty source gives as well as a null one.
        EXPECT_EQ(out ? hex(out) : "(null)", c.out == "(null)" ? c.out : hex(c.out)) << c.what;
        // The result is a new string that belongs to the caller; the source is left to its own
        // buffer.
        HGMemFree(out);
    }
    EXPECT_EQ(HGMakeNormStrFromCTypeStr(nullptr), nullptr);
}
