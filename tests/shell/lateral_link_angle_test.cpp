// The lateral link's row of the main screen (row 58, "Lateral Link Length/Angle") on every solid axle
// that has one: the bar of types 5 to 7 and the link that the two "3 Link" types carry in one side's
// upper-link slot, with the lateral link on either side ("Right Side" or "Left Side"). Four-Link Rear's
// rear is made each type through the Vehicle Specs window, as the person does it, and the lateral
// link's ends are typed into the grid's row of point 3 (spec row 6), in inches or, after the switch
// to metric in Preferences, in centimetres.
//
// By hand: the right end of the link stands 16 out, 12 up and .5 forward, the left end 16 out, 10 up
// and 0 forward. Seen from the rear the link runs 32 across the car and rises 2 towards the right:
// atan(2 / 32) = 3.58 degrees, its length sqrt(32^2 + 2^2 + .5^2) = 32.07 in (81.45 cm). With the
// lateral link on the right side its axle end is the left end, which lies 2 lower than its chassis
// end: -3.6; on the left side the axle end is the right end: 3.6. The angle is the link's as entered,
// as its length is: the same at Dive 1 (in inches, the solve given its most attempts in Preferences).
// (Rise over the fore-and-aft run of .5 would be 76 degrees.)
#include <gtest/gtest.h>

#include <string>

#include "example_program_rig.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv {
namespace {

constexpr int kUpperLinkRow = 56;
constexpr int kLateralLinkRow = 58;
constexpr int kLateralLinkPointRow = 7;  // the grid row of spec row 6, point 3
// The rear's fields of the Vehicle Specs window: its type and its lateral link.
constexpr int kRearTypeField = 46;
constexpr int kRearLateralLinkField = 48;
// Items of the lateral-link list.
constexpr int kRightSide = 0;
constexpr int kLeftSide = 1;

class LateralLinkAngleTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }

    // Four-Link Rear, its rear of type `type` with the lateral link on `side`, the link's ends typed
    // in the units of the program, its rear shown with "Dynamic" ticked.
    void Build(int type, int side, bool metric) {
        // A data folder of its own: the preferences an earlier build stored do not carry over.
        UseDataFolder(temp_.path() / ("t" + std::to_string(type) + "s" + std::to_string(side) + (metric ? "m" : "i")));
        Start(false);
        OpenThroughDialog("EXAMPLES", "Four-Link Rear");
        ExpectNoProblems();
        if (!metric) MostAttempts();
        FrmHead& head = app_->VehicleSpecsForm();
        app_->VehicleSpecs().Open();
        ASSERT_TRUE(head.Visible());
        Pick(head, kRearTypeField, type);
        Pick(head, kRearLateralLinkField, side);
        // A change to or from a "3 Link" type asks before it erases one side's upper-link pivots.
        if (type == 3 || type == 4) host_.ExpectMessage("3 Link", MsgAnswer::Yes);
        head.mnuBack.UserClick();
        ExpectNoProblems();
        ASSERT_FALSE(head.Loaded());
        ASSERT_TRUE(F().Command1[9].Visible());
        F().Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
        ASSERT_EQ(M().session.SuspensionType, type);
        ASSERT_EQ(M().session.SuspensionSubType, side);
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        if (metric) testing_main::SwitchUnitsInPreferences(*app_, host_, 1);
        // Out, height, depth of each end, right then left.
        const double f = metric ? 2.54 : 1;
        const double right[3] = {16, 12, 0.5}, left[3] = {16, 10, 0};
        for (int c = 0; c < 3; ++c) {
            TypeInGridCell(kLateralLinkPointRow, RightColumn() + c, NumText(right[c] * f));
            TypeInGridCell(kLateralLinkPointRow, LeftColumn() + c, NumText(left[c] * f));
        }
        F().Text3.Visible = false;
        for (int c = 0; c < 3; ++c) {
            ASSERT_EQ(Val(M().specs.PointSpecText(1, 6, c)), right[c] * f) << c;
            ASSERT_EQ(Val(M().specs.PointSpecText(1, 6, 3 + c)), left[c] * f) << c;
        }
        app_->Window().DrawTabs();
        ExpectNoProblems();
    }
    // Preferences -> "3 Link Max Calc. Attempts" (list 23) at its most, 50 -> OK: a three-link's
    // lateral link reaches the tightest convergence limit in dive.
    void MostAttempts() {
        FrmPref& pref = app_->PreferencesForm();
        app_->Preferences().Open();
        ComboBox& attempts = pref.Combo1[23];
        Control* tab = &attempts;
        while (tab->Container() != &pref.SSTab1) tab = tab->Container();
        pref.SSTab1.UserSelectTab(pref.SSTab1.PageOf(*tab));
        attempts.UserSelect(attempts.ListCount() - 1);
        pref.Command1[kPrefOk].UserClick();
        ExpectNoProblems();
        ASSERT_EQ(M().prefs.Preferences[23], 9);
    }
    void Pick(FrmHead& head, int field, int item) {
        ComboBox& list = head.cmbSpecData[field];
        Control* tab = &list;
        while (tab->Container() != &head.SSTab1) tab = tab->Container();
        head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*tab));
        list.UserFocus();
        list.UserSelect(item);
        ASSERT_EQ(list.ListIndex(), item);
    }
    int RightColumn() { return M().prefs.ViewFromFront == 1 ? 2 : 6; }
    int LeftColumn() { return M().prefs.ViewFromFront == 1 ? 6 : 2; }
    // Dive typed into its box (in the units in use) and Enter pressed.
    void TypeDive(const std::string& typed) {
        TextBox& dive = F().SpecData[0];
        dive.UserFocus();
        dive.UserEdit(typed);
        dive.UserKeyPress(key::Return);
        ExpectNoProblems();
        ASSERT_EQ(M().points.Dive, Val(typed));
    }
};

TEST_F(LateralLinkAngleTest, TheLateralLinkIsSeenFromTheRearOnEveryTypeAndSide) {
    struct Case {
        int type, side;
        const char* angle;
    };
    const Case cases[] = {
        {3, kRightSide, "-3.6"}, {3, kLeftSide, "3.6"},   {4, kRightSide, "-3.6"}, {5, kRightSide, "-3.6"},
        {5, kLeftSide, "3.6"},   {6, kRightSide, "-3.6"}, {7, kLeftSide, "3.6"},
    };
    for (const Case& c : cases) {
        for (bool metric : {false, true}) {
            SCOPED_TRACE("type " + std::to_string(c.type) + ", side " + std::to_string(c.side) +
                         (metric ? ", metric" : ", inches"));
            Build(c.type, c.side, metric);
            const char* length = metric ? "81.45" : "32.07";
            EXPECT_EQ(Cell(kLateralLinkRow, 2), length);
            EXPECT_EQ(Cell(kLateralLinkRow, 3), c.angle);
            // An upper link that runs fore and aft keeps its side-view angle, Four-Link Rear's 4.1
            // (the "3 Link" types keep one: type 3 the right one, type 4 the left).
            if (c.type <= 5) {
                if (c.type != 3) EXPECT_EQ(Cell(kUpperLinkRow, LeftColumn() + 1), "4.1");
                if (c.type != 4) EXPECT_EQ(Cell(kUpperLinkRow, RightColumn() + 1), "4.1");
            }
            if (!metric) {
                TypeDive("1");
                EXPECT_EQ(Cell(kLateralLinkRow, 2), length);
                EXPECT_EQ(Cell(kLateralLinkRow, 3), c.angle);
            }
            app_.reset();
        }
    }
}

}  // namespace
}  // namespace kv
