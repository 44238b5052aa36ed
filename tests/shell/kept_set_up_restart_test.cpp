// The whole program on a scripted host: the graph set-up the calculation menu keeps, the main
// window's Dive and the gain dive through a switch of units, an exit and a restart. A converted
// range walks the points of the range typed (as many, to its end, 0 where it was 0); a switch back
// after the restart gives each text as typed, as within a run; and a settings file whose
// preferences file was lost or replaced is read in the units it was written in.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "calcmenu/calc_tools.h"
#include "example_program_rig.h"
#include "files/suspension_file_format.h"
#include "model/sweep_set_up.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;

constexpr int kStartRow = SetUpRow(kSetUpPrimaryRange.start);
constexpr int kEndRow = SetUpRow(kSetUpPrimaryRange.end);
constexpr int kStepRow = SetUpRow(kSetUpPrimaryRange.step);
constexpr int kSteerHoldRow = SetUpRow(kSetUpHolds[1]);  // a Dive sweep holds Roll, then Steer
using Texts = std::vector<std::string>;

class KeptSetUpRestartTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool StartsMetric() const { return GetParam(); }
    FrmCalcData& OpenGraphTool() {
        app_->Main().mnuGraph.UserClick();
        FrmCalcData* w = app_->CalcMenuWindow();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The graph tool's Dive range and held Steer as it opens.
    Texts ShownRange() {
        FrmCalcData& w = OpenGraphTool();
        Texts shown{w.CalcData[kStartRow].Text(), w.CalcData[kEndRow].Text(), w.CalcData[kStepRow].Text(),
                    w.CalcData[kSteerHoldRow].Text()};
        w.Unload();
        return shown;
    }
    // The graph tool opened, a Dive range and a held Steer typed when they are given, Make Graph,
    // Back: the points the sweep walked.
    std::vector<double> Graphed(const Texts& range = {}) {
        FrmCalcData& w = OpenGraphTool();
        if (!range.empty()) {
            w.Combo1[SetUpRow(kSetUpPrimaryMotion)].UserSelect(1);  // Dive
            const int rows[] = {kStartRow, kEndRow, kStepRow, kSteerHoldRow};
            for (int i = 0; i < 4; ++i) {
                w.CalcData[rows[i]].UserFocus();
                w.CalcData[rows[i]].UserEdit(range[static_cast<std::size_t>(i)]);
            }
        }
        w.Command3.UserFocus();
        EXPECT_TRUE(SweepToolAction(*app_->CalcMenuBehaviour()));
        app_->Graphs().Form().mnuBack.OnClick();
        const SweepResults& sw = app_->TheModel().sweep;
        std::vector<double> points;
        for (int p = 0; p < sw.SweepResultCount; ++p) points.push_back(sw.GraphResultTable(p, 0).Value());
        return points;
    }
    void TypeDive(const std::string& text) {
        FrmMain& f = app_->Main();
        f.SpecData[0].SetFocus();
        f.SpecData[0].UserEdit(text);
        f.SpecData[1].SetFocus();
    }
    void SwitchUnits(int metric) { testing_main::SwitchUnitsInPreferences(*app_, host_, metric); }
    // Started in the units of the parameter, the example open, Dynamic on, the gain dive `gainDive`.
    void StartWithExample(const std::string& gainDive) {
        Start(StartsMetric());
        app_->TheModel().prefs.GainDive = gainDive;
        KeepSettingsFiles();
        if (StartsMetric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        app_->Main().Check3D1.UserClick();
        ExpectNoProblems();
    }
};

// Each point of `points` the point of `expected` in the other units, 0 as 0 and the last the end.
void ExpectSamePoints(const std::vector<double>& points, const std::vector<double>& expected, double factor) {
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (expected[i] == 0) {
            EXPECT_EQ(points[i], 0) << i;
        } else {
            EXPECT_NEAR(points[i], expected[i] * factor, 0.001) << i;
        }
    }
}

// Inches: Dive 0 to 1.5 by .3 (.3 in is .762 cm, which the mask writes .76: 1.5 in would not be
// reached), Steer held at .3 (.76 cm, which is .299 in without its record). Metric: -5 to 5 by 1 cm
// (.394 in would make 10 points ending at 1.577 in, the middle one .001), Steer held at 1 cm.
TEST_P(KeptSetUpRestartTest, ASwitchBackAfterARestartGivesTheSetUpAndTheGainDiveAsTyped) {
    const int first = StartsMetric() ? 1 : 0;
    const Texts typed = StartsMetric() ? Texts{"-5", "5", "1", "1"} : Texts{"0", "1.5", ".3", ".3"};
    const Texts other = StartsMetric() ? Texts{"-1.969", "1.969", ".3938", ".394"} : Texts{"0", "3.81", ".762", ".76"};
    const std::string gainDive = StartsMetric() ? "2.5" : ".3";
    StartWithExample(gainDive);
    const std::vector<double> swept = Graphed(typed);
    ASSERT_EQ(swept.size(), StartsMetric() ? 11u : 6u);
    EXPECT_EQ(swept.back(), Val(typed[1]));

    SwitchUnits(1 - first);
    EXPECT_EQ(ShownRange(), other);
    ExpectSamePoints(Graphed(), swept, StartsMetric() ? 1 / 2.54 : 2.54);
    EXPECT_EQ(app_->TheModel().prefs.GainDive, StartsMetric() ? ".984" : ".76");

    Exit();
    StartAgain(kReloadQuestion, MsgAnswer::Yes);
    ExpectNoProblems();
    EXPECT_EQ(ShownRange(), other);
    SwitchUnits(first);
    EXPECT_EQ(ShownRange(), typed);
    EXPECT_EQ(Graphed(), swept);
    EXPECT_EQ(app_->TheModel().prefs.GainDive, gainDive);
    ExpectNoProblems();
}

// The lengths of the settings file are read in the units they were written in, whatever the
// preferences file says at the start: emptied after a metric run (the start takes inches, its
// default), or one of a metric run put in place after a run in inches.
TEST_P(KeptSetUpRestartTest, TheSettingsFileIsReadInTheUnitsItWasWrittenIn) {
    const Texts typed = StartsMetric() ? Texts{"-5", "5", "1", "2.54"} : Texts{"0", "1.5", ".3", "1"};
    const Texts other = StartsMetric() ? Texts{"-1.969", "1.969", ".3938", "1"} : Texts{"0", "3.81", ".762", "2.54"};
    StartWithExample(StartsMetric() ? "2.54" : "1");
    TypeDive(StartsMetric() ? "5.08" : "2");
    const std::vector<double> swept = Graphed(typed);
    std::string metricPref;
    if (!StartsMetric()) {
        UserPreferences metric = app_->TheModel().prefs;
        metric.Preferences[kPrefMetric] = 1;
        metricPref = PreferencesFileContent(metric, "");
    }
    Exit();
    app_.reset();
    {
        std::ofstream pref(data_ / "pref", std::ios::binary | std::ios::trunc);
        pref << metricPref;
    }

    app_ = std::make_unique<Application>(host_, testing_main::kShipped, data_);
    app_->Run({});
    if (StartsMetric()) host_.ExpectMessage("pref", MsgAnswer::Ok);
    host_.ExpectMessage(kReloadQuestion, MsgAnswer::Yes)
        .ExpectMessage(StartsMetric() ? "Was last shown with Centimeters" : "Was last shown with Inches", MsgAnswer::Ok)
        .ExpectModal("PrintScreen", [](Form& form) { form.Unload(); });
    app_->Splash().Timer1.Tick();
    ExpectNoProblems();
    const Model& m = app_->TheModel();
    ASSERT_EQ(m.prefs.Preferences[kPrefMetric], StartsMetric() ? 0 : 1);
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), StartsMetric() ? "26.6" : "67.56");
    EXPECT_EQ(app_->Main().SpecData[0].Text(), StartsMetric() ? "2" : "5.08");
    EXPECT_EQ(m.prefs.GainDive, StartsMetric() ? "1" : "2.54");
    EXPECT_EQ(ShownRange(), other);
    ExpectSamePoints(Graphed(), swept, StartsMetric() ? 1 / 2.54 : 2.54);
    ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Units, KeptSetUpRestartTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromMetric" : "FromInches";
                         });

}  // namespace
}  // namespace kv
