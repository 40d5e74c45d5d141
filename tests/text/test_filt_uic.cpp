// Output context: its layout, fields and the console lines it prints, cut at sixty bytes.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "kit/hgk_mem.h"
#include "support/ksc.h"
#include "text/filt_uic.h"

using ksptest::hex;
using ksptest::ksc;

// Checks a record of six 32-bit integers and the functions that create, fill, clear, free and
// print through it. The accessors return 0 for a null record, while freeing a null record through
// a valid pointer succeeds. The printing tests build a record on the stack, choose Env and the
// flags, and compare captured stdout with the expected bytes.
TEST(HGUic, LayoutIsSixIntegers)
{
    EXPECT_EQ(offsetof(HGUic, Env), 0u);
    EXPECT_EQ(offsetof(HGUic, Wnd), 4u);
    EXPECT_EQ(offsetof(HGUic, Display), 8u);
    EXPECT_EQ(offsetof(HGUic, Word), 12u);
    EXPECT_EQ(offsetof(HGUic, ListBox), 16u);
    EXPECT_EQ(offsetof(HGUic, ComboBox), 20u);
}

TEST(HGUic, LifeCycleAndFields)
{
    HGUic *uic = CrateHGUic();
    ASSERT_NE(uic, nullptr);
    const struct {
        int (*set)(HGUic *, int);
        int (*get)(const HGUic *);
        int32_t HGUic::*field;
    } fields[] = {
        {SetHGUicEnv, GetHGUicEnv, &HGUic::Env},
        {SetHGUicWnd, GetHGUicWnd, &HGUic::Wnd},
        {SetHGUicDisplay, GetHGUicDisplay, &HGUic::Display},
        {SetHGUicWord, GetHGUicWord, &HGUic::Word},
        {SetHGUicListBox, GetHGUicListBox, &HGUic::ListBox},
        {SetHGUicComboBox, GetHGUicComboBox, &HGUic::ComboBox},
    };
    int v = 0;
    for (const auto &f : fields) {
        EXPECT_EQ(f.get(uic), 0) << "zero-filled";
        // Six different values go in, 93, 193 and so on up to 593, so a setter that spilled into a
        // neighbour would show in the second pass.
        EXPECT_EQ(f.set(uic, ++v * 100 - 7), 1);
        EXPECT_EQ(f.set(nullptr, 1), 0);
        EXPECT_EQ(f.get(nullptr), 0);
    }
    v = 0;
    // Reads start only after all six writes. Each value is checked through the getter and through
    // the member itself, so a setter and getter agreeing on the wrong field would still fail.
    for (const auto &f : fields) {
        EXPECT_EQ(f.get(uic), ++v * 100 - 7) << "fields do not overlap";
        EXPECT_EQ(uic->*f.field, v * 100 - 7);
    }
    EXPECT_EQ(InitHGUic(uic), 1);
    for (const auto &f : fields)
        EXPECT_EQ(f.get(uic), 0);
    EXPECT_EQ(InitHGUic(nullptr), 0);

    EXPECT_EQ(FreeHGUic(&uic), 1);
    // The call takes the pointer's address and clears it, so the next call meets a null record.
    EXPECT_EQ(uic, nullptr);
    EXPECT_EQ(FreeHGUic(&uic), 1) << "freeing a NULL record is harmless";
    EXPECT_EQ(FreeHGUic(nullptr), 0);

    testing::internal::CaptureStdout();
    HGMemFailAfter(0);
    EXPECT_EQ(CrateHGUic(), nullptr);
    testing::internal::GetCapturedStdout();
}

namespace {

std::string printed(const HGUic &uic, const char *text, int (*print)(const HGUic *, const char *))
{
    testing::internal::CaptureStdout();
    print(&uic, text);
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(PrintHGUicDisplay, CutsConsoleLinesAtSixtyBytes)
{
    // These lengths place a two-byte character inside or across the limit. a58 + ga is 60 bytes
    // and prints whole; a59 + ga is 61, and byte 60 would be half a character, so 59 letters are
    // printed.
    const std::string a58(58, 'a'), a59(59, 'a'), a60(60, 'a');
    const std::string ga = ksc("가"), ext = ksc("똠");
    ASSERT_EQ(ext.size(), 2u);
    struct Case {
        std::string text, out;
    } cases[] = {
        {"", "\n"},
        {"abc", "abc\n"},
        {"100%s %d%%", "100%s %d%%\n"},
        {a60, a60 + "\n"},
        {a60 + "a", a60 + "\n"},
        {a58 + ga, a58 + ga + "\n"},
        {a59 + ga, a59 + "\n"},
        {a59 + ga + "bc", a59 + "\n"},
        {a58 + "%" + ga, a58 + "%\n"},
        {a59 + ext, a59 + "\n"},
        {a58 + ga + "b", a58 + ga + "\n"},
    };
    HGUic uic{};
    uic.Env = 2;
    uic.Display = 1;
    for (const Case &c : cases)
        EXPECT_EQ(hex(printed(uic, c.text.c_str(), PrintHGUicDisplay)), hex(c.out))
            << c.text.size() << " bytes";
}

TEST(PrintHGUicDisplay, PrintsOnlyOnTheConsoleWithItsFlag)
{
    // Of the Env values tried, 2 is the one that prints. Each flag then governs its own function,
    // and any nonzero value counts as set, as 5 and -1 show.
    struct Case {
        int env, display, word;
        std::string display_out, word_out;
    } cases[] = {
        {0, 0, 0, "", ""},     {0, 1, 1, "", ""}, {1, 1, 1, "", ""}, {3, 1, 1, "", ""},
        {2, 0, 0, "", ""},     {2, 1, 0, "x\n", ""},
        {2, 0, 1, "", "x\n"},  {2, 5, -1, "x\n", "x\n"},
    };
    for (const Case &c : cases) {
        HGUic uic{};
        uic.Env = c.env;
        uic.Display = c.display;
        uic.Word = c.word;
        std::string where = "env " + std::to_string(c.env) + " display " +
                            std::to_string(c.display) + " word " + std::to_string(c.word);
        EXPECT_EQ(printed(uic, "x", PrintHGUicDisplay), c.display_out) << where;
        EXPECT_EQ(printed(uic, "x", PrintHGUicWord), c.word_out) << where;
        EXPECT_EQ(printed(uic, nullptr, PrintHGUicDisplay), "") << where;
        EXPECT_EQ(printed(uic, nullptr, PrintHGUicWord), "") << where;
        // ListBox and ComboBox stay 0 in these records, so neither function has a target and
        // stdout must remain empty.
        EXPECT_EQ(printed(uic, "x", PrintHGUicListBox), "") << where;
        EXPECT_EQ(printed(uic, "x", PrintHGUicComboBox), "") << where;
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(PrintHGUicDisplay(nullptr, "x"), 0);
    EXPECT_EQ(PrintHGUicConWord(nullptr, "x"), 0);
    HGUic win{};
    win.Env = 1;
    EXPECT_EQ(EraseHGUicListBox(&win), 0);
    EXPECT_EQ(EraseHGUicComboBox(&win), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
