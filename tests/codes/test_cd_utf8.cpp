// UCS-2 to and from UTF-8 as tables of cases, Unicode hangul to KS C 5601 against iconv.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codes/_cd_utf8.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "textconv.h"

using ksptest::bytes;
using ksptest::hex;
using ksptest::ksc;

namespace {

using Units = std::vector<unsigned short>;

// A 0-terminated UCS-2 string.
Units ucs(const std::u16string &text)
{
    // The char16_t units are copied one by one, so a character beyond U+FFFF stays as its two
    // surrogates. The 0 added behind them is what the functions that take no length stop at.
    Units u(text.begin(), text.end());
    u.push_back(0);
    return u;
}

// Takes ownership of p: the bytes are copied out and p is freed, so the caller must not use it
// again. The length is passed in because the text may hold a 0 byte.
std::string taken(char *p, int len)
{
    std::string s = p ? std::string(p, static_cast<size_t>(len)) : "(null)";
    HGMemFree(p);
    return s;
}

// Same ownership rule as taken. A null result becomes an empty vector, which can't equal a
// non-empty expectation.
Units takenUnits(unsigned short *p, int count)
{
    Units u = p ? Units(p, p + count) : Units{};
    HGMemFree(p);
    return u;
}

// units is held without its terminator, so units.size() is the count the counted forms are given.
struct Pair {
    const char *name;
    std::u16string units;
    std::string utf8;
};

// The rows sit on both sides of the length limits. U+1F600 is the units D83D DE00, and each is
// encoded alone: D83D splits into D, 20 and 3D (hex), giving ED A0 BD.
const Pair kPairs[] = {
    {"ASCII passes unchanged", u"abc", "abc"},
    {"\xed\x95\x9c in three bytes", u"\uD55C", bytes({0xED, 0x95, 0x9C})},
    {"two-byte forms up to U+07FF", u"\u00E9\u07FF", bytes({0xC3, 0xA9, 0xDF, 0xBF})},
    {"three-byte forms from U+0800", u"\u0800\uFFFF", bytes({0xE0, 0xA0, 0x80, 0xEF, 0xBF, 0xBF})},
    {"a surrogate pair as two three-byte forms", u"\U0001F600",
     bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80})},
};

} // namespace

TEST(Utf8, UnitsAndBytesConvertBothWays)
{
    for (const Pair &c : kPairs) {
        SCOPED_TRACE(c.name);
        Units u = ucs(c.units);
        // Counts UCS-2 units, not characters, so the surrogate pair row has n = 2.
        int n = static_cast<int>(c.units.size());
        int len = -1;
        char *mod = MakeUncStrnToModUtf8Strn(u.data());
        ASSERT_NE(mod, nullptr);
        // This form reports no length, so the expected size decides how many bytes are copied.
        EXPECT_EQ(hex(taken(mod, static_cast<int>(c.utf8.size()))), hex(c.utf8));
        char *counted = MakeUncStrnToUtf8Strn(u.data(), n, &len);
        EXPECT_EQ(hex(taken(counted, len)), hex(c.utf8));

        int count = -1;
        Units back = takenUnits(MakeModUtf8StrnToUncStrn(c.utf8.c_str()), n);
        // The end() - 1 leaves out the terminator that ucs added, as takenUnits copied only the n
        // units before it.
        EXPECT_EQ(back, Units(u.begin(), u.end() - 1));
        back = takenUnits(MakeUtf8StrnToUncStrn(c.utf8.data(), static_cast<int>(c.utf8.size()),
                                                &count), n);
        EXPECT_EQ(count, n);
        EXPECT_EQ(back, Units(u.begin(), u.end() - 1));
    }
}

TEST(Utf8, InPlaceFormsCountAndTerminate)
{
    Units u = ucs(u"a\uD55C");
    char out[16];
    int len = -1;
    ASSERT_EQ(TransUncStrnToModUtf8Strn(u.data(), out, &len), 1);
    EXPECT_EQ(len, 4);
    EXPECT_EQ(hex(out), hex("a\xED\x95\x9C"));

    // the counted form writes a 0 unit as the byte 0
    Units withNul = {'a', 0, 'b', 0};
    // The count of 3 covers 'a', 0 and 'b'. The fourth unit is not part of the input.
    ASSERT_EQ(TransUncStrnToUtf8Strn(withNul.data(), 3, out, &len), 1);
    EXPECT_EQ(std::string(out, static_cast<size_t>(len)), std::string("a\0b", 3));
    // The terminator stands behind the counted bytes and is not included in len.
    EXPECT_EQ(out[3], 0);

    unsigned short units[8];
    int count = -1;
    ASSERT_EQ(TransModUtf8StrnToUncStrn("a\xED\x95\x9C", units, &count), 1);
    EXPECT_EQ(count, 2);
    // Reads one unit more than count, so the terminator is compared too.
    EXPECT_EQ(Units(units, units + 3), (Units{'a', 0xD55C, 0}));
    ASSERT_EQ(TransUtf8StrnToUncStrn("a\0b", 3, units, &count), 1);
    EXPECT_EQ(Units(units, units + 3), (Units{'a', 0, 'b'}));
    EXPECT_EQ(takenUnits(MakeUtf8StrnToUncStrn("a\0b", 3, &count), 3), (Units{'a', 0, 'b'}));
}

TEST(Utf8, ReadingTakesOverlongFormsAndFailsOnBrokenOnes)
{
    struct Case {
        const char *name;
        std::string in;
        int ok;
        Units units; // what was written, also when it fails
    };
    // Expected units follow from the payload bits. F4 81 82 gives 4 << 12 | 1 << 6 | 2 = 0x4042.
    // F0 9F 98 gives 0 | 0x1F << 6 | 0x18 = 0x07D8, and the 80 left over can't start a character,
    // so the call fails after one unit.
    const Case cases[] = {
        {"overlong slash", bytes({0xC0, 0xAF}), 1, {'/'}},
        {"overlong three-byte slash", bytes({0xE0, 0x80, 0xAF}), 1, {'/'}},
        {"modified NUL", bytes({'a', 0xC0, 0x80, 'b'}), 1, {'a', 0, 'b'}},
        {"a four-byte lead reads three bytes from its low four bits",
         bytes({0xF4, 0x81, 0x82}), 1, {0x4042}},
        {"its fourth byte stands alone", bytes({0xF0, 0x9F, 0x98, 0x80}), 0, {0x07D8}},
        {"cut three-byte form", bytes({'a', 0xED, 0x95}), 0, {'a'}},
        {"cut two-byte form", bytes({0xC3}), 0, {}},
        {"wrong continuation", bytes({0xC3, 'A'}), 0, {}},
        {"first byte a continuation", bytes({0x80, 'a'}), 0, {}},
        {"empty", "", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unsigned short out[8];
        int count = -1;
        EXPECT_EQ(TransModUtf8StrnToUncStrn(c.in.c_str(), out, &count), c.ok);
        // The count is set on failure as well and covers the units finished before the broken
        // form, so callers can use the part already read.
        EXPECT_EQ(Units(out, out + count), c.units);
        EXPECT_EQ(out[count], 0);
        // An empty input would mean a length of 0 here, which RefusesMissingArguments covers.
        if (!c.in.empty()) {
            EXPECT_EQ(TransUtf8StrnToUncStrn(c.in.data(), static_cast<int>(c.in.size()), out,
                                             &count), c.ok);
        }
        // a 0 unit (C0 80) makes the modified form's result no string
        bool whole = c.ok && std::find(c.units.begin(), c.units.end(), 0) == c.units.end();
        unsigned short *made = MakeModUtf8StrnToUncStrn(c.in.c_str());
        EXPECT_EQ(made != nullptr, whole);
        HGMemFree(made);
    }
}

TEST(Utf8, RefusesMissingArguments)
{
    Units u = ucs(u"a");
    char out[8];
    unsigned short units[8];
    int n;
    EXPECT_EQ(TransUncStrnToModUtf8Strn(nullptr, out, &n), 0);
    EXPECT_EQ(TransUncStrnToModUtf8Strn(u.data(), nullptr, &n), 0);
    // Empty text counts as a missing argument. The temporary vector lives until the end of the
    // full expression, so its data() is valid during the call.
    EXPECT_EQ(TransUncStrnToModUtf8Strn(ucs(u"").data(), out, &n), 0);
    EXPECT_EQ(TransUncStrnToUtf8Strn(u.data(), 0, out, &n), 0);
    EXPECT_EQ(TransModUtf8StrnToUncStrn(nullptr, units, &n), 0);
    EXPECT_EQ(TransUtf8StrnToUncStrn("a", 0, units, &n), 0);
    EXPECT_EQ(MakeUncStrnToModUtf8Strn(ucs(u"").data()), nullptr);
    EXPECT_EQ(MakeUncStrnToUtf8Strn(u.data(), 0, &n), nullptr);
    EXPECT_EQ(MakeModUtf8StrnToUncStrn(""), nullptr);
    // The counted maker needs somewhere to store the count and gives no result without it.
    EXPECT_EQ(MakeUtf8StrnToUncStrn("a", 1, nullptr), nullptr);
    EXPECT_EQ(MakeUncHngStrnToKscHngStrn(nullptr), nullptr);
    EXPECT_EQ(MakeModUtf8HngStrnToKscHngStrn(nullptr), nullptr);
}

TEST(Utf8, OneCharacterTellsTheBytesToPassOver)
{
    struct Case {
        std::string in;
        int avail;
        unsigned short unit;
        int len;
    };
    // A broken form still returns 1, with unit 0 and a length to skip, so a reader has to look at
    // the unit as well as the result. C3 41 passes over both bytes, 'A' included, while E0 with
    // only two bytes available passes over one.
    const Case cases[] = {
        {bytes({0xE0, 0x41}), 2, 0, 1},
        {bytes({0xC3, 0x41}), 2, 0, 2},
        {bytes({0xC3, 0xA9}), 2, 0x00E9, 2},
        {bytes({0xED, 0x95, 0x9C}), 3, 0xD55C, 3},
    };
    for (const Case &c : cases) {
        // Starts at 1 so that an expected 0 proves the function stored it.
        unsigned short unit = 1;
        int len = -1;
        ASSERT_EQ(GetUtf8OneCharCode(c.in.data(), c.avail, &unit, &len), 1) << hex(c.in);
        EXPECT_EQ(unit, c.unit) << hex(c.in);
        EXPECT_EQ(len, c.len) << hex(c.in);
    }
    unsigned short unit;
    int len;
    EXPECT_EQ(GetUtf8OneCharCode("a", 0, &unit, &len), 0);
}

TEST(UnicodeHangul, UnitsToKsCodes)
{
    struct Case {
        const char *name;
        unsigned short unit, ks;
        int hngInx, hngwInx;
    };
    // Found indexes run from 0 to 2349 and from 0 to 8821. A miss is 2351 or 8823, one more than
    // the table's count, so a test against the count itself would not catch it. Other units get
    // 0x7370 added in 16 bits: 0x3131 becomes 0xA4A1, and 0x8C90 wraps round to 0.
    const Case cases[] = {
        {"first KS syllable", 0xAC00, 0xB0A1, 0, 8823},
        {"last KS syllable", 0xD79D, 0xC8FE, 2349, 8823},
        {"first extension syllable", 0xAC02, 0x8141, 2351, 0},
        {"last extension syllable", 0xD7A3, 0xC652, 2351, 8821},
        {"compatibility jamo", 0x3131, 0xA4A1, 2351, 8823},
        {"last compatibility jamo", 0x318E, 0xA4FE, 2351, 8823},
        {"any other unit is shifted as a jamo", 'A', 0x73B1, 2351, 8823},
        {"and may give 0", 0x8C90, 0, 2351, 8823},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CCV_UNCHNG2KSCHNG(c.unit), c.ks);
        EXPECT_EQ(GetUncHngInx(c.unit), c.hngInx);
        EXPECT_EQ(GetUncHngwInx(c.unit), c.hngwInx);
    }
}

TEST(UnicodeHangul, StringsToKsText)
{
    struct Case {
        const char *name;
        Units units;
        const char *ks; // NULL: no result
    };
    // The unit 0x0090 becomes 0x7400, whose low byte would end the text in the middle of a
    // character, so the whole string is refused.
    const Case cases[] = {
        {"two syllables", {0xD55C, 0xAE00, 0}, "\xC7\xD1\xB1\xDB"},
        {"an extension syllable and a jamo", {0xAC02, 0x3131, 0}, "\x81\x41\xA4\xA1"},
        {"a unit that gives 0", {0xD55C, 0x8C90, 0}, nullptr},
        {"a code with a 0 byte", {0x0090, 0}, nullptr},
        {"empty", {0}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        char *made = MakeUncHngStrnToKscHngStrn(c.units.data());
        EXPECT_EQ(made ? hex(made) : "(null)", c.ks ? hex(c.ks) : "(null)");
        HGMemFree(made);
    }
    char out[8];
    // Unlike the maker, this form leaves the converted part in out, terminated. The syllable after
    // the refused unit is not reached.
    EXPECT_EQ(TransUncHngStrnToKscHngStrn(Units{0xD55C, 0x8C90, 0xAE00, 0}.data(), out), 0);
    EXPECT_EQ(hex(out), hex("\xC7\xD1")) << "written up to the unit that gives 0";
}

// Every syllable, through UTF-8 and UCS-2, against iconv's CP949 (EUC-KR
// lacks the extension syllables).
TEST(UnicodeHangul, EverySyllableRoundTripsAgainstIconv)
{
    std::u16string all;
    for (char16_t u = 0xAC00; u <= 0xD7A3; ++u)
        all += u;
    ASSERT_EQ(all.size(), 11172u);
    std::string utf8;
    // The units go over as raw memory, two bytes each, so kUtf16 has to stand for the host's byte
    // order.
    ASSERT_TRUE(ksphost::convert(ksphost::kUtf16, ksphost::kUtf8,
                                 std::string(reinterpret_cast<const char *>(all.data()),
                                             2 * all.size()),
                                 &utf8));
    Units u = ucs(all);

    char *mine = MakeUncStrnToModUtf8Strn(u.data());
    ASSERT_NE(mine, nullptr);
    // A plain truth check, so a mismatch doesn't print two texts of 33516 bytes.
    EXPECT_TRUE(mine == utf8) << "UCS-2 to UTF-8";
    HGMemFree(mine);

    unsigned short *back = MakeModUtf8StrnToUncStrn(utf8.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(takenUnits(back, 11172), Units(u.begin(), u.end() - 1)) << "and back";

    char *ks = MakeModUtf8HngStrnToKscHngStrn(utf8.c_str());
    ASSERT_NE(ks, nullptr);
    std::string expected = ksc(utf8);
    std::string got = ks;
    HGMemFree(ks);
    // The sizes must agree before the loop, because substr throws when its start lies past the
    // end.
    ASSERT_EQ(got.size(), expected.size());
    // Each syllable takes two bytes in CP949, so i / 2 is its distance from U+AC00: i = 2 belongs
    // to U+AC01.
    for (size_t i = 0; i < got.size(); i += 2)
        ASSERT_EQ(hex(got.substr(i, 2)), hex(expected.substr(i, 2))) << "U+" << std::hex
                                                                     << 0xAC00 + i / 2;
}

TEST(Utf8, AllocationFailuresGiveNull)
{
    Units u = ucs(u"\uD55C");
    int n;
    testing::internal::CaptureStdout(); // the out-of-memory boxes
    // The conversion goes through UCS-2 and allocates more than once. Failing after 0 and after 1
    // successful allocation covers both steps.
    for (int fail = 0; fail < 2; ++fail) {
        HGMemFailAfter(fail);
        char *ks = MakeModUtf8HngStrnToKscHngStrn("\xED\x95\x9C");
        HGMemFailAfter(-1);
        EXPECT_EQ(ks, nullptr) << "failing allocation " << fail;
    }
    // The failure is armed again before each call, so no result depends on whether it outlasts the
    // first one.
    HGMemFailAfter(0);
    EXPECT_EQ(MakeUncStrnToModUtf8Strn(u.data()), nullptr);
    HGMemFailAfter(0);
    EXPECT_EQ(MakeUncStrnToUtf8Strn(u.data(), 1, &n), nullptr);
    HGMemFailAfter(0);
    EXPECT_EQ(MakeUtf8StrnToUncStrn("a", 1, &n), nullptr);
    // Has to be switched off before the test ends, or allocations in later tests of the same
    // process could fail.
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
}
