// JsStru records, groups of the jamo code and record arrays.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "codes/_jscstru.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"

using ksptest::bytes;
using ksptest::hex;

namespace {
// Compares the raw bytes, so fields expected to be zero are checked as strictly as the others.
// This relies on the record having no padding between or after its fields.
bool same(const JsStru &a, const JsStru &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Dumps the five bytes in field order for failure messages: initial, medial, second medial, final,
// second final. The 5 is fixed here, so it would have to follow a change to the record.
std::string show(const JsStru &s)
{
    return hex(std::string(reinterpret_cast<const char *>(&s), 5));
}
} // namespace

TEST(JsStru, FieldsAndNullArguments)
{
    JsStru s = {1, 2, 3, 4, 5};
    EXPECT_EQ(InitJsStru(&s), 1);
    EXPECT_TRUE(same(s, JsStru{0, 0, 0, 0, 0}));
    // Each setter returns 1 on success, so a sum of 5 checks them all at once. The operands of +
    // may run in any order, which does no harm because each call writes a field of its own.
    EXPECT_EQ(SetJsStru_Cho(&s, 0x82) + SetJsStru_Jung(&s, 0xB4) + SetJsStru_JungE(&s, 0xAA) +
                  SetJsStru_Jong(&s, 0xC9) + SetJsStru_JongE(&s, 0xC2),
              5);
    EXPECT_TRUE(same(s, JsStru{0x82, 0xB4, 0xAA, 0xC9, 0xC2}));
    EXPECT_EQ(GetJsStru_Cho(&s), 0x82);
    EXPECT_EQ(GetJsStru_Jung(&s), 0xB4);
    EXPECT_EQ(GetJsStru_JungE(&s), 0xAA);
    EXPECT_EQ(GetJsStru_Jong(&s), 0xC9);
    EXPECT_EQ(GetJsStru_JongE(&s), 0xC2);
    // With a null record the setters return 0 and the getters below read as 0, so a getter's 0 can
    // mean either an empty field or no record.
    EXPECT_EQ(InitJsStru(nullptr) + SetJsStru_Cho(nullptr, 1) + SetJsStru_Jung(nullptr, 1) +
                  SetJsStru_JungE(nullptr, 1) + SetJsStru_Jong(nullptr, 1) + SetJsStru_JongE(nullptr, 1),
              0);
    EXPECT_EQ(GetJsStru_Cho(nullptr) + GetJsStru_Jung(nullptr) + GetJsStru_JungE(nullptr) +
                  GetJsStru_Jong(nullptr) + GetJsStru_JongE(nullptr) + GetJsStruState(nullptr) +
                  GetJsStru_HngSound(nullptr),
              0);
}

TEST(JsStru, NonHangulCodes)
{
    // Codes 1 to 0x7F go whole into the first field. From 0x100 on, E0 marks the record, the high
    // byte goes into the second field and the low byte into the fourth: F7D3 becomes E0 F7 0 D3 0.
    // As 0x100 shows, the low byte may be zero. Code 0 and the range from 0x80 to 0xFF are
    // refused.
    struct Case {
        unsigned short code;
        int result;
        JsStru s;
    } cases[] = {
        {'a', 1, {'a', 0, 0, 0, 0}},
        {0x7F, 1, {0x7F, 0, 0, 0, 0}},
        {0x100, 1, {0xE0, 0x01, 0, 0x00, 0}},
        {0xF7D3, 1, {0xE0, 0xF7, 0, 0xD3, 0}},
        {0, 0, {9, 9, 9, 9, 9}},
        {0x80, 0, {9, 9, 9, 9, 9}},
        {0xFF, 0, {9, 9, 9, 9, 9}},
    };
    for (const Case &c : cases) {
        // The filler 9 shows two things: a refused code leaves the record as it was, and an
        // accepted one clears the fields it does not use.
        JsStru s = {9, 9, 9, 9, 9};
        EXPECT_EQ(SetJsStru_NonHng(&s, c.code), c.result) << c.code;
        EXPECT_TRUE(same(s, c.s)) << c.code << ": " << show(s);
    }
    EXPECT_EQ(SetJsStru_NonHng(nullptr, 'a'), 0);
}

TEST(JsStru, StateCountsAndFinalSound)
{
    // State 2 needs an initial; a lone vowel or final has 0 in the first field and shares state 3
    // with ASCII, and the jamo count is then 0 although bytes are present. The sound depends on
    // how the group ends: 64 for a vowel, 96 for a single ㄹ, 32 for other consonants and 0 for
    // non-hangul. 닭 ends in C9 C2, so it gives 32 and not 96.
    struct Case {
        JsStru s;
        int state, bytes, jamo, sound;
    } cases[] = {
        {{'a', 0, 0, 0, 0}, 3, 1, 0, 0},
        {{0xE0, 0xF7, 0, 0xD3, 0}, 4, 3, 0, 0},
        {{0x82, 0xA3, 0, 0, 0}, 2, 2, 2, 64},              // 가
        {{0x82, 0, 0, 0, 0}, 2, 1, 1, 32},                 // lone initial
        {{0x82, 0xA3, 0, 0xC5, 0}, 2, 3, 3, 32},           // 간
        {{0x87, 0xA3, 0, 0xC9, 0}, 2, 3, 3, 96},           // 랄
        {{0x85, 0xA3, 0, 0xC9, 0xC2}, 2, 4, 4, 32},        // 닭
        {{0x89, 0xB4, 0xAA, 0xC9, 0xC2}, 2, 5, 5, 32},     // 뷁
        {{0x82, 0xAD, 0xA3, 0, 0}, 2, 3, 3, 64},           // 과
        {{0, 0xA3, 0, 0, 0}, 3, 1, 0, 64},                 // lone vowel
        {{0, 0, 0, 0xC9, 0}, 3, 1, 0, 96},                 // lone final ㄹ
        {{0, 0, 0, 0xC2, 0xD5}, 3, 2, 0, 32},              // lone ㄳ
        {{0, 0, 0, 0, 0}, 3, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // -1 is not a possible count, so it shows up if either output is left unwritten.
        int bytes = -1, jamo = -1;
        EXPECT_EQ(GetJsStruState(&c.s), c.state) << show(c.s);
        EXPECT_EQ(CountJsStru_JasoInfo(&c.s, &bytes, &jamo), 1);
        EXPECT_EQ(bytes, c.bytes) << show(c.s);
        EXPECT_EQ(jamo, c.jamo) << show(c.s);
        EXPECT_EQ(GetJsStru_HngSound(&c.s), c.sound) << show(c.s);
    }
    int b, j;
    JsStru s = {};
    EXPECT_EQ(CountJsStru_JasoInfo(nullptr, &b, &j), 0);
    EXPECT_EQ(CountJsStru_JasoInfo(&s, nullptr, &j), 0);
    EXPECT_EQ(CountJsStru_JasoInfo(&s, &b, nullptr), 0);
}

TEST(JscGroup, ReadsOneGroup)
{
    // len is the number of bytes used, and so the step to the next group. A second medial or final
    // is taken only if the pair is a listed compound: after 87 A3 C9 the byte C5 stays unread,
    // because C9 C5 is not one. The empty string succeeds with len 0, so a loop over groups must
    // stop there or it would never advance.
    struct Case {
        std::string p;
        int result, len;
        JsStru s;
    } cases[] = {
        {bytes({0x94, 0xA3, 0xC5, 0x82}), 1, 3, {0x94, 0xA3, 0, 0xC5, 0}},
        {bytes({0x89, 0xB4, 0xAA, 0xC9, 0xC2, 0x82}), 1, 5, {0x89, 0xB4, 0xAA, 0xC9, 0xC2}},
        {bytes({0x82, 0x82, 0xA3}), 1, 1, {0x82, 0, 0, 0, 0}},   // an initial alone
        {bytes({0xC2, 0xD5, 0x82}), 1, 2, {0, 0, 0, 0xC2, 0xD5}}, // ㄳ
        {bytes({0xC2, 0xC2}), 1, 1, {0, 0, 0, 0xC2, 0}},         // no compound
        {bytes({0xAD, 0xA3, 0xC5}), 1, 3, {0, 0xAD, 0xA3, 0xC5, 0}},
        {bytes({0xA3, 0xA3}), 1, 1, {0, 0xA3, 0, 0, 0}},
        {bytes({0x82, 0xC5}), 1, 2, {0x82, 0, 0, 0xC5, 0}},      // initial and final
        {bytes({0x87, 0xA3, 0xC9, 0xC5}), 1, 3, {0x87, 0xA3, 0, 0xC9, 0}},
        {bytes({0x82, 0xE0, 0xD9, 0x31}), 1, 1, {0x82, 0, 0, 0, 0}},
        {bytes({0xE0, 0xD9, 0x31, 0x82}), 1, 3, {0xE0, 0xD9, 0, 0x31, 0}},
        {bytes({'a', 0x82}), 1, 1, {'a', 0, 0, 0, 0}},
        {"", 1, 0, {0, 0, 0, 0, 0}},
        {bytes({0xE0, 0xD9}), 0, 0, {0, 0, 0, 0, 0}},            // cut 0xE0 group
        {bytes({0xE1}), 0, 0, {0, 0, 0, 0, 0}},
        {bytes({0x80}), 0, 0, {0, 0, 0, 0, 0}},
        {bytes({0xA0}), 0, 0, {0, 0, 0, 0, 0}},
        {bytes({0xC0}), 0, 0, {0, 0, 0, 0, 0}},
        {bytes({0xFF}), 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        // Both outputs start with junk to show that a broken group clears the record and sets len
        // to 0, so nothing stale is left behind.
        JsStru s = {9, 9, 9, 9, 9};
        int len = -1;
        EXPECT_EQ(TransJscString2JscStru(c.p.c_str(), &s, &len), c.result) << hex(c.p);
        EXPECT_EQ(len, c.len) << hex(c.p);
        EXPECT_TRUE(same(s, c.s)) << hex(c.p) << ": " << show(s);
    }
    JsStru s;
    int len;
    EXPECT_EQ(TransJscString2JscStru(nullptr, &s, &len), 0);
    EXPECT_EQ(TransJscString2JscStru("a", nullptr, &len), 0);
    EXPECT_EQ(TransJscString2JscStru("a", &s, nullptr), 0);
}

TEST(JscGroup, WritesOneGroup)
{
    // Hangul fields are written in order and zero ones skipped, so an initial with a final but no
    // vowel gives just 82 C5. An ASCII record writes its first byte alone, even when other fields
    // are set. The all-zero record returns 0 but still leaves an empty string and length 0.
    struct Case {
        JsStru s;
        int result;
        std::string out;
    } cases[] = {
        {{0x89, 0xB4, 0xAA, 0xC9, 0xC2}, 1, bytes({0x89, 0xB4, 0xAA, 0xC9, 0xC2})},
        {{0x82, 0xA3, 0, 0, 0}, 1, bytes({0x82, 0xA3})},
        {{'a', 0xA3, 0, 0, 0}, 1, "a"},
        {{0xE0, 0xF7, 0, 0xD3, 0}, 1, bytes({0xE0, 0xF7, 0xD3})},
        {{0x82, 0, 0, 0xC5, 0}, 1, bytes({0x82, 0xC5})},
        {{0, 0xA3, 0, 0, 0}, 1, bytes({0xA3})},
        // A final-only record writes just its final bytes, no leading 0.
        {{0, 0, 0, 0xC2, 0xD5}, 1, bytes({0xC2, 0xD5})},
        {{0, 0, 0, 0xC5, 0}, 1, bytes({0xC5})},
        {{0, 0, 0, 0, 0}, 0, ""},
    };
    for (const Case &c : cases) {
        // The longest group takes five bytes plus the terminator, so eight are enough. Filling
        // with x proves that the terminator is written.
        char out[8];
        std::memset(out, 'x', sizeof out);
        int len = -1;
        EXPECT_EQ(TransJscStru2JscString(&c.s, out, &len), c.result) << show(c.s);
        EXPECT_EQ(std::string(out), c.out) << show(c.s);
        EXPECT_EQ(len, static_cast<int>(c.out.size())) << show(c.s);
    }
    char out[8];
    int len;
    JsStru s = {'a', 0, 0, 0, 0};
    EXPECT_EQ(TransJscStru2JscString(nullptr, out, &len), 0);
    EXPECT_EQ(TransJscStru2JscString(&s, nullptr, &len), 0);
    EXPECT_EQ(TransJscStru2JscString(&s, out, nullptr), 0);
}

// A dictionary's offset cuts a word only inside it and between two groups.
TEST(JscGroup, CutsOnlyBetweenGroupsInsideTheWord)
{
    // 어보 (ㅇㅓ ㅂㅗ), 읽어 (ㅇㅣㄹㄱ ㅇㅓ)
    const std::string eobo = bytes({0x8D, 0xA7, 0x89, 0xAD});
    // The first group takes four bytes, since C9 C2 is a double final. Offset 4 is therefore a
    // cut, while offset 3 falls between the two halves of that final.
    const std::string ilgeo = bytes({0x8D, 0xBD, 0xC9, 0xC2, 0x8D, 0xA7});
    // A valid cut returns k itself and everything else returns 0, so the result can serve as both
    // answer and test. The end of the word does not count, because a cut must leave at least one
    // group on each side.
    struct Case {
        const char *name;
        std::string word;
        int k, want;
    } cases[] = {
        {"after the first group", eobo, 2, 2},
        {"after a group with a double final", ilgeo, 4, 4},
        {"no offset", eobo, 0, 0},
        {"a negative offset", eobo, -1, 0},
        {"inside a group", eobo, 1, 0},
        {"inside a double final", ilgeo, 3, 0},
        {"the whole word", eobo, 4, 0},
        {"past the end", eobo, 15, 0},
        {"a broken group on the way", bytes({0xE0, 0xD9}), 2, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetJscGroupCut(c.word.c_str(), c.k), c.want) << c.name;
    EXPECT_EQ(GetJscGroupCut(nullptr, 2), 0);
}

TEST(JsStru, CompareOrdersHangulThenE0ThenTheRest)
{
    // Hangul with an initial sorts first, E0 groups next, and ASCII last together with records
    // that have no initial; across these classes diff is only 1 or -1. Within a class it is the
    // difference at the first unequal byte, so E0 DA 31 against E0 D9 35 gives 1 from the middle
    // byte and never reaches the last.
    struct Case {
        JsStru a, b;
        int result, diff;
    } cases[] = {
        {{0x82, 0xA3, 0, 0, 0}, {0x82, 0xA3, 0, 0, 0}, 1, 0},
        {{0x82, 0xA3, 0, 0, 0}, {0x82, 0xA3, 0, 0xC2, 0}, 1, -0xC2},
        {{0x84, 0xA3, 0, 0, 0}, {0x82, 0xA3, 0, 0, 0}, 1, 2},
        {{0x82, 0xAD, 0xA3, 0, 0}, {0x82, 0xAD, 0xBD, 0, 0}, 1, 0xA3 - 0xBD},
        {{0x85, 0xA3, 0, 0xC9, 0xC2}, {0x85, 0xA3, 0, 0xC9, 0xD1}, 1, 0xC2 - 0xD1},
        {{'a', 0, 0, 0, 0}, {0x82, 0xA3, 0, 0, 0}, 1, 1},   // ASCII after hangul
        {{0x82, 0xA3, 0, 0, 0}, {'a', 0, 0, 0, 0}, 1, -1},
        {{'a', 0, 0, 0, 0}, {'c', 0, 0, 0, 0}, 1, -2},
        {{0, 0xA3, 0, 0, 0}, {0, 0, 0, 0xC5, 0}, 1, 0},      // both without an initial
        {{0, 0xA3, 0, 0, 0}, {0xE0, 0xD9, 0, 0x31, 0}, 1, 1},
        {{0xE0, 0xD9, 0, 0x31, 0}, {0x82, 0xA3, 0, 0, 0}, 1, 1},
        {{0xE0, 0xD9, 0, 0x31, 0}, {0xE0, 0xD9, 0, 0x35, 0}, 1, -4},
        {{0xE0, 0xDA, 0, 0x31, 0}, {0xE0, 0xD9, 0, 0x35, 0}, 1, 1},
        {{0xE1, 0, 0, 0, 0}, {0x82, 0, 0, 0, 0}, 0, 0},
        {{0x82, 0, 0, 0, 0}, {0xFF, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case &c : cases) {
        // The invalid lead bytes E1 and FF must reset this to 0 as well as return 0, on whichever
        // side they stand.
        int diff = 99;
        EXPECT_EQ(CompJsStru(&c.a, &c.b, &diff), c.result) << show(c.a) << " / " << show(c.b);
        EXPECT_EQ(diff, c.diff) << show(c.a) << " / " << show(c.b);
    }
    JsStru s = {'a', 0, 0, 0, 0};
    int diff;
    EXPECT_EQ(CompJsStru(nullptr, &s, &diff), 0);
    EXPECT_EQ(CompJsStru(&s, nullptr, &diff), 0);
    EXPECT_EQ(CompJsStru(&s, &s, nullptr), 0);
}

TEST(JscStruBf, StringToArrayAndBack)
{
    // 한 a 漢 ㄳ: the lone final is read but ends the array's length.
    std::string jsc = bytes({0x94, 0xA3, 0xC5, 'a', 0xE0, 0xF7, 0xD3, 0xC2, 0xD5});
    JsStru array[16];
    // Junk in all sixteen records makes sure that the zero record after the last group is written
    // by the conversion and was not there already.
    std::memset(array, 7, sizeof array);
    ASSERT_EQ(TransJscString2JscStruBf(jsc.c_str(), array), 1);
    EXPECT_TRUE(same(array[0], JsStru{0x94, 0xA3, 0, 0xC5, 0}));
    EXPECT_TRUE(same(array[2], JsStru{0xE0, 0xF7, 0, 0xD3, 0}));
    EXPECT_TRUE(same(array[3], JsStru{0, 0, 0, 0xC2, 0xD5}));
    EXPECT_TRUE(same(array[4], JsStru{0, 0, 0, 0, 0}));
    // The length runs up to the first record whose first field is 0. The lone final in array[3]
    // has no initial, so it stops the count at 3 although the data goes on to array[4].
    EXPECT_EQ(GetJscStruBf_Len(array), 3);

    char out[64];
    // An n of zero or less means the whole array up to its length, here 3 + 1 + 3 = 7 bytes, so
    // the two bytes of the lone final are not written back. An n above the length is an error that
    // leaves an empty string, not a shorter copy.
    struct Back {
        int n, result;
        std::string out;
    } backs[] = {
        {0, 1, jsc.substr(0, 7)},
        {-3, 1, jsc.substr(0, 7)},
        {1, 1, jsc.substr(0, 3)},
        {3, 1, jsc.substr(0, 7)},
        {4, 0, ""},
    };
    for (const Back &b : backs) {
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(TransJscStruBf2JscString(array, out, b.n), b.result) << b.n;
        EXPECT_EQ(std::string(out), b.out) << b.n;
    }

    EXPECT_EQ(TransJscString2JscStruBf("", array), 1);
    EXPECT_EQ(GetJscStruBf_Len(array), 0);
    // The conversion fails at E1 but keeps the group read before it, so on a 0 result the array is
    // still terminated and can be walked.
    EXPECT_EQ(TransJscString2JscStruBf(bytes({'a', 0xE1}).c_str(), array), 0);
    EXPECT_TRUE(same(array[1], JsStru{0, 0, 0, 0, 0})) << "terminated at the bad group";
    EXPECT_EQ(TransJscString2JscStruBf(nullptr, array), 0);
    EXPECT_EQ(TransJscString2JscStruBf("a", nullptr), 0);
    EXPECT_EQ(TransJscStruBf2JscString(nullptr, out, 0), 0);
    EXPECT_EQ(TransJscStruBf2JscString(array, nullptr, 0), 0);
    EXPECT_EQ(GetJscStruBf_Len(nullptr), 0);
}

TEST(JscStruBf, MakeCopyAndDuplicate)
{
    // A size of zero or less gives null, not an array holding just a terminator.
    EXPECT_EQ(MakeJscStruBf(0), nullptr);
    EXPECT_EQ(MakeJscStruBf(-1), nullptr);
    JsStru *made = MakeJscStruBf(2);
    ASSERT_NE(made, nullptr);
    // Room for two records means three are allocated: the extra one is the terminator, and all of
    // them start as zero.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(same(made[i], JsStru{0, 0, 0, 0, 0}));
    HGMemFree(made);

    const JsStru src[4] = {{0x82, 0xA3, 0, 0, 0}, {'a', 0, 0, 0, 0}, {0xE0, 0xD9, 0, 0x31, 0}, {0, 0, 0, 0, 0}};
    const JsStru empty[1] = {{0, 0, 0, 0, 0}};
    // n of zero or less copies everything, and n above the three records is refused. The empty
    // array is the exception: n = 2 still succeeds there and copies 0 records.
    struct Case {
        const JsStru *src;
        int n, copied, records; // records copied, -1 for none
    } cases[] = {
        {src, 0, 1, 3}, {src, -2, 1, 3}, {src, 2, 1, 2}, {src, 3, 1, 3}, {src, 4, 0, -1}, {empty, 0, 1, 0}, {empty, 2, 1, 0},
    };
    for (const Case &c : cases) {
        JsStru dst[5];
        // No record in dst starts with 0 after this, so the length found below depends on the
        // terminator that the copy writes.
        std::memset(dst, 7, sizeof dst);
        EXPECT_EQ(CopyJscStruBf(c.src, dst, c.n), c.copied) << c.n;
        JsStru *dup = DupJscStruBf(c.src, c.n);
        // A refused copy need not have terminated dst, so its length must not be taken: the scan
        // could run past the five records.
        if (c.records < 0) {
            EXPECT_EQ(dup, nullptr);
            continue;
        }
        EXPECT_EQ(GetJscStruBf_Len(dst), c.records) << c.n;
        EXPECT_EQ(std::memcmp(dst, c.src, c.records * sizeof(JsStru)), 0);
        if (c.records == 0) {
            // CopyJscStruBf reports success for an empty array while DupJscStruBf gives null, so
            // null from it does not always mean a failed allocation.
            EXPECT_EQ(dup, nullptr) << "an empty array has no duplicate";
            continue;
        }
        ASSERT_NE(dup, nullptr);
        EXPECT_EQ(GetJscStruBf_Len(dup), c.records);
        EXPECT_EQ(std::memcmp(dup, c.src, c.records * sizeof(JsStru)), 0);
        // With n = 2 the source has a third record at this position, so the zero must come from
        // the duplicate's own terminator.
        EXPECT_TRUE(same(dup[c.records], JsStru{0, 0, 0, 0, 0}));
        HGMemFree(dup);
    }
    JsStru dst[2];
    EXPECT_EQ(CopyJscStruBf(nullptr, dst, 0), 0);
    EXPECT_EQ(CopyJscStruBf(src, nullptr, 0), 0);
    EXPECT_EQ(DupJscStruBf(nullptr, 0), nullptr);
}

TEST(JscStruBf, AllocatingForms)
{
    // Nine bytes in three groups: the longest possible hangul group with 5, one ASCII byte and an
    // E0 group with 3.
    std::string jsc = bytes({0x89, 0xB4, 0xAA, 0xC9, 0xC2, 'a', 0xE0, 0xF7, 0xD3});
    JsStru *array = MakeJscStrn2JscStruBf(jsc.c_str());
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(GetJscStruBf_Len(array), 3);
    char *back = MakeJscStruBf2JscStrn(array);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back), jsc);
    HGMemFree(back);

    // Keeps whatever the failing allocations print out of the test's output.
    testing::internal::CaptureStdout();
    // Makes the next allocation fail. It is set again before each call so that every function
    // meets the failure on its own first allocation, and -1 afterwards turns it off for the rest
    // of the test.
    HGMemFailAfter(0);
    EXPECT_EQ(MakeJscStruBf2JscStrn(array), nullptr);
    HGMemFailAfter(0);
    EXPECT_EQ(MakeJscStrn2JscStruBf(jsc.c_str()), nullptr);
    HGMemFailAfter(0);
    EXPECT_EQ(DupJscStruBf(array, 0), nullptr);
    HGMemFailAfter(-1);
    testing::internal::GetCapturedStdout();
    // Released only here: the array is still passed to DupJscStruBf after the conversion from it
    // has failed, so it stays the caller's to free in either case.
    HGMemFree(array);

    // Null stands for empty input as well as for a broken group or a null pointer, whereas
    // TransJscString2JscStruBf accepts the empty string and returns 1. A caller that must tell
    // these apart has to check the input first.
    EXPECT_EQ(MakeJscStrn2JscStruBf(""), nullptr);
    EXPECT_EQ(MakeJscStrn2JscStruBf(bytes({0xE1}).c_str()), nullptr);
    EXPECT_EQ(MakeJscStrn2JscStruBf(nullptr), nullptr);
    const JsStru empty[1] = {{0, 0, 0, 0, 0}};
    EXPECT_EQ(MakeJscStruBf2JscStrn(empty), nullptr);
    EXPECT_EQ(MakeJscStruBf2JscStrn(nullptr), nullptr);
}
