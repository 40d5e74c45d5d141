// Byte strings: NULL-safe copies, comparisons, searches and case folding, as tables of cases.
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "kit/hgk_str.h"
#include "support/ksc.h"

using ksptest::hex;
using ksptest::ksc;

namespace {

// A writable copy of a text in a roomy buffer.
struct Buf {
    char b[64];
    // The buffer is filled with 'x' before the text and its terminator go in, so a write beyond
    // the terminator can be detected. The text may have at most 63 bytes.
    explicit Buf(const std::string &s = "")
    {
        std::memset(b, 'x', sizeof b);
        std::memcpy(b, s.c_str(), s.size() + 1);
    }
    operator char *() { return b; }
    std::string str() const { return b; }
};

// Takes ownership of p: the text is copied out first, then the block is freed. Null becomes
// "(null)", so failed calls can be compared as strings too.
std::string owned(char *p)
{
    std::string s = p ? p : "(null)";
    HGMemFree(p);
    return s;
}

} // namespace

TEST(HGStr, NullAndEmptyArgumentsChangeNothing)
{
    Buf dst("keep");
    int len = 99;
    int pos = 99, cls = 99;
    // The lambdas below write through this pointer into dst, so any change made by a refused call
    // shows in dst.str().
    char *const d = dst;
    // Returning const void * lets functions that give char * and const char * share one table.
    struct Case {
        const char *name;
        std::function<const void *()> call;
    } nulls[] = {
        {"Cpy dst", [&] { return HGStrCpy(nullptr, "a"); }},
        {"Cpy src", [&] { return HGStrCpy(d, nullptr); }},
        {"NCpy dst", [&] { return HGStrNCpy(nullptr, "a", 4); }},
        {"NCpy src", [&] { return HGStrNCpy(d, nullptr, 4); }},
        {"Cat dst", [&] { return HGStrCat(nullptr, "a"); }},
        {"Cat src", [&] { return HGStrCat(d, nullptr); }},
        {"NCat dst", [&] { return HGStrNCat(nullptr, "a", 1); }},
        {"NCat src", [&] { return HGStrNCat(d, nullptr, 1); }},
        {"Add dst", [&] { return HGStrAdd(nullptr, "a"); }},
        {"Add src", [&] { return HGStrAdd(d, nullptr); }},
        {"CatWBrk", [&] { return HGStrCatWBrk(nullptr); }},
        {"CatTBrk", [&] { return HGStrCatTBrk(nullptr); }},
        {"CatPBrk", [&] { return HGStrCatPBrk(nullptr); }},
        {"Merge a", [&] { return HGMergeStr(nullptr, "b"); }},
        {"Merge b", [&] { return HGMergeStr("a", nullptr); }},
        {"Dup null", [&] { return HGStrDup(nullptr); }},
        {"Dup empty", [&] { return HGStrDup(""); }},
        {"NDup null", [&] { return HGStrNDup(nullptr, 3); }},
        {"NDup empty", [&] { return HGStrNDup("", 3); }},
        {"NDup n 0", [&] { return HGStrNDup("abc", 0); }},
        {"NDup n -1", [&] { return HGStrNDup("abc", -1); }},
        {"Set", [&] { return HGStrSet(nullptr, 'a'); }},
        {"Str s", [&] { return HGStrStr(nullptr, "a"); }},
        {"Str sub", [&] { return HGStrStr("a", nullptr); }},
        {"RStr s", [&] { return HGStrRStr(nullptr, "a"); }},
        {"RStr sub", [&] { return HGStrRStr("a", nullptr); }},
        {"StrPair s", [&] { return HGStrStrPair(nullptr, "<", ">", &len); }},
        {"StrPair close", [&] { return HGStrStrPair("<a>", "<", nullptr, &len); }},
        {"StrPair len", [&] { return HGStrStrPair("<a>", "<", ">", nullptr); }},
        {"Chr", [&] { return HGStrChr(nullptr, 'a'); }},
        {"RChr", [&] { return HGStrRChr(nullptr, 'a'); }},
        {"PtrBrk s", [&] { return HGStrPtrBrk(nullptr, "a"); }},
        {"PtrBrk set", [&] { return HGStrPtrBrk("a", nullptr); }},
        {"ChrPair s", [&] { return HGStrChrPair(nullptr, '(', ')', &len); }},
        {"ChrPair len", [&] { return HGStrChrPair("(a)", '(', ')', nullptr); }},
        {"Rep s", [&] { return HGStrRep(nullptr, 0, 1, "a"); }},
        {"Rep rep", [&] { return HGStrRep("abc", 0, 1, nullptr); }},
        {"Rep empty rep", [&] { return HGStrRep("abc", 0, 1, ""); }},
        {"Lwr", [&] { return HGStrLwr(nullptr); }},
        {"Upr", [&] { return HGStrUpr(nullptr); }},
        {"Collaps", [&] { return HGStrCollaps(nullptr); }},
        {"MsbRev", [&] { return HGStrMsbRev(nullptr); }},
    };
    for (const Case &c : nulls) {
        EXPECT_EQ(c.call(), nullptr) << c.name;
        EXPECT_EQ(dst.str(), "keep") << c.name;
        // A refused call leaves len at 99, whereas a pair search that runs and finds nothing sets
        // it to 0.
        EXPECT_EQ(len, 99) << c.name;
    }

    // Null sorts before every string, even the empty one, and two nulls are equal. A limit of 0 or
    // less compares nothing and so gives 0.
    struct IntCase {
        const char *name;
        std::function<int()> call;
        int expected;
    } ints[] = {
        {"Len null", [] { return HGStrLen(nullptr); }, 0},
        {"Len empty", [] { return HGStrLen(""); }, 0},
        {"Cmp both", [] { return HGStrCmp(nullptr, nullptr); }, 0},
        {"Cmp a", [] { return HGStrCmp(nullptr, ""); }, -1},
        {"Cmp b", [] { return HGStrCmp("", nullptr); }, 1},
        {"NCmp both", [] { return HGStrNCmp(nullptr, nullptr, 3); }, 0},
        {"NCmp a", [] { return HGStrNCmp(nullptr, "a", 3); }, -1},
        {"NCmp b", [] { return HGStrNCmp("a", nullptr, 3); }, 1},
        {"NCmp n 0", [] { return HGStrNCmp("a", "b", 0); }, 0},
        {"NCmp n -1", [] { return HGStrNCmp("a", "b", -1); }, 0},
        {"CmpEx both", [] { return HGStrCmpEx(nullptr, nullptr, 1); }, 0},
        {"CmpEx a", [] { return HGStrCmpEx(nullptr, "A", 1); }, -1},
        {"CmpEx b", [] { return HGStrCmpEx("A", nullptr, 1); }, 1},
        {"StrPos s", [] { return HGStrStrPos(nullptr, "a"); }, -1},
        {"StrPos sub", [] { return HGStrStrPos("a", nullptr); }, -1},
        {"RStrPos s", [] { return HGStrRStrPos(nullptr, "a"); }, -1},
        {"RStrPos sub", [] { return HGStrRStrPos("a", nullptr); }, -1},
        {"Hex s", [&] { return HGPrintHexCodeString(nullptr, d); }, 0},
        {"Hex out", [] { return HGPrintHexCodeString("a", nullptr); }, 0},
        {"AllLower null", [] { return HGIsAllLower(nullptr); }, 0},
        {"AllLower empty", [] { return HGIsAllLower(""); }, 0},
        {"AllUpper null", [] { return HGIsAllUpper(nullptr); }, 0},
        {"AllUpper empty", [] { return HGIsAllUpper(""); }, 0},
    };
    for (const IntCase &c : ints) {
        EXPECT_EQ(c.call(), c.expected) << c.name;
        EXPECT_EQ(dst.str(), "keep") << c.name;
    }

    // The line-break searches clear their outputs before they refuse.
    for (const char *s : {static_cast<const char *>(nullptr), ""}) {
        // Both are set again before each call, because the previous call has already overwritten
        // them with the expected values.
        pos = cls = 99;
        EXPECT_EQ(HGStrParaBrk(s, 0, &pos, &cls), nullptr);
        EXPECT_EQ(pos, -1);
        EXPECT_EQ(cls, 0);
        pos = cls = 99;
        EXPECT_EQ(HGStrRParaBrk(s, 1, &pos, &cls), nullptr);
        EXPECT_EQ(pos, -1);
        EXPECT_EQ(cls, 0);
    }
    // The text does contain a break here, so the null result comes from the absent output pointer
    // alone.
    EXPECT_EQ(HGStrParaBrk("\n", 0, nullptr, &cls), nullptr);
    EXPECT_EQ(HGStrParaBrk("\n", 0, &pos, nullptr), nullptr);
    EXPECT_EQ(HGStrRParaBrk("\n", 0, nullptr, &cls), nullptr);
    EXPECT_EQ(HGStrRParaBrk("\n", 0, &pos, nullptr), nullptr);

    // Empty but present arguments.
    EXPECT_EQ(HGPrintHexCodeString("", d), 0);
    // This overwrites "keep" in the shared buffer, so it has to come after the loops that check
    // it.
    EXPECT_STREQ(d, "") << "an empty s empties out";
    // Merging two empty strings still gives an allocated string, unlike HGStrDup(""), which gives
    // null.
    char *m = HGMergeStr("", "");
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m, "");
    HGMemFree(m);
}

TEST(HGStrNCpy, CopiesAtMostSizeMinusOneBytes)
{
    // The size counts the terminator, so size 3 on "abc" leaves "ab". A size of 0 or less still
    // empties the destination, which means that at least one writable byte is needed whatever size
    // is passed.
    struct Case {
        const char *src;
        int size;
        const char *expected;
    } cases[] = {
        {"abcdef", 4, "abc"}, {"abcdef", 2, "a"}, {"abcdef", 1, ""}, {"abcdef", 0, ""},
        {"abcdef", -5, ""},   {"abc", 4, "abc"},  {"abc", 3, "ab"},  {"ab", 10, "ab"},
        {"", 5, ""},          {"abc", INT_MIN, ""},
    };
    for (const Case &c : cases) {
        // Ten z's stand in for old contents, so both a missing terminator and padding after it are
        // visible.
        Buf dst("zzzzzzzzzz");
        EXPECT_EQ(HGStrNCpy(dst, c.src, c.size), dst.b) << c.src << " " << c.size;
        EXPECT_STREQ(dst.b, c.expected) << c.src << " " << c.size;
        // nothing is written past the terminator
        for (size_t i = std::strlen(c.expected) + 1; i < 10; ++i)
            EXPECT_EQ(dst.b[i], 'z') << c.src << " " << c.size << " at " << i;
    }
}

TEST(HGStrNCpy, ReadsNoFurtherThanTheLimit)
{
    // A source without a terminator within reach: only size - 1 bytes are read.
    std::unique_ptr<char[]> src(new char[3]{'a', 'b', 'c'});
    // The source is exactly three bytes long with no terminator, so reading a fourth would leave
    // the allocation.
    Buf dst;
    EXPECT_STREQ(HGStrNCpy(dst, src.get(), 4), "abc");
    // Here n counts text bytes only, so 3 takes the same bytes as size 4 does in HGStrNCpy.
    EXPECT_EQ(owned(HGStrNDup(src.get(), 3)), "abc");
}

TEST(HGStrCat, AppendsWithAndWithoutLimit)
{
    Buf d("ab");
    EXPECT_EQ(HGStrCat(d, "cd"), d.b);
    EXPECT_EQ(d.str(), "abcd");
    EXPECT_EQ(HGStrCatWBrk(d), d.b);
    EXPECT_EQ(HGStrCatTBrk(d), d.b);
    EXPECT_EQ(HGStrCatPBrk(d), d.b);
    EXPECT_EQ(d.str(), "abcd \t\n");

    // The limit n applies to bytes taken from src, not to the size of dst: "ab" with n = 2 grows
    // to four bytes. The caller has to make sure there is room.
    struct Case {
        const char *dst, *src;
        int n;
        const char *expected;
    } ncat[] = {
        {"ab", "cdef", 2, "abcd"}, {"ab", "cdef", 10, "abcdef"}, {"ab", "cdef", 0, "ab"},
        {"ab", "cdef", -1, "ab"},  {"", "cd", 1, "c"},
    };
    for (const Case &c : ncat) {
        Buf b(c.dst);
        EXPECT_EQ(HGStrNCat(b, c.src, c.n), b.b) << c.n;
        EXPECT_EQ(b.str(), c.expected) << c.n;
    }

    Buf e;
    EXPECT_EQ(HGStrAdd(e, "xy"), e.b);
    EXPECT_EQ(e.str(), "xy");
    // Adding an empty string is not a refusal: the destination comes back unchanged, and the next
    // add continues after "xy".
    EXPECT_EQ(HGStrAdd(e, ""), e.b);
    EXPECT_EQ(HGStrAdd(e, "z"), e.b);
    EXPECT_EQ(e.str(), "xyz");
}

TEST(HGStrDup, NewCopies)
{
    EXPECT_EQ(owned(HGMergeStr("ab", "cd")), "abcd");
    EXPECT_EQ(owned(HGMergeStr("", "cd")), "cd");
    EXPECT_EQ(owned(HGStrDup("abc")), "abc");
    // A limit beyond the end stops at the terminator, so the copy is "abc" and not five bytes.
    EXPECT_EQ(owned(HGStrNDup("abc", 5)), "abc");
    EXPECT_EQ(owned(HGStrNDup("abc", 2)), "ab");
    EXPECT_EQ(owned(HGStrNDup("abc", 3)), "abc");
}

TEST(HGStrSet, FillsUpToTheTerminator)
{
    Buf b("abc");
    EXPECT_EQ(HGStrSet(b, '*'), b.b);
    EXPECT_EQ(b.str(), "***");
    // b[3] is the terminator, so b[4] is the first filler byte and shows that the fill stopped in
    // time.
    EXPECT_EQ(b.b[4], 'x');
}

TEST(HGStrCmp, OrdersBytesUnsigned)
{
    // The result is the difference of the first unequal bytes taken as unsigned, not just a sign.
    // "\xb0" against "A" gives 176 - 65 = 111, where signed bytes would give a negative number. A
    // string that ends early contributes its terminator, so "ab" against "abc" gives 0 - 'c'.
    struct Case {
        std::string a, b;
        int cmp;
    } cases[] = {
        {"abc", "abc", 0},
        {"abc", "abd", -1},
        {"ab", "abc", -'c'},
        {"abc", "ab", 'c'},
        {"\xb0", "A", 0xB0 - 0x41},
        {"", "", 0},
        {ksc("가"), ksc("나"), 0xB0 - 0xB3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HGStrCmp(c.a.c_str(), c.b.c_str()), c.cmp) << hex(c.a) << " / " << hex(c.b);

    // The limit hides later differences: "abcX" and "abcY" are equal for 3 bytes and differ by -1
    // for 4. A limit longer than both strings ends at the shared terminator.
    struct NCase {
        const char *a, *b;
        int n, cmp;
    } ncases[] = {
        {"abcX", "abcY", 3, 0},
        {"abcX", "abcY", 4, 'X' - 'Y'},
        {"ab", "abc", 5, -'c'},
        {"ab", "ab", 5, 0},
        {"\xb0x", "\x41y", 1, 0xB0 - 0x41},
    };
    for (const NCase &c : ncases)
        EXPECT_EQ(HGStrNCmp(c.a, c.b, c.n), c.cmp) << c.a << " " << c.b << " " << c.n;
}

TEST(HGStrCmpEx, FoldsAsciiLettersOnly)
{
    // Folding goes to lower case, and the result depends on it: '_' (95) against 'a' (97) gives
    // -2, while folding to upper case would give 95 - 65 = 30. Two-byte characters are stepped
    // over whole, so their trail bytes 0x41 and 0x61 still differ by -32, but letters after them
    // fold again.
    struct Case {
        std::string a, b;
        int fold, cmp;
    } cases[] = {
        {"ABC", "abd", 1, 'c' - 'd'},
        {"ABC", "abd", 0, 'A' - 'a'},
        {"HeLLo", "hEllO", 1, 0},
        {"a", "B", 1, 'a' - 'b'},
        {"_", "a", 1, '_' - 'a'},     // '_' is not a letter
        {"[", "{", 1, '[' - '{'},     // nor are the bytes beside the letters
        {"ABC", "ab", 1, 'c'},        // the shorter string sorts first
        {"\xc0", "\xe0", 1, 0xC0 - 0xE0},
        {"", "", 1, 0},
        // the trail byte of an extension syllable is no letter
        {ksc("갂"), ksc("갵"), 1, 0x41 - 0x61},
        {ksc("갂") + "A", ksc("갂") + "a", 1, 0},
        {ksc("가") + "B", ksc("가") + "b", 1, 0},
        {"\xc6\x41", "\xc6\x61", 1, 0x41 - 0x61}, // a trail byte against an ASCII a
    };
    for (const Case &c : cases)
        EXPECT_EQ(HGStrCmpEx(c.a.c_str(), c.b.c_str(), c.fold), c.cmp)
            << hex(c.a) << " / " << hex(c.b) << " " << c.fold;
}

TEST(HGStrStr, FindsFirstAndLastOccurrences)
{
    std::string ga_na = ksc("가나"); // b0 a1 b3 aa
    // An empty sub matches at 0 in both directions, so the last-match search does not report the
    // end of the string. Matches may overlap: the last "aa" in "aaa" starts at 1.
    struct Case {
        std::string s, sub;
        int first, last;
    } cases[] = {
        {"abcabc", "bc", 1, 4},
        {"abc", "abc", 0, 0},
        {"abc", "abcd", -1, -1},
        {"abc", "x", -1, -1},
        {"abc", "", 0, 0},
        {"", "", 0, 0},
        {"", "a", -1, -1},
        {"aaa", "aa", 0, 1},
        {"abc", "c", 2, 2},
        {"abc", "a", 0, 0},
        {ga_na, "\xa1\xb3", 1, 1}, // byte-wise: may start inside a character
    };
    for (const Case &c : cases) {
        // Both pointers refer to the strings inside the table, so a returned pointer can be
        // checked against s plus the expected offset.
        const char *s = c.s.c_str(), *sub = c.sub.c_str();
        EXPECT_EQ(HGStrStrPos(s, sub), c.first) << hex(c.s) << " / " << hex(c.sub);
        EXPECT_EQ(HGStrRStrPos(s, sub), c.last) << hex(c.s) << " / " << hex(c.sub);
        EXPECT_EQ(HGStrStr(s, sub), c.first < 0 ? nullptr : s + c.first);
        EXPECT_EQ(HGStrRStr(s, sub), c.last < 0 ? nullptr : s + c.last);
    }
}

TEST(HGStrStrPair, SpansOpenToClose)
{
    // The length covers both delimiters: in "a<<b>>" the span starts at 1 and takes 2 + 1 + 2 = 5
    // bytes. The search for close begins after open, so an earlier close does not count.
    struct Case {
        const char *s, *open, *close;
        int at, len;
    } cases[] = {
        {"x<ab>y", "<", ">", 1, 4},
        {"<>", "<", ">", 0, 2},
        {"a<<b>>", "<<", ">>", 1, 5},
        {"<ab", "<", ">", -1, 0},
        {"ab<", "<", ">", -1, 0}, // nothing follows open
        {">a<b", "<", ">", -1, 0}, // close only before open
        {"abc", "x", ">", -1, 0},
        {"a<b", nullptr, ">", -1, 0},
        {"a<b>", "<", "", 1, 1}, // an empty close matches right after open
    };
    // A null open counts as not found and sets len to 0, while a null close is refused with len
    // untouched, as the null table expects.
    for (const Case &c : cases) {
        int len = 99;
        const char *r = HGStrStrPair(c.s, c.open, c.close, &len);
        EXPECT_EQ(r, c.at < 0 ? nullptr : c.s + c.at) << c.s;
        EXPECT_EQ(len, c.len) << c.s;
    }
}

TEST(HGStrChrPair, SpansOpenByteToCloseByte)
{
    // In "a)b(c)" the ')' at 1 is passed over because the search for it starts after the '(' at 3.
    // The search goes by bytes: in the last case the lead byte 0xB0 opens and its own trail byte
    // 0xA1 closes, a span of 2.
    struct Case {
        const char *s;
        int open, close;
        int at, len;
    } cases[] = {
        {"x(ab)y", '(', ')', 1, 4},
        {"()", '(', ')', 0, 2},
        {"a)b(c)", '(', ')', 3, 3},
        {"ab(", '(', ')', -1, 0}, // open is the last byte
        {"(ab", '(', ')', -1, 0},
        {"abc", '(', ')', -1, 0},
        {"a(b", 0, ')', -1, 0}, // the terminator is not searched for
        {"a(b", '(', 0, -1, 0},
        {"\xb0\xa1(\xb0\xa1)", 0xB0, 0xA1, 0, 2},
    };
    for (const Case &c : cases) {
        int len = 99;
        const char *r = HGStrChrPair(c.s, c.open, c.close, &len);
        EXPECT_EQ(r, c.at < 0 ? nullptr : c.s + c.at) << hex(c.s) << " " << c.open;
        EXPECT_EQ(len, c.len) << hex(c.s) << " " << c.open;
    }
}

TEST(HGStrChr, TakesHighBytes)
{
    std::string ga = ksc("가나");
    const char *s = ga.c_str();
    // The byte arrives as the positive int 0xA1, but the same byte read through a signed char is
    // negative, so the two match only if both are brought to the same form.
    EXPECT_EQ(HGStrChr(s, 0xA1), s + 1);
    EXPECT_EQ(HGStrRChr(s, 0xB3), s + 2);
    EXPECT_EQ(HGStrChr(s, 'a'), nullptr);
    // The order of the string decides, not that of the set: 0xA1 at offset 1 is found before 0xAA
    // at offset 3, although 0xAA is listed first.
    EXPECT_EQ(HGStrPtrBrk(s, "\xaa\xa1"), s + 1);
    EXPECT_EQ(HGStrPtrBrk(s, "xyz"), nullptr);
}

TEST(HGStrRep, ReplacesAByteSpan)
{
    // The span must lie wholly inside s: pos 2 with len 2 reaches 4 in a string of 3 and is
    // refused, not cut. With INT_MAX as pos or len, the sum of the two does not fit in an int, and
    // null is expected there too. An empty rep is refused and does not delete the span.
    struct Case {
        const char *s;
        int pos, len;
        const char *rep;
        const char *expected; // nullptr: no string
    } cases[] = {
        {"abcdef", 2, 2, "XY", "abXYef"},
        {"abcdef", 4, 2, "Z", "abcdZ"},
        {"abc", 0, 3, "Z", "Z"},
        {"abc", 0, 1, "Z", "Zbc"},
        {"abc", 1, 2, "LONGER", "aLONGER"},
        {"abc", 1, 1, "", nullptr},
        {"abc", 2, 2, "X", nullptr}, // past the end
        {"abc", 3, 1, "X", nullptr},
        {"abc", -1, 1, "X", nullptr},
        {"abc", 1, 0, "X", nullptr},
        {"abc", 1, -1, "X", nullptr},
        {"abc", 2, INT_MAX, "X", nullptr},
        {"abc", INT_MAX, 1, "X", nullptr},
        {"", 0, 1, "X", nullptr},
    };
    for (const Case &c : cases) {
        // On success the result is a new string, which owned() frees after taking its text.
        EXPECT_EQ(owned(HGStrRep(c.s, c.pos, c.len, c.rep)), c.expected ? c.expected : "(null)")
            << c.s << " " << c.pos << " " << c.len;
    }
}

TEST(HGStrParaBrk, FindsFirstAndLastLineBreaks)
{
    // A "\r\n" pair has class 16, a lone '\r' 21, a lone '\n' 22 and Ctrl-Z 56. "\n\r" is no pair:
    // the forward search stops at the '\n' and the backward one at the '\r'. In "\r\r\n" the
    // backward search joins the '\n' to the '\r' before it and reports position 1, the start of
    // the pair.
    struct Case {
        const char *s;
        int mode;
        int firstPos, firstCls, lastPos, lastCls;
    } cases[] = {
        {"ab\r\ncd", 0, 2, 16, 2, 16},
        {"ab\n\rcd", 0, 2, 22, 3, 21},
        {"a\r\nb\r\n", 0, 1, 16, 4, 16},
        {"a\x1a" "b\n", 1, 1, 56, 3, 22},
        {"a\x1a" "b\n", 0, 3, 22, 3, 22},
        {"a\nb\x1a", 1, 1, 22, 3, 56},
        {"a\nb\x1a", 0, 1, 22, 1, 22},
        {"a\nb\x1a", 2, 1, 22, 1, 22}, // only mode 1 takes Ctrl-Z
        {"\x1a", 1, 0, 56, 0, 56},
        {"\x1a", 0, -1, 0, -1, 0},
        {"abc", 1, -1, 0, -1, 0},
        {"\r", 0, 0, 21, 0, 21},
        {"\n", 0, 0, 22, 0, 22},
        {"\r\r\n", 0, 0, 21, 1, 16},
        {"\n\n", 0, 0, 22, 1, 22},
        {"\r\n\r", 0, 0, 16, 2, 21},
        {"\n\r\n", 0, 0, 22, 1, 16},
        {"\xb0\xa1\n\xb0\xa1", 0, 2, 22, 2, 22},
    };
    for (const Case &c : cases) {
        int pos = 99, cls = 99;
        const char *r = HGStrParaBrk(c.s, c.mode, &pos, &cls);
        EXPECT_EQ(pos, c.firstPos) << hex(c.s) << " mode " << c.mode;
        EXPECT_EQ(cls, c.firstCls) << hex(c.s) << " mode " << c.mode;
        EXPECT_EQ(r, c.firstPos < 0 ? nullptr : c.s + c.firstPos) << hex(c.s);
        // Reset so that values left by the forward search cannot pass for results of the backward
        // one.
        pos = cls = 99;
        r = HGStrRParaBrk(c.s, c.mode, &pos, &cls);
        EXPECT_EQ(pos, c.lastPos) << hex(c.s) << " mode " << c.mode << " (last)";
        EXPECT_EQ(cls, c.lastCls) << hex(c.s) << " mode " << c.mode << " (last)";
        EXPECT_EQ(r, c.lastPos < 0 ? nullptr : c.s + c.lastPos) << hex(c.s);
    }
}

TEST(HGStrLwr, ChangesAsciiLettersAndPassesOverTwoByteCharacters)
{
    // Whether a letter changes depends on the pair it stands in. After 0xC6, 0x41 is a trail byte
    // and stays, but 0x61 is a separate 'a' and becomes 'A'. After 0xC7 even 0x41 is a letter of
    // its own.
    struct Case {
        std::string in, lwr, upr;
    } cases[] = {
        {"AbC", "abc", "ABC"},
        {"[@`{09", "[@`{09", "[@`{09"},
        {ksc("가") + "A", ksc("가") + "a", ksc("가") + "A"},
        {ksc("가") + "a", ksc("가") + "a", ksc("가") + "A"},
        // extension syllables whose trail byte is an ASCII letter
        {ksc("갂"), ksc("갂"), ksc("갂")},
        {ksc("갂") + "A", ksc("갂") + "a", ksc("갂") + "A"},
        {"\x81\x61z", "\x81\x61z", "\x81\x61Z"},
        {"\xc5\x7a", "\xc5\x7a", "\xc5\x7a"},
        {"\xc6\x41", "\xc6\x41", "\xc6\x41"},
        // outside those ranges the byte after a lone high byte is ASCII
        {"\xc6\x61", "\xc6\x61", "\xc6\x41"},
        {"\xc7\x41", "\xc7\x61", "\xc7\x41"},
        {"\x80\x41", "\x80\x61", "\x80\x41"},
        {"\xff\x61", "\xff\x61", "\xff\x41"},
        {"A\xb0", "a\xb0", "A\xb0"}, // a high byte at the end
        {"", "", ""},
    };
    for (const Case &c : cases) {
        // Both functions change the text in place, so each gets its own copy. For the empty case
        // &l[0] points at the terminator, which must stay as it is.
        std::string l = c.in, u = c.in;
        EXPECT_EQ(HGStrLwr(&l[0]), &l[0]);
        EXPECT_EQ(HGStrUpr(&u[0]), &u[0]);
        EXPECT_EQ(hex(l), hex(c.lwr)) << hex(c.in);
        EXPECT_EQ(hex(u), hex(c.upr)) << hex(c.in);
    }
}

TEST(HGStrCollaps, ReversesBytes)
{
    // Odd and even lengths are both covered: "abc" keeps its middle byte, while "abcd" swaps every
    // byte.
    struct Case {
        const char *in, *out;
    } cases[] = {{"abc", "cba"}, {"abcd", "dcba"}, {"ab", "ba"}, {"a", "a"}, {"", ""}};
    for (const Case &c : cases) {
        Buf b(c.in);
        EXPECT_EQ(HGStrCollaps(b), b.b);
        EXPECT_EQ(b.str(), c.out);
    }
}

TEST(HGStrMsbRev, InvertsTheTopBitOfEveryByte)
{
    // Each byte has 0x80 flipped: 0x41 becomes 0xC1, 0xC1 becomes 0x41 and 0x7F becomes 0xFF. A
    // second call restores the text. No byte here is 0x80, since it would turn into a terminator.
    Buf b("\x41\xc1\x7f");
    EXPECT_EQ(HGStrMsbRev(b), b.b);
    EXPECT_EQ(hex(b.str()), hex("\xc1\x41\xff"));
    HGStrMsbRev(b);
    EXPECT_EQ(b.str(), "\x41\xc1\x7f");
}

TEST(HGPrintHexCodeString, WritesBytesWithoutLeadingZeros)
{
    // Bytes below 0x10 give a single digit: 0x01 0xFF 0x10 becomes "1", "ff", "10". The output
    // therefore cannot be split back into bytes without further knowledge.
    struct Case {
        std::string s;
        const char *out;
    } cases[] = {
        {"\xb0\x0a", "b0a"},
        {"\x01\xff\x10", "1ff10"},
        {ksc("가"), "b0a1"},
    };
    for (const Case &c : cases) {
        // The z's would follow the digits in out.str() if no terminator were written.
        Buf out("zzzzzzzzzzzzzzzz");
        EXPECT_EQ(HGPrintHexCodeString(c.s.c_str(), out), 1);
        EXPECT_EQ(out.str(), c.out);
    }
}

TEST(HGIsAllLower, EveryByteMustPass)
{
    // One digit, space, high byte or letter of the other case is enough to fail, so a text can be
    // neither all lower nor all upper.
    struct Case {
        std::string s;
        int lower, upper;
    } cases[] = {
        {"abc", 1, 0}, {"ABC", 0, 1}, {"aBc", 0, 0}, {"ab1", 0, 0}, {"AB ", 0, 0}, {ksc("가"), 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(HGIsAllLower(c.s.c_str()), c.lower) << hex(c.s);
        EXPECT_EQ(HGIsAllUpper(c.s.c_str()), c.upper) << hex(c.s);
    }
}

TEST(HGIsLower, ValuesOutsideTheByteRangeAreNoLetters)
{
    // a plain char of 0x80 or more arrives negative
    for (int c : {-200, -62, -2, 256, 1000}) {
        // The results are joined with OR, so the sum is 0 only when all three tests give 0. As an
        // example of a negative char, -62 is the byte 0xC2.
        EXPECT_EQ(HGIsLower(c) | HGIsUpper(c) | HGIsAlpha(c), 0) << c;
        EXPECT_EQ(HGToUpper(c), c);
        EXPECT_EQ(HGToLower(c), c);
    }
    EXPECT_EQ(HGToUpper('a'), 'A');
    EXPECT_EQ(HGToLower('A'), 'a');
}

TEST(HGStr, NewStringsGiveNullWhenMemoryFails)
{
    // The three HGStrRep cases replace a span in the middle, at the front and over the whole
    // string, so results with and without text around the replacement are all tried.
    struct Case {
        const char *name;
        std::function<char *()> call;
        const char *expected;
    } cases[] = {
        {"MergeStr", [] { return HGMergeStr("ab", "cd"); }, "abcd"},
        {"StrDup", [] { return HGStrDup("abc"); }, "abc"},
        {"StrNDup", [] { return HGStrNDup("abc", 2); }, "ab"},
        {"StrRep head", [] { return HGStrRep("abcdef", 2, 2, "XY"); }, "abXYef"},
        {"StrRep front", [] { return HGStrRep("abc", 0, 1, "Z"); }, "Zbc"},
        {"StrRep whole", [] { return HGStrRep("abc", 0, 3, "Z"); }, "Z"},
    };
    for (const Case &c : cases) {
        char *r = nullptr;
        int n = 0;
        // n is the number of allocations let through before one fails. Raising it from 0 until the
        // call succeeds makes each allocation inside the call fail once: a call with a single
        // allocation fails at n = 0 and succeeds at n = 1.
        for (; n < 10; ++n) {
            unsigned long before = HGMemAllocCount();
            testing::internal::CaptureStdout();
            HGMemFailAfter(n);
            r = c.call();
            // Turns the countdown off. After a successful call it may still be pending and would
            // otherwise hit a later allocation.
            HGMemFailAfter(-1);
            std::string out = testing::internal::GetCapturedStdout();
            if (r)
                break;
            EXPECT_FALSE(out.empty()) << c.name << ": the memory message is shown";
            // The count also rises for an allocation that fails, which shows that the null came
            // from the allocator and not from a refused argument.
            EXPECT_GT(HGMemAllocCount(), before) << c.name;
        }
        // If ten rounds pass without success, r is still null and the test stops here.
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(owned(r), c.expected) << c.name << " after " << n << " failures";
    }
}
