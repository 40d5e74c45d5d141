// Conversions between KS C 5601, Johab and the jamo code.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codes/_js2ks.h"
#include "codes/_js2kssm.h"
#include "codes/_jsc_fun.h"
#include "codes/_ks2js.h"
#include "codes/_kssm2js.h"
#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "support/msgbox.h"

using ksptest::bytes;
using ksptest::hex;
using ksptest::ksc;

namespace {
// Frees p after copying up to its first 0 byte. The marker "<null>" keeps a failed conversion
// apart from one that gave an empty text, and the tables below use the same marker.
std::string take(char *p)
{
    std::string s = p ? p : "<null>";
    HGMemFree(p);
    return s;
}

// Compared with everything captured from stdout, so extra output or a second box would also make a
// test fail.
const std::string kWarning = ksptest::box("정해진 자소 형식이 아닙니다", "경고");
} // namespace

TEST(KscToJsc, ConvertsTextAndEndsAtLoneLeadOrBadTrail)
{
    // A syllable becomes initial, vowel and final bytes, with a compound vowel or final written as
    // two: 뷁 is 89, B4 AA, C9 C2. Hanja, symbols and single jamo become E0 followed by their two
    // Johab bytes. A lone lead or a bad trail ends the text and still succeeds, while a code that
    // Johab lacks makes the whole conversion fail.
    struct Case {
        std::string ks;
        std::string jsc; // "<null>" for a failure
    } cases[] = {
        {ksc("한글"), bytes({0x94, 0xA3, 0xC5, 0x82, 0xBB, 0xC9})},
        {ksc("과"), bytes({0x82, 0xAD, 0xA3})},
        {ksc("닭"), bytes({0x85, 0xA3, 0xC9, 0xC2})},
        {ksc("의"), bytes({0x8D, 0xBB, 0xBD})},
        {ksc("뷁"), bytes({0x89, 0xB4, 0xAA, 0xC9, 0xC2})},
        {ksc("값"), bytes({0x82, 0xA3, 0xD3, 0xD5})},
        {ksc("똠"), bytes({0x86, 0xAD, 0xD1})},            // extension syllable 8C 63
        {ksc("漢"), bytes({0xE0, 0xF7, 0xD3})},
        {ksc("ㄳ"), bytes({0xE0, 0xDA, 0xA3})},
        {ksc("ㄱ"), bytes({0xE0, 0xDA, 0xA1})},
        {"\xa1\xa1", bytes({0xE0, 0xD9, 0x31})},         // full-width blank
        {"a" + ksc("가") + "1", bytes({'a', 0x82, 0xA3, '1'})},
        {ksc("가") + "\xb0", bytes({0x82, 0xA3})},         // lone lead byte at the end
        {ksc("가") + "\xc9\x41" + ksc("가"), bytes({0x82, 0xA3})}, // trail below 0x80, no syllable
        {ksc("가") + "\xa2\xe6", "<null>"},                 // no Johab code
        {"", "<null>"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(take(MakeKsc2Jsc(c.ks.c_str())), c.jsc) << hex(c.ks);
        // The length function reports a failure as 0, the same value as for empty text.
        int len = c.jsc == "<null>" ? 0 : static_cast<int>(c.jsc.size());
        EXPECT_EQ(GetKscStrn_JscStrnLen(c.ks.c_str()), len) << hex(c.ks);
    }
    EXPECT_EQ(MakeKsc2Jsc(nullptr), nullptr);
    EXPECT_EQ(GetKscStrn_JscStrnLen(nullptr), 0);
}

TEST(KscToJsc, FailureKeepsWhatWasWritten)
{
    char out[32];
    // The code in the middle has no Johab counterpart, so the second syllable is never converted.
    std::string ks = ksc("가") + "\xa2\xe6" + ksc("나");
    EXPECT_EQ(HGKSC2JSC(ks.c_str(), out), 0);
    // The text is terminated right behind the last syllable that worked, so the caller can read it
    // in spite of the 0 result.
    EXPECT_EQ(std::string(out), bytes({0x82, 0xA3}));
    EXPECT_EQ(HGKSC2JSC(nullptr, out), 0);
    EXPECT_EQ(HGKSC2JSC("a", nullptr), 0);
    JsStru s;
    EXPECT_EQ(CCV_KS2JS(0xB0A1, nullptr), 0);
    ASSERT_EQ(CCV_KS2JS(0xB0A1, &s), 1);
    EXPECT_EQ(s.Cho, 0x82);
    EXPECT_EQ(s.Jung, 0xA3);
    EXPECT_EQ(CCV_KS2JS(0xA2E6, &s), 0);
}

TEST(KscToJsc, ExplicitJamoForm)
{
    // After "@", a letter in either case says which position the next jamo takes: C initial, J
    // vowel, G final. This matters because one KS jamo has different codes by position; ㄴ is 84 as
    // an initial and C5 as a final.
    struct Case {
        std::string ks;
        int result;
        std::string jsc;
    } cases[] = {
        {"@G" + ksc("ㄴ"), 1, bytes({0xC5})},
        {"@C" + ksc("ㄱ") + "J" + ksc("ㅏ") + "G" + ksc("ㄴ"), 1, bytes({0x82, 0xA3, 0xC5})},
        {"@c" + ksc("ㄸ") + "j" + ksc("ㅣ") + "g" + ksc("ㅎ"), 1, bytes({0x86, 0xBD, 0xDD})},
        {"@", 1, ""},
        {ksc("가"), 1, bytes({0x82, 0xA3})},              // no "@": plain conversion
        {"@X" + ksc("ㄱ"), 0, ""},                         // unknown letter
        {"@Ca", 0, ""},                                    // jamo lead below 0x80
        {"@C" + ksc("ㅏ"), 0, ""},                         // a vowel has no initial
        {"@J" + ksc("ㄱ"), 0, ""},
        {"@G" + ksc("ㄸ"), 0, ""},
        {"@G" + ksc("ㄳ"), 0, ""},                         // compounds have no single byte
        {"@G" + ksc("ㄴ") + "C", 0, bytes({0xC5})},        // letter without its jamo
        {"@G\xa4", 0, ""},                                 // jamo cut after its lead byte
    };
    for (const Case &c : cases) {
        char out[64];
        // Filled with 'x' so that the text compared below ends only where the converter put its
        // terminator.
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(HGKSC2JSC_EX(c.ks.c_str(), out), c.result) << hex(c.ks);
        EXPECT_EQ(std::string(out), c.jsc) << hex(c.ks);
        // The maker gives up the partial text on failure, where the in-place form keeps it. A bare
        // "@" succeeds, so here it is an empty string and not null.
        EXPECT_EQ(take(MakeKsc2Jsc_EX(c.ks.c_str())), c.result ? c.jsc : "<null>")
            << hex(c.ks);
    }
    char out[8];
    EXPECT_EQ(HGKSC2JSC_EX(nullptr, out), 0);
    EXPECT_EQ(HGKSC2JSC_EX("@", nullptr), 0);
}

TEST(KscToJsc, AllomorphForm)
{
    // The place of a lone consonant picks its form. Before any syllable it is a final, so ㄴ다
    // starts with C5; after one it is an initial, so 가ㄴ ends with 84. Neighbouring jamo must
    // combine, as ㄹㄱ does into C9 C2; if they can't, the call warns and returns 0, keeping what
    // was written.
    struct Case {
        std::string ks;
        int result;
        std::string jsc; // bytes written, a deliberate 0 included
        bool warns;
    } cases[] = {
        {ksc("ㄴ다"), 1, bytes({0xC5, 0x85, 0xA3}), false},
        {ksc("ㅗㅏ가"), 1, bytes({0xAD, 0xA3, 0x82, 0xA3}), false},
        {ksc("가ㄴ"), 1, bytes({0x82, 0xA3, 0x84}), false},
        {ksc("ㅏㄹㄱ"), 1, bytes({0xA3, 0xC9, 0xC2}), false},
        {ksc("ㅜㅓㄴ"), 1, bytes({0xB4, 0xA7, 0xC5}), false},
        {ksc("가나"), 1, bytes({0x82, 0xA3, 0x84, 0xA3}), false},
        {ksc("ㄴ가ㄸ"), 1, bytes({0xC5, 0x82, 0xA3, 0x86}), false},
        // ㄸ has no final: a 0 byte ends the text; what follows stays behind it
        {ksc("ㄸ가"), 1, bytes({0x00, 0x82, 0xA3}), false},
        {ksc("ㅏㅏ"), 0, bytes({0xA3}), true},             // no compound vowel
        {ksc("ㄴㅏ"), 0, bytes({0xC5}), true},             // vowel after a final
        {ksc("ㄹㄴ"), 0, bytes({0xC9}), true},             // no compound final
        {ksc("ㄹㄱㅅ"), 0, bytes({0xC9, 0xC2}), true},     // after a compound final
        {ksc("가ㅏ"), 0, bytes({0x82, 0xA3}), true},       // a last vowel has no initial
        {ksc("ㄸ가ㄴ"), 0, bytes({0x00, 0x82, 0xA3}), false}, // nothing visible before the append
        {ksc("가") + "\xa2\xe6" + ksc("ㄴ"), 0, bytes({0x82, 0xA3}), false},
        {"", 0, "", false},
    };
    for (const Case &c : cases) {
        char out[64];
        std::memset(out, 'x', sizeof out);
        testing::internal::CaptureStdout();
        int r = HGKSC2JSC_ALLOEX(c.ks.c_str(), out);
        std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, c.result) << ksptest::utf8(c.ks);
        // Compared by length, because the rows with ㄸ in front begin with a 0 byte that would end
        // an ordinary string at once.
        EXPECT_EQ(std::string(out, c.jsc.size()), c.jsc) << ksptest::utf8(c.ks) << ": " << hex(std::string(out, 8));
        // Checks the terminator behind the expected bytes, on failure too: after ㄹㄴ only C9
        // remains, followed by 0.
        EXPECT_EQ(out[c.jsc.size()], 0) << ksptest::utf8(c.ks);
        EXPECT_EQ(said, c.warns ? kWarning : "") << ksptest::utf8(c.ks);
    }
    EXPECT_EQ(take(MakeKsc2Jsc_AlloEX(ksc("ㄴ다").c_str())), bytes({0xC5, 0x85, 0xA3}));
    // The refused vowel pair prints the warning box, which is captured here and dropped.
    testing::internal::CaptureStdout();
    EXPECT_EQ(MakeKsc2Jsc_AlloEX(ksc("ㅏㅏ").c_str()), nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MakeKsc2Jsc_AlloEX(""), nullptr);
    char out[8];
    EXPECT_EQ(HGKSC2JSC_ALLOEX(nullptr, out), 0);
}

TEST(JscToKsc, PlainExplicitAndEachForms)
{
    // The three forms differ in how far they join jamo. AD A3 is ㅘ in the plain form but ㅗㅏ in the
    // other two; 82 A3 84 is 가ㄴ in the first two but ㄱㅏㄴ in the last. A group without a KS code
    // ends the text and still returns 1, so success doesn't mean that the whole input was used. A
    // malformed group returns 0 and keeps the part before it.
    struct Case {
        std::string jsc;
        int plain;
        std::string ks;     // HGJSC2KSC
        int ex;
        std::string ksEx;   // HGJSC2KSC_EX
        int each;
        std::string ksEach; // HGJSC2KSC_EACH
    } cases[] = {
        {bytes({0x94, 0xA3, 0xC5, 0x82, 0xBB, 0xC9}), 1, ksc("한글"), 1, ksc("한글"), 1, ksc("ㅎㅏㄴㄱㅡㄹ")},
        {bytes({0x82}), 1, ksc("ㄱ"), 1, ksc("ㄱ"), 1, ksc("ㄱ")},
        {bytes({0xA3}), 1, ksc("ㅏ"), 1, ksc("ㅏ"), 1, ksc("ㅏ")},
        {bytes({0xAD, 0xA3, 0x82, 0xA3}), 1, ksc("ㅘ가"), 1, ksc("ㅗㅏ가"), 1, ksc("ㅗㅏㄱㅏ")},
        {bytes({0x82, 0xA3, 0x84}), 1, ksc("가ㄴ"), 1, ksc("가ㄴ"), 1, ksc("ㄱㅏㄴ")},
        {bytes({0xC5, 0x85, 0xA3}), 1, "", 1, ksc("ㄴ다"), 1, ksc("ㄴㄷㅏ")},
        {bytes({0xC2, 0xD5}), 1, ksc("ㄳ"), 1, ksc("ㄱㅅ"), 1, ksc("ㄱㅅ")},
        {bytes({0x85, 0xA3, 0xC9, 0xC2}), 1, ksc("닭"), 1, ksc("닭"), 1, ksc("ㄷㅏㄹㄱ")},
        {bytes({0x86, 0xAD, 0xD1}), 1, ksc("똠"), 1, ksc("똠"), 1, ksc("ㄸㅗㅁ")},
        {bytes({0xE0, 0xF7, 0xD3}), 1, ksc("漢"), 1, ksc("漢"), 1, ksc("漢")},
        {bytes({0xE0, 0xDA, 0xA1, 'a'}), 1, ksc("ㄱa"), 1, ksc("ㄱa"), 1, ksc("ㄱa")},
        {bytes({'a', 0x82, 0xC5, 'b'}), 1, "a", 1, "a", 1, "a" + ksc("ㄱㄴ") + "b"}, // 0x8845 has no KS code
        {bytes({0xE0, 0xD9, 0xE6, 'a'}), 1, "", 1, "", 0, ""},            // 0xD9E6 has no KS code
        {bytes({0x82, 0xA3, 0xE1}), 0, ksc("가"), 0, ksc("가"), 0, ksc("ㄱㅏ")},  // bad group
        {bytes({0x82, 0xA3, 0xE0, 0x41}), 0, ksc("가"), 0, ksc("가"), 0, ksc("ㄱㅏ")}, // cut 0xE0 group
        {"", 1, "", 1, "", 1, ""},
    };
    for (const Case &c : cases) {
        char out[64];
        EXPECT_EQ(HGJSC2KSC(c.jsc.c_str(), out), c.plain) << hex(c.jsc);
        EXPECT_EQ(std::string(out), c.ks) << hex(c.jsc);
        EXPECT_EQ(HGJSC2KSC_EX(c.jsc.c_str(), out), c.ex) << hex(c.jsc);
        EXPECT_EQ(std::string(out), c.ksEx) << hex(c.jsc);
        EXPECT_EQ(HGJSC2KSC_EACH(c.jsc.c_str(), out), c.each) << hex(c.jsc);
        EXPECT_EQ(std::string(out), c.ksEach) << hex(c.jsc);
        // The makers refuse empty input although the in-place forms return 1 for it. Input that
        // ends early without output, such as C5 85 A3, still gives an empty string and not null.
        EXPECT_EQ(take(MakeJsc2Ksc(c.jsc.c_str())), c.plain && !c.jsc.empty() ? c.ks : "<null>") << hex(c.jsc);
        EXPECT_EQ(take(MakeJsc2Ksc_EX(c.jsc.c_str())), c.ex && !c.jsc.empty() ? c.ksEx : "<null>") << hex(c.jsc);
        // A length of 0 can mean a failure, empty input or an early end, so it doesn't tell them
        // apart.
        EXPECT_EQ(GetJscStrn_KscStrnLen(c.jsc.c_str()), c.plain ? static_cast<int>(c.ks.size()) : 0) << hex(c.jsc);
    }
    char out[8];
    EXPECT_EQ(HGJSC2KSC(nullptr, out), 0);
    EXPECT_EQ(HGJSC2KSC("a", nullptr), 0);
    EXPECT_EQ(HGJSC2KSC_EX(nullptr, out), 0);
    EXPECT_EQ(HGJSC2KSC_EACH(nullptr, out), 0);
    EXPECT_EQ(MakeJsc2Ksc(nullptr), nullptr);
    EXPECT_EQ(GetJscStrn_KscStrnLen(nullptr), 0);
}

TEST(JscToKsc, EachStringOfOneRecord)
{
    // The fields are Cho, Jung, JungE, Jong and JongE, in that order. For hanja and symbols Cho is
    // E0, Jung holds the Johab lead and Jong the trail. Only the record of zeros is refused; fills
    // and a symbol without a KS code succeed with nothing written.
    struct Case {
        JsStru s;
        int result;
        std::string out;
    } cases[] = {
        {{'a', 0, 0, 0, 0}, 1, "a"},
        {{0x89, 0xB4, 0xAA, 0xC9, 0xC2}, 1, ksc("ㅂㅜㅔㄹㄱ")},
        {{0, 0xAE, 0, 0xD4, 0}, 1, ksc("ㅘㅄ")},          // one-byte compounds
        {{0x81, 0xA2, 0, 0, 0}, 1, ""},                   // fills have no jamo
        {{0xE0, 0xF7, 0, 0xD3, 0}, 1, ksc("漢")},
        {{0xE0, 0xD9, 0, 0xE6, 0}, 1, ""},
        {{0, 0, 0, 0, 0}, 0, ""},
    };
    for (const Case &c : cases) {
        char out[16];
        // Starts at -1 so that a length of 0 in the empty rows must have been stored by the call.
        int len = -1;
        EXPECT_EQ(TransJscStru2KscHngEachString(&c.s, out, &len), c.result) << hex(c.out);
        EXPECT_EQ(std::string(out), c.out);
        EXPECT_EQ(len, static_cast<int>(c.out.size()));
    }
    char out[16];
    int len;
    EXPECT_EQ(TransJscStru2KscHngEachString(nullptr, out, &len), 0);
}

TEST(IsIncJscHngEach, FindsCompatibilityJamoInTheKsText)
{
    // Two hundred times 가, which is 400 bytes of KS text before the lone initial that one row adds
    // behind it.
    std::string longWord;
    for (int i = 0; i < 200; ++i)
        longWord += bytes({0x82, 0xA3});
    // The answer depends on the converted text, not on the input bytes. 84 E1 begins with a lone
    // initial, yet the answer is 0 because its conversion fails.
    struct Case {
        std::string jsc;
        int result;
    } cases[] = {
        {bytes({0xE0, 0xDA, 0xA1}), 1},
        {bytes({0x82}), 1},                          // a lone initial comes out as ㄱ
        {bytes({0x94, 0xA3, 0xC5, 0x82, 0xBB, 0xC9}), 0},
        {longWord, 0},
        {longWord + bytes({0x84}), 1},               // past any small buffer
        {bytes({0x84, 0xE1}), 0},                    // failed conversion
        {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsIncJscHngEach(c.jsc.c_str()), c.result) << hex(c.jsc.substr(0, 12));
    EXPECT_EQ(IsIncJscHngEach(nullptr), 0);
}

TEST(Johab, RecordsOfCodes)
{
    // A Johab syllable is the top bit and three fields of five bits. 0x8861 holds 2, 3 and 1: the
    // initial is 0x80 + 2 = 82, the vowel is 0xA0 + 3 = A3, and final 1 is the fill, stored as 0.
    // In 0x8874 the final is 20, a compound that is split into D3 and D5. A final field of 0 or 31
    // is no syllable, so the code is kept as an E0 group.
    struct Case {
        unsigned short code;
        int result;
        JsStru s;
    } cases[] = {
        {0x8861, 1, {0x82, 0xA3, 0, 0, 0}},    // 가
        {0x99B1, 1, {0x86, 0xAD, 0, 0xD1, 0}}, // 똠
        {0x8874, 1, {0x82, 0xA3, 0, 0xD3, 0xD5}}, // 값
        {0xB781, 1, {0x8D, 0xBB, 0xBD, 0, 0}}, // 의
        {0x8841, 1, {0x82, 0, 0, 0, 0}},       // fill-based ㄱ
        {0x8461, 1, {0, 0xA3, 0, 0, 0}},       // fill-based ㅏ
        {0x8444, 1, {0, 0, 0, 0xC2, 0xD5}},    // fill-based ㄳ
        {0x8501, 1, {0, 0, 0, 0, 0}},          // unassigned medial 8
        {0x8441, 0, {0, 0, 0, 0, 0}},          // all fills
        {0x41, 1, {'A', 0, 0, 0, 0}},
        {0xF7D3, 1, {0xE0, 0xF7, 0, 0xD3, 0}}, // hanja
        {0xD931, 1, {0xE0, 0xD9, 0, 0x31, 0}}, // symbol
        {0x8860, 1, {0xE0, 0x88, 0, 0x60, 0}}, // final field 0
        {0x889F, 1, {0xE0, 0x88, 0, 0x9F, 0}}, // final field 31
        {0x0000, 0, {0, 0, 0, 0, 0}},
        {0x0090, 0, {0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        // The nonzero start values show that unused fields are cleared, and that a refused code
        // clears the record as well.
        JsStru s = {9, 9, 9, 9, 9};
        EXPECT_EQ(CCV_KSSM2JS(c.code, &s), c.result) << std::hex << c.code;
        EXPECT_EQ(std::memcmp(&s, &c.s, 5), 0) << std::hex << c.code << ": " << int(s.Cho) << " "
                                               << int(s.Jung) << " " << int(s.JungE) << " "
                                               << int(s.Jong) << " " << int(s.JongE);
    }
    EXPECT_EQ(CCV_KSSM2JS(0x8861, nullptr), 0);
}

TEST(Johab, CodesOfRecords)
{
    // The fields are packed back: 0x8000 | 2 << 10 | 3 << 5 | 1 gives 0x8861. Two halves are first
    // joined into one field value, so C9 and C2 become final 10 in 뷁. Pairs that don't join are
    // treated differently: ㄹ with ㄴ refuses the record, while a second half after ㄴ or ㅗ is
    // dropped. A record made only of fills is refused, just like the record of zeros.
    struct Case {
        JsStru s;
        int result;
        unsigned short code;
    } cases[] = {
        {{0x82, 0xA3, 0, 0, 0}, 1, 0x8861},
        {{0x82, 0xA3, 0, 0xD3, 0xD5}, 1, 0x8874},
        {{0x89, 0xB4, 0xAA, 0xC9, 0xC2}, 1, 0xA6CA},   // 뷁
        {{0x82, 0xAD, 0x99, 0, 0}, 1, 0x89A1},         // stray JungE ignored: 고
        {{0x87, 0xA3, 0, 0xC9, 0xC5}, 0, 0},           // ㄹ + ㄴ is no compound
        {{0x87, 0xA3, 0, 0xC5, 0xC2}, 1, 0x9C65},      // stray JongE after ㄴ ignored: 란
        {{0x87, 0xA3, 0, 0xC9, 0}, 1, 0x9C69},         // 랄
        {{0, 0, 0, 0xC2, 0xD5}, 1, 0x8444},
        {{0, 0xA3, 0, 0, 0}, 1, 0x8461},
        {{0x82, 0, 0, 0, 0}, 1, 0x8841},
        {{'a', 0, 0, 0, 0}, 1, 'a'},
        {{0xE0, 0xF7, 0, 0xD3, 0}, 1, 0xF7D3},
        {{0, 0, 0, 0, 0}, 0, 0},
        {{0x81, 0xA2, 0, 0xC1, 0}, 0, 0},              // all fills
        {{0x95, 0xA3, 0, 0, 0}, 0, 0},                 // initial code 21
        {{0x80, 0xA3, 0, 0, 0}, 0, 0},                 // initial code 0
        {{0x82, 0xBE, 0, 0, 0}, 0, 0},                 // medial code 30
        {{0x82, 0xA3, 0, 0xDE, 0}, 0, 0},              // final code 30
    };
    for (const Case &c : cases) {
        // An arbitrary start value, which shows that a refused record sets the code to 0.
        unsigned short code = 0x1234;
        EXPECT_EQ(CCV_JS2KSSM(&c.s, &code), c.result) << std::hex << c.code;
        EXPECT_EQ(code, c.code);
    }
    unsigned short code;
    JsStru s = {0x82, 0xA3, 0, 0, 0};
    EXPECT_EQ(CCV_JS2KSSM(nullptr, &code), 0);
    EXPECT_EQ(CCV_JS2KSSM(&s, nullptr), 0);
}

TEST(Johab, TextToJscAndBack)
{
    // Fill-based codes lose their fills on the way: 0x8445 becomes the single byte C5. A lone lead
    // at the end is dropped with success, but a refused code returns 0 after the part already
    // written.
    struct Case {
        std::string kssm;
        int result;
        std::string jsc;
    } cases[] = {
        {bytes({0x88, 0x61, 'A', 0x99, 0xB1}), 1, bytes({0x82, 0xA3, 'A', 0x86, 0xAD, 0xD1})},
        {bytes({0x84, 0x44}), 1, bytes({0xC2, 0xD5})},          // final-only record
        {bytes({0x84, 0x45, 0x94, 0x61}), 1, bytes({0xC5, 0x85, 0xA3})},
        {bytes({0xF7, 0xD3}), 1, bytes({0xE0, 0xF7, 0xD3})},
        {bytes({0x88, 0x61, 0x88}), 1, bytes({0x82, 0xA3})},    // lone lead at the end
        {bytes({0x88, 0x61, 0x84, 0x41}), 0, bytes({0x82, 0xA3})}, // refused code
        {"", 1, ""},
    };
    for (const Case &c : cases) {
        char out[64];
        EXPECT_EQ(HGKSSM2JS(c.kssm.c_str(), out), c.result) << hex(c.kssm);
        EXPECT_EQ(std::string(out), c.jsc) << hex(c.kssm);
        EXPECT_EQ(take(MakeKssmc2Jsc(c.kssm.c_str())), c.result && !c.kssm.empty() ? c.jsc : "<null>");
    }
    // And back to Johab.
    struct Back {
        // Jamo that don't form a syllable become codes of their own. 82 84 gives 0x8841 and
        // 0x9041, and in 87 A3 C9 C5 the second final can't join the first, so it follows as
        // 0x8445.
        std::string jsc;
        int result;
        std::string kssm;
    } back[] = {
        {bytes({0x82, 0xA3, 'A', 0x86, 0xAD, 0xD1}), 1, bytes({0x88, 0x61, 'A', 0x99, 0xB1})},
        {bytes({0x82, 0x84}), 1, bytes({0x88, 0x41, 0x90, 0x41})},
        {bytes({0xC2, 0xD5}), 1, bytes({0x84, 0x44})},
        {bytes({0xE0, 0xF7, 0xD3}), 1, bytes({0xF7, 0xD3})},
        {bytes({0x82, 0xA3, 0xE1}), 0, bytes({0x88, 0x61})},
        {bytes({0x87, 0xA3, 0xC9, 0xC5}), 1, bytes({0x9C, 0x69, 0x84, 0x45})},
        {"", 1, ""},
    };
    for (const Back &c : back) {
        char out[64];
        EXPECT_EQ(HGJSC2KSSMC(c.jsc.c_str(), out), c.result) << hex(c.jsc);
        EXPECT_EQ(std::string(out), c.kssm) << hex(c.jsc);
        EXPECT_EQ(take(MakeJsc2Kssmc(c.jsc.c_str())), c.result && !c.jsc.empty() ? c.kssm : "<null>");
    }
    char out[8];
    EXPECT_EQ(HGKSSM2JS(nullptr, out), 0);
    EXPECT_EQ(HGJSC2KSSMC(nullptr, out), 0);
    EXPECT_EQ(MakeKssmc2Jsc(""), nullptr);
}

TEST(Johab, TextToRecordsAndBack)
{
    // Four codes give four records: a syllable, an ASCII character, a final without an initial,
    // and a hanja. A record of zeros ends the array.
    std::string kssm = bytes({0x88, 0x61, 'A', 0x84, 0x44, 0xF7, 0xD3});
    JsStru array[8];
    // The nonzero fill makes the comparison below depend on the ending record having been written.
    std::memset(array, 7, sizeof array);
    ASSERT_EQ(HGKSSM2JSCSTRU(kssm.c_str(), array), 1);
    const JsStru expected[5] = {
        {0x82, 0xA3, 0, 0, 0}, {'A', 0, 0, 0, 0}, {0, 0, 0, 0xC2, 0xD5}, {0xE0, 0xF7, 0, 0xD3, 0}, {0, 0, 0, 0, 0}};
    EXPECT_EQ(std::memcmp(array, expected, sizeof expected), 0);
    // The array's length stops at the record without an initial.
    EXPECT_EQ(GetJscStruBf_Len(array), 2);
    char out[16];
    ASSERT_EQ(HGJSCSTRU2KSSMC(array, out), 1);
    // The way back stops at the same record, so ㄳ and the hanja behind it are lost. An array
    // holding a record without an initial does not survive the round trip.
    EXPECT_EQ(std::string(out), bytes({0x88, 0x61, 'A'}));
    EXPECT_EQ(take(MakeJscStru2Kssmc(array)), bytes({0x88, 0x61, 'A'}));

    JsStru *made = MakeKssmc2JscStru(kssm.c_str());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::memcmp(made, expected, sizeof expected), 0);
    // The maker hands over the array, and the caller frees it with HGMemFree.
    HGMemFree(made);
    EXPECT_EQ(MakeKssmc2JscStru(bytes({0x84, 0x41}).c_str()), nullptr);
    EXPECT_EQ(HGKSSM2JSCSTRU(bytes({0x88, 0x61, 0x84, 0x41}).c_str(), array), 0);
    EXPECT_EQ(GetJscStruBf_Len(array), 1) << "terminated after the part converted";
    // The initial 0x95 is code 21, which CodesOfRecords shows to be refused.
    const JsStru bad[2] = {{0x95, 0xA3, 0, 0, 0}, {0, 0, 0, 0, 0}};
    EXPECT_EQ(HGJSCSTRU2KSSMC(bad, out), 0);
    EXPECT_EQ(HGKSSM2JSCSTRU(nullptr, array), 0);
    EXPECT_EQ(HGJSCSTRU2KSSMC(nullptr, out), 0);
    // Points at the record of zeros, which makes an array of length 0, and the maker gives null
    // for that.
    EXPECT_EQ(MakeJscStru2Kssmc(expected + 4), nullptr);
}

// Each bounded twin against its unbounded form: the whole characters that
// fit, never a byte past size, and HGCV_NOFIT apart from success and failure.
TEST(BoundedConverters, StopAtWholeCharactersAndReportNoFit)
{
    using Fn = std::function<int(const char *, char *, int)>;
    // A piece is the smallest part that may be written: it goes out whole or not at all. For
    // HGJSC2KSC_EACH_N the five jamo of one record are a single piece of 10 bytes.
    struct Case {
        const char *name;
        Fn fn;
        std::string in;
        std::vector<std::string> pieces; // output characters, in order
    } cases[] = {
        {"HGJSC2KSC_N", HGJSC2KSC_N, bytes({0x94, 0xA3, 0xC5, 0x82, 0x84, 'a'}), {ksc("한"), ksc("ㄱ"), ksc("ㄴ"), "a"}},
        {"HGJSC2KSC_EX_N", HGJSC2KSC_EX_N, bytes({0xC5, 0x85, 0xA3, 0x82}), {ksc("ㄴ"), ksc("다"), ksc("ㄱ")}},
        {"HGJSC2KSC_EACH_N", HGJSC2KSC_EACH_N, bytes({0x89, 0xB4, 0xAA, 0xC9, 0xC2, 'a'}), {ksc("ㅂㅜㅔㄹㄱ"), "a"}},
        {"HGJSC2KSSMC_N", HGJSC2KSSMC_N, bytes({0x82, 'a', 0x84}), {bytes({0x88, 0x41}), "a", bytes({0x90, 0x41})}},
        {"HGKSSM2JS_N", HGKSSM2JS_N, bytes({0xA6, 0xCA, 'a', 0x88, 0x61}), {bytes({0x89, 0xB4, 0xAA, 0xC9, 0xC2}), "a", bytes({0x82, 0xA3})}},
    };
    for (const Case &c : cases) {
        std::string full;
        for (const std::string &p : c.pieces)
            full += p;
        // The text needs its own size plus one byte for the terminator. With the 5 bytes from
        // HGJSC2KSSMC_N, sizes 1 to 5 give HGCV_NOFIT and sizes 6 and 7 succeed.
        for (int size = 1; size <= static_cast<int>(full.size()) + 2; ++size) {
            // Stops at the first piece that doesn't fit, even if a later one would. With
            // HGKSSM2JS_N and size 2, 'a' would fit by itself, but the 5-byte syllable before it
            // does not, so the text stays empty.
            std::string fit;
            for (const std::string &p : c.pieces)
                if (fit.size() + p.size() + 1 <= static_cast<size_t>(size))
                    fit += p;
                else
                    break;
            char buf[64];
            // The fill marks untouched bytes, so the loop below can find a write at or past size.
            std::memset(buf, 0x55, sizeof buf);
            int r = c.fn(c.in.c_str(), buf, size);
            bool whole = full.size() + 1 <= static_cast<size_t>(size);
            EXPECT_EQ(r, whole ? 1 : HGCV_NOFIT) << c.name << " size " << size;
            EXPECT_EQ(std::string(buf), whole ? full : fit) << c.name << " size " << size;
            for (int k = size; k < static_cast<int>(sizeof buf); ++k)
                ASSERT_EQ(buf[k], 0x55) << c.name << " wrote past size " << size;
        }
        // With size 0 there is no room even for a terminator. The answer is 0 and not HGCV_NOFIT,
        // and the buffer is left as it was.
        char buf[4] = {'x', 'x', 'x', 'x'};
        EXPECT_EQ(c.fn(c.in.c_str(), buf, 0), 0) << c.name;
        EXPECT_EQ(buf[0], 'x') << c.name;
        EXPECT_EQ(c.fn(nullptr, buf, 4), 0) << c.name;
        EXPECT_EQ(c.fn(c.in.c_str(), nullptr, 4), 0) << c.name;
    }
    // A failure stays a failure and an early end stays a success.
    char buf[4];
    EXPECT_EQ(HGJSC2KSC_N(bytes({0xE1}).c_str(), buf, 4), 0);
    // C5 has no KS code, so the conversion ends before it reaches the characters that would not
    // fit in 2 bytes.
    EXPECT_EQ(HGJSC2KSC_N(bytes({0xC5, 0x82, 0x82, 0x82}).c_str(), buf, 2), 1);
    EXPECT_EQ(HGKSSM2JS_N(bytes({0x84, 0x41}).c_str(), buf, 4), 0);
}

TEST(BoundedConverters, RecordArrayTwinCountsTheTerminator)
{
    // The three codes give records with a nonzero Cho, so a Cho of 0 can only be the terminator.
    std::string kssm = bytes({0x88, 0x61, 'A', 0xF7, 0xD3});
    for (int count = 1; count <= 5; ++count) {
        JsStru array[6];
        std::memset(array, 0x55, sizeof array);
        int r = HGKSSM2JSCSTRU_N(kssm.c_str(), array, count);
        EXPECT_EQ(r, count >= 4 ? 1 : HGCV_NOFIT) << count;
        // One place is always kept for the terminator: count 2 holds one record, and count 4 is
        // the first to hold all three.
        int held = count >= 4 ? 3 : count - 1;
        for (int k = 0; k < held; ++k)
            EXPECT_NE(array[k].Cho, 0) << count;
        EXPECT_EQ(array[held].Cho, 0) << count;
        EXPECT_EQ(array[held].Jung, 0) << count;
        for (int k = count; k < 6; ++k)
            ASSERT_EQ(array[k].Cho, 0x55) << "wrote past count " << count;
    }
    JsStru one[1];
    // A count of 0 is refused. With a count of 1, empty text succeeds and the only record is the
    // terminator.
    EXPECT_EQ(HGKSSM2JSCSTRU_N(kssm.c_str(), one, 0), 0);
    EXPECT_EQ(HGKSSM2JSCSTRU_N("", one, 1), 1);
}

TEST(MakeConverters, AllocationFailureGivesNull)
{
    std::string ks = ksc("한글");
    std::string jsc = bytes({0x94, 0xA3, 0xC5, 0x82, 0xBB, 0xC9});
    std::string kssm = bytes({0x88, 0x61});
    // The casts to void pointers let makers of text and makers of records share one list.
    std::function<void *()> makers[] = {
        [&] { return static_cast<void *>(MakeKsc2Jsc(ks.c_str())); },
        [&] { return static_cast<void *>(MakeKsc2Jsc_EX(("@G" + ksc("ㄴ")).c_str())); },
        [&] { return static_cast<void *>(MakeKsc2Jsc_AlloEX(ks.c_str())); },
        [&] { return static_cast<void *>(MakeJsc2Ksc(jsc.c_str())); },
        [&] { return static_cast<void *>(MakeJsc2Ksc_EX(jsc.c_str())); },
        [&] { return static_cast<void *>(MakeJsc2Kssmc(jsc.c_str())); },
        [&] { return static_cast<void *>(MakeKssmc2Jsc(kssm.c_str())); },
        [&] { return static_cast<void *>(MakeKssmc2JscStru(kssm.c_str())); },
    };
    for (auto &make : makers) {
        testing::internal::CaptureStdout();
        // Armed right before the maker runs and switched off right after, so that allocations made
        // by the test's own code are not affected.
        HGMemFailAfter(0);
        void *p = make();
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(p, nullptr);
        // The second run uses the same input with allocation working, which shows that the null
        // above came from the failed allocation and not from the text.
        p = make();
        EXPECT_NE(p, nullptr);
        HGMemFree(p);
    }
}

TEST(WithKsc2Jsc, HandsTheCopyOnOnlyWhenTheConversionGivesOne)
{
    // Can't be mistaken for converted text, and keeps an empty result apart from a callback that
    // never ran.
    const std::string notCalled = "<not called>";
    struct Case {
        const char *name;
        std::string ks;
        bool null;                    // NULL text instead of ks
        // The converter is passed in, so the rows can choose the plain or the explicit form.
        char *(*make)(const char *);
        int failAfter;                // allocation seam, -1 off
        std::string seen;             // the jamo text use is given
    } cases[] = {
        {"a word", ksc("한글"), false, MakeKsc2Jsc, -1, bytes({0x94, 0xA3, 0xC5, 0x82, 0xBB, 0xC9})},
        {"an empty conversion still goes to use", "\xb0", false, MakeKsc2Jsc, -1, ""},
        {"another converter", "@G" + ksc("ㄴ"), false, MakeKsc2Jsc_EX, -1, bytes({0xC5})},
        {"empty text", "", false, MakeKsc2Jsc, -1, notCalled},
        {"NULL text", "", true, MakeKsc2Jsc, -1, notCalled},
        {"no Johab code", ksc("가") + "\xa2\xe6", false, MakeKsc2Jsc, -1, notCalled},
        {"the copy cannot be allocated", ksc("한글"), false, MakeKsc2Jsc, 0, notCalled},
    };
    for (const Case &c : cases) {
        std::string seen = notCalled;
        testing::internal::CaptureStdout();
        HGMemFailAfter(c.failAfter);
        // The -1 is what comes back when there is no converted text; otherwise the callback's own
        // 1 is returned. A lone lead byte converts to an empty text and still reaches the
        // callback, while empty or null input does not.
        int answer = WithKsc2Jsc(
            c.null ? nullptr : c.ks.c_str(), -1,
            [&](const char *jsc) {
                // Copies the text into a string, so the check below doesn't depend on how long jsc
                // stays valid.
                seen = jsc;
                return 1;
            },
            c.make);
        HGMemFailAfter(-1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(seen, c.seen) << c.name;
        // The result has to agree with the callback: 1 exactly when it ran, and -1 when it didn't.
        EXPECT_EQ(answer, c.seen == notCalled ? -1 : 1) << c.name;
    }
}
