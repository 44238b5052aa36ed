// The whole program on a scripted host: after every command that may change the end on display
// (save, save as, open, the reload at start, an open with unit conversion) the end shown, the grid's
// row titles and values, the results and the end's labels belong together: the screen is the one
// the end's own button gives. A save keeps the end that was shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::kShipped;

// What the main window shows of one end.
struct Screen {
    std::int16_t end = 0;
    std::int16_t type = 0;
    std::int16_t solveRear = 0;
    std::string motionLabel;  // "Dive" or "Squat"
    bool frontButton = false;
    bool rearButton = false;
    std::vector<std::string> cells;  // every cell, row by row
    std::vector<double> heights;
    std::vector<std::string> results;
    bool operator==(const Screen&) const = default;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << "end " << s.end << " type " << s.type << " solve rear " << s.solveRear << " " << s.motionLabel << "\n";
    for (std::size_t i = 0; i < s.cells.size(); i += 9) {
        for (std::size_t c = 0; c < 9 && i + c < s.cells.size(); ++c) *os << s.cells[i + c] << "|";
        *os << "\n";
    }
}

class ShownEndTest : public testing_program::ProgramTest {
  protected:
    void ShowRear() {
        FrmMain& f = app_->Main();
        ASSERT_TRUE(f.Command1[9].Visible());
        f.Command1[9].UserClick();
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, 1);
        ASSERT_EQ(f.Label5[2].Caption(), "Squat");
    }
    Screen Shown() {
        const Model& m = app_->TheModel();
        FrmMain& f = app_->Main();
        Screen s;
        s.end = m.session.CurrentEnd;
        s.type = m.session.SuspensionType;
        s.solveRear = m.points.SolveRearFlag;
        s.motionLabel = f.Label5[2].Caption();
        s.frontButton = f.Command1[8].Visible() && f.Command1[8].FontBold();
        s.rearButton = f.Command1[9].Visible() && f.Command1[9].FontBold();
        for (int r = 0; r < f.Grid1.Rows(); ++r) {
            s.heights.push_back(f.Grid1.RowHeight(r));
            for (int c = 0; c < f.Grid1.Cols(); ++c) s.cells.push_back(f.Grid1.TextMatrix(r, c));
        }
        for (int i = 0; i <= 12; ++i) s.results.push_back(f.Label10[i].Caption());
        return s;
    }
    // The screen now, then the screen the shown end's own button gives: they must be the same.
    void ExpectTheEndsOwnScreen(std::int16_t end) {
        ExpectNoProblems();
        const Screen now = Shown();
        EXPECT_EQ(now.end, end);
        EXPECT_EQ(now.solveRear, end);
        EXPECT_EQ(now.motionLabel, end == 1 ? "Squat" : "Dive");
        app_->Main().Command1[8 + end].UserClick();
        EXPECT_EQ(now, Shown());
    }
};

TEST_F(ShownEndTest, SaveAsWithTheRearShownKeepsTheRearWhole) {
    Start();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    ShowRear();
    SaveAsThroughDialog("Street", "mine");  // a new category: the examples take no saves
    ASSERT_TRUE(fs::exists(data_ / "3D-Data" / "Street" / "mine"));
    ExpectTheEndsOwnScreen(1);
}

TEST_F(ShownEndTest, SaveWithTheRearShownKeepsTheRearWhole) {
    fs::create_directories(data_ / "3D-Data" / "Street");
    fs::copy_file(data_ / "3D-Data" / "EXAMPLES" / "Double A-Arm Front", data_ / "3D-Data" / "Street" / "car");
    Start();
    OpenThroughDialog("Street", "car");
    ShowRear();
    app_->TheModel().specs.SpecsChanged = 1;
    EXPECT_TRUE(app_->Files().mnuFilSave_Click());
    ExpectTheEndsOwnScreen(1);
}

TEST_F(ShownEndTest, OpeningAnotherFileWithTheRearShownShowsItsOwnEnd) {
    Start();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    ShowRear();
    for (const char* name : {"Strut Front", "Four-Link Rear", "Double A-Arm Front", "Trailing Arm Rear"}) {
        SCOPED_TRACE(name);
        OpenThroughDialog("EXAMPLES", name);
        ExpectTheEndsOwnScreen(app_->TheModel().session.CurrentEnd);
    }
}

TEST_F(ShownEndTest, OpeningWithUnitConversionWithTheRearShownShowsTheFrontWhole) {
    Start(true);
    host_.ExpectMessage("This file:", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    ShowRear();
    host_.ExpectMessage("This file:", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    ExpectTheEndsOwnScreen(0);
}

TEST_F(ShownEndTest, TheReloadAtStartShowsTheEndOfTheFile) {
    for (const char* name : {"Double A-Arm Front", "Four-Link Rear"}) {
        SCOPED_TRACE(name);
        auto last = std::make_unique<Model>();
        last->session.SuspensionLoaded = 1;
        for (int tip = 0; tip < 40; ++tip) last->session.TipShown[tip] = 2;
        WriteSettingsFile(*last, data_);
        SavePreferences(last->prefs, data_, "");
        WriteCleanExitMarker(data_);
        fs::copy_file(data_ / "3D-Data" / "EXAMPLES" / name, data_ / "3dcURDAT.DOD",
                      fs::copy_options::overwrite_existing);
        app_.reset();
        app_ = std::make_unique<Application>(host_, kShipped, data_);
        app_->Run({});
        host_.ExpectMessage(kReloadQuestion, MsgAnswer::Yes).ExpectModal("PrintScreen", [](Form& form) {
            form.Unload();
        });
        app_->Splash().Timer1.Tick();
        ASSERT_EQ(app_->TheModel().session.SuspensionLoaded, 1);
        ExpectTheEndsOwnScreen(app_->TheModel().session.CurrentEnd);
    }
}

// The start-up with the first-use tips still to come: a suspension reloaded from the working copy is on the screen and
// in the caption, and the tip about opening or starting one is not shown over it; without a reload the tip comes over a
// window that is already refreshed and captioned.
TEST_F(ShownEndTest, TheStartUpTipComesAfterTheRefreshAndNotOverAReloadedSuspension) {
    for (const bool reload : {true, false}) {
        SCOPED_TRACE(reload ? "reloaded" : "not reloaded");
        auto last = std::make_unique<Model>();
        last->session.SuspensionLoaded = 1;
        for (int tip = 0; tip < 40; ++tip) last->session.TipShown[tip] = 2;
        last->session.TipShown[kTipFileOptions] = 0;
        WriteSettingsFile(*last, data_);
        SavePreferences(last->prefs, data_, "");
        WriteCleanExitMarker(data_);
        fs::copy_file(data_ / "3D-Data" / "EXAMPLES" / "Four-Link Rear", data_ / "3dcURDAT.DOD",
                      fs::copy_options::overwrite_existing);
        app_.reset();
        app_ = std::make_unique<Application>(host_, kShipped, data_);
        app_->Run({});
        std::string captionUnderTip;
        FrmIntroHelp& tip = app_->TipWindow();
        const std::function<void()> layOut = tip.OnLoad;
        tip.OnLoad = [&] {
            captionUnderTip = app_->Main().Caption();
            layOut();
        };
        host_.ExpectMessage(kReloadQuestion, reload ? MsgAnswer::Yes : MsgAnswer::No);
        host_.ExpectModal("PrintScreen", [](Form& form) { form.Unload(); });
        app_->Splash().Timer1.Tick();
        ExpectNoProblems();
        // The tip comes beside the main window, which stays active, with the lines that lead from
        // it to the File menu; they go with its OK.
        EXPECT_EQ(tip.Visible(), !reload);
        EXPECT_EQ(app_->Main().Line8.Visible(), !reload);
        if (!reload) {
            EXPECT_EQ(host_.ActiveForm(), &app_->Main());
            tip.Command1[0].UserClick();
            EXPECT_FALSE(app_->Main().Line8.Visible());
        }
        tip.OnLoad = layOut;
        const std::string caption = app_->Main().Caption();
        if (reload) {
            ASSERT_EQ(app_->TheModel().session.SuspensionLoaded, 1);
            EXPECT_NE(caption.find("[ Four-Link Rear ]"), std::string::npos) << caption;
            const Model& m = app_->TheModel();
            EXPECT_EQ(app_->Main().Grid1.TextMatrix(1, 2), m.specs.PointSpecText(m.session.CurrentEnd, 0, 0));
        } else {
            EXPECT_EQ(captionUnderTip, caption);
            EXPECT_FALSE(captionUnderTip.empty());
        }
    }
}

// The tip on how to open or start a suspension goes, with its lines to the File menu, once a
// suspension is opened while it is up: no advice to open one stands over the one opened. It counts
// as shown in this run, with no answer recorded.
TEST_F(ShownEndTest, TheTipOnOpeningGoesWhenASuspensionIsOpened) {
    auto last = std::make_unique<Model>();
    for (int tip = 0; tip < 40; ++tip) last->session.TipShown[tip] = 2;
    last->session.TipShown[kTipFileOptions] = 0;
    last->prefs.ProgramFolder = data_.string();
    WriteSettingsFile(*last, data_);
    SavePreferences(last->prefs, data_, "");
    WriteCleanExitMarker(data_);
    app_ = std::make_unique<Application>(host_, kShipped, data_);
    app_->Run({});
    host_.ExpectModal("PrintScreen", [](Form& form) { form.Unload(); });
    app_->Splash().Timer1.Tick();
    ExpectNoProblems();
    Model& m = app_->TheModel();
    FrmIntroHelp& tip = app_->TipWindow();
    ASSERT_TRUE(tip.Visible());
    ASSERT_TRUE(app_->Main().Line8.Visible());
    OpenThroughDialog("EXAMPLES", "Four-Link Rear");
    ASSERT_EQ(m.session.SuspensionLoaded, 1);
    EXPECT_FALSE(tip.Loaded() && tip.Visible());
    EXPECT_FALSE(app_->Main().Line8.Visible());
    EXPECT_EQ(m.session.TipShown[kTipFileOptions], 1);
    ExpectNoProblems();
}

// The "Binding Occured" box belongs to the end whose run bound: an imported front end that binds
// shows it (after its message); the empty rear end shown next does not; the front shown again
// shows it again, without a second message.
TEST_F(ShownEndTest, TheBindingBoxBelongsToTheEndThatBound) {
    fs::create_directories(data_ / "3D-Data" / "Imports");
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", data_ / "3D-Data" / "Imports" / "RUN.200");
    Start();
    // After an example of both ends: the import fills the front end and leaves the rear one empty.
    OpenThroughDialog("EXAMPLES", "Strut Front");
    host_.ExpectMessage("'Binding' conditions were encountered", MsgAnswer::Ok);
    OpenThroughDialog("Imports", "RUN.200");
    ExpectNoProblems();
    FrmMain& f = app_->Main();
    ASSERT_EQ(app_->TheModel().session.CurrentEnd, 0);
    EXPECT_TRUE(f.Label11.Visible());
    const std::size_t prompts = host_.Prompts().size();

    f.Command1[9].UserClick();
    ASSERT_EQ(app_->TheModel().session.CurrentEnd, 1);
    EXPECT_FALSE(f.Label11.Visible());
    EXPECT_FALSE(f.Label13.Visible());

    f.Command1[8].UserClick();
    EXPECT_TRUE(f.Label11.Visible());
    EXPECT_EQ(f.Label11.Caption(), "Binding Occured\rResults Not Accurate");
    EXPECT_EQ(host_.Prompts().size(), prompts);
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv
