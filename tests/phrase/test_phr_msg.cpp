// The honorific rewriter's status messages: every text by position and id,
// and the look-ups outside the table.
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "phrase/phr_msg.h"
#include "support/ksc.h"

using ksptest::ksc;

namespace {

// Each row goes through four look-ups: position to id, position to text, id to text and text to
// id. The ids do not ascend, 0x10 comes after 0x10c, so a position cannot be worked out from an
// id.
TEST(PhrMsg, EveryMessageInItsPlace)
{
    // In table order; the blanks inside the 0x104 text are part of it.
    struct Row {
        int id;
        const char *text; // UTF-8
    } rows[] = {
        {0x101, "입력 파라미터 오류"},
        {0x102, "프로그램 상태가 불완전합니다."},
        {0x103, "용언(동사, 형용사)을 입력하지 않았습니다."},
        {0x104, "찾는 단어를 정확하게 입력하십시오.\n 예1) 아름답다. -> 아름답다\n 예2)    "
                "아름답다 -> 아름답다\n 예3) 아름답다    -> 아름답다\n 예4) 아름답다 예쁘다 -> "
                "아름답다"},
        {0x106, "찾는 단어가 여럿입니다.\n한 단어만 입력하십시오."},
        {0x107, "바꿀 단어가 여럿입니다.\n한 단어만 입력하십시오."},
        {0x108, "찾는 단어에 으뜸꼴이 없습니다."},
        {0x109, "바꿀 단어에 으뜸꼴이 없습니다."},
        {0x10b, "찾는 단어의 길이가 없습니다."},
        {0x10c, "찾는 단어의 길이가 너무 깁니다."},
        {0x10, "단어를 찾을 수 없습니다."},
        {0x20, "단어를 찾았습니다."},
        {0x30, "사용자가 찾기를 중단하였습니다."},
        {0x40, "바꿀 단어를 생성하지 못했습니다. 품사 결합 제한이나 기타 결합제한으로 "
               "만들지 못합니다."},
        {0x50, "정의하지 않은 메시지입니다."},
        {0x60, "찾는 단어의 으뜸꼴이 맞습니까?"},
        {0x80, "단어의 으뜸꼴이 두 개 이상 지정되었습니다.\n처리를 정확하게 하기 위해서 "
               "하나만 선택하십시오.\n단어의 으뜸꼴을 지정하시겠습니까?"},
        {0x90, "찾는 단어의 으뜸꼴을 선택하십시오."},
        {0xb0, "단어의 으뜸꼴을 지정하지 않았습니다. 으뜸꼴을 선택하십시오."},
    };
    // The loop below counts to 19 by itself, so a row added or dropped must change both numbers.
    ASSERT_EQ(std::size(rows), 19u);
    for (int pos = 0; pos < 19; ++pos) {
        const Row &r = rows[pos];
        const std::string at = "position " + std::to_string(pos);
        // A wrong id ends the test at once, since one message inserted or lost would shift all
        // later rows.
        ASSERT_EQ(GetStrnInfo_PosPhrID(pos), r.id) << at;
        const char *text = DragStrnInfo_PosPhrStrn(pos);
        ASSERT_NE(text, nullptr) << at;
        EXPECT_EQ(std::string(text), ksc(r.text)) << at << ": " << ksptest::utf8(text);
        // Two char pointers are compared as addresses, so the look-up by id must hand out the
        // table's own string. The look-up by text gets a separate copy and has to compare
        // contents.
        EXPECT_EQ(DragStrnInfo_PhrIDPhrStrn(r.id), text) << at;
        EXPECT_EQ(GetStrnInfo_StrnPhrID(ksc(r.text).c_str()), r.id) << at;
    }
}

TEST(PhrMsg, LookUpsOutsideTheTable)
{
    // Valid positions run from 0 to 18, and 19 is the first one past the messages.
    struct Case {
        int n;
        bool inTable;
    } positions[] = {{-1, false}, {0, true}, {18, true}, {19, false}, {20, false}};
    for (const Case &c : positions) {
        EXPECT_EQ(GetStrnInfo_PosPhrID(c.n) != 0, c.inTable) << c.n;
        EXPECT_EQ(DragStrnInfo_PosPhrStrn(c.n) != nullptr, c.inTable) << c.n;
    }
    // The status after a reset has no message.
    for (int id : {0, int(PHRID_RESET), 0x105, 0x10a, 0x70, -1})
        EXPECT_EQ(DragStrnInfo_PhrIDPhrStrn(id), nullptr) << id;
    EXPECT_EQ(GetStrnInfo_StrnPhrID("****"), 0) << "the end entry is no message";
    EXPECT_EQ(GetStrnInfo_StrnPhrID(""), 0);
    EXPECT_EQ(GetStrnInfo_StrnPhrID(nullptr), 0);
    // One blank added at the end is enough to miss: the whole text must match, not just its
    // beginning.
    std::string longer = DragStrnInfo_PhrIDPhrStrn(PHRID_FOUND) + std::string(" ");
    EXPECT_EQ(GetStrnInfo_StrnPhrID(longer.c_str()), 0);
}

} // namespace
