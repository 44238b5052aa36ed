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
// end: -3.6; on the left side the axle end is the right end: 3.6. (Rise over the fore-and-aft run of
// .5 would be 76 degrees.) In motion the angle is the link's between its two ends where they stand:
// at Dive 1 (in inches, the solve given its most attempts in Preferences) the chassis end has come
// down 1 and the axle, on its wheels, has kept its height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
        MostAttempts();
        FrmHead& head = app_->VehicleSpecsForm();
        app_->VehicleSpecs().Open();
        ASSERT_TRUE(head.Visible());
        Pick(head, kRearTypeField, type);
        Pick(head, kRearLateralLinkField, side);
        // A change to or from a "3 Link" type asks before it erases one side's upper-link pivots.
        if (type == 3 || type == 4) host_.ExpectMessage("3 Link", MsgAnswer::Yes);
        // Ladder bars and leaf springs work the upper links out from the lower ones, over the typed ones.
        if (type == 6 || type == 7) host_.ExpectMessage("worked out from other points", MsgAnswer::Yes);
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
    void TypeDive(const std::string& typed) { TypeMotion(0, typed); }
    // Roll (degrees in either units) likewise.
    void TypeRoll(const std::string& typed) { TypeMotion(1, typed); }
    void TypeMotion(int box, const std::string& typed) {
        TextBox& motion = F().SpecData[box];
        motion.UserFocus();
        motion.UserEdit(typed);
        motion.UserKeyPress(key::Return);
        ExpectNoProblems();
        ASSERT_EQ(box == 0 ? M().points.Dive : M().points.Roll, Val(typed));
    }
};

TEST_F(LateralLinkAngleTest, TheLateralLinkIsSeenFromTheRearOnEveryTypeAndSide) {
    // At Dive 1 the chassis end lies 1 nearer the axle end: with the link on the right side the
    // axle end, 2 below the chassis end at rest, is 1 below it, -atan(1 / 32) = -1.79; with the link
    // on the left side the axle end, 2 above it at rest, is 3 above, atan(3 / 32) = 5.36 (the axle's
    // small shift across and its pitch take a few hundredths off).
    struct Case {
        int type, side;
        const char* angle;
        double diveAngle;
    };
    const double down = -std::atan(1.0 / 32) * 57.295827908797776, up = std::atan(3.0 / 32) * 57.295827908797776;
    const Case cases[] = {
        {3, kRightSide, "-3.6", down}, {3, kLeftSide, "3.6", up}, {4, kRightSide, "-3.6", down},
        {5, kRightSide, "-3.6", down}, {5, kLeftSide, "3.6", up}, {6, kRightSide, "-3.6", down},
        {7, kLeftSide, "3.6", up},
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
                if (c.type != 3) {
                    EXPECT_EQ(Cell(kUpperLinkRow, LeftColumn() + 1), "4.1");
                }
                if (c.type != 4) {
                    EXPECT_EQ(Cell(kUpperLinkRow, RightColumn() + 1), "4.1");
                }
            }
            if (!metric) {
                TypeDive("1");
                EXPECT_EQ(Cell(kLateralLinkRow, 2), length);
                EXPECT_NEAR(Val(Cell(kLateralLinkRow, 3)), c.diveAngle, 0.06);
            }
            app_.reset();
        }
    }
}

// The type-4 link of the case above, its link on the right side, in roll: the chassis turns 2
// degrees about the wheel centres' height, which takes the link's chassis end, the right end 16 out,
// down by 16 sin 2 = .56 (and by a thousandth more for its height above the wheel centres), while the
// axle end stays 10 up: a rise of 10 - 11.44 = -1.44 over 32 across, -atan(1.44 / 32) = -2.6. At Dive
// 1 (2.54 cm) it is -1.8 in metric too, and back at rest the link is as entered.
TEST_F(LateralLinkAngleTest, AMovedLateralLinkIsSeenBetweenItsMovedEnds) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        Build(4, kRightSide, metric);
        EXPECT_EQ(Cell(kLateralLinkRow, 3), "-3.6");
        TypeRoll("2");
        EXPECT_EQ(Cell(kLateralLinkRow, 3), "-2.6");
        TypeRoll("0");
        TypeDive(metric ? "2.54" : "1");
        EXPECT_EQ(Cell(kLateralLinkRow, 3), "-1.8");
        TypeDive("0");
        EXPECT_EQ(Cell(kLateralLinkRow, 3), "-3.6");
        app_.reset();
    }
}

// Every link angle of rows 56 to 58 in motion, on the shipped rear axles as they open: each is the
// inclination of its link between its axle end where the solve put the axle and its chassis end
// where the chassis went, worked here from those points (77/73, 78/74, 87/83, 88/84 and the bar's
// 102/101) as the drawing shows them: a fore-and-aft link's rise over its run in X, the lateral
// link's over its run across the car, in Z. Four-Link Rear at Squat 2 has its lower links at -1.5
// and its bar at 1.5 (where the angles from the unmoved axle ends read -1.4 and -1.3).
class MovedLinkAnglesTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    void Open(const std::string& example, bool metric) {
        Start(metric);
        if (metric) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", example);
        ExpectNoProblems();
        ASSERT_TRUE(F().Command1[9].Visible());
        F().Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
    }
    void TypeMotion(int box, const std::string& typed) {
        TextBox& motion = F().SpecData[box];
        motion.UserFocus();
        motion.UserEdit(typed);
        motion.UserKeyPress(key::Return);
        ExpectNoProblems();
    }
    // The inclination in degrees, in the angle cells' mask, of the link between points a and b: the
    // rise of a above b over their run in `across` (X seen from the side, Z from the rear).
    std::string HandAngle(int a, int b, int across) {
        const PointTable& P = M().points.PointXYZ;
        const double run = std::fabs(P(a, across) - P(b, across));
        return Trim(Format(std::atan2(P(a, kY) - P(b, kY), run) * 57.295827908797776, "#####.0"));
    }
    // Rows 56 to 58 against the links' moved ends: an upper link's axle end above its chassis end, a
    // lower link's chassis end above its axle end, the lateral link's axle end above its chassis end.
    void ExpectMovedAngles(int type) {
        const int right = M().prefs.ViewFromFront == 1 ? 2 : 6, left = M().prefs.ViewFromFront == 1 ? 6 : 2;
        struct Link {
            int row, col, a, b;
        };
        const Link links[] = {
            {56, right + 1, 78, 74}, {57, right + 1, 73, 77}, {56, left + 1, 88, 84}, {57, left + 1, 83, 87}};
        // The "3 Link" types carry the lateral link in one side's upper-link slot; it moves to row 58.
        int lateralAxle = 102, lateralChassis = 101;
        if (type == 3) lateralAxle = 88, lateralChassis = 84;
        if (type == 4) lateralAxle = 78, lateralChassis = 74;
        for (const Link& l : links) {
            SCOPED_TRACE("row " + std::to_string(l.row) + " col " + std::to_string(l.col));
            if (l.a == lateralAxle) {
                EXPECT_EQ(Cell(l.row, l.col), "");
            } else {
                EXPECT_EQ(Cell(l.row, l.col), HandAngle(l.a, l.b, kX));
            }
        }
        if (type >= 3) {
            EXPECT_EQ(Cell(58, 3), HandAngle(lateralAxle, lateralChassis, kZ));
        }
    }
};

TEST_F(MovedLinkAnglesTest, EveryLinkAngleIsTheLinksBetweenItsMovedEnds) {
    for (const char* example : {"Four-Link Rear", "Three-Link Watts Rear"}) {
        for (bool metric : {false, true}) {
            SCOPED_TRACE(std::string(example) + (metric ? ", metric" : ", inches"));
            Open(example, metric);
            const int type = M().session.SuspensionType;
            const std::string squat = metric ? "5.08" : "2";
            TypeMotion(0, squat);
            ExpectMovedAngles(type);
            if (std::string(example) == "Four-Link Rear") {
                EXPECT_EQ(Cell(57, 3), "-1.5");
                EXPECT_EQ(Cell(58, 3), "1.5");
            }
            TypeMotion(1, "2");
            ExpectMovedAngles(type);
            app_.reset();
        }
    }
}

}  // namespace
}  // namespace kv
