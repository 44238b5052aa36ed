// The playback panel of one logged file after another, played through the program as a person
// plays them: the shipped lap (278 records) by the data logger's start or by the animate tool's
// file box, Animate-Off some way into it, then a file of three records by the file box. The panel
// shows the file played, with no word of the one before.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/frm_calc_data.h"
#include "platform/conv.h"
#include "program_rig.h"
#include "record_forms.h"
#include "shell/start_up.h"

namespace kv::testing_program {
namespace {

constexpr const char* kExample = "Track Car With Sensors";

// What the track map showed with a frame: the frame's number, the map's scale, its lines and its
// circles (the mark of the sample shown).
struct TrackMap {
    int frame = 0;
    double left = 0, width = 0, top = 0;
    std::vector<DrawOp> lines, circles;
};

class LoggedPanelFilesTest : public ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }

    // Lets the animation of `samples` samples that `start` starts play on (Continuous, whatever
    // the start chose) from its first frame until its step box shows frame `frame`, keeps the
    // track map shown with that frame, and presses Animate-Off.
    TrackMap PlayUntil(int samples, int frame, const std::function<void()>& start) {
        TrackMap shown;
        bool firstShown = false;
        int ticks = 0;
        std::function<void()> watch = [&] {
            FrmMain& f = app_->Main();
            const Animation& a = M().animation;
            if (a.AnimationStep > 0 && a.AnimSampleCount == samples) {
                if (a.StepByStep == 1) f.Command1[1].UserClick();  // Continuous
                // The step box holds the frame of the file before until this animation's first.
                const int step = static_cast<int>(Val(f.SpecData[4].Text()));
                firstShown = firstShown || step == 1;
                if (firstShown && step >= frame) {
                    shown.frame = step;
                    PictureBox& p = f.Picture6;
                    shown.left = p.ScaleLeft();
                    shown.width = p.ScaleWidth();
                    shown.top = p.ScaleTop();
                    for (const DrawOp& op : p.Drawing().Ops()) {
                        if (op.kind == DrawOpKind::Line) shown.lines.push_back(op);
                        if (op.kind == DrawOpKind::Circle) shown.circles.push_back(op);
                    }
                    f.Command1[0].UserClick();  // Animate-Off
                    return;
                }
            }
            if (++ticks > 20000) {
                ADD_FAILURE() << "the animation did not show frame " << frame;
                f.Command1[0].UserClick();
                return;
            }
            host_.QueueTick(watch);
        };
        host_.QueueTick(watch);
        start();
        ExpectNoProblems();
        EXPECT_EQ(M().animation.AnimationStep, 0);
        return shown;
    }

    // Animate, 15 Field Data File, `file` typed into the file box, Animate.
    void AnimateByFileBox(const fs::path& file) {
        app_->Main().mnuAnimate.UserClick();
        FrmCalcData* w = app_->CalcMenuWindow();
        ASSERT_NE(w, nullptr);
        w->Combo1[9].UserSelect(3);
        w->CalcData[10].UserFocus();
        w->CalcData[10].UserEdit(file.string());
        w->Command3.UserClick();
        ASSERT_FALSE(w->Loaded());
    }

    // The program started by the data logger (`/TLW`) on a hand-off file of `records`, the
    // welcome taken.
    void StartByLogger(const std::vector<std::string>& records) {
        std::string bytes =
            "C:\\Logger\\EXAMPLES\\Track Car With Sensors\r\n" + std::to_string(records.size()) + "\r\n";
        for (const std::string& record : records) bytes += record + "\r\n";
        testing_main::WriteBytes(HandOffFilePath(data_), bytes);
        host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
        app_ = std::make_unique<Application>(host_, install_, data_);
        ASSERT_TRUE(app_->Run({"/TLW"}));
        app_->Splash().Timer1.Tick();
    }
};

// The lap by either route, stopped at its 20th frame, then its first three records by the file box
// (a straight along x at y 0: 0, 14 and 28.5 ft). The three records play with no word ("Make Map
// error, ERR = 9  Subscript out of range" where the panel's sample stood at the lap's 20th), and
// their track map is theirs: scaled to their own extent (a path with no height fits the width:
// from 50 ft short of x 0 to 50 ft past 28.5, its top 50 ft above y 0, where the map kept the
// lap's scale), the start tick and the path to 28.5 and nothing of the lap's 278 points, the
// frame's mark on the record shown.
TEST_F(LoggedPanelFilesTest, AFileAfterTheLapShowsItsOwnMapWithNoError) {
    const std::vector<std::string> lap = test::ShippedLap();
    ASSERT_EQ(lap.size(), 278u);
    const fs::path three = temp_.path() / "three.txt";
    testing_main::WriteBytes(three, lap[0] + "\r\n" + lap[1] + "\r\n" + lap[2] + "\r\n");
    for (const bool byLogger : {false, true}) {
        SCOPED_TRACE(byLogger ? "the lap by the data logger's start" : "the lap by the file box");
        TrackMap lapMap;
        if (byLogger) {
            Start();
            KeepSettingsFiles();
            app_.reset();
            lapMap = PlayUntil(278, 20, [&] { StartByLogger(lap); });
        } else {
            Start();
            OpenThroughDialog("EXAMPLES", kExample);
            lapMap = PlayUntil(278, 20, [&] { AnimateByFileBox(data_ / "Data Logger Files" / "track car lap.txt"); });
        }
        ASSERT_EQ(lapMap.frame, 20);
        EXPECT_EQ(lapMap.lines.size(), 279u);  // the start tick and a line to each point

        const TrackMap map = PlayUntil(3, 2, [&] { AnimateByFileBox(three); });
        ASSERT_EQ(map.frame, 2);
        EXPECT_EQ(map.left, -50.0);
        EXPECT_EQ(map.width, 128.5);
        EXPECT_EQ(map.top, 50.0);
        // The start tick (3 % of the extent either side of the first point), then the path.
        ASSERT_EQ(map.lines.size(), 4u);
        EXPECT_NEAR(map.lines[0].x1, -0.855, 1e-9);
        EXPECT_NEAR(map.lines[0].x2, 0.855, 1e-9);
        EXPECT_EQ(map.lines[3].x2, 28.5);
        for (const DrawOp& line : map.lines) {
            EXPECT_EQ(line.y1, 0.0);
            EXPECT_EQ(line.y2, 0.0);
        }
        // The second record's mark.
        ASSERT_EQ(map.circles.size(), 1u);
        EXPECT_EQ(map.circles[0].x1, 14.0);
        EXPECT_EQ(map.circles[0].y1, 0.0);
        app_.reset();
    }
}

}  // namespace
}  // namespace kv::testing_program
