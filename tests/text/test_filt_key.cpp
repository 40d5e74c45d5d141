// Collation keys: a table of characters and their keys, groups in sort order, hanja reading rows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codes/_cd_func.h"
#include "codes/_cd_tables.h"
#include "support/ksc.h"
#include "text/filt_key.h"

using ksptest::ksc;

namespace {

// The code of one character given in UTF-8 (an ASCII byte is its own code).
unsigned short code(const std::string &utf8)
{
    // A one-byte result is an ASCII character and is returned as it is. The cast to unsigned char
    // keeps the value in 0 to 255 where plain char is signed.
    std::string k = ksc(utf8);
    if (k.size() == 1)
        return static_cast<unsigned char>(k[0]);
    EXPECT_EQ(k.size(), 2u) << utf8;
    // The lead byte goes into the high half, so the bytes B0 A1 give 0xB0A1. Without the casts a
    // trail byte of 0x80 or above could turn negative and overwrite the high half with ones.
    return static_cast<unsigned short>(static_cast<unsigned char>(k[0]) << 8 |
                                       static_cast<unsigned char>(k[1]));
}

} // namespace

TEST(GetHGKSCKeyValue, KeysOfEachRange)
{
    struct Case {
        const char *what;
        unsigned short code;
        unsigned int key;
    };
    // Within a range the key is a base plus an offset: 'z' is 2361 + 25 = 2386, and the last
    // hiragana is 3001 + (0xF3 - 0xA1) = 3083. Full-width digits and letters take the keys of
    // their ASCII forms. Jamo share one key, and so do hanja of one reading, whose key is 2501
    // plus the reading's row.
    const Case cases[] = {
        {"first KS syllable", code("가"), 0},
        {"last KS syllable", code("힝"), 2349},
        {"an extension syllable", code("갂"), 3271},
        {"a jamo", code("ㄱ"), 2350},
        {"another jamo", code("ㅎ"), 2350},
        {"digit 0", '0', 2351},
        {"digit 9", '9', 2360},
        {"full-width 0", 0xA3B0, 2351},
        {"a", 'a', 2361},
        {"z", 'z', 2386},
        {"full-width a", 0xA3E1, 2361},
        {"A", 'A', 2391},
        {"full-width Z", 0xA3DA, 2416},
        {"first hanja, read 가", 0xCAA1, 2501},
        {"last hanja", 0xFDFE, 2501 + 472},
        {"first hiragana", 0xAAA1, 3001},
        {"last hiragana", 0xAAF3, 3083},
        {"first katakana", 0xABA1, 3101},
        {"last katakana", 0xABF6, 3186},
        {"first upper-case Cyrillic", 0xACA1, 3231},
        {"first lower-case Cyrillic", 0xACD1, 3191},
        {"Greek", code("α"), 3271},
        {"a symbol", '!', 3271},
        {"a full-width symbol", 0xA3A1, 3271},
        {"NUL", 0, 3500},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetHGKSCKeyValue(c.code), c.key) << c.what << " " << std::hex << c.code;
}

// Groups in sort order: keys are equal inside a group and rise from one
// group to the next.
TEST(GetHGKSCKeyValue, SortsHangulJamoDigitsLettersHanjaKanaCyrillic)
{
    const std::vector<std::vector<std::string>> groups = {
        {"가"}, {"각"}, {"나"}, {"힝"}, {"ㄱ", "ㅎ", "ㅏ"}, {"0", "０"}, {"9"},
        {"a", "ａ"}, {"z"}, {"A", "Ａ"}, {"Z"}, {"伽", "家"}, {"覺"}, {"乾"},
        {"ぁ"}, {"ん"}, {"ァ"}, {"а"}, {"я"}, {"А"}, {"Я"}, {"갂", "!", "α", "℃"},
    };
    unsigned int prev = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        unsigned int key = GetHGKSCKeyValue(code(groups[g][0]));
        // The first group's key is 0, the same as the starting value of prev, so a strict
        // comparison can only begin with the second group.
        if (g > 0) {
            EXPECT_GT(key, prev) << groups[g][0] << " after " << groups[g - 1][0];
        }
        for (const std::string &c : groups[g])
            EXPECT_EQ(GetHGKSCKeyValue(code(c)), key) << c << " beside " << groups[g][0];
        prev = key;
    }
    EXPECT_GT(GetHGKSCKeyValue(0), prev) << "NUL last";
}

TEST(GetHGKSC_HNGInxFromHNJCode, RowOfEveryHanjaMatchesItsReading)
{
    EXPECT_EQ(GetHGKSC_HNGInxFromHNJCode(0xCABD), 0) << "a hanja read 가";
    // First is the lowest code of a reading's row, so the code just below row 1 still belongs to
    // row 0.
    EXPECT_EQ(GetHGKSC_HNGInxFromHNJCode(KscHnjReadTable[1].First), 1);
    EXPECT_EQ(GetHGKSC_HNGInxFromHNJCode(KscHnjReadTable[1].First - 1), 0);
    EXPECT_EQ(GetHGKSC_HNGInxFromHNJCode(0xFDFE), KscHnjReadNum - 1);
    // A code that is no hanja gives the number of rows, one past the last valid index, so callers
    // must test for it before indexing the table.
    EXPECT_EQ(GetHGKSC_HNGInxFromHNJCode(code("가")), KscHnjReadNum) << "no hanja";
    EXPECT_EQ(GetHGKSC_HNGInxFromHNJCode('a'), KscHnjReadNum);
    EXPECT_EQ(KscHnjReadNum, 473);

    int prev = 0;
    // Walks 52 lead bytes by 94 trail bytes, 4,888 codes in rising order.
    for (unsigned lead = 0xCA; lead <= 0xFD; ++lead)
        for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
            unsigned short c = static_cast<unsigned short>(lead << 8 | trail);
            int row = GetHGKSC_HNGInxFromHNJCode(c);
            // These two checks must come before the table is read: together they keep row between
            // 0 and the last index, and ASSERT leaves the test at the first code that breaks this.
            ASSERT_LT(row, KscHnjReadNum) << std::hex << c;
            ASSERT_GE(row, prev) << std::hex << c;
            ASSERT_EQ(KscHnjReadTable[row].Hng, TransKscHnj2Hng(c)) << std::hex << c;
            prev = row;
        }
}
