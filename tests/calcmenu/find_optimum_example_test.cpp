// The optimiser over a suspension of the shipped example library, solved by the real analysis run:
// minimising the right side's bump steer by moving its outer tie-rod end.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "calc_menu_rig.h"
#include "example_analysis_rig.h"
#include "platform/conv.h"

namespace kv::testing_calc {
namespace {

struct ExampleRig : ExampleAnalysisRig {
    explicit ExampleRig(const std::string& name) : ExampleAnalysisRig(name, false) {
        m.session.TipShown[kCalcOptimise + 2] = 1;
    }

    void Open() {
        CalcMenuHooks hooks;
        hooks.BatchAnalysis = [this](std::int16_t& pass, std::int16_t firstKind, std::int16_t secondKind) {
            std::int16_t first = firstKind, second = secondKind, job = 0, reference = 0;
            return analysis.CalculateSuspension(pass, first, second, job, reference);
        };
        hooks.MainWindowWidth = [] { return 15360.0; };
        OpenMenu(kCalcOptimise, hooks);
    }

    // The right side's toe at each dive from 2 down to -2, each from a batch run of its own.
    std::vector<float> RightToe() {
        std::vector<float> toe;
        for (int dive = 2; dive >= -2; --dive) {
            m.sweep.HoldValues[0] = -999;
            m.sweep.HoldValues[1] = -999;
            m.sweep.SweepValues[0] = static_cast<float>(dive);
            m.sweep.SweepValues[1] = 0;
            std::int16_t pass = 1, first = 1, second = 0, job = 0, reference = 0;
            analysis.CalculateSuspension(pass, first, second, job, reference);
            EXPECT_EQ(m.points.SolveStatus, kSolveOk);
            toe.push_back(static_cast<float>(m.sweep.SolverResults(0, 0).Value()));
        }
        return toe;
    }
};

// How much |toe| varies over the steps (the sample standard deviation).
double Variation(const std::vector<float>& values) {
    double s1 = 0, s2 = 0;
    const double n = static_cast<double>(values.size());
    for (float v : values) {
        s1 += std::fabs(v);
        s2 += static_cast<double>(v) * v;
    }
    return std::sqrt(std::max(0.0, (n * s2 - s1 * s1) / (n * (n - 1))));
}

TEST(FindOptimumExampleTest, MovingTheOuterTieRodEndReducesBumpSteer) {
    ExampleRig t("Double A-Arm Front");
    const std::vector<float> before = t.RightToe();
    const std::string leftBefore = t.m.specs.PointSpecText(0, 7, 4);
    const double heightBefore = Val(t.m.specs.PointSpecText(0, 7, 1));
    t.Open();
    FrmCalcData& f = *t.form;
    f.Combo1[1].ListIndex = 1;  // the right tie-rod end
    for (int k = 2; k <= 7; ++k) f.CalcData[k].Text = k == 4 || k == 5 ? ".1" : "0";
    f.Combo1[8].ListIndex = 0;   // .01
    f.Combo1[9].ListIndex = 0;   // no roll
    f.Combo1[10].ListIndex = 2;  // dive 2 to -2
    f.Combo1[11].ListIndex = 8;  // bump steer right
    t.host.ExpectMessage("better than your current condition with:", MsgAnswer::Yes);
    f.Command3.UserClick();
    for (const std::string& p : t.host.Problems()) ADD_FAILURE() << p;
    ASSERT_FALSE(t.host.Prompts().empty());
    EXPECT_EQ(f.CalcOutData[1].Caption(), "21");
    EXPECT_EQ(f.CalcOutData[2].Caption(), "5");
    // The menu closed with the move in the specs: the right outer tie-rod end went up or down by a
    // whole number of hundredths, as offered; the left side stayed.
    EXPECT_FALSE(f.Loaded());
    const double moved = Val(t.m.specs.PointSpecText(0, 7, 1)) - heightBefore;
    EXPECT_NE(moved, 0);
    EXPECT_NEAR(moved * 100, std::round(moved * 100), 1e-9);
    // Offered by the way it went, and by its size.
    EXPECT_NE(t.host.Prompts().back().text.find((moved < 0 ? "Moved Down = " : "Moved Up = ") +
                                                Str(std::round(std::fabs(moved) * 100) / 100) + "\r"),
              std::string::npos)
        << t.host.Prompts().back().text;
    EXPECT_EQ(t.m.specs.PointSpecText(0, 7, 4), leftBefore);
    // Solved afresh, the toe changes less over the dive range than it did.
    const std::vector<float> after = t.RightToe();
    EXPECT_LT(Variation(after), Variation(before));
}

}  // namespace
}  // namespace kv::testing_calc
