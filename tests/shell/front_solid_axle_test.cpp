// A solid axle at the front, as a person makes one: Double A-Arm Front open, then File -> Open with
// "Selective Open" ticked copies the rear of Four-Link Rear onto the front, in inches and in metric.
// A front axle drives nothing and has no anti-squat: the drive line's rows (pinion angle, the
// U-joint angles, the drive shaft), the axle lead, the anti-squat and the link fit error are not
// shown and hold no figure; the camber captions keep the camber gain and name no anti-squat; and the
// main screen's data printed lists none of those rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/prnt_optns.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kTypeFourLinkPanhard = 5;

class FrontSolidAxleTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }

    void Build() {
        Start(Metric());
        const std::string notice = "Was saved with Inches dimensions";
        if (Metric()) host_.ExpectMessage(notice, MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        ExpectNoProblems();
        host_.ExpectMessage("Copy the Rear suspension from EXAMPLES/Four-Link Rear to the Front suspension",
                            MsgAnswer::Yes);
        if (Metric()) host_.ExpectMessage(notice, MsgAnswer::Ok);
        app_->Files().mnuFilLoad_Click();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        d.SSCheck1.UserClick();
        d.Combo1[0].UserSelect(1);  // the file's rear
        d.Combo1[1].UserSelect(0);  // onto the front
        Choose(d.List1, "EXAMPLES");
        Choose(d.List2, "Four-Link Rear");
        d.Command1.UserClick();
        ExpectNoProblems();
        F().UserActivate();
        F().Command1[8].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 0);
        ASSERT_EQ(M().session.SuspensionType, kTypeFourLinkPanhard);
        ExpectNoProblems();
    }
    // File -> Print Main Screen Data Only -> "Print Report Using These Specs": the texts printed.
    std::vector<std::string> Print() {
        std::vector<std::string> texts;
        for (const DrawOp& op : PrintMainScreenDataOnly()) texts.push_back(Trim(op.text));
        return texts;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, FrontSolidAxleTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(FrontSolidAxleTest, AFrontAxleShowsNoDriveLineAndNoAntiSquat) {
    Build();
    // The rear's drive line came over with the copy: its cells hold what was typed there.
    ASSERT_EQ(Val(M().specs.PointSpecText(0, 42, 0)), -2);
    ASSERT_EQ(Val(M().specs.PointSpecText(0, 45, 0)), Metric() ? 127 : 50);
    F().Check3D1.UserClick();
    ASSERT_EQ(F().Check3D1.Value(), 1);
    for (int row : {42, 43, 44, 45, 46, 54, 59}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(F().Grid1.RowShown(row)) << M().session.RowTitles[row];
        if (row >= 43 && row <= 46) {
            for (int col = 2; col <= 8; ++col) EXPECT_EQ(Cell(row, col), "") << col;
        }
    }
    // The links are the axle's: they show.
    for (int row : {56, 57, 58}) EXPECT_TRUE(F().Grid1.RowShown(row)) << row;
    EXPECT_NE(Cell(56, 2), "");
    for (int label : {2, 3}) {
        const std::string caption = F().Label10[label].Caption();
        EXPECT_EQ(caption.find("Anti-Squat"), std::string::npos) << caption;
        EXPECT_EQ(caption.rfind("Camber Gain: ", 0), 0u) << caption;
    }

    const std::vector<std::string> printed = Print();
    ASSERT_FALSE(printed.empty());
    for (const char* title : {"Pinion Angle, deg", "Axle U-Joint Angle, deg", "Transmission U-Joint Angle, deg",
                              "Anti Squat, %", "Link Fit Error, in", "Link Fit Error, cm"}) {
        for (const std::string& text : printed) EXPECT_EQ(text.find(title), std::string::npos) << text;
    }
    bool links = false;
    for (const std::string& text : printed) links = links || text == "Upper Link Length/Angle";
    EXPECT_TRUE(links);
}

}  // namespace
}  // namespace kv::testing_program
