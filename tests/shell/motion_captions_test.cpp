// The whole program on a scripted host, in inches and in metric: the gain caption over the drawing and
// the dynamics line of File -> Print Main Screen Data Only tell the motion of the boxes in the units in
// use on every route, a run that ends without results included (an arm of no length). The rear has no
// Steer box: the steer typed on the front is never named for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_program_rig.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRight = 1;

class MotionCaptionsTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    FrmMain& F() { return app_->Main(); }
    Model& M() { return app_->TheModel(); }
    bool Metric() const { return app_->TheModel().prefs.IsMetric(); }
    // A length of `inches` as the boxes show it in the units in use.
    std::string Length(double inches) const { return Trim(NumText(Metric() ? inches * 2.54 : inches)); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    int Column(int side) { return (side == kRight) == (M().prefs.ViewFromFront == 1) ? 2 : 6; }

    void Open(const std::string& category, const std::string& example) {
        if (Metric() && category == "EXAMPLES") host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog(category, example);
        ExpectNoProblems();
    }
    // Rows `to` and `from` of the right side typed at one point (one further out, up and back than
    // `from` was), the same texts in both, so that the part between them has no length in either unit.
    void TypeOnePoint(int to, int from) {
        const int col = Column(kRight);
        std::vector<std::string> point;
        for (int c = 0; c < 3; ++c) point.push_back(Trim(NumText(Val(Cell(from, col + c)) + 1)));
        for (const int row : {from, to}) {
            for (int c = 0; c < 3; ++c) TypeInGridCell(row, col + c, point[static_cast<std::size_t>(c)]);
        }
        F().Text3.Visible = false;
        ExpectNoProblems();
    }
    // The dynamics line printed by File -> Print Main Screen Data Only.
    std::string PrintedDynamics() {
        for (const DrawOp& op : PrintMainScreenDataOnly()) {
            if (op.text.rfind("Dynamics:", 0) == 0) return op.text;
        }
        return "no dynamics line";
    }
    // What the screen and the printout say of the motion, after a run that ended without results (no
    // gain figure over the drawing).
    void ExpectMotionTold(const std::string& roll, bool steers) {
        EXPECT_EQ(F().Label10[0].Caption(), "");
        EXPECT_EQ(F().Label10[12].Caption(), Metric() ? "Gain based on 2.5 cm Dive." : "Gain based on 1\" Dive.");
        EXPECT_EQ(F().SpecData[0].Text(), Length(1));
        EXPECT_EQ(PrintedDynamics(), "Dynamics: Yes     Dive: " + Length(1) + "     Roll: " + roll +
                                         "     Steer: " + (steers ? Length(1) : std::string("0")));
    }
};

INSTANTIATE_TEST_SUITE_P(Units, MotionCaptionsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Dynamic, Dive 1 in, Roll 2 and Steer 1 in typed on Double A-Arm Front (the rear case then opens its
// example and shows its rear, which has no Steer box), a part of no length typed (the upper arm's
// rearward pivot onto its forward one; the trailing arm's pivot onto the hub), so that every run after
// it ends without results: Roll 3 typed, Preferences -> the other units, Save As, Exit and a start on
// that file, and the file opened again. Each time the caption names the gain dive in the units in use
// and the printout the motion of the boxes. Before, both kept what the last run with results had
// written: after the switch `Gain based on 1" Dive.` and `Dive: 1 ... Roll: 2`, after the start no
// caption and "Dynamics: No".
TEST_P(MotionCaptionsTest, TheCaptionAndThePrintoutTellTheMotionOfTheBoxesInTheUnitsInUse) {
    struct Case {
        const char* example;
        int end;
        int to, from;  // grid rows of the right side
        bool steers;
    };
    for (const Case& c : {Case{"Double A-Arm Front", 0, 3, 2, true}, Case{"Trailing Arm Rear", 1, 2, 1, false}}) {
        SCOPED_TRACE(c.example);
        const auto showEnd = [&] {
            F().Command1[8 + c.end].UserClick();
            ASSERT_EQ(M().session.CurrentEnd, c.end);
            ASSERT_EQ(F().SpecData[2].Visible(), c.steers);
        };
        Start(GetParam());
        KeepSettingsFiles();
        Open("EXAMPLES", "Double A-Arm Front");
        F().Check3D1.UserClick();  // "Dynamic"
        ASSERT_EQ(F().Check3D1.Value(), 1);
        TypeMotion(0, Length(1));
        TypeMotion(1, "2");
        TypeMotion(2, Length(1));
        if (c.end == 1) Open("EXAMPLES", c.example);
        showEnd();
        TypeOnePoint(c.to, c.from);
        {
            SCOPED_TRACE("the part of no length typed");
            ExpectMotionTold("2", c.steers);
        }
        TypeMotion(1, "3");
        {
            SCOPED_TRACE("a motion typed with a part of no length");
            ExpectMotionTold("3", c.steers);
        }
        testing_main::SwitchUnitsInPreferences(*app_, host_, GetParam() ? 0 : 1);
        app_->Window().DrawTabs();
        ASSERT_EQ(Metric(), !GetParam());
        {
            SCOPED_TRACE("the units switched");
            ExpectMotionTold("3", c.steers);
        }
        SaveAsThroughDialog("Mine", "No Length");
        ExpectNoProblems();
        Exit();
        StartAgain(kReloadQuestion, MsgAnswer::Yes);
        ExpectNoProblems();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        showEnd();
        {
            SCOPED_TRACE("a start on that file");
            ExpectMotionTold("3", c.steers);
        }
        Open("Mine", "No Length");
        showEnd();
        {
            SCOPED_TRACE("the file opened");
            ExpectMotionTold("3", c.steers);
        }
        app_.reset();
        fs::remove_all(data_ / "3D-Data" / "Mine");
    }
}

}  // namespace
}  // namespace kv::testing_program
