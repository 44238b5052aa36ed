// The vehicle-spec calculators in the whole program: the vehicle-specs window's calculator buttons
// open their tools on what the window shows, and their results show in the window as it becomes
// active again.

#include <gtest/gtest.h>

#include "program_rig.h"

namespace kv::testing_program {
namespace {

using SpecCalculatorsTest = ProgramTest;

TEST_F(SpecCalculatorsTest, TheCgHeightButtonStartsFromTheWheelbaseOnScreen) {
    Start();
    Model& m = app_->TheModel();
    m.session.TipShown[kTipSuspensionToAnalyze] = 1;
    m.specs.SpecText[32] = "100";
    app_->Main().mnuVehicle.OnClick();
    FrmHead& head = app_->VehicleSpecsForm();
    ASSERT_TRUE(head.Loaded());
    head.SpecData[2].Text = "102";
    head.ClcBttn[0].OnClick();
    FrmCalcData* w = app_->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "CG Height Calculator");
    EXPECT_EQ(w->CalcData[1].Text(), "102");
    const char* typed[] = {"102", "3000", "1500", "", "12", "20", "1560"};
    for (int row = 1; row <= 7; ++row) {
        if (row != 4) w->CalcData[row].Text = typed[row - 1];
    }
    app_->CalcMenuBehaviour()->RefreshCalcResults();
    const std::string height = w->CalcOutData[0].Caption();
    EXPECT_FALSE(height.empty());
    w->Command3.OnClick();  // the wheelbase on screen was stored first: no question
    EXPECT_FALSE(w->Loaded());
    head.UserActivate();
    EXPECT_EQ(m.specs.SpecText[30], height);
    EXPECT_EQ(head.SpecData[0].Text(), height);
    EXPECT_EQ(head.SpecData[2].Text(), "102");
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_program
