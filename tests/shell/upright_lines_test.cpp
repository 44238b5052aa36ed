// Links typed so that they stand upright in a view: an upright line has no slope, and no figure is
// ever made as if it had one. Four-Link Rear's rear, its points typed in the grid as the person
// types them, in inches and, after the switch in Preferences, in centimetres.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_program_rig.h"
#include "platform/conv.h"
#include "program_rig.h"
#include "sweep_route.h"

namespace kv {
namespace {

constexpr int kLateralLinkPointRow = 7;  // the grid row of spec row 6, the lateral link's ends
constexpr int kHalfTrackRow = 34;
constexpr int kCentreHeightRow = 48;
constexpr int kCentrePlaceRow = 49;
constexpr int kRollCentreRows[] = {50, 51};
constexpr int kAntiSquatRow = 54;
constexpr int kRearTypeField = 46;

class UprightLinesTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    int RightColumn() { return M().prefs.ViewFromFront == 1 ? 2 : 6; }
    int LeftColumn() { return M().prefs.ViewFromFront == 1 ? 6 : 2; }
    static std::string Length(double inches, bool metric) { return NumText(metric ? inches * 2.54 : inches); }

    // Four-Link Rear, its rear made `type` in the Vehicle Specs window (5, its own, left as it is),
    // shown with "Dynamic" ticked, in the units asked for.
    void Open(int type, bool metric) {
        UseDataFolder(temp_.path() / ("t" + std::to_string(type) + (metric ? "m" : "i")));
        Start(false);
        OpenThroughDialog("EXAMPLES", "Four-Link Rear");
        ExpectNoProblems();
        if (type != 5) {
            FrmHead& head = app_->VehicleSpecsForm();
            app_->VehicleSpecs().Open();
            ComboBox& list = head.cmbSpecData[kRearTypeField];
            Control* tab = &list;
            while (tab->Container() != &head.SSTab1) tab = tab->Container();
            head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*tab));
            list.UserFocus();
            list.UserSelect(type);
            if (type == 3 || type == 4) host_.ExpectMessage("3 Link", MsgAnswer::Yes);
            // Ladder bars and leaf springs work the upper links out from the lower ones, over the typed ones.
            if (type == 6 || type == 7) host_.ExpectMessage("worked out from other points", MsgAnswer::Yes);
            head.mnuBack.UserClick();
            ExpectNoProblems();
        }
        ASSERT_TRUE(F().Command1[9].Visible());
        F().Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
        ASSERT_EQ(M().session.SuspensionType, type);
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        if (metric) testing_main::SwitchUnitsInPreferences(*app_, host_, 1);
    }
};

// The lateral link with both its ends typed 0 out stands upright seen from the rear: it locates
// nothing sideways, its line never meets the vertical through the axle's middle, and there is no
// roll centre, "None" as for lines that are parallel: in the grid, in the caption, in a report's
// rest point and in the results window's caption, on every type that has a lateral link. The right
// half track typed 31 puts the axle's middle half an inch off the centre line (where a slope of
// 9999999 for the upright line made a roll centre 5000011 high). At Dive 1 the chassis end has come
// down and the link leans: there the report has a figure.
TEST_F(UprightLinesTest, AnUprightLateralLinkGivesNoRollCentre) {
    for (int type : {3, 4, 5, 6, 7}) {
        for (bool metric : {false, true}) {
            SCOPED_TRACE("type " + std::to_string(type) + (metric ? ", metric" : ", inches"));
            Open(type, metric);
            TypeInGridCell(kLateralLinkPointRow, RightColumn(), "0");
            TypeInGridCell(kLateralLinkPointRow, LeftColumn(), "0");
            TypeInGridCell(kHalfTrackRow, RightColumn(), Length(31, metric));
            F().Text3.Visible = false;
            ASSERT_EQ(Val(M().specs.PointSpecText(1, 6, 0)), 0);
            ASSERT_EQ(Val(M().specs.PointSpecText(1, 6, 3)), 0);
            app_->Window().DrawTabs();
            for (int row : kRollCentreRows) {
                EXPECT_EQ(Cell(row, 2), "None") << row;
                EXPECT_EQ(Cell(row, 3), "None") << row;
            }
            EXPECT_EQ(F().Label10[4].Caption(), "Roll Center Ht: None");
            testing_program::MakeSweep(*app_, false, "Dive", metric ? "-2.54" : "-1", metric ? "2.54" : "1",
                                       metric ? "2.54" : "1", "Roll Center, Height");
            EXPECT_EQ(app_->Results().Form().Label1[5].Caption(), "Roll Center:\rHt: None\r");
            const std::vector<std::string> report = testing_program::ReportColumn(*app_, 3);
            ASSERT_EQ(report.size(), 3u);
            EXPECT_EQ(report[1], "None");
            app_.reset();
        }
    }
}

// The upper links typed to stand upright seen from the side, 6 ahead of the axle (their axle ends
// 17 up, their frame ends 24 up); the lower links run from 9 up at 1 behind to 10.5 up at 20
// ahead. By hand: the side-view centre is where the upright upper link stands, at 6 ahead, on the
// lower link, 9 + 1.5 x 7 / 21 = 9.5 up; the line from the tire contact to it rises 9.5 over 6, and
// with the car's CG 20 up and its wheelbase 110 the anti-squat is 9.5 / 6 x 110 / 20 x 100 = 870.8
// %. (A slope of 9999999 through the origin for the upright link put the centre over the tire
// contact, at the lower link's 9.07 there, with no anti-squat.)
TEST_F(UprightLinesTest, AnUprightLinkInTheSideViewCrossesTheOtherWhereItStands) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        Open(5, metric);
        // Spec rows 1 and 2: the upper links' frame and axle ends; 4 and 5 the lower links'.
        const struct {
            int row;
            double out, height, depth;
        } typed[] = {{1, 15, 24, 6}, {2, 15, 17, 6}, {4, 21.5, 10.5, 20}, {5, 21.5, 9, -1}};
        for (const auto& t : typed) {
            const double values[3] = {t.out, t.height, t.depth};
            for (int col : {2, 6}) {
                for (int c = 0; c < 3; ++c) TypeInGridCell(t.row + 1, col + c, Length(values[c], metric));
            }
        }
        F().Text3.Visible = false;
        app_->Window().DrawTabs();
        const std::string height = metric ? "24.13" : "9.50";
        const std::string place = metric ? "15.24" : "6.00";
        for (int col : {2, 3, 6, 7}) {
            SCOPED_TRACE(col);
            EXPECT_EQ(Cell(kCentreHeightRow, col), height);
            EXPECT_EQ(Cell(kCentrePlaceRow, col), place);
            EXPECT_EQ(Cell(kAntiSquatRow, col), "870.8");
        }
        app_.reset();
    }
}

}  // namespace
}  // namespace kv
