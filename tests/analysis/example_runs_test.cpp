// Every suspension of the shipped example library opens and solves, at both ends, in the static
// position and through dive and roll, without binding and without a message to the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "drawing/drawing_services.h"
#include "example_model_rig.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {
namespace {

std::vector<std::string> ExampleNames() {
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(KV_DATA_DIR) / "3D-Data" / "EXAMPLES")) {
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct ExampleRig : ExampleModelRig {
    void Interactive() {
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }
    // One batch step at the given dive and roll, as a sweep of dive (kind 1) against roll (kind 0)
    // makes it.
    void Batch(double dive, double roll) {
        model.sweep.SweepValues[0] = dive;
        model.sweep.SweepValues[1] = roll;
        std::int16_t mode = 1, first = 1, second = 0, job = 0, reference = 0;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }
};

class ExampleRuns : public ::testing::TestWithParam<std::string> {};

TEST_P(ExampleRuns, BothEndsSolveWithoutBinding) {
    ExampleRig rig;
    rig.Open(GetParam());
    for (std::int16_t end = 0; end <= 1; ++end) {
        SCOPED_TRACE(end == 0 ? "front" : "rear");
        rig.ShowEnd(end);
        rig.Interactive();
        EXPECT_EQ(rig.model.points.SolveStatus, kSolveOk);
        EXPECT_TRUE(rig.host.Prompts().empty()) << rig.host.Prompts().front().text;
        EXPECT_TRUE(rig.model.points.IterationErrorText.empty()) << rig.model.points.IterationErrorText;
        EXPECT_FALSE(rig.frmMain.Label11.Visible()) << rig.frmMain.Label11.Caption();
        const bool noFrontSwingArm = rig.frmMain.Grid1.TextMatrix(59, 2) == "None";
        const bool noSideSwingArm = rig.frmMain.Grid1.TextMatrix(60, 2) == "None";
        std::vector<double> camber;
        for (const auto& [dive, roll] : {std::pair{1.0, 0.0}, {-1.0, 0.0}, {0.0, 2.0}, {0.0, -2.0}, {1.0, 1.5}}) {
            SCOPED_TRACE("dive " + Str(dive) + " roll " + Str(roll));
            rig.Batch(dive, roll);
            EXPECT_EQ(rig.model.points.SolveStatus, kSolveOk);
            const bool rear = end == 1, solid = IsSolidAxle(rig.model.session.SuspensionType);
            // The channels the end does not have: the front end's Ackermann error and anti-dive,
            // the rear end's anti-squat, the rear axle's angle and lead, an independent end's
            // caster, trail and front-view swing arm.
            const auto notOfTheEnd = [&](int c) {
                return (rear && (c == 7 || c == 9)) || (!rear && c == 10) ||
                       (!(rear && solid) && (c == 19 || c == 20)) || (solid && (c == 1 || c == 8 || c == 17));
            };
            for (int channel = 0; channel <= 20; ++channel) {
                // A swing arm whose arm lines do not cross has no figure (the main screen says
                // "None"), and its channel holds none either.
                if ((channel == 17 && noFrontSwingArm) || (channel == 18 && noSideSwingArm)) continue;
                for (int side : {0, 1}) {
                    const ResultCell& cell = rig.model.sweep.SolverResults(side, channel);
                    if (notOfTheEnd(channel)) {
                        EXPECT_EQ(cell, ResultCell::NoPart()) << channel;
                    } else if (channel >= 11 && channel <= 16 && cell == ResultCell::NoPart()) {
                        // A spring angle or ratio whose part is not on the side has none.
                    } else if (channel >= 13 && channel <= 16 && cell == ResultCell::NoTravel()) {
                        // Dive 1 with roll 1.5 lifts one wheel 1 - sin(1.5 deg) x its half track,
                        // under 0.3 in for these half tracks: no ratio is formed there.
                        EXPECT_EQ(roll, 1.5) << channel;
                    } else {
                        EXPECT_TRUE(cell.HasFigure()) << channel;
                    }
                }
            }
            camber.push_back(rig.model.analysis.CamberAngles[1]);
        }
        // The motion reaches the solve: the right wheel's camber differs between dive and rebound.
        EXPECT_NE(camber[0], camber[1]);
    }
}

// Steered hard, the tie rods of both sides cannot reach: each is named once in the binding message,
// though every pass of the run places the wheel again.
TEST(ExampleBinding, TheMessageNamesEachBindingOnce) {
    ExampleRig rig;
    rig.Open("Double A-Arm Front");
    rig.ShowEnd(0);
    rig.frmMain.Check3D1.Value = 1;  // dynamic: the motion inputs apply
    rig.model.session.MotionInputs[2] = 40;
    rig.host.ExpectMessage("'Binding' conditions were encountered", MsgAnswer::Ok);
    rig.Interactive();
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    const std::string& text = rig.host.Prompts()[0].text;
    std::vector<std::string> lines;
    for (std::size_t at = text.find("\r    "); at != std::string::npos; at = text.find("\r    ", at + 1)) {
        const std::size_t end = text.find('\r', at + 1);
        lines.push_back(text.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5));
    }
    ASSERT_FALSE(lines.empty()) << text;
    std::vector<std::string> unique = lines;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(unique.size(), lines.size()) << text;
    EXPECT_NE(text.find("Right Steering Tie Rod"), std::string::npos) << text;
    EXPECT_TRUE(rig.frmMain.Label11.Visible());
}

INSTANTIATE_TEST_SUITE_P(Library, ExampleRuns, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string s;
                             for (char c : info.param) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return s;
                         });

}  // namespace
}  // namespace kv::test
