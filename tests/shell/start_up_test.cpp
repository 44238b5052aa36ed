#include "shell/start_up.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "platform/scripted_host.h"
#include "shell/config_read_errors.h"
#include "shell/splash_form.h"
#include "shell/start_up_settings.h"
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct TempFolder : test_support::TempFolder {
    TempFolder() : test_support::TempFolder("kv-start") {}
};

// A start of the program: host, shared data, a stand-in for the main window, the splash window.
struct StartRig {
    explicit StartRig(bool handOffFile = false) {
        if (handOffFile) std::ofstream(folder.path() / "TLW-KVF.dod") << "/lib/car\r\n";
        frmMain.OnLoad = [this] { ++mainLoads; };
        frmMain.OnActivate = [this] { ++mainActivations; };
        // What a previous run could have left: Main clears it.
        m.session.LoggerLinkMode = 5;
        m.session.LoggerLinkFile = "old";
        m.session.LoggerClient.DDEML_RR_Valid = 1;
        m.session.LoggerClient.SampleCount = 4;
    }
    void Start(const std::vector<std::string>& args) {
        StartUpContext ctx{host, m, folder.path(), frmMain, splash, {}};
        Main(ctx, args);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const Prompt& p : host.Prompts()) texts.push_back(p.text);
        return texts;
    }

    TempFolder folder;
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;
    Form frmMain{host, "frmMain"};
    SplashForm splash{host, m, frmMain};
    int mainLoads = 0;
    int mainActivations = 0;
};

TEST(StartUpTest, CommandLineCases) {
    struct Case {
        std::vector<std::string> args;
        bool handOffFile;
        std::int16_t mode;
        std::int16_t server;
        std::int16_t serverType;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {{}, false, 0, 0, 0, {}},
        {{"/TLW"}, true, 1, 0, 0, {}},
        // A missing hand-off file is for the hand-off to tell, once: the start says nothing.
        {{"/TLW"}, false, 1, 0, 0, {}},
        {{"/TLW", "/DDEML", "DDEML=QUIBO"}, true, 1, 0, 0, {}},
        {{"/tlw"}, false, 0, 0, 0, {}},
        {{"/ddeml", "DDEML=QUIBO"}, false, 0, 0, 0, {}},
        {{"/home/me/TLW/run.dod"}, true, 0, 0, 0, {}},
        {{"/DDEML"}, false, 0, 0, 0, {"Invalid DDEML Server Request=/DDEML"}},
        {{"/DDEML", "DDEML=FOO"}, false, 0, 0, 0, {"Invalid DDEML Server Request=/DDEML DDEML=FOO"}},
        {{"/DDEML", "DDEML=QUIBO"}, false, 0, -1, 1, {}},
        {{"/DDEML", "DDEML=TLW"}, false, 0, -1, 2, {}},
        {{"/DDEML=TLW"}, false, 0, -1, 2, {}},
        {{"/DDEML", "DDEML=QUIBO", "DDEML=TLW"}, false, 0, -1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.front() + " ...");
        StartRig rig(c.handOffFile);
        for (const std::string& text : c.messages) rig.host.ExpectMessage(text, MsgAnswer::Ok);
        rig.Start(c.args);
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.Messages(), c.messages);
        for (const Prompt& p : rig.host.Prompts()) {
            EXPECT_EQ(p.buttons, MsgButtons::OkOnly);
            EXPECT_FALSE(p.title.has_value());
        }

        const Session& s = rig.m.session;
        EXPECT_EQ(s.LoggerLinkMode, c.mode);
        EXPECT_EQ(s.LoggerLinkFile, c.mode == 1 ? (rig.folder.path() / "TLW-KVF.dod").string() : "");
        EXPECT_EQ(s.LoggerClient.DDEML_Server, c.server);
        EXPECT_EQ(s.LoggerClient.DDEML_Server_Type, c.serverType);
        EXPECT_EQ(s.LoggerClient.Loaded, c.server != 0);
        EXPECT_EQ(s.LoggerClient.DDEML_RR_Valid, 0);
        EXPECT_EQ(s.LoggerClient.SampleCount, 0);
        // The splash time: one second on a start by the data logger.
        EXPECT_EQ(rig.splash.Timer1.Interval, c.mode == 1 ? 1000 : 3000);
    }
}

TEST(StartUpTest, HandOffFileIsFoundWithoutRegardToCase) {
    StartRig rig;
    std::ofstream(rig.folder.path() / "tlw-kvf.DOD") << "x\r\n";
    rig.Start({"/TLW"});
    EXPECT_TRUE(rig.host.Prompts().empty());
    EXPECT_EQ(rig.m.session.LoggerLinkFile, (rig.folder.path() / "tlw-kvf.DOD").string());
}

// The splash's picture: drawn by the program when the window loads, in a user scale of its own
// over the whole frame (so it stretches to the frame), inside that scale, with a single border.
TEST(StartUpTest, TheSplashShowsTheProgramsPictureStretchedToItsFrame) {
    StartRig rig;
    rig.Start({});
    const PictureBox& p = rig.splash.imgSplash;
    EXPECT_EQ(p.BorderStyle, 1);
    EXPECT_EQ(p.ScaleMode, kScaleUser);
    // 300 x 240 units, y upwards, over the 3000 x 2400 twip frame: ten twips a unit both ways.
    EXPECT_DOUBLE_EQ(p.ScaleLeft, 0);
    EXPECT_DOUBLE_EQ(p.ScaleTop, 240);
    EXPECT_DOUBLE_EQ(p.ScaleWidth, 300);
    EXPECT_DOUBLE_EQ(p.ScaleHeight, -240);
    EXPECT_DOUBLE_EQ(p.Width, 3000);
    EXPECT_DOUBLE_EQ(p.Height, 2400);
    const auto& ops = p.Drawing().Ops();
    ASSERT_GT(ops.size(), 20u);
    int filled = 0;
    for (const DrawOp& op : ops) {
        EXPECT_EQ(op.mapping.deviceWidth, p.Width);
        EXPECT_EQ(op.mapping.deviceHeight, p.Height);
        for (const double x : {op.x1 - op.radius, op.x1 + op.radius, op.x2}) {
            EXPECT_GE(x, 0);
            EXPECT_LE(x, 300);
        }
        for (const double y : {op.y1 - op.radius, op.y1 + op.radius, op.y2}) {
            EXPECT_GE(y, 0);
            EXPECT_LE(y, 240);
        }
        if (op.fillStyle == kFillSolid) ++filled;
    }
    EXPECT_GE(filled, 5);  // the tyre, the rim, the chassis and the joints
    // A second showing draws it afresh, not twice over.
    const std::size_t count = ops.size();
    rig.splash.Unload();
    rig.splash.Load();
    EXPECT_EQ(rig.splash.imgSplash.Drawing().Ops().size(), count);
}

TEST(StartUpTest, MainWindowIsHeldUntilTheSplashCloses) {
    StartRig rig;
    rig.Start({});
    EXPECT_TRUE(rig.splash.Loaded());
    EXPECT_TRUE(rig.splash.Visible);
    EXPECT_EQ(rig.splash.Label2.Caption(), "Tolvanes Inc.");
    EXPECT_EQ(rig.splash.Label1.Caption(), "Kestrova v1.1");
    EXPECT_EQ(rig.mainLoads, 1);
    EXPECT_TRUE(rig.frmMain.Visible);
    EXPECT_FALSE(rig.frmMain.Enabled);
    EXPECT_TRUE(rig.host.Busy());
    EXPECT_EQ(rig.host.ActiveForm(), &rig.splash);
    EXPECT_EQ(rig.m.session.SplashClosed, 0);

    rig.frmMain.UserActivate();  // painted and even activated behind the splash: still disabled
    EXPECT_FALSE(rig.frmMain.Enabled);
    rig.host.ActivateForm(rig.splash);

    const int activations = rig.mainActivations;
    rig.splash.Timer1.Tick();
    EXPECT_FALSE(rig.splash.Loaded());
    EXPECT_FALSE(rig.splash.Visible);
    EXPECT_TRUE(rig.frmMain.Enabled);
    EXPECT_TRUE(rig.frmMain.Visible);
    EXPECT_FALSE(rig.host.Busy());
    EXPECT_EQ(rig.host.ActiveForm(), &rig.frmMain);
    EXPECT_GT(rig.mainActivations, activations);
    EXPECT_EQ(rig.m.session.SplashClosed, 2);

    rig.splash.Timer1.Tick();  // an unloaded splash's timer does nothing more
    EXPECT_EQ(rig.m.session.SplashClosed, 2);
    EXPECT_TRUE(rig.host.Problems().empty());
}

// ---------------------------------------------------------------------------------------------
// The set-up's failure rule over the settings stage

TEST(StartUpTest, MissingEmptyOrCutSettingsFileGivesOneMessage) {
    struct Case {
        const char* what;
        int keepLines;  // -1: no file
        int number;
        const char* description;
        const char* done;  // what the program did about it
    };
    const char* defaults = "The program uses its default settings.";
    const char* cut = "The file is cut short; what it lacks keeps its default.";
    for (const Case& c :
         {Case{"missing", -1, 53, "File not found", defaults}, Case{"empty", 0, 62, "Input past end of file", cut},
          Case{"cut", 1000, 62, "Input past end of file", cut}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        if (c.keepLines >= 0) {
            Model full;
            WriteSettingsFile(full, folder.path());
            std::ifstream in(folder.path() / "3dconFig.DOD", std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), {});
            std::size_t pos = 0;
            for (int i = 0; i < c.keepLines; ++i) pos = bytes.find("\r\n", pos) + 2;
            std::ofstream(folder.path() / "3dconFig.DOD", std::ios::binary | std::ios::trunc) << bytes.substr(0, pos);
        } else {
            // A start after the first: the preferences file is there, the settings file is not.
            SavePreferences(UserPreferences{}, folder.path(), "");
        }
        ScriptedHost host;
        const std::string box = "Error # " + std::to_string(c.number) + " was generated by Kestrova\r" + c.description;
        host.ExpectMessage(box, MsgAnswer::Ok);

        auto m = std::make_unique<Model>();
        ConfigReadErrors errors(host);
        ReadStartUpSettings(*m, folder.path(), errors.SinkForStep(3));
        EXPECT_TRUE(host.Problems().empty());
        // One box, the file's own: no "Possible Error reading Configuration File." before it, which
        // would say less.
        ASSERT_EQ(host.Prompts().size(), 1u);
        // It names the file, what the program did and where the file as it was is kept.
        const std::string path = (folder.path() / "3dconFig.DOD").string();
        const std::string kept = c.keepLines >= 0 ? "\rThe file as it was is kept as " + path + ".bad." : "";
        EXPECT_EQ(host.Prompts()[0].text, box + ": " + path + "\r" + c.done + kept);
        EXPECT_EQ(host.Prompts()[0].title, std::optional<std::string>("Error"));
        EXPECT_EQ(errors.ReadErrorState, ConfigReadErrors::kReported);
        EXPECT_EQ(m->prefs.SuspensionFolderName, "Customer");
    }
}

// Both files set aside at one start: each is said, with where it is kept, though the rule shows only
// the first failure of a start otherwise.
TEST(StartUpTest, EveryFileSetAsideIsSaidEvenAfterAnEarlierFailure) {
    TempFolder folder;
    const fs::path settings = folder.path() / "3dconFig.DOD";
    const fs::path pref = folder.path() / "pref";
    std::ofstream(settings, std::ios::binary) << "not the settings\r\n";
    std::ofstream(pref, std::ios::binary) << "not\r\nthe\r\npreferences\r\n";
    ScriptedHost host;
    host.ExpectMessage("Error # 13 was generated by Kestrova\rNot a file this program wrote", MsgAnswer::Ok)
        .ExpectMessage("Error # 13 was generated by Kestrova\rNot a file this program wrote", MsgAnswer::Ok);
    auto m = std::make_unique<Model>();
    ConfigReadErrors errors(host);
    ReadStartUpSettings(*m, folder.path(), errors.SinkForStep(3));
    EXPECT_TRUE(host.Problems().empty());
    ASSERT_EQ(host.Prompts().size(), 2u);
    EXPECT_NE(host.Prompts()[0].text.find("kept as " + settings.string() + ".bad."), std::string::npos);
    EXPECT_NE(host.Prompts()[1].text.find("kept as " + pref.string() + ".bad."), std::string::npos);
    // A failure that is no unusable file stays silent after them.
    errors.Report(RunFault(FaultCode::Overflow), 4);
    EXPECT_EQ(host.Prompts().size(), 2u);
}

TEST(StartUpTest, FailureRuleWhileTheMarkerIsProbed) {
    ScriptedHost host;
    ConfigReadErrors errors(host);
    errors.ReadErrorState = ConfigReadErrors::kProbingMarker;
    errors.Report(RunFault(FaultCode::FileNotFound), 6);
    EXPECT_EQ(errors.ReadErrorState, ConfigReadErrors::kMarkerMissing);
    errors.Report(RunFault(FaultCode::Overflow), 7);
    EXPECT_EQ(errors.ReadErrorState, ConfigReadErrors::kReported);
    EXPECT_TRUE(host.Prompts().empty());

    // Error number 0: the first box only.
    ConfigReadErrors fresh(host);
    host.ExpectMessage("Possible Error reading Configuration File.0   ERL = 9", MsgAnswer::Ok);
    fresh.Report(0, "", 9);
    EXPECT_EQ(host.Prompts().size(), 1u);
    EXPECT_TRUE(host.Problems().empty());
}

}  // namespace
}  // namespace kv
