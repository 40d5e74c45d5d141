// The comment table: every text by position and id, and the look-ups
// outside the table.
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "spell/sp_uim.h"
#include "support/ksc.h"

using ksptest::ksc;

namespace {

// Walks the table by position and checks that four look-ups agree on each row: position to id,
// position to text, id to text and text to id. The last two also need ids and texts to be unique,
// since a repeated one could lead back to just one of its rows.
TEST(SpcUim, EveryCommentInItsPlace)
{
    // In table order (the position is the row's index); "\r\n" stays the
    // bytes 0D 0A through the conversion.
    struct Row {
        int id;
        const char *text; // UTF-8
    } rows[] = {
        {1, "띄어쓰기를 바르게 고칩니다."},
        {2, "비표준 단어를 표준 단어로 고칩니다."},
        {3, "비표준 어미를 표준 어미로 고칩니다."},
        {4, "비표준 조사를 표준 조사로 고칩니다."},
        {5, "문장 부호 다음에 낱말을 띄어씁니다."},
        {6, "사이시옷 'ㅅ'를 바르게 고칩니다."},
        {7, "어미 '-이/-히'를 바르게 고칩니다."},
        {8, "한자 사용이 바르지 않습니다."},
        {9, "조사를 닿-홀소리에 맞게 고칩니다."},
        {99, "입력이 바르지 않거나 등록된 낱말이 아닙니다."},
        {10, "비표준 단어와 조사를 표준어로 고칩니다."},
        {11, "비표준 단어와 어미를 표준어로 고칩니다."},
        {12, "2벌식 자판에서 발생하기 쉬운 오류입니다."},
        {13, "반복되는 단어를 사용하였습니다."},
        {14, "복합명사를 단위 명사별로 띄었습니다."},
        {15, "보조용언을 본용언과 띄었습니다."},
        {51, "고어를 현대어로 바꾸었습니다."},
        {55, "(행정) 순화한 용어만 사용하십시오."},
        {56, "(행정) 순화 대상 용어와 순화한 용어를 모두 사용할 수 있습니다."},
        {57, "(행정) 될 수 있으면 순화한 용어를 사용하십시오."},
        {58, "(생활) 순화한 용어만 사용하십시오."},
        {59, "(생활) 순화 대상 용어와 순화한 용어를 모두 사용할 수 있습니다."},
        {60, "(생활) 될 수 있으면 순화한 용어를 사용하십시오."},
        {61, "(일본어투) 순화한 용어만 사용하십시오."},
        {62, "(일본어투) 순화 대상 용어와 순화한 용어를 모두 사용할 수 있습니다."},
        {63, "(일본어투) 될 수 있으면 순화한 용어를 사용하십시오."},
        {501, "문장을 확인하십시오"},
        {502, "높임법에 적합한 단어로 바꾸십시오."},
        {601, "띄어쓰기에 일관성이 없습니다.\r\n\r\n어떤 곳에서는 붙여쓰고 또 다른 "
              "곳에서는 띄어쓰고 있습니다. 띄어쓰기를 일관되게 하십시오. 복합 명사는 "
              "단위 명사별로 띄어쓰는 것이 원칙입니다. 보조 용언은 띄어쓰는 것을 "
              "원칙으로 하되 붙여쓰는 것을 허용합니다."},
        {602, "복합 명사 띄어쓰기에 일관성이 없습니다.\r\n\r\n어떤 곳에서는 "
              "붙여쓰고 또 다른 곳에서는 띄어쓰고 있습니다. 띄어쓰기를 일관되게 "
              "하십시오. 복합 명사는 단위 명사별로 띄어쓰는 것이 원칙입니다."},
        {603, "보조 용언 띄어쓰기에 일관성이 없습니다.\r\n\r\n어떤 곳에서는 "
              "붙여쓰고 또 다른 곳에서는 띄어쓰고 있습니다. 띄어쓰기를 일관되게 "
              "하십시오. 보조 용언은 띄어쓰는 것을 원칙으로 하되 붙여쓰는 것을 "
              "허용합니다."},
        {201, "틀리기 쉬운 표현이므로 주의하십시오."},
        {202, "틀리기 쉬운 표현 \r\n"
              "-율 : 모음이나 ㄴ으로 끝나는 경우, \r\n"
              "-률 : ㄴ아닌 받침의 경우"},
        {1001, "(교정어 없습니다)"},
    };
    // Stops the test before the loop reads rows[pos] for 34 positions. A new comment means raising
    // this count, the loop bound and the edge positions in the next test together.
    ASSERT_EQ(std::size(rows), 34u);
    for (int pos = 0; pos < 34; ++pos) {
        const Row &r = rows[pos];
        const std::string at = "position " + std::to_string(pos);
        ASSERT_EQ(GetSpcUim_PosSpcuid(pos), r.id) << at;
        const char *text = DragSpcUim_PosSpcStrn(pos);
        // Must stop the test here, because building a std::string from a null pointer below is
        // undefined.
        ASSERT_NE(text, nullptr) << at;
        EXPECT_EQ(std::string(text), ksc(r.text)) << at << ": " << ksptest::utf8(text);
        // Both sides are char pointers, so this compares addresses: the look-up by id has to hand
        // out the same stored string as the look-up by position, not an equal copy.
        EXPECT_EQ(DragSpcUim_SpcuidSpcStrn(r.id), text) << at;
        // The argument is a freshly converted copy, so this look-up can only succeed by comparing
        // contents.
        EXPECT_EQ(GetSpcUim_StrnSpcuid(ksc(r.text).c_str()), r.id) << at;
    }
}

TEST(SpcUim, LookUpsOutsideTheTable)
{
    // 0 and 33 are the first and last comments; -1, 34 and 35 lie just outside. Outside, the id is
    // 0 and the text null.
    struct Case {
        int n;
        bool inTable;
    } positions[] = {{-1, false}, {0, true}, {33, true}, {34, false}, {35, false}};
    for (const Case &c : positions) {
        EXPECT_EQ(GetSpcUim_PosSpcuid(c.n) != 0, c.inTable) << c.n;
        EXPECT_EQ(DragSpcUim_PosSpcStrn(c.n) != nullptr, c.inTable) << c.n;
    }
    // These ids fall in the gaps of the numbering: 16 and 50 between 15 and 51, 64 after 63, 1000
    // just before 1001. An id look-up must not settle for the nearest entry.
    for (int id : {0, 16, 50, 64, 1000, -1})
        EXPECT_EQ(DragSpcUim_SpcuidSpcStrn(id), nullptr) << id;
    EXPECT_EQ(GetSpcUim_StrnSpcuid("****"), 0) << "the end entry is no comment";
    EXPECT_EQ(GetSpcUim_StrnSpcuid(""), 0);
    EXPECT_EQ(GetSpcUim_StrnSpcuid(nullptr), 0);
    // A text is matched whole, not by its beginning.
    std::string longer = DragSpcUim_SpcuidSpcStrn(SPCUIM_SPACE) + std::string(" ");
    EXPECT_EQ(GetSpcUim_StrnSpcuid(longer.c_str()), 0);
}

} // namespace
