// Text conversions as a table of encodings, inputs and outputs, down to where a fault stops them.
#include <string>

#include <gtest/gtest.h>

#include "support/ksc.h"
#include "textconv.h"

using ksptest::hex;

namespace {

TEST(TextConv, ConvertsOrSaysWhereItStopped)
{
    const std::string many(300, 'a'); // more than one output buffer
    // The input and output are std::string because they hold raw bytes: the UTF-16 row has a zero
    // byte in it and must give its length, 4, and its first two bytes are U+AC00 with the low byte
    // first. In the ISO-2022-KR row the closing \x0f shifts back to ASCII, so it appears only if
    // the converter is finished off after the last character.
    struct Case {
        const char *name, *from, *to;
        std::string in;
        bool ok;
        std::string out; // all of it, or what came before the fault
    } cases[] = {
        {"hangul, ascii and an extension syllable", ksphost::kUtf8, ksphost::kKsc, "a가갂",
         true, "a\xb0\xa1\x81\x41"},
        {"and back", ksphost::kKsc, ksphost::kUtf8, "a\xb0\xa1\x81\x41", true, "a가갂"},
        {"empty text", ksphost::kUtf8, ksphost::kKsc, "", true, ""},
        {"longer than a buffer", ksphost::kUtf8, ksphost::kKsc, many, true, many},
        {"a character KS C 5601 lacks", ksphost::kUtf8, ksphost::kKsc, "a가😀b", false,
         "a\xb0\xa1"},
        {"not UTF-8", ksphost::kUtf8, ksphost::kKsc, "a\xff", false, "a"},
        {"a cut double-byte character", ksphost::kKsc, ksphost::kUtf8, "a\xb0", false, "a"},
        {"an unknown encoding", "NO-SUCH-CODE", ksphost::kUtf8, "a", false, ""},
        {"a stateful encoding ends in its initial state", ksphost::kUtf8, "ISO-2022-KR", "a가",
         true, "\x1b$)C" "a\x0e\x30\x21\x0f"},
        {"the host's strings to EUC-KR", ksphost::kUtf16, ksphost::kEucKr,
         std::string("\x00\xac" "a\x00", 4), true, "\xb0\xa1" "a"},
    };
    for (const Case &c : cases) {
        // The old text shows that convert replaces what the string held, even when it fails at
        // once, as with the unknown encoding.
        std::string out = "stale";
        EXPECT_EQ(ksphost::convert(c.from, c.to, c.in, &out), c.ok) << c.name;
        // Both sides go through hex so that a mismatch shows as readable byte values.
        EXPECT_EQ(hex(out), hex(c.out)) << c.name;
    }
}

TEST(TextConv, KscFormsAreTheConversionsOfTheirNames)
{
    std::string ksc, utf8;
    EXPECT_TRUE(ksphost::utf8ToKsc("책이", &ksc));
    EXPECT_EQ(hex(ksc), "c3 a5 c0 cc");
    // This reads the bytes made by the call above, so it must run before ksc is reused for the
    // failing conversion.
    EXPECT_TRUE(ksphost::kscToUtf8(ksc, &utf8));
    EXPECT_EQ(utf8, "책이");
    EXPECT_FALSE(ksphost::utf8ToKsc("😀", &ksc));
    EXPECT_FALSE(ksphost::kscToUtf8("\xb0", &utf8));
}

TEST(TextConv, HostStringsPutOneQuestionMarkForWhatFails)
{
    // A pair of surrogates is one character and gives one "?", not two; a surrogate without its
    // partner also gives one.
    struct Case {
        const char *name;
        std::u16string text;
        std::string bytes; // in CP949
    } cases[] = {
        {"a surrogate pair is one character", u"a\U0001F600b", "a?b"},
        {"a lone surrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", "a?b"},
        {"a lone surrogate at the end", std::u16string(u"a") + char16_t(0xD800), "a?"},
        {"empty", u"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hex(ksphost::fromUtf16(c.text, ksphost::kEucKr)), hex(c.bytes)) << c.name;

    // In the first row the literal is split after \xff because the b would otherwise be read as
    // another hex digit.
    struct Back {
        const char *name;
        std::string bytes;
        std::u16string text;
    } backs[] = {
        {"a byte that starts nothing", "a\xff" "b", u"a?b"},
        {"a cut character", "a\xb0", u"a?"},
        {"longer than a buffer", std::string(300, 'a'), std::u16string(300, u'a')},
    };
    for (const Back &b : backs)
        EXPECT_TRUE(ksphost::toUtf16(b.bytes, ksphost::kEucKr) == b.text) << b.name;
    // An unknown encoding gives an empty string rather than question marks.
    EXPECT_TRUE(ksphost::toUtf16("a", "NO-SUCH-CODE").empty());
}

} // namespace
