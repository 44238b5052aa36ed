// The whole program on a scripted host, in inches and in metric: the Steer box belongs to the
// front. With a steer typed on the front and the rear shown (which has no Steer box), every figure
// of the rear - the grid, the captions over the drawing, File -> Print Main Screen Data Only - is
// the one worked with the front's Steer at 0; the front keeps its Steer and its figures are worked
// at it. A report whose set-up names a steer motion still steers the rear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "forms/prnt_optns.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

// Everything the main window shows of the end on display: the result rows (28 to 68, both sides'
// static, moved and change columns) and the captions over the drawing.
struct Shown {
    std::vector<std::string> results;
    std::vector<std::string> captions;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    for (const std::string& r : s.results) *os << r << "\n";
    for (const std::string& c : s.captions) *os << c << "\n";
}

class RearMotionTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    FrmMain& Main() { return app_->Main(); }
    // One inch in the units in use, as the person types it.
    std::string Inch() const { return Metric() ? "2.54" : "1"; }

    void OpenTrackCar() {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Track Car With Sensors");
        ExpectNoProblems();
        Main().Check3D1.UserClick();  // "Dynamic"
        ASSERT_EQ(Main().Check3D1.Value(), 1);
    }
    void ShowEnd(int end) {
        Main().Command1[8 + end].UserClick();
        ExpectNoProblems();
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, end);
    }
    Shown Screen() {
        FrmMain& f = Main();
        Shown s;
        for (int row = 28; row <= 68; ++row) {
            std::string line = Trim(f.Grid1.TextMatrix(row, 0));
            for (int col = 2; col <= 8; ++col) line += " | " + Trim(f.Grid1.TextMatrix(row, col));
            s.results.push_back(line);
        }
        for (int i = 0; i <= 12; ++i) s.captions.push_back(f.Label10[i].Caption());
        return s;
    }
    // The grid row whose title begins with `title`.
    int Row(const std::string& title) {
        const Grid& g = Main().Grid1;
        for (int r = 28; r < g.Rows; ++r) {
            if (g.RowShown(r) && Trim(g.TextMatrix(r, 0)).rfind(title, 0) == 0) return r;
        }
        ADD_FAILURE() << "no row " << title;
        return 0;
    }
    // File -> Print Main Screen Data Only -> "Print Report Using These Specs": the texts printed.
    std::vector<std::string> Print() {
        std::vector<std::string> texts;
        for (const DrawOp& op : PrintMainScreenDataOnly()) texts.push_back(op.text);
        return texts;
    }
    static bool Printed(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// Dynamic, Squat and Roll as typed (0 and 0, then 0 and 2 degrees), Steer 1 in (2.54 cm) on the
// front, Rear Suspension: the rear shows no Steer box, and its grid, captions and printout are those
// the front's Steer at 0 gives; Front Suspension again shows Steer 1 and the front worked at it.
// Before, the rear was steered by the hidden box: toe in 6.62 / -6.54, steer angles -6.83 / 6.35,
// "Turn Radius: 69 ft Rt" on the Track Car, where its steer 0 gives toe .10 and no turn radius.
TEST_P(RearMotionTest, TheRearIsWorkedAtSteerZeroAndTheFrontKeepsItsSteer) {
    OpenTrackCar();
    for (const std::string roll : {"0", "2"}) {
        SCOPED_TRACE("roll " + roll);
        TypeMotion(1, roll);
        TypeMotion(2, "0");
        const Shown frontAtSteerZero = Screen();
        ShowEnd(1);
        const Shown rearAtSteerZero = Screen();
        const std::vector<std::string> printedAtSteerZero = Print();

        ShowEnd(0);
        TypeMotion(2, Inch());
        const Shown frontSteered = Screen();
        EXPECT_NE(frontSteered, frontAtSteerZero);  // the front is worked at its Steer

        ShowEnd(1);
        FrmMain& f = Main();
        EXPECT_EQ(f.Label5[2].Caption(), "Squat");
        EXPECT_FALSE(f.SpecData[2].Visible());
        EXPECT_EQ(Screen(), rearAtSteerZero);
        const int toe = Row("Toe In");
        EXPECT_LT(std::abs(Val(f.Grid1.TextMatrix(toe, 3))), 1) << f.Grid1.TextMatrix(toe, 3);
        EXPECT_EQ(f.Label10[8].Caption(), "Turn Radius: None");
        const std::vector<std::string> printed = Print();
        EXPECT_TRUE(Printed(printed, "Dynamics: Yes     Dive: 0     Roll: " + roll + "     Steer: 0"));
        EXPECT_EQ(printed, printedAtSteerZero);

        ShowEnd(0);
        EXPECT_TRUE(f.SpecData[2].Visible());
        EXPECT_EQ(f.SpecData[2].Text(), Inch());
        EXPECT_EQ(Screen(), frontSteered);
        EXPECT_TRUE(Printed(Print(), "Dynamics: Yes     Dive: 0     Roll: " + roll + "     Steer: " + Inch()));
    }
}

// A report of the rear whose x motion is Steer, 0 to 1 in: its set-up names the steer, so the rear's
// toe moves with it, whatever the main window's boxes show.
TEST_P(RearMotionTest, AReportThatNamesASteerStillSteersTheRear) {
    OpenTrackCar();
    ShowEnd(1);
    MakeSweep(false, 2, "0", Inch(), Inch(), {"Toe In, deg"}, 1);
    ExpectNoProblems();
    // The results window: the steer down column 0, the right side's toe beside it.
    const Grid& g = app_->Results().Form().GrdOut;
    ASSERT_GE(g.Rows, 3);
    EXPECT_EQ(Val(g.TextMatrix(2, 0)), Val(Inch()));
    EXPECT_GT(std::abs(Val(g.TextMatrix(2, 1)) - Val(g.TextMatrix(1, 1))), 1)
        << g.TextMatrix(1, 1) << " / " << g.TextMatrix(2, 1);
}

INSTANTIATE_TEST_SUITE_P(Units, RearMotionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
