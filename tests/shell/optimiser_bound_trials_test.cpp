// The whole program on a scripted host, in inches and in metric: the optimiser over trials that
// all bind says so, not that it found no condition better than the suspension as it is, as nothing
// was compared.
#include <gtest/gtest.h>

#include <string>

#include "calcmenu/find_optimum.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

class OptimiserBoundTrialsTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    // A length as typed: inches, or the same length in centimetres.
    std::string Length(double inches) const { return Trim(Str(Metric() ? inches * 2.54 : inches)); }
    int RowTitled(const std::string& prefix) {
        const Grid& g = app_->Main().Grid1;
        for (int r = 1; r < g.Rows; ++r) {
            if (g.RowShown(r) && Trim(g.TextMatrix(r, 0)).rfind(prefix, 0) == 0) return r;
        }
        return -1;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, OptimiserBoundTrialsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Double A-Arm Front with both tie rods' inner ends typed out to 23.9 in (63.5 cm in metric): the
// right tie-rod end moved in or out by up to 1 in (2.5 cm), judged over dive 3 to -3 in (5 to -5
// cm) for bump steer on the right. Every setting binds at some dive, so none is compared: the search says that every
// one bound, and the suspension stays as it was.
TEST_P(OptimiserBoundTrialsTest, EveryTrialThatBindsIsSaidSo) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    const int inner = RowTitled("Tie Rod, Inner");
    ASSERT_GT(inner, 0);
    // The metric list's longest dive is 5 cm: the inner ends go out to 25 in (63.5 cm) for every
    // setting to bind within it.
    const double out = Metric() ? 25 : 23.9;
    TypeInGridCell(inner, 2, Length(out));
    TypeInGridCell(inner, 6, Length(out));
    Model& m = app_->TheModel();
    const std::string outer = m.specs.PointSpecText(0, 7, 0);

    FrmMain& f = app_->Main();
    f.UserActivate();
    f.mnuOptimize.UserClick();
    FrmCalcData* w = app_->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    w->Combo1[1].UserSelect(1);  // the right tie-rod end
    const std::string bound = Metric() ? "2.5" : "1";
    for (int k = 2; k <= 7; ++k) {
        w->CalcData[k].UserFocus();
        w->CalcData[k].UserEdit(k <= 3 ? bound : "0");
    }
    w->Combo1[8].UserSelect(4);   // .25 in, .5 cm
    w->Combo1[9].UserSelect(0);   // no roll
    w->Combo1[10].UserSelect(3);  // dive 3 to -3 in, 5 to -5 cm
    w->Combo1[11].UserSelect(8);  // bump steer right
    const int settings = Metric() ? 11 : 9;
    host_.ExpectMessage(OptimumNoneComparedText(settings, settings), MsgAnswer::Ok);
    w->Command3.UserClick();
    ExpectNoProblems();
    ASSERT_FALSE(host_.Prompts().empty());
    EXPECT_EQ(host_.Prompts().back().text, "Every one of the " + std::to_string(settings) +
                                               " settings tried binds at one or more of the motions, so none of "
                                               "them could be compared with what you have.  Choose smaller moves, "
                                               "or a smaller 'Roll' or 'Dive' range, and try again.");
    EXPECT_EQ(w->CalcOutData[1].Caption(), std::to_string(settings));
    EXPECT_EQ(m.specs.PointSpecText(0, 7, 0), outer);
}

}  // namespace
}  // namespace kv::testing_program
