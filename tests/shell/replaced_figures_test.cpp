// The whole program on a scripted host, in inches and in metric: the figures of both ends together
// (the total roll stiffness, its shares, the roll gradient and the ride frequencies) belong to the
// suspension on screen, whatever was shown before it and across a switch of units and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example_program_rig.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::SwitchUnitsInPreferences;

// Grid rows of the figures that take both ends: the end's own roll rate, the total roll stiffness
// and its shares, the roll moment arm, the roll gradient, and the front and rear ride frequencies.
constexpr int kRollRateRow = 52;
constexpr int kTotalRollRow = 62;

class ReplacedFiguresTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        fs::create_directories(data_ / "3D-Data" / "Imports");
        fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", data_ / "3D-Data" / "Imports" / "CAR.200");
        Start(GetParam());
    }
    // Rows 52 and 62 to 68, every column that holds a figure.
    std::vector<std::string> Figures() {
        FrmMain& f = app_->Main();
        std::vector<std::string> out;
        for (int row : {kRollRateRow, 62, 63, 64, 65, 66, 67, 68}) {
            for (int col = 2; col <= 4; ++col) out.push_back(Trim(f.Grid1.TextMatrix(row, col)));
        }
        return out;
    }
    // An example opened through the open dialog; in metric it is converted as it opens.
    void OpenExample(const std::string& name) {
        if (GetParam()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
    }
    void ShowRear() {
        FrmMain& f = app_->Main();
        ASSERT_TRUE(f.Command1[9].Visible());
        f.Command1[9].UserClick();
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, 1);
    }
    // File -> Import Suspension File, the ".200" file of the Imports category opened.
    void ImportWishbone() {
        std::vector<std::string> thenSaid;
        if (GetParam()) thenSaid.push_back("Was saved with Inches");
        thenSaid.push_back("'Binding' conditions");
        ImportThroughDialog("Imports", "CAR.200", thenSaid);
        app_->Window().DrawTabs();
        ASSERT_EQ(app_->TheModel().specs.CurrentFileName, "CAR.200");
    }
};

INSTANTIATE_TEST_SUITE_P(Units, ReplacedFiguresTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// The imported end has no springs and the other end is emptied: no end has a roll rate, so there is
// no total, share, gradient or frequency (not a total of 0), over whichever suspension was shown.
TEST_P(ReplacedFiguresTest, AnImportShowsNoFigureOfTheSuspensionBefore) {
    for (const char* before : {"Triangulated Four-Link Rear", "Double A-Arm Front"}) {
        SCOPED_TRACE(before);
        OpenExample(before);
        if (std::string(before) != "Double A-Arm Front") ShowRear();
        ASSERT_NE(Trim(app_->Main().Grid1.TextMatrix(kTotalRollRow, 2)), "0.0");
        ImportWishbone();
        const std::vector<std::string> expected(24, "");
        EXPECT_EQ(Figures(), expected);
        // A switch of units and back finds nothing to bring back either.
        SwitchUnitsInPreferences(*app_, host_, GetParam() ? 0 : 1);
        app_->Window().DrawTabs();
        EXPECT_EQ(Figures(), expected);
        SwitchUnitsInPreferences(*app_, host_, GetParam() ? 1 : 0);
        app_->Window().DrawTabs();
        EXPECT_EQ(Figures(), expected);
        ExpectNoProblems();
    }
}

// A switch of units and back shows the figures of both ends again, each end's as before.
TEST_P(ReplacedFiguresTest, ASwitchOfUnitsAndBackKeepsBothEndsFigures) {
    OpenExample("Triangulated Four-Link Rear");
    ShowRear();
    const std::vector<std::string> before = Figures();
    ASSERT_NE(before[3], "0.0");
    SwitchUnitsInPreferences(*app_, host_, GetParam() ? 0 : 1);
    app_->Window().DrawTabs();
    const double factor = GetParam() ? 1 / 0.138255 : 0.138255;
    EXPECT_NEAR(Val(Figures()[3]), Val(before[3]) * factor, 0.2 + 0.003 * Val(before[3]));
    SwitchUnitsInPreferences(*app_, host_, GetParam() ? 1 : 0);
    app_->Window().DrawTabs();
    EXPECT_EQ(Figures(), before);
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv
