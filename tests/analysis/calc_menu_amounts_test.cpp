// Where a calculation-menu change job takes its two amounts: the first source that applies wins.
#include "analysis/calc_menu_amounts.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(CalcMenuAmounts, TheFirstSourceThatAppliesWins) {
    struct Case {
        const char* name;
        std::int16_t solving, changing, type;
        std::int16_t sidewaysList, foreAftList;  // Combo1(1), Combo1(3)
        double front, rear;
    };
    // Every source holds a different pair: the optimiser 0.6 / 0.7, the arm change 0.3 / -0.4, the
    // strut inputs 0.5 / 0.2 (turned round by item 0 of their lists), the shim totals -0.1 / 0.25.
    const Case cases[] = {
        {"OptimiserBeatsEverything", 1, 1, 1, 1, 1, 0.6, 0.7},
        {"ArmChangeBeatsStrutAndShims", 0, 1, 1, 1, 1, 0.3, -0.4},
        {"ArmChangeOnADoubleArm", 0, 1, 0, 1, 1, 0.3, -0.4},
        {"StrutOutwardAndRearward", 0, 0, 1, 1, 1, 0.5, 0.2},
        {"StrutInward", 0, 0, 1, 0, 1, -0.5, 0.2},
        {"StrutForward", 0, 0, 1, 1, 0, 0.5, -0.2},
        {"StrutNoDirectionChosen", 0, 0, 1, -1, -1, 0.5, 0.2},
        {"ShimsOnADoubleArm", 0, 0, 0, 0, 0, -0.1, 0.25},
        {"ShimsOnTypeEight", 0, 0, 8, 0, 0, -0.1, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.CalcMenuSolving = c.solving;
        s.ChangingMode = c.changing;
        s.SuspensionType = c.type;
        s.PrimaryMotion = 0.6;
        s.SecondaryMotion = 0.7;
        s.CalcOutDiffA = 0.3;
        s.CalcOutDiffB = -0.4;
        CalcMenuLink link;
        link.CalcData[2] = "0.5";
        link.CalcData[4] = ".2";
        link.Combo1ListIndex[1] = c.sidewaysList;
        link.Combo1ListIndex[3] = c.foreAftList;
        link.CalcOutData[0] = ".25";
        link.CalcOutData[1] = "-.1";
        const CalcMenuAmounts m = CalcMenuJobAmounts(s, link);
        EXPECT_DOUBLE_EQ(m.front, c.front);
        EXPECT_DOUBLE_EQ(m.rear, c.rear);
    }
    // Empty texts (a removed shim group, an untouched box) are no move.
    const CalcMenuAmounts none = CalcMenuJobAmounts(Session{}, CalcMenuLink{});
    EXPECT_EQ(none.front, 0.0);
    EXPECT_EQ(none.rear, 0.0);
}

}  // namespace
}  // namespace kv
