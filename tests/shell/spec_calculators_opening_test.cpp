// The vehicle-spec calculators in the whole program: the vehicle-specs window's calculator buttons
// open the corner-weight and CG-height tools on what the window shows, their results show in the
// window as it becomes active again, and the main grid's tire rows open the tire tools.

#include <gtest/gtest.h>

#include "program_rig.h"

namespace kv::testing_program {
namespace {

using SpecCalculatorsTest = ProgramTest;

TEST_F(SpecCalculatorsTest, TheCornerWeightButtonSplitsTheWindowsSharesBackIntoItsFields) {
    Start();
    Model& m = app_->TheModel();
    m.session.TipShown[kTipSuspensionToAnalyze] = 1;
    const char* corners[] = {"855", "795", "705", "645"};
    for (int i = 0; i < 4; ++i) m.specs.SpecText[58 + i] = corners[i];
    app_->Main().mnuVehicle.OnClick();
    FrmHead& head = app_->VehicleSpecsForm();
    ASSERT_TRUE(head.Loaded());
    EXPECT_EQ(head.Label4[1].Caption(), "45.0");
    head.ClcBttn[1].OnClick();
    FrmCalcData* w = app_->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    EXPECT_EQ(w->Caption(), "Corner Weights");
    EXPECT_EQ(w->CalcData[1].Text(), "3000");
    EXPECT_EQ(w->CalcData[2].Text(), "45.0");
    EXPECT_EQ(w->CalcData[3].Text(), "52.0");
    EXPECT_EQ(w->CalcData[4].Text(), "50.0");
    EXPECT_EQ(w->CalcOutData[0].Caption(), "855.");
    // A new rear share, then the action; the specs window shows the new corners on its return.
    w->CalcData[2].Text = "47";
    app_->CalcMenuBehaviour()->CheckCalcInput(2);
    EXPECT_EQ(w->CalcOutData[0].Caption(), "825.");
    w->Command3.OnClick();
    EXPECT_FALSE(w->Loaded());
    head.UserActivate();
    const char* stored[] = {"825.", "765.", "735.", "675."};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.specs.SpecText[58 + i], stored[i]) << i;
        EXPECT_EQ(head.SpecData[28 + i].Text(), stored[i]) << i;
    }
    EXPECT_EQ(head.Label4[1].Caption(), "47.0");
    ExpectNoProblems();
}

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
